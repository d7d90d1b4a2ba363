/*
 * Draws styled straight lines with shapes at their ends, and computes their outlines. A line is
 * laid out as if it ran to the right from its start, whatever its real direction, and the points
 * are then turned about the start by the line's angle. Lay works out edges and setbacks,
 * CalckAroundPoint makes outlines of them, and DrawStyleDiagonalLine paints an optional underlay
 * before the strokes and end shapes. CalckAroundPoint returns unturned points, so its callers must
 * rotate them before drawing.
 */
#include "foundation/LineStyles.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "foundation/UnderlayPen.h"
#include "platform/QuickDraw.h"

void CalkLineParam(short style, short width, short* p) {
  // Entries a style does not set keep kNoStroke, as do all five for zero width or an unknown
  // style.
  std::fill(p, p + 5, kNoStroke);
  const int w = std::abs(int(width));
  if (w == 0) return;
  switch (style) {
    case kStyleSolid:
    case kStyleLongDashes:
    case kStyleShortDashes:
    case kStyleRoundDots: p[0] = short(w); break;
    // Entries alternate stroke, gap, stroke from the near edge. Width 10 gives 2, 6, 2; at width 1
    // the gap is clamped to 0 and both strokes are 1.
    case kStyleDouble: {
      const int s = (w >> 3) + 1;
      p[0] = short(s), p[1] = short(std::max(w - 2 * s, 0)), p[2] = short(s);
      break;
    }
    // Width 10 gives a thin stroke of 1, a gap of 4 and a thick stroke of 5.
    case kStyleThinThick: {
      const int t = (w >> 4) + 1;
      const int g = std::max(w - t, 0) >> 1;
      p[0] = short(t), p[1] = short(g), p[2] = short(std::max(w - t - g, 0));
      break;
    }
    // Width 10 gives 5, 4, 1. Up to width 2 the thin stroke is dropped, and the thick one never
    // falls below 1.
    case kStyleThickThin: {
      const int t = w <= 2 ? 0 : (w >> 4) + 1;
      const int g = (w - t) >> 1;
      p[0] = short(std::max(std::max(w - g - t, 0), 1)), p[1] = short(g), p[2] = short(t);
      break;
    }
    // Width 10 gives 1, 2, 4, 2, 1; the middle stroke takes what the division by 3 leaves over.
    case kStyleThinThickThin: {
      const int t = (w >> 4) + 1;
      const int u = w > 4 ? t : 0;
      const int g = (w - t - u) / 3;
      p[0] = short(t), p[1] = short(g), p[2] = short(std::max(w - 2 * g - t - u, 0)),
      p[3] = short(g), p[4] = short(u);
      break;
    }
    // Width 10 gives 3, 1, 1, 2, 3; when the space for the gaps is odd, the second gap gets the
    // extra pixel.
    case kStyleThickThinThick: {
      const int t = w <= 4 ? 0 : (w >> 4) + 1;
      const int k = (w - t) / 3;
      const int r = w - 2 * k - t;
      p[0] = short(k == 0 ? 1 : k), p[1] = short(r >> 1), p[2] = short(t),
      p[3] = short(r - (r >> 1)), p[4] = short(k);
      break;
    }
    default: break;
  }
}

double ArrowFactor(short width) {
  switch (width) {
    case 1: return 8;
    case 2: return 6;
    case 3: return 4;
    default: return width <= 20 ? 2 : 1.5;
  }
}

// Widths 1, 2, 3 and 4 give 8, 12, 12 and 8, so the size does not grow steadily; 21 gives 31,
// truncated from 31.5.
short ArrowSize(short width) { return short(TruncToLong(width * ArrowFactor(width))); }

