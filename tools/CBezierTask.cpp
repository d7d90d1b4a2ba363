/*
 * Builds a chain of cubic segments from clicks, or reshapes the chain of an existing frame, in
 * zoomed view coordinates. For a new curve NewCurveClick advances the state and commits pieces
 * through AddCurve, SpendTime moves the loose piece with the mouse, and EndTrack commits the rest.
 * For an edited one FindCurve picks a point and ClickInCurvePoint drags it. CalcBezierRect finally
 * turns the result into page units and a frame box. Feedback is exclusive-or, so what is on screen
 * must be drawn again with its old values before any of them change.
 */
#include "tools/CBezierTask.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "document/CCurrPage.h"
#include "document/CTesseDoc.h"
#include "document/CTesseView.h"
#include "framework/Window.h"
#include "frames/CFBezier.h"
#include "platform/Events.h"
#include "platform/Memory.h"
#include "platform/QuickDraw.h"
#include "platform/Sound.h"
#include "tools/CBezierTool.h"

namespace {

constexpr UInt8 kAllMarkers = kCurveEndHandle | kCurveControl1Handle | kCurveControl2Handle;
constexpr SInt16 kHitReach = 3;
constexpr double kBodyReach = 2;

TdPoint At(Point p) { return TdPoint{double(p.h), double(p.v)}; }
TdPoint Minus(TdPoint a, TdPoint b) { return TdPoint{a.h - b.h, a.v - b.v}; }
TdPoint Plus(TdPoint a, TdPoint b) { return TdPoint{a.h + b.h, a.v + b.v}; }
double Length(TdPoint d) { return std::hypot(d.h, d.v); }
// A coordinate times a zoom ratio; far outside the view it stops at the edge of 16 bits.
SInt16 ScaledCoord(SInt16 v, double by) {
  // Clamping comes before the cast, because converting a double outside the 16-bit range is
  // undefined: 30000 times 2 gives 32767.
  return SInt16(std::clamp(std::trunc(v * by), -32768.0, 32767.0));
}

// The pen of the feedback: exclusive-or in black, kept from what it was before.
class XorPen {
 public:
  XorPen() {
    GetPenState(&saved_);
    PenNormal();
    PenMode(patXor);
    ForeColor(blackColor);
  }
  ~XorPen() { SetPenState(&saved_); }
  XorPen(const XorPen&) = delete;
  XorPen& operator=(const XorPen&) = delete;

 private:
  PenState saved_;
};

// Grows the block by one segment; false (the block as it was) when memory is short.
bool AppendSegment(TBezierComplex** curve, const TPsCurve& segment) {
  const SInt16 count = SInt16(GetTBezierCount(curve) + 1);
  auto block = reinterpret_cast<Handle>(curve);
  // Resizing may move the block, so its address is read from the handle again afterwards. The
  // count at its head is raised before the new last segment is stored: with 2 segments it becomes
  // 3 and the index is 2.
  SetHandleSize(block, TBezierComplexSize(count));
  if (MemError() != noErr) return false;
  std::memcpy(*block, &count, sizeof count);
  SetTBezierSegment(curve, SInt16(count - 1), segment);
  return true;
}

// The distance from a point to the straight piece from a to b.
double DistanceToPiece(TdPoint p, TdPoint a, TdPoint b) {
  const TdPoint ab = Minus(b, a), ap = Minus(p, a);
  const double squared = ab.h * ab.h + ab.v * ab.v;
  // Projects p on the line and holds the foot within the piece. From (0,0) to (10,0), the point
  // (13,4) gives t 1.3, held at 1, and a distance of 5. A piece of no length uses t 0, the
  // distance to a.
  const double t = squared > 0 ? std::clamp((ap.h * ab.h + ap.v * ab.v) / squared, 0.0, 1.0) : 0;
  return Length(Minus(ap, TdPoint{ab.h * t, ab.v * t}));
}

// Whether the segment's line, halved until its pieces are short, passes near the point.
bool NearSegment(const TPsCurve& c, TdPoint p, int depth) {
  // A piece counts as short when its ends differ by less than 4 in h and v together, such as (0,0)
  // and (2,1). The depth limit ends the halving whatever the length.
  const bool flat = std::abs(c.start.h - c.end.h) + std::abs(c.start.v - c.end.v) < 4;
  if (flat || depth >= 12) return DistanceToPiece(p, c.start, c.end) <= kBodyReach;
  TPsCurve first, second;
  SplitCurve(c, first, second);
  return NearSegment(first, p, depth + 1) || NearSegment(second, p, depth + 1);
}

}  // namespace

