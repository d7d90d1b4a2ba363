/*
 * Draws outlines from the widths CalkLineParam gives for a style: strokes and gaps by turns, ended
 * by kNoStroke. Ovals, arcs and unbroken full rectangles go through FrameConcentric, rounded
 * rectangles do their own insets, and single sides and broken rectangles go through
 * DrawStyleStrongLine, which hands dashes and dots to DrawStyleStrongLine1. The DrawStyle
 * functions put any underlay down first and the outline over it. All of them change the port's pen
 * size, so a caller must not expect its own to survive.
 */
#include "foundation/StrongOutlines.h"

#include <algorithm>
#include <cstdlib>

#include "foundation/LineStyles.h"
#include "foundation/RectUtils.h"
#include "foundation/UnderlayPen.h"
#include "platform/QuickDraw.h"

namespace {

// Concentric strokes: each stroke frames the shape with a pen of its width, and every stroke
// and gap then insets the rectangle by itself.
template <typename FrameShape>
void FrameConcentric(Rect r, short style, short width, FrameShape frame) {
  short p[5];
  CalkLineParam(style, width, p);
  for (int i = 0; i < 5 && p[i] != kNoStroke; ++i) {
    if (p[i] == 0) continue;
    // Even entries are strokes, odd ones gaps. For 2, 1, 2 the first stroke frames r itself and
    // the second a rectangle 3 pixels further in.
    if (i % 2 == 0) {
      PenSize(p[i], p[i]);
      frame(r);
    }
    InsetRect(&r, p[i], p[i]);
  }
}

bool IsBroken(short style) { return style >= kStyleLongDashes && style <= kStyleRoundDots; }

}  // namespace

void FrameStyleStrongRect(const Rect* rect, short style, short width) {
  const Rect r = *rect;
  if (IsBroken(style)) {
    DrawStyleStrongLine(r.left, r.top, r.right, r.top, style, width, kNoUnderlay, 1, 1);
    DrawStyleStrongLine(r.left, r.top, r.left, r.bottom, style, width, kNoUnderlay, 1, 1);
    // The negative width puts the pen inside the frame: with right at 100 and width 3 it stands at
    // 97 and covers 97 to 99.
    DrawStyleStrongLine(r.right, r.top, r.right, r.bottom, style, short(-width), kNoUnderlay, 1, 1);
    DrawStyleStrongLine(r.left, r.bottom, r.right, r.bottom, style, short(-width), kNoUnderlay, 1,
                        1);
    return;
  }
  FrameConcentric(r, style, width, [](const Rect& s) { FrameRect(&s); });
}

void DrawStyleStrongRect(const Rect* rect, unsigned char sides, short style, short width,
                         long underlay) {
  const Rect r = *rect;
  const bool top = sides & kBorderTop, right = sides & kBorderRight, bottom = sides & kBorderBottom,
             left = sides & kBorderLeft;
  const bool all = top && right && bottom && left;
  if (underlay != kNoUnderlay) {
    // The underlay is a solid band of the full width, so the gaps of the style show white. The
    // block ends the pen object's life before the outline is drawn.
    UnderlayPen pen{long(whiteColor)};
    PenSize(width, width);
    if (all) {
      FrameRect(&r);
    } else {
      // The pen's square hangs right and down, so lines stop one width short of the right and
      // bottom edges to stay inside them.
      const short b = short(r.bottom - width), rt = short(r.right - width);
      if (top) MoveTo(r.left, r.top), LineTo(rt, r.top);
      if (left) MoveTo(r.left, r.top), LineTo(r.left, b);
      if (right) MoveTo(rt, r.top), LineTo(rt, b);
      if (bottom) MoveTo(r.left, b), LineTo(rt, b);
    }
  }
  if (all) {
    FrameStyleStrongRect(&r, style, width);
    return;
  }
  const short w = width;
  // The neighbouring sides serve as the join flags: a line's inner strokes are shortened only at
  // an end where another side meets it.
  if (top) DrawStyleStrongLine(r.left, r.top, r.right, r.top, style, w, kNoUnderlay, left, right);
  if (left)
    DrawStyleStrongLine(r.left, r.top, r.left, r.bottom, style, w, kNoUnderlay, top, bottom);
  if (right)
    DrawStyleStrongLine(r.right, r.top, r.right, r.bottom, style, short(-w), kNoUnderlay, top,
                        bottom);
  if (bottom)
    DrawStyleStrongLine(r.left, r.bottom, r.right, r.bottom, style, short(-w), kNoUnderlay, left,
                        right);
}

