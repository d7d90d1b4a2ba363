/*
 * Turns PNG files into plain pixel arrays and back, with cairo doing the decoding and encoding.
 * Cairo's ARGB32 pixels are premultiplied and its rows may be padded, while a PixelImage holds
 * tight rows of unmultiplied pixels, so both directions step by the stride and convert pixel by
 * pixel. The two functions share no state, and each destroys the surfaces it makes on every path
 * out.
 */
#include "platform/PngIO.h"

#include <cairo.h>

#include <filesystem>

namespace {

uint32_t Unpremultiply(uint32_t p) {
  const uint32_t a = p >> 24;
  if (a == 0 || a == 255) return p;
  // Adding half the alpha rounds to nearest: in 0x80400000 alpha is 128 and red 64, so red becomes
  // (64 * 255 + 64) / 128 = 128. Alpha 0 has left above, as it would divide by zero.
  auto channel = [&](int shift) { return (((p >> shift) & 0xFF) * 255 + a / 2) / a; };
  return (a << 24) | (channel(16) << 16) | (channel(8) << 8) | channel(0);
}

uint32_t Premultiply(uint32_t p) {
  const uint32_t a = p >> 24;
  if (a == 255) return p;
  auto channel = [&](int shift) { return (((p >> shift) & 0xFF) * a + 127) / 255; };
  return (a << 24) | (channel(16) << 16) | (channel(8) << 8) | channel(0);
}

}  // namespace

OSErr ReadPng(const std::string& path, PixelImage* image) {
  if (!std::filesystem::exists(path)) return fnfErr;
  cairo_surface_t* png = cairo_image_surface_create_from_png(path.c_str());
  if (cairo_surface_status(png) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(png);
    return ioErr;
  }
  // Draw onto a known format, whatever the file held.
  const int w = cairo_image_surface_get_width(png), h = cairo_image_surface_get_height(png);
  cairo_surface_t* argb = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  cairo_t* cr = cairo_create(argb);
  cairo_set_source_surface(cr, png, 0, 0);
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  cairo_paint(cr);
  cairo_destroy(cr);
  cairo_surface_destroy(png);
  cairo_surface_flush(argb);
  // The caller's image is written only on success, so a failed read leaves it as it was.
  const OSErr err = cairo_surface_status(argb) == CAIRO_STATUS_SUCCESS ? noErr : ioErr;
  if (err == noErr) {
    const unsigned char* data = cairo_image_surface_get_data(argb);
    const int stride = cairo_image_surface_get_stride(argb);
    image->width = w;
    image->height = h;
    image->pixels.resize(size_t(w) * size_t(h));
    for (int y = 0; y < h; ++y) {
      const auto* row = reinterpret_cast<const uint32_t*>(data + size_t(y) * stride);
      for (int x = 0; x < w; ++x) image->pixels[size_t(y) * w + x] = Unpremultiply(row[x]);
    }
  }
  cairo_surface_destroy(argb);
  return err;
}

OSErr WritePng(const std::string& path, const PixelImage& image) {
  if (image.width <= 0 || image.height <= 0 ||
      image.pixels.size() != size_t(image.width) * size_t(image.height))
    return paramErr;
  cairo_surface_t* argb =
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, image.width, image.height);
  if (cairo_surface_status(argb) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(argb);
    return ioErr;
  }
  cairo_surface_flush(argb);
  unsigned char* data = cairo_image_surface_get_data(argb);
  const int stride = cairo_image_surface_get_stride(argb);
  for (int y = 0; y < image.height; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(data + size_t(y) * stride);
    for (int x = 0; x < image.width; ++x) row[x] = Premultiply(image.at(x, y));
  }
  // The pixels were written directly, so cairo must be told before it reads the surface again.
  cairo_surface_mark_dirty(argb);
  const OSErr err =
      cairo_surface_write_to_png(argb, path.c_str()) == CAIRO_STATUS_SUCCESS ? noErr : ioErr;
  cairo_surface_destroy(argb);
  return err;
}
