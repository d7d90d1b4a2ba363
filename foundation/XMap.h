// 16.16 fixed-point rotation: a 2 by 2 matrix, points, and the turned-rectangle record that the
// pixel-map rotation works from.
#pragma once
#include "platform/MacTypes.h"

// x' = a·x + c·y, y' = b·x + d·y, with x horizontal and y vertical.
struct XMap {
  Fixed a = 0x10000, b = 0, c = 0, d = 0x10000;
  friend bool operator==(const XMap&, const XMap&) = default;
};

struct FixPoint {
  Fixed h = 0;
  Fixed v = 0;
  friend bool operator==(const FixPoint&, const FixPoint&) = default;
};

struct E_Rect {
  Rect source;
  Rect bounds;        // bounding box of the turned source
  int16_t angle = 0;  // whole degrees
  XMap map;
  Point corners[4];  // the turned top-left, top-right, bottom-right and bottom-left
};

void InitXMap(XMap* map);
bool IdentityXMap(const XMap* map);
Fixed DtrmXMap(const XMap* map);
// Leaves a map with determinant 0 unchanged.
void InvertXMap(XMap* map);
// Adds a counter-clockwise turn by `angle` (Fixed degrees) after the map.
void RotateXMap(XMap* map, Fixed angle);
// m := m·n: applying the result applies m first, then n.
void ConcateXMap(XMap* m, const XMap* n);
void RotateFixPoint(const XMap* map, Fixed* x, Fixed* y);
// Whole-number points; results rounded to nearest, halves away from zero.
void RotateShortPt(const XMap* map, short* x, short* y);
void ExtendRect(Rect* r, Point p);
// Transforms the corners of `r` (each stored in its out point when given) and replaces `r` by
// their bounding box.
void RotateRect(const XMap* map, Rect* r, Point* c1, Point* c2, Point* c3, Point* c4);
void SetE_Rect(E_Rect* er, const Rect* source, short angle);
void Pt2FixPt(const Point& p, FixPoint& fp);
void RotateFixPoints(FixPoint origin, FixPoint* points, Fixed angle, short count);
