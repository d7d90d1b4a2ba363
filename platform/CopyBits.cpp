// CopyBits: pixels of a pixel map or a port's image into a port, scaled, clipped, in a mode.
#include <algorithm>
#include <bit>
#include <cstring>
#include <functional>

#include "platform/GWorlds.h"
#include "platform/PictRecord.h"
#include "platform/PixMapPrivate.h"
#include "platform/PortImpl.h"

namespace {

constexpr uint32_t kWhite = 0xFFFFFFFFu;

// The source: opaque colours by position in its own coordinates, inside its bounds. A port's
// image is also given as its pixels, for the loops that read a whole image.
struct Source {
  std::function<uint32_t(int, int)> color;
  Rect bounds;
  const uint8_t* image = nullptr;  // premultiplied 32-bit pixels of `bounds`
  int stride = 0;

  uint32_t At(int x, int y) const {
    if (!image) return color(x, y);
    uint32_t p;
    std::memcpy(&p, image + size_t(y - bounds.top) * stride + size_t(x - bounds.left) * 4, 4);
    return OnWhite(p);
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
  if (fore == 0xFF000000u && back == kWhite) return s;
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
      if (s == kWhite) return false;
      *out = Colorize(s, fore, back);
      return true;
    case srcXor:  // ink exclusive-or: black inverts, white keeps
      *out = PerChannel(s, d,
                        [](uint32_t sc, uint32_t dc) { return 255 - ((255 - dc) ^ (255 - sc)); });
      return true;
    case srcBic:
      if (s == kWhite) return false;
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
  cairo_surface_flush(port->surface);
  uint8_t* data = cairo_image_surface_get_data(port->surface);
  int stride = cairo_image_surface_get_stride(port->surface);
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
  cairo_surface_mark_dirty(port->surface);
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

// A transparent copy whose source holds one colour besides the background: a one-bit mask
// painted in that colour, which a PostScript or PDF surface stores as a compressed image mask
// of a few hundred bytes. False, with nothing drawn, for a source of more colours.
bool CopyMaskToSurface(const Source& src, GrafPtr port, const Rect& srcRect, const Rect& dstRect,
                       RgnHandle mask, uint32_t back) {
  const int sw = srcRect.right - srcRect.left, sh = srcRect.bottom - srcRect.top;
  cairo_surface_t* bits = cairo_image_surface_create(CAIRO_FORMAT_A1, sw, sh);
  uint8_t* data = cairo_image_surface_get_data(bits);
  const int stride = cairo_image_surface_get_stride(bits);
  std::memset(data, 0, size_t(stride) * sh);
  uint32_t ink = back;
  for (int y = 0; y < sh; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(data + size_t(y) * stride);
    const int sy = srcRect.top + y;
    if (sy < src.bounds.top || sy >= src.bounds.bottom) continue;
    for (int x = std::max(0, src.bounds.left - srcRect.left),
             end = std::min(sw, src.bounds.right - srcRect.left);
         x < end; ++x) {
      const uint32_t c = src.At(srcRect.left + x, sy);
      if (c == back) continue;
      if (ink == back) ink = c;
      if (c != ink) {
        cairo_surface_destroy(bits);
        return false;
      }
      // cairo's one-bit pixels fill 32-bit words from their least significant bit on a
      // little-endian machine and from their most significant bit on a big-endian one.
      row[x >> 5] |=
          std::endian::native == std::endian::little ? 1u << (x & 31) : 0x80000000u >> (x & 31);
    }
  }
  cairo_surface_mark_dirty(bits);
  if (ink != back) {
    cairo_t* cr = port->cr;
    cairo_save(cr);
    ClipAndPlace(cr, port, dstRect, mask, sw, sh);
    cairo_set_source_rgb(cr, Channel(ink, 16) / 255.0, Channel(ink, 8) / 255.0,
                         Channel(ink, 0) / 255.0);
    cairo_pattern_t* pattern = cairo_pattern_create_for_surface(bits);
    cairo_pattern_set_filter(pattern, CAIRO_FILTER_NEAREST);
    cairo_mask(cr, pattern);
    cairo_pattern_destroy(pattern);
    cairo_restore(cr);
  }
  cairo_surface_destroy(bits);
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
      row[x] = inside && Transfer(mode, src.color(sx, sy), kWhite, fore, back, &out) ? out : 0;
    }
  }
  cairo_surface_mark_dirty(image);
  cairo_t* cr = port->cr;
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
      codec.Set(x, y, inside ? src.color(sx, sy) : kWhite);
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
                short(bounds.left + codec.width())}};
  Copy(s, dst, *srcRect, *dstRect, mode, maskRgn);
}

void CopyBits(CGrafPtr src, CGrafPtr dst, const Rect* srcRect, const Rect* dstRect, short mode,
              RgnHandle maskRgn) {
  if (!src || !dst || !srcRect || !dstRect || !src->isImage) return;
  cairo_surface_flush(src->surface);
  // A port copying onto itself reads a copy of its image.
  cairo_surface_t* snapshot = nullptr;
  if (src == dst) {
    snapshot = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, src->width, src->height);
    cairo_t* cr = cairo_create(snapshot);
    cairo_set_source_surface(cr, src->surface, 0, 0);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_flush(snapshot);
  }
  cairo_surface_t* pixels = snapshot ? snapshot : src->surface;
  const uint8_t* data = cairo_image_surface_get_data(pixels);
  int stride = cairo_image_surface_get_stride(pixels);
  Point o = src->origin;
  Source s{[&](int x, int y) {
             uint32_t p;
             std::memcpy(&p, data + size_t(y - o.v) * stride + size_t(x - o.h) * 4, 4);
             return OnWhite(p);
           },
           Rect{o.v, o.h, short(o.v + src->height), short(o.h + src->width)}, data, stride};
  if (PortRecordsPicture(dst)) {
    Rect part;
    if (SectRect(srcRect, &s.bounds, &part)) {
      if (PixMapHandle pm = PortPixels(s, *srcRect)) {
        PictRecordBits(dst, pm, *srcRect, *dstRect, mode, maskRgn);
        DisposePixMap(pm);
      }
    }
  } else {
    Copy(s, dst, *srcRect, *dstRect, mode, maskRgn);
  }
  if (snapshot) cairo_surface_destroy(snapshot);
}
