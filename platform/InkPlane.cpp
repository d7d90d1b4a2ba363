// The one-bit plane of a world drawn in one ink on white.
#include "platform/InkPlane.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/PortImpl.h"

namespace {

bool CoversImage(GrafPtr port, const cairo_region_t* area) {
  const cairo_rectangle_int_t image = ImageRectLocal(port);
  return cairo_region_contains_rectangle(area, &image) == CAIRO_REGION_OVERLAP_IN;
}

// The plane of a port that may keep one, made on first use; null when cairo cannot make it.
InkPlane* PlaneOf(GrafPtr port) {
  if (port->plane) return port->plane;
  cairo_surface_t* bits = cairo_image_surface_create(CAIRO_FORMAT_A1, port->width, port->height);
  if (cairo_surface_status(bits) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(bits);
    return nullptr;
  }
  port->plane = new InkPlane;
  port->plane->bits = bits;
  port->plane->words = cairo_image_surface_get_stride(bits) / 4;
  port->plane->data = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(bits));
  return port->plane;
}

// The bit the plane holds for a pixel, or -1 when it cannot hold it: the first ink is taken, a
// second one cannot be.
int BitOf(InkPlane& plane, uint32_t pixel) {
  if (pixel == kWhitePixel) return 0;
  if (!plane.inked) {
    plane.inked = true;
    plane.ink = pixel;
  }
  return pixel == plane.ink ? 1 : -1;
}

// Sets or clears pixels [from, to) of rows [top, bottom). The words and their masks are found
// once: the rows of a bar are many and alike.
void FillBits(uint32_t* data, int words, int top, int bottom, int from, int to, bool ink) {
  const int first = from >> 5, last = (to - 1) >> 5;
  uint32_t firstMask = ~0u << (from & 31);
  const uint32_t lastMask = to - last * 32 == 32 ? ~0u : (1u << (to - last * 32)) - 1;
  if (first == last) firstMask &= lastMask;
  auto apply = [ink](uint32_t& word, uint32_t logicalMask) {
    const uint32_t mask = LogicalBits(logicalMask);
    word = ink ? word | mask : word & ~mask;
  };
  for (int y = top; y < bottom; ++y) {
    uint32_t* row = data + size_t(y) * size_t(words);
    apply(row[first], firstMask);
    if (first == last) continue;
    std::fill(row + first + 1, row + last, ink ? ~0u : 0u);
    apply(row[last], lastMask);
  }
}

void FillPlane(GrafPtr port, InkPlane& plane, const cairo_region_t* area, bool ink) {
  cairo_surface_flush(plane.bits);
  uint32_t* data = plane.data;
  for (int i = 0, n = cairo_region_num_rectangles(area); i < n; ++i) {
    cairo_rectangle_int_t r;
    cairo_region_get_rectangle(area, i, &r);
    const int left = r.x - port->origin.h, top = r.y - port->origin.v;
    if (!ink && left == 0 && r.width == port->width)  // whole rows: one block
      std::memset(data + size_t(top) * size_t(plane.words), 0,
                  size_t(r.height) * size_t(plane.words) * 4);
    else
      FillBits(data, plane.words, top, top + r.height, left, left + r.width, ink);
  }
  cairo_surface_mark_dirty(plane.bits);
}

}  // namespace

bool InkPlaneFill(GrafPtr port, const cairo_region_t* area, uint32_t pixel) {
  InkPlane* plane = port->plane;
  if (!plane || !plane->active) {
    // Only a world that draws without antialiasing keeps two values a pixel; the plane starts
    // where such a world is whitened whole.
    if (!port->inkPlaneAllowed || port->antialias || pixel != kWhitePixel ||
        !CoversImage(port, area))
      return false;
    if (!(plane = PlaneOf(port))) return false;
    plane->active = true;
    plane->inked = false;
  }
  const int bit = BitOf(*plane, pixel);
  if (bit < 0) return false;
  FillPlane(port, *plane, area, bit == 1);
  return true;
}

namespace {

// Text reaches the plane through a 32-bit scratch image: cairo composites glyphs into such an
// image quickly and into a one-bit one slowly. One per thread, grown as needed.
class GlyphScratch {
 public:
  ~GlyphScratch() { Release(); }
  // A cleared image of at least `width` x `height`, its context's matrix reset.
  cairo_t* Cleared(int width, int height) {
    if (width > width_ || height > height_) {
      Release();
      width_ = std::max(width, width_);
      height_ = std::max(height, height_);
      image_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width_, height_);
      cr_ = cairo_create(image_);
    }
    cairo_surface_flush(image_);
    const int stride = cairo_image_surface_get_stride(image_);
    uint8_t* data = cairo_image_surface_get_data(image_);
    for (int y = 0; y < height; ++y) std::memset(data + size_t(y) * stride, 0, size_t(width) * 4);
    cairo_surface_mark_dirty(image_);
    cairo_identity_matrix(cr_);
    return cr_;
  }
  // Row y's pixels, after Flush: not 0 where drawn on.
  const uint32_t* Row(int y) const {
    return reinterpret_cast<const uint32_t*>(data_ + size_t(y) * size_t(stride_));
  }
  void Flush() {
    cairo_surface_flush(image_);
    data_ = cairo_image_surface_get_data(image_);
    stride_ = cairo_image_surface_get_stride(image_);
  }