// ---- Lifecycle -------------------------------------------------------------------------------

CBezierTask::CBezierTask(CBezierTool* tool) : itsTool(tool) {
  itsDoc = tool ? tool->GetDocument() : nullptr;
  itsGeometry = RectInfo{};
  itsGeometry.penWidth = 1;
  itsGeometry.lineStyle = 1;
  itsCurve = NewTBezierComplex(0);
  if (!itsDoc) return;
  FocusView();
  StartRepeating();
  itsScale = CurrentScale();
}

CBezierTask::CBezierTask(CFBezier* frame) : itsFrame(frame), itsState(kHasSegments) {
  itsDoc = frame->GetDocument() ? frame->GetDocument()->GetTesseDoc() : nullptr;
  itsTool = itsDoc ? dynamic_cast<CBezierTool*>(itsDoc->GetCurrentTool()) : nullptr;
  FocusView();
  FrameInfo info;
  frame->GetFrameInfo(info);
  itsGeometry = info.geometry;
  Point origin = itsGeometry.origin;
  itsCurve = CopyTBezierComplex(frame->GetTBezier());
  if (!itsCurve) itsCurve = NewTBezierComplex(0);
  const Point offset = frame->GetBezierOffset();
  OffsetComplexBezier(itsCurve, offset.h, offset.v);
  PenNormal();
  // The frame is hidden and the page updated before the first exclusive-or drawing, which has to
  // go over a page that no longer shows the frame.
  frame->SetDraw(0);
  frame->Invalid(1, 0);
  if (itsDoc) itsDoc->GetCurrPage()->UpdateInvalidFrame(0, 0, 0);
  ForeColor(blackColor);
  SInt16 n = 1, d = 1;
  frame->GetScale(&n, &d);
  itsScale = double(n) / d;
  if (n != d) {
    ScaleComplexBezier(itsCurve, n, d);
    if (itsDoc) itsDoc->ScalePoint(&origin);
  }
  // The turn is about (0,0), so it has to come while the curve is still relative to the frame's
  // origin, before the offset. CalcBezierRect undoes offset, turn and scale in the reverse order.
  RotateComplexBezier(itsCurve, Point{0, 0}, itsGeometry.angle);
  OffsetComplexBezier(itsCurve, origin.h, origin.v);
  Draw(kAllMarkers);
  frame->SetEditTask(this);
}

CBezierTask::~CBezierTask() {
  // Clears the frame's pointer to this task; after ForgetFrame there is no frame left to touch.
  if (itsFrame) itsFrame->SetEditTask(nullptr);
  DisposeTBezierComplex(itsCurve);
  PenNormal();
}

bool CBezierTask::FocusView() {
  CTesseView* view = itsDoc ? itsDoc->GetPageView() : nullptr;
  if (!view) return false;
  view->FocusDraw();
  return true;
}

double CBezierTask::CurrentScale() const {
  SInt16 n = 1, d = 1, mode = 0;
  if (itsFrame) {
    itsFrame->GetScale(&n, &d);
  } else if (itsDoc) {
    itsDoc->GetCurrPage()->GetScale(n, d, mode);
  }
  return d != 0 ? double(n) / d : 1.0;
}

// ---- Drawing ---------------------------------------------------------------------------------

void CBezierTask::DrawLine(Point from, Point to) {
  MoveTo(from.h, from.v);
  LineTo(to.h, to.v);
}

