// A multi-line text view: a pane that is also a commander (it takes keys while it is the target)
// and an idler (its caret blinks). Text is Mac Roman; Return starts a new line (a carriage
// return in the text) and lines are wrapped at the ends of words within the pane, a word wider
// than the pane at a character. Typing, deleting, the arrows, Cut, Copy, Paste, Clear and Select
// All, and selection by the mouse. Built from a layout: the pane group, the traits group, then
// the initial text.
#pragma once
#include <string>
#include <vector>

#include "framework/Commander.h"
#include "framework/LayoutStream.h"
#include "framework/Pane.h"
#include "framework/Periodical.h"

class TextEditView : public Pane, public Commander, public Periodical {
 public:
  static constexpr ClassIDT class_ID = FourCC("txtv");
  explicit TextEditView(LayoutStream& stream);

  const std::string& GetText() const { return text_; }
  // Replaces the text and places the caret at its end.
  void SetText(const std::string& text);
  const TextTraits& GetTextTraits() const { return traits_; }
  void SetTextTraits(const TextTraits& traits);
  SInt16 GetSelStart() const { return selStart_; }
  SInt16 GetSelEnd() const { return selEnd_; }
  void SetSelection(SInt16 start, SInt16 end);
  void SelectAll() { SetSelection(0, SInt16(text_.size())); }
  // Where each line starts in the text, as wrapped in the pane now; measured in the current
  // port, so the pane is focused first (FocusDraw).
  std::vector<SInt16> LineStarts() const;

  Boolean HandleKeyPress(const EventRecord& keyEvent) override;
  Boolean ObeyCommand(CommandT command, void* param) override;
  void FindCommandStatus(CommandT command, Boolean& outEnabled, Boolean& outUsesMark,
                         UInt16& outMark, Str255 outName) override;
  void SpendTime(const EventRecord& event) override;

  static std::string& Clipboard();

 protected:
  void DrawSelf() override;
  void ClickSelf(const MouseDownEvent& event) override;
  void BeTarget() override;
  void DontBeTarget() override;
  void RedrawNow();

 private:
  void ReplaceSelection(const std::string& text);
  void MoveCaret(SInt16 to, bool extend);
  SInt16 Caret() const { return selStart_ == anchor_ ? selEnd_ : selStart_; }
  // The text's rectangle inside the pane's box.
  Rect TextRect() const;
  short LineHeight() const;
  // The offset nearest a point of the text rectangle, and the line and offset one line up or
  // down from the caret at its horizontal place.
  SInt16 OffsetAt(Point local) const;
  SInt16 OffsetOnNextLine(int lines) const;
  short WidthInLine(SInt16 lineStart, SInt16 offset) const;

  std::string text_;
  TextTraits traits_;
  SInt16 selStart_ = 0;
  SInt16 selEnd_ = 0;
  SInt16 anchor_ = 0;
  bool caretOn_ = false;
  UInt32 caretTick_ = 0;
};