 private:
  void Release() {
    if (cr_) cairo_destroy(cr_);
    if (image_) cairo_surface_destroy(image_);
    cr_ = nullptr;
    image_ = nullptr;
  }
  cairo_surface_t* image_ = nullptr;
  cairo_t* cr_ = nullptr;
  int width_ = 0;
  int height_ = 0;
  const uint8_t* data_ = nullptr;
  int stride_ = 0;
};

// Bit i set where pixel i of `count` (at most 32) is not 0.
uint32_t DrawnOf(const uint32_t* drawn, int count) {
  uint32_t bits = 0;
  int i = 0;
#if defined(__SSE2__)
  // Four pixels a step: a line of text's box is thousands of pixels a label.
  const __m128i zero = _mm_setzero_si128();
  for (; i + 4 <= count; i += 4) {
    const __m128i four = _mm_loadu_si128(reinterpret_cast<const __m128i*>(drawn + i));
    const int blank = _mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(four, zero)));
    bits |= uint32_t(~blank & 0xF) << i;
  }
#endif
  for (; i < count; ++i) bits |= uint32_t(drawn[i] != 0) << i;
  return bits;
}

// Sets the plane row's pixels from `at` on where `count` pixels of a drawn row are not 0.
void MarkDrawn(const uint32_t* drawn, int count, uint32_t* row, int at) {
  for (int k = 0; k < count; k += 32) {
    const uint32_t bits = DrawnOf(drawn + k, std::min(32, count - k));
    if (!bits) continue;
    const int x = at + k;
    const uint64_t wide = uint64_t(bits) << (x & 31);
    row[x >> 5] |= LogicalBits(uint32_t(wide));
    if (wide >> 32) row[(x >> 5) + 1] |= LogicalBits(uint32_t(wide >> 32));
  }
}

// The local rectangle the glyphs' ink can reach, with a margin for the rounding of their
// positions to whole pixels.
cairo_rectangle_int_t GlyphBox(cairo_scaled_font_t* font, const cairo_glyph_t* glyphs, int count) {
  constexpr int kMargin = 4;
  cairo_text_extents_t e;
  cairo_scaled_font_glyph_extents(font, glyphs, count, &e);
  const int left = int(std::floor(glyphs[0].x + e.x_bearing)) - kMargin;
  const int top = int(std::floor(glyphs[0].y + e.y_bearing)) - kMargin;
  return {left, top, int(std::ceil(e.width)) + 2 * kMargin + 1,
          int(std::ceil(e.height)) + 2 * kMargin + 1};
}

}  // namespace

bool InkPlaneGlyphs(GrafPtr port, cairo_scaled_font_t* font, const cairo_glyph_t* glyphs,
                    int count, uint32_t pixel) {
  InkPlane* plane = port->plane;
  if (!plane || !plane->active || BitOf(*plane, pixel) != 1) return false;
  if (count <= 0) return true;
  // Where the glyphs may land inside the clip and the image, in local coordinates.
  cairo_region_t* area = ClipInImage(port);
  const cairo_rectangle_int_t box = GlyphBox(font, glyphs, count);
  cairo_region_intersect_rectangle(area, &box);
  cairo_rectangle_int_t reach;
  cairo_region_get_extents(area, &reach);
  if (!cairo_region_is_empty(area)) {
    thread_local GlyphScratch scratch;
    cairo_t* cr = scratch.Cleared(reach.width, reach.height);
    cairo_translate(cr, -reach.x, -reach.y);
    cairo_set_source_rgba(cr, 0, 0, 0, 1);
    cairo_set_scaled_font(cr, font);
    cairo_show_glyphs(cr, glyphs, count);
    scratch.Flush();
    cairo_surface_flush(plane->bits);
    uint32_t* data = plane->data;
    for (int i = 0, n = cairo_region_num_rectangles(area); i < n; ++i) {
      cairo_rectangle_int_t r;
      cairo_region_get_rectangle(area, i, &r);
      for (int y = r.y; y < r.y + r.height; ++y)
        MarkDrawn(scratch.Row(y - reach.y) + (r.x - reach.x), r.width,
                  data + size_t(y - port->origin.v) * size_t(plane->words), r.x - port->origin.h);
    }
    cairo_surface_mark_dirty(plane->bits);
  }
  cairo_region_destroy(area);
  return true;
}

void SettleInkPlane(GrafPtr port) {
  InkPlane* plane = port->plane;
  if (!plane || !plane->active) return;
  plane->active = false;
  cairo_surface_flush(plane->bits);
  cairo_surface_flush(port->surface_);
  uint8_t* data = cairo_image_surface_get_data(port->surface_);
  const int stride = cairo_image_surface_get_stride(port->surface_);
  const uint32_t* above = nullptr;
  for (int y = 0; y < port->height; ++y) {
    auto* to = reinterpret_cast<uint32_t*>(data + size_t(y) * stride);
    const uint32_t* bits = plane->Row(y);
    // A symbol's rows mostly repeat the row above.
    if (above && std::memcmp(bits, plane->Row(y - 1), size_t(plane->words) * 4) == 0) {
      std::memcpy(to, above, size_t(port->width) * 4);
    } else {
      for (int x = 0; x < port->width; ++x) {
        const uint32_t inked = (LogicalBits(bits[x >> 5]) >> (x & 31)) & 1;
        to[x] = kWhitePixel ^ ((kWhitePixel ^ plane->ink) & (0u - inked));
      }
    }
    above = to;
  }
  cairo_surface_mark_dirty(port->surface_);
}

void DisposeInkPlane(GrafPtr port) {
  if (!port->plane) return;
  cairo_surface_destroy(port->plane->bits);
  delete port->plane;
  port->plane = nullptr;
}
