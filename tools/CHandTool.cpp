/*
 * Sends a click either to the picture under it or to a page scroll. DoClick keeps the frame it
 * hit, even when the page is scrolled, and GetStatusTool1 later reports from it.
 */
#include "tools/CHandTool.h"

#include "document/CCurrPage.h"
#include "document/CTesseDoc.h"
#include "foundation/AppCursors.h"
#include "frames/CFUndef.h"
#include "frames/FrameKinds.h"
#include "tools/CPageDragTask.h"
#include "tools/CRectTool.h"

void CHandTool::DoClick(const EventRecord& event) {
  Point local;
  if (!LocalPoint(event, local)) return;
  CCurrPage* page = itsDoc->GetCurrPage();
  page->ClearInvalidFrame();
  FocusDraw();
  itsFrame = page->InsideFrame(local, 0);
  if (itsFrame && FrameKindHas(itsFrame->GetFrameType(), kTraitPicture)) {
    itsFrame->MouseDown();
    MakeUndo(kUndoFrameAction);
    ChangeStatusTool1();
    return;
  }
  if (itsFrame) ChangeStatusTool1();
  ScrollPage(local);
}

void CHandTool::ScrollPage(Point local) {
  CPageDragTask task(this);
  task.TrackMouse(local);
  const UInt8 movement = task.GetMovement();
  // A CPageDragTask that reaches EndTrack reports 3, which invalidates the whole page; 1 updates
  // just the invalid frames.
  if (movement == 3) {
    itsDoc->InvalidPage();
  } else if (movement == 1) {
    itsDoc->UpdateInvalidFrame(1, 0, 0);
  }
  // A scroll changes no frame: there is nothing of it to undo, and the last step's record
  // no longer matches what is shown.
  if (movement != 0) itsDoc->Notify(nullptr);
}

void CHandTool::GetStatusTool1(StatusTool1& status) {
  if (!itsFrame) {
    CUndefTool::GetStatusTool1(status);
    return;
  }
  // The base class builds the status from itsDefaults, so the frame's values are lent to it and
  // the tool's own put back afterwards.
  const FrameInfo defaults = itsDefaults;
  itsFrame->GetFrameInfo(itsDefaults);
  CUndefTool::GetStatusTool1(status);
  itsDefaults = defaults;
}

const Cursor* CHandTool::GetCurrCursor(Point) { return ToolCursor(gFrameInsideCurs); }
