/*
 * Runs a mouse drag from press to release and leaves the dragged rectangle in itsResult.
 * TrackMouse is the loop: each pass confines the mouse to the panorama, snaps it to guides, erases
 * the old outline, scrolls if needed and draws the new one. The steps pass the current point by
 * reference, so a correction made in one is seen by those after it and becomes the next pass's old
 * point. The outline is drawn in XOR mode, so each drawing must be matched by a second one at the
 * same corners.
 */
#include "tools/CUndefTask.h"

#include <algorithm>
#include <cstdlib>

#include "document/CCurrPage.h"
#include "document/CTesseDoc.h"
#include "document/CTesseView.h"
#include "foundation/RectUtils.h"
#include "foundation/StrongOutlines.h"
#include "frames/FrameKinds.h"
#include "platform/Events.h"
#include "platform/QuickDraw.h"
#include "tools/CUndefTool.h"

namespace {

constexpr short kCommandKey = 55, kShiftKey = 56, kOptionKey = 58, kControlKey = 59;
// The smallest text frame the text tool drags out, in points.
constexpr SInt16 kTextMinWidth = 18, kTextMinHeight = 22;

// The 50 % grey of the outlines.
constexpr Pattern kGreyOutline = {{0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA}};

Rect OrderedRect(Point a, Point b) {
  return Rect{std::min(a.v, b.v), std::min(a.h, b.h), std::max(a.v, b.v), std::max(a.h, b.h)};
}

// Zero counts as positive, so a perfectly flat drag with shift held still opens a square downward.
SInt16 SignOf(SInt32 d) { return d < 0 ? -1 : 1; }

}  // namespace

CUndefTask::CUndefTask(CUndefTool* tool, SInt16 kind, UInt8 feedbackOnMove)
    : itsTool(tool), itsKind(kind), itsFeedbackOnMove(feedbackOnMove) {
  itsDoc = tool ? tool->GetDocument() : nullptr;
  itsView = itsDoc ? itsDoc->GetPageView() : nullptr;
  if (!itsDoc) return;
  itsDoc->GetPanoramaBound(&itsBounds);
  itsDoc->ScaleRect(&itsBounds);
}

void CUndefTask::FocusView() {
  if (itsView) itsView->FocusDraw();
}

void CUndefTask::ShowCursor(CursHandle cursor) {
  if (cursor && *cursor) SetCursor(*cursor);
}

void CUndefTask::GetStatusKey() {
  itsShift = KeyIsDown(kShiftKey);
  itsControl = KeyIsDown(kControlKey);
  itsCommand = KeyIsDown(kCommandKey);
  itsOption = KeyIsDown(kOptionKey);
}

void CUndefTask::TrackMouse(Point start) {
  FocusView();
  itsMouse = itsPrevMouse = start;
  Point s = start, n = start, o = start;
  // In the begin phase the start point is the one confined, hence the copy of s into n and o
  // afterwards.
  InBoundTrack(kTrackBegin, n, o, s, kTrackMoved);
  n = o = s;
  FeedBackTrack(kTrackBegin, n, o, s, kTrackMoved, 1);
  GetStatusKey();
  BeginTrack(s);
  // Taken after BeginTrack, which receives the start by reference and may move it.
  itsAnchor = s;
  SInt16 move = kTrackNothing;
  while (StillDown()) {
    FocusView();
    GetMouse(&itsMouse);
    n = itsMouse;
    InBoundTrack(kTrackKeep, n, o, s, kTrackNothing);
    FeedBackTrack(kTrackKeep, n, o, s, kTrackNothing, 0);
    DrawHairs(n, n);
    FocusView();  // the rulers took the focus
    bool moved = n != o;
    if (itsTestMouse) moved = moved && itsMouse != itsPrevMouse;
    if (moved) itsDragged = 1;
    const bool scrolled = moved && itsAutoScroll && WouldScroll(n);
    move = SInt16((moved ? kTrackMoved : kTrackNothing) | (scrolled ? kTrackScrolled : 0));
    if (moved) itsMovement |= 1;
    // A scroll is only tested for after a move, so 3 keeps the move bit set as well.
    if (scrolled) itsMovement |= 3;
    // When itsFeedbackOnMove is zero every pass redraws, so pressing shift shows even with the
    // mouse at rest.
    const bool redraw = !itsFeedbackOnMove || moved || scrolled;
    // Erases the outline at the old corner. This has to precede the scroll, which would shift the
    // pixels away from where the second XOR lands.
    if (redraw) KeepTrack(o, o, s, move, 0);
    if (scrolled) ScrollToward(n);
    if (redraw) {
      GetStatusKey();
      KeepTrack(n, o, s, move, 1);
    }
    FeedBackTrack(kTrackKeep, n, o, s, move, 1);
    o = n;
    itsPrevMouse = itsMouse;
  }
  FocusView();
  GetStatusKey();
  InBoundTrack(kTrackEnd, n, o, s, move);
  FeedBackTrack(kTrackEnd, n, o, s, kTrackNothing, 0);
  EndTrack(n, o, s);
}

bool CUndefTask::WouldScroll(Point point) {
  if (!itsView) return false;
  // Scrolling is switched off around the call because only its answer is wanted here; ScrollToward
  // does the real scroll once the outline is erased.
  itsView->SetEnableScroll(0);
  const bool would = itsView->AutoScrollImage(point);
  itsView->SetEnableScroll(1);
  return would;
}

