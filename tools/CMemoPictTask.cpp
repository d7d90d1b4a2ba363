/*
 * Shift squares off the dragged point; the release places a square whose side is 128 scaled by the
 * document, or plain 128 without one.
 */
#include "tools/CMemoPictTask.h"

#include "document/CTesseDoc.h"

void CMemoPictTask::KeepTrack(Point& now, Point, Point start, SInt16, UInt8 draw) {
  if (draw && itsShift) SquareOff(now, start);
}

void CMemoPictTask::EndTrack(Point& now, Point, Point) {
  const SInt16 side = itsDoc ? SInt16(itsDoc->ScaleNum(kPlacedSide)) : kPlacedSide;
  itsResult = Rect{now.v, now.h, SInt16(now.v + side), SInt16(now.h + side)};
}
