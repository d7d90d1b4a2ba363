// CopyBits: pixels of a pixel map or a port's image into a port, scaled, clipped, in a mode.
#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "platform/FaxG4.h"
#include "platform/GWorlds.h"
#include "platform/InkPlane.h"
#include "platform/PictRecord.h"
#include "platform/PixMapPrivate.h"
#include "platform/PortImpl.h"

namespace {

// Whether bits [from, from + count) of two rows of `words` words are the same.
bool SameBits(const uint32_t* a, const uint32_t* b, int words, int from, int count) {
  int k = 0;
  if ((from & 31) == 0) {  // whole words compare as they are
    const int whole = count >> 5;
    if (std::memcmp(a + (from >> 5), b + (from >> 5), size_t(whole) * 4) != 0) return false;
    k = whole * 32;
  }
  for (; k < count; k += 32) {
    const uint32_t mask = count - k >= 32 ? ~0u : (1u << (count - k)) - 1;
    if ((Bits32At(a, words, from + k) ^ Bits32At(b, words, from + k)) & mask) return false;
  }
  return true;
}

// The source: opaque colours by position in its own coordinates, inside its bounds. A port's
// image is also given as its pixels, for the loops that read a whole image, or as its ink plane.
struct Source {
  std::function<uint32_t(int, int)> color;
  Rect bounds;
  const uint8_t* image = nullptr;  // premultiplied 32-bit pixels of `bounds`
  int stride = 0;
  // The colours of `count` pixels of row y from x on, all inside; empty: pixel by pixel.
  std::function<void(int x, int y, int count, uint32_t* out)> row;
  // Whether `count` pixels of row y from x on (all inside) repeat the row above; empty:
  // unknown. A symbol's bars repeat row after row.
  std::function<bool(int x, int y, int count)> repeats;
  const InkPlane* plane = nullptr;  // instead of `image`: one bit a pixel, ink or white

