#include "foundation/StyledRects.h"

#include <algorithm>
#include <bit>

#include "foundation/LineStyles.h"
#include "foundation/StyledOvals.h"
#include "foundation/UnderlayPen.h"
#include "platform/QuickDraw.h"

namespace {

constexpr Borders kFourSides = kBorderTop | kBorderRight | kBorderBottom | kBorderLeft;

// The record's corners turned about centre by its angle and squared up.
ERect TurnedCorners(const RectInfo& ri, Point centre) {
  ERect er;
  RI2ERect0(ri, er);
  RotatePoint(er.corners, 4, centre, ri.angle);
  RghtERect(er);
  return er;
}

// Each chosen side as a styled line in clockwise order, its body inside the rectangle.
void DrawSidesAsLines(const RectInfo& ri, const ERect& er) {
  for (int side = 0; side < 4; ++side) {
    if (!(ri.sides & (1 << side))) continue;
    LineInfo li;
    li.start = er.corners[side];
    li.end = er.corners[(side + 1) % 4];
    li.penWidth = ri.penWidth;
    li.lineStyle = ri.lineStyle;
    DrawStyleDiagonalLine(li, 1, kNoUnderlay);
  }
}

void PaintStroke(const RectInfo& inner, const RectInfo& outer, Borders sides, short n,
                 Point centre) {
  Point pts[10];
  CalckStyleRectRgn(inner, outer, sides, n, pts, centre);
  FillingPoly(pts, short(2 * (n + 1)), 0);
}

// Two adjacent or three sides: one polygon per stroke running along the chosen sides.
void FrameOpenSides(const RectInfo& ri, const short* p) {
  const Borders sides = ri.sides & kFourSides;
  const short n = short(std::popcount(unsigned(sides)));
  const Point centre = ri.origin;
  RectInfo outer = ri, inner = ri;
  RI2SRI(inner, p[0], sides);
  PaintStroke(inner, outer, sides, n, centre);
  if (p[1] != kNoStroke) {
    RI2SRI(outer, short(p[0] + p[1]), sides);
    inner = outer;
    if (p[2] != kNoStroke) {
      RI2SRI(inner, p[2], sides);
      PaintStroke(inner, outer, sides, n, centre);
    }
  }
  if (p[3] != kNoStroke) {
    RI2SRI(outer, short(p[2] + p[3]), sides);
    inner = outer;
    if (p[4] != kNoStroke) {
      RI2SRI(inner, p[4], sides);
      PaintStroke(inner, outer, sides, n, centre);
    }
  }
}

}  // namespace

void DrawFrame(const ERect& er, unsigned char) {
  MoveTo(er.corners[0].h, er.corners[0].v);
  for (int i = 0; i <= 4; ++i) LineTo(er.corners[i % 4].h, er.corners[i % 4].v);
}

void RghtERect(ERect& er) {
  Point* c = er.corners;
  if (er.angle == 0.0f || er.angle == 180.0f) {
    c[0].v = c[1].v, c[0].h = c[3].h, c[2].v = c[3].v, c[1].h = c[2].h;
  } else if (er.angle == 90.0f || er.angle == 270.0f) {
    c[1].v = c[2].v, c[3].v = c[0].v, c[2].h = c[3].h, c[0].h = c[1].h;
  }
}

void FrameRI(const RectInfo& ri) {
  ERect er;
  RI2ERect(ri, er);
  DrawFrame(er);
}

void FillingRect(RectInfo& ri, short w, Borders sides, Point centre) {
  if (w <= 1) {
    PenState saved;
    GetPenState(&saved);
    PenSize(w, w);
    DrawFrame(TurnedCorners(ri, centre));
    SetPenState(&saved);
    return;
  }
  PolyHandle poly = OpenPoly();
  if (!poly) return;
  DrawFrame(TurnedCorners(ri, centre));
  RectInfo inner = ri;
  RI2SRI(inner, w, sides);
  DrawFrame(TurnedCorners(inner, centre));
  ClosePoly();
  PaintPoly(poly);
  KillPoly(poly);
}

void CalckStyleRectRgn(const RectInfo& inner, const RectInfo& outer, Borders sides, short n,
                       Point* points, Point centre) {
  RectInfo in = inner;
  in.angle = outer.angle;
  const ERect o = TurnedCorners(outer, centre), i = TurnedCorners(in, centre);
  int start;  // 0-based corner
  if ((sides & kFourSides) == (kBorderRight | kBorderBottom)) {
    start = 1;
  } else {
    int lastUnset = 0;
    for (int s = 0; s < 4; ++s) {
      if (!(sides & (1 << s))) lastUnset = s;
    }
    start = (lastUnset + 1) % 4;
  }
  for (int k = 0; k <= n; ++k) {
    points[k] = o.corners[(start + k) % 4];
    points[2 * n + 1 - k] = i.corners[(start + k) % 4];
  }
}

