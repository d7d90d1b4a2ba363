#include "foundation/StyledOvals.h"

#include <algorithm>
#include <cstdlib>

#include "foundation/LineStyles.h"
#include "foundation/UnderlayPen.h"
#include "platform/FixMath.h"
#include "platform/QuickDraw.h"

namespace {

constexpr Fixed kFlatEnough = 0x4FFFF;  // chords under 5 pixels are drawn straight

// The middle of two Fixed values, an arithmetic shift of their sum, without overflowing.
Fixed Half(Fixed a, Fixed b) { return Fixed((int64_t(a) + b) >> 1); }

FixPoint Mid(const FixPoint& a, const FixPoint& b) {
  return FixPoint{Half(a.h, b.h), Half(a.v, b.v)};
}

FixPoint ToFix(const Point& p) {
  FixPoint f;
  Pt2FixPt(p, f);
  return f;
}

Point MidPoint(const Point& a, const Point& b) {
  return Point{short((a.v + b.v) >> 1), short((a.h + b.h) >> 1)};
}

void DrawPiece(const Point& start, const Point& corner, const Point& end, const FixPoint& centre,
               Fixed angle) {
  const FixPoint pts[3] = {ToFix(start), ToFix(corner), ToFix(end)};
  DrawStyledArc(pts, centre, angle);
}

void PaintOvalBand(RectInfo& copy, short w, unsigned char whole, Point centre) {
  if (whole) {
    FillingOval(&copy, w, centre);
  } else {
    FillingArc(&copy, w, centre);
  }
}

}  // namespace

void FixMoveTo(Fixed h, Fixed v) { MoveTo(FixRound(h), FixRound(v)); }

void FixLineTo(Fixed h, Fixed v) { LineTo(FixRound(h), FixRound(v)); }

void FrameTestCurve(const TPSCurve* c) {
  const int64_t chord =
      std::llabs(int64_t(c->start.h) - c->end.h) + std::llabs(int64_t(c->start.v) - c->end.v);
  if (chord <= kFlatEnough) {
    FixLineTo(c->end.h, c->end.v);
    return;
  }
  // de Casteljau at t = 1/2.
  const FixPoint ab = Mid(c->start, c->control1), bc = Mid(c->control1, c->control2),
                 cd = Mid(c->control2, c->end);
  const FixPoint abc = Mid(ab, bc), bcd = Mid(bc, cd);
  const FixPoint middle = Mid(abc, bcd);
  const TPSCurve first{c->start, ab, abc, middle};
  const TPSCurve second{middle, bcd, cd, c->end};
  FrameTestCurve(&first);
  FrameTestCurve(&second);
}

namespace {

// The point 7/16 of the way from the corner to the end, rounded as FixMul rounds: worked in 64
// bits, since the two may lie a whole 32-bit range apart on a frame at the edge of the plane.
Fixed TowardEnd(Fixed corner, Fixed end) {
  const int64_t product = int64_t(FixRatio(7, 16)) * (int64_t(corner) - int64_t(end));
  const int64_t step = product >= 0 ? (product + 0x8000) >> 16 : -((-product + 0x8000) >> 16);
  return Fixed(int64_t(corner) - step);
}

}  // namespace

void DrawStyledArc(const FixPoint* points, FixPoint centre, Fixed angle) {
  const FixPoint &s = points[0], &c = points[1], &e = points[2];
  FixPoint b[4] = {
      s, {TowardEnd(c.h, s.h), TowardEnd(c.v, s.v)}, {TowardEnd(c.h, e.h), TowardEnd(c.v, e.v)}, e};
  RotateFixPoints(centre, b, angle, 4);
  FixMoveTo(b[0].h, b[0].v);
  FixLineTo(b[0].h, b[0].v);  // so that an open polygon records the first point
  const TPSCurve curve{b[0], b[1], b[2], b[3]};
  FrameTestCurve(&curve);
}

void RotateOval(const RectInfo* ri, short reverse, short quarter, Point centre, unsigned char,
                unsigned char) {
  ERect er;
  RI2ERect0(*ri, er);
  const Point* c = er.corners;
  const FixPoint fc = ToFix(centre);
  const Fixed angle = X2Fix(ri->angle);
  if (quarter == 0) {
    const Point m0 = MidPoint(c[3], c[0]), m1 = MidPoint(c[0], c[1]), m2 = MidPoint(c[1], c[2]),
                m3 = MidPoint(c[2], c[3]);
    if (!reverse) {
      DrawPiece(m0, c[3], m3, fc, angle);
      DrawPiece(m3, c[2], m2, fc, angle);
      DrawPiece(m2, c[1], m1, fc, angle);
      DrawPiece(m1, c[0], m0, fc, angle);
    } else {
      DrawPiece(m0, c[0], m1, fc, angle);
      DrawPiece(m1, c[1], m2, fc, angle);
      DrawPiece(m2, c[2], m3, fc, angle);
      DrawPiece(m3, c[3], m0, fc, angle);
    }
    return;
  }
  // start, corner and end corners (0-based) of quarters 1-4
  static constexpr int kQuarter[4][3] = {{0, 3, 2}, {1, 2, 3}, {0, 1, 2}, {3, 0, 1}};
  if (quarter < 1 || quarter > 4) return;
  const int* q = kQuarter[quarter - 1];
  if (!reverse) {
    DrawPiece(c[q[0]], c[q[1]], c[q[2]], fc, angle);
  } else {
    DrawPiece(c[q[2]], c[q[1]], c[q[0]], fc, angle);
  }
}