  // The plane's row y and the bit of pixel x in it.
  const uint32_t* PlaneRow(int y) const { return plane->Row(y - bounds.top); }
  int PlaneBit(int x) const { return x - bounds.left; }
  bool RepeatsRowAbove(int x, int y, int count) const {
    if (repeats) return repeats(x, y, count);
    if (y <= bounds.top) return false;
    if (plane) return SameBits(PlaneRow(y), PlaneRow(y - 1), plane->words, PlaneBit(x), count);
    if (!image) return false;
    const uint8_t* p = image + size_t(y - bounds.top) * stride + size_t(x - bounds.left) * 4;
    return std::memcmp(p, p - stride, size_t(count) * 4) == 0;
  }
  void Row(int x, int y, int count, uint32_t* out) const {
    if (row) return row(x, y, count, out);
    if (!image) {  // pixel by pixel, a plane's too
      for (int i = 0; i < count; ++i) out[i] = color(x + i, y);
      return;
    }
    const uint8_t* p = image + size_t(y - bounds.top) * stride + size_t(x - bounds.left) * 4;
    std::memcpy(out, p, size_t(count) * 4);
    // Rows of white alone, the most common, need no blending.
    static thread_local std::vector<uint32_t> white;
    if (white.size() < size_t(count)) white.assign(size_t(count), kWhitePixel);
    if (std::memcmp(out, white.data(), size_t(count) * 4) == 0) return;
    for (int i = 0; i < count; ++i)
      if (out[i] >> 24 != 255) out[i] = OnWhite(out[i]);
  }
};

uint32_t Channel(uint32_t p, int shift) { return (p >> shift) & 0xFF; }

uint32_t PerChannel(uint32_t s, uint32_t d, const std::function<uint32_t(uint32_t, uint32_t)>& f) {
  return 0xFF000000u | (f(Channel(s, 16), Channel(d, 16)) << 16) |
         (f(Channel(s, 8), Channel(d, 8)) << 8) | f(Channel(s, 0), Channel(d, 0));
}

uint32_t Invert(uint32_t p) { return 0xFF000000u | (~p & 0xFFFFFF); }

// Black source pixels take the foreground colour, white ones the background, shades between.
uint32_t Colorize(uint32_t s, uint32_t fore, uint32_t back) {
  if (fore == 0xFF000000u && back == kWhitePixel) return s;
  uint32_t out = 0xFF000000u;
  for (int shift : {16, 8, 0}) {
    uint32_t ink = 255 - Channel(s, shift);
    out |= ((Channel(back, shift) * (255 - ink) + Channel(fore, shift) * ink + 127) / 255) << shift;
  }
  return out;
}

// The new destination pixel, or false where the mode leaves it alone.
bool Transfer(short mode, uint32_t s, uint32_t d, uint32_t fore, uint32_t back, uint32_t* out) {
  if (mode >= notSrcCopy && mode <= notSrcBic) {
    s = Invert(s);
    mode = short(mode - notSrcCopy);
  }
  switch (mode) {
    case srcOr:
      if (s == kWhitePixel) return false;
      *out = Colorize(s, fore, back);
      return true;
    case srcXor:  // ink exclusive-or: black inverts, white keeps
      *out = PerChannel(s, d,
                        [](uint32_t sc, uint32_t dc) { return 255 - ((255 - dc) ^ (255 - sc)); });
      return true;
    case srcBic:
      if (s == kWhitePixel) return false;
      *out = back;
      return true;
    case transparent:
      if (s == back) return false;
      *out = s;
      return true;
    default: *out = Colorize(s, fore, back); return true;
  }
}

bool EmptyRect(const Rect& r) { return r.left >= r.right || r.top >= r.bottom; }

// The destination pixels to write: the port's clip, the mask, the destination rectangle and
// the image, in local coordinates.
cairo_region_t* TargetArea(GrafPtr port, const Rect& dstRect, RgnHandle mask, bool withImage) {
  cairo_rectangle_int_t r = {dstRect.left, dstRect.top, dstRect.right - dstRect.left,
                             dstRect.bottom - dstRect.top};
  cairo_region_t* area = cairo_region_create_rectangle(&r);
  cairo_region_intersect(area, RgnCairo(port->clip));
  if (mask) cairo_region_intersect(area, RgnCairo(mask));
  if (withImage) {
    cairo_rectangle_int_t image = {port->origin.h, port->origin.v, port->width, port->height};
    cairo_region_intersect_rectangle(area, &image);
  }
  return area;
}

// Source position for a destination position, nearest pixel.
int Scale(int d, int dFrom, int dLen, int sFrom, int sLen) {
  return sFrom + int((long long)(d - dFrom) * sLen / dLen);
}

void CopyToImage(const Source& src, GrafPtr port, const Rect& srcRect, const Rect& dstRect,
                 short mode, RgnHandle mask, uint32_t fore, uint32_t back) {
  cairo_region_t* area = TargetArea(port, dstRect, mask, true);
  cairo_surface_t* image = PortSurface(port);
  cairo_surface_flush(image);
  uint8_t* data = cairo_image_surface_get_data(image);
  int stride = cairo_image_surface_get_stride(image);
  int sw = srcRect.right - srcRect.left, sh = srcRect.bottom - srcRect.top;
  int dw = dstRect.right - dstRect.left, dh = dstRect.bottom - dstRect.top;
  for (int i = 0, n = cairo_region_num_rectangles(area); i < n; ++i) {
    cairo_rectangle_int_t r;
    cairo_region_get_rectangle(area, i, &r);
    for (int y = r.y; y < r.y + r.height; ++y) {
      int sy = Scale(y, dstRect.top, dh, srcRect.top, sh);
      if (sy < src.bounds.top || sy >= src.bounds.bottom) continue;
      uint32_t* row = reinterpret_cast<uint32_t*>(data + size_t(y - port->origin.v) * stride);
      for (int x = r.x; x < r.x + r.width; ++x) {
        int sx = Scale(x, dstRect.left, dw, srcRect.left, sw);
        if (sx < src.bounds.left || sx >= src.bounds.right) continue;
        uint32_t& d = row[x - port->origin.h];
        uint32_t out;
        if (Transfer(mode, src.color(sx, sy), d | 0xFF000000u, fore, back, &out)) d = out;
      }
    }
  }
  cairo_surface_mark_dirty(image);
  cairo_region_destroy(area);
}

// The destination area of a copy to a port without pixels, scaled from the source part.
void ClipAndPlace(cairo_t* cr, GrafPtr port, const Rect& dstRect, RgnHandle mask, int sw, int sh) {
  cairo_region_t* area = TargetArea(port, dstRect, mask, false);
  cairo_new_path(cr);
  AppendRegionPath(cr, area);
  cairo_clip(cr);
  cairo_region_destroy(area);
  cairo_translate(cr, dstRect.left, dstRect.top);
  cairo_scale(cr, double(dstRect.right - dstRect.left) / sw,
              double(dstRect.bottom - dstRect.top) / sh);
}

// The one-bit mask of a copy's source: set where it is not the background, in 32-bit words from
// the left, with the box of its set pixels (empty when none is set).
struct InkMask {
  int words = 0;  // a row's words
  std::vector<uint32_t> bits;
  uint32_t ink = 0;
  int left = 0, top = 0, right = 0, bottom = 0;
};

// Marks pixels [from, end) of `row` where bits [bit, bit + end - from) of a plane's row hold
// ink; the first and last marked, or -1.
void MarkPlaneRow(const uint32_t* plane, int words, int bit, int from, int end, uint32_t* row,
                  int* first, int* last) {
  *first = *last = -1;
  for (int x = from; x < end; x += 32) {
    uint32_t bits = Bits32At(plane, words, bit + (x - from));
    if (end - x < 32) bits &= (1u << (end - x)) - 1;
    if (!bits) continue;
    const uint64_t wide = uint64_t(bits) << (x & 31);
    row[x >> 5] |= uint32_t(wide);
    // The pixels past the first word lie before `end`: the word is still the row's.
    if (wide >> 32) row[(x >> 5) + 1] |= uint32_t(wide >> 32);
    if (*first < 0) *first = x + std::countr_zero(bits);
    *last = x + (31 - std::countl_zero(bits));
  }
}

// Marks the pixels of row y that are not the background; the first and last marked, or -1.
// False when the row holds a second colour besides the background.
bool MarkColorRow(const uint32_t* colors, int from, int end, uint32_t back, InkMask* m,
                  uint32_t* row, int* first, int* last) {
  *first = *last = -1;
  for (int x = from; x < end; ++x) {
    const uint32_t c = colors[size_t(x - from)];
    if (c == back) continue;
    if (m->ink == back) m->ink = c;
    if (c != m->ink) return false;
    row[x >> 5] |= 1u << (x & 31);
    if (*first < 0) *first = x;
    *last = x;
  }
  return true;
}

// False when the source holds more than one colour besides the background.
bool ReadInkMask(const Source& src, const Rect& srcRect, uint32_t back, InkMask* m) {
  const int sw = srcRect.right - srcRect.left, sh = srcRect.bottom - srcRect.top;
  m->words = (sw + 31) / 32;
  m->bits.assign(size_t(m->words) * size_t(sh), 0);
  m->ink = back;
  m->left = sw;
  m->top = sh;
  const int from = std::max(0, src.bounds.left - srcRect.left);
  const int end = std::min(sw, src.bounds.right - srcRect.left);
  // A plane on white marks its bits; other sources compare colours.
  const bool marksPlane = src.plane && back == kWhitePixel;
  std::vector<uint32_t> colors(marksPlane ? 0 : size_t(std::max(0, end - from)));
  const std::vector<uint32_t> blank(colors.size(), back);
  bool aboveRead = false, aboveInk = false;  // what the row above gave
  for (int y = 0; y < sh; ++y) {
    const int sy = srcRect.top + y;
    if (sy < src.bounds.top || sy >= src.bounds.bottom || from >= end) {
      aboveRead = false;
      continue;
    }
    uint32_t* row = m->bits.data() + size_t(y) * size_t(m->words);
    if (aboveRead && src.RepeatsRowAbove(srcRect.left + from, sy, end - from)) {
      if (aboveInk) {
        std::memcpy(row, row - m->words, size_t(m->words) * 4);
        m->bottom = y + 1;
      }
      continue;
    }
    aboveRead = true;
    aboveInk = false;
    int first, last;
    if (marksPlane) {
      MarkPlaneRow(src.PlaneRow(sy), src.plane->words, src.PlaneBit(srcRect.left + from), from, end,
                   row, &first, &last);
      if (first >= 0) m->ink = src.plane->ink;
    } else {
      src.Row(srcRect.left + from, sy, end - from, colors.data());
      // A row of background alone marks nothing.
      if (std::memcmp(colors.data(), blank.data(), colors.size() * 4) == 0) continue;
      if (!MarkColorRow(colors.data(), from, end, back, m, row, &first, &last)) return false;
    }
    if (first < 0) continue;
    aboveInk = true;
    m->left = std::min(m->left, first);
    m->right = std::max(m->right, last + 1);
    m->top = std::min(m->top, y);
    m->bottom = y + 1;
  }
  return true;
}

// Whether a surface takes an image mask's rows fax-coded, and the bit its image masks paint:
// cairo's PostScript masks paint 0 bits, its PDF masks 1 bits.
enum class FaxTarget { none, blackIsZero, blackIsOne };

FaxTarget FaxTargetOf(cairo_surface_t* surface) {
  switch (cairo_surface_get_type(surface)) {
    case CAIRO_SURFACE_TYPE_PS: return FaxTarget::blackIsZero;
    case CAIRO_SURFACE_TYPE_PDF: return FaxTarget::blackIsOne;
    default: return FaxTarget::none;
  }
}

// A copy of `bytes` that cairo frees with the surface it is attached to.
unsigned char* CairoOwned(const void* bytes, size_t size) {
  auto* copy = static_cast<unsigned char*>(std::malloc(size));
  if (copy) std::memcpy(copy, bytes, size);
  return copy;
}

// The image's bits in the fax coding, which a PostScript or PDF surface writes as they are
// instead of deflating the image: a symbol's bars and line cost microseconds, not a page's
// worth of compression.
void AttachFaxCoding(cairo_surface_t* image, FaxTarget target, const uint32_t* rows, int rowWords,
                     int width, int height) {
  if (target == FaxTarget::none) return;
  const std::vector<uint8_t> coded = EncodeFaxG4(rows, rowWords, width, height);
  const std::string params = "Columns=" + std::to_string(width) +
                             " Rows=" + std::to_string(height) + " K=-1" +
                             (target == FaxTarget::blackIsOne ? " BlackIs1=true" : "");
  unsigned char* data = CairoOwned(coded.data(), coded.size());
  unsigned char* text = CairoOwned(params.data(), params.size());
  if (!data || !text) {
    std::free(data);
    std::free(text);
    return;
  }
  cairo_surface_set_mime_data(image, CAIRO_MIME_TYPE_CCITT_FAX, data, coded.size(), std::free,
                              data);
  cairo_surface_set_mime_data(image, CAIRO_MIME_TYPE_CCITT_FAX_PARAMS, text, params.size(),
                              std::free, text);
}

// Rows [top, bottom) of the mask's words [firstWord, lastWord] as a cairo one-bit image.
cairo_surface_t* InkMaskRows(const InkMask& m, int firstWord, int lastWord, int width, int top,
                             int bottom, FaxTarget fax) {
  cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_A1, width, bottom - top);
  uint8_t* data = cairo_image_surface_get_data(image);
  const int stride = cairo_image_surface_get_stride(image);
  std::memset(data, 0, size_t(stride) * size_t(bottom - top));
  for (int y = top; y < bottom; ++y) {
    const uint32_t* from = m.bits.data() + size_t(y) * size_t(m.words) + firstWord;
    auto* to = reinterpret_cast<uint32_t*>(data + size_t(y - top) * size_t(stride));
    for (int w = 0; w <= lastWord - firstWord; ++w)
      to[w] = LogicalBits(from[w]);  // its own inverse: logical order to cairo's
  }
  cairo_surface_mark_dirty(image);
  AttachFaxCoding(image, fax, m.bits.data() + size_t(top) * size_t(m.words) + firstWord, m.words,
                  width, bottom - top);
  return image;
}

