/*
 * Counts each beep first, then passes its duration to the handler if one is set.
 */
#include "platform/Sound.h"

namespace {

long gBeeps = 0;
BeepHandler gHandler = nullptr;

}  // namespace

void SysBeep(short duration) {
  ++gBeeps;
  if (gHandler) gHandler(duration);
}

long SysBeepCount() { return gBeeps; }

void SetBeepHandler(BeepHandler handler) { gHandler = handler; }
