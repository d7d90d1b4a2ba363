// The drawing core of the port: inks become cairo sources, shapes become fills, and the
// exclusive-or modes invert pixels of the image directly, since cairo has no bitwise XOR.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "platform/InkPlane.h"
#include "platform/PortImpl.h"
#include "platform/ShapeMasks.h"

uint32_t ImagePixelOf(const RGBColor& color) {
  return 0xFF000000u | (uint32_t(color.red >> 8) << 16) | (uint32_t(color.green >> 8) << 8) |
         uint32_t(color.blue >> 8);
}

namespace {

// Scan conversion renders squares of this side, and only those that an edge of the path
// crosses: the time a shape takes grows with its outline, not its area.
constexpr int kStripSide = 64;
// Exclusive-or drawing fills paths into a mask over the whole area it may touch, up to this many
// pixels (a window of 4K); beyond, it scan-converts in strips.
constexpr double kMaxDirectMaskPixels = 4096.0 * 2160.0;

bool PatternBit(const Pattern& pat, int x, int y) { return (pat.pat[y & 7] >> (7 - (x & 7))) & 1; }

bool AllBits(const Pattern& pat, uint8_t value) {
  return std::all_of(std::begin(pat.pat), std::end(pat.pat), [&](uint8_t b) { return b == value; });
}

void SetSourceColor(cairo_t* cr, const RGBColor& c) {
  cairo_set_source_rgb(cr, c.red / 65535.0, c.green / 65535.0, c.blue / 65535.0);
}

uint32_t PremultipliedPixel(const RGBColor* c) { return c ? ImagePixelOf(*c) : 0; }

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

// The squares of a grid over an area that the edges of a flattened path pass within a pixel
// of. Every pixel centre of a square no edge comes near lies on the same side of the path.
class CrossedSquares {
 public:
  CrossedSquares(int left, int top, int right, int bottom)
      : left_(left),
        top_(top),
        right_(right),
        bottom_(bottom),
        across_((right - left + kStripSide - 1) / kStripSide),
        down_((bottom - top + kStripSide - 1) / kStripSide),
        crossed_(size_t(across_) * size_t(down_), false) {}

  // Marks the squares of every edge, the closing edge of each subpath included.
  void MarkPath(const cairo_path_t* flat) {
    double startX = 0, startY = 0, x = 0, y = 0;
    for (int i = 0; i < flat->num_data; i += flat->data[i].header.length) {
      const cairo_path_data_t& d = flat->data[i];
      if (d.header.type == CAIRO_PATH_MOVE_TO) {
        MarkEdge(x, y, startX, startY);
        startX = x = d.header.length > 1 ? flat->data[i + 1].point.x : 0;
        startY = y = d.header.length > 1 ? flat->data[i + 1].point.y : 0;
      } else if (d.header.type == CAIRO_PATH_LINE_TO) {
        MarkEdge(x, y, flat->data[i + 1].point.x, flat->data[i + 1].point.y);
        x = flat->data[i + 1].point.x;
        y = flat->data[i + 1].point.y;
      } else if (d.header.type == CAIRO_PATH_CLOSE_PATH) {
        MarkEdge(x, y, startX, startY);
        x = startX;
        y = startY;
      }
    }
    MarkEdge(x, y, startX, startY);
  }

  bool Crossed(int squareLeft, int squareTop) const {
    return crossed_[size_t((squareTop - top_) / kStripSide) * size_t(across_) +
                    size_t((squareLeft - left_) / kStripSide)];
  }

 private:
  // The square index of a coordinate along one side, clamped to the grid.
  static int IndexOf(double at, int origin, int count) {
    return int(std::clamp(std::floor((at - origin) / kStripSide), 0.0, double(count - 1)));
  }