// Paints rows [top, bottom) of the mask's image `rows` (`height` rows of it, stretched) at
// (x, top) of the current coordinates.
void PaintInkRows(cairo_t* cr, cairo_surface_t* rows, int x, int top, int bottom, int height) {
  cairo_pattern_t* pattern = cairo_pattern_create_for_surface(rows);
  cairo_pattern_set_filter(pattern, CAIRO_FILTER_NEAREST);
  cairo_matrix_t place;
  cairo_matrix_init_scale(&place, 1, double(height) / (bottom - top));
  cairo_matrix_translate(&place, -x, -top);
  cairo_pattern_set_matrix(pattern, &place);
  cairo_mask(cr, pattern);
  cairo_pattern_destroy(pattern);
  cairo_surface_destroy(rows);
}

// Paints rows [top, bottom) of the mask as one image, cut to the rows and words that hold ink:
// the line of text under a symbol is narrower than its bars.
void PaintInkBand(cairo_t* cr, const InkMask& m, int sw, int top, int bottom, FaxTarget fax) {
  int firstWord = m.words, lastWord = -1, first = bottom, last = top - 1;
  for (int y = top; y < bottom; ++y) {
    const uint32_t* row = m.bits.data() + size_t(y) * size_t(m.words);
    for (int w = m.left >> 5; w <= (m.right - 1) >> 5; ++w) {
      if (!row[w]) continue;
      firstWord = std::min(firstWord, w);
      lastWord = std::max(lastWord, w);
      first = std::min(first, y);
      last = y;
    }
  }
  if (lastWord < 0) return;
  const int width = std::min(sw - firstWord * 32, (lastWord - firstWord + 1) * 32);
  PaintInkRows(cr, InkMaskRows(m, firstWord, lastWord, width, first, last + 1, fax), firstWord * 32,
               first, last + 1, last + 1 - first);
}

