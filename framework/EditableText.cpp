/*
 * Edits a text held as bytes, with a selection given by two offsets into it, from keys, commands
 * and the mouse. Typing, deleting, cutting and pasting all pass through ReplaceSelection, which
 * enforces MaxTextSize and keeps a TypingAction up to date for undo; SetText and RestoreTyping
 * write the text directly. The anchor is the end that stays put while MoveCaret extends the
 * selection. Being the target starts the idling that blinks the caret.
 */
#include "framework/EditableText.h"

#include <algorithm>

#include "framework/TypingAction.h"
#include "platform/Clock.h"
#include "platform/Events.h"
#include "platform/Scrap.h"
#include "platform/Sound.h"

namespace {

constexpr UInt32 kCaretTicks = 30;

bool IsPrintableKey(UInt8 ch) { return ch >= 32 && ch != kDeleteChar; }

}  // namespace

EditableText::EditableText(LayoutStream& stream)
    : Pane(stream), Commander(Commander::GetDefaultCommander()), traits_(stream.ReadTextTraits()) {}

EditableText::EditableText(const PaneInfo& info, const TextTraits& traits, Commander* super)
    : Pane(info), Commander(super), traits_(traits) {}

std::string EditableText::ClipboardText() {
  SInt32 size = 0;
  if (GetScrapFlavorSize(kScrapFlavorTypeText, &size) != noErr || size <= 0) return {};
  std::string text(size_t(size), '\0');
  GetScrapFlavorData(kScrapFlavorTypeText, &size, text.data());
  // Cut to the count the scrap call left in size, so no filler zeros stay at the end.
  text.resize(size_t(size));
  return text;
}

void EditableText::SetClipboardText(const std::string& text) {
  ClearCurrentScrap();
  PutScrapFlavor(kScrapFlavorTypeText, text.data(), SInt32(text.size()));
}

// ---- Text and selection ----

void EditableText::SetText(const std::string& text) {
  // Text beyond the limit is dropped. Unlike typing, this records no undo step and doesn't call
  // UserChangedText.
  text_ = text.substr(0, MaxTextSize());
  selStart_ = selEnd_ = anchor_ = SInt16(text_.size());
  Refresh();
}

void EditableText::SetTextTraits(const TextTraits& traits) {
  traits_ = traits;
  Refresh();
}

void EditableText::SetSelection(SInt16 start, SInt16 end) {
  const SInt16 size = SInt16(text_.size());
  // The ends may come in either order and out of range: 9 and 4 in a text of 6 bytes select 4 to
  // 6.
  selStart_ = std::clamp<SInt16>(std::min(start, end), 0, size);
  selEnd_ = std::clamp<SInt16>(std::max(start, end), 0, size);
  anchor_ = selStart_;
  Refresh();
}

// ---- Editing ----

EditableText::~EditableText() { TypingAction::ForgetText(this); }

void EditableText::ForgetTyping(const TypingAction* action) {
  // Only the current action is forgotten; an older one going away leaves the running one in place.
  if (typing_ == action) typing_ = nullptr;
}

void EditableText::RestoreTyping(const std::string& text, SInt16 selStart, SInt16 selEnd) {
  text_ = text;
  const SInt16 length = SInt16(text_.size());
  // The offsets are held to the restored text's length, so the selection can't reach past its end.
  selStart_ = anchor_ = std::min(selStart, length);
  selEnd_ = std::min(selEnd, length);
  SelectionChanged();
  UserChangedText();
  RedrawNow();
}

