/*
 * Turns a zoom ratio into a ruler drawn outward from its zero point. DrawScaleHor and DrawScaleVer
 * draw the zero mark, then run Ticks once in each direction through Hor or Vert. Ticks takes its
 * spacing from GetRulerStep and calls DrawTick and, at regular counts, a label function. These
 * share the port's pen position: a label continues from where DrawTick left the pen, so nothing
 * may move it between the two calls.
 */
#include "foundation/RulerScale.h"

#include <cstdio>

#include "foundation/Geometry.h"
#include "platform/QuickDraw.h"

RulerStep GetRulerStep(short unit, float z) {
  switch (unit) {
    case kUnitInch: {
      // Spacing and labelEvery together set the distance between numbers. At zoom 0.25 a tick is
      // 72 * 0.25 / 8 = 2.25 pixels, and 16 of them make 36 pixels or 144 points, so the numbers
      // go up by 2.
      const float s = z > 1.0f ? 72 * z / 32 : z > 0.25f ? 72 * z / 16 : 72 * z / 8;
      return {s, short(z <= 1.0f ? 16 : 32), 72};
    }
    case kUnitPixel: {
      float s = 5 * z;
      if (z <= 0.15f) {
        s *= 8;
      } else if (z <= 0.2f) {
        s *= 4;
      } else if (z < 1.0f) {
        s *= 2;
      }
      // Chosen with the multiples above so that numbers step by 25 from zoom 1 up, 50 from 0.5,
      // 100 from 0.25, 200 above 0.15 and 400 from there down.
      const short every = z >= 0.5f ? 5 : z >= 0.25f ? 10 : z > 0.2f ? 20 : 10;
      return {s, every, 1};
    }
    case kUnitCentimetre: {
      const float s = z >= 1.0f ? 28 * z / 10 : z > 0.35f ? 28 * z / 5 : 28 * z;
      return {s, 10, 28};
    }
    case kUnitPica: {
      float s;
      // With the label counts below, the numbers step by 2, 3, 9, 18 and 27 as the zoom falls
      // through these ranges.
      if (z > 1.0f) {
        s = 4 * z / 3;
      } else if (z >= 0.5f) {
        s = 4 * z;
      } else if (z >= 0.17f) {
        s = 4 * z * 3;
      } else if (z >= 0.09f) {
        s = 4 * z * 6;
      } else {
        s = 4 * z * 9;
      }
      return {s, short(z <= 1.0f ? 9 : 18), 12};
    }
    default: return {};
  }
}