  // Every square that the edge, widened by a pixel, passes through, a column of squares at a
  // time.
  void MarkEdge(double x0, double y0, double x1, double y1) {
    if (x0 > x1) {
      std::swap(x0, x1);
      std::swap(y0, y1);
    }
    if (x1 + 1 < left_ || x0 - 1 >= right_ || std::max(y0, y1) + 1 < top_ ||
        std::min(y0, y1) - 1 >= bottom_)
      return;
    const int firstColumn = IndexOf(x0 - 1, left_, across_);
    const int lastColumn = IndexOf(x1 + 1, left_, across_);
    for (int c = firstColumn; c <= lastColumn; ++c) {
      const double from = std::max(x0, left_ + c * double(kStripSide) - 1);
      const double to = std::min(x1, left_ + (c + 1) * double(kStripSide) + 1);
      auto yAt = [&](double x) { return y0 + (y1 - y0) * (x - x0) / (x1 - x0); };
      const double ya = x1 == x0 ? y0 : yAt(from), yb = x1 == x0 ? y1 : yAt(to);
      const int firstRow = IndexOf(std::min(ya, yb) - 1, top_, down_);
      const int lastRow = IndexOf(std::max(ya, yb) + 1, top_, down_);
      for (int r = firstRow; r <= lastRow; ++r)
        crossed_[size_t(r) * size_t(across_) + size_t(c)] = true;
    }
  }

  int left_, top_, right_, bottom_, across_, down_;
  std::vector<bool> crossed_;
};

}  // namespace

void AppendRegionPath(cairo_t* cr, const cairo_region_t* set) {
  for (int i = 0, n = cairo_region_num_rectangles(set); i < n; ++i) {
    cairo_rectangle_int_t r;
    cairo_region_get_rectangle(set, i, &r);
    cairo_rectangle(cr, r.x, r.y, r.width, r.height);
  }
}

cairo_rectangle_int_t ImageRectLocal(GrafPtr port) {
  return {port->origin.h, port->origin.v, port->width, port->height};
}

cairo_region_t* ClipInImage(GrafPtr port) {
  cairo_region_t* area = cairo_region_copy(RgnCairo(port->clip));
  const cairo_rectangle_int_t image = ImageRectLocal(port);
  cairo_region_intersect_rectangle(area, &image);
  return area;
}

bool InkIsXor(const Ink& ink) { return ink.invert || ink.mode == patXor || ink.mode == notPatXor; }

namespace {

// The colours an ink lays down where its pattern has 1 bits and 0 bits (null: left alone), and
// the pattern it lays them down with.
struct InkColors {
  Pattern pat;
  const RGBColor* ones = nullptr;
  const RGBColor* zeros = nullptr;
};

InkColors ColorsOf(GrafPtr port, const Ink& ink) {
  InkColors c{ink.pat, &port->fore, nullptr};
  short mode = ink.mode;
  if (mode >= notPatCopy) {
    for (uint8_t& b : c.pat.pat) b = uint8_t(~b);
    mode = short(mode - 4);
  }
  if (mode == patCopy) c.zeros = &port->back;
  if (mode == patBic) c.ones = &port->back;
  // patXor reaches here only on surfaces without pixels (print): it draws like patOr.
  if (AllBits(c.pat, 0xFF)) c.zeros = c.ones;
  if (AllBits(c.pat, 0x00)) c.ones = c.zeros;
  return c;
}

}  // namespace

