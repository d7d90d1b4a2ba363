/*
 * Finds the frame under a click, flashes its outline until the button is released, then flips its
 * base preview and redraws. The cursor uses the same lookup and the same test of kinds, so it
 * announces what a click would do.
 */
#include "tools/CViewTool.h"

#include "document/CCurrPage.h"
#include "document/CTesseDoc.h"
#include "foundation/AppCursors.h"
#include "frames/CFUndef.h"
#include "frames/FrameKinds.h"
#include "platform/Events.h"
#include "tools/CRectTool.h"

bool CViewTool::IsMergeKind(SInt16 kind) { return FrameKindHas(kind, kTraitViewToolValue); }

void CViewTool::Activate(DocumentTool* previous, SInt32 parameter) {
  itsFrame = nullptr;
  CUndefTool::Activate(previous, parameter);
  itsDoc->Notify(nullptr);
}

// Unlike the base, remembers no frame: the next tool finds 0.
void CViewTool::Deactivate() {
  itsFrame = nullptr;
  itsRemembered = 0;
}

void CViewTool::DoClick(const EventRecord& event) {
  Point local;
  if (!LocalPoint(event, local)) return;
  CCurrPage* page = itsDoc->GetCurrPage();
  page->ClearInvalidFrame();
  FocusDraw();
  itsFrame = page->InsideFrame(local, 0);
  if (!itsFrame || !IsMergeKind(itsFrame->GetFrameType())) return;
  Blip(itsFrame);
  itsFrame->SetBasePreview(itsFrame->GetPlace().showBaseValues ? 0 : 1);
  page->UpdateAllGroupFrame();
  itsDoc->UpdateInvalidFrame(0, 0, 0);
  if (page->AlignAllFrame()) itsDoc->InvalidPage();
}

void CViewTool::Blip(CFUndef* frame) {
  RgnHandle outline = frame->GetRgn(1);
  if (!outline) return;
  InvertRgn(outline);
  while (StillDown()) {}
  FocusDraw();
  // Inverting the same region a second time restores the pixels, so the view is focused again
  // first to hit the same place.
  InvertRgn(outline);
  DisposeRgn(outline);
}

const Cursor* CViewTool::GetCurrCursor(Point local) {
  // Asking for the cursor also changes itsFrame, to whatever lies under the mouse.
  itsFrame = itsDoc->GetCurrPage()->InsideFrame(local, 0);
  if (itsFrame && IsMergeKind(itsFrame->GetFrameType())) return ToolCursor(gViewCurs);
  return ToolCursor(gFrameArrowCurs);
}
