/*
 * Finds the widest stretch of a text line's band that no wrap outline covers. Polygon segments are
 * tested against the band one by one, crossings are kept with their direction, and a running sum
 * over the crossings sorted by h tells free stretches from blocked ones. The steps share the
 * context's one crossing list, so they must run in the order FreePiece gives them, with the
 * polygon and the band set beforehand.
 */
#include "text/LayoutContext.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

bool IsVertical(const TLine& s) { return s.startH == s.endH; }
bool IsHorizontal(const TLine& s) { return s.startV == s.endV; }

void MoveDown(TLine& s, int amount) {
  s.startV = SInt16(s.startV + amount);
  s.endV = SInt16(s.endV + amount);
}

}  // namespace

short LayoutContext::TLineCrossPoint(const TLine& band, TLine s, CPt& cross, SInt16 height) {
  const int baseline = band.startV;
  const int depth = height <= 2 ? 1 : height - 1;
  const int top = baseline - depth;
  if ((s.startV < top && s.endV < top) || (s.startV > baseline && s.endV > baseline) ||
      IsHorizontal(s))
    return 0;
  cross.dir = SInt16(-SIGN(s.startV - s.endV));
  // Both distances are taken before any move, so a segment moved by the next test is not moved
  // again by the sign test further down. With baseline 100 and height 12 the depth is 11: a
  // vertical segment from v 80 to v 95 has distances 20 and 5, moves down by 11 to 91 and 106, and
  // so meets the baseline.
  const int d1 = baseline - s.startV, d2 = baseline - s.endV;
  // An outline that enters the band from above blocks it over the whole depth of the line.
  if (d1 >= 0 && d2 >= 0 && std::min(d1, d2) <= depth && s.endH <= s.startH)
    MoveDown(s, std::min(std::max(d1, d2), depth));
  if (s.endH > s.startH && s.startV == baseline && s.endV < baseline) return 0;
  if (d1 * d2 < 0 && s.endH <= s.startH) MoveDown(s, std::min(std::max(d1, d2), depth));
  if (s.endH < s.startH && s.startV == baseline && s.endV > baseline) return 0;
  // Past this test the segment is not horizontal, and not vertical when the band is, so the
  // divisions below have no zero divisor.
  if ((IsVertical(band) && IsVertical(s)) || IsHorizontal(s)) return 0;

  double H = 0, W = baseline;
  if (IsVertical(band)) {
    H = band.startH;
    W = s.startV + double(s.endV - s.startV) * (band.startH - s.startH) / (s.endH - s.startH);
  } else if (IsVertical(s)) {
    H = s.startH;
  } else {
    // From v 90, h 10 to v 110, h 50 the slope is 0.5 and the intercept 85, so baseline 100 is met
    // at h 30.
    const double A = double(s.startV - s.endV) / double(s.startH - s.endH);
    const double I = std::trunc(s.startV - A * s.startH);
    H = (baseline - I) / A;
  }
  const bool inSegment = W >= std::min(s.startV, s.endV) && W <= std::max(s.startV, s.endV);
  if (inSegment && H > band.endH) return 2;
  if (inSegment && H < band.startH) return 3;
  if (H < band.startH || H > band.endH || !inSegment) return 0;
  cross.v = SInt16(int(W + 0.5));
  cross.h = SInt16(int(H + 0.5));
  return 1;
}

void LayoutContext::PutInCrossPoints(const CPt& cross) {
  if (crossCount >= kMaxCrossPoints) return;
  crossPoints[crossCount] = Point{cross.v, cross.h};
  crossDirs[crossCount] = cross.dir;
  ++crossCount;
}

