/*
 * Edits, flattens, strokes and measures cubic curves held in one relocatable handle. Block
 * transforms go through EachSegment, which copies a segment out, changes it and writes it back, so
 * no pointer into the block outlives a step. Drawing halves each segment with SplitCurve until
 * IsFlat accepts a piece, then draws its chord from the current pen position, so the pen must be
 * placed first. DrawStyledBezier insets a private copy from stroke to stroke, and FillComplexCurve
 * paints a wide stroke as the polygon between the curve before and after its inset.
 */
#include "frames/TBezierComplex.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <numbers>
#include <utility>

#include "foundation/LineStyles.h"
#include "platform/Memory.h"

namespace {

// Halving stops at this depth and takes the piece as its chord: with coordinates that are not
// finite or very large the ends would never come close enough.
constexpr int kMaxHalvings = 16;
constexpr double kDrawFlatness = 10;  // Manhattan distance of the ends
// Finer than for drawing: a chord is never longer than its arc, so smaller pieces bring the sum
// closer to the true length.
constexpr double kMeasureFlatness = 2;

Handle AsHandle(TBezierComplex** curve) { return reinterpret_cast<Handle>(curve); }

// Tests the stored count and also the real block size, so a count too large for its block cannot
// lead past the end. Index 2 needs 2 + 64 x 3 = 194 bytes.
bool HoldsSegment(TBezierComplex** curve, SInt16 index) {
  return curve && index >= 0 && index < GetTBezierCount(curve) &&
         GetHandleSize(AsHandle(curve)) >= TBezierComplexSize(SInt16(index + 1));
}

// The size of a curve of index segments is also the offset of segment index: 2 for the first, 66
// for the second. The pointer goes into a relocatable block, so use it before anything that can
// move memory.
char* SegmentBytes(TBezierComplex** curve, SInt16 index) {
  return *AsHandle(curve) + TBezierComplexSize(index);
}

// A coordinate as a port coordinate: toward zero, saturated at the 16-bit range, NaN as 0.
short PortCoord(double x) {
  if (std::isnan(x)) return 0;
  constexpr double kLow = std::numeric_limits<short>::min(),
                   kHigh = std::numeric_limits<short>::max();
  // Clamps before the cast, because converting an out-of-range double to short is undefined.
  // 40000.5 gives 32767 and -3.7 gives -3.
  return short(x < kLow ? kLow : x > kHigh ? kHigh : std::trunc(x));
}

void MoveToPoint(const TdPoint& p) { MoveTo(PortCoord(p.h), PortCoord(p.v)); }
void LineToPoint(const TdPoint& p) { LineTo(PortCoord(p.h), PortCoord(p.v)); }

// An inset curve parts at its corners, each segment moved along its own normal: a line joins
// a segment's start to the end before it, so that a corner is not cut across.
void JoinTo(const TdPoint& start, const TdPoint& previousEnd) {
  if (!(start == previousEnd)) LineToPoint(start);
}

TdPoint Midpoint(const TdPoint& a, const TdPoint& b) {
  return TdPoint{(a.h + b.h) / 2, (a.v + b.v) / 2};
}

// Callers step on from start, so TPsCurve must keep its four points adjacent and in this order.
TdPoint* Points(TPsCurve& c) { return &c.start; }

// Close enough to be taken as a straight piece: ends nearer than the flatness, or all four
// points on one vertical or one horizontal line.
bool IsFlat(const TPsCurve& c, double flatness) {
  // Ends at (0, 0) and (4, 5) are 9 apart: flat for drawing, still halved for measuring.
  if (std::abs(c.start.h - c.end.h) + std::abs(c.start.v - c.end.v) < flatness) return true;
  // The test is exact, so a slanted straight segment is halved until its ends come close.
  const bool vertical =
      c.start.h == c.control1.h && c.start.h == c.control2.h && c.start.h == c.end.h;
  const bool horizontal =
      c.start.v == c.control1.v && c.start.v == c.control2.v && c.start.v == c.end.v;
  return vertical || horizontal;
}

// Calls `piece` with every straight piece the halving makes of the segment, in order.
template <class Piece>
void EachPiece(const TPsCurve& c, int depth, const Piece& piece) {
  // The depth limit bounds one segment at 2^16 = 65536 pieces. It is what ends the recursion for
  // NaN coordinates, since every comparison with NaN in IsFlat is false.
  if (depth >= kMaxHalvings || IsFlat(c, kDrawFlatness)) {
    piece(c);
    return;
  }
  TPsCurve first, second;
  SplitCurve(c, first, second);
  // First half before second, so that pieces follow the direction of travel; FramePsCurve draws
  // each from where the last one ended.
  EachPiece(first, depth + 1, piece);
  EachPiece(second, depth + 1, piece);
}

// Calls `to` with every point a trace of the curve goes to, from the first start on: the
// pieces' ends and the starts of segments that do not begin where the one before ended.
template <class To>
void EachTracedPoint(TBezierComplex** curve, const To& to) {
  const SInt16 count = GetTBezierCount(curve);
  for (SInt16 i = 0; i < count; ++i) {
    const TPsCurve segment = GetTBezierSegment(curve, i);
    // Mirrors the joining line of OutlineStyledBezier, so the bounds cover the corner points it
    // draws to.
    if (i == 0 || !(segment.start == GetTBezierSegment(curve, SInt16(i - 1)).end))
      to(segment.start);
    EachPiece(segment, 0, [&](const TPsCurve& piece) { to(piece.end); });
  }
}

double MeasureHalving(const TPsCurve& c, int depth) {
  if (depth >= kMaxHalvings || IsFlat(c, kMeasureFlatness))
    return std::sqrt((c.start.h - c.end.h) * (c.start.h - c.end.h) +
                     (c.start.v - c.end.v) * (c.start.v - c.end.v));
  TPsCurve first, second;
  SplitCurve(c, first, second);
  return MeasureHalving(first, depth + 1) + MeasureHalving(second, depth + 1);
}

// Applies `change` to every segment of the block.
template <class Change>
void EachSegment(TBezierComplex** curve, Change change) {
  // One change object serves all segments in order, so it can carry state from one to the next, as
  // InsetComplexCurve does with its vector.
  const SInt16 count = GetTBezierCount(curve);
  for (SInt16 i = 0; i < count; ++i) {
    TPsCurve segment = GetTBezierSegment(curve, i);
    change(segment);
    SetTBezierSegment(curve, i, segment);
  }
}

void AddTo(TdPoint& p, const TdPoint& offset) {
  p.h += offset.h;
  p.v += offset.v;
}

}  // namespace

