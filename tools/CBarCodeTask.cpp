#include "tools/CBarCodeTask.h"

void CBarCodeTask::KeepTrack(Point& now, Point, Point start, SInt16, UInt8 draw) {
  if (draw && itsShift) SquareOff(now, start);
}

void CBarCodeTask::EndTrack(Point& now, Point, Point) {
  // The size stays in view pixels whatever the zoom: the frame grows to its symbol later.
  itsResult = Rect{now.v, now.h, SInt16(now.v + kPlacedHeight), SInt16(now.h + kPlacedWidth)};
}