void FillingPoly(const Point* points, short count, unsigned char flat) {
  if (count <= 0) return;
  PenState saved;
  if (flat) {
    GetPenState(&saved);
    PenSize(1, 1);
  }
  PolyHandle poly = OpenPoly();
  if (!poly) return;
  MoveTo(points[0].h, points[0].v);
  for (short i = 1; i < count; ++i) LineTo(points[i].h, points[i].v);
  LineTo(points[0].h, points[0].v);
  ClosePoly();
  // A thin quad can lose its thickness when its turned corners are truncated, so that the first
  // and fourth coincide. Painting it could then leave nothing visible, so its outline is drawn
  // with the one-pixel pen.
  if (flat && count >= 4 && points[0] == points[3]) {
    FramePoly(poly);
    SetPenState(&saved);
  } else {
    PaintPoly(poly);
  }
  KillPoly(poly);
}

void OutlinePoint(const Point* points, short count) {
  if (count <= 0) return;
  MoveTo(points[0].h, points[0].v);
  for (short i = 1; i < count; ++i) LineTo(points[i].h, points[i].v);
  LineTo(points[0].h, points[0].v);
}

// Right and bottom are the largest coordinates themselves, not one past them: points at h 3 and 8
// give left 3 and right 8.
void GeneratePolyFrame(const Point* points, short count, Rect* bounds) {
  if (count <= 0) {
    *bounds = Rect{};
    return;
  }
  *bounds = Rect{points[0].v, points[0].h, points[0].v, points[0].h};
  for (short i = 1; i < count; ++i) {
    bounds->top = std::min(bounds->top, points[i].v);
    bounds->bottom = std::max(bounds->bottom, points[i].v);
    bounds->left = std::min(bounds->left, points[i].h);
    bounds->right = std::max(bounds->right, points[i].h);
  }
}