TBezierComplex** NewTBezierComplex(SInt16 count) {
  // A negative count would ask for a negative size: -1 gives 2 - 64 = -62.
  if (count < 0) return nullptr;
  Handle block = NewHandleClear(TBezierComplexSize(count));
  if (!block) return nullptr;
  // The block arrives cleared, so the points are already zero and only the count needs storing.
  std::memcpy(*block, &count, sizeof count);
  return reinterpret_cast<TBezierComplex**>(block);
}

SInt16 GetTBezierCount(TBezierComplex** curve) {
  // A block too small for the count word counts as empty, so loops over it do nothing.
  if (!curve || GetHandleSize(AsHandle(curve)) < 2) return 0;
  SInt16 count;
  std::memcpy(&count, *AsHandle(curve), sizeof count);
  return count;
}

TPsCurve GetTBezierSegment(TBezierComplex** curve, SInt16 index) {
  TPsCurve segment;
  if (!HoldsSegment(curve, index)) return segment;
  const char* bytes = SegmentBytes(curve, index);
  TdPoint* points[4] = {&segment.start, &segment.control1, &segment.control2, &segment.end};
  for (TdPoint* p : points) {
    // Segments start at byte 2, so the doubles are not 8-byte aligned; copying bytes avoids access
    // through a misaligned pointer.
    std::memcpy(&p->h, bytes, 8);
    std::memcpy(&p->v, bytes + 8, 8);
    bytes += 16;
  }
  return segment;
}

