/*
 * Converts frames and lines between their stored and drawn forms, and turns, scales and shrinks
 * them. A RectInfo turns about its origin, an ERect holds the resulting corners (top left, top
 * right, bottom right, bottom left before the turn), and a Rect is upright. Positive angles turn
 * anticlockwise on screen; v grows downwards, hence the minus before the sines in the v terms. A
 * line travels in a RectInfo too, with signed extents as its size and its end shapes packed in
 * `sides`. Results are truncated to whole pixels, so a round trip can lose one.
 */
#include "foundation/Geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "foundation/RectUtils.h"
#include "platform/Sound.h"

namespace {

constexpr double kPi = 3.141592653589793;

double Radians(double degrees) { return degrees * kPi / 180.0; }

// TruncToLong limits to 32 bits, and the cast then keeps the low 16: 40000 would become -25536, so
// values must fit a short.
short TruncShort(double x) { return short(TruncToLong(x)); }

// Sine and cosine of a turn, exact at the quarter turns: cos 270 is not quite 0 in floating
// point, and a corner truncated from 49.999... would land a pixel short.
std::pair<double, double> TurnSinCos(double degrees) {
  // A stored angle may be any float: within one turn its quarters count fits a long.
  degrees = std::isfinite(degrees) ? std::fmod(degrees, 360.0) : 0.0;
  const double quarters = degrees / 90.0;
  if (quarters == std::floor(quarters)) {
    static constexpr double kSin[] = {0, 1, 0, -1};
    // Brings negative turns into 0 to 3: -90 gives -1, then 3, so the sine is -1 and the cosine,
    // one entry further round, is 0.
    const long q = ((long(quarters) % 4) + 4) % 4;
    return {kSin[q], kSin[(q + 1) % 4]};
  }
  return {std::sin(Radians(degrees)), std::cos(Radians(degrees))};
}

Rect Bounds(const ERect& er) {
  // Starts from a real corner, since an empty rectangle would pull the point (0, 0) into the
  // bounds.
  Rect r{er.corners[0].v, er.corners[0].h, er.corners[0].v, er.corners[0].h};
  for (const Point& p : er.corners) {
    r.top = std::min(r.top, p.v);
    r.bottom = std::max(r.bottom, p.v);
    r.left = std::min(r.left, p.h);
    r.right = std::max(r.right, p.h);
  }
  return r;
}

double Distance(const Point& a, const Point& b) {
  return std::hypot(double(b.h - a.h), double(b.v - a.v));
}

// The direction of (dx, dy) in degrees from -90 up to 270, for a vector of length len > 0.
double Direction(double dx, double dy, double len) {
  const double sn = -dy / len;  // screen v grows downwards
  const double cs = dx / len;
  // Rounding can push the ratio just past 1, where asin gives NaN. The branches then choose the
  // quadrant: dx -3, dy -4 gives sn 0.8 and cs -0.6, so 53.13 becomes 126.87 degrees; straight
  // down gives -90.
  double a = std::asin(std::min(1.0, std::fabs(sn)));
  if (sn > 0 && cs <= 0) {
    a = kPi - a;
  } else if (sn <= 0 && cs < 0) {
    a = a + kPi;
  } else if (sn < 0 && cs >= 0) {
    a = -a;
  }
  return 180.0 * a / kPi;
}

}  // namespace

long TruncToLong(double x) {
  if (std::isnan(x)) return 0;
  constexpr double lo = double(std::numeric_limits<int32_t>::min());
  constexpr double hi = double(std::numeric_limits<int32_t>::max());
  // Limited before the cast, because converting a double outside the integer's range is undefined.
  return long(std::clamp(std::trunc(x), lo, hi));
}

void EmptyRI(RectInfo& ri) {
  // The pad byte survives the reset; all other fields return to their defaults.
  const uint8_t pad = ri.pad;
  ri = RectInfo{};
  ri.pad = pad;
}

void SetRI(RectInfo& ri, const Point& origin, short width, short height, short angle,
           short penWidth, short lineStyle) {
  ri.origin = origin;
  // Point takes v before h, so the height comes first. `length` and `sides` are not set here and
  // keep what they held.
  ri.size = Point{height, width};
  ri.angle = float(angle);
  ri.penWidth = penWidth;
  ri.lineStyle = lineStyle;
}

void Rect2RI(const Rect& r, RectInfo& ri) { RectAlfa2RI(r, 0.0, ri); }