bool SetInkSource(GrafPtr port, cairo_t* cr, const Ink& ink) {
  if (ink.invert) return false;  // only image ports can invert
  const InkColors c = ColorsOf(port, ink);
  if (!c.ones && !c.zeros) return false;
  if (c.ones == c.zeros) {
    SetSourceColor(cr, *c.ones);
    return true;
  }
  SetPatternSource(port, cr, c.pat, c.ones, c.zeros);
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
  cairo_set_fill_rule(cr, rule);
  double x1, y1, x2, y2;
  cairo_path_extents(cr, &x1, &y1, &x2, &y2);
  // Flattened once: every square's fill then takes lines, not curves to flatten again.
  cairo_path_t* flat = cairo_copy_path_flat(cr);
  cairo_new_path(cr);
  cairo_append_path(cr, flat);

  int left = std::max<int>(limit.x, int(std::floor(x1)));
  int top = std::max<int>(limit.y, int(std::floor(y1)));
  int right = std::min<int>(limit.x + limit.width, int(std::ceil(x2)));
  int bottom = std::min<int>(limit.y + limit.height, int(std::ceil(y2)));
  std::vector<cairo_rectangle_int_t> runs;
  if (flat->status == CAIRO_STATUS_SUCCESS && left < right && top < bottom) {
    CrossedSquares squares(left, top, right, bottom);
    squares.MarkPath(flat);
    const int rows = std::min(kStripSide, bottom - top);
    const int columns = std::min(kStripSide, right - left);
    cairo_t* m = surfaces.MaskOf(columns, rows);
    cairo_surface_t* mask = surfaces.mask;
    const int stride = cairo_image_surface_get_stride(mask);
    for (int stripLeft = left; stripLeft < right; stripLeft += columns) {
      const int stripColumns = std::min(columns, right - stripLeft);
      bool aboveUncrossed = false, aboveInside = false;
      for (int stripTop = top; stripTop < bottom; stripTop += rows) {
        const int stripRows = std::min(rows, bottom - stripTop);
        if (!squares.Crossed(stripLeft, stripTop)) {
          // No edge comes near: one pixel centre says whether the whole square is inside, and
          // the square above says it for this one when no edge came near it either.
          if (!aboveUncrossed) aboveInside = cairo_in_fill(cr, stripLeft + 0.5, stripTop + 0.5);
          aboveUncrossed = true;
          if (aboveInside) runs.push_back({stripLeft, stripTop, stripColumns, stripRows});
          continue;
        }
        aboveUncrossed = false;
        cairo_identity_matrix(m);
        cairo_set_operator(m, CAIRO_OPERATOR_CLEAR);
        cairo_rectangle(m, 0, 0, stripColumns, stripRows);
        cairo_fill(m);
        cairo_set_operator(m, CAIRO_OPERATOR_SOURCE);
        cairo_translate(m, -stripLeft, -stripTop);
        cairo_append_path(m, flat);
        cairo_set_fill_rule(m, rule);
        cairo_fill(m);
        cairo_surface_flush(mask);
        CollectRuns(cairo_image_surface_get_data(mask), stride, stripColumns, stripRows, stripLeft,
                    stripTop, &runs);
      }
    }
  }
  cairo_new_path(cr);
  cairo_path_destroy(flat);
  return cairo_region_create_rectangles(runs.data(), int(runs.size()));
}

