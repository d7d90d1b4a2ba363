// The drawing core of the port: inks become cairo sources, shapes become fills, and the
// exclusive-or modes invert pixels of the image directly, since cairo has no bitwise XOR.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/PortImpl.h"

namespace {

constexpr int kStripRows = 256;  // scan conversion renders this many rows at a time
// and at most this many columns: cairo makes no image wider than 32767 pixels, and a region may
// span the whole 16-bit plane.
constexpr int kStripColumns = 8192;

bool PatternBit(const Pattern& pat, int x, int y) { return (pat.pat[y & 7] >> (7 - (x & 7))) & 1; }

bool AllBits(const Pattern& pat, uint8_t value) {
  return std::all_of(std::begin(pat.pat), std::end(pat.pat), [&](uint8_t b) { return b == value; });
}

void SetSourceColor(cairo_t* cr, const RGBColor& c) {
  cairo_set_source_rgb(cr, c.red / 65535.0, c.green / 65535.0, c.blue / 65535.0);
}

uint32_t PremultipliedPixel(const RGBColor* c) {
  if (!c) return 0;
  return 0xFF000000u | (uint32_t(c->red >> 8) << 16) | (uint32_t(c->green >> 8) << 8) |
         uint32_t(c->blue >> 8);
}

// An 8 x 8 repeating source: `ones` where the pattern has 1 bits, `zeros` elsewhere (null: clear).
void SetPatternSource(GrafPtr port, cairo_t* cr, const Pattern& pat, const RGBColor* ones,
                      const RGBColor* zeros) {
  cairo_surface_t* tile = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 8, 8);
  uint8_t* data = cairo_image_surface_get_data(tile);
  int stride = cairo_image_surface_get_stride(tile);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) {
      uint32_t pixel = PremultipliedPixel(PatternBit(pat, x, y) ? ones : zeros);
      std::memcpy(data + y * stride + x * 4, &pixel, 4);
    }
  cairo_surface_mark_dirty(tile);
  cairo_pattern_t* source = cairo_pattern_create_for_surface(tile);
  cairo_surface_destroy(tile);
  cairo_pattern_set_extend(source, CAIRO_EXTEND_REPEAT);
  cairo_pattern_set_filter(source, CAIRO_FILTER_NEAREST);
  cairo_matrix_t toImage;  // patterns sit on the image's pixel grid, whatever the origin
  cairo_matrix_init_translate(&toImage, -port->origin.h, -port->origin.v);
  cairo_pattern_set_matrix(source, &toImage);
  cairo_set_source(cr, source);
  cairo_pattern_destroy(source);
}

cairo_rectangle_int_t ImageRectLocal(GrafPtr port) {
  return {port->origin.h, port->origin.v, port->width, port->height};
}

// Scans rows of an A8 mask into one-row rectangles.
void CollectRuns(const uint8_t* mask, int stride, int width, int rows, int left, int top,
                 std::vector<cairo_rectangle_int_t>* runs) {
  for (int y = 0; y < rows; ++y) {
    const uint8_t* row = mask + y * stride;
    for (int x = 0; x < width;) {
      if (row[x] < 128) {
        ++x;
        continue;
      }
      int start = x;
      while (x < width && row[x] >= 128) ++x;
      runs->push_back({left + start, top + y, x - start, 1});
    }
  }
}

}  // namespace

void AppendRegionPath(cairo_t* cr, const cairo_region_t* set) {
  for (int i = 0, n = cairo_region_num_rectangles(set); i < n; ++i) {
    cairo_rectangle_int_t r;
    cairo_region_get_rectangle(set, i, &r);
    cairo_rectangle(cr, r.x, r.y, r.width, r.height);
  }
}

bool InkIsXor(const Ink& ink) { return ink.invert || ink.mode == patXor || ink.mode == notPatXor; }

