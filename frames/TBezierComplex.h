// Curves in floating point: a point, a cubic segment of four points, and a curve made of
// segments kept in one handle: a signed 16-bit segment count, then the segments back to back
// from byte 2, so the block is 2 + 64 x count bytes. In memory the numbers are the machine's;
// the curve frame writes them big-endian when it stores a curve.
#pragma once
#include "platform/MacTypes.h"

struct TdPoint {
  double h = 0;  // points; the vertical axis grows downwards
  double v = 0;
  friend bool operator==(const TdPoint&, const TdPoint&) = default;
};

struct TPsCurve {
  TdPoint start, control1, control2, end;
  friend bool operator==(const TPsCurve&, const TPsCurve&) = default;
};

struct TBezierComplex;  // the block; reached through the functions below

constexpr Size kTPsCurveSize = 64;
constexpr Size TBezierComplexSize(SInt16 count) { return 2 + kTPsCurveSize * count; }

// A new curve of `count` zero segments; null when memory is short. The caller disposes it.
TBezierComplex** NewTBezierComplex(SInt16 count);
// The stored count; 0 for a null curve.
SInt16 GetTBezierCount(TBezierComplex** curve);
// Segment `index` from 0; a segment outside the block reads as zeros and is not written.
TPsCurve GetTBezierSegment(TBezierComplex** curve, SInt16 index);
void SetTBezierSegment(TBezierComplex** curve, SInt16 index, const TPsCurve& segment);

// The straight segment from a to b, its control points a third and two thirds of the way.
TPsCurve StraightTPsCurve(const TdPoint& a, const TdPoint& b);
TdPoint ToTdPoint(const Point& p);
