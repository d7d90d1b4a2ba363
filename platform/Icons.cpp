/*
 * Turns icon resources into pixels and paints them into the current port. The plotting functions
 * build an array with one ARGB value per source pixel and hand it to PaintPixels, which does the
 * scaling and the cairo work. Colour icons are decoded once by GetCIcon and stay in its cache,
 * while one-bit icons are fetched and unpacked again on each call. IconIDToRgn paints nothing: it
 * scales the mask itself and makes a region of it.
 */
#include "platform/Icons.h"

#include <map>
#include <memory>

#include "platform/BigEndian.h"
#include "platform/Memory.h"
#include "platform/PortPrivate.h"
#include "platform/Resources.h"

namespace {

// Gives a CIconHandle its two levels: the handle is the address of ptr, and ptr points at the
// image beside it. A copied or moved KeptIcon would still point into the old one, so the cache
// holds each by unique_ptr, at a fixed address.
struct KeptIcon {
  ColorImage image;
  ColorImage* ptr = &image;
};

std::span<const uint8_t> Bytes(Handle h) {
  return {reinterpret_cast<const uint8_t*>(*h), size_t(GetHandleSize(h))};
}

// Paints premultiplied ARGB pixels scaled into r of the current port.
void PaintPixels(const Rect* r, int width, int height, const std::vector<UInt32>& argb,
                 IconTransform transform) {
  GrafPtr port;
  GetPort(&port);
  // An empty r would also give a zero scale, which puts a cairo context into an error state.
  if (!port || width <= 0 || height <= 0 || EmptyRect(r)) return;
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cairo_surface_flush(surface);
  auto* data = cairo_image_surface_get_data(surface);
  int stride = cairo_image_surface_get_stride(surface);
  for (int v = 0; v < height; ++v)
    for (int h = 0; h < width; ++h)
      reinterpret_cast<UInt32*>(data + v * stride)[h] = argb[size_t(v * width + h)];
  // The pixels were written directly, so cairo has to be told before it draws from the surface.
  cairo_surface_mark_dirty(surface);
  cairo_t* cr = PortCairo(port);
  cairo_save(cr);
  cairo_translate(cr, r->left, r->top);
  cairo_scale(cr, double(r->right - r->left) / width, double(r->bottom - r->top) / height);
  cairo_set_source_surface(cr, surface, 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
  cairo_paint_with_alpha(cr, transform == kTransformDisabled ? 0.4 : 1.0);
  cairo_restore(cr);
  cairo_surface_destroy(surface);
  PortSurfaceChanged(port);
}

UInt32 Argb(const RGBColor& c) {
  return 0xFF000000u | (UInt32(c.red >> 8) << 16) | (UInt32(c.green >> 8) << 8) |
         UInt32(c.blue >> 8);
}

// The high bit is the leftmost pixel: h = 10 tests byte 1 of the row against 0x80 >> 2 = 0x20.
bool Bit(const UInt8* rows, int rowBytes, int h, int v) {
  return rows[v * rowBytes + h / 8] & (0x80 >> (h % 8));
}

}  // namespace

bool DecodeColorImage(std::span<const uint8_t> bytes, ColorImage* image, size_t* used) {
  be::Reader r(bytes);
  ColorImage out;
  out.width = r.S16();
  out.height = r.S16();
  UInt16 colors = r.U16();
  // With at most 255 colours the highest palette index is 254, which leaves 255 free to mean
  // transparent.
  if (!r.ok() || out.width <= 0 || out.height <= 0 || colors > kTransparentPixel) return false;
  if (size_t(colors) * 6 > r.remaining()) return false;
  for (UInt16 i = 0; i < colors; ++i) {
    RGBColor c;
    c.red = r.U16();
    c.green = r.U16();
    c.blue = r.U16();
    out.palette.push_back(c);
  }
  size_t count = size_t(out.width) * size_t(out.height);
  // Checked before the resize, so a header claiming more pixels than the data holds allocates
  // nothing.
  if (count > r.remaining()) return false;
  out.pixels.resize(count);
  r.Bytes(out.pixels.data(), count);
  // PlotCIcon looks up the palette without a range check and relies on this one.
  for (UInt8 p : out.pixels)
    if (p != kTransparentPixel && p >= colors) return false;
  *used = r.pos();
  *image = std::move(out);
  return true;
}

bool DecodeIconFamily(std::span<const uint8_t> bytes, IconFamily* icon) {
  if (bytes.size() != 256) return false;
  std::copy(bytes.begin(), bytes.begin() + 128, icon->image);
  std::copy(bytes.begin() + 128, bytes.end(), icon->mask);
  return true;
}

CIconHandle GetCIcon(SInt16 iconID) {
  static std::map<SInt16, std::unique_ptr<KeptIcon>> cache;
  if (auto it = cache.find(iconID); it != cache.end()) return &it->second->ptr;
  Handle h = GetResource(FourCC("cicn"), iconID);
  if (!h) return nullptr;
  auto kept = std::make_unique<KeptIcon>();
  size_t used = 0;
  auto bytes = Bytes(h);
  // Bytes left over after the pixels count as damage here, though DecodeColorImage accepts them. A
  // failure is not cached, so the next call tries the resource again.
  if (!DecodeColorImage(bytes, &kept->image, &used) || used != bytes.size()) return nullptr;
  return &(cache[iconID] = std::move(kept))->ptr;
}

void DisposeCIcon(CIconHandle) {}

void PlotCIcon(const Rect* r, CIconHandle icon, IconTransform transform) {
  if (!icon || !*icon) return;
  const ColorImage& image = **icon;
  std::vector<UInt32> argb;
  for (UInt8 index : image.pixels)
    argb.push_back(index == kTransparentPixel ? 0 : Argb(image.palette[index]));
  PaintPixels(r, image.width, image.height, argb, transform);
}

bool PlotIconBW(const Rect* r, SInt16 iconID) {
  Handle h = GetResource(FourCC("ICON"), iconID);
  if (!h || Bytes(h).size() != 128) return false;
  const auto bits = Bytes(h);
  std::vector<UInt32> argb;
  for (int v = 0; v < 32; ++v)
    for (int x = 0; x < 32; ++x)
      argb.push_back(Bit(bits.data(), 4, x, v) ? 0xFF000000u : 0xFFFFFFFFu);
  PaintPixels(r, 32, 32, argb, kTransformNone);
  return true;
}

bool PlotIconID(const Rect* r, SInt16 iconID, IconTransform transform) {
  Handle h = GetResource(FourCC("ICN#"), iconID);
  IconFamily icon;
  if (!h || !DecodeIconFamily(Bytes(h), &icon)) return false;
  std::vector<UInt32> argb;
  // The image bit is tested first, so a black pixel shows even where the mask is clear; the mask
  // only decides between white and transparent.
  for (int v = 0; v < 32; ++v)
    for (int x = 0; x < 32; ++x)
      argb.push_back(Bit(icon.image, 4, x, v)  ? 0xFF000000u
                     : Bit(icon.mask, 4, x, v) ? 0xFFFFFFFFu
                                               : 0);
  PaintPixels(r, 32, 32, argb, transform);
  return true;
}

bool IconIDToRgn(RgnHandle rgn, const Rect* r, SInt16 iconID) {
  Handle h = GetResource(FourCC("ICN#"), iconID);
  IconFamily icon;
  if (!h || !DecodeIconFamily(Bytes(h), &icon) || EmptyRect(r)) return false;
  int width = r->right - r->left, height = r->bottom - r->top;
  std::vector<UInt8> mask(size_t(width * height));
  // Each target pixel takes the nearest source bit at or before it: in a 16-wide r, x = 5 reads
  // column 10; in a 64-wide one, column 2. The EmptyRect test above keeps the divisors from being
  // zero.
  for (int v = 0; v < height; ++v)
    for (int x = 0; x < width; ++x)
      mask[size_t(v * width + x)] = Bit(icon.mask, 4, x * 32 / width, v * 32 / height) ? 255 : 0;
  SetRgnFromMask(rgn, mask.data(), width, height, width, Point{r->top, r->left});
  return true;
}