void RectAlfa2RI(const Rect& r, double angle, RectInfo& ri) {
  // The rectangle is taken as the frame before its turn: its top left corner becomes the pivot,
  // and nothing is rotated here.
  ri.origin = Point{r.top, r.left};
  ri.size = Point{short(r.bottom - r.top), short(r.right - r.left)};
  ri.angle = float(angle);
  ri.sides = kBorderAll;
}

void RI2Rect0(const RectInfo& ri, Rect& r) {
  // The angle is ignored, giving the frame as it lies before its turn; RI2Rect gives the bounds
  // after it.
  r = Rect{ri.origin.v, ri.origin.h, short(ri.origin.v + ri.size.v),
           short(ri.origin.h + ri.size.h)};
}

void RI2Rect(const RectInfo& ri, Rect& r) {
  ERect er;
  RI2ERect(ri, er);
  ERect2Rect(er, r);
}

void RI2ERect0(const RectInfo& ri, ERect& er) {
  const Point o = ri.origin;
  er.corners[0] = o;
  er.corners[1] = Point{o.v, short(o.h + ri.size.h)};
  er.corners[2] = Point{short(o.v + ri.size.v), short(o.h + ri.size.h)};
  er.corners[3] = Point{short(o.v + ri.size.v), o.h};
  er.angle = ri.angle;
}

void RI2ERect(const RectInfo& ri, ERect& er) {
  if (ri.angle == 0.0f) {
    RI2ERect0(ri, er);
    return;
  }
  const auto [s, c] = TurnSinCos(ri.angle);
  const double w = ri.size.h, ht = ri.size.v;
  const Point o = ri.origin;
  auto corner = [&](double v, double h) {
    return Point{short(o.v + TruncShort(v)), short(o.h + TruncShort(h))};
  };
  // The origin is the pivot and stays put. A frame 100 wide and 40 high at v 200, h 50, turned by
  // 90, has its next corners at (100, 50), (100, 90) and (200, 90), v first.
  er.corners[0] = o;
  er.corners[1] = corner(-s * w, c * w);
  er.corners[2] = corner(c * ht - s * w, c * w + s * ht);
  er.corners[3] = corner(c * ht, s * ht);
  er.angle = ri.angle;
}

void ERect2RI(const ERect& er, RectInfo& ri) {
  ri.origin = er.corners[0];
  // The sides are measured between corners, so width and height come out right whatever the turn.
  ri.size.h = TruncShort(Distance(er.corners[0], er.corners[1]));
  ri.size.v = TruncShort(Distance(er.corners[1], er.corners[2]));
  ri.angle = er.angle;
}

void Rect2ERect(const Rect& r, ERect& er) {
  er.corners[0] = Point{r.top, r.left};
  er.corners[1] = Point{r.top, r.right};
  er.corners[2] = Point{r.bottom, r.right};
  er.corners[3] = Point{r.bottom, r.left};
  er.angle = 0;
}

void ERect2Rect(const ERect& er, Rect& r) {
  if (IsUnrotated(er)) {
    // Two opposite corners are enough without a turn; Normalized puts them in order should the
    // frame be flipped.
    r = Normalized(Rect{er.corners[0].v, er.corners[0].h, er.corners[2].v, er.corners[2].h});
  } else {
    r = Bounds(er);
  }
}

void ERect2Rect0(const ERect& er, Rect& r) {
  ERect copy = er;
  ERect2ERect0(copy);
  // ERect2ERect0 straightens the corners but keeps the angle, so it is cleared here before the
  // copy is read as upright.
  copy.angle = 0;
  ERect2Rect(copy, r);
}

void ERect2ERect0(ERect& er) {
  if (er.angle == 0.0f) return;
  // The half rounds to the nearest pixel, making up for truncated corners: a side of 100 at 45
  // degrees is stored as 70 by 70, measures 98.99 and gives 99.
  const short w = TruncShort(Distance(er.corners[0], er.corners[1]) + 0.5);
  const short h = TruncShort(Distance(er.corners[1], er.corners[2]) + 0.5);
  const Point o = er.corners[0];
  er.corners[1] = Point{o.v, short(o.h + w)};
  er.corners[2] = Point{short(o.v + h), short(o.h + w)};
  er.corners[3] = Point{short(o.v + h), o.h};
}

