// DrawBarCode's drawing, straight into the current port: the symbol, or the placeholder for
// data that cannot be encoded, inside its frame, turned by the record's angle.
#pragma once
#include "barcode/BarInfo.h"

// The content of the symbol's frame (its top-left at `frameTopLeft`, the symbol inside the
// margin), clipped to the frame: what a picture of the symbol records. `info` is a working
// copy whose text size GetTextSize has set. Returns Draw's result.
short DrawBarCodeFrame(TBarInfo& info, short drawRes, Point frameTopLeft);

// Renders the record at `drawRes` into the current port with the top-left of the (turned)
// frame at `where`; `outRect` receives the symbol rectangle at `placeRes` placed at the
// record's origin, or for a turned symbol the bounds of that rectangle turned about its
// top-left corner. The frame's pixels are turned by whole degrees (exact at quarter turns).
// Returns 1 when the data was drawn, 0 when the placeholder was.
short DrawBarCodeInPort(const TBarInfo& info, short drawRes, short placeRes, Point where, Rect& outRect);
