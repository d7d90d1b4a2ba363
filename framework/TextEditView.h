// A multi-line text view: Return starts a new line (a carriage return in the text) and lines are
// wrapped at the ends of words within the pane, a word wider than the pane at a character. Built
// from a layout: the pane group, the traits group, then the initial text.
//
// In its read-only styled mode (help texts) the text takes no typing, each run of characters
// has its own font, size, face and colour, and the text scrolls vertically inside the pane.
#pragma once
#include <string>
#include <vector>

#include "framework/EditableText.h"

// A run of characters from `start` to the next run's start, in one style.
struct TextStyleRun {
  SInt16 start = 0;
  SInt16 font = 0;
  SInt16 size = 12;
  Style face = normal;
  RGBColor color{0, 0, 0};
};

class TextEditView : public EditableText {
 public:
  static constexpr ClassIDT class_ID = LayoutClassID::TextEditView;
  explicit TextEditView(LayoutStream& stream);

  // Where each line starts in the text, as wrapped in the pane now; measured in the current
  // port, so the pane is focused first (FocusDraw).
  std::vector<SInt16> LineStarts() const;

  // ---- Read-only styled mode ----
  // Read-only text takes no typing, cutting or pasting; the arrows and page keys scroll it.
  void SetReadOnly(bool readOnly) { readOnly_ = readOnly; }
  bool IsReadOnly() const { return readOnly_; }
  // The styles of the text: runs in rising order of start, the first from 0 (an empty list is
  // the traits' one style). Starts beyond the text are dropped.
  void SetStyleRuns(std::vector<TextStyleRun> runs);
  const std::vector<TextStyleRun>& GetStyleRuns() const { return runs_; }
  // Gives the characters from start to end the colour, splitting runs as needed.
  void SetRangeColor(SInt16 start, SInt16 end, const RGBColor& color);
  // The character nearest a local point, and the local point at the top left of a character.
  SInt16 OffsetAtPoint(Point local) { return OffsetAt(local); }
  Point PointAtOffset(SInt16 offset) const;
  // The vertical scroll in pixels; scrolling to an offset puts its line at the top.
  SInt32 GetScrollTop() const { return scrollTop_; }
  void ScrollTo(SInt32 top, bool refresh);
  void ScrollToOffset(SInt16 offset, bool refresh);
  // The first character of the top visible line.
  SInt16 TopOffset() const;

  Boolean HandleKeyPress(const EventRecord& keyEvent) override;
  Boolean ObeyCommand(CommandT command, void* param) override;
  void FindCommandStatus(CommandT command, Boolean& outEnabled, Boolean& outUsesMark,
                         UInt16& outMark, Str255 outName) override;

 protected:
  size_t MaxTextSize() const override;
  bool TakesReturn() const override { return true; }
  SInt16 OffsetAt(Point local) override;
  SInt16 OffsetOnNextLine(int lines) override;
  void DrawSelf() override;

 private:
  // The text's rectangle inside the pane's box.
  Rect TextRect() const;
  short LineHeight() const;
  short Ascent() const;
  short WidthInLine(SInt16 lineStart, SInt16 offset) const;
  // The width of the characters from..to, each in its run's style.
  short Measure(SInt16 from, SInt16 to) const;
  // The run holding a character; null without runs.
  const TextStyleRun* RunAt(SInt16 offset) const;
  void ApplyRun(const TextStyleRun* run) const;
  bool ScrollByKey(UInt8 ch);
  SInt32 MaxScrollTop() const;

  bool readOnly_ = false;
  std::vector<TextStyleRun> runs_;
  SInt32 scrollTop_ = 0;
};
