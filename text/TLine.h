// A horizontal band or a segment from (startV, startH) to (endV, endH), in page points. For a
// text line both vertical values are its baseline and the horizontal ones its left and right end.
#pragma once
#include "platform/MacTypes.h"

struct TLine {
  SInt16 startV = 0;
  SInt16 startH = 0;
  SInt16 endV = 0;
  SInt16 endH = 0;
  friend bool operator==(const TLine&, const TLine&) = default;
};

// Puts both vertical values of `to` at from's start v plus `amount`.
inline void LineShift(const TLine* from, TLine* to, SInt16 amount) {
  to->startV = to->endV = SInt16(from->startV + amount);
}
inline void PointShift(TLine* line, SInt16 amount) { line->startH = SInt16(line->startH + amount); }
