// Kept out of the folder's unity build: Xlib's names (Cursor, Window, None, Status) would meet
// the platform's own.
#include "platform/GtkImageUpload.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <cairo-xlib.h>

#include <algorithm>
#include <bit>
#include <cmath>

namespace {

// The drawable's pixels are 32-bit words of 8-bit red, green and blue, as cairo's ARGB32 is.
bool TakesImageWords(cairo_surface_t* target) {
  const int depth = cairo_xlib_surface_get_depth(target);
  Screen* screen = cairo_xlib_surface_get_screen(target);
  Visual* visual = cairo_xlib_surface_get_visual(target);
  if (!visual && screen && depth == DefaultDepthOfScreen(screen))
    visual = DefaultVisualOfScreen(screen);
  return (depth == 24 || depth == 32) && visual && visual->c_class == TrueColor &&
         visual->red_mask == 0xFF0000 && visual->green_mask == 0xFF00 && visual->blue_mask == 0xFF;
}

bool Whole(double v) { return v == std::floor(v); }

}  // namespace

bool PutImageToX(cairo_t* cr, cairo_surface_t* image) {
  cairo_surface_t* target = cairo_get_target(cr);
  if (cairo_surface_get_type(target) != CAIRO_SURFACE_TYPE_XLIB || !TakesImageWords(target))
    return false;
  cairo_matrix_t m;
  cairo_get_matrix(cr, &m);
  double offsetX = 0, offsetY = 0, scaleX = 1, scaleY = 1;
  cairo_surface_get_device_offset(target, &offsetX, &offsetY);
  cairo_surface_get_device_scale(target, &scaleX, &scaleY);
  const double dx = m.x0 + offsetX, dy = m.y0 + offsetY;
  if (m.xx != 1 || m.yy != 1 || m.xy != 0 || m.yx != 0 || scaleX != 1 || scaleY != 1 ||
      !Whole(dx) || !Whole(dy))
    return false;
  cairo_rectangle_list_t* clip = cairo_copy_clip_rectangle_list(cr);
  if (clip->status != CAIRO_STATUS_SUCCESS) {
    cairo_rectangle_list_destroy(clip);
    return false;
  }
  const int width = cairo_image_surface_get_width(image);
  const int height = cairo_image_surface_get_height(image);
  cairo_surface_flush(image);
  XImage words{};
  words.width = width;
  words.height = height;
  words.format = ZPixmap;
  words.data = reinterpret_cast<char*>(cairo_image_surface_get_data(image));
  words.byte_order = std::endian::native == std::endian::little ? LSBFirst : MSBFirst;
  words.bitmap_unit = 32;
  words.bitmap_bit_order = words.byte_order;
  words.bitmap_pad = 32;
  words.depth = cairo_xlib_surface_get_depth(target);
  words.bytes_per_line = cairo_image_surface_get_stride(image);
  words.bits_per_pixel = 32;
  words.red_mask = 0xFF0000;
  words.green_mask = 0xFF00;
  words.blue_mask = 0xFF;
  XInitImage(&words);
  // Drawing cairo queued for the drawable goes first; cairo learns the pixels changed after.
  cairo_surface_flush(target);
  Display* display = cairo_xlib_surface_get_display(target);
  const Drawable drawable = cairo_xlib_surface_get_drawable(target);
  GC gc = XCreateGC(display, drawable, 0, nullptr);
  for (int i = 0; i < clip->num_rectangles; ++i) {
    const cairo_rectangle_t& r = clip->rectangles[i];
    const int left = std::max(0, int(std::floor(r.x)));
    const int top = std::max(0, int(std::floor(r.y)));
    const int right = std::min(width, int(std::ceil(r.x + r.width)));
    const int bottom = std::min(height, int(std::ceil(r.y + r.height)));
    if (left >= right || top >= bottom) continue;
    XPutImage(display, drawable, gc, &words, left, top, left + int(dx), top + int(dy),
              unsigned(right - left), unsigned(bottom - top));
  }
  XFreeGC(display, gc);
  cairo_rectangle_list_destroy(clip);
  cairo_surface_mark_dirty(target);
  return true;
}