void ERect02ERectCenter(ERect& er, const Point& point) {
  const Point centre = point;  // a copy, so a corner may be passed as the centre
  // The corners must still be upright, as ERect2ERect0 leaves them; the angle kept in `er`
  // supplies the turn.
  const auto [s, c] = TurnSinCos(er.angle);
  for (Point& p : er.corners) {
    const double dh = p.h - centre.h, dv = p.v - centre.v;
    p = Point{TruncShort(centre.v + c * dv - s * dh), TruncShort(centre.h + c * dh + s * dv)};
  }
}

void SetLI(Point start, double length, double angle, LineInfo& li) {
  li.start = start;
  li.end = Point{TruncShort(start.v - length * std::sin(Radians(angle))),
                 TruncShort(start.h + length * std::cos(Radians(angle)))};
}

void LI2RI(const LineInfo& li, RectInfo& ri) {
  Point a = li.start, b = li.end;
  double angle = 0;
  ri.origin = li.start;
  // Two equal ends give length 0 and angle 0, with a beep from GetAngleLen.
  ri.length = float(GetAngleLenP(a, b, &angle));
  ri.angle = float(angle);
  // The extents keep their sign, since RI2LI finds the end by adding them to the origin: a line
  // going up has a negative v.
  ri.size = Point{short(li.end.v - li.start.v), short(li.end.h - li.start.h)};
  ri.penWidth = li.penWidth;
  ri.lineStyle = li.lineStyle;
  // Start shape in the high four bits, end shape in the low four: 2 and 3 give 0x23. Shapes must
  // stay within 0 to 15.
  ri.sides = uint8_t((li.startShape << 4) | (li.endShape & 0x0F));
}

void RI2LI(const RectInfo& ri, LineInfo& li) {
  li.start = ri.origin;
  // The end comes from the extents alone; changing a line's angle or length without its size does
  // not move it.
  li.end = Point{short(ri.origin.v + ri.size.v), short(ri.origin.h + ri.size.h)};
  li.penWidth = ri.penWidth;
  li.lineStyle = ri.lineStyle;
  li.startShape = ri.sides >> 4;
  li.endShape = ri.sides & 0x0F;
}

void RotateLI(RectInfo& ri, double angle, const Point& point) {
  LineInfo li;
  // Goes through the two ends because a line's size depends on its direction; LI2RI then works out
  // size, length and angle afresh.
  RI2LI(ri, li);
  Point ends[2] = {li.start, li.end};
  RotatePoint(ends, 2, point, angle);
  li.start = ends[0];
  li.end = ends[1];
  LI2RI(li, ri);
}

double GetAngleLen(double dx, double dy, double* angle) {
  const double len = std::sqrt(dx * dx + dy * dy);
  if (len == 0) {
    *angle = 0;
    SysBeep(1);
    return 0;
  }
  *angle = Direction(dx, dy, len);
  return len;
}

double GetAngleLenP(const Point& a, const Point& b, double* angle) {
  return GetAngleLen(double(b.h - a.h), double(b.v - a.v), angle);
}

double CalckAngle(const Point& a, const Point& b, double* angle) {
  const double dx = b.h - a.h, dy = b.v - a.v;
  const double len = std::sqrt(dx * dx + dy * dy);
  *angle = len == 0 ? 0 : Direction(dx, dy, len);
  return len;
}

void RotatePoint(Point* points, short count, Point origin, double angle) {
  double s = std::sin(Radians(angle)), c = std::cos(Radians(angle));
  long whole = TruncToLong(angle);
  // Maps -90 to 270, so a negative quarter turn also gets exact values below and its points do not
  // land a pixel short.
  if (whole < 0) whole += 360;
  switch (whole) {
    case 0: s = 0, c = 1; break;
    case 90: s = 1, c = 0; break;
    case 180: s = 0, c = -1; break;
    case 270: s = -1, c = 0; break;
    default: break;
  }
  for (short i = 0; i < count; ++i) {
    const double dh = points[i].h - origin.h, dv = points[i].v - origin.v;
    points[i].h = TruncShort(origin.h + c * dh + s * dv);
    points[i].v = TruncShort(origin.v + c * dv - s * dh);
  }
}

void RotateRI(RectInfo& ri, double angle, const Point& point) {
  RotatePoint(&ri.origin, 1, point, angle);
  // Kept as whole degrees within one turn: 350 turned by 20 gives 370, then 10. The sign survives,
  // so -30 turned by 10 stays -20.
  const short turned = TruncShort(double(TruncToLong(ri.angle)) + angle);
  ri.angle = float(turned % 360);
}