void CBezierTask::DrawLine(TdPoint from, TdPoint to) {
  MoveTo(short(std::trunc(from.h)), short(std::trunc(from.v)));
  LineTo(short(std::trunc(to.h)), short(std::trunc(to.v)));
}

void CBezierTask::DrawSegment(TPsCurve segment, UInt8 markers) {
  MoveTo(short(std::trunc(segment.start.h)), short(std::trunc(segment.start.v)));
  FramePsCurve(&segment, 0);
  DrawCurveControlPoints(&segment, markers);
}

// Leaves the pen in exclusive-or mode, so it belongs inside the life of an XorPen.
void CBezierTask::DrawSolid(const TPsCurve& segment) {
  PenMode(patCopy);
  TPsCurve copy = segment;
  MoveTo(short(std::trunc(copy.start.h)), short(std::trunc(copy.start.v)));
  FramePsCurve(&copy, 0);
  PenMode(patXor);
}

void CBezierTask::Draw(SInt16 flags) {
  if (!FocusView()) return;
  XorPen pen;
  const SInt16 count = GetTBezierCount(itsCurve);
  for (SInt16 i = 0; i < count; ++i) {
    const TPsCurve segment = GetTBezierSegment(itsCurve, i);
    // The first start gets its own oval. A later segment starts at the end of the one before,
    // where a second oval would erase the first.
    if (i == 0 && flags != 0) DrawOval(segment.start);
    DrawSegment(segment, UInt8(flags));
  }
}

// Meaningful while itsPending[1] is the bend point, that is in kBendPlaced; after the first commit
// that slot holds a control point.
TPsCurve CBezierTask::RubberCurve(TdPoint end) const {
  TdPoint ends[2] = {itsPending[0], end}, controls[2];
  QdToPScriptPoints(itsPending[1], ends, controls);
  return TPsCurve{itsPending[0], controls[0], controls[1], end};
}

// The picture depends on itsState, itsPending, itsLast and itsStraight, so none of them may change
// between drawing it and erasing it.
void CBezierTask::DrawFeedback() {
  const TdPoint last = At(itsLast);
  switch (itsState) {
    case kStartPlaced: DrawLine(itsPending[0], last); break;
    case kBendPlaced:
      DrawOval(itsPending[0]);
      if (itsStraight) {
        DrawLine(itsPending[0], last);
      } else {
        DrawSegment(RubberCurve(last), 0);
      }
      break;
    case kHasSegments:
      DrawSegment(TPsCurve{itsPending[0], itsPending[1], itsPending[2], last}, 0);
      DrawOval(itsPending[0]);
      break;
    default: break;
  }
}

void CBezierTask::DrawOverlay() {
  if (itsFrame) {
    Draw(kAllMarkers);
    return;
  }
  if (!FocusView()) return;
  XorPen pen;
  for (SInt16 i = 0; i < GetTBezierCount(itsCurve); ++i)
    DrawSolid(GetTBezierSegment(itsCurve, i));
  DrawFeedback();
}

// ---- A new curve -----------------------------------------------------------------------------

void CBezierTask::SpendTime(const EventRecord&) {
  if (itsFrame || itsState == kNoPoint || !FocusView()) return;
  Point mouse;
  GetMouse(&mouse);
  if (mouse == itsLast) return;
  XorPen pen;
  // Erases with the old mouse position and the old itsStraight; both change before the second call
  // draws the new picture.
  DrawFeedback();
  itsLast = mouse;
  if (itsState == kBendPlaced) itsStraight = false;
  DrawFeedback();
}

void CBezierTask::DoMouseClick(Point p, UInt8) {
  if (!itsFrame) {
    NewCurveClick(p);
    return;
  }
  SInt16 segment = -1, part = -1;
  FindCurve(p, segment, part);
  if (segment >= 0) {
    ClickInCurvePoint(p, segment, part);
  } else {
    AddCurvePoint(IsInCurveBody(p), p);
  }
}