void SetTBezierSegment(TBezierComplex** curve, SInt16 index, const TPsCurve& segment) {
  if (!HoldsSegment(curve, index)) return;
  char* bytes = SegmentBytes(curve, index);
  const TdPoint* points[4] = {&segment.start, &segment.control1, &segment.control2, &segment.end};
  for (const TdPoint* p : points) {
    std::memcpy(bytes, &p->h, 8);
    std::memcpy(bytes + 8, &p->v, 8);
    bytes += 16;
  }
}

TPsCurve StraightTPsCurve(const TdPoint& a, const TdPoint& b) {
  const double dh = (b.h - a.h) / 3, dv = (b.v - a.v) / 3;
  // From (0, 0) to (9, 3) the controls are (3, 1) and (6, 2).
  return TPsCurve{a, {a.h + dh, a.v + dv}, {b.h - dh, b.v - dv}, b};
}

TdPoint ToTdPoint(const Point& p) { return TdPoint{double(p.h), double(p.v)}; }

TBezierComplex** CopyTBezierComplex(TBezierComplex** curve) {
  if (!curve) return nullptr;
  Handle copy = AsHandle(curve);
  // HandToHand replaces the handle in the local variable with a new one holding the same bytes;
  // the caller's curve keeps its own.
  if (HandToHand(&copy) != noErr) return nullptr;
  return reinterpret_cast<TBezierComplex**>(copy);
}

void DisposeTBezierComplex(TBezierComplex** curve) { DisposeHandle(AsHandle(curve)); }

// ---- Transforms -----------------------------------------------------------------------------

void OffsetCurve(TPsCurve* curve, short dh, short dv) {
  for (TdPoint* p = Points(*curve); p != Points(*curve) + 4; ++p)
    AddTo(*p, TdPoint{double(dh), double(dv)});
}

void OffsetComplexBezier(TBezierComplex** curve, short dh, short dv) {
  if (dh == 0 && dv == 0) return;
  EachSegment(curve, [&](TPsCurve& s) { OffsetCurve(&s, dh, dv); });
}

void ScaleCurve(TPsCurve& curve, double sx, double sy) {
  for (TdPoint* p = Points(curve); p != Points(curve) + 4; ++p) {
    p->h *= sx;
    p->v *= sy;
  }
}

void ScaleComplexBezier(TBezierComplex** curve, short num, short den) {
  if (den == 0) return;
  const double ratio = double(num) / double(den);
  if (ratio == 1.0) return;
  EachSegment(curve, [&](TPsCurve& s) { ScaleCurve(s, ratio, ratio); });
}

void ScaleComplexBezier(TBezierComplex** curve, double sx, double sy) {
  if (sx == 1.0 && sy == 1.0) return;
  EachSegment(curve, [&](TPsCurve& s) { ScaleCurve(s, sx, sy); });
}

void RotateTdPoint(TdPoint* points, short n, Point centre, double degrees) {
  const double a = degrees * std::numbers::pi / 180.0, c = std::cos(a), s = std::sin(a);
  for (short i = 0; i < n; ++i) {
    const double dx = points[i].h - centre.h, dy = points[i].v - centre.v;
    // Both results use dx and dy taken before the point is overwritten. As v grows downwards, a
    // point 10 to the right of the centre turned by 90 degrees lands 10 above it: h offset 0 x 10
    // + 1 x 0 = 0, v offset 0 x 0 - 1 x 10 = -10.
    points[i] = TdPoint{centre.h + c * dx + s * dy, centre.v + c * dy - s * dx};
  }
}

void RotateCurve(TPsCurve* curve, Point centre, double degrees) {
  RotateTdPoint(Points(*curve), 4, centre, degrees);
}

void RotateComplexBezier(TBezierComplex** curve, Point centre, double degrees) {
  if (degrees == 0) return;
  EachSegment(curve, [&](TPsCurve& s) { RotateCurve(&s, centre, degrees); });
}

void ReverseCurve(TPsCurve& curve) {
  // The controls swap along with the ends, since control1 must stay next to start; the shape is
  // unchanged.
  std::swap(curve.start, curve.end);
  std::swap(curve.control1, curve.control2);
}