void CUndefTask::ScrollToward(Point point) {
  // Called only after WouldScroll returned true, so itsView is not null here.
  CCurrPage* page = itsDoc->GetCurrPage();
  if (itsHandlesHidden) page->SetSelectionDrawing(0);
  itsView->SetTaskUpdate(1);
  itsView->AutoScrollImage(point);
  itsView->SetTaskUpdate(0);
  page->SetSelectionDrawing(1);
  FocusView();
}

void CUndefTask::BeginTrack(Point& start) { DrawDottedRect(start, start); }

void CUndefTask::KeepTrack(Point& now, Point, Point start, SInt16, UInt8 draw) {
  // The erasing call skips this, as the old corner was already squared when drawn.
  if (draw && itsShift) SquareOff(now, start);
  DrawDottedRect(start, now);
}

void CUndefTask::SquareOff(Point& now, Point start) {
  // Square on the larger side, then on the smaller one left after clamping.
  SInt32 dv = now.v - start.v, dh = now.h - start.h;
  // From start 100,100 with dv 20 and dh -50, the corner goes to v 150, h 50. If the bounds end at
  // v 130, the second pass takes 30 and gives v 130, h 70.
  SInt32 m = std::max(std::abs(dv), std::abs(dh));
  now = Point{SInt16(start.v + SignOf(dv) * m), SInt16(start.h + SignOf(dh) * m)};
  Point anchor = start;
  InBoundTrack(kTrackKeep, now, now, anchor, kTrackNothing);
  dv = now.v - start.v;
  dh = now.h - start.h;
  m = std::min(std::abs(dv), std::abs(dh));
  now = Point{SInt16(start.v + SignOf(dv) * m), SInt16(start.h + SignOf(dh) * m)};
}

void CUndefTask::EndTrack(Point& now, Point, Point start) {
  DrawDottedRect(start, now);
  // The corners stay unsorted: a drag up or left gives a bottom above the top or a right before
  // the left.
  itsResult = Rect{start.v, start.h, now.v, now.h};
}

void CUndefTask::FeedBackTrack(SInt16 phase, Point& now, Point, Point start, SInt16,
                               UInt8 after) {
  // Acts only in the pass before drawing, so the outline already shows the corrected point.
  if (phase != kTrackKeep || after || !itsDoc) return;
  if (itsKind == kUndoCreate && itsTool && itsTool->GetToolType() == kTextTool) {
    // A new text frame is never smaller than 18 by 22 points.
    now.h = std::max<SInt16>(now.h, SInt16(start.h + itsDoc->ScaleHor(kTextMinWidth)));
    now.v = std::max<SInt16>(now.v, SInt16(start.v + itsDoc->ScaleVert(kTextMinHeight)));
  }
  SnapToGuides(now);
}

void CUndefTask::SnapToGuides(Point& point) {
  if (!itsDoc->IsSnapToGuides()) return;
  Point page = point, snapped;
  itsDoc->UnscalePoint(&page);
  if (!itsDoc->GetCurrPage()->SnapGuideLinePoint(page, snapped)) return;
  // Only the axes a guide caught move: the other keeps its pixel.
  if (snapped.h != page.h) point.h = itsDoc->ScaleHor(snapped.h);
  if (snapped.v != page.v) point.v = itsDoc->ScaleVert(snapped.v);
}

void CUndefTask::DrawHairs(Point first, Point) {
  if (itsShowPosition && itsDoc) itsDoc->DrawHair(first, 0, false);
}

void CUndefTask::InBoundTrack(SInt16 phase, Point& now, Point, Point& start, SInt16) {
  PInPanoramaBound(phase == kTrackBegin ? start : now, itsBounds);
}

void CUndefTask::PInPanoramaBound(Point& point, const Rect& bounds) {
  // std::clamp needs its low bound no greater than its high one; for inverted bounds the max pins
  // the point to the left or top edge.
  point.h = std::clamp(point.h, bounds.left, std::max(bounds.left, bounds.right));
  point.v = std::clamp(point.v, bounds.top, std::max(bounds.top, bounds.bottom));
}

void CUndefTask::DrawDottedRect(Point first, Point second) {
  PenState saved;
  GetPenState(&saved);
  PenNormal();
  PenMode(patXor);
  PenPat(&kGreyOutline);
  ForeColor(blackColor);
  Rect r = OrderedRect(first, second);
  switch (FrameKindOutline(itsShapeKind)) {
    case FrameOutline::kRoundRect: {
      const short corner = GetConerWidth(r);
      FrameRoundRect(&r, corner, corner);
      break;
    }
    case FrameOutline::kOval: FrameOval(&r); break;
    case FrameOutline::kArc: {
      // The quarter is chosen from the unsorted corners, because the sorted rectangle has lost the
      // drag's direction.
      Rect raw{first.v, first.h, second.v, second.h};
      short startAngle = 0, arcAngle = 0;
      GetArcAngle(Rect2ArcQuarta(raw), r, startAngle, arcAngle);
      FrameArc(&r, startAngle, arcAngle);
      break;
    }
    default: FrameRect(&r);
  }
  SetPenState(&saved);
}
