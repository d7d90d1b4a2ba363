// Line styles, the strokes and gaps a style makes of a pen width, the end shapes of lines and
// the drawing of a styled line between any two points. A line is laid out horizontally from its
// start point to the right and turned about the start by its direction, so it works at any angle.
#pragma once
#include "foundation/Geometry.h"

enum LineStyle : short {
  kStyleNone = 0,
  kStyleSolid = 1,
  kStyleDouble = 2,
  kStyleThinThick = 3,
  kStyleThickThin = 4,
  kStyleThinThickThin = 5,
  kStyleThickThinThick = 6,
  kStyleLongDashes = 7,
  kStyleShortDashes = 8,
  kStyleRoundDots = 9,
};

enum EndShape : unsigned char {
  kEndPlain = 0,
  kEndDot = 1,
  kEndArrow = 2,
  kEndSweptArrow = 3,
  kEndNotchedBlock = 4,
  kEndBlock = 5,
  kEndLargeDot = 6,
};

// Underlay codes: -1 none; -2, -3, -4 and colour constants mean what each drawing entry point says.
constexpr long kNoUnderlay = -1;

// The five stroke parameters p0-p4 (first stroke, first gap, second stroke, second gap, third
// stroke) of a style at a width; -1 marks a value that does not exist.
void CalkLineParam(short style, short width, short* params);
constexpr short kNoStroke = -1;

// The arrow factor and arrow size of a pen width.
double ArrowFactor(short width);
short ArrowSize(short width);

// Records a closed polygon through the points and paints it. With `flat` the pen is set to 1 × 1
// first, and a polygon whose first and fourth points coincide is framed instead (the previous pen
// is then restored).
void FillingPoly(const Point* points, short count, unsigned char flat);
void OutlinePoint(const Point* points, short count);
void GeneratePolyFrame(const Point* points, short count, Rect* bounds);

// What CalckAroundPoint builds.
enum AroundPart : unsigned char {
  kAroundBody = 0,
  kAroundEnd = 1,
  kAroundStart = 2,
  kAroundWhole = 3
};
constexpr short kMaxAroundPoints = 16;

// The outline points of a line laid horizontally from its start to the right (callers turn them
// about the start by the line's direction). `points` has room for kMaxAroundPoints. With `plain`
// the body lies below the line and the end shapes count as plain. End-shape codes above 6 count
// as plain.
void CalckAroundPoint(const LineInfo& li, unsigned char plain, unsigned char what, Point* points,
                      short* count, short inset);

// Draws a line in its style and width with its end shapes, after the underlay.
void DrawStyleDiagonalLine(const LineInfo& li, unsigned char plain, long underlay);