// Paints the mask's box in bands: a run of identical rows (the bars of a symbol) as one row
// stretched over the run, the rows between as images of their ink. A vector surface keeps and
// compresses a few rows instead of the whole box. A run is taken only where no ink touches it
// from the rows above and below: images meeting between device pixels may leave a hairline.
void PaintInkMask(cairo_t* cr, const InkMask& m, int sw, FaxTarget fax) {
  constexpr int kMinRun = 32;  // shorter runs stay in the image around them
  const int firstWord = m.left >> 5, lastWord = (m.right - 1) >> 5;
  const int width = std::min(sw - firstWord * 32, (lastWord - firstWord + 1) * 32);
  const size_t rowBytes = size_t(lastWord - firstWord + 1) * 4;
  auto row = [&](int y) { return m.bits.data() + size_t(y) * size_t(m.words) + firstWord; };
  auto touch = [&](int a, int b) {
    for (int w = 0; w <= lastWord - firstWord; ++w)
      if (row(a)[w] & row(b)[w]) return true;
    return false;
  };
  int varied = m.top;  // the first row not painted yet
  for (int y = m.top; y < m.bottom;) {
    int end = y + 1;
    while (end < m.bottom && std::memcmp(row(end), row(y), rowBytes) == 0) ++end;
    const bool apart = (y == m.top || !touch(y - 1, y)) && (end == m.bottom || !touch(end, y));
    if (end - y >= kMinRun && apart) {
      PaintInkBand(cr, m, sw, varied, y, fax);
      PaintInkRows(cr, InkMaskRows(m, firstWord, lastWord, width, y, y + 1, fax), firstWord * 32, y,
                   end, 1);
      varied = end;
    }
    y = end;
  }
  PaintInkBand(cr, m, sw, varied, m.bottom, fax);
}

