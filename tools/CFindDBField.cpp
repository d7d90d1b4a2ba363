/*
 * Turns keys and pop-up choices in the find field into search commands sent through the palette.
 * Nothing here waits for a commit.
 */
#include "tools/CFindDBField.h"

namespace {
constexpr CommandT kFindActions[] = {13809, 13812, 13813};  // find, query, show all records
}  // namespace

Boolean CFindDBField::HandleKeyPress(const EventRecord& keyEvent) {
  const UInt8 ch = UInt8(keyEvent.message & charCodeMask);
  const bool enter = ch == kReturnChar || ch == kEnterChar;
  // The base field handles the key before the text is read, so the search includes the new
  // character.
  const Boolean handled = enter || C3DEditField::HandleKeyPress(keyEvent);
  Str255 text;
  GetDescriptor(text);
  SendCommand(enter ? kSearchOn : kFastFind, text);
  return handled;
}

void CFindDBField::TakeOffDuty() {
  C3DEditField::TakeOffDuty();
  if (!itsChanged) return;
  itsChanged = false;
  itsChosenItem = 0;
}

void CFindDBField::SendChoice() {
  if (itsChosenItem < 1 || itsChosenItem > SInt16(std::size(kFindActions))) return;
  // The command carries a pointer to this local, valid only during the call; item 2 sends 13812.
  SInt16 item = itsChosenItem;
  SendCommand(kFindActions[item - 1], &item);
}
