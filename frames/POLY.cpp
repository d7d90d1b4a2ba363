/*
 * Samples a recorded curve into line segments for text wrap, adding either the whole outline or
 * nothing to the list.
 */
#include "frames/POLY.h"

#include <algorithm>
#include <vector>

#include "platform/QuickDraw.h"

namespace {

constexpr int kMostSampledSegments = 22;

}  // namespace

short AppendSampledOutline(POLY& list, SInt16 capacity, SInt16 room, bool dropLast,
                           const std::function<void()>& record) {
  const int limit = std::min<int>(capacity, kMaxPOLYPoints);
  if (list.count + room >= limit) return 0;
  PolyHandle outline = OpenPoly();
  if (!outline) return 0;
  record();
  ClosePoly();
  const int k = PolyPointCount(outline) - (dropLast ? 1 : 0);
  const Point* points = (**outline).polyPoints;
  // With 50 points the step is 3: the loop walks back from point 49 to point 1 in 16 segments, and
  // the closing one from 1 to 49 makes 17.
  const int step = k > kMostSampledSegments ? k / kMostSampledSegments + 1 : 1;
  std::vector<Point> segments;
  int reached = 0;
  for (int i = k - 1; i >= step; i -= step) {
    segments.push_back(points[i]);
    segments.push_back(points[i - step]);
    reached = i - step;
  }
  if (k > 0) {
    segments.push_back(points[reached]);
    segments.push_back(points[k - 1]);
  }
  // Strictly less, so a total equal to the limit is refused.
  const bool fits = list.count + int(segments.size()) < limit;
  if (fits) {
    std::copy(segments.begin(), segments.end(), list.points + list.count);
    list.count = SInt16(list.count + segments.size());
  }
  KillPoly(outline);
  return fits ? 1 : 0;
}
