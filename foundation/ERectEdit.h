// Resize handles of a turned rectangle and the edits the tools make with them. Handles 1-4 are
// the corners, 5-8 the middles of the top, right, bottom and left edges. A turned ERect is
// edited in its own axes: unrotated about corner 1, edited, and turned back.
#pragma once
#include "foundation/Geometry.h"

enum InsetMode : unsigned char {
  kInsetFree = 0,
  kInsetProportional = 1,
  kInsetHorizontal = 2,
  kInsetVertical = 3
};

void OffsetERect(ERect& er, short dh, short dv);
void InsetERect(ERect& er, short dh, short dv);
// The point of a handle; any other handle number gives (0, 0).
void RptERect(const ERect& er, short handle, Point& point);
short OppositeHandle(short handle);
// Rebuilds the ERect as the normalised rectangle between corner `handle` (1-4) and its diagonal.
void RightERect(ERect& er, short handle);
void SetERect(ERect& er, short anchor, short width, short height, double angle,
              const ERect& reference);
void Inset1ERect(ERect& er, short dh, short dv, short handle, const ERect& reference,
                 unsigned char mode);
// Moves a handle to `point` keeping the rectangle square; `point` is turned into the frame's axes.
void ERect2ERectProp(ERect& er, short handle, Point& point, const ERect& reference);