void EditableText::ReplaceSelection(const std::string& text) {
  TypingAction* started = nullptr;
  // An action that can continue at this selection absorbs the edit, so a run of typing shares one
  // undo step. Otherwise a new one starts, and it must be given the text and selection before the
  // replacement below changes them.
  if (!typing_ || !typing_->Continues(selStart_, selEnd_))
    typing_ = started = new TypingAction(this, text_, selStart_, selEnd_);
  const size_t kept = text_.size() - size_t(selEnd_ - selStart_);
  // With a limit of 10, 9 bytes of text and 2 selected, 7 are kept and 3 may come in, so a paste
  // of 5 is cut to its first 3. The comparison keeps the unsigned subtraction from wrapping when
  // the kept text already exceeds the limit.
  const size_t room = MaxTextSize() > kept ? MaxTextSize() - kept : 0;
  const std::string inserted = text.substr(0, room);
  text_.replace(size_t(selStart_), size_t(selEnd_ - selStart_), inserted);
  selStart_ = selEnd_ = anchor_ = SInt16(selStart_ + inserted.size());
  // Must come before PostAction, after which the action may be gone.
  typing_->NoteAfter(text_, selStart_);
  SelectionChanged();
  if (started) PostAction(started);  // may delete it at once: nobody keeps undo here
}

void EditableText::TypeChar(UInt8 ch) {
  // The selected bytes don't count, as the character replaces them: a full field still takes a key
  // while something is selected, and beeps when nothing is.
  if (text_.size() - size_t(selEnd_ - selStart_) >= MaxTextSize()) {
    SysBeep(1);
    return;
  }
  ReplaceSelection(std::string(1, char(ch)));
  UserChangedText();
}

void EditableText::DeleteBackward() {
  if (selStart_ == selEnd_) {
    if (selStart_ == 0) return;
    // With no selection, the character before the caret becomes the selection, and
    // ReplaceSelection removes it. At offset 0 the return above leaves before any undo action is
    // made.
    --selStart_;
  }
  ReplaceSelection("");
  UserChangedText();
}

void EditableText::DeleteForward() {
  if (selStart_ == selEnd_) {
    if (selEnd_ >= SInt16(text_.size())) return;
    ++selEnd_;
  }
  ReplaceSelection("");
  UserChangedText();
}

void EditableText::MoveCaret(SInt16 to, bool extend) {
  to = std::clamp<SInt16>(to, 0, SInt16(text_.size()));
  if (extend) {
    // The anchor stays while the other end moves across it: with the anchor at 5, moving to 2
    // selects 2 to 5, and moving on to 8 selects 5 to 8.
    selStart_ = std::min(anchor_, to);
    selEnd_ = std::max(anchor_, to);
  } else {
    selStart_ = selEnd_ = anchor_ = to;
  }
  SelectionChanged();
}

// ---- Keys and commands ----

// Ctrl+A selects the field's text wherever it is, even where no menu item has the key (the
// loop gives a menu item's key to its command before the target sees it).
bool EditableText::IsSelectAllKey(const EventRecord& keyEvent) {
  const UInt8 ch = UInt8(keyEvent.message & charCodeMask);
  // Shift, Option and Control must be up. Caps Lock isn't tested, which is why the capital letter
  // counts too.
  return (keyEvent.modifiers & (cmdKey | shiftKey | optionKey | controlKey)) == cmdKey &&
         (ch == 'a' || ch == 'A');
}

Boolean EditableText::HandleKeyPress(const EventRecord& keyEvent) {
  const UInt8 ch = UInt8(keyEvent.message & charCodeMask);
  const bool shift = keyEvent.modifiers & shiftKey;
  if (keyEvent.modifiers & cmdKey)
    return IsSelectAllKey(keyEvent) ? ObeyCommand(cmd_SelectAll, nullptr)
                                    : Commander::HandleKeyPress(keyEvent);
  FocusDraw();  // text is measured in the pane's port
  const SInt16 caret = Caret();
  switch (ch) {
    case kBackspaceChar: DeleteBackward(); break;
    case kDeleteChar: DeleteForward(); break;
    case kLeftArrowChar:
      // Without Shift, an arrow first collapses a selection to its near end: 3 to 7 becomes a
      // caret at 3 for left, at 7 for right. A step past either end of the text is clamped in
      // MoveCaret.
      MoveCaret(shift || selStart_ == selEnd_ ? SInt16(caret - 1) : selStart_, shift);
      break;
    case kRightArrowChar:
      MoveCaret(shift || selStart_ == selEnd_ ? SInt16(caret + 1) : selEnd_, shift);
      break;
    case kUpArrowChar: MoveCaret(OffsetOnNextLine(-1), shift); break;
    case kDownArrowChar: MoveCaret(OffsetOnNextLine(1), shift); break;
    case kHomeChar: MoveCaret(0, shift); break;
    case kEndChar: MoveCaret(SInt16(text_.size()), shift); break;
    case kReturnChar:
    case kEnterChar:
      // A field that takes no Return hands it up the chain of commanders, where a DialogBox can
      // click its default button.
      if (!TakesReturn()) return Commander::HandleKeyPress(keyEvent);
      TypeChar('\r');
      break;
    default:
      if (!IsPrintableKey(ch)) return Commander::HandleKeyPress(keyEvent);
      TypeChar(ch);
      break;
  }
  ShowCaret();
  RedrawNow();
  return true;
}

