/*
 * Drags a line's end by making the opposite end the origin of the inherited line tracking, then
 * writes the released point, converted back to page units, into the handle's half of the point
 * rectangle.
 */
#include "tools/CResizeLineTask.h"

#include "foundation/AppCursors.h"
#include "frames/CFLine.h"

// Handle 2 moves bottom/right, so top/left is the anchor; for other handles the reverse holds. The
// anchor replaces the click in the caller's `start`, scaled to view units like the mouse points.
void CResizeLineTask::BeginTrack(Point& start) {
  const Point click = start;
  Rect ends;
  static_cast<CFLine*>(itsFrame)->GetPointRect(&ends);
  start = itsHandle == 2 ? Point{ends.top, ends.left} : Point{ends.bottom, ends.right};
  itsFrame->ScalePoint(&start);
  DrawLine(start, click);
}

void CResizeLineTask::KeepTrack(Point& now, Point old, Point start, SInt16 move, UInt8 draw) {
  ShowCursor(gFrameResizeCurs);
  CNewLineTask::KeepTrack(now, old, start, move, draw);
}

void CResizeLineTask::EndTrack(Point& now, Point old, Point start) {
  CNewLineTask::EndTrack(now, old, start);
  if (!itsDragged) return;
  Rect ends;
  static_cast<CFLine*>(itsFrame)->GetPointRect(&ends);
  Point end = now;
  itsFrame->UnscalePoint(&end);
  if (itsHandle == 1) {
    ends.top = end.v;
    ends.left = end.h;
  } else {
    ends.bottom = end.v;
    ends.right = end.h;
  }
  itsFrame->SetRect(&ends);
}