namespace {

// Lay uses the result as an index into its setback table, so codes beyond the last shape must
// become plain first.
unsigned char ValidShape(unsigned char code) {
  return code <= kEndLargeDot ? code : uint8_t(kEndPlain);
}

short S(long v) { return short(v); }

// The half widths a dot of width w spans on either side of its centre: hB before, hA after.
struct DotHalves {
  long hA, hB;
};
// Width 6 gives hA 3 and hB 2, width 5 gives 2 and 2. Width 1 has hA raised to 1, since an oval of
// 0 pixels would not show.
DotHalves Halves(long w) {
  if (w % 2 == 0) return {w / 2, w / 2 - 1};
  return {w == 1 ? 1 : (w - 1) / 2, (w - 1) / 2};
}

// The laid-out line: its edges and the numbers the end shapes are built from.
struct Layout {
  long sv, sh;  // start point
  long w, hw;   // width and half width
  long a;       // arrow size
  // The body's edges and its ends after the setbacks; xe is the line's full end, where the tip of
  // an end shape lies.
  long vTop, vBot, hFrom, hTo, xe;
};

Layout Lay(const LineInfo& li, bool plain, short inset, unsigned char startShape,
           unsigned char endShape) {
  double len = std::hypot(double(li.end.h - li.start.h), double(li.end.v - li.start.v));
  Layout l;
  l.sv = li.start.v;
  l.sh = li.start.h;
  l.w = li.penWidth;
  // The inset comes off both sides and both ends: width 10 with inset 2 becomes 6, the start moves
  // by 2 and the length drops by 4.
  if (inset != 0) {
    l.w -= 2 * inset;
    l.sh += inset;
    len -= 2 * inset;
  }
  l.hw = l.w >> 1;
  l.a = ArrowSize(short(l.w));
  // How far the body stops short of the line's end for each shape code, leaving room for the
  // shape.
  const long setback[7] = {0, l.hw - 1, 2 * l.a, 2 * l.a, 5 * l.a / 3, 5 * l.a / 3, 2 * l.hw};
  l.xe = TruncToLong(l.sh + len);
  // A plain line hangs below its start while others straddle it: at v 100 and width 4 the edges
  // are 100 and 104, or 99 and 102.
  if (plain) {
    l.vTop = l.sv, l.vBot = l.sv + l.w, l.hFrom = l.sh, l.hTo = l.xe;
  } else {
    l.vTop = l.sv - l.hw + 1;
    l.vBot = l.sv + l.hw;
    l.hFrom = l.sh + setback[startShape];
    // hFrom already contains the start setback, so it is taken off again here. From h 10 with
    // length 100 and setbacks 13 and 16, hFrom is 23 and hTo is 94, which is 110 less 16.
    l.hTo = TruncToLong(l.hFrom + len - setback[endShape] - setback[startShape]);
  }
  return l;
}

// Lists the end of the outline from the body's top edge round the shape to its bottom edge, and
// returns the point count. StartSide continues from the bottom edge back to the top, so the two
// lists joined run once round the line.
short EndSide(const Layout& l, unsigned char code, Point* p) {
  const long c = l.a / 3, d = 7 * l.a / 12, half = l.a / 2;
  const long a = code == kEndLargeDot ? l.w : l.hw, b = a - 1;
  short n = 0;
  auto add = [&](long v, long h) { p[n++] = Point{S(v), S(h)}; };
  add(l.vTop, l.hTo);
  switch (code) {
    case kEndDot:
    case kEndLargeDot:
      // The corners become points 1 to 4. DrawEndShape takes the dot's centre from points 1 and 3,
      // so these must stay opposite corners, here and in StartSide.
      add(l.sv - b, l.hTo - a), add(l.sv - b, l.hTo + b), add(l.sv + a, l.hTo + b),
          add(l.sv + a, l.hTo - a);
      break;
    case kEndArrow:
    case kEndSweptArrow: {
      // The swept arrow's barbs lie a third of the arrow size behind the body's end, while the tip
      // stays at xe.
      const long x = code == kEndArrow ? l.hTo : l.hTo - c;
      add(l.vTop - half, x), add(l.sv, l.xe), add(l.vBot + half, x);
      break;
    }
    case kEndNotchedBlock:
      add(l.vTop - c, l.hTo + c), add(l.vTop - c, l.xe), add(l.sv, l.xe - d), add(l.vBot + c, l.xe),
          add(l.vBot + c, l.hTo + c);
      break;
    case kEndBlock:
      add(l.vTop - c, l.hTo + c), add(l.vTop - c, l.xe), add(l.vBot + c, l.xe),
          add(l.vBot + c, l.hTo + c);
      break;
    default: break;
  }
  add(l.vBot, l.hTo);
  return n;
}

short StartSide(const Layout& l, unsigned char code, Point* p) {
  const long c = l.a / 3, d = 7 * l.a / 12, half = l.a / 2;
  const long a = code == kEndLargeDot ? l.w : l.hw, b = a - 1;
  short n = 0;
  auto add = [&](long v, long h) { p[n++] = Point{S(v), S(h)}; };
  add(l.vBot, l.hFrom);
  switch (code) {
    case kEndDot:
    case kEndLargeDot:
      add(l.sv + a, l.hFrom + a), add(l.sv + a, l.hFrom - b), add(l.sv - b, l.hFrom - b),
          add(l.sv - b, l.hFrom + a);
      break;
    case kEndArrow:
    case kEndSweptArrow: {
      const long x = code == kEndArrow ? l.hFrom : l.hFrom + c;
      add(l.vBot + half, x), add(l.sv, l.sh), add(l.vTop - half, x);
      break;
    }
    case kEndNotchedBlock:
      add(l.vBot + c, l.hFrom - c), add(l.vBot + c, l.sh), add(l.sv, l.sh + d),
          add(l.vTop - c, l.sh), add(l.vTop - c, l.hFrom - c);
      break;
    case kEndBlock:
      add(l.vBot + c, l.hFrom - c), add(l.vBot + c, l.sh), add(l.vTop - c, l.sh),
          add(l.vTop - c, l.hFrom - c);
      break;
    default: break;
  }
  add(l.vTop, l.hFrom);
  return n;
}

}  // namespace

