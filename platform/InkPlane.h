// A world's pixels kept one bit each while all that is drawn into it is one ink on white: a
// symbol drawn at print resolution, erased and read label after label, then stays in the
// processor's nearest cache instead of streaming a 32-bit image. Only platform/ includes this.
#pragma once
#include <cairo.h>

#include <bit>
#include <cstdint>

#include "platform/QuickDraw.h"

// cairo keeps a one-bit pixel x at bit x & 31 of word x >> 5 on a little-endian machine and
// counts from the top bit on a big-endian one; the plane's readers see the first order.
inline uint32_t LogicalBits(uint32_t word) {
  if constexpr (std::endian::native == std::endian::little) return word;
  uint32_t r = 0;
  for (int i = 0; i < 32; ++i, word >>= 1) r = (r << 1) | (word & 1);
  return r;
}

// 32 bits of a row of words from bit `at` on (bits past `words` words read as 0).
inline uint32_t Bits32At(const uint32_t* row, int words, int at) {
  const int w = at >> 5, shift = at & 31;
  const uint64_t low = w < words ? LogicalBits(row[w]) : 0;
  const uint64_t high = shift && w + 1 < words ? LogicalBits(row[w + 1]) : 0;
  return uint32_t(((high << 32) | low) >> shift);
}

// The plane of one port. While it is active the port's 32-bit image is stale: PortSurface and
// PortCairo settle the plane into the image before anything else draws or reads there.
struct InkPlane {
  cairo_surface_t* bits = nullptr;  // A1 over the image: 1 where ink, 0 where white
  bool active = false;
  bool inked = false;  // whether `ink` is known yet
  uint32_t ink = 0;    // the 32-bit pixel of the ink, as cairo writes it
  int words = 0;       // words a row
  uint32_t* data = nullptr;  // the first row's words: cairo keeps an image's pixels in place

  const uint32_t* Row(int y) const { return data + size_t(y) * size_t(words); }
  bool Inked(int x, int y) const { return (Bits32At(Row(y), words, x) & 1) != 0; }
};

// White as the 32-bit image holds it.
constexpr uint32_t kWhitePixel = 0xFFFFFFFFu;

// Fills the rectangles of `area` (local coordinates, inside the image) with `pixel`. Makes the
// plane active when the port may keep one and `area` whitens the whole image; false, with
// nothing drawn, when the plane is not active or cannot hold the pixel (a second ink).
bool InkPlaneFill(GrafPtr port, const cairo_region_t* area, uint32_t pixel);
// Shows glyphs in `pixel` into the active plane, clipped to the port's clip; false, with nothing
// drawn, when the plane is not active or cannot hold the pixel.
bool InkPlaneGlyphs(GrafPtr port, cairo_scaled_font_t* font, const cairo_glyph_t* glyphs,
                    int count, uint32_t pixel);
// Writes the active plane into the port's 32-bit image and leaves it inactive.
void SettleInkPlane(GrafPtr port);
void DisposeInkPlane(GrafPtr port);