void FrameStyleStrongRRect(const RectInfo& ri) {
  if (ri.penWidth == 0) return;
  short p[5];
  CalkLineParam(ri.lineStyle, ri.penWidth, p);
  if (p[0] == kNoStroke) return;
  Rect r;
  RI2Rect0(ri, r);
  // Corner ovals measure half the shorter side, but never less than the pen width: 100 by 40 with
  // a pen of 4 gives 20.
  const short d =
      std::max<short>(short(std::min((r.bottom - r.top) / 2, (r.right - r.left) / 2)), ri.penWidth);
  PenSize(p[0], p[0]);
  FrameRoundRect(&r, d, d);
  // A gap implies a stroke after it, so p[2] is used without a test of its own, and likewise p[4]
  // after p[3].
  if (p[1] != kNoStroke) {
    InsetRect(&r, short(p[0] + p[1]), short(p[0] + p[1]));
    // The corner oval loses the inset on both sides, which keeps the curves concentric: 20 with a
    // stroke of 2 and a gap of 1 leaves 14.
    const short m = short(d - 2 * (p[0] + p[1]));
    PenSize(p[2], p[2]);
    FrameRoundRect(&r, m, m);
    if (p[3] != kNoStroke) {
      InsetRect(&r, short(p[2] + p[3]), short(p[2] + p[3]));
      const short m2 = short(m - 2 * p[3] - 2 * p[2]);
      PenSize(p[4], p[4]);
      FrameRoundRect(&r, m2, m2);
    }
  }
  PenSize(1, 1);
}

void DrawStyleStrongRRect(const RectInfo& ri, long underlay) {
  if (underlay != kNoUnderlay) {
    UnderlayPen pen{long(whiteColor)};
    // Only the style differs, so the underlay follows the same corners and covers the gaps.
    RectInfo solid = ri;
    solid.lineStyle = kStyleSolid;
    FrameStyleStrongRRect(solid);
  }
  FrameStyleStrongRRect(ri);
}

void FrameStyleStrongOval(const Rect* r, short style, short width) {
  FrameConcentric(*r, style, width, [](const Rect& s) { FrameOval(&s); });
}

void DrawStyleStrongOval(const Rect* r, short style, short width, long underlay) {
  if (underlay != kNoUnderlay) {
    UnderlayPen pen{long(whiteColor)};
    PenSize(width, width);
    FrameOval(r);
  }
  FrameStyleStrongOval(r, style, width);
}

void FrameStyleStrongArc(const ArcInfo& arc) {
  // The bounds shrink from stroke to stroke while the angles stay, so each stroke spans the same
  // sweep.
  FrameConcentric(arc.bounds, arc.lineStyle, arc.penWidth,
                  [&](const Rect& s) { FrameArc(&s, arc.startAngle, arc.arcAngle); });
}

void DrawStyleStrongArc(const ArcInfo& arc, long underlay) {
  if (underlay != kNoUnderlay) {
    UnderlayPen pen{long(whiteColor)};
    ArcInfo solid = arc;
    solid.lineStyle = kStyleSolid;
    FrameStyleStrongArc(solid);
  }
  FrameStyleStrongArc(arc);
}

namespace {

// Pen strokes along a horizontal line (or, with `vertical`, a vertical one): the line's own
// coordinate `at`, running from `from` to `to` along it.
struct StrongLine {
  bool vertical;
  short at, from, to;

  // `offset` is the complete cross coordinate and is not added to `at`. `trail` must include the
  // pen size, because the pen covers pixels beyond its last position.
  void Stroke(short size, short offset, short lead, short trail) const {
    PenSize(size, size);
    if (vertical) {
      MoveTo(offset, from + lead), LineTo(offset, short(to - trail));
    } else {
      MoveTo(short(from + lead), offset), LineTo(short(to - trail), offset);
    }
  }
};

}  // namespace

void DrawStyleStrongLine(short hS, short vS, short hE, short vE, short style, short width,
                         long underlay, unsigned char joinStart, unsigned char joinEnd) {
  const short m = short(std::abs(int(width)));
  if (m == 0) return;
  if (style == -1) style = kStyleSolid;
  // A line of no length counts as horizontal.
  const bool vertical = vS != vE;
  const StrongLine line{vertical, vertical ? hS : vS, vertical ? vS : hS, vertical ? vE : hE};
  // The solid pen path shared by the underlay and style 1.
  auto solid = [&] {
    const short at = width > 0 ? line.at : short(line.at - m);
    line.Stroke(m, at, 0, m);
  };
  if (underlay != kNoUnderlay) {
    if (underlay == -2 || underlay == -3) {  // light green; -3 is the underlay alone
      UnderlayPen pen(kLineGreen);
      solid();
    } else {
      UnderlayPen pen{long(whiteColor)};
      solid();
    }
    if (underlay == -3) return;
  }
  if (style == kStyleSolid) {
    solid();
    return;
  }
  if (IsBroken(style)) {
    DrawStyleStrongLine1(hS, vS, hE, vE, style, width, underlay, joinStart, joinEnd);
    return;
  }
  short p[5];
  CalkLineParam(style, width, p);
  if (p[0] == kNoStroke) return;
  const short sizes[3] = {p[0], p[2], p[4]};
  // Each offset sums the strokes and gaps before it: widths 2, 1, 2 put the second stroke at 3.
  const short offsets[3] = {0, short(p[0] + p[1]), short(p[0] + p[1] + p[2] + p[3])};
  for (int k = 0; k < 3; ++k) {
    const short s = sizes[k], o = offsets[k];
    if (s <= 0) continue;
    // A negative width stacks the strokes the other way: at 100 with 2, 1, 2 the first covers 99
    // and 100, the second 96 and 97.
    const short at = width > 0 ? short(line.at + o) : short(line.at - o - s + 1);
    // On vertical lines the second stroke of a double line (and of thin-thick drawn inward)
    // reaches one row further.
    const bool longer =
        vertical && k == 1 && (style == kStyleDouble || (style == kStyleThinThick && width < 0));
    // Joined ends move in by the stroke's own offset, so inner strokes meet at the inner corner.
    // From 0 to 50 with both ends joined, a 2-pixel stroke at offset 3 covers 3 to 46, while the
    // outer one covers 0 to 49.
    line.Stroke(s, at, joinStart ? o : short(0), short(s - (longer ? 1 : 0) + (joinEnd ? o : 0)));
  }
}