// ---- Points ---------------------------------------------------------------------------------

void Point2TdPoint(Point p, TdPoint& out) { out = ToTdPoint(p); }

void AveragePoints(TdPoint& a, TdPoint b) { a = Midpoint(a, b); }

void GetCurvePoint(TPsCurve& curve, short n, TdPoint& out) {
  if (n >= 0 && n <= 3) out = Points(curve)[n];
}

void GetCurvePoint(TPsCurve& curve, short n, Point& out) {
  // Seeded from the caller's point, so that an n outside 0 to 3 hands the same coordinates back.
  TdPoint p{double(out.h), double(out.v)};
  GetCurvePoint(curve, n, p);
  out = Point{PortCoord(p.v), PortCoord(p.h)};
}

void QdToPScriptPoints(TdPoint q, TdPoint* ends, TdPoint* out) {
  // Each cubic control lies two thirds of the way from its end to q, which gives the same curve.
  // Ends (0, 0) and (6, 0) with q (3, 3) give (2, 2) and (4, 2).
  for (int i = 0; i < 2; ++i)
    out[i] = TdPoint{(2.0 * q.h + ends[i].h) / 3.0, (2.0 * q.v + ends[i].v) / 3.0};
}

void PointsToCurve(TdPoint* pts, TPsCurve& out, UInt8 asIs) {
  const TPsCurve given{pts[0], pts[1], pts[2], pts[3]};
  if (asIs) {
    out = given;
    return;
  }
  TPsCurve second;
  SplitCurve(given, out, second);
  // pts[3] needs no write, because the second half ends where the whole segment did. A further
  // call splits this remaining half in turn.
  pts[0] = second.start;
  pts[1] = second.control1;
  pts[2] = second.control2;
}

void SplitCurve(const TPsCurve& c, TPsCurve& first, TPsCurve& second) {
  // Repeated midpoints give the halves. For (0, 0), (0, 4), (4, 4), (4, 0) the first round is (0,
  // 2), (2, 4), (4, 2), the second (1, 3), (3, 3), and the halves meet at (2, 3).
  const TdPoint m01 = Midpoint(c.start, c.control1), m12 = Midpoint(c.control1, c.control2),
                m23 = Midpoint(c.control2, c.end);
  const TdPoint m012 = Midpoint(m01, m12), m123 = Midpoint(m12, m23);
  const TdPoint m = Midpoint(m012, m123);
  // c.end is still read after this write, so first must not be the same object as c. Both halves
  // take the same m, so they join exactly.
  first = TPsCurve{c.start, m01, m012, m};
  second = TPsCurve{m, m123, m23, c.end};
}

// ---- Drawing --------------------------------------------------------------------------------

void FramePsCurve(TPsCurve* curve, UInt8 handles) {
  // A segment that is a single line as a whole shows no handles even when asked.
  if (handles && !IsFlat(*curve, kDrawFlatness)) DrawCurveControlPoints(curve, handles);
  GrafPtr port;
  GetPort(&port);
  const bool exclusiveOr = port && GetPortPenMode(port) == patXor;
  EachPiece(*curve, 0, [&](const TPsCurve& piece) {
    // Under patXor a pixel drawn twice turns back. Neighbouring pieces both draw their shared
    // point, so this extra dot makes it three times, and an odd number leaves it visible.
    if (exclusiveOr) {
      MoveToPoint(piece.start);
      LineToPoint(piece.start);
    }
    LineToPoint(piece.end);
  });
}

bool TracedBounds(TBezierComplex** curve, Rect& bounds) {
  bool any = false;
  EachTracedPoint(curve, [&](const TdPoint& p) {
    const short h = PortCoord(p.h), v = PortCoord(p.v);
    // Rect lists top, left, bottom, right, so v comes before h. Points (h 10, v 20) and (h 5, v
    // 30) give top 20, left 5, bottom 30, right 10. The pen's size is not added.
    bounds = any ? Rect{std::min(bounds.top, v), std::min(bounds.left, h),
                        std::max(bounds.bottom, v), std::max(bounds.right, h)}
                 : Rect{v, h, v, h};
    any = true;
  });
  return any;
}