void LayoutContext::BuildFrameCrossPoint(SInt16 height) {
  if (polygon.count <= 0) return;
  Point outlineStart = polygon.points[0];
  CPt previous;
  int added = 0;
  bool replace = true;
  const auto append = [&](const CPt& cross) {
    if (cross.dir != previous.dir) {
      PutInCrossPoints(cross);
      ++added;
    }
  };
  // Points 2k and 2k + 1 form one segment; an odd last point is left out.
  for (int k = 0; 2 * k + 1 < polygon.count; ++k) {
    const Point a = polygon.points[2 * k], b = polygon.points[2 * k + 1];
    CPt cross;
    const short where = TLineCrossPoint(textline, TLine{a.v, a.h, b.v, b.h}, cross, height);
    switch (where) {
      case 1:
        if (cross == previous) break;
        append(cross);
        // Successive crossings in one direction share an entry. For upward ones the second
        // replaces the first, once per call: 60, 65 and 70 leave 65.
        if (previous.dir == -1 && cross.dir == -1 && replace && crossCount > 0) {
          crossPoints[crossCount - 1] = Point{cross.v, cross.h};
          replace = false;
        }
        previous = cross;
        break;
      case 2:  // right of the band: clamped to its right end
      case 3:  // left of it: to its left end
        cross.v = where == 2 ? textline.endV : textline.startV;
        cross.h = where == 2 ? textline.endH : textline.startH;
        append(cross);
        previous = cross;
        break;
      default: break;
    }
    // The outline closes: the next segment starts a new one.
    if (b == outlineStart && 2 * k + 2 < polygon.count) {
      outlineStart = polygon.points[2 * k + 2];
      previous.dir = 0;
      // Directions alternate within an outline, so an odd number of entries would upset the
      // running sum for what follows; entry 0 stays reserved.
      if (added % 2 == 1 && crossCount > 1) --crossCount;
      added = 0;
    }
  }
}

void LayoutContext::SortPolyCrossPoint(SInt16 first) {
  for (bool swapped = true; swapped;) {
    swapped = false;
    for (int i = first; i + 1 < crossCount; ++i) {
      // Equal h must not be swapped, or the loop would never end.
      if (crossPoints[i].h <= crossPoints[i + 1].h) continue;
      std::swap(crossPoints[i], crossPoints[i + 1]);
      std::swap(crossDirs[i], crossDirs[i + 1]);
      swapped = true;
    }
  }
}

void LayoutContext::BuildTextPieces() {
  int sum = 0;
  TextPieceNum = 0;
  // Pieces are written over the entries already walked: piece k needs entries i and i + 1
  // with i >= k, read before they are written.
  for (int i = 0; i + 1 < crossCount; ++i) {
    sum += crossDirs[i] == -1 ? 1 : crossDirs[i] == 1 ? -1 : 0;
    // Upward crossings add 1 and downward ones take 1 away. Obstacles over 30 to 60 and 50 to 80
    // in a band from 0 to 100 give the sums 1, 0, -1, 0, 1, 0, so 0 to 30 and 80 to 100 are free.
    if (sum != 1) continue;
    const Point left = crossPoints[i], right = crossPoints[i + 1];
    crossPoints[TextPieceNum++] = left;
    crossPoints[TextPieceNum++] = right;
  }
}

void LayoutContext::MaxTextPiece(TLine& piece) const {
  piece = TLine{textline.startV, textline.startH, textline.startV, textline.startH};
  int best = 0;
  for (int k = 0; 2 * k + 1 < TextPieceNum; ++k) {
    const Point left = crossPoints[2 * k], right = crossPoints[2 * k + 1];
    if (right.h - left.h <= best) continue;
    best = right.h - left.h;
    piece = TLine{left.v, left.h, right.v, right.h};
  }
}

void LayoutContext::FreePiece(SInt16 height, TLine& piece) {
  crossCount = 1;  // entry 0 is kept for the band's left end
  BuildFrameCrossPoint(height);
  SortPolyCrossPoint(1);
  // The band's ends are set after the sort, which keeps them first and last; the -1 here starts
  // the sum at 1, so a band without crossings is free as a whole.
  crossPoints[0] = Point{textline.startV, textline.startH};
  crossDirs[0] = -1;
  PutInCrossPoints(CPt{textline.endV, textline.endH, 1});
  BuildTextPieces();
  MaxTextPiece(piece);
}
