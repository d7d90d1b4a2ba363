// DrawBarCode: a record's symbol recorded as a picture at the drawing resolution, turned by the
// record's angle through a one-bit pixel map, with its rectangle at the placing resolution.
#pragma once
#include "barcode/BarInfo.h"
#include "platform/Pictures.h"

// The bounding box of `r` turned counter-clockwise by `degrees` about its top-left corner.
Rect TurnedBounds(const Rect& r, double degrees);

// What the symbol's picture records: clipped to `frame` (the symbol rectangle at `drawRes`
// with its top-left at (0, 0)), the symbol inside the margin, or the placeholder box filling
// the frame. `info` is a working copy whose text size GetTextSize has set; its origin is
// moved. Returns Draw's result.
short DrawBarCodeFrame(TBarInfo& info, short drawRes, const Rect& frame);

// The symbol of `info` as a picture drawn at `drawRes` in the current port's font and
// foreground colour (the colour argument is not read), or null after one beep when no picture
// can be opened. `outRect` receives the symbol rectangle at `placeRes` with its top-left at the
// record's origin, or for a turned symbol the bounds of that rectangle turned about its
// top-left corner; the record's symbol rectangle is set to it unmoved. A turned picture holds
// a one-bit image turned by whole degrees, drawn in transparent mode. The caller owns the
// picture. The port's clip is kept and its pen is left normal.
PicHandle DrawBarCode(TBarInfo& info, short drawRes, short placeRes, Rect& outRect,
                      RGBColor& color);