void DrawCurveControlPoints(const TPsCurve* curve, UInt8 handles) {
  if (handles & kCurveStartHandle) DrawOval(curve->start);
  if (handles & kCurveEndHandle) DrawOval(curve->end);
  if (handles & kCurveControl1Handle) DrawRect(curve->control1, 0);
  if (handles & kCurveControl2Handle) DrawRect(curve->control2, 0);
}

void DrawRect(TdPoint at, UInt8 fill) {
  // The margin is applied before PortCoord, so edges near the 16-bit limit saturate and do not
  // wrap. A centre at h 50, v 20 gives top 18, left 48, bottom 22, right 52.
  const Rect r{PortCoord(at.v - 2), PortCoord(at.h - 2), PortCoord(at.v + 2), PortCoord(at.h + 2)};
  if (fill) {
    PaintRect(&r);
  } else {
    FrameRect(&r);
  }
}

void DrawOval(TdPoint at) {
  const Rect r{PortCoord(at.v - 3), PortCoord(at.h - 3), PortCoord(at.v + 3), PortCoord(at.h + 3)};
  PaintOval(&r);
}

void OutlineStyledBezier(TBezierComplex** curve, Point offset) {
  const SInt16 count = GetTBezierCount(curve);
  TdPoint last;
  for (SInt16 i = 0; i < count; ++i) {
    TPsCurve segment = GetTBezierSegment(curve, i);
    // Moves the local copy only; the block keeps its coordinates.
    if (offset.h != 0 || offset.v != 0) OffsetCurve(&segment, offset.h, offset.v);
    // Only the first segment moves the pen. Later ones continue from it, so that an open polygon
    // receives one connected outline.
    if (i == 0) MoveToPoint(segment.start);
    if (i > 0) JoinTo(segment.start, last);
    FramePsCurve(&segment, 0);
    last = segment.end;
  }
}

void FillComplexCurve(TBezierComplex** curve, short w) {
  const SInt16 count = GetTBezierCount(curve);
  if (count < 1) return;
  const TdPoint start = GetTBezierSegment(curve, 0).start;
  MoveToPoint(start);
  if (w <= 1) {
    OutlineStyledBezier(curve, Point{0, 0});
    return;
  }
  // The outline needs both edges, but insetting overwrites the curve, so the outer edge is saved
  // first.
  TBezierComplex** forward = CopyTBezierComplex(curve);
  PolyHandle ribbon = forward ? OpenPoly() : nullptr;
  // Without the copy or the polygon nothing is painted and the curve is not inset.
  if (!ribbon) {
    DisposeTBezierComplex(forward);
    return;
  }
  // w is at least 2 here, the smallest distance InsetComplexCurve acts on.
  InsetComplexCurve(curve, w);
  // While the polygon is open, QuickDraw collects these lines and draws nothing; ClosePoly must
  // come before PaintPoly.
  OutlineRibbon(forward, curve);
  ClosePoly();
  DisposeTBezierComplex(forward);
  PaintPoly(ribbon);
  KillPoly(ribbon);
}

void OutlineRibbon(TBezierComplex** outer, TBezierComplex** inner) {
  const SInt16 count = GetTBezierCount(inner);
  if (GetTBezierCount(outer) < 1 || count < 1) return;
  OutlineStyledBezier(outer, Point{0, 0});
  LineToPoint(GetTBezierSegment(inner, SInt16(count - 1)).end);
  TdPoint last = GetTBezierSegment(inner, SInt16(count - 1)).end;
  // Walks from the last segment to the first, each reversed: three segments go 2, 1, 0, so the
  // trace runs on from the line just drawn to inner's end.
  for (SInt16 i = SInt16(count - 1); i >= 0; --i) {
    TPsCurve back = GetTBezierSegment(inner, i);
    ReverseCurve(back);
    JoinTo(back.start, last);
    FramePsCurve(&back, 0);
    last = back.end;
  }
  LineToPoint(GetTBezierSegment(outer, 0).start);
}

