// Short ways the foundation tests write points, rectangles, Pascal strings and plain colours.
#pragma once
#include <string>

#include "platform/MacRoman.h"
#include "platform/MacTypes.h"
#include "platform/QuickDraw.h"

inline Point P(short v, short h) { return Point{v, h}; }

inline Rect R(short top, short left, short bottom, short right) {
  return Rect{top, left, bottom, right};
}

// Text as a Pascal string, for calls that take a Str255.
struct PasText {
  Str255 s;
  explicit PasText(const std::string& text) { StdToP(text, s); }
  std::string str() const { return PToStd(s); }
};

inline constexpr RGBColor kWhite{0xFFFF, 0xFFFF, 0xFFFF};
inline constexpr RGBColor kBlack{0, 0, 0};
inline constexpr RGBColor kRed{0xFFFF, 0, 0};
