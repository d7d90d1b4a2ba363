// A one-line text field, scrolled sideways to keep the caret in view. Built from a layout: the
// pane group, the traits group, then the initial text and the most characters it takes (16
// bits). Only keystrokes count as the user's changes (UserChangedText).
#pragma once
#include <string>

#include "framework/EditableText.h"

class TextField : public EditableText {
 public:
  explicit TextField(LayoutStream& stream);
  TextField(const PaneInfo& info, const TextTraits& traits, const std::string& text,
            SInt16 maxChars, Commander* super);

  void SetText(const std::string& text) override;
  StringPtr GetDescriptor(Str255 outDescriptor) const override;
  void SetDescriptor(ConstStr255Param descriptor) override;
  // The whole number at the start of the text.
  SInt32 GetValue() const override;
  void SetValue(SInt32 value) override;

  SInt16 GetMaxChars() const { return maxChars_; }
  // The most characters the field takes from now on (0 to 255).
  void SetMaxChars(SInt16 maxChars) { maxChars_ = maxChars < 0 ? 0 : maxChars > 255 ? 255 : maxChars; }

  // The framework box: a 1-pixel frame the field draws around its text when on.
  bool HasBox() const { return hasBox_; }
  void SetHasBox(bool hasBox) { hasBox_ = hasBox; }

 protected:
  size_t MaxTextSize() const override { return size_t(maxChars_); }
  SInt16 OffsetAt(Point local) override;
  // Up goes to the start and down to the end: there is one line.
  SInt16 OffsetOnNextLine(int lines) override;
  void SelectionChanged() override { ScrollToCaret(); }
  // The text's view rectangle (local coordinates), within the box when there is one.
  virtual void AlignTextEditRects();
  virtual void DrawBox();
  void DrawSelf() override;
  // Draws the text, the selection and the caret inside the view rectangle.
  void DrawText();

  Rect viewRect_{};

 private:
  short TextWidthTo(SInt16 offset) const;
  void ScrollToCaret();

  SInt16 maxChars_ = 255;
  short scroll_ = 0;  // pixels of text scrolled out at the left
  bool hasBox_ = false;
};
