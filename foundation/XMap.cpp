/*
 * Builds 2 by 2 matrices in 16.16 fixed point and applies them to points and rectangles. The
 * matrices hold no translation, so a turn is about (0, 0) unless the caller shifts the points, as
 * RotateFixPoints does. SetE_Rect runs the whole chain: identity map, RotateXMap, then RotateRect
 * for the corners and their bounding box.
 */
#include "foundation/XMap.h"

#include <algorithm>

#include "platform/FixMath.h"

namespace {

constexpr Fract kRadiansPerDegree = 18740330;  // π/180 as a 2.30 fraction

// Sums and differences wrap as the 32-bit registers did, without undefined overflow.
Fixed Add(Fixed a, Fixed b) { return Fixed(uint32_t(a) + uint32_t(b)); }
Fixed Sub(Fixed a, Fixed b) { return Fixed(uint32_t(a) - uint32_t(b)); }

}  // namespace

void InitXMap(XMap* map) {
  if (map) *map = XMap{};
}

bool IdentityXMap(const XMap* map) {
  return map->a == fixed1 && map->d == fixed1 && map->b == 0 && map->c == 0;
}

Fixed DtrmXMap(const XMap* map) { return Sub(FixMul(map->a, map->d), FixMul(map->b, map->c)); }

void InvertXMap(XMap* map) {
  const Fixed det = DtrmXMap(map);
  if (det == 0) return;
  *map = XMap{FixDiv(map->d, det), FixDiv(Sub(0, map->b), det), FixDiv(Sub(0, map->c), det),
              FixDiv(map->a, det)};
}

void RotateXMap(XMap* map, Fixed angle) {
  // Fixed times Fract gives Fixed: 90 degrees becomes about 102944, which is π/2 in 16.16.
  const Fixed radians = FracMul(angle, kRadiansPerDegree);
  const Fixed s = Frac2Fix(FracSin(radians));
  const Fixed c = Frac2Fix(FracCos(radians));
  // With y growing downward this turns counter-clockwise: at 90 degrees s is 1 and c is 0, so (1,
  // 0) goes to (0, -1), straight up.
  const XMap turn{c, -s, s, c};
  if (IdentityXMap(map)) {
    *map = turn;
  } else {
    ConcateXMap(map, &turn);
  }
}

void ConcateXMap(XMap* m, const XMap* n) {
  // Built apart from m because each row's products need both old values of that row; it also
  // allows n to be m.
  const XMap r{
      Add(FixMul(m->a, n->a), FixMul(m->b, n->c)), Add(FixMul(m->a, n->b), FixMul(m->b, n->d)),
      Add(FixMul(m->c, n->a), FixMul(m->d, n->c)), Add(FixMul(m->c, n->b), FixMul(m->d, n->d))};
  *m = r;
}

void RotateFixPoint(const XMap* map, Fixed* x, Fixed* y) {
  // Both results are worked out before either is stored, since each needs the old x and y.
  const Fixed nx = Add(FixMul(map->a, *x), FixMul(map->c, *y));
  const Fixed ny = Add(FixMul(map->b, *x), FixMul(map->d, *y));
  *x = nx;
  *y = ny;
}

void RotateShortPt(const XMap* map, short* x, short* y) {
  Fixed fx = Fixed(*x) * fixed1, fy = Fixed(*y) * fixed1;
  RotateFixPoint(map, &fx, &fy);
  *x = FixRound(fx);
  *y = FixRound(fy);
}

// Needs a rectangle with left <= right and top <= bottom, as a point is tested against the far
// side only when it is not beyond the near one. RotateRect ensures this by starting from a single
// corner.
void ExtendRect(Rect* r, Point p) {
  if (p.h < r->left) {
    r->left = p.h;
  } else if (p.h > r->right) {
    r->right = p.h;
  }
  if (p.v < r->top) {
    r->top = p.v;
  } else if (p.v > r->bottom) {
    r->bottom = p.v;
  }
}

void RotateRect(const XMap* map, Rect* r, Point* c1, Point* c2, Point* c3, Point* c4) {
  if (!map || !r) return;
  // A Point lists v before h.
  Point corners[4] = {
      {r->top, r->left}, {r->top, r->right}, {r->bottom, r->right}, {r->bottom, r->left}};
  Point* out[4] = {c1, c2, c3, c4};
  for (int i = 0; i < 4; ++i) {
    RotateShortPt(map, &corners[i].h, &corners[i].v);
    if (out[i]) *out[i] = corners[i];
  }
  *r = Rect{corners[0].v, corners[0].h, corners[0].v, corners[0].h};
  for (const Point& p : corners) ExtendRect(r, p);
}

void SetE_Rect(E_Rect* er, const Rect* source, short angle) {
  er->source = *source;
  // RotateRect works in place, so bounds starts as the source. With angle 90, a source 20 wide and
  // 10 high at (0, 0) gets top -20, left 0, bottom 0, right 10.
  er->bounds = *source;
  er->angle = angle;
  InitXMap(&er->map);
  RotateXMap(&er->map, Fixed(angle) * fixed1);
  RotateRect(&er->map, &er->bounds, &er->corners[0], &er->corners[1], &er->corners[2],
             &er->corners[3]);
}

void Pt2FixPt(const Point& p, FixPoint& fp) {
  fp.h = Fixed(p.h) * fixed1;
  fp.v = Fixed(p.v) * fixed1;
}

void RotateFixPoints(FixPoint origin, FixPoint* points, Fixed angle, short count) {
  XMap map;
  RotateXMap(&map, angle);
  for (short i = 0; i < count; ++i) {
    // Moving the origin to (0, 0) and back makes the turn go about it.
    Fixed x = Sub(points[i].h, origin.h), y = Sub(points[i].v, origin.v);
    RotateFixPoint(&map, &x, &y);
    points[i].h = Add(x, origin.h);
    points[i].v = Add(y, origin.v);
  }
}