bool SetInkSource(GrafPtr port, cairo_t* cr, const Ink& ink) {
  if (ink.invert) return false;  // only image ports can invert
  Pattern pat = ink.pat;
  short mode = ink.mode;
  if (mode >= notPatCopy) {
    for (uint8_t& b : pat.pat) b = uint8_t(~b);
    mode = short(mode - 4);
  }
  const RGBColor* ones = &port->fore;
  const RGBColor* zeros = nullptr;
  if (mode == patCopy) zeros = &port->back;
  if (mode == patBic) ones = &port->back;
  // patXor reaches here only on surfaces without pixels (print): it draws like patOr.
  if (AllBits(pat, 0xFF)) zeros = ones;
  if (AllBits(pat, 0x00)) ones = zeros;
  if (!ones && !zeros) return false;
  if (ones == zeros) {
    SetSourceColor(cr, *ones);
    return true;
  }
  SetPatternSource(port, cr, pat, ones, zeros);
  return true;
}

// The scan converter's drawing surfaces, kept between calls: making a cairo context for every
// shape costs more than filling a small one. One set per thread.
struct ScanSurfaces {
  cairo_surface_t* scratch = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
  cairo_t* measure = cairo_create(scratch);  // path extents only
  cairo_surface_t* mask = nullptr;
  cairo_t* fill = nullptr;
  ~ScanSurfaces() {
    if (fill) cairo_destroy(fill);
    if (mask) cairo_surface_destroy(mask);
    cairo_destroy(measure);
    cairo_surface_destroy(scratch);
  }
  // A mask of at least the size asked.
  cairo_t* MaskOf(int columns, int rows) {
    const int width = mask ? cairo_image_surface_get_width(mask) : 0;
    const int height = mask ? cairo_image_surface_get_height(mask) : 0;
    if (width >= columns && height >= rows) return fill;
    if (fill) cairo_destroy(fill);
    if (mask) cairo_surface_destroy(mask);
    mask = cairo_image_surface_create(CAIRO_FORMAT_A8, std::max(columns, width),
                                      std::max(rows, height));
    fill = cairo_create(mask);
    cairo_set_antialias(fill, CAIRO_ANTIALIAS_NONE);
    cairo_set_source_rgba(fill, 0, 0, 0, 1);
    return fill;
  }
};

cairo_region_t* ScanConvert(const PathBuilder& path, cairo_fill_rule_t rule,
                            const cairo_rectangle_int_t& limit) {
  thread_local ScanSurfaces surfaces;
  cairo_t* cr = surfaces.measure;
  cairo_new_path(cr);
  cairo_save(cr);
  path(cr);
  cairo_restore(cr);
  double x1, y1, x2, y2;
  cairo_path_extents(cr, &x1, &y1, &x2, &y2);
  cairo_path_t* copy = cairo_copy_path(cr);
  cairo_new_path(cr);

  int left = std::max<int>(limit.x, int(std::floor(x1)));
  int top = std::max<int>(limit.y, int(std::floor(y1)));
  int right = std::min<int>(limit.x + limit.width, int(std::ceil(x2)));
  int bottom = std::min<int>(limit.y + limit.height, int(std::ceil(y2)));
  std::vector<cairo_rectangle_int_t> runs;
  if (copy->status == CAIRO_STATUS_SUCCESS && left < right && top < bottom) {
    const int rows = std::min(kStripRows, bottom - top);
    const int columns = std::min(kStripColumns, right - left);
    cairo_t* m = surfaces.MaskOf(columns, rows);
    cairo_surface_t* mask = surfaces.mask;
    const int stride = cairo_image_surface_get_stride(mask);
    for (int stripLeft = left; stripLeft < right; stripLeft += columns) {
      const int stripColumns = std::min(columns, right - stripLeft);
      for (int stripTop = top; stripTop < bottom; stripTop += rows) {
        const int stripRows = std::min(rows, bottom - stripTop);
        cairo_identity_matrix(m);
        cairo_set_operator(m, CAIRO_OPERATOR_CLEAR);
        cairo_rectangle(m, 0, 0, stripColumns, stripRows);
        cairo_fill(m);
        cairo_set_operator(m, CAIRO_OPERATOR_SOURCE);
        cairo_translate(m, -stripLeft, -stripTop);
        cairo_append_path(m, copy);
        cairo_set_fill_rule(m, rule);
        cairo_fill(m);
        cairo_surface_flush(mask);
        CollectRuns(cairo_image_surface_get_data(mask), stride, stripColumns, stripRows, stripLeft,
                    stripTop, &runs);
      }
    }
  }
  cairo_path_destroy(copy);
  return cairo_region_create_rectangles(runs.data(), int(runs.size()));
}

