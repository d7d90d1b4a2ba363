// The 60-per-second tick clock and the calendar. Tests switch to a virtual clock that only
// moves when they advance it.
#pragma once
#include <cstdint>

uint32_t TickCount();

struct DateParts {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0,
      dayOfWeek = 0;  // dayOfWeek 1 = Sunday
};
DateParts Today();  // local time

namespace clock_testing {
void UseVirtualClock(uint32_t startTicks);
void AdvanceTicks(uint32_t ticks);
void SetToday(const DateParts& date);
void UseRealClock();
}  // namespace clock_testing