// Writes the chosen outline, unturned, and its point count. The largest, a whole line with two
// notched blocks, needs 7 + 7 + 1 = 15 points, so the caller's array must hold that many.
void CalckAroundPoint(const LineInfo& li, unsigned char plain, unsigned char what, Point* points,
                      short* count, short inset) {
  const unsigned char startShape = plain ? uint8_t(kEndPlain) : ValidShape(li.startShape);
  const unsigned char endShape = plain ? uint8_t(kEndPlain) : ValidShape(li.endShape);
  const Layout l = Lay(li, plain, inset, startShape, endShape);
  short n = 0;
  switch (what) {
    case kAroundBody:
      points[0] = Point{S(l.vTop), S(l.hFrom)};
      points[1] = Point{S(l.vTop), S(l.hTo)};
      points[2] = Point{S(l.vBot), S(l.hTo)};
      points[3] = Point{S(l.vBot), S(l.hFrom)};
      n = 4;
      break;
    case kAroundEnd:
      n = EndSide(l, endShape, points);
      points[n++] = points[0];
      break;
    case kAroundStart:
      n = StartSide(l, startShape, points);
      points[n++] = points[0];
      break;
    case kAroundWhole:
      n = EndSide(l, endShape, points);
      n = short(n + StartSide(l, startShape, points + n));
      // Repeating the first point closes the outline.
      points[n++] = points[0];
      break;
    default: break;
  }
  *count = n;
}

namespace {

// The body of a laid-out line and the turn that puts it in place.
class LineBands {
 public:
  LineBands(const LineInfo& li, unsigned char plain, double angle)
      : start_(li.start), angle_(angle) {
    Point body[kMaxAroundPoints];
    short n;
    CalckAroundPoint(li, plain, kAroundBody, body, &n, 0);
    y0_ = body[0].v, x0_ = body[0].h, x1_ = body[1].h;
  }

  long length() const { return x1_ - x0_; }
  long x0() const { return x0_; }
  long x1() const { return x1_; }

  // The band from offset a of thickness t between h from and to; farFirst lists its far edge
  // first, which decides where a one-pixel band lies.
  void Band(long a, long t, long from, long to, bool farFirst = false) const {
    if (t <= 0) return;
    const long nearV = y0_ + a, farV = y0_ + a + t;
    Point quad[4] = {{S(nearV), S(from)}, {S(nearV), S(to)}, {S(farV), S(to)}, {S(farV), S(from)}};
    if (farFirst) std::swap(quad[0], quad[3]), std::swap(quad[1], quad[2]);
    RotatePoint(quad, 4, start_, angle_);
    if (t > 1) {
      FillingPoly(quad, 4, 1);
    } else {
      // Turned corners of so thin a band could truncate into an empty polygon, so the first listed
      // edge is drawn as a line instead.
      PenSize(1, 1);
      MoveTo(quad[0].h, quad[0].v);
      LineTo(quad[1].h, quad[1].v);
    }
  }
  void Band(long a, long t, bool farFirst = false) const { Band(a, t, x0_, x1_, farFirst); }

  void Dot(long h, long hA, long hB) const {
    // Only the centre is turned; the oval is built upright around it, so dots stay round at any
    // angle.
    Point c{S(y0_ + hA), S(h + hA)};
    RotatePoint(&c, 1, start_, angle_);
    const Rect r{S(c.v - hB), S(c.h - hB), S(c.v + hA), S(c.h + hA)};
    PaintOval(&r);
  }