// A transparent copy whose source holds one colour besides the background: one-bit masks of
// the part that holds ink, painted in that colour, which a PostScript or PDF surface stores as
// compressed image masks of a few hundred bytes. False, with nothing drawn, for a source of
// more colours.
bool CopyMaskToSurface(const Source& src, GrafPtr port, const Rect& srcRect, const Rect& dstRect,
                       RgnHandle mask, uint32_t back) {
  InkMask m;
  if (!ReadInkMask(src, srcRect, back, &m)) return false;
  if (m.ink == back) return true;
  const int sw = srcRect.right - srcRect.left, sh = srcRect.bottom - srcRect.top;
  cairo_t* cr = PortCairo(port);
  cairo_save(cr);
  ClipAndPlace(cr, port, dstRect, mask, sw, sh);
  cairo_set_source_rgb(cr, Channel(m.ink, 16) / 255.0, Channel(m.ink, 8) / 255.0,
                       Channel(m.ink, 0) / 255.0);
  PaintInkMask(cr, m, sw, FaxTargetOf(PortSurface(port)));
  cairo_restore(cr);
  return true;
}

// Ports without pixels: the copy as an image painted through cairo.
void CopyToSurface(const Source& src, GrafPtr port, const Rect& srcRect, const Rect& dstRect,
                   short mode, RgnHandle mask, uint32_t fore, uint32_t back) {
  if (mode == srcXor || mode == notSrcXor) mode = short(mode - 1);  // no pixels to invert: srcOr
  int sw = srcRect.right - srcRect.left, sh = srcRect.bottom - srcRect.top;
  cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, sw, sh);
  uint8_t* data = cairo_image_surface_get_data(image);
  int stride = cairo_image_surface_get_stride(image);
  for (int y = 0; y < sh; ++y) {
    uint32_t* row = reinterpret_cast<uint32_t*>(data + size_t(y) * stride);
    for (int x = 0; x < sw; ++x) {
      int sx = srcRect.left + x, sy = srcRect.top + y;
      uint32_t out = 0;
      bool inside = sx >= src.bounds.left && sx < src.bounds.right && sy >= src.bounds.top &&
                    sy < src.bounds.bottom;
      row[x] = inside && Transfer(mode, src.color(sx, sy), kWhitePixel, fore, back, &out) ? out : 0;
    }
  }
  cairo_surface_mark_dirty(image);
  cairo_t* cr = PortCairo(port);
  cairo_save(cr);
  ClipAndPlace(cr, port, dstRect, mask, sw, sh);
  cairo_set_source_surface(cr, image, 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
  cairo_paint(cr);
  cairo_restore(cr);
  cairo_surface_destroy(image);
}