void CBezierTask::NewCurveClick(Point p) {
  const bool drawn = FocusView();
  XorPen pen;
  if (drawn) DrawFeedback();
  const TdPoint at = At(p);
  switch (itsState) {
    case kNoPoint:
      itsPending[0] = at;
      itsState = kStartPlaced;
      itsStraight = true;
      break;
    case kStartPlaced:
      itsPending[1] = at;
      itsState = kBendPlaced;
      itsStraight = true;
      break;
    case kBendPlaced: {
      // The pending points are rewritten from start and bend to a full cubic before AddCurve can
      // fail. Putting them back leaves kBendPlaced intact, so the next click can try again.
      const TdPoint kept[4] = {itsPending[0], itsPending[1], itsPending[2], itsPending[3]};
      const TPsCurve cubic = RubberCurve(at);
      itsPending[0] = cubic.start;
      itsPending[1] = cubic.control1;
      itsPending[2] = cubic.control2;
      itsPending[3] = cubic.end;
      if (!AddCurve(0)) {
        std::copy(kept, kept + 4, itsPending);
        break;
      }
      itsState = kHasSegments;
      break;
    }
    default:
      itsPending[3] = at;
      AddCurve(0);
      break;
  }
  itsLast = p;
  if (!drawn) return;
  const SInt16 count = GetTBezierCount(itsCurve);
  // Drawn in copy mode, so a segment that is already on screen stays visible when it is drawn
  // again.
  if (itsState == kHasSegments && count > 0) DrawSolid(GetTBezierSegment(itsCurve, SInt16(count - 1)));
  DrawFeedback();
}

bool CBezierTask::AddCurve(UInt8 whole) {
  // The split works on a local copy, and itsPending takes it over once the segment has been
  // stored.
  TdPoint pending[4] = {itsPending[0], itsPending[1], itsPending[2], itsPending[3]};
  TPsCurve segment;
  PointsToCurve(pending, segment, whole);
  if (!itsCurve || !AppendSegment(itsCurve, segment)) {
    SysBeep(1);
    return false;
  }
  std::copy(pending, pending + 4, itsPending);
  return true;
}

CFBezier* CBezierTask::EndTrack() {
  if (itsFrame) {
    itsFrame->SetDraw(1);
    return itsFrame;
  }
  if (FocusView()) {
    XorPen pen;
    DrawFeedback();
  }
  if (itsState == kBendPlaced) {
    // The piece ends at the bend point, the last click.
    itsPending[2] = itsPending[3] = itsPending[1];
    // This comes last because RubberCurve still reads the bend from itsPending[1]. With just two
    // clicks the piece runs from the start to the bend, its second control point lying on its end.
    // After a single click nothing is committed.
    itsPending[1] = RubberCurve(itsPending[1]).control1;
  }
  if (itsState == kBendPlaced || itsState == kHasSegments) AddCurve(1);
  itsState = kNoPoint;
  StopRepeating();
  return nullptr;
}

// ---- An edited curve -------------------------------------------------------------------------

void CBezierTask::FindCurve(Point p, SInt16& segment, SInt16& part) {
  segment = part = -1;
  const SInt16 count = GetTBezierCount(itsCurve);
  for (SInt16 i = 0; i < count; ++i) {
    TPsCurve s = GetTBezierSegment(itsCurve, i);
    // Part 0 is tested for the first segment alone; a later start is the previous segment's end
    // and is reported as part 3 of that one.
    for (SInt16 j = i == 0 ? 0 : 1; j < 4; ++j) {
      Point at;
      GetCurvePoint(s, j, at);
      // The reach is half open: a point at h 10 accepts 7 to 12.
      if (p.h >= at.h - kHitReach && p.h < at.h + kHitReach && p.v >= at.v - kHitReach &&
          p.v < at.v + kHitReach) {
        segment = i;
        part = j;
      }
    }
  }
}

SInt16 CBezierTask::IsInCurveBody(Point p) {
  for (SInt16 i = 0; i < GetTBezierCount(itsCurve); ++i)
    if (NearSegment(GetTBezierSegment(itsCurve, i), At(p), 0)) return i;
  return -1;
}

