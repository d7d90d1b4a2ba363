// A multi-line text view: Return starts a new line (a carriage return in the text) and lines are
// wrapped at the ends of words within the pane, a word wider than the pane at a character. Built
// from a layout: the pane group, the traits group, then the initial text.
#pragma once
#include <string>
#include <vector>

#include "framework/EditableText.h"

class TextEditView : public EditableText {
 public:
  static constexpr ClassIDT class_ID = FourCC("txtv");
  explicit TextEditView(LayoutStream& stream);

  // Where each line starts in the text, as wrapped in the pane now; measured in the current
  // port, so the pane is focused first (FocusDraw).
  std::vector<SInt16> LineStarts() const;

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
  short WidthInLine(SInt16 lineStart, SInt16 offset) const;
};
