/*
 * Both methods number the current page's occupied slots from 1, passing over slots whose page id
 * is -1.
 */
#include "document/PageListDocument.h"

#include "document/CCurrPage.h"

SInt16 PageListDocument::IndexPage(SInt16 n) {
  CCurrPage* page = GetCurrPage();
  // With slot 0 empty and slot 1 occupied, n = 1 returns 1 and n = 2 returns -1.
  for (SInt16 slot = 0; page && slot < 2; ++slot)
    if (page->GetSlotPageId(slot) != -1 && --n == 0) return slot;
  return -1;
}

SInt16 PageListDocument::PtInPage(Point point, Point& pagePoint) {
  CCurrPage* page = GetCurrPage();
  if (!page) return 0;
  Rect slots[2];
  GetPageSlotRects(slots);
  SInt16 n = 0;
  for (SInt16 slot = 0; slot < 2; ++slot) {
    if (page->GetSlotPageId(slot) == -1) continue;
    ++n;
    const Rect& r = slots[slot];
    // The right and bottom edges lie outside, and a miss leaves pagePoint untouched.
    if (point.v < r.top || point.v >= r.bottom || point.h < r.left || point.h >= r.right) continue;
    pagePoint = Point{SInt16(point.v - r.top), SInt16(point.h - r.left)};
    return n;
  }
  return 0;
}
