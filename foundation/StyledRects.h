// Rectangle and rounded-rectangle outlines at any angle in the line styles: every stroke is a
// filled polygon built from the frame's RectInfo and turned about its origin.
#pragma once
#include "foundation/Geometry.h"

// The outline on the sides named by the record's `sides`; a pen width of 0 draws nothing.
void DrawStyledRect(RectInfo& ri);
void FrameStyleRect(RectInfo& ri);
// One stroke band of width w around the rectangle, on the chosen sides, turned about centre.
void FillingRect(RectInfo& ri, short w, Borders sides, Point centre);
// The 2(n + 1) points of one stroke along n (2 or 3) adjacent sides, between the inner and outer
// records' edges.
void CalckStyleRectRgn(const RectInfo& inner, const RectInfo& outer, Borders sides, short n,
                       Point* points, Point centre);
// Lines from corner 1 round to corner 1; inside an open polygon this records the rectangle.
void DrawFrame(const ERect& er, unsigned char = 0);
// Squares up corners turned by exactly 0, 90, 180 or 270 degrees.
void RghtERect(ERect& er);
// The thin outline of the turned frame with the current pen.
void FrameRI(const RectInfo& ri);

// Underlay codes: -2 white alone, -3 light green then the outline, -4 light green alone, other
// codes that colour constant then the outline.
void DrawRoundCornRect(RectInfo* ri, long underlay);
void FillRoundCornRect(RectInfo* ri, short inset, short w);
// Draws (or records) the rounded outline shrunk by `inset`; corner radius a quarter of the
// smaller side.
void BuildRCRectRgn(const RectInfo* ri, short inset, short = 0);