Boolean EditableText::ObeyCommand(CommandT command, void* param) {
  switch (command) {
    case cmd_Cut:
    case cmd_Copy:
      if (selStart_ == selEnd_) return true;
      // Copied before the replacement below, which removes the selected text.
      SetClipboardText(text_.substr(size_t(selStart_), size_t(selEnd_ - selStart_)));
      if (command == cmd_Copy) return true;
      ReplaceSelection("");
      break;
    case cmd_Paste: ReplaceSelection(ClipboardText()); break;
    case cmd_Clear:
      if (selStart_ == selEnd_) return true;
      ReplaceSelection("");
      break;
    case cmd_SelectAll: SelectAll(); break;
    default: return Commander::ObeyCommand(command, param);
  }
  RedrawNow();
  return true;
}

void EditableText::FindCommandStatus(CommandT command, Boolean& outEnabled, Boolean& outUsesMark,
                                     UInt16& outMark, Str255 outName) {
  switch (command) {
    case cmd_Cut:
    case cmd_Copy:
    case cmd_Clear: outEnabled = selStart_ != selEnd_; break;
    case cmd_Paste: {
      SInt32 size = 0;
      outEnabled = GetScrapFlavorSize(kScrapFlavorTypeText, &size) == noErr && size > 0;
      break;
    }
    case cmd_SelectAll: outEnabled = !text_.empty(); break;
    default: Commander::FindCommandStatus(command, outEnabled, outUsesMark, outMark, outName);
  }
}

// ---- Target and caret ----

void EditableText::ShowCaret() {
  // Restarts the blink interval as well, so the caret stays lit while keys keep coming.
  caretOn_ = true;
  caretTick_ = TickCount();
}

void EditableText::BeTarget() {
  StartIdling();
  ShowCaret();
  RedrawNow();
}

void EditableText::DontBeTarget() {
  StopIdling();
  caretOn_ = false;
  RedrawNow();
}

void EditableText::SpendTime(const EventRecord&) {
  // Idle calls in between do nothing; the caret flips after 30 ticks, about half a second.
  if (TickCount() - caretTick_ < kCaretTicks) return;
  caretOn_ = !caretOn_;
  caretTick_ = TickCount();
  RedrawNow();
}

void EditableText::RedrawNow() {
  if (IsVisible() && FocusDraw()) DrawSelf();
}

// ---- The mouse ----

void EditableText::ClickSelf(const MouseDownEvent& event) {
  if (!IsTarget()) SwitchTarget(this);
  if (!FocusDraw()) return;
  // A plain click sets the anchor here, and a Shift-click keeps the old one; the drag below then
  // extends from it.
  MoveCaret(OffsetAt(event.whereLocal), event.macEvent.modifiers & shiftKey);
  RedrawNow();
  while (StillDown()) {
    if (!FocusDraw()) break;
    Point pt;
    GetMouse(&pt);
    const SInt16 at = OffsetAt(pt);
    // Redraws only when the pointer reaches another offset, not on each pass of the loop.
    if (at != Caret()) {
      MoveCaret(at, true);
      RedrawNow();
    }
  }
}
