// Text along a path: the characters of a frame's path text placed one after another along a
// curve, each turned to follow it. A character's distance along the path is the width of the
// characters before it in the port's font; within a segment the parameter is taken as
// proportional to the distance (t = distance in the segment / the segment's length).
#pragma once
#include "foundation/XMap.h"
#include "frames/TBezTextInfo.h"
#include "frames/TBezierComplex.h"
#include "platform/FixMath.h"

#include <vector>

// Where a character goes: its pen location and its angle in degrees.
struct PathGlyph {
  long index;
  Point at;
  double degrees;
};

// The places of the first `length` characters of the block's text along the path, measured in
// the port's font; characters whose distance reaches the path's end have none.
std::vector<PathGlyph> PlaceTextOnPath(const TBezTextInfo& info, long length,
                                       TBezierComplex** path);
// Draws the first `length` characters of the block's text along the path (local coordinates of
// the current port), in the block's font name and colour at the port's text size, inside the clip
// rectangle (null: the bounds of the port's clip). The caller sets the port's font, size and
// face, with which the advances are measured, and owns the path. Characters whose distance
// reaches the path's end are dropped.
void DrawTextOnPath(TBezTextInfo& info, long length, TBezierComplex** path, Rect* clip);
// out[i]: the length of segments 0 to i together, 16.16 fixed.
void CalcComplexCurveLengths(TBezierComplex** path, long* out);
// The point at parameter t and the direction of the tangent there in degrees, counter-clockwise
// from rightwards on screen (0 right, 90 up, 180 left, 270 down), both 16.16 fixed; returns
// the angle.
long GetCurvePointAngle(TPsCurve* curve, double t, FixPoint& point, long& angle);
