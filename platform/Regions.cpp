// Regions on cairo's banded rectangle sets.
#include <algorithm>
#include <vector>

#include "platform/PortPrivate.h"
#include "platform/Regions.h"

struct OpaqueRgnHandle {
  cairo_region_t* set;
};

cairo_region_t* RgnCairo(RgnHandle rgn) { return rgn->set; }

void SetRgnCairo(RgnHandle rgn, cairo_region_t* set) {
  cairo_region_destroy(rgn->set);
  rgn->set = set;
}

namespace {

void Replace(RgnHandle rgn, cairo_region_t* set) { SetRgnCairo(rgn, set); }

// dst = a combined with b by one of cairo's region operations.
void Combine(RgnHandle a, RgnHandle b, RgnHandle dst,
             cairo_status_t (*op)(cairo_region_t*, const cairo_region_t*)) {
  cairo_region_t* out = cairo_region_copy(a->set);
  op(out, b->set);
  Replace(dst, out);
}

cairo_rectangle_int_t ToCairo(const Rect& r) {
  return {r.left, r.top, std::max(0, r.right - r.left), std::max(0, r.bottom - r.top)};
}

int16_t Clamp16(int v) { return int16_t(std::clamp(v, -32768, 32767)); }

// Grows (d > 0) the region along one axis: the union of its rectangles widened by d each side.
cairo_region_t* Dilated(const cairo_region_t* set, int dh, int dv) {
  int n = cairo_region_num_rectangles(set);
  std::vector<cairo_rectangle_int_t> rects(n);
  for (int i = 0; i < n; ++i) {
    cairo_region_get_rectangle(set, i, &rects[i]);
    rects[i].x -= dh;
    rects[i].y -= dv;
    rects[i].width += 2 * dh;
    rects[i].height += 2 * dv;
  }
  return cairo_region_create_rectangles(rects.data(), n);
}

// Up to this inset a shrink is the region met with itself moved by each step: a few banded
// merges, where taking the grown outside away builds a region from loose rectangles, which
// cost several times more for the one-pixel edge drawn around every frame.
constexpr int kShiftedShrinkLimit = 2;

// Shrinks along one axis by d, at most kShiftedShrinkLimit: keeps the pixels whose neighbours
// within d along it all lie in the region.
cairo_region_t* ErodedByShifts(const cairo_region_t* set, int dh, int dv) {
  cairo_region_t* out = cairo_region_copy(set);
  const int d = std::max(dh, dv);
  for (int step = -d; step <= d; ++step) {
    if (step == 0) continue;
    cairo_region_t* moved = cairo_region_copy(set);
    cairo_region_translate(moved, dh ? step : 0, dv ? step : 0);
    cairo_region_intersect(out, moved);
    cairo_region_destroy(moved);
  }
  return out;
}

// Shrinks along one axis: removes every pixel within d of the outside.
cairo_region_t* Eroded(const cairo_region_t* set, int dh, int dv) {
  if (std::max(dh, dv) <= kShiftedShrinkLimit) return ErodedByShifts(set, dh, dv);
  cairo_rectangle_int_t box;
  cairo_region_get_extents(set, &box);
  cairo_rectangle_int_t frame = {box.x - dh - 1, box.y - dv - 1, box.width + 2 * dh + 2,
                                 box.height + 2 * dv + 2};
  cairo_region_t* outside = cairo_region_create_rectangle(&frame);
  cairo_region_subtract(outside, set);
  cairo_region_t* near = Dilated(outside, dh, dv);
  cairo_region_destroy(outside);
  cairo_region_t* out = cairo_region_copy(set);
  cairo_region_subtract(out, near);
  cairo_region_destroy(near);
  return out;
}

cairo_region_t* InsetAxis(const cairo_region_t* set, int dh, int dv) {
  if (dh > 0 || dv > 0) return Eroded(set, dh, dv);
  return Dilated(set, -dh, -dv);
}

}  // namespace

RgnHandle NewRgn() { return new OpaqueRgnHandle{cairo_region_create()}; }

void DisposeRgn(RgnHandle rgn) {
  if (!rgn) return;
  cairo_region_destroy(rgn->set);
  delete rgn;
}

void SetEmptyRgn(RgnHandle rgn) { Replace(rgn, cairo_region_create()); }

