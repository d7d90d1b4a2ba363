/*
 * Converts between the field's text and the leading it sends. Typed text and arrow steps both end
 * in Change, which rereads the field.
 */
#include "tools/CLeadingPalette.h"

#include <algorithm>

#include "tools/StatusTools.h"

namespace {
const UInt8 kAutoText[] = {4, 'a', 'u', 't', 'o'};
}  // namespace

void CLeadingPalette::Set_Item(SInt16 leading) {
  if (leading == 0)
    SetDescriptor(kAutoText);
  else if (leading == kUnsetStatus)
    SetDescriptor(kEmptyText);
  else
    WriteNumber(leading);
}

void CLeadingPalette::Set_StrItem(ConstStr255Param text) {
  SetDescriptor(text);
  Change(0);
}

void CLeadingPalette::Change(SInt16 direction) {
  Str255 text;
  GetDescriptor(text);
  const bool isAuto = text[0] == 4 && text[1] == 'a';
  SInt32 value = isAuto ? 0 : ReadNumber();
  SInt16 sent;
  // Zero or less counts as automatic: the text stays and the arrow's code is sent.
  if (value <= 0) {
    sent = direction > 0 ? -1 : direction < 0 ? -2 : 0;
  } else {
    // Up from 1080 sends 1080 again; down from 1 sends 0, which means automatic.
    if (direction > 0 && value < kMaxLeading) ++value;
    if (direction < 0) value = std::max<SInt32>(value - 1, 0);
    if (direction == 0) value = std::clamp<SInt32>(value, 0, kMaxLeading);
    sent = SInt16(value);
    WriteNumber(sent);
  }
  SendCommand(kCommand, &sent);
}
