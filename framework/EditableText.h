// What the one-line field and the multi-line view share: a pane that is also a commander (it
// takes keys while it is the target) and an idler (its caret blinks), holding Mac Roman text
// with a selection and its anchor. Typing, deleting, the arrows, the mouse and the edit commands
// (Cut, Copy, Paste, Clear, Select All through one in-process text clipboard) work the same in
// both; each kind says how much text it takes, where a point falls in its text and what a line
// up or down is.
#pragma once
#include <string>

#include "framework/Commander.h"
#include "framework/LayoutStream.h"
#include "framework/Pane.h"
#include "framework/Periodical.h"

class TypingAction;

class EditableText : public Pane, public Commander, public Periodical {
 public:
  ~EditableText() override;  // its typing can no longer be undone
  const std::string& GetText() const { return text_; }
  // Replaces the text and places the caret at its end.
  virtual void SetText(const std::string& text);
  const TextTraits& GetTextTraits() const { return traits_; }
  void SetTextTraits(const TextTraits& traits);
  SInt16 GetSelStart() const { return selStart_; }
  SInt16 GetSelEnd() const { return selEnd_; }
  void SetSelection(SInt16 start, SInt16 end);
  void SelectAll() { SetSelection(0, SInt16(text_.size())); }

  Boolean HandleKeyPress(const EventRecord& keyEvent) override;
  Boolean ObeyCommand(CommandT command, void* param) override;
  void FindCommandStatus(CommandT command, Boolean& outEnabled, Boolean& outUsesMark,
                         UInt16& outMark, Str255 outName) override;
  void SpendTime(const EventRecord& event) override;

  // Undo and redo of typing (framework/TypingAction.h): the text and selection put back, as a
  // change by the user.
  void RestoreTyping(const std::string& text, SInt16 selStart, SInt16 selEnd);
  void ForgetTyping(const TypingAction* action);

  // The text on the system clipboard (the program's one clipboard), and putting text there.
  static std::string ClipboardText();
  static void SetClipboardText(const std::string& text);

 protected:
  // Reads the traits group from a layout; the text is set by the kind, which knows its limit.
  explicit EditableText(LayoutStream& stream);
  EditableText(const PaneInfo& info, const TextTraits& traits, Commander* super);

  // The most characters the text takes.
  virtual size_t MaxTextSize() const = 0;
  // Return and Enter start a new line instead of going to the commander chain.
  virtual bool TakesReturn() const { return false; }
  // The offset nearest a local point, and the caret's offset `lines` lines down (up if
  // negative) at its horizontal place; the kind may lay out its text rectangle first.
  virtual SInt16 OffsetAt(Point local) = 0;
  virtual SInt16 OffsetOnNextLine(int lines) = 0;
  // The caret or the selection moved, or the text changed under it.
  virtual void SelectionChanged() {}
  // The user typed or deleted.
  virtual void UserChangedText() {}

  // Editing as the user does it; each reports the change and joins the typing run that undo
  // takes back (posted up the commander chain when the run starts).
  void TypeChar(UInt8 ch);
  void DeleteBackward();
  void DeleteForward();
  void MoveCaret(SInt16 to, bool extend);
  void ReplaceSelection(const std::string& text);
  // The end of the selection that moves with the arrows.
  SInt16 Caret() const { return selStart_ == anchor_ ? selEnd_ : selStart_; }
  // The caret shows when the target and blinking on, with nothing selected.
  bool CaretShown() const { return IsTarget() && caretOn_ && selStart_ == selEnd_; }

  void ClickSelf(const MouseDownEvent& event) override;
  void BeTarget() override;
  void DontBeTarget() override;
  void RedrawNow();

 private:
  static bool IsSelectAllKey(const EventRecord& keyEvent);
  void ShowCaret();

  TextTraits traits_;
  std::string text_;
  TypingAction* typing_ = nullptr;  // the run of typing going on, owned by whoever keeps it
  SInt16 selStart_ = 0;
  SInt16 selEnd_ = 0;
  SInt16 anchor_ = 0;
  bool caretOn_ = false;
  UInt32 caretTick_ = 0;
};
