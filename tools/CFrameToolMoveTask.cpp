#include "tools/CFrameToolMoveTask.h"

#include "document/CTesseDoc.h"
#include "frames/CFUndef.h"
#include "tools/CFrameTool.h"

CFrameToolMoveTask::CFrameToolMoveTask(CFrameTool* tool)
    : CUndefTask(tool, kUndoMove, 1), itsArrow(tool) {
  itsTestMouse = 1;
}

void CFrameToolMoveTask::BeginTrack(Point&) {
  itsArrow->FRI2MoveRI(0);
  itsArrow->DrawDotted(0);
}

void CFrameToolMoveTask::KeepTrack(Point& now, Point, Point start, SInt16, UInt8 draw) {
  if (draw) {
    Point offset{SInt16(now.v - start.v), SInt16(now.h - start.h)};
    itsDoc->UnscalePoint(&offset);
    // The outline copy starts again from the frames, then takes the whole offset.
    itsArrow->FRI2MoveRI(0);
    itsArrow->CorrectMove(offset, 2, 0);
    itsArrow->Move(offset, 2, 0);
  }
  itsArrow->DrawDotted(0);
}

void CFrameToolMoveTask::EndTrack(Point& now, Point, Point start) {
  itsArrow->DrawDotted(0);
  if (now != start) {
    itsArrow->DrawSelected(0);
    itsArrow->MoveRI2FRI(0);
    itsArrow->DrawSelected(0);
  }
  for (SInt16 i = 0; CFUndef* frame = itsArrow->GetSelectedFrame(i); ++i) frame->InvalidText(1);
}
