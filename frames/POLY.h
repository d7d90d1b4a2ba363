// A list of outline segments that text flows around: a count of points, then the points, two
// a segment (start, end). Frames append their wrap outlines to it in page coordinates.
#pragma once
#include <functional>

#include "platform/MacTypes.h"

constexpr SInt16 kMaxPOLYPoints = 600;

struct POLY {
  SInt16 count = 0;
  Point points[kMaxPOLYPoints];
};

// Appends a curved outline sampled to at most 22 segments: `record` draws the outline into a
// polygon, whose points (all of them, or all but the last with `dropLast`) are taken at an even
// step and closed. 0, and the list unchanged, when the list has no room for `room` more points
// before recording or for the segments after it; 1 when they were appended.
short AppendSampledOutline(POLY& list, SInt16 capacity, SInt16 room, bool dropLast,
                           const std::function<void()>& record);
