/*
 * Keeps a note's text, its change mark and the hint for an empty note in step. Insert and edits by
 * command end in UserChangedText, which broadcasts and marks the change. SetTextPtr goes round it
 * and clears the mark, so loading a note sends no message.
 */
#include "addressbook/CMemoTextView.h"

#include "addressbook/CQWEditText.h"
#include "platform/QuickDraw.h"

namespace {

constexpr const char kNoteHint[] = "Note :";
constexpr RGBColor kHintGrey{0xAAAA, 0xAAAA, 0xAAAA};

}  // namespace

CMemoTextView::CMemoTextView(LayoutStream& stream) : TextEditView(stream) {
  itsHint = GetText().empty();
}

void CMemoTextView::SetTextPtr(const char* text, SInt32 length) {
  itsHint = length <= 0;
  itsChanged = false;
  SetText(length > 0 ? std::string(text, size_t(length)) : std::string());
}

void CMemoTextView::Insert(const char* text, SInt32 length) {
  if (length <= 0) return;
  ReplaceSelection(std::string(text, size_t(length)));
  UserChangedText();
  RedrawNow();
}

void CMemoTextView::DrawSelf() {
  TextEditView::DrawSelf();
  if (!IsVisible() || !itsHint) return;
  Rect frame;
  CalcLocalFrameRect(frame);
  GetTextTraits().Apply();
  RGBForeColor(&kHintGrey);
  MoveTo(short(frame.left + 4), short(frame.top + 15));
  DrawText(kNoteHint, 0, short(sizeof kNoteHint - 1));
  ForeColor(blackColor);
}

void CMemoTextView::UserChangedText() {
  TextEditView::UserChangedText();
  BroadcastMessage(msg_MemoTextChanged);
  const bool empty = GetText().empty();
  // The pane is redrawn for the hint only when the text turns empty or stops being so.
  if (empty != itsHint) {
    itsHint = empty;
    Refresh();
  }
  itsChanged = true;
}

Boolean CMemoTextView::HandleKeyPress(const EventRecord& keyEvent) {
  if (UInt8(keyEvent.message & charCodeMask) != kTabChar)
    return TextEditView::HandleKeyPress(keyEvent);
  // A plain or shifted Tab is broadcast to move the focus; with other modifiers it is swallowed.
  // Neither puts a tab character in the note.
  if (!(keyEvent.modifiers & (cmdKey | optionKey | controlKey))) {
    PaneIDT id = GetPaneID();
    BroadcastMessage(keyEvent.modifiers & shiftKey ? msg_TabPrevious : msg_TabNext, &id);
  }
  return true;
}

// Cutting, pasting and clearing change the note as typing does.
Boolean CMemoTextView::ObeyCommand(CommandT command, void* param) {
  const std::string before = GetText();
  const Boolean handled = TextEditView::ObeyCommand(command, param);
  // Comparing the text keeps commands that leave it as it was from counting as changes.
  if (GetText() != before) UserChangedText();
  return handled;
}