void RI2ScaleRI(RectInfo& ri, short num, short den) {
  ri.size.v = short(ScaleLNum(ri.size.v, num, den));
  ri.size.h = short(ScaleLNum(ri.size.h, num, den));
  ri.origin.h = short(ScaleLNum(ri.origin.h, num, den));
  ri.origin.v = short(ScaleLNum(ri.origin.v, num, den));
  ri.length = ScaleFNum(ri.length, num, den);
  // A visible pen never scales away: width 1 at 1/3 would truncate to 0 and is held at 1, while 0
  // stays 0.
  if (ri.penWidth != 0) ri.penWidth = short(std::max(1L, ScaleLNum(ri.penWidth, num, den)));
}

long ScaleLNum(long x, short num, short den) {
  if (den == 0) return x;  // no scale rather than a division by zero
  // The product is formed in 64 bits so it cannot overflow before the division, which truncates
  // towards zero: 10 * 2 / 3 is 6, and -7 / 2 is -3.
  return long(int32_t(int64_t(int32_t(x)) * num / den));
}

short ScaleSNum(short x, short num, short den) {
  // Pinned rather than wrapped: 30000 doubled gives 32767.
  return short(std::clamp<long>(ScaleLNum(x, num, den), -32768, 32767));
}

float ScaleFNum(float x, short num, short den) { return x * num / den; }

void InsetRI(RectInfo& ri, short dh, short dv) {
  // Both edges move, so the size changes by twice the inset: width 100 with `dh` 5 becomes 90.
  // Negative insets enlarge the frame.
  ri.size.h = short(ri.size.h - 2 * dh);
  ri.size.v = short(ri.size.v - 2 * dv);
  ri.origin.h = short(ri.origin.h + dh);
  ri.origin.v = short(ri.origin.v + dv);
}

namespace {

struct BorderShift {
  short w;      // the border width after limiting it to half the frame
  Point shift;  // the origin's shift (v, h) in the frame's own axes
};

BorderShift ShrinkByBorder(RectInfo& ri, short w, Borders sides) {
  // Opposite borders can then never take more than the whole frame. A frame 30 wide and 10 high
  // with w 8 gets w 5; with all sides it shrinks to 20 by 0 and shifts by 5 each way.
  if (2 * w > ri.size.h) w = short(ri.size.h / 2);
  if (2 * w > ri.size.v) w = short(ri.size.v / 2);
  Point shift{0, 0};
  if (sides & kBorderTop) ri.size.v = short(ri.size.v - w), shift.v = w;
  if (sides & kBorderRight) ri.size.h = short(ri.size.h - w);
  if (sides & kBorderBottom) ri.size.v = short(ri.size.v - w);
  if (sides & kBorderLeft) ri.size.h = short(ri.size.h - w), shift.h = w;
  return {w, shift};
}

}  // namespace

void RI2SRI(RectInfo& ri, short w, Borders sides) {
  // The shift is added along the page's axes, without regard to the angle; RI2SRIOffset turns it
  // first.
  const Point shift = ShrinkByBorder(ri, w, sides).shift;
  ri.origin.h = short(ri.origin.h + shift.h);
  ri.origin.v = short(ri.origin.v + shift.v);
}

void RI2SRIOffset(RectInfo& ri, short w, Borders sides) {
  if (ri.angle == 0.0f) {
    RI2SRI(ri, w, sides);
    return;
  }
  const auto [limited, shift] = ShrinkByBorder(ri, w, sides);
  // Turned frames get back 1 pixel for a border of 1 and 2 for a wider one: width 100 with w 3 on
  // both sides becomes 94, then 96.
  const short grow = short((limited != 0 ? 1 : 0) + (limited > 1 ? 1 : 0));
  ri.size.h = short(ri.size.h + grow);
  ri.size.v = short(ri.size.v + grow);
  const double s = std::sin(Radians(ri.angle)), c = std::cos(Radians(ri.angle));
  // Turns the shift into page axes: at 90 degrees a shift of 3 and 3 moves the origin 3 right and
  // 3 up.
  ri.origin.h = short(ri.origin.h + TruncShort(c * shift.h + s * shift.v));
  ri.origin.v = short(ri.origin.v + TruncShort(c * shift.v - s * shift.h));
}