 private:
  Point start_;
  double angle_;
  long y0_, x0_, x1_;
};

// Fits a whole number of dashes or dots to the body, then spreads them so that the last ends at
// the body's end. For short dashes of width 4, dash and gap are both 4; length 50 gives 54 / 8 +
// 0.5, truncated to 7 dashes, starting at 0, 7, 15, 23, 30, 38 and 46.
void DrawBroken(const LineBands& bands, short style, long w) {
  const auto [hA, hB] = Halves(w);
  const double d = ArrowFactor(short(w)) * std::max(hA, 1L);
  const double g = style == kStyleShortDashes ? d : style == kStyleLongDashes ? 2 * d : double(w);
  const double len = double(bands.length());
  const long n = TruncToLong((len + d) / (g + d) + 0.5);
  for (long i = 0; i < n; ++i) {
    // A single mark sits at the start, which also avoids dividing by zero.
    const long x = n == 1 ? 0 : TruncToLong(i * (len - g) / (n - 1));
    if (style == kStyleRoundDots) {
      bands.Dot(bands.x0() + x, hA, hB);
    } else {
      const long end = std::min(TruncToLong(bands.x0() + x + g), bands.x1());
      bands.Band(0, w, bands.x0() + x, end);
    }
  }
}

void DrawEndShape(const LineInfo& li, unsigned char what, unsigned char code, double angle) {
  if (code == kEndPlain || code > kEndLargeDot) return;
  Point pts[kMaxAroundPoints];
  short n;
  CalckAroundPoint(li, 0, what, pts, &n, 0);
  RotatePoint(pts, n, li.start, angle);
  if (code == kEndDot || code == kEndLargeDot) {
    auto middle = [](int a, int b) { return short(TruncToLong((a + b) / 2 + 0.5)); };
    const Point c{middle(pts[1].v, pts[3].v), middle(pts[1].h, pts[3].h)};
    const long w = li.penWidth;
    const auto [hA, hB] = Halves(w);
    // Width 4 gives an oval 3 pixels across for the dot (1 + 2) and 7 for the large dot (3 + 4).
    const long lo = code == kEndDot ? hB : w - 1, hi = code == kEndDot ? hA : w;
    const Rect r{S(c.v - lo), S(c.h - lo), S(c.v + hi), S(c.h + hi)};
    PaintOval(&r);
  } else {
    FillingPoly(pts, n, 0);
  }
}

}  // namespace

void DrawStyleDiagonalLine(const LineInfo& li, unsigned char plain, long underlay) {
  const long w = li.penWidth;
  if (w <= 0 || li.lineStyle < kStyleSolid || li.lineStyle > kStyleRoundDots) return;
  double angle;
  // CalckAngle rather than GetAngleLenP, so that a line of zero length does not beep while
  // drawing.
  CalckAngle(li.start, li.end, &angle);

  // Painted first so that the strokes and shapes land on top of it.
  if (underlay != kNoUnderlay) {
    Point pts[kMaxAroundPoints];
    short n;
    CalckAroundPoint(li, plain, kAroundWhole, pts, &n, 0);
    RotatePoint(pts, n, li.start, angle);
    if (underlay == -2 || underlay == -3) {  // light green; -3 is the underlay alone
      UnderlayPen pen(kLineGreen);
      FillingPoly(pts, n, 1);
    } else {
      UnderlayPen pen(underlay);
      FillingPoly(pts, n, 1);
    }
    if (underlay == -3) return;
  }

  short p[5];
  CalkLineParam(li.lineStyle, li.penWidth, p);
  const LineBands bands(li, plain, angle);
  switch (li.lineStyle) {
    case kStyleSolid: bands.Band(0, w); break;
    case kStyleDouble:
    case kStyleThinThick:
    case kStyleThickThin:
      bands.Band(0, p[0]);
      // Placed back from the far edge, so it ends at the full width: a double line of width 10
      // covers offsets 0 to 2 and 8 to 10.
      bands.Band(w - p[2], p[2]);
      break;
    case kStyleThinThickThin:
    case kStyleThickThinThick:
      bands.Band(0, p[0]);
      bands.Band(w - p[0], p[0]);
      // The middle stroke starts after the first stroke and gap: at width 10 thin-thick-thin
      // covers offsets 3 to 7.
      bands.Band(p[0] + p[1], p[2], true);
      break;
    default: DrawBroken(bands, li.lineStyle, w); break;
  }
  if (plain) return;  // sides of rectangles have no end shapes
  DrawEndShape(li, kAroundEnd, li.endShape, angle);
  DrawEndShape(li, kAroundStart, li.startShape, angle);
}