void XorRegionSet(GrafPtr port, const cairo_region_t* set, const Ink& ink) {
  cairo_region_t* area = cairo_region_copy(set);
  cairo_region_intersect(area, RgnCairo(port->clip));
  cairo_rectangle_int_t image = ImageRectLocal(port);
  cairo_region_intersect_rectangle(area, &image);
  if (cairo_region_is_empty(area)) return cairo_region_destroy(area);

  cairo_surface_flush(port->surface);
  uint8_t* data = cairo_image_surface_get_data(port->surface);
  int stride = cairo_image_surface_get_stride(port->surface);
  bool flipBits = ink.mode == notPatXor;
  for (int i = 0, n = cairo_region_num_rectangles(area); i < n; ++i) {
    cairo_rectangle_int_t r;
    cairo_region_get_rectangle(area, i, &r);
    for (int y = r.y - port->origin.v, yEnd = y + r.height; y < yEnd; ++y) {
      uint8_t* row = data + y * stride;
      // The pattern's row, with the pixels it inverts as set bits.
      const uint8_t bits = ink.invert ? 0xFF : uint8_t(flipBits ? ~ink.pat.pat[y & 7] : ink.pat.pat[y & 7]);
      if (bits == 0) continue;
      // Premultiplied inversion: each colour channel becomes alpha minus itself, which is a
      // plain bitwise inversion on opaque pixels and undoes itself on any pixel. No channel
      // exceeds its alpha, so the three subtractions never borrow from each other.
      auto invert = [](uint32_t p) {
        return (p & 0xFF000000u) | ((p >> 24) * 0x010101u - (p & 0x00FFFFFFu));
      };
      uint32_t* pixels = reinterpret_cast<uint32_t*>(row);
      const int from = r.x - port->origin.h, to = from + r.width;
      if (bits == 0xFF) {
        for (int x = from; x < to; ++x) pixels[x] = invert(pixels[x]);
        continue;
      }
      for (int x = from; x < to; ++x)
        if ((bits >> (7 - (x & 7))) & 1) pixels[x] = invert(pixels[x]);
    }
    cairo_surface_mark_dirty_rectangle(port->surface, r.x - port->origin.h, r.y - port->origin.v,
                                       r.width, r.height);
  }
  cairo_region_destroy(area);
}

void DrawShape(GrafPtr port, const PathBuilder& path, cairo_fill_rule_t rule, const Ink& ink) {
  if (PenIsHidden(port)) return;
  if (InkIsXor(ink) && port->isImage) {
    const PathBuilder turned = [&](cairo_t* cr) {
      cairo_save(cr);
      ApplyPortTurn(port, cr);
      path(cr);
      cairo_restore(cr);
    };
    cairo_region_t* set = ScanConvert(port->turned ? turned : path, rule, ImageRectLocal(port));
    XorRegionSet(port, set, ink);
    cairo_region_destroy(set);
    return;
  }
  cairo_t* cr = port->cr;
  cairo_save(cr);
  cairo_new_path(cr);
  if (SetInkSource(port, cr, ink)) {
    cairo_set_antialias(cr, port->antialias ? CAIRO_ANTIALIAS_DEFAULT : CAIRO_ANTIALIAS_NONE);
    path(cr);
    cairo_set_fill_rule(cr, rule);
    cairo_fill(cr);
  }
  cairo_restore(cr);
}

void DrawRegionSet(GrafPtr port, const cairo_region_t* set, const Ink& ink) {
  if (PenIsHidden(port)) return;
  if (InkIsXor(ink) && port->isImage) return XorRegionSet(port, set, ink);
  cairo_t* cr = port->cr;
  cairo_save(cr);
  cairo_new_path(cr);
  if (SetInkSource(port, cr, ink)) {
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    AppendRegionPath(cr, set);
    cairo_fill(cr);
  }
  cairo_restore(cr);
}