void DrawStyleStrongLine1(short hS, short vS, short hE, short vE, short style, short width, long,
                          unsigned char, unsigned char) {
  const short g = short(std::abs(int(width)));
  if (g == 0) return;
  const bool vertical = vS != vE;
  short at = vertical ? hS : vS;
  if (width < 0) at = short(at - g);
  const short start = vertical ? vS : hS, end = vertical ? vE : hE;
  auto seg = [&](short a, short b) {
    if (vertical) {
      MoveTo(at, a), LineTo(at, b);
    } else {
      MoveTo(a, at), LineTo(b, at);
    }
  };
  if (style == kStyleRoundDots) {
    const short step = vertical ? short(g + g / 2) : short(2 * g);
    auto dot = [&](short a) {
      const Rect r = vertical ? Rect{a, at, short(a + g), short(at + g)}
                              : Rect{at, a, short(at + g), short(a + g)};
      PaintOval(&r);
    };
    // The last dot is placed against the end whatever the spacing leaves: a horizontal line from 0
    // to 30 with width 4 has dots at 0, 8 and 16, then one at 26.
    const int count = (end - start) / step;
    for (int i = 0; i < count; ++i) dot(short(start + i * step));
    dot(short(end - g));
    return;
  }
  const bool longDashes = style == kStyleLongDashes;
  const short dash = longDashes ? 8 : 4, pitch = longDashes ? 12 : 6, back = longDashes ? 4 : 2;
  // The pen is thick only across the line; along it one pixel is enough, so the dash lengths come
  // from the segments.
  if (vertical) {
    PenSize(g, 1);
  } else {
    PenSize(1, g);
  }
  short p = start;
  while (p <= end - dash) {
    seg(p, short(p + dash));
    p = short(p + pitch);
  }
  // p is one pitch past the last dash, and stepping back by the gap lands on that dash's end,
  // which is then stretched to the line's end. Long dashes from 0 to 30 draw 0 to 8 and 12 to 20,
  // then 20 to 29. This needs a line at least one dash long.
  seg(short(p - back), short(end - 1));
}

short GetConerWidth(const Rect& r) {
  // Expects ordered edges; a reversed pair would make the result negative.
  return short(std::min(r.bottom - r.top, r.right - r.left) >> 1);
}

short GetArcAngle(short quarter, Rect& rect, short& startAngle, short& arcAngle) {
  const Rect q = Normalized(rect);
  const short l = q.left, t = q.top, r = q.right, b = q.bottom;
  arcAngle = 90;
  // The oval is the quarter mirrored across its two inner edges. Quarter 0 with top 10, left 20,
  // bottom 30, right 50 grows up to 2 * 10 - 30 = -10 and right to 2 * 50 - 20 = 80.
  switch (quarter) {
    case 0: rect = Rect{short(2 * t - b), l, b, short(2 * r - l)}, startAngle = 180; break;
    case 1: rect = Rect{short(2 * t - b), short(2 * l - r), b, r}, startAngle = 90; break;
    case 2: rect = Rect{t, short(2 * l - r), short(2 * b - t), r}, startAngle = 0; break;
    case 3: rect = Rect{t, l, short(2 * b - t), short(2 * r - l)}, startAngle = -90; break;
    default: rect = q, startAngle = 0; break;
  }
  return short(r - l);
}

short Rect2ArcQuarta(const Rect& r) {
  // Reads the quarter from which edges are reversed, so it must see the rectangle before
  // Normalized, after which the answer is 0. A zero width or height also gives 0.
  const int dv = r.bottom - r.top, dh = r.right - r.left;
  if (dv < 0 && dh > 0) return 1;
  if (dv < 0 && dh < 0) return 2;
  if (dv > 0 && dh < 0) return 3;
  return 0;
}

short Angle2ArcQuatra(double angle) {
  // An angle of -90 becomes 270 and gives 3. Just one turn is added, so angles must lie from -360
  // to below 360 for a result of 0 to 3.
  return short(TruncToLong((angle < 0 ? angle + 360 : angle) / 90));
}