namespace {

// Premultiplied inversion: each colour channel becomes alpha minus itself, which is a plain
// bitwise inversion on opaque pixels and undoes itself on any pixel. No channel exceeds its
// alpha, so the three subtractions never borrow from each other.
inline uint32_t InvertPixel(uint32_t p) {
  return (p & 0xFF000000u) | ((p >> 24) * 0x010101u - (p & 0x00FFFFFFu));
}

// The pixels of image row `y` the ink inverts, as set bits of its pattern row (0: none).
uint8_t InvertedBits(const Ink& ink, int y) {
  if (ink.invert) return 0xFF;
  return uint8_t(ink.mode == notPatXor ? ~ink.pat.pat[y & 7] : ink.pat.pat[y & 7]);
}

// Inverts the pixels [from, to) of an image row where the pattern row has 1 bits and, given a
// mask row (indexed from `from`), the mask covers the pixel's centre.
void InvertSpan(uint32_t* pixels, int from, int to, uint8_t bits, const uint8_t* mask) {
  int x = from;
  if (mask && bits == 0xFF) {
    // Eight mask bytes at a time: the inside of a border ring and the body of a fill are runs.
    for (; x + 8 <= to; x += 8) {
      uint64_t eight;
      std::memcpy(&eight, mask + (x - from), 8);
      if (eight == 0) continue;
      if (eight == ~uint64_t(0)) {
        for (int i = x; i < x + 8; ++i) pixels[i] = InvertPixel(pixels[i]);
        continue;
      }
      for (int i = x; i < x + 8; ++i)
        if (mask[i - from] >= 128) pixels[i] = InvertPixel(pixels[i]);
    }
  }
  for (; x < to; ++x) {
    if (mask && mask[x - from] < 128) continue;
    if (bits == 0xFF || ((bits >> (7 - (x & 7))) & 1)) pixels[x] = InvertPixel(pixels[x]);
  }
}

// Inverts the image's pixels inside `r` (local coordinates, within the image) that `mask` covers;
// the mask's pixel (0, 0) is at local `maskOrigin`, and a null mask covers everything.
void InvertRect(GrafPtr port, const cairo_rectangle_int_t& r, const uint8_t* mask, int maskStride,
                Point maskOrigin, const Ink& ink) {
  cairo_surface_t* image = PortSurface(port);
  uint8_t* data = cairo_image_surface_get_data(image);
  const int stride = cairo_image_surface_get_stride(image);
  const int from = r.x - port->origin.h, to = from + r.width;
  for (int v = r.y; v < r.y + r.height; ++v) {
    const int y = v - port->origin.v;
    const uint8_t bits = InvertedBits(ink, y);
    if (bits == 0) continue;
    const uint8_t* maskRow =
        mask ? mask + (v - maskOrigin.v) * maskStride + (r.x - maskOrigin.h) : nullptr;
    InvertSpan(reinterpret_cast<uint32_t*>(data + y * stride), from, to, bits, maskRow);
  }
  cairo_surface_mark_dirty_rectangle(image, from, r.y - port->origin.v, r.width, r.height);
}

}  // namespace

void XorRegionSet(GrafPtr port, const cairo_region_t* set, const Ink& ink) {
  cairo_region_t* area = ClipInImage(port);
  cairo_region_intersect(area, set);
  if (!cairo_region_is_empty(area)) cairo_surface_flush(PortSurface(port));
  for (int i = 0, n = cairo_region_num_rectangles(area); i < n; ++i) {
    cairo_rectangle_int_t r;
    cairo_region_get_rectangle(area, i, &r);
    InvertRect(port, r, nullptr, 0, Point{}, ink);
  }
  cairo_region_destroy(area);
}

