/*
 * Compares, tests and clears blocks one byte at a time, and checks whether a request fits the free
 * memory. That check can warn the user and keeps the tick of its last warning in a file-wide
 * variable, so callers share one alert interval.
 */
#include "foundation/MemUtils.h"

#include <string>

#include "foundation/Alerts.h"
#include "platform/Clock.h"
#include "platform/MacRoman.h"
#include "platform/Memory.h"

namespace {

constexpr uint32_t kLowMemoryAlertInterval = 500;  // ticks
uint32_t gLastLowMemoryAlert = 0;

}  // namespace

short MemCmp(const void* a, const void* b, SInt32 length) {
  auto* x = static_cast<const uint8_t*>(a);
  auto* y = static_cast<const uint8_t*>(b);
  for (SInt32 i = 0; i < length; ++i) {
    if (x[i] != y[i]) return x[i] > y[i] ? 1 : 2;
  }
  return 0;
}

void MemClear(void* block, SInt32 length) {
  auto* p = static_cast<uint8_t*>(block);
  for (SInt32 i = 0; i < length; ++i) p[i] = 0;
}

Boolean IsMemClear(const void* block, SInt32 length) {
  auto* p = static_cast<const uint8_t*>(block);
  for (SInt32 i = 0; i < length; ++i)
    if (p[i]) return false;
  return true;
}

Boolean FreeAppMem(SInt32 bytes, Boolean warn, Boolean temporary) {
  Size available = temporary ? TempFreeMem() : MaxBlock();
  if (available >= bytes) return false;
  // The unsigned difference stays right when the tick counter wraps round to 0.
  if (warn && TickCount() - gLastLowMemoryAlert >= kLowMemoryAlertInterval) {
    Str255 needed, free;
    StdToP(std::to_string(bytes), needed);
    StdToP(std::to_string(available), free);
    DoAlrtMessage(2066, needed, free, nullptr, nullptr);
    // Stamped once the alert call has returned, so the interval counts from there.
    gLastLowMemoryAlert = TickCount();
  }
  return true;
}
