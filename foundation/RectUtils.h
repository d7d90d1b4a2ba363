// Small rectangle helpers, the clip bounds of the current port and colour shading.
#pragma once
#include "platform/MacTypes.h"
#include "platform/QuickDraw.h"

// Top and left the smaller, bottom and right the larger of the two.
void MakeMaxRect(const Rect* a, const Rect* b, Rect* out);
// True when the rectangle lies inside the bounds (their intersection is the rectangle).
Boolean TestInsideRect(const Rect* r, const Rect* bounds);
// Limits a move (offset.h, offset.v) so that the moved rectangle stays inside the bounds.
void TestOffsetRect(Point* offset, const Rect* r, const Rect* bounds);
// A rectangle of zero width or height is widened to one pixel.
void InsetNullRect(Rect* r);
// Orders the edges: top at most bottom, left at most right.
void RightRect(Rect* r);
// A copy of r with its edges ordered.
inline Rect Normalized(Rect r) {
  RightRect(&r);
  return r;
}
void OffsetRectToNull(Rect* r);
// Whether the ordered rectangle is narrower than minWidth (with `both`: and lower than
// minHeight); `out`, when given, is the ordered rectangle widened to the minimums.
Boolean TestMinRect(const Rect* r, short minWidth, short minHeight, Boolean both, Rect* out);

// The bounds of the current port's clip region.
void GetClipRect(Rect* r);
// Shades a colour toward white: its saturation scaled to `percent`, or a grey's value raised
// by the rest (unless `lightenGreys` is false); 100 or more leaves it unchanged.
void RGB2ShadeRGB(RGBColor* color, short percent, bool lightenGreys = true);