void CBezierTask::ClickInCurvePoint(Point p, SInt16 i, SInt16 part) {
  const SInt16 count = GetTBezierCount(itsCurve);
  if (i < 0 || i >= count || !FocusView()) return;
  XorPen pen;
  TPsCurve s = GetTBezierSegment(itsCurve, i);
  // The neighbour that shares the joint: the previous segment for control point 1, the next for
  // control point 2 or the end. It stays -1 at the ends of the curve, and then s changes alone.
  SInt16 n = -1;
  if (part == 1 && i > 0) n = SInt16(i - 1);
  if ((part == 2 || part == 3) && i < count - 1) n = SInt16(i + 1);
  TPsCurve next = n >= 0 ? GetTBezierSegment(itsCurve, n) : TPsCurve{};
  double h = 0;
  if (n >= 0 && part == 1) h = Length(Minus(next.control2, next.end));
  if (n >= 0 && part == 2) h = Length(Minus(next.control1, next.start));
  // The tangent through the joint, from the dragged control point to the neighbour's.
  auto tangent = [&] {
    if (part == 1) DrawLine(s.control1, next.control2);
    if (part == 2) DrawLine(s.control2, next.control1);
  };
  if (h != 0) tangent();
  Point previous = p;
  while (StillDown()) {
    FocusView();
    Point mouse;
    GetMouse(&mouse);
    if (mouse == previous) continue;
    const TdPoint m = At(mouse);
    TdPoint d{0, 0};
    if (part == 1 || part == 2) {
      const TdPoint u = Minus(m, part == 1 ? s.start : s.end);
      const double length = Length(u);
      // A mouse exactly on the joint gives no direction to divide by. The drag ends before
      // anything is erased, so screen and curve still agree.
      if (length == 0) break;
      // Points the neighbour's handle away from the mouse at its old length h, which keeps the
      // joint smooth. With the mouse at (3,4) from the joint and h 10, d is (-6,-8).
      d = TdPoint{-h * u.h / length, -h * u.v / length};
    }
    DrawSegment(s, kAllMarkers);
    switch (part) {
      case 0:
        DrawOval(s.start);
        s.start = m;
        DrawOval(s.start);
        break;
      case 1:
        if (h != 0) tangent();
        s.control1 = m;
        break;
      case 2:
        if (h != 0) tangent();
        s.control2 = m;
        break;
      default:
        // The control point moves by the same step as the end, so it is computed before s.end
        // changes: an end going from (10,10) to (13,10) takes (8,6) to (11,6). The neighbour's
        // control1 follows in the same way below.
        s.control2 = Plus(s.control2, Minus(m, s.end));
        s.end = m;
        break;
    }
    DrawSegment(s, kAllMarkers);
    if (n >= 0) {
      DrawSegment(next, kAllMarkers);
      if (part == 1) next.control2 = Plus(next.end, d);
      if (part == 2) next.control1 = Plus(next.start, d);
      if (part == 3) {
        next.control1 = Plus(next.control1, Minus(m, next.start));
        next.start = m;
      }
      // The old tangent was erased before the control point moved; the new one has to wait until
      // both handles are in place.
      if (h != 0) tangent();
      DrawSegment(next, kAllMarkers);
      SetTBezierSegment(itsCurve, n, next);
    }
    SetTBezierSegment(itsCurve, i, s);
    previous = mouse;
  }
  if (h != 0) tangent();
}

void CBezierTask::SetTBezier(TBezierComplex** curve) {
  if (!curve || !itsFrame) return;
  // Copying first means that a failed copy leaves the old curve in place and on screen.
  TBezierComplex** copy = CopyTBezierComplex(curve);
  if (!copy) return;
  Draw(kAllMarkers);
  DisposeTBezierComplex(itsCurve);
  itsCurve = copy;
  Draw(kAllMarkers);
}

// ---- Zoom, the frame's box and undo ----------------------------------------------------------

