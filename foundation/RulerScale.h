// The scale of a ruler: a zero mark, tick marks at a spacing set by the measurement unit and the
// zoom, taller ticks at regular counts, and numbers counting units outward from the zero point.
// The caller owns the port, erases the ruler and sets the pen, text font and size.
#pragma once
#include "foundation/Numbers.h"
#include "platform/MacTypes.h"

// How a unit is ticked at a zoom: tick spacing in pixels, ticks per number, and the points one
// counted unit stands for (the rulers count a centimetre as 28 points). Zero spacing for codes
// that are not units.
struct RulerStep {
  float spacing = 0;
  short labelEvery = 0;
  short unitValue = 0;
};
RulerStep GetRulerStep(short unit, float zoom);

// left, top, width, height of the ruler area, zero position in unzoomed units, unit, zoom.
void DrawScaleHor(short left, short top, short width, short height, short zero, short unit,
                  long num, long den);
void DrawScaleVer(short left, short top, short width, short height, short zero, short unit,
                  long num, long den);
// The ticks on one side of the zero point x0 (pixels), out to `end`; direction +1 or -1.
void Hor(short unit, float zoom, short end, short base, float x0, short direction);
void Vert(short unit, float zoom, short end, short base, float x0, short direction);
// Lengthens the current tick by a pixel and draws its number beside it.
void DrawLabelHor(float x, float x0, float zoom, short unitValue, short direction);
void DrawLabelVert(float x, float x0, float zoom, short unitValue, short direction);
