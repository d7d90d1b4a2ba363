#include "text/CSpellEdit.h"

#include "platform/Sound.h"

namespace {

constexpr UInt8 kSpellTypographicApostrophe = 213;

}  // namespace

KeyClass CSpellEdit::InputFilter(const EventRecord& keyEvent) {
  const UInt8 c = UInt8(keyEvent.message & charCodeMask);
  if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '-' || c == '.' ||
      c == kSpellTypographicApostrophe)
    return KeyClass::Input;
  const KeyClass editing = IntegerKeyClass(keyEvent);
  const bool edits =
      editing == KeyClass::Delete || editing == KeyClass::Cursor || editing == KeyClass::ExtraEdit;
  return edits ? editing : KeyClass::PassUp;
}

Boolean CSpellEdit::HandleKeyPress(const EventRecord& keyEvent) {
  if (keyEvent.modifiers & cmdKey) return C3DEditField::HandleKeyPress(keyEvent);
  const UInt8 c = UInt8(keyEvent.message & charCodeMask);
  if (c == kUpArrowChar || c == kDownArrowChar) {
    BroadcastMessage(c == kUpArrowChar ? msg_EditUpArrow : msg_EditDownArrow, this);
    return true;
  }
  switch (InputFilter(keyEvent)) {
    case KeyClass::Input:
      if (GetText().size() >= size_t(GetMaxChars())) {
        SysBeep(1);
        return true;
      }
      [[fallthrough]];
    case KeyClass::Delete:
    case KeyClass::Cursor:
    case KeyClass::ExtraEdit: return C3DEditField::HandleKeyPress(keyEvent);
    default: return Commander::HandleKeyPress(keyEvent);
  }
}