void FrameStyleRect(RectInfo& ri) {
  short p[5];
  CalkLineParam(ri.lineStyle, ri.penWidth, p);
  if (p[0] == kNoStroke) return;  // style 0: no outline
  const Borders sides = ri.sides & kFourSides;
  if (sides == kFourSides) {
    FillingRect(ri, p[0], ri.sides, ri.origin);
    RectInfo copy = ri;
    if (p[1] != kNoStroke) {
      RI2SRI(copy, short(p[0] + p[1]), ri.sides);
      FillingRect(copy, p[2], ri.sides, ri.origin);
    }
    if (p[3] != kNoStroke) {
      RI2SRI(copy, short(p[2] + p[3]), ri.sides);
      FillingRect(copy, p[4], ri.sides, ri.origin);
    }
    return;
  }
  const int count = std::popcount(unsigned(sides));
  const bool opposite =
      sides == (kBorderTop | kBorderBottom) || sides == (kBorderRight | kBorderLeft);
  if (count == 1 || opposite) {
    ERect er;
    RI2ERect0(ri, er);
    RotatePoint(er.corners + 1, 3, er.corners[0], ri.angle);
    RghtERect(er);
    DrawSidesAsLines(ri, er);
  } else if (count > 1) {
    FrameOpenSides(ri, p);
  }
}

void DrawStyledRect(RectInfo& ri) {
  if (ri.penWidth == 0) return;
  if (ri.lineStyle >= kStyleLongDashes && ri.lineStyle <= kStyleRoundDots) {
    ERect er;
    RI2ERect0(ri, er);
    RotatePoint(er.corners + 1, 3, er.corners[0], ri.angle);
    RghtERect(er);
    DrawSidesAsLines(ri, er);
  } else {
    FrameStyleRect(ri);
  }
}

void BuildRCRectRgn(const RectInfo* ri, short inset, short) {
  short r = short(std::min(ri->size.h / 4, ri->size.v / 4));
  RectInfo copy = *ri;
  InsetRI(copy, inset, inset);
  if (copy.size.h <= 0 || copy.size.v <= 0) return;
  if (inset >= 2) r = short(r - (inset - 1));
  if (r <= 0) {
    ERect er;
    RI2ERect0(copy, er);
    RotatePoint(er.corners, 4, ri->origin, ri->angle);
    DrawFrame(er);
    return;
  }
  const short top = copy.origin.v, left = copy.origin.h;
  const short bottom = short(top + copy.size.v), right = short(left + copy.size.h);
  Point p[4] = {{short(bottom - r), left},
                {bottom, short(right - r)},
                {short(top + r), right},
                {top, short(left + r)}};
  RotatePoint(p, 4, ri->origin, ri->angle);
  for (int i = 0; i < 4; ++i) {
    RectInfo corner;
    corner.origin = p[i];
    corner.size = Point{r, r};
    corner.angle = float(TruncToLong(ri->angle + 90.0 * i));
    corner.penWidth = 1;
    corner.lineStyle = kStyleSolid;
    RotateOval(&corner, 0, 1, p[i]);
    LineTo(p[(i + 1) % 4].h, p[(i + 1) % 4].v);
  }
}

void FillRoundCornRect(RectInfo* ri, short inset, short w) {
  if (w <= 1) {
    PenSize(1, 1);
    BuildRCRectRgn(ri, inset);
    return;
  }
  PolyHandle poly = OpenPoly();
  if (!poly) return;
  BuildRCRectRgn(ri, inset);
  BuildRCRectRgn(ri, short(inset + w));
  ClosePoly();
  PaintPoly(poly);
  KillPoly(poly);
}

void DrawRoundCornRect(RectInfo* ri, long underlay) {
  if (underlay != kNoUnderlay) {
    if (underlay == -3 || underlay == -4) {  // light green; -4 is the underlay alone
      UnderlayPen pen(kRoundRectGreen);
      FillRoundCornRect(ri, 0, ri->penWidth);
    } else {  // -2 white alone, else that colour
      UnderlayPen pen(underlay == -2 ? long(whiteColor) : underlay);
      FillRoundCornRect(ri, 0, ri->penWidth);
    }
    if (underlay == -2 || underlay == -4) return;
  }
  short p[5];
  CalkLineParam(ri->lineStyle, ri->penWidth, p);
  if (p[0] == kNoStroke) return;  // style 0 or no pen: no outline
  const short style = ri->lineStyle;
  if (style == kStyleSolid || style >= kStyleLongDashes) {
    FillRoundCornRect(ri, 0, ri->penWidth);
    return;
  }
  FillRoundCornRect(ri, 0, p[0]);
  if (p[1] != kNoStroke) FillRoundCornRect(ri, short(p[0] + p[1]), p[2]);
  if (p[3] != kNoStroke) FillRoundCornRect(ri, short(p[0] + p[1] + p[2] + p[3]), p[4]);
}