void Copy(const Source& src, GrafPtr dst, const Rect& srcRect, const Rect& dstRect, short mode,
          RgnHandle mask) {
  if (EmptyRect(srcRect) || EmptyRect(dstRect)) return;
  uint32_t fore = PackARGB(dst->fore), back = PackARGB(dst->back);
  if (dst->isImage)
    CopyToImage(src, dst, srcRect, dstRect, mode, mask, fore, back);
  else if (mode != transparent || !CopyMaskToSurface(src, dst, srcRect, dstRect, mask, back))
    CopyToSurface(src, dst, srcRect, dstRect, mode, mask, fore, back);
}

// A 32-bit pixel map of part of a port's image, for recording it.
PixMapHandle PortPixels(const Source& src, const Rect& r) {
  PixMapHandle pm = NewPixMapBlock(r, 32, 4 * (r.right - r.left), r.bottom - r.top);
  if (!pm) return nullptr;
  PixelCodec codec(pm);
  for (int y = 0; y < codec.height(); ++y)
    for (int x = 0; x < codec.width(); ++x) {
      int sx = r.left + x, sy = r.top + y;
      bool inside = sx >= src.bounds.left && sx < src.bounds.right && sy >= src.bounds.top &&
                    sy < src.bounds.bottom;
      codec.Set(x, y, inside ? src.color(sx, sy) : kWhitePixel);
    }
  return pm;
}

}  // namespace

