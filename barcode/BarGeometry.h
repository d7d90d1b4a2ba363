// Units of the barcode renderer: every symbol is drawn in dots of 288 per inch and its rectangle
// is given at the caller's resolution with a margin of 1/18 inch all round.
#pragma once
#include <algorithm>
#include <cstdint>
#include <string>

#include "barcode/BarInfo.h"
#include "platform/MacRoman.h"

constexpr int16_t gPrintRes = 288;
constexpr double gBarRectMargin = 1.0 / 18;

// Inches to whole dots (or units of `res`), truncated toward zero.
inline int32_t InchesToDots(double inches, int32_t res = gPrintRes) {
  return int32_t(inches * res);
}

// Dots from a double that a damaged record may put anywhere: NaN is 0, the rest stops at
// the 32-bit range.
inline int64_t SaturatedDots(double dots) {
  if (!(dots == dots)) return 0;
  return int64_t(std::clamp(dots, double(INT32_MIN), double(INT32_MAX)));
}

inline int16_t ClampToShort(int64_t v) {
  return int16_t(std::clamp<int64_t>(v, INT16_MIN, INT16_MAX));
}

// The symbol rectangle at `res` for a symbol `widthDots` wide at 288 dots per inch and
// `heightAtRes` high at `res`, its top-left at (0, 0) inside the margin.
inline Rect SymbolRect(int32_t res, int64_t widthDots, int64_t heightAtRes) {
  int32_t m = res / 18;  // gBarRectMargin at res
  return Rect{ClampToShort(-m), ClampToShort(-m), ClampToShort(m + heightAtRes),
              ClampToShort(m + widthDots * res / gPrintRes)};
}

inline std::string BarData(const TBarInfo& info) { return PToStd(info.data); }

inline bool AllDigits(const std::string& s) {
  return std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}
