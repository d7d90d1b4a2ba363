/*
 * Works out how much of the outer labels falls where the printer cannot print, and paints that
 * band on a drawn sheet. The top and left amounts come straight from the margins; the right and
 * bottom ones come from walking the label grid to the printable edge, and are limited using the
 * first two.
 */
#include "document/DeadZone.h"

#include <algorithm>
#include <cmath>

#include "document/CTesseDoc.h"
#include "platform/QuickDraw.h"

namespace {

// How far the last label along one axis that starts inside the printable edge runs past it.
SInt32 PastEdge(double margin, double size, double gap, SInt16 count, SInt32 edge) {
  // x is the far side of the current label. With margin 10, size 200, gap 10, 3 labels and edge
  // 552 it goes 210, 420, 630 and the result is 78; with 2 labels it is -132, which LimitedAmount
  // turns into 0.
  SInt32 x = SInt32(std::trunc(margin + size));
  for (SInt16 i = 0; i < count; ++i) {
    if (x > edge) break;
    if (i < count - 1) x = SInt32(std::trunc(x + size + gap));
  }
  return x - edge;
}

SInt16 LimitedAmount(SInt32 past, double size, SInt16 before) {
  if (past < 0) past = 0;
  // For a label of 100 with 20 already lost before it, a past of 80 is cut to 75, leaving 5
  // points.
  if (past >= size - before - 5) past = SInt32(std::trunc(size - before - 5));
  return SInt16(std::clamp<SInt32>(past, -32768, 32767));
}

}  // namespace

void CalcDeadZone(const TLabel& label, Rect& dead, CTesseDoc* document) {
  const PageFormat format = document ? document->GetPrintSpec().format : PageFormat{};
  CalcDeadZone(label, dead, format.paper, format.page);
}

void CalcDeadZone(const TLabel& label, Rect& dead, Rect paper, Rect page) {
  // Both rectangles move so that the paper's corner is at 0, 0, where the margins are measured
  // from. A paper left of -30 with a page left of 0 puts the printable edge at 30, so a left
  // margin of 10 loses 20.
  const SInt16 dh = SInt16(-paper.left), dv = SInt16(-paper.top);
  OffsetRect(&paper, dh, dv);
  OffsetRect(&page, dh, dv);
  dead = Rect();
  const double top = page.top - paper.top, left = page.left - paper.left;
  if (label.topMargin < top) dead.top = SInt16(std::trunc(top - label.topMargin));
  if (label.leftMargin < left) dead.left = SInt16(std::trunc(left - label.leftMargin));
  dead.right = LimitedAmount(
      PastEdge(label.leftMargin, label.width, label.horizontalGap, label.columns, page.right),
      label.width, dead.left);
  dead.bottom = LimitedAmount(
      PastEdge(label.topMargin, label.height, label.verticalGap, label.rows, page.bottom),
      label.height, dead.top);
}

void DrawDeadZoneBand(const Rect& sheet, const Rect& printable, const RGBColor& color,
                      const Pattern& pattern) {
  Rect inner = sheet;
  InsetRect(&inner, 1, 1);
  RgnHandle band = NewRgn(), live = NewRgn();
  RectRgn(band, &inner);
  RectRgn(live, &printable);
  // The band keeps only what lies outside the printable rectangle.
  DiffRgn(band, live, band);
  RGBColor saved;
  GetForeColor(&saved);
  RGBForeColor(&color);
  FillRgn(band, &pattern);
  RGBForeColor(&saved);
  DisposeRgn(band);
  DisposeRgn(live);
}
