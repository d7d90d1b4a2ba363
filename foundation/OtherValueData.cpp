/*
 * Moves and bounds a dialog's number; each step is taken in 64 bits and pinned to the SInt32
 * range, so 2147483647 plus 1 cannot wrap.
 */
#include "foundation/OtherValueData.h"

#include <algorithm>

SInt32 StepOtherValue(const TData& data, SInt32 value, SInt32 arrowValue) {
  int64_t next = arrowValue < 0 ? int64_t(value) - data.step : int64_t(value) + data.step;
  next = std::clamp<int64_t>(next, INT32_MIN, INT32_MAX);
  return ClampOtherValue(data, SInt32(next));
}

SInt32 ClampOtherValue(const TData& data, SInt32 value) {
  if (data.minimum > data.maximum) return value;
  return std::clamp(value, data.minimum, data.maximum);
}