void XorPath(GrafPtr port, const PathBuilder& path, cairo_fill_rule_t rule, const Ink& ink) {
  cairo_region_t* area = ClipInImage(port);
  cairo_rectangle_int_t limit;
  cairo_region_get_extents(area, &limit);
  if (cairo_region_is_empty(area)) return cairo_region_destroy(area);
  if (double(limit.width) * limit.height > kMaxDirectMaskPixels) {
    // A huge image: scan-convert the path a strip at a time.
    cairo_region_destroy(area);
    cairo_region_t* set = ScanConvert(path, rule, ImageRectLocal(port));
    XorRegionSet(port, set, ink);
    return cairo_region_destroy(set);
  }
  // The path is filled straight into a mask over the area, which is clear between calls: only
  // the path's own box is inverted from it and cleared again.
  thread_local ScanSurfaces surfaces;
  cairo_t* m = surfaces.MaskOf(limit.width, limit.height);
  cairo_identity_matrix(m);
  cairo_translate(m, -limit.x, -limit.y);
  cairo_new_path(m);
  cairo_save(m);
  path(m);
  cairo_restore(m);
  double x1, y1, x2, y2;
  cairo_path_extents(m, &x1, &y1, &x2, &y2);
  cairo_rectangle_int_t box{int(std::floor(x1)), int(std::floor(y1)), 0, 0};
  box.width = int(std::ceil(x2)) - box.x;
  box.height = int(std::ceil(y2)) - box.y;
  cairo_region_intersect_rectangle(area, &box);
  if (cairo_region_is_empty(area)) {
    cairo_new_path(m);
    return cairo_region_destroy(area);
  }
  cairo_region_get_extents(area, &box);
  cairo_set_fill_rule(m, rule);
  cairo_fill(m);
  cairo_surface_flush(surfaces.mask);
  uint8_t* mask = cairo_image_surface_get_data(surfaces.mask);
  const int maskStride = cairo_image_surface_get_stride(surfaces.mask);
  const Point maskOrigin{SInt16(limit.y), SInt16(limit.x)};
  cairo_surface_flush(PortSurface(port));
  for (int i = 0, n = cairo_region_num_rectangles(area); i < n; ++i) {
    cairo_rectangle_int_t r;
    cairo_region_get_rectangle(area, i, &r);
    InvertRect(port, r, mask, maskStride, maskOrigin, ink);
  }
  cairo_region_destroy(area);
  // The fill reached wherever the path's box meets the mask, past the clip too: clear all that.
  const int left = std::max(0, int(std::floor(x1)) - limit.x);
  const int right =
      std::min(cairo_image_surface_get_width(surfaces.mask), int(std::ceil(x2)) - limit.x);
  const int top = std::max(0, int(std::floor(y1)) - limit.y);
  const int bottom =
      std::min(cairo_image_surface_get_height(surfaces.mask), int(std::ceil(y2)) - limit.y);
  if (left >= right || top >= bottom) return;
  for (int y = top; y < bottom; ++y)
    std::memset(mask + y * maskStride + left, 0, size_t(right - left));
  cairo_surface_mark_dirty_rectangle(surfaces.mask, left, top, right - left, bottom - top);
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
    return XorPath(port, port->turned ? turned : path, rule, ink);
  }
  cairo_t* cr = PortCairo(port);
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

