/*
 * Typed text and steps both go through Change, which reads the field back, clamps, rewrites and
 * sends: at 500, a step up sends 500 again.
 */
#include "tools/CTrackPalette.h"

#include <algorithm>

void CTrackPalette::Set_Item(SInt16 tracking) {
  if (tracking >= -kMaxTracking && tracking <= kMaxTracking)
    WriteNumber(tracking);
  else
    SetDescriptor(kEmptyText);
}

void CTrackPalette::Set_StrItem(ConstStr255Param text) {
  SetDescriptor(text);
  Change(0);
}

void CTrackPalette::Change(SInt16 direction) {
  SInt32 value = ReadNumber() + (direction > 0 ? 1 : direction < 0 ? -1 : 0);
  SInt16 sent = SInt16(std::clamp<SInt32>(value, -kMaxTracking, kMaxTracking));
  WriteNumber(sent);
  SendCommand(kCommand, &sent);
}