void CBezierTask::ScaleItsBezier() {
  const double s = CurrentScale();
  if (s == itsScale) return;
  if (itsFrame) Draw(kAllMarkers);
  // The ratio is taken against the zoom the points were last held in: going from 1.0 to 2.0
  // doubles them. An edited curve is erased above and not drawn again here.
  const double by = s / itsScale;
  ScaleComplexBezier(itsCurve, by, by);
  if (!itsFrame) {
    for (TdPoint& p : itsPending) p = TdPoint{p.h * by, p.v * by};
    itsLast = Point{ScaledCoord(itsLast.v, by), ScaledCoord(itsLast.h, by)};
  }
  itsScale = s;
}

// Converts itsCurve in place and leaves itsScale as it was, so it suits the end of the task: a
// second call would scale and shift the curve again.
void CBezierTask::CalcBezierRect() {
  RectInfo& g = itsGeometry;
  if (itsFrame) {
    // Back to the frame's own axes, relative to its origin.
    Point origin = g.origin;
    if (itsDoc) itsDoc->ScalePoint(&origin);
    OffsetComplexBezier(itsCurve, SInt16(-origin.h), SInt16(-origin.v));
    RotateComplexBezier(itsCurve, Point{0, 0}, -g.angle);
  }
  if (itsScale != 1.0) ScaleComplexBezier(itsCurve, 1.0 / itsScale, 1.0 / itsScale);
  Rect box{0, 0, 0, 0};
  TracedBounds(itsCurve, box);
  ++box.right;
  ++box.bottom;
  OffsetComplexBezier(itsCurve, SInt16(-box.left), SInt16(-box.top));
  if (itsFrame) {
    // The box moved in the frame's turned axes.
    TdPoint moved{double(box.left), double(box.top)};
    RotateTdPoint(&moved, 1, Point{0, 0}, g.angle);
    g.origin.h = SInt16(g.origin.h + std::lround(moved.h));
    g.origin.v = SInt16(g.origin.v + std::lround(moved.v));
  } else {
    g.origin = Point{box.top, box.left};
  }
  // Widens the size but not the origin, which is already set. Traced from 10 to 50, the box
  // becomes 10 to 51, then 9 to 52: width 43, origin still 10.
  InsetRect(&box, -1, -1);
  g.size = Point{SInt16(box.bottom - box.top), SInt16(box.right - box.left)};
}

CBezierTask::Snapshot CBezierTask::TakeSnapshot() const {
  Snapshot shot;
  for (SInt16 i = 0; i < GetTBezierCount(itsCurve); ++i)
    shot.segments.push_back(GetTBezierSegment(itsCurve, i));
  std::copy(itsPending, itsPending + 4, shot.pending);
  shot.state = itsState;
  shot.last = itsLast;
  shot.straight = itsStraight;
  return shot;
}

void CBezierTask::SetSegments(const std::vector<TPsCurve>& segments) {
  // The new block is filled before the old one is disposed of, so a failed allocation keeps the
  // present curve.
  TBezierComplex** curve = NewTBezierComplex(SInt16(segments.size()));
  if (!curve) return;
  for (size_t i = 0; i < segments.size(); ++i) SetTBezierSegment(curve, SInt16(i), segments[i]);
  DisposeTBezierComplex(itsCurve);
  itsCurve = curve;
}

void CBezierTask::Restore(const Snapshot& shot) {
  if (itsFrame) {
    Draw(kAllMarkers);
    SetSegments(shot.segments);
    Draw(kAllMarkers);
    return;
  }
  SetSegments(shot.segments);
  std::copy(shot.pending, shot.pending + 4, itsPending);
  itsState = shot.state;
  itsLast = shot.last;
  itsStraight = shot.straight;
  // Committed segments are drawn solid: the page is drawn again with the construction over it.
  if (!itsDoc) return;
  // Solid segments cannot be removed by drawing them again in exclusive-or, so the page itself is
  // invalidated and the window updated at once.
  itsDoc->InvalidPage();
  CTesseView* view = itsDoc->GetPageView();
  if (view && view->GetWindow()) view->GetWindow()->UpdatePort();
}