namespace {

// Whether drawing can go straight into the port's pixels: an unturned image, whose context
// maps local coordinates to the image by the origin alone, and an ink that does not invert.
bool DirectlyDrawable(GrafPtr port, const Ink& ink) {
  return port->isImage && !port->turned && !port->postScript && !InkIsXor(ink);
}

// An ink's colours and the pixels the image holds them as.
struct InkPixels {
  InkColors c;
  uint32_t ones = 0, zeros = 0;
  bool solid = false;
  bool Draws() const { return c.ones || c.zeros; }
};

InkPixels PixelsOf(GrafPtr port, const Ink& ink) {
  InkPixels p{ColorsOf(port, ink)};
  if (p.c.ones) p.ones = ImagePixelOf(*p.c.ones);
  if (p.c.zeros) p.zeros = ImagePixelOf(*p.c.zeros);
  p.solid = p.c.ones && p.c.ones == p.c.zeros;
  return p;
}

// Lays the ink over [from, to) of image row y.
void FillSpan(uint32_t* pixels, int from, int to, int y, const InkPixels& p) {
  if (p.solid) return (void)std::fill(pixels + from, pixels + to, p.ones);
  for (int x = from; x < to; ++x) {
    const bool one = PatternBit(p.c.pat, x, y);
    if (one ? p.c.ones : p.c.zeros) pixels[x] = one ? p.ones : p.zeros;
  }
}

// Fills `area` (local, within the clip and the image) with the ink, then destroys it.
void FillArea(GrafPtr port, cairo_region_t* area, const InkPixels& p) {
  if (cairo_region_is_empty(area) || (p.solid && InkPlaneFill(port, area, p.ones)))
    return cairo_region_destroy(area);
  cairo_surface_t* image = PortSurface(port);
  cairo_surface_flush(image);
  uint8_t* data = cairo_image_surface_get_data(image);
  const int stride = cairo_image_surface_get_stride(image);
  for (int i = 0, n = cairo_region_num_rectangles(area); i < n; ++i) {
    cairo_rectangle_int_t r;
    cairo_region_get_rectangle(area, i, &r);
    const int left = r.x - port->origin.h, top = r.y - port->origin.v;
    for (int y = top; y < top + r.height; ++y) {
      uint8_t* row = data + size_t(y) * stride;
      // A solid colour's rows copy the first: a block copy is quicker than a pixel loop.
      if (p.solid && y > top)
        std::memcpy(row + size_t(left) * 4, data + size_t(top) * stride + size_t(left) * 4,
                    size_t(r.width) * 4);
      else
        FillSpan(reinterpret_cast<uint32_t*>(row), left, left + r.width, y, p);
    }
    cairo_surface_mark_dirty_rectangle(image, left, top, r.width, r.height);
  }
  cairo_region_destroy(area);
}

// A set of rectangles in an ink straight into an unturned image or its ink plane: what cairo
// would write, without its path and compositing machinery, which cost more than the pixels of a
// symbol's bar or a frame's edge. False where the port or the ink need cairo.
bool FillSetInImage(GrafPtr port, const cairo_region_t* set, const Ink& ink) {
  if (!DirectlyDrawable(port, ink)) return false;
  const InkPixels p = PixelsOf(port, ink);
  if (!p.Draws()) return true;
  cairo_region_t* area = ClipInImage(port);
  cairo_region_intersect(area, set);
  FillArea(port, area, p);
  return true;
}

bool FillRectInImage(GrafPtr port, const Rect& rect, const Ink& ink) {
  const cairo_rectangle_int_t box{rect.left, rect.top, std::max(0, rect.right - rect.left),
                                  std::max(0, rect.bottom - rect.top)};
  cairo_region_t* set = cairo_region_create_rectangle(&box);
  const bool filled = FillSetInImage(port, set, ink);
  cairo_region_destroy(set);
  return filled;
}

// Two bytes of a pixel (bits 0-7 and 16-23) scaled by a coverage, rounded as cairo rounds them.
inline uint32_t ScaledPair(uint32_t pair, uint32_t coverage) {
  const uint32_t t = (pair & 0xFF00FF) * coverage + 0x7F007F;
  return ((t + ((t >> 8) & 0xFF00FF)) >> 8) & 0xFF00FF;
}

// An opaque pixel laid over another by a coverage: no byte's sum passes 255.
inline uint32_t Blend(uint32_t over, uint32_t under, uint32_t coverage) {
  const uint32_t rest = 255 - coverage;
  return (ScaledPair(over, coverage) + ScaledPair(under, rest)) |
         (ScaledPair(over >> 8, coverage) + ScaledPair(under >> 8, rest)) << 8;
}

inline void CoverPixel(uint32_t* pixels, int x, int y, uint8_t coverage, const InkPixels& p) {
  if (coverage == 0) return;
  const bool one = p.solid || PatternBit(p.c.pat, x, y);
  if (!(one ? p.c.ones : p.c.zeros)) return;
  const uint32_t pixel = one ? p.ones : p.zeros;
  pixels[x] = coverage == 255 ? pixel : Blend(pixel, pixels[x], coverage);
}

// Lays the ink over the partly covered pixels [from, to) of a mask row, whose column x is image
// row y's column x + shift. A solid ink's pixel is read once: through a reference the compiler
// would read it again after every pixel written.
void CoverSpan(uint32_t* pixels, const uint8_t* mask, int from, int to, int shift, int y,
               const InkPixels& p) {
  if (!p.solid) {
    for (int x = from; x < to; ++x) CoverPixel(pixels, x + shift, y, mask[x], p);
    return;
  }
  const uint32_t ink = p.ones;
  uint32_t* row = pixels + shift;
  for (int x = from; x < to; ++x) row[x] = Blend(ink, row[x], mask[x]);
}

// Lays an ink into the image through a shape's coverage whose pixel (0, 0) is at local `at`,
// within the clip: a run of whole cover at once, each partly covered pixel blended.
void DrawCoverage(GrafPtr port, const ShapeCoverage& coverage, Point at, const Ink& ink) {
  const InkPixels p = PixelsOf(port, ink);
  if (!p.Draws()) return;
  const cairo_rectangle_int_t box{at.h, at.v, coverage.width, coverage.height};
  cairo_region_t* area = ClipInImage(port);
  cairo_region_intersect_rectangle(area, &box);
  cairo_surface_t* image = PortSurface(port);
  if (!cairo_region_is_empty(area)) cairo_surface_flush(image);
  uint8_t* data = cairo_image_surface_get_data(image);
  const int stride = cairo_image_surface_get_stride(image);
  for (int i = 0, n = cairo_region_num_rectangles(area); i < n; ++i) {
    cairo_rectangle_int_t r;
    cairo_region_get_rectangle(area, i, &r);
    // The rectangle in the mask's columns, and the mask's column 0 in the image's.
    const int left = r.x - at.h, right = left + r.width, shift = at.h - port->origin.h;
    for (int v = r.y; v < r.y + r.height; ++v) {
      const int y = v - port->origin.v, row = v - at.v;
      auto* pixels = reinterpret_cast<uint32_t*>(data + size_t(y) * stride);
      const uint8_t* mask = coverage.Row(row);
      for (size_t k = coverage.rowRuns[size_t(row)]; k < coverage.rowRuns[size_t(row) + 1]; ++k) {
        const ShapeCoverage::Run& run = coverage.runs[k];
        const int from = std::max(run.from, left), to = std::min(run.to, right);
        if (from >= to) continue;
        if (run.full) {
          FillSpan(pixels, from + shift, to + shift, y, p);
          continue;
        }
        CoverSpan(pixels, mask, from, to, shift, y, p);
      }
    }
    cairo_surface_mark_dirty_rectangle(image, r.x - port->origin.h, r.y - port->origin.v, r.width,
                                       r.height);
  }
  cairo_region_destroy(area);
}

}  // namespace

