/*
 * Tracks the drag of the arrow tool's selection. BeginTrack settles once whether the move is live,
 * and the later steps branch on that. In an outline move the frames stay put while their moving
 * copy is shifted, and EndTrack copies it back; in a live move the copy holds the starting places
 * and the frames shift. FeedBackTrack adjusts the mouse point to the guides, and DrawHairs shows
 * the same bounds on the rulers, both measuring from the bounds saved at the click.
 */
#include "tools/CFrameToolMoveTask.h"

#include "document/CCurrPage.h"
#include "document/CTesseDoc.h"
#include "document/CTesseView.h"
#include "foundation/AnimCursor.h"
#include "foundation/AppCursors.h"
#include "foundation/InputMenus.h"
#include "frames/CFUndef.h"
#include "tools/CFrameTool.h"

CFrameToolMoveTask::CFrameToolMoveTask(CFrameTool* tool)
    : CUndefTask(tool, kUndoMove, 1), itsArrow(tool) {
  itsTestMouse = 1;
}

Point CFrameToolMoveTask::PageOffset(Point now, Point start) const {
  // The difference is taken before unscaling, so the view's origin drops out and a bare distance
  // is converted.
  Point offset{SInt16(now.v - start.v), SInt16(now.h - start.h)};
  itsDoc->UnscalePoint(&offset);
  return offset;
}

void CFrameToolMoveTask::BeginTrack(Point&) {
  itsLive = MouseDelay(kLiveMoveDelay);
  if (itsLive) {
    BeginLiveMove();
  } else {
    itsArrow->FRI2MoveRI(0);
  }
  const RectInfo& bounds = itsArrow->GetGroupRI();
  // Saved before anything moves: snapping and hairs add the whole offset to these bounds, so they
  // must stay those of the click.
  itsStartBounds = Rect{bounds.origin.v, bounds.origin.h, SInt16(bounds.origin.v + bounds.size.v),
                        SInt16(bounds.origin.h + bounds.size.h)};
  itsArrow->DrawDotted(itsLive);
}

void CFrameToolMoveTask::BeginLiveMove() {
  ShowCursor(GetCursor(kWatchCursor));
  itsHandlesHidden = 1;
  itsArrow->DrawSelected(0);
  // The page is drawn once without the selection; the frames then draw themselves in
  // exclusive-or at every step.
  itsArrow->SetDraw(0);
  itsDoc->GetCurrPage()->SetRedrawAllFrame(2);
  itsArrow->SetPenMode(1);
  // Saves the starting places, which KeepTrack puts back into the frames before it applies a new
  // offset.
  itsArrow->FRI2MoveRI(0);
  if (itsView) {
    itsView->Refresh();
    itsView->UpdatePort();
  }
  // The refresh draws through the view, so the focus is taken again before tracking draws.
  FocusView();
}

void CFrameToolMoveTask::KeepTrack(Point& now, Point, Point start, SInt16, UInt8 draw) {
  ShowCursor(gFrameMoveCurs);
  if (draw) {
    Point offset = PageOffset(now, start);
    // Every step starts again from where the frames were and takes the whole offset.
    if (itsLive) {
      // Mark 1: the frames' clip regions wait for the release, when ScaleFRI makes them.
      itsArrow->MoveRI2FRI(1);
      itsArrow->CorrectMove(offset, 0, 0);
      itsArrow->Move(offset, 0, 0);
    } else {
      // Here the unmoved frames are the start, so the copy is refilled from them; otherwise the
      // whole offset would add to the last one.
      itsArrow->FRI2MoveRI(0);
      itsArrow->CorrectMove(offset, 2, 0);
      itsArrow->Move(offset, 2, 0);
    }
  }
  itsArrow->DrawDotted(itsLive);
}

void CFrameToolMoveTask::FeedBackTrack(SInt16 phase, Point& now, Point, Point start, SInt16,
                                       UInt8 after) {
  if (phase != kTrackKeep || after || !itsDoc->IsSnapToGuides()) return;
  Rect bounds = itsStartBounds;
  const Point offset = PageOffset(now, start);
  OffsetRect(&bounds, offset.h, offset.v);
  const Point corners[4] = {{bounds.top, bounds.left},
                            {bounds.top, bounds.right},
                            {bounds.bottom, bounds.right},
                            {bounds.bottom, bounds.left}};
  // The last corner in this order that a guide caught sets each axis's correction: the left
  // edge wins over the right, the bottom over the top.
  SInt16 dh = 0, dv = 0;
  CCurrPage* page = itsDoc->GetCurrPage();
  // If guides catch the left edge at +3 and the right at -2, dh runs 3, -2, -2, 3 and ends at 3.
  for (const Point& corner : corners) {
    Point snapped;
    if (!page->SnapGuideLinePoint(corner, snapped)) continue;
    if (snapped.h != corner.h) dh = SInt16(snapped.h - corner.h);
    if (snapped.v != corner.v) dv = SInt16(snapped.v - corner.v);
  }
  // The correction is in page units and the mouse point in view units, hence the scaling.
  now.h = SInt16(now.h + itsDoc->ScaleHor(dh));
  now.v = SInt16(now.v + itsDoc->ScaleVert(dv));
}

void CFrameToolMoveTask::DrawHairs(Point first, Point) {
  if (!itsShowPosition) return;
  Rect bounds = itsStartBounds;
  const Point offset = PageOffset(first, itsAnchor);
  OffsetRect(&bounds, offset.h, offset.v);
  itsDoc->ScaleRect(&bounds);
  itsDoc->DrawHair(Point{bounds.top, bounds.left}, 0, false);
  itsDoc->DrawHair(Point{bounds.bottom, bounds.right}, 1, false);
}

void CFrameToolMoveTask::EndTrack(Point& now, Point, Point start) {
  // Drawn once more at the last place, the exclusive-or outline disappears.
  itsArrow->DrawDotted(itsLive);
  if (itsLive) {
    EndLiveMove();
  } else if (now != start) {
    // The selection is drawn before and after the frames change, once at the old place and once at
    // the new. A release at the start point skips this.
    itsArrow->DrawSelected(0);
    itsArrow->MoveRI2FRI(0);
    itsArrow->DrawSelected(0);
  }
  for (SInt16 i = 0; CFUndef* frame = itsArrow->GetSelectedFrame(i); ++i) frame->InvalidText(1);
  itsDoc->HideHair();
}

void CFrameToolMoveTask::EndLiveMove() {
  // Drawing and the normal pen mode come back first, so that what follows no longer draws in
  // exclusive-or.
  itsArrow->SetDraw(1);
  itsArrow->SetPenMode(0);
  itsArrow->ScaleFRI(1);
  itsArrow->DrawSelected(0);
  itsArrow->Invalid(1, 1);
  itsMovement |= 1;
}
