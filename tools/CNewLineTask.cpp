/*
 * Draws the rubber line and applies Shift's constraint. Drawing the same line twice erases it, so
 * EndTrack repeats the last one.
 */
#include "tools/CNewLineTask.h"

#include <algorithm>
#include <cstdlib>

#include "platform/QuickDraw.h"

void CNewLineTask::CalckNewPoint(Point start, Point& end) {
  if (!itsShift) return;
  const SInt32 dv = end.v - start.v, dh = end.h - start.h;
  const SInt32 m = std::max(std::abs(dv), std::abs(dh));
  // A drop of 10 and run of 30 gives a horizontal line; 20 and 30 gives a diagonal of 30 by 30.
  // Exactly double, as 10 and 20, is still diagonal.
  if (std::abs(dv) > 2 * std::abs(dh)) {
    end = Point{SInt16(start.v + dv), start.h};
  } else if (std::abs(dh) > 2 * std::abs(dv)) {
    end = Point{start.v, SInt16(start.h + dh)};
  } else {
    end = Point{SInt16(start.v + (dv > 0 ? m : -m)), SInt16(start.h + (dh > 0 ? m : -m))};
  }
  PInPanoramaBound(end, itsBounds);
}

void CNewLineTask::DrawLine(Point from, Point to) {
  PenState saved;
  GetPenState(&saved);
  PenNormal();
  PenMode(patXor);
  ForeColor(blackColor);
  MoveTo(from.h, from.v);
  LineTo(to.h, to.v);
  SetPenState(&saved);
}

void CNewLineTask::BeginTrack(Point& start) { DrawLine(start, start); }

void CNewLineTask::KeepTrack(Point& now, Point, Point start, SInt16, UInt8 draw) {
  if (draw) CalckNewPoint(start, now);
  DrawLine(start, now);
}

void CNewLineTask::EndTrack(Point& now, Point, Point start) {
  DrawLine(start, now);
  // The ends are not sorted, so top may exceed bottom and the line's direction is kept.
  itsResult = Rect{start.v, start.h, now.v, now.h};
}