void DrawRect(GrafPtr port, const Rect& rect, const Ink& ink) {
  if (PenIsHidden(port) || FillRectInImage(port, rect, ink)) return;
  const double left = rect.left, top = rect.top;
  const double width = rect.right - rect.left, height = rect.bottom - rect.top;
  DrawShape(
      port, [&](cairo_t* cr) { cairo_rectangle(cr, left, top, width, height); },
      CAIRO_FILL_RULE_WINDING, ink);
}

void DrawRegionSet(GrafPtr port, const cairo_region_t* set, const Ink& ink) {
  if (PenIsHidden(port)) return;
  if (InkIsXor(ink) && port->isImage) return XorRegionSet(port, set, ink);
  if (FillSetInImage(port, set, ink)) return;
  cairo_t* cr = PortCairo(port);
  cairo_save(cr);
  cairo_new_path(cr);
  if (SetInkSource(port, cr, ink)) {
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    AppendRegionPath(cr, set);
    cairo_fill(cr);
  }
  cairo_restore(cr);
}

void DrawKeptShape(GrafPtr port, const Rect& r, ShapeKey key, const PathBuilder& path,
                   cairo_fill_rule_t rule, const Ink& ink) {
  if (PenIsHidden(port)) return;
  if (DirectlyDrawable(port, ink)) {
    key.antialias = port->antialias;
    key.width = r.right - r.left;
    key.height = r.bottom - r.top;
    if (const ShapeCoverage* c = ThreadShapeMasks().Coverage(key, r.left, r.top, path, rule))
      return DrawCoverage(port, *c, Point{r.top, r.left}, ink);
  }
  DrawShape(port, path, rule, ink);
}
