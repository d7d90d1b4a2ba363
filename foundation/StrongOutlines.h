// Unrotated outlines drawn with the platform's square pen, whose pixels hang below and to the
// right of the pen position: rectangles, rounded rectangles, ovals, arcs and horizontal or
// vertical lines in the line styles, and the conversions between an arc frame's quarter (0-3:
// bottom-left, bottom-right, top-right, top-left of the full oval) and the platform's arc angles.
#pragma once
#include "foundation/Geometry.h"

struct ArcInfo {
  Rect bounds;       // the full oval
  short startAngle;  // 0 at twelve o'clock, clockwise
  short arcAngle;
  short penWidth;
  short lineStyle;
};

// Underlays of these functions (any code but -1) are white, drawn before the outline.
void DrawStyleStrongRect(const Rect* r, unsigned char sides, short style, short width,
                         long underlay);
void FrameStyleStrongRect(const Rect* r, short style, short width);
void DrawStyleStrongRRect(const RectInfo& ri, long underlay);
void FrameStyleStrongRRect(const RectInfo& ri);
void DrawStyleStrongOval(const Rect* r, short style, short width, long underlay);
void FrameStyleStrongOval(const Rect* r, short style, short width);
void DrawStyleStrongArc(const ArcInfo& arc, long underlay);
void FrameStyleStrongArc(const ArcInfo& arc);

// A horizontal (vS = vE) or vertical line; a negative width lays the strokes on the other side;
// style -1 counts as 1. Underlay: -2 light green then the line, -3 light green alone, others
// white then the line. The joins shorten the strokes where two lines meet at a corner.
void DrawStyleStrongLine(short hS, short vS, short hE, short vE, short style, short width,
                         long underlay, unsigned char joinStart, unsigned char joinEnd);
// Styles 7-9 of DrawStyleStrongLine (underlay and joins unused).
void DrawStyleStrongLine1(short hS, short vS, short hE, short vE, short style, short width,
                          long underlay, unsigned char joinStart, unsigned char joinEnd);

short GetConerWidth(const Rect& r);
// Widens the quarter's rectangle to the full oval and gives its arc angles; returns the
// quarter's width.
short GetArcAngle(short quarter, Rect& r, short& startAngle, short& arcAngle);
short Rect2ArcQuarta(const Rect& r);
short Angle2ArcQuatra(double angle);
