// Regions: arbitrary pixel areas kept as banded rectangle sets. Shapes become regions by
// scan conversion (OpenRgn ... CloseRgn, see QuickDraw.h). All coordinates are local pixels.
#pragma once
#include "platform/MacTypes.h"

struct OpaqueRgnHandle;
using RgnHandle = OpaqueRgnHandle*;

RgnHandle NewRgn();              // empty
void DisposeRgn(RgnHandle rgn);  // null is ignored

void SetEmptyRgn(RgnHandle rgn);
void RectRgn(RgnHandle rgn, const Rect* r);  // an empty rectangle gives an empty region
void SetRectRgn(RgnHandle rgn, short left, short top, short right, short bottom);
void CopyRgn(RgnHandle src, RgnHandle dst);

// dst may be one of the sources.
void UnionRgn(RgnHandle a, RgnHandle b, RgnHandle dst);
void DiffRgn(RgnHandle a, RgnHandle b, RgnHandle dst);  // a minus b
void SectRgn(RgnHandle a, RgnHandle b, RgnHandle dst);
void XorRgn(RgnHandle a, RgnHandle b, RgnHandle dst);

// Positive dh, dv shrink the region, negative ones grow it.
void InsetRgn(RgnHandle rgn, short dh, short dv);
void OffsetRgn(RgnHandle rgn, short dh, short dv);

Boolean PtInRgn(Point pt, RgnHandle rgn);
Boolean RectInRgn(const Rect* r, RgnHandle rgn);  // true when they share at least one pixel
Boolean EmptyRgn(RgnHandle rgn);
Boolean EqualRgn(RgnHandle a, RgnHandle b);
Rect* GetRegionBounds(RgnHandle rgn, Rect* bounds);  // (0,0,0,0) for an empty region

// The pixels of a one-byte-per-pixel mask whose byte is at least `threshold`, with the mask's
// first pixel at `topLeft`. Used to turn rendered coverage (bitmaps, glyphs) into regions.
void SetRgnFromMask(RgnHandle rgn, const uint8_t* mask, int width, int height, int rowBytes,
                    Point topLeft, uint8_t threshold = 128);

// The region's rectangles, top to bottom, left to right within a band; (0,0,0,0) past the end.
int CountRgnRects(RgnHandle rgn);
Rect GetRgnRect(RgnHandle rgn, int index);