void CopyBits(PixMapHandle src, CGrafPtr dst, const Rect* srcRect, const Rect* dstRect, short mode,
              RgnHandle maskRgn) {
  if (!src || !dst || !srcRect || !dstRect) return;
  LockPixels(src);  // a world's pixel map follows its drawing
  if (PortRecordsPicture(dst)) return PictRecordBits(dst, src, *srcRect, *dstRect, mode, maskRgn);
  PixelCodec codec(src);
  if (!codec.ok()) return;
  Rect bounds;
  GetPixBounds(src, &bounds);
  Source s{[&](int x, int y) { return codec.Get(x - bounds.left, y - bounds.top); },
           Rect{bounds.top, bounds.left, short(bounds.top + codec.height()),
                short(bounds.left + codec.width())},
           nullptr,
           0,
           [&](int x, int y, int count, uint32_t* out) {
             codec.GetRow(x - bounds.left, y - bounds.top, count, out);
           },
           [&](int x, int y, int count) {
             return codec.RepeatsRowAbove(x - bounds.left, y - bounds.top, count);
           }};
  Copy(s, dst, *srcRect, *dstRect, mode, maskRgn);
}

namespace {

// Records the copy into a picture being recorded, or makes it.
void CopyPortSource(const Source& s, CGrafPtr dst, const Rect& srcRect, const Rect& dstRect,
                    short mode, RgnHandle maskRgn) {
  if (!PortRecordsPicture(dst)) return Copy(s, dst, srcRect, dstRect, mode, maskRgn);
  Rect part;
  if (!SectRect(&srcRect, &s.bounds, &part)) return;
  if (PixMapHandle pm = PortPixels(s, srcRect)) {
    PictRecordBits(dst, pm, srcRect, dstRect, mode, maskRgn);
    DisposePixMap(pm);
  }
}

}  // namespace

void CopyBits(CGrafPtr src, CGrafPtr dst, const Rect* srcRect, const Rect* dstRect, short mode,
              RgnHandle maskRgn) {
  if (!src || !dst || !srcRect || !dstRect || !src->isImage) return;
  const Point o = src->origin;
  const Rect bounds{o.v, o.h, short(o.v + src->height), short(o.h + src->width)};
  if (src != dst && src->plane && src->plane->active) {
    const InkPlane& plane = *src->plane;
    cairo_surface_flush(plane.bits);
    Source s{[&](int x, int y) {
               return plane.Inked(x - bounds.left, y - bounds.top) ? plane.ink : kWhitePixel;
             },
             bounds,
             nullptr,
             0,
             {},
             {},
             &plane};
    return CopyPortSource(s, dst, *srcRect, *dstRect, mode, maskRgn);
  }
  cairo_surface_flush(PortSurface(src));
  // A port copying onto itself reads a copy of its image.
  cairo_surface_t* snapshot = nullptr;
  if (src == dst) {
    snapshot = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, src->width, src->height);
    cairo_t* cr = cairo_create(snapshot);
    cairo_set_source_surface(cr, PortSurface(src), 0, 0);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_flush(snapshot);
  }
  cairo_surface_t* pixels = snapshot ? snapshot : PortSurface(src);
  const uint8_t* data = cairo_image_surface_get_data(pixels);
  int stride = cairo_image_surface_get_stride(pixels);
  Source s{[&](int x, int y) {
             uint32_t p;
             std::memcpy(&p, data + size_t(y - o.v) * stride + size_t(x - o.h) * 4, 4);
             return OnWhite(p);
           },
           bounds,
           data,
           stride,
           {},
           {}};
  CopyPortSource(s, dst, *srcRect, *dstRect, mode, maskRgn);
  if (snapshot) cairo_surface_destroy(snapshot);
}
