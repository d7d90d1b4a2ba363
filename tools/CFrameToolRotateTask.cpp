/*
 * Turns the selection by the direction of a line drawn from the click point. While tracking, the
 * turn is applied to the frames' moving copy; EndTrack erases line and outline, then copies the
 * result into the frames.
 */
#include "tools/CFrameToolRotateTask.h"

#include "document/CTesseDoc.h"
#include "foundation/AppCursors.h"
#include "foundation/Geometry.h"
#include "tools/CRotateTool.h"

CFrameToolRotateTask::CFrameToolRotateTask(CRotateTool* tool)
    : CNewLineTask(tool, kUndoMove, 1), itsArrow(tool) {}

void CFrameToolRotateTask::BeginTrack(Point& start) {
  DrawLine(start, start);
  itsArrow->FRI2MoveRI(0);
  itsArrow->DrawDotted(0);
}

void CFrameToolRotateTask::KeepTrack(Point& now, Point, Point start, SInt16, UInt8 draw) {
  ShowCursor(gFrameArrowCurs);
  if (draw) {
    // Shift adjusts the mouse point before the angle is taken, so the line shown and the turn
    // agree.
    CalckNewPoint(start, now);
    double angle = 0;
    // The line's own length does not matter, only its direction.
    CalckAngle(start, now, &angle);
    Point centre = start;
    itsDoc->UnscalePoint(&centre);
    // The copy starts afresh from the unturned frames, because the angle is the whole turn since
    // the click.
    itsArrow->FRI2MoveRI(0);
    itsArrow->CorrectRotate(angle, centre, 2);
    itsArrow->Rotate(angle, centre, 2);
  }
  DrawLine(start, now);
  itsArrow->DrawDotted(0);
}

void CFrameToolRotateTask::EndTrack(Point& now, Point, Point start) {
  DrawLine(start, now);
  itsArrow->DrawDotted(0);
  ShowCursor(gRotateCurs);
  itsArrow->DrawSelected(0);
  itsArrow->MoveRI2FRI(0);
  // Follows the copy back, since it works from the frames' new places.
  itsArrow->ScaleFRI(1);
  itsArrow->DrawSelected(0);
  itsResult = Rect{start.v, start.h, now.v, now.h};
}
