/*
 * Fills a cell with the pattern of its row and restores both colours afterwards.
 */
#include "inspectors/CPatTable.h"

#include "platform/QuickDraw.h"

void CPatTable::DrawCell(const STableCell& cell, const Rect& frame) {
  Rect area = frame;
  InsetRect(&area, inset_, 1);
  Pattern pattern;
  GetIndPattern(&pattern, kFramePatternList, short(cell.row));
  RGBColor fore, back;
  GetForeColor(&fore);
  GetBackColor(&back);
  ForeColor(blackColor);
  // The pattern's clear bits take the background colour.
  BackColor(whiteColor);
  FillRect(&area, &pattern);
  RGBForeColor(&fore);
  RGBBackColor(&back);
}
