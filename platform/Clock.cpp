/*
 * Serves ticks and dates from the system clocks unless an override is set; the two overrides are
 * independent, so a fixed date can go with running ticks.
 */
#include "platform/Clock.h"

#include <chrono>
#include <ctime>
#include <optional>

namespace {
std::optional<uint32_t> gVirtualTicks;
std::optional<DateParts> gVirtualToday;
const auto gStart = std::chrono::steady_clock::now();
}  // namespace

uint32_t TickCount() {
  if (gVirtualTicks) return *gVirtualTicks;
  auto elapsed = std::chrono::steady_clock::now() - gStart;
  // Multiplying before dividing keeps fractions of a second: 50 ms gives 3000 / 1000 = 3 ticks.
  return uint32_t(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count() * 60 /
                  1000);
}

DateParts Today() {
  if (gVirtualToday) return *gVirtualToday;
  std::time_t now = std::time(nullptr);
  std::tm tm{};
  localtime_r(&now, &tm);
  // tm counts years from 1900, and months and weekdays from 0.
  return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday,    tm.tm_hour,
          tm.tm_min,         tm.tm_sec,     tm.tm_wday + 1};
}

namespace clock_testing {
void UseVirtualClock(uint32_t startTicks) { gVirtualTicks = startTicks; }
void AdvanceTicks(uint32_t ticks) {
  // Has no effect while ticks come from the real clock.
  if (gVirtualTicks) *gVirtualTicks += ticks;
}
void SetToday(const DateParts& date) { gVirtualToday = date; }
void UseRealClock() {
  gVirtualTicks.reset();
  gVirtualToday.reset();
}
}  // namespace clock_testing