void FRI2SmRect(RectInfo* ri, short dh, short dv, short mode) {
  Point& o = ri->origin;
  Point& sz = ri->size;
  if (mode > 0) {
    sz.h = short(sz.h - 2 * dh), sz.v = short(sz.v - 2 * dv);
    o.v = short(o.v + dv), o.h = short(o.h + dh);
    return;
  }
  if (mode < -4) return;
  sz.h = short(sz.h - dh), sz.v = short(sz.v - dv);
  switch (mode) {
    case 0:
    case -1: o.h = short(o.h + dh); break;                         // left and bottom
    case -2: break;                                                // right and bottom
    case -3: o.v = short(o.v + dv); break;                         // top and right
    case -4: o.v = short(o.v + dv), o.h = short(o.h + dh); break;  // top and left
    default: break;
  }
}

void FillingOval(RectInfo* ri, short w, Point centre) {
  if (w < 2) {
    PenSize(1, 1);
    RotateOval(ri, 0, 0, centre);
    return;
  }
  PolyHandle poly = OpenPoly();
  if (!poly) return;
  RotateOval(ri, 0, 0, centre);
  FRI2SmRect(ri, w, w, 1);
  RotateOval(ri, 1, 0, centre);
  ClosePoly();
  PaintPoly(poly);
  KillPoly(poly);
}

void FillingArc(RectInfo* ri, short w, Point centre) {
  const short smaller = std::min(ri->size.h, ri->size.v);
  w = std::min(w, smaller);
  if (w < 2) {
    PenSize(1, 1);
    RotateOval(ri, 0, 1, centre);
    return;
  }
  PolyHandle poly = OpenPoly();
  if (!poly) return;
  RotateOval(ri, 0, 1, centre);
  if (w == smaller) {  // the band fills the quarter: a pie slice through the oval's centre
    ERect er;
    RI2ERect0(*ri, er);
    Point ends[2] = {er.corners[1], er.corners[0]};
    RotatePoint(ends, 2, centre, ri->angle);
    LineTo(ends[0].h, ends[0].v);
    LineTo(ends[1].h, ends[1].v);
    FRI2SmRect(ri, w, w, 0);
  } else {
    FRI2SmRect(ri, w, w, 0);
    RotateOval(ri, 1, 1, centre);
  }
  ClosePoly();
  PaintPoly(poly);
  KillPoly(poly);
}

void DrawStyledOval(RectInfo& ri, unsigned char whole, long underlay) {
  const Point centre = ri.origin;
  if (underlay != kNoUnderlay) {
    RectInfo copy = ri;
    copy.lineStyle = kStyleSolid;
    if (underlay == -3 || underlay == -4) {  // light green; -4 is the underlay alone
      UnderlayPen pen(kOvalGreen);
      PaintOvalBand(copy, ri.penWidth, whole, centre);
    } else {  // -2 white alone, else that colour
      UnderlayPen pen(underlay == -2 ? long(whiteColor) : underlay);
      PaintOvalBand(copy, ri.penWidth, whole, centre);
    }
    if (underlay == -2 || underlay == -4) return;
  }
  RectInfo copy = ri;
  const short style = copy.lineStyle >= kStyleLongDashes && copy.lineStyle <= kStyleRoundDots
                          ? short(kStyleSolid)
                          : copy.lineStyle;
  short p[5];
  CalkLineParam(style, copy.penWidth, p);
  if (p[0] == kNoStroke) return;  // style 0 or no pen: no outline
  const short shrinkMode = whole ? 1 : 0;
  PaintOvalBand(copy, p[0], whole, centre);
  if (p[1] == kNoStroke) return;
  FRI2SmRect(&copy, p[1], p[1], shrinkMode);
  PaintOvalBand(copy, p[2], whole, centre);
  if (p[3] == kNoStroke) return;
  FRI2SmRect(&copy, p[3], p[3], shrinkMode);
  PaintOvalBand(copy, p[4], whole, centre);
}