namespace {

// One tick k from the base line outward; `out` is a unit step away from the ruler's edge
// (0, -1) horizontally, (-1, 0) vertically.
void DrawTick(short unit, float z, long k, short outH, short outV) {
  auto line = [&](short n) { Line(short(outH * n), short(outV * n)); };
  switch (unit) {
    case kUnitInch:
      // Up to zoom 0.5 the odd ticks are left out. Above it the pen returns to the base after the
      // stroke, so the lengths below still count from there: 2 for even k, 3 for multiples of 4, 4
      // for multiples of 8.
      if (z > 0.5f) {
        line(2);
        Move(short(-outH * 2), short(-outV * 2));
      }
      if (k % 2 == 0) line(2);
      if (k % 8 == 0) line(1);
      if (k % 4 == 0) line(1);
      break;
    case kUnitPixel:
    case kUnitCentimetre:
      line(2);
      if (k % 5 == 0) line(2);
      break;
    case kUnitPica:
      line(2);
      if (k % 3 == 0) line(2);
      break;
    default: break;
  }
}

// The ticks of one side: along h for a horizontal ruler, along v for a vertical one.
void Ticks(short unit, float z, short end, short base, float x0, short direction, bool vertical) {
  const RulerStep step = GetRulerStep(unit, z);
  // Covers unknown units and a zoom of zero or less, and keeps the division below from dividing by
  // zero.
  if (step.spacing <= 0) return;
  const float f = direction > 0 ? 0.5f : -0.5f;
  float s = step.spacing;
  // The half rounds the count to the nearest tick, so the last one may lie up to half a spacing
  // past `end`.
  long n = TruncToLong(f + (end - x0) / s);
  if (direction < 0) s = -s, n = -n;
  float x = x0 + f;
  short labelCount = 0;
  for (long k = 1; k <= n; ++k) {
    // The sum keeps its fraction and only the drawn position is cut to a pixel; adding whole-pixel
    // steps would drift.
    x += s;
    const short at = short(TruncToLong(x));
    if (vertical) {
      MoveTo(base, at);
      DrawTick(unit, z, k, -1, 0);
    } else {
      MoveTo(at, base);
      DrawTick(unit, z, k, 0, -1);
    }
    if (++labelCount == step.labelEvery) {
      if (vertical) {
        DrawLabelVert(x, x0, z, step.unitValue, direction);
      } else {
        DrawLabelHor(x, x0, z, step.unitValue, direction);
      }
      labelCount = 0;
    }
  }
}

// The number of a label: its distance from the zero point in units, positive on both sides.
void LabelText(float x, float x0, float z, short u, short direction, Str255 text) {
  // Takes off the half pixel that Ticks added to x. For inches at zoom 1, tick 16 is 16 * 4.5 = 72
  // pixels out and reads 1.
  const float d = direction > 0 ? x - 0.5f - x0 : x0 - x - 0.5f;
  const long value = TruncToLong(0.5f + d / z / u);
  // A Pascal string: the digits start at byte 1 and their count goes into byte 0.
  text[0] = uint8_t(std::snprintf(reinterpret_cast<char*>(text + 1), 254, "%ld", value));
}

float Zoom(long num, long den) { return den == 0 ? 1.0f : float(num) / float(den); }

}  // namespace

void Hor(short unit, float zoom, short end, short base, float x0, short direction) {
  Ticks(unit, zoom, end, base, x0, direction, false);
}

void Vert(short unit, float zoom, short end, short base, float x0, short direction) {
  Ticks(unit, zoom, end, base, x0, direction, true);
}

void DrawLabelHor(float x, float x0, float zoom, short unitValue, short direction) {
  Line(0, -1);
  Str255 text;
  LabelText(x, x0, zoom, unitValue, direction, text);
  Move(short(-StringWidth(text) / 2), -1);
  DrawString(text);
}

void DrawLabelVert(float x, float x0, float zoom, short unitValue, short direction) {
  Line(-1, 0);
  Str255 text;
  LabelText(x, x0, zoom, unitValue, direction, text);
  Move(short(-StringWidth(text)), 4);
  DrawString(text);
}

void DrawScaleHor(short left, short top, short width, short height, short zero, short unit,
                  long num, long den) {
  const float z = Zoom(num, den);
  // `left` is not added, so `zero` counts from the port's origin.
  const float x0 = zero * z;
  const short bottom = short(top + height);
  static const unsigned char kZero[] = {1, '0'};
  // Ticks starts at k = 1 on both sides, so the zero mark is drawn here, once.
  MoveTo(short(TruncToLong(x0)), bottom);
  Line(0, -5);
  Move(short(-StringWidth(kZero) / 2), -1);
  DrawString(kZero);
  Hor(unit, z, short(left + width), bottom, x0, 1);
  Hor(unit, z, left, bottom, x0, -1);
}

void DrawScaleVer(short left, short top, short width, short height, short zero, short unit,
                  long num, long den) {
  const float z = Zoom(num, den);
  const float x0 = zero * z;
  const short right = short(left + width);
  static const unsigned char kZero[] = {1, '0'};
  MoveTo(right, short(TruncToLong(x0)));
  Line(-5, 0);
  Move(short(-StringWidth(kZero)), 4);
  DrawString(kZero);
  Vert(unit, z, short(top + height), right, x0, 1);
  Vert(unit, z, top, right, x0, -1);
}