void DrawStyledBezier(TBezierComplex** curve, Point offset, short width, short style) {
  TBezierComplex** copy = CopyTBezierComplex(curve);
  if (!copy) return;
  PenState saved;
  GetPenState(&saved);
  // Stroke widths come from painted ribbons, so the pen stays at one pixel for the thin lines; the
  // caller's pen state is put back at the end.
  PenSize(1, 1);
  OffsetComplexBezier(copy, offset.h, offset.v);
  if (style >= kStyleLongDashes) style = kStyleThickThinThick;
  if (style <= 0) style = kStyleSolid;
  short strokes[5];
  // Even entries are stroke widths and odd entries the gaps between them; kNoStroke in an even
  // place after the first ends the list.
  CalkLineParam(style, width, strokes);
  FillComplexCurve(copy, strokes[0]);
  for (int next = 2; next <= 4; next += 2) {
    if (strokes[next] == kNoStroke) break;
    // Filling has already moved the copy by a stroke wider than 1, so only the gap is added.
    // Strokes 3, 2, 1 paint from 0 to 3, move on to 5 and draw a thin line there.
    InsetComplexCurve(copy, strokes[next - 1]);
    FillComplexCurve(copy, strokes[next]);
  }
  DisposeTBezierComplex(copy);
  SetPenState(&saved);
}

// ---- Insetting and length -------------------------------------------------------------------

void CalcInsetVector(const TPsCurve* curve, short which, short d, TdPoint& out) {
  // Rows follow the order of the points: an end uses the line to its own control, a control the
  // line between its two neighbours.
  static constexpr struct {
    TdPoint TPsCurve::*from, TPsCurve::*to;
  } kDirections[] = {{&TPsCurve::start, &TPsCurve::control1},
                     {&TPsCurve::start, &TPsCurve::control2},
                     {&TPsCurve::control1, &TPsCurve::end},
                     {&TPsCurve::control2, &TPsCurve::end}};
  if (which < 1 || which > 4 || d == 0) return;
  const TdPoint& from = curve->*kDirections[which - 1].from;
  const TdPoint& to = curve->*kDirections[which - 1].to;
  const double dx = to.h - from.h, dy = to.v - from.v;
  const double length = std::sqrt(dx * dx + dy * dy);
  if (length == 0) return;
  // The direction turned a quarter and scaled to length d. Travel of (10, 0) with d = 4 gives (0,
  // 4), which is below on screen and so to the right of travel.
  out = TdPoint{-dy * d / length, dx * d / length};
}

void InsetCurve(TPsCurve* curve, short d) {
  if (d <= 1) return;
  // Directions come from the unmoved points; otherwise a shifted start would bend the direction
  // used for control1.
  const TPsCurve was = *curve;
  TdPoint* points = Points(*curve);
  for (short which = 1; which <= 4; ++which) {
    // Fresh for each point, so one whose direction has no length stays where it is.
    TdPoint vector;
    CalcInsetVector(&was, which, d, vector);
    AddTo(points[which - 1], vector);
  }
}

void InsetComplexCurve(TBezierComplex** curve, short d) {
  // Negative distances of -2 and below pass, and move the curve to the left of travel.
  if (std::abs(d) < 2) return;
  // A point whose direction has no length takes the vector found last.
  TdPoint vector;
  EachSegment(curve, [&](TPsCurve& s) {
    const TPsCurve was = s;
    CalcInsetVector(&was, 2, d, vector);
    AddTo(s.control1, vector);
    CalcInsetVector(&was, 3, d, vector);
    AddTo(s.control2, vector);
    // The order of these steps decides the fallback: when start and control1 coincide, start moves
    // by the vector left from the steps before, normally the second control's.
    CalcInsetVector(&was, 1, d, vector);
    AddTo(s.start, vector);
    CalcInsetVector(&was, 4, d, vector);
    AddTo(s.end, vector);
  });
}

// A horizontal segment from h 0 to h 30 with its controls on the same line is measured in one step
// as 30.
double GetCurveLength(TPsCurve* curve) { return MeasureHalving(*curve, 0); }
