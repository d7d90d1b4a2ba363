#include "foundation/KeyFilter.h"

short QuitKeyItem(const EventRecord& event) {
  if (event.what != keyDown) return 0;
  UInt8 ch = UInt8(event.message & charCodeMask);
  if (ch == kEnterChar || ch == kReturnChar) return 1;
  if (ch == kEscapeChar) return 2;
  if ((event.modifiers & cmdKey) && (ch == 'w' || ch == '.')) return 2;
  return 0;
}
