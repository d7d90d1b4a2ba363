// Ovals and quarter arcs at any angle in the line styles: each stroke is a filled band between
// two cubic Bezier outlines, flattened in 16.16 fixed point and turned about the frame's origin.
// An arc frame is one quarter of an oval: quarter 1 runs from corner 1 to corner 3 bulging toward
// corner 4, 2 from corner 2 to 4 toward 3, 3 from 1 to 3 toward 2, 4 from 4 to 2 toward 1.
#pragma once
#include "foundation/Geometry.h"
#include "foundation/XMap.h"

// A cubic Bezier segment: start, first control, second control, end.
struct TPSCurve {
  FixPoint start, control1, control2, end;
};

// `whole` 0 draws the quarter arc of an arc frame; underlay codes as for DrawRoundCornRect.
void DrawStyledOval(RectInfo& ri, unsigned char whole, long underlay);
// One stroke band of width w; both shrink the record by w when they paint a band.
void FillingOval(RectInfo* ri, short w, Point centre);
void FillingArc(RectInfo* ri, short w, Point centre);
// Shrinks all sides (mode above 0) or two sides so that the centre of the oval of quarter 1
// (mode 0 or -1), 2 (-2), 3 (-3) or 4 (-4) stays in place.
void FRI2SmRect(RectInfo* ri, short dh, short dv, short mode);
// Draws (or, inside an open polygon, records) the oval in the record's unrotated rectangle, or
// one quarter of it (1-4; 0 the whole oval), turned about `centre` by the record's angle.
void RotateOval(const RectInfo* ri, short reverse, short quarter, Point centre, unsigned char = 0,
                unsigned char = 0);
// One quarter ellipse from start by corner to end (points[0..2]) turned about centre.
void DrawStyledArc(const FixPoint* points, FixPoint centre, Fixed angle);
void FrameTestCurve(const TPSCurve* curve);
// Pen moves to Fixed coordinates, rounded to the nearest pixel, halves away from zero.
void FixMoveTo(Fixed h, Fixed v);
void FixLineTo(Fixed h, Fixed v);
