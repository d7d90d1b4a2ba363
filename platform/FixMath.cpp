/*
 * Multiplies, divides and converts fixed-point numbers in 64-bit integers or doubles, where the
 * exact product or scaled dividend fits. For products and quotients, rounding comes next and
 * clamping to 32 bits last, so the narrowing does not wrap.
 */
#include "platform/FixMath.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace {

constexpr int64_t kMax = std::numeric_limits<int32_t>::max();
constexpr int64_t kMin = std::numeric_limits<int32_t>::min();

int32_t Saturate(int64_t v) { return int32_t(v > kMax ? kMax : v < kMin ? kMin : v); }

// v / 2^shift, rounded to nearest with halves away from zero.
int64_t RoundShift(int64_t v, int shift) {
  // Half a unit is added to the magnitude, since shifting a negative value right rounds down: v =
  // -3 with shift 1 gives -((3 + 1) >> 1) = -2, for -1.5.
  const int64_t half = int64_t(1) << (shift - 1);
  return v >= 0 ? (v + half) >> shift : -((-v + half) >> shift);
}

// n / d rounded to nearest with halves away from zero; d is not 0.
int64_t RoundDiv(int64_t n, int64_t d) {
  const bool negative = (n < 0) != (d < 0);
  const uint64_t un = n < 0 ? uint64_t(-n) : uint64_t(n);
  const uint64_t ud = d < 0 ? uint64_t(-d) : uint64_t(d);
  const uint64_t q = (un + ud / 2) / ud;
  return negative ? -int64_t(q) : int64_t(q);
}

int32_t RoundToInt32(double x) {
  if (std::isnan(x)) return 0;
  const double r = std::round(x);  // halves away from zero
  // The limits are tested before the cast, because converting an out-of-range double to an integer
  // is undefined.
  if (r >= double(kMax)) return int32_t(kMax);
  if (r <= double(kMin)) return int32_t(kMin);
  return int32_t(r);
}

}  // namespace

Fixed FixMul(Fixed a, Fixed b) { return Saturate(RoundShift(int64_t(a) * b, 16)); }

Fixed FixDiv(Fixed a, Fixed b) {
  if (b == 0) return a < 0 ? Fixed(kMin) : Fixed(kMax);
  // 3.0 / 2.0 is 196608 * 65536 / 131072 = 98304, which is 1.5.
  return Saturate(RoundDiv(int64_t(a) * 65536, b));
}

Fixed FixRatio(short numer, short denom) {
  if (denom == 0) return numer < 0 ? Fixed(kMin) : Fixed(kMax);
  return Saturate(RoundDiv(int64_t(numer) * 65536, denom));
}

short FixRound(Fixed x) { return short(RoundShift(x, 16)); }

Fixed X2Fix(double x) { return RoundToInt32(x * 65536.0); }

double Fix2X(Fixed x) { return x / 65536.0; }

Fract FracMul(Fract a, Fract b) { return Saturate(RoundShift(int64_t(a) * b, 30)); }

Fract FracSin(Fixed radians) { return RoundToInt32(std::sin(Fix2X(radians)) * fract1); }

Fract FracCos(Fixed radians) { return RoundToInt32(std::cos(Fix2X(radians)) * fract1); }

// Dropping 14 of the 30 fraction bits leaves the 16 of a Fixed.
Fixed Frac2Fix(Fract x) { return Fixed(RoundShift(x, 14)); }
