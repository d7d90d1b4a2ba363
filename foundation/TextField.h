// A one-line text field: a pane that is also a commander (it takes keys while it is the
// target) and an idler (its caret blinks). Text is Mac Roman. Built from a layout: the pane
// group, the traits group, then the initial text and the most characters it takes (16 bits).
// Cut, Copy and Paste go through an in-process text clipboard; only keystrokes count as the
// user's changes (UserChangedText).
#pragma once
#include <string>

#include "framework/Commander.h"
#include "framework/LayoutStream.h"
#include "framework/Pane.h"
#include "framework/Periodical.h"

class TextField : public Pane, public Commander, public Periodical {
 public:
  explicit TextField(LayoutStream& stream);
  TextField(const PaneInfo& info, const TextTraits& traits, const std::string& text,
            SInt16 maxChars, Commander* super);

  const std::string& GetText() const { return text_; }
  // Replaces the text and places the caret at its end.
  void SetText(const std::string& text);
  StringPtr GetDescriptor(Str255 outDescriptor) const override;
  void SetDescriptor(ConstStr255Param descriptor) override;
  // The whole number at the start of the text.
  SInt32 GetValue() const override;
  void SetValue(SInt32 value) override;

  SInt16 GetMaxChars() const { return maxChars_; }
  const TextTraits& GetTextTraits() const { return traits_; }
  void SetTextTraits(const TextTraits& traits) { traits_ = traits; }
  SInt16 GetSelStart() const { return selStart_; }
  SInt16 GetSelEnd() const { return selEnd_; }
  void SetSelection(SInt16 start, SInt16 end);
  void SelectAll() { SetSelection(0, SInt16(text_.size())); }

  // The framework box: a 1-pixel frame the field draws around its text when on.
  bool HasBox() const { return hasBox_; }
  void SetHasBox(bool hasBox) { hasBox_ = hasBox; }

  Boolean HandleKeyPress(const EventRecord& keyEvent) override;
  Boolean ObeyCommand(CommandT command, void* param) override;
  void FindCommandStatus(CommandT command, Boolean& outEnabled, Boolean& outUsesMark,
                         UInt16& outMark, Str255 outName) override;
  void SpendTime(const EventRecord& event) override;

  static std::string& Clipboard();

 protected:
  // The user typed or deleted.
  virtual void UserChangedText() {}
  // The text's view rectangle (local coordinates), within the box when there is one.
  virtual void AlignTextEditRects();
  virtual void DrawBox();
  void DrawSelf() override;
  // Draws the text, the selection and the caret inside the view rectangle.
  void DrawText();
  void ClickSelf(const MouseDownEvent& event) override;
  void BeTarget() override;
  void DontBeTarget() override;

  // Editing as the user does it; each reports the change.
  void TypeChar(UInt8 ch);
  void DeleteBackward();
  void DeleteForward();
  void MoveCaret(SInt16 to, bool extend);
  void ReplaceSelection(const std::string& text);
  void RedrawNow();

  Rect viewRect_{};

 private:
  void InitField(const std::string& text);
  SInt16 OffsetAt(SInt16 h) const;
  short TextWidthTo(SInt16 offset) const;
  void ScrollToCaret();

  std::string text_;
  TextTraits traits_;
  SInt16 maxChars_ = 255;
  SInt16 selStart_ = 0;
  SInt16 selEnd_ = 0;
  SInt16 anchor_ = 0;
  short scroll_ = 0;  // pixels of text scrolled out at the left
  bool hasBox_ = false;
  bool caretOn_ = false;
  UInt32 caretTick_ = 0;
};
