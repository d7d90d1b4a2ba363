// Curves in floating point: a point, a cubic segment of four points, and a curve made of
// segments kept in one handle: a signed 16-bit segment count, then the segments back to back
// from byte 2, so the block is 2 + 64 x count bytes. In memory the numbers are the machine's;
// the curve frame writes them big-endian when it stores a curve.
//
// The functions below move, scale, turn, reverse and inset curves, flatten them into lines of
// the current port (by halving until a piece's ends are close), paint styled strokes and
// measure lengths. The ones that take a block work in place.
#pragma once
#include "platform/MacTypes.h"
#include "platform/QuickDraw.h"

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
// A copy of the block; null for a null curve or when memory is short.
TBezierComplex** CopyTBezierComplex(TBezierComplex** curve);
void DisposeTBezierComplex(TBezierComplex** curve);
// The stored count; 0 for a null curve.
SInt16 GetTBezierCount(TBezierComplex** curve);
// Segment `index` from 0; a segment outside the block reads as zeros and is not written.
TPsCurve GetTBezierSegment(TBezierComplex** curve, SInt16 index);
void SetTBezierSegment(TBezierComplex** curve, SInt16 index, const TPsCurve& segment);

// The straight segment from a to b, its control points a third and two thirds of the way.
TPsCurve StraightTPsCurve(const TdPoint& a, const TdPoint& b);
TdPoint ToTdPoint(const Point& p);

// ---- Transforms -----------------------------------------------------------------------------

void OffsetCurve(TPsCurve* curve, short dh, short dv);
void OffsetComplexBezier(TBezierComplex** curve, short dh, short dv);  // nothing for (0, 0)
void ScaleCurve(TPsCurve& curve, double sx, double sy);
// By num / den on both axes; nothing when the ratio is exactly 1.
void ScaleComplexBezier(TBezierComplex** curve, short num, short den);
void ScaleComplexBezier(TBezierComplex** curve, double sx, double sy);  // nothing for (1, 1)
// Turns n points about the centre, counter-clockwise on screen for positive degrees.
void RotateTdPoint(TdPoint* points, short n, Point centre, double degrees);
void RotateCurve(TPsCurve* curve, Point centre, double degrees);
void RotateComplexBezier(TBezierComplex** curve, Point centre, double degrees);  // nothing for 0
// The same segment traversed the other way.
void ReverseCurve(TPsCurve& curve);

// ---- Points ---------------------------------------------------------------------------------

void Point2TdPoint(Point p, TdPoint& out);
void AveragePoints(TdPoint& a, TdPoint b);  // a becomes the midpoint
// Point n of a segment: 0 start, 1 first control, 2 second control, 3 end; any other n leaves
// the result as it was. The Point form truncates toward zero.
void GetCurvePoint(TPsCurve& curve, short n, TdPoint& out);
void GetCurvePoint(TPsCurve& curve, short n, Point& out);
// The two cubic control points of the quadratic segment with control q and ends ends[0..1].
void QdToPScriptPoints(TdPoint q, TdPoint* ends, TdPoint* out);
// With asIs, out takes the four points. Otherwise the cubic of the four points is split at its
// middle: out takes the first half and pts is rewritten to the second.
void PointsToCurve(TdPoint* pts, TPsCurve& out, UInt8 asIs);
// The halves of a segment split at t = 1/2.
void SplitCurve(const TPsCurve& curve, TPsCurve& first, TPsCurve& second);

// ---- Drawing --------------------------------------------------------------------------------

// Handle bits of FramePsCurve and DrawCurveControlPoints.
enum : UInt8 {
  kCurveStartHandle = 1,
  kCurveEndHandle = 2,
  kCurveControl1Handle = 4,
  kCurveControl2Handle = 8
};

// Lines from the pen to the segment's end, through the points of its halves, with the asked
// handles; the caller places the pen at the first segment's start.
void FramePsCurve(TPsCurve* curve, UInt8 handles);
void DrawCurveControlPoints(const TPsCurve* curve, UInt8 handles);
void DrawRect(TdPoint at, UInt8 fill);  // a 4-point square handle, painted or framed
void DrawOval(TdPoint at);              // a 6-point round handle, painted
// The bounds of the points a trace of the curve goes to (truncated as the port takes them),
// found without a port; false for an empty curve.
bool TracedBounds(TBezierComplex** curve, Rect& bounds);
// Traces the whole curve moved by the offset (inside an open polygon or region).
void OutlineStyledBezier(TBezierComplex** curve, Point offset);
// A one-pixel line for w of 1 or less; else a ribbon w wide on the curve's inset side, painted,
// and the block is left inset by w.
void FillComplexCurve(TBezierComplex** curve, short w);
// Traces outer forwards, a line to inner's end, inner backwards and a line back to outer's start:
// the outline of the band between two curves (inside an open polygon or region).
void OutlineRibbon(TBezierComplex** outer, TBezierComplex** inner);
// The curve stroked in a line style at a width, strokes lying inwards from the curve; the block
// itself is never changed.
void DrawStyledBezier(TBezierComplex** curve, Point offset, short width, short style);

// ---- Insetting and length -------------------------------------------------------------------

// The offset moving a point d units right of the direction of travel taken between two of the
// segment's points (which 1 start-control1, 2 start-control2, 3 control1-end, 4 control2-end);
// out is left as it was when d or the direction's length is 0.
void CalcInsetVector(const TPsCurve* curve, short which, short d, TdPoint& out);
void InsetCurve(TPsCurve* curve, short d);                // nothing for d of 1 or less
void InsetComplexCurve(TBezierComplex** curve, short d);  // nothing for |d| < 2
// The length along the segment, by halving until the ends are close.
double GetCurveLength(TPsCurve* curve);
