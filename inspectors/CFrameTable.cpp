/*
 * Draws a table cell as a sample line whose style number is the cell's row.
 */
#include "inspectors/CFrameTable.h"

#include "foundation/LineStyles.h"
#include "foundation/StrongOutlines.h"
#include "platform/QuickDraw.h"

void CFrameTable::DrawCell(const STableCell& cell, const Rect& frame) {
  constexpr short kWidth = 6, kInset = 5;
  PenState pen;
  // PenState covers the pen's place, size, mode and pattern, but not the foreground colour, which
  // stays black afterwards.
  GetPenState(&pen);
  PenNormal();
  ForeColor(blackColor);
  const short top = short(frame.top + kInset);
  DrawStyleStrongLine(short(frame.left + kInset), top, short(frame.right - kInset), top,
                      short(cell.row), kWidth, kNoUnderlay, 0, 0);
  SetPenState(&pen);
}
