/*
 * Picks a page format for a label sheet by measuring how far its last column and row reach. A
 * paper named by the installed lookup is taken without that measurement; the other candidates must
 * pass it, except the final fallback.
 */
#include "document/SheetPaper.h"

#include <cmath>

namespace {

CataloguePaperLookup gLookup = nullptr;

bool SameRect(const Rect& a, const Rect& b) {
  return a.top == b.top && a.left == b.left && a.bottom == b.bottom && a.right == b.right;
}

// The far edge of the last label along one side: its start truncated to a whole point, as
// the print loop truncates it, plus the label's whole-point size.
double FarEdge(SInt16 count, double size, double gap, double margin) {
  // For 3 labels of size 100.5, gap 10 and margin 20.25, the last start 241.25 becomes 241 and the
  // size 100, giving 341; no labels reach 0.
  if (count < 1) return 0;
  return std::trunc((count - 1) * (size + gap) + margin) + std::trunc(size);
}

}  // namespace

void SetCataloguePaperLookup(CataloguePaperLookup lookup) { gLookup = lookup; }
CataloguePaperLookup GetCataloguePaperLookup() { return gLookup; }

bool SheetFitsPaper(const TLabel& label, const Rect& paper) {
  const double right = FarEdge(label.columns, label.width, label.horizontalGap, label.leftMargin);
  const double bottom = FarEdge(label.rows, label.height, label.verticalGap, label.topMargin);
  // Only the paper's width and height count, not its origin, and a sheet ending exactly on the
  // edge fits.
  return right <= paper.right - paper.left && bottom <= paper.bottom - paper.top;
}

PageFormat SheetPaper(const TLabel& label, const PageFormat& current) {
  if (gLookup) {
    const std::string own = gLookup(label.name);
    if (!own.empty()) return StandardPageFormat(own);
  }
  if (SheetFitsPaper(label, current.paper)) return current;
  for (const char* name : {kLetterPaper, kA4Paper}) {
    const PageFormat format = StandardPageFormat(name);
    if (SheetFitsPaper(label, format.paper)) return format;
  }
  return current;
}

bool SamePageFormat(const PageFormat& a, const PageFormat& b) {
  return SameRect(a.paper, b.paper) && SameRect(a.page, b.page);
}
