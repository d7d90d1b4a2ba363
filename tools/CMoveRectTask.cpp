/*
 * Drags one frame's moving copy and writes it back to the frame at the release. CorrectMove limits
 * the offset to the panorama bounds before Move applies it.
 */
#include "tools/CMoveRectTask.h"

#include "document/CTesseDoc.h"
#include "foundation/AppCursors.h"
#include "frames/CFUndef.h"
#include "frames/FrameKinds.h"

void CMoveRectTask::BeginTrack(Point&) {
  itsFrame->FRI2MoveRI(0);
  itsFrame->DrawDotted();
}

void CMoveRectTask::KeepTrack(Point& now, Point, Point start, SInt16, UInt8 draw) {
  ShowCursor(gFrameMoveCurs);
  if (draw) {
    Point offset{SInt16(now.v - start.v), SInt16(now.h - start.h)};
    itsFrame->UnscalePoint(&offset);
    Rect area;
    itsDoc->GetPanoramaBound(&area);
    // Refilled from the frame, since the offset counts from the click.
    itsFrame->FRI2MoveRI(0);
    itsFrame->CorrectMove(offset, area, 2, 0);
    itsFrame->Move(offset, 2, 0);
  }
  itsFrame->DrawDotted();
}

void CMoveRectTask::EndTrack(Point&, Point, Point) {
  itsFrame->DrawDotted();
  itsFrame->MoveRI2FRI(0);
  // Chained text is invalidated only after a real movement.
  if (FrameKindHas(itsFrame->GetFrameType(), kTraitChainedText) && itsMovement != 0)
    itsFrame->InvalidText(1);
}
