// 16.16 fixed-point (`Fixed`) and 2.30 fraction (`Fract`) arithmetic of the classic toolbox.
// Every result that loses bits is rounded to the nearest value, halves away from zero, and
// saturates at the largest or smallest representable value instead of wrapping.
#pragma once
#include "platform/MacTypes.h"

constexpr Fixed fixed1 = 0x00010000;
constexpr Fract fract1 = 0x40000000;

Fixed FixMul(Fixed a, Fixed b);
// a / b; a zero divisor gives the largest value with the sign of a.
Fixed FixDiv(Fixed a, Fixed b);
// numer / denom as a Fixed; a zero denominator gives the largest value with the sign of numer.
Fixed FixRatio(short numer, short denom);
// The nearest whole number, halves away from zero.
short FixRound(Fixed x);
Fixed X2Fix(double x);  // NaN gives 0
double Fix2X(Fixed x);

Fract FracMul(Fract a, Fract b);  // also Fixed × Fract = Fixed
Fract FracSin(Fixed radians);
Fract FracCos(Fixed radians);
Fixed Frac2Fix(Fract x);
