/*
 * Compares, orders and limits integer rectangles, mostly in place on the caller's data, and
 * lightens colours. The shading goes through ToHSV, changes either saturation or value, and
 * returns through ToRGB. GetClipRect alone depends on the current port.
 */
#include "foundation/RectUtils.h"

#include <algorithm>

void MakeMaxRect(const Rect* a, const Rect* b, Rect* out) {
  // Built in a local so that `out` may be the same rectangle as `a` or `b`.
  Rect r;
  r.top = std::min(a->top, b->top);
  r.left = std::min(a->left, b->left);
  r.bottom = std::max(a->bottom, b->bottom);
  r.right = std::max(a->right, b->right);
  *out = r;
}

Boolean TestInsideRect(const Rect* r, const Rect* bounds) {
  Rect common;
  SectRect(r, bounds, &common);
  return common == *r;
}

void TestOffsetRect(Point* offset, const Rect* r, const Rect* bounds) {
  // The limit is the gap to the edge moved toward: with r->left 10 and bounds->left 0, a move of
  // -30 becomes -10.
  if (offset->h <= 0)
    offset->h = short(std::max<int>(offset->h, bounds->left - r->left));
  else
    offset->h = short(std::min<int>(offset->h, bounds->right - r->right));
  if (offset->v <= 0)
    offset->v = short(std::max<int>(offset->v, bounds->top - r->top));
  else
    offset->v = short(std::min<int>(offset->v, bounds->bottom - r->bottom));
}

void InsetNullRect(Rect* r) {
  if (r->right == r->left) r->right = short(r->left + 1);
  if (r->bottom == r->top) r->bottom = short(r->top + 1);
}

void RightRect(Rect* r) {
  if (r->top > r->bottom) std::swap(r->top, r->bottom);
  if (r->left > r->right) std::swap(r->left, r->right);
}

void OffsetRectToNull(Rect* r) {
  // The size must be taken while top and left still hold the old origin.
  r->bottom = short(r->bottom - r->top);
  r->right = short(r->right - r->left);
  r->top = r->left = 0;
}

Boolean TestMinRect(const Rect* r, short minWidth, short minHeight, Boolean both, Rect* out) {
  Rect ordered = *r;
  RightRect(&ordered);
  bool narrow = ordered.right - ordered.left < minWidth;
  bool low = ordered.bottom - ordered.top < minHeight;
  if (out) {
    *out = ordered;
    if (narrow) out->right = short(ordered.left + minWidth);
    if (low) out->bottom = short(ordered.top + minHeight);
  }
  // Without `both` a low rectangle does not count here, though `out` has already been raised to
  // minHeight.
  return both ? narrow && low : narrow;
}

void GetClipRect(Rect* r) {
  // GetClip copies into a region the caller supplies, hence the temporary one.
  RgnHandle clip = NewRgn();
  GetClip(clip);
  GetRegionBounds(clip, r);
  DisposeRgn(clip);
}

namespace {

// The products with this scale pass the range of 32 bits, so the arithmetic is done in int64_t.
constexpr int64_t kFull = 65535;

struct HSV {
  int64_t hue = 0, saturation = 0, value = 0;  // 0 to 65535 each; hue a fraction of the circle
};

HSV ToHSV(const RGBColor& c) {
  int64_t r = c.red, g = c.green, b = c.blue;
  int64_t max = std::max({r, g, b}), min = std::min({r, g, b}), delta = max - min;
  HSV hsv;
  hsv.value = max;
  hsv.saturation = max == 0 ? 0 : delta * kFull / max;
  if (delta == 0) return hsv;
  int64_t sixths;  // the hue in sixths of the circle, times delta
  if (max == r)
    sixths = g - b;
  else if (max == g)
    sixths = 2 * delta + (b - r);
  else
    sixths = 4 * delta + (r - g);
  // Only red as maximum with blue above green gets here; a full turn is added, so magenta's -1
  // sixth becomes 5.
  if (sixths < 0) sixths += 6 * delta;
  hsv.hue = sixths * kFull / (6 * delta);
  return hsv;
}

RGBColor ToRGB(const HSV& hsv) {
  int64_t v = hsv.value, s = hsv.saturation;
  int64_t scaled = hsv.hue * 6;  // sixths, in units of 1/65535
  // A hue of 65535 would give sector 6, past the table; held at 5 it gets f = 65535, the end of
  // the last sector.
  int64_t sector = std::min<int64_t>(scaled / kFull, 5), f = scaled - sector * kFull;
  auto u16 = [](int64_t x) { return uint16_t(std::clamp<int64_t>(x, 0, kFull)); };
  int64_t p = v * (kFull - s) / kFull;
  int64_t q = v * (kFull - s * f / kFull) / kFull;
  int64_t t = v * (kFull - s * (kFull - f) / kFull) / kFull;
  int64_t rgb[6][3] = {{v, t, p}, {q, v, p}, {p, v, t}, {p, q, v}, {t, p, v}, {v, p, q}};
  RGBColor c;
  c.red = u16(rgb[sector][0]);
  c.green = u16(rgb[sector][1]);
  c.blue = u16(rgb[sector][2]);
  return c;
}

}  // namespace

void RGB2ShadeRGB(RGBColor* color, short percent, bool lightenGreys) {
  if (percent >= 100) return;
  HSV hsv = ToHSV(*color);
  // Dividing first fixes the rounding: saturation 65535 at 50 percent becomes 655 * 50 = 32750. A
  // black at 40 percent gains 655 * 60 = 39300 in value.
  if (hsv.saturation != 0)
    hsv.saturation = (hsv.saturation / 100) * percent;
  else if (lightenGreys)
    hsv.value += ((kFull - hsv.value) / 100) * (100 - percent);
  *color = ToRGB(hsv);
}
