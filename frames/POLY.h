// A list of outline segments that text flows around: a count of points, then the points, two
// a segment (start, end). Frames append their wrap outlines to it in page coordinates.
#pragma once
#include "platform/MacTypes.h"

constexpr SInt16 kMaxPOLYPoints = 600;

struct POLY {
  SInt16 count = 0;
  Point points[kMaxPOLYPoints];
};
