// The record of the one-number "Other..." dialog: filled by its caller before the dialog runs
// and read back on OK.
#pragma once
#include "platform/MacTypes.h"

struct TData {
  Str31 title;   // the dialog window's title
  Str31 prompt;  // the text above the field
  SInt32 value = 0;
  SInt32 minimum = 0;
  SInt32 maximum = 0;
  SInt32 step = 0;  // added or taken away by one arrow step
};
static_assert(sizeof(TData) == 80);

// The value after one arrow step from `value`: down for a negative arrow value, else up;
// kept within the minimum and maximum.
SInt32 StepOtherValue(const TData& data, SInt32 value, SInt32 arrowValue);
// A typed value kept within the minimum and maximum, so that a caller never gets a value it
// did not allow (a zoom of 0 would reach a division). A record whose minimum lies above its
// maximum bounds nothing.
SInt32 ClampOtherValue(const TData& data, SInt32 value);
