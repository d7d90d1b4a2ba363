/*
 * Extends the rectangle tracker with running sums of the size changes made under Command. At the
 * release these become scale deltas and the first corner's shift becomes a pan, before the frame
 * takes its new rectangle.
 */
#include "tools/CResizePictTask.h"

#include <cmath>

#include "frames/CFPict.h"

namespace {

Point UnrotatedSize(const ERect& rect) {
  RectInfo info;
  ERect2RI(rect, info);
  return info.size;
}

// Truncates toward zero: 50 on a width of 200 gives 25, and -1 on 3 gives -33. A zero whole counts
// as 1 to avoid dividing by zero.
SInt16 PercentOf(SInt16 change, SInt16 whole) {
  return SInt16(std::trunc(100.0 * change / (whole == 0 ? 1 : whole)));
}

}  // namespace

void CResizePictTask::KeepTrack(Point& now, Point old, Point start, SInt16 move, UInt8 draw) {
  // The base call overwrites itsWork, so the old outline is copied first to measure this step.
  const ERect previous = itsWork;
  CResizeRectTask::KeepTrack(now, old, start, move, draw);
  if (!draw || !itsCommand) return;
  const Point before = UnrotatedSize(previous), after = UnrotatedSize(itsWork);
  itsWidthSum = SInt16(itsWidthSum + after.h - before.h);
  itsHeightSum = SInt16(itsHeightSum + after.v - before.v);
}

void CResizePictTask::EndTrack(Point&, Point, Point) {
  DrawDottedERect(itsWork);
  if (!itsDragged) return;
  auto* picture = static_cast<CFPict*>(itsFrame);
  const Point whole = UnrotatedSize(itsStart);
  picture->SetScaleHVDelta(PercentOf(itsWidthSum, whole.h), PercentOf(itsHeightSum, whole.v));
  // Where the frame's first corner went, seen from inside the turned frame: the picture pans
  // back by as much.
  Point pan{SInt16(itsStart.corners[0].v - itsWork.corners[0].v),
            SInt16(itsStart.corners[0].h - itsWork.corners[0].h)};
  RotatePoint(&pan, 1, Point{0, 0}, -itsStart.angle);
  picture->SetPosition(pan.h, pan.v);
  itsFrame->SetRect(&itsWork);
}
