// Rectangle and point arithmetic.
#include <algorithm>
#include <cmath>

#include "platform/QuickDraw.h"

// The arguments run left, top, right, bottom, while Rect stores top, left, bottom, right.
void SetRect(Rect* r, short left, short top, short right, short bottom) {
  *r = Rect{top, left, bottom, right};
}

void OffsetRect(Rect* r, short dh, short dv) {
  r->left = short(r->left + dh);
  r->right = short(r->right + dh);
  r->top = short(r->top + dv);
  r->bottom = short(r->bottom + dv);
}

// Negative amounts grow the rectangle. Insetting a width of 10 by 5 makes left equal right, which
// already counts as empty.
void InsetRect(Rect* r, short dh, short dv) {
  r->left = short(r->left + dh);
  r->right = short(r->right - dh);
  r->top = short(r->top + dv);
  r->bottom = short(r->bottom - dv);
  if (r->left >= r->right || r->top >= r->bottom) *r = Rect{};
}

Boolean SectRect(const Rect* a, const Rect* b, Rect* dst) {
  // Worked out in a local first, so dst may be a or b.
  Rect r{std::max(a->top, b->top), std::max(a->left, b->left), std::min(a->bottom, b->bottom),
         std::min(a->right, b->right)};
  // Sharing only an edge is not meeting: spans 0 to 10 and 10 to 20 give left 10, right 10.
  bool meet = r.left < r.right && r.top < r.bottom;
  *dst = meet ? r : Rect{};
  return meet;
}

void UnionRect(const Rect* a, const Rect* b, Rect* dst) {
  // An empty rectangle adds nothing, so its coordinates must not stretch the result; when both are
  // empty, dst takes b.
  if (EmptyRect(a)) {
    *dst = *b;
    return;
  }
  if (EmptyRect(b)) {
    *dst = *a;
    return;
  }
  *dst = Rect{std::min(a->top, b->top), std::min(a->left, b->left), std::max(a->bottom, b->bottom),
              std::max(a->right, b->right)};
}

Boolean PtInRect(Point pt, const Rect* r) {
  return pt.h >= r->left && pt.h < r->right && pt.v >= r->top && pt.v < r->bottom;
}

Boolean EqualRect(const Rect* a, const Rect* b) { return *a == *b; }
// Inverted rectangles count as empty too.
Boolean EmptyRect(const Rect* r) { return r->left >= r->right || r->top >= r->bottom; }

void Pt2Rect(Point a, Point b, Rect* dst) {
  *dst = Rect{std::min(a.v, b.v), std::min(a.h, b.h), std::max(a.v, b.v), std::max(a.h, b.h)};
}

void PtToAngle(const Rect* r, Point pt, short* angle) {
  // Measured in the rectangle's own proportions, so that its top-right corner lies at 45.
  double w = std::max(1, r->right - r->left), h = std::max(1, r->bottom - r->top);
  double dx = (pt.h - (r->left + r->right) / 2.0) / w;
  double dy = (pt.v - (r->top + r->bottom) / 2.0) / h;
  if (dx == 0 && dy == 0) {
    *angle = 0;
    return;
  }
  // Passing dx first and negating dy puts 0 at the top and turns clockwise. In a rectangle 200
  // wide and 100 high, the top-right corner gives dx 0.5 and dy -0.5, hence 45.
  double deg = std::atan2(dx, -dy) * 180 / 3.14159265358979323846;
  // Rounded values lie from -180 to 180; the wrap below turns -90, straight left, into 270.
  int a = int(std::lround(deg));
  *angle = short(((a % 360) + 360) % 360);
}

void AddPt(Point src, Point* dst) {
  dst->h = short(dst->h + src.h);
  dst->v = short(dst->v + src.v);
}

void SubPt(Point src, Point* dst) {
  dst->h = short(dst->h - src.h);
  dst->v = short(dst->v - src.v);
}

// Point stores v before h, the reverse of the arguments.
void SetPt(Point* pt, short h, short v) { *pt = Point{v, h}; }
Boolean EqualPt(Point a, Point b) { return a == b; }
