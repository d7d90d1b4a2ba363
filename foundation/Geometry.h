// Frame geometry records and the plain functions that convert, turn, scale and inset them.
// Angles are degrees, counter-clockwise on screen; points are turned in double precision and
// truncated toward zero. Nothing here allocates or keeps state.
#pragma once
#include "platform/MacTypes.h"

// The geometry of every frame; stored as the first 22 bytes of its attribute block
// (see RectInfoRecord.h).
struct RectInfo {
  Point origin;      // top-left of the unrotated frame and centre of rotation
  Point size;        // v height, h width; for a line the end minus the start
  float angle = 0;   // degrees, counter-clockwise
  float length = 0;  // a line's length; an arc frame's quarter number
  int16_t penWidth = 0;
  int16_t lineStyle = 0;
  uint8_t sides = 0;  // side flags, or for a line start shape << 4 | end shape
  uint8_t pad = 0;
  friend bool operator==(const RectInfo&, const RectInfo&) = default;
};

struct LineInfo {
  Point start;
  Point end;
  uint8_t startShape = 0;
  uint8_t endShape = 0;
  int16_t penWidth = 0;
  int16_t lineStyle = 0;
  friend bool operator==(const LineInfo&, const LineInfo&) = default;
};

// A turned rectangle: corners clockwise from the unrotated top-left (corners[0] is corner 1).
struct ERect {
  Point corners[4];
  float angle = 0;
  friend bool operator==(const ERect&, const ERect&) = default;
};
// Whether corner 1 and corner 2 share a row and the angle is 0.
inline bool IsUnrotated(const ERect& er) {
  return er.corners[0].v == er.corners[1].v && er.angle == 0.0f;
}

// A set of rectangle sides.
using Borders = unsigned char;
enum : Borders {
  kBorderTop = 1,
  kBorderRight = 2,
  kBorderBottom = 4,
  kBorderLeft = 8,
  kBorderAll = 255
};

// Conversion to an integer toward zero; NaN gives 0 and huge values saturate.
long TruncToLong(double x);

// RectInfo construction and conversion.
void EmptyRI(RectInfo& ri);
void SetRI(RectInfo& ri, const Point& origin, short width, short height, short angle,
           short penWidth, short lineStyle);
void Rect2RI(const Rect& r, RectInfo& ri);
void RectAlfa2RI(const Rect& r, double angle, RectInfo& ri);
void RI2Rect0(const RectInfo& ri, Rect& r);
void RI2Rect(const RectInfo& ri, Rect& r);
void RI2ERect0(const RectInfo& ri, ERect& er);
void RI2ERect(const RectInfo& ri, ERect& er);
void ERect2RI(const ERect& er, RectInfo& ri);
void Rect2ERect(const Rect& r, ERect& er);
void ERect2Rect(const ERect& er, Rect& r);
void ERect2Rect0(const ERect& er, Rect& r);
// Unrotates in place about corner 1 (edge lengths rounded); the angle keeps its value.
void ERect2ERect0(ERect& er);
// Turns the corners about `point` by the ERect's own angle.
void ERect02ERectCenter(ERect& er, const Point& point);

// Lines.
void SetLI(Point start, double length, double angle, LineInfo& li);
void LI2RI(const LineInfo& li, RectInfo& ri);
void RI2LI(const RectInfo& ri, LineInfo& li);
void RotateLI(RectInfo& ri, double angle, const Point& point);
// Length of (dx, dy) and its direction in degrees (right 0, up 90, left 180, down -90);
// a zero vector beeps and gives 0 and 0.
double GetAngleLen(double dx, double dy, double* angle);
double GetAngleLenP(const Point& a, const Point& b, double* angle);
// As GetAngleLenP, without the beep.
double CalckAngle(const Point& a, const Point& b, double* angle);

// Turning, scaling and insetting.
void RotatePoint(Point* points, short count, Point origin, double angle);
void RotateRI(RectInfo& ri, double angle, const Point& point);
void RI2ScaleRI(RectInfo& ri, short num, short den);
long ScaleLNum(long x, short num, short den);
// The same for a 16-bit value, saturated at the 16-bit range instead of wrapping.
short ScaleSNum(short x, short num, short den);
float ScaleFNum(float x, short num, short den);
void InsetRI(RectInfo& ri, short dh, short dv);
void RI2SRI(RectInfo& ri, short w, Borders sides);
void RI2SRIOffset(RectInfo& ri, short w, Borders sides);