void RectRgn(RgnHandle rgn, const Rect* r) {
  if (r->left >= r->right || r->top >= r->bottom) return SetEmptyRgn(rgn);
  cairo_rectangle_int_t c = ToCairo(*r);
  Replace(rgn, cairo_region_create_rectangle(&c));
}

void SetRectRgn(RgnHandle rgn, short left, short top, short right, short bottom) {
  Rect r{top, left, bottom, right};
  RectRgn(rgn, &r);
}

void CopyRgn(RgnHandle src, RgnHandle dst) {
  if (src != dst) Replace(dst, cairo_region_copy(src->set));
}

void UnionRgn(RgnHandle a, RgnHandle b, RgnHandle dst) { Combine(a, b, dst, cairo_region_union); }

void DiffRgn(RgnHandle a, RgnHandle b, RgnHandle dst) { Combine(a, b, dst, cairo_region_subtract); }

void SectRgn(RgnHandle a, RgnHandle b, RgnHandle dst) {
  Combine(a, b, dst, cairo_region_intersect);
}

void XorRgn(RgnHandle a, RgnHandle b, RgnHandle dst) { Combine(a, b, dst, cairo_region_xor); }

void InsetRgn(RgnHandle rgn, short dh, short dv) {
  if (cairo_region_is_empty(rgn->set)) return;
  // One axis at a time, so that a shrink on one axis and a growth on the other both hold.
  cairo_region_t* h = InsetAxis(rgn->set, dh, 0);
  cairo_region_t* hv = InsetAxis(h, 0, dv);
  cairo_region_destroy(h);
  Replace(rgn, hv);
}

void OffsetRgn(RgnHandle rgn, short dh, short dv) { cairo_region_translate(rgn->set, dh, dv); }

Boolean PtInRgn(Point pt, RgnHandle rgn) {
  return cairo_region_contains_point(rgn->set, pt.h, pt.v);
}

Boolean RectInRgn(const Rect* r, RgnHandle rgn) {
  if (r->left >= r->right || r->top >= r->bottom) return false;
  cairo_rectangle_int_t c = ToCairo(*r);
  return cairo_region_contains_rectangle(rgn->set, &c) != CAIRO_REGION_OVERLAP_OUT;
}

Boolean EmptyRgn(RgnHandle rgn) { return cairo_region_is_empty(rgn->set); }

Boolean EqualRgn(RgnHandle a, RgnHandle b) { return cairo_region_equal(a->set, b->set); }

Rect* GetRegionBounds(RgnHandle rgn, Rect* bounds) {
  if (cairo_region_is_empty(rgn->set)) {
    *bounds = Rect{};
    return bounds;
  }
  cairo_rectangle_int_t e;
  cairo_region_get_extents(rgn->set, &e);
  *bounds = Rect{Clamp16(e.y), Clamp16(e.x), Clamp16(e.y + e.height), Clamp16(e.x + e.width)};
  return bounds;
}

void SetRgnFromMask(RgnHandle rgn, const uint8_t* mask, int width, int height, int rowBytes,
                    Point topLeft, uint8_t threshold) {
  std::vector<cairo_rectangle_int_t> runs;
  for (int y = 0; y < height; ++y) {
    const uint8_t* row = mask + size_t(y) * size_t(rowBytes);
    for (int x = 0; x < width;) {
      if (row[x] < threshold) {
        ++x;
        continue;
      }
      int start = x;
      while (x < width && row[x] >= threshold) ++x;
      runs.push_back({topLeft.h + start, topLeft.v + y, x - start, 1});
    }
  }
  Replace(rgn, cairo_region_create_rectangles(runs.data(), int(runs.size())));
}

int CountRgnRects(RgnHandle rgn) { return cairo_region_num_rectangles(rgn->set); }

Rect GetRgnRect(RgnHandle rgn, int index) {
  if (index < 0 || index >= cairo_region_num_rectangles(rgn->set)) return Rect{};
  cairo_rectangle_int_t c;
  cairo_region_get_rectangle(rgn->set, index, &c);
  return Rect{Clamp16(c.y), Clamp16(c.x), Clamp16(c.y + c.height), Clamp16(c.x + c.width)};
}
