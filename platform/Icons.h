// Icons from icon resources, drawn into the current port.
//
// A stored colour image ('cicn', and the body of a 'crsr'): width, height (16 each), palette
// count (16), the palette's colours (red, green, blue, 16 each), then one palette index per
// pixel, row by row (255: transparent). A stored 'ICN#': a 32 x 32 one-bit image and its mask
// (128 bytes each, rows of 4 bytes, bit 7 of each byte leftmost); an 'ICON' is the image alone. A
// stored 'SICN': one or more 16 x 16 one-bit images (32 bytes each).
#pragma once
#include <span>
#include <vector>

#include "platform/QuickDraw.h"

struct ColorImage {
  SInt16 width = 0;
  SInt16 height = 0;
  std::vector<RGBColor> palette;
  std::vector<UInt8> pixels;  // palette indexes; kTransparentPixel shows nothing
};
constexpr UInt8 kTransparentPixel = 255;
using CIconHandle = ColorImage**;

// Reads a colour image from the front of `bytes`; the bytes it took in *used.
bool DecodeColorImage(std::span<const uint8_t> bytes, ColorImage* image, size_t* used);

struct IconFamily {
  UInt8 image[128] = {};
  UInt8 mask[128] = {};
};
bool DecodeIconFamily(std::span<const uint8_t> bytes, IconFamily* icon);

// Loaded once and kept for the run; null when missing or damaged.
CIconHandle GetCIcon(SInt16 iconID);
void DisposeCIcon(CIconHandle icon);  // icons are kept; nothing to do

enum IconTransform { kTransformNone = 0, kTransformDisabled = 1 };
// Draws the icon scaled into r; disabled icons are drawn faded.
void PlotCIcon(const Rect* r, CIconHandle icon, IconTransform transform = kTransformNone);
// 'ICON' id, a 32 x 32 one-bit image without a mask (128 bytes), opaque black on white into r;
// false when it is missing or damaged.
bool PlotIconBW(const Rect* r, SInt16 iconID);
// 'ICN#' id (mask and image) into r; false when it is missing or damaged.
bool PlotIconID(const Rect* r, SInt16 iconID, IconTransform transform = kTransformNone);
// The pixels of 'ICN#' id's mask, as a region placed in r (scaled to its size); false when missing.
bool IconIDToRgn(RgnHandle rgn, const Rect* r, SInt16 iconID);
