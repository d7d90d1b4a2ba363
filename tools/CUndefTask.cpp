#include "tools/CUndefTask.h"

#include <algorithm>
#include <cstdlib>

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

// The 50 % grey of the outlines.
constexpr Pattern kGreyOutline = {{0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA}};

Rect OrderedRect(Point a, Point b) {
  return Rect{std::min(a.v, b.v), std::min(a.h, b.h), std::max(a.v, b.v), std::max(a.h, b.h)};
}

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

void CUndefTask::GetStatusKey() {
  itsShift = KeyIsDown(kShiftKey);
  itsControl = KeyIsDown(kControlKey);
  itsCommand = KeyIsDown(kCommandKey);
  itsOption = KeyIsDown(kOptionKey);
}

void CUndefTask::TrackMouse(Point start) {
  FocusView();
  Point mouse = start, previous = start;
  Point s = start, n = start, o = start;
  InBoundTrack(kTrackBegin, n, o, s, kTrackMoved);
  n = o = s;
  FeedBackTrack(kTrackBegin, n, o, s, kTrackMoved, 1);
  GetStatusKey();
  BeginTrack(s);
  SInt16 move = kTrackNothing;
  while (StillDown()) {
    FocusView();
    GetMouse(&mouse);
    n = mouse;
    InBoundTrack(kTrackKeep, n, o, s, kTrackNothing);
    FeedBackTrack(kTrackKeep, n, o, s, kTrackNothing, 0);
    bool moved = n != o;
    if (itsTestMouse) moved = moved && mouse != previous;
    if (moved) itsDragged = 1;
    move = moved ? kTrackMoved : kTrackNothing;
    if (moved) itsMovement |= 1;
    if (!itsFeedbackOnMove || moved) {
      KeepTrack(o, o, s, move, 0);
      GetStatusKey();
      KeepTrack(n, o, s, move, 1);
    }
    FeedBackTrack(kTrackKeep, n, o, s, move, 1);
    o = n;
    previous = mouse;
  }
  FocusView();
  GetStatusKey();
  InBoundTrack(kTrackEnd, n, o, s, move);
  FeedBackTrack(kTrackEnd, n, o, s, kTrackNothing, 0);
  EndTrack(n, o, s);
}

void CUndefTask::BeginTrack(Point& start) { DrawDottedRect(start, start); }

void CUndefTask::KeepTrack(Point& now, Point, Point start, SInt16, UInt8 draw) {
  if (draw && itsShift) {
    // Square on the larger side, then on the smaller one left after clamping.
    SInt32 dv = now.v - start.v, dh = now.h - start.h;
    SInt32 m = std::max(std::abs(dv), std::abs(dh));
    now = Point{SInt16(start.v + SignOf(dv) * m), SInt16(start.h + SignOf(dh) * m)};
    Point anchor = start;
    InBoundTrack(kTrackKeep, now, now, anchor, kTrackNothing);
    dv = now.v - start.v;
    dh = now.h - start.h;
    m = std::min(std::abs(dv), std::abs(dh));
    now = Point{SInt16(start.v + SignOf(dv) * m), SInt16(start.h + SignOf(dh) * m)};
  }
  DrawDottedRect(start, now);
}

void CUndefTask::EndTrack(Point& now, Point, Point start) {
  DrawDottedRect(start, now);
  itsResult = Rect{start.v, start.h, now.v, now.h};
}

void CUndefTask::FeedBackTrack(SInt16, Point&, Point, Point, SInt16, UInt8) {}

void CUndefTask::InBoundTrack(SInt16 phase, Point& now, Point, Point& start, SInt16) {
  PInPanoramaBound(phase == kTrackBegin ? start : now, itsBounds);
}

void CUndefTask::PInPanoramaBound(Point& point, const Rect& bounds) {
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
  switch (itsShapeKind) {
    case kFrameRRect: {
      const short corner = GetConerWidth(r);
      FrameRoundRect(&r, corner, corner);
      break;
    }
    case kFrameOval: FrameOval(&r); break;
    case kFrameArc: {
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
