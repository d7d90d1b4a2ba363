// A one-bit copy of part of a port and its turned painting: how text and symbols at other
// angles than 0 reach a port that cannot turn text itself. Works only through the port calls.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/QuickDraw.h"

struct BarBitmap {
  int32_t width = 0, height = 0;
  std::vector<uint8_t> black;  // row by row, 1 where the pixel is dark
  bool At(int32_t x, int32_t y) const {
    return x >= 0 && y >= 0 && x < width && y < height && black[size_t(y) * width + x];
  }
};

// The dark pixels of `area` of `port` (the current port is kept).
BarBitmap CaptureDarkPixels(GrafPtr port, const Rect& area);

// Paints the bitmap's dark pixels into the current port with the pen, turned by `degrees`
// counter-clockwise about its point (pivotX, pivotY), which lands on `target`. Quarter turns
// are exact.
void PaintTurnedBitmap(const BarBitmap& bitmap, double pivotX, double pivotY, Point target, double degrees);

// The bounding box of `r` turned counter-clockwise by `degrees` about its top-left corner.
Rect TurnedBounds(const Rect& r, double degrees);
