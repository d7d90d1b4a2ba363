#include "support/FakeLabelDocument.h"

namespace testsupport {

short PageFrameDocument::MakeFrameClipRgn(CFUndef* frame, RgnHandle& region, UInt8 grow) {
  return currPage->MakeFrameClipRgn(frame, region, grow);
}

void PageFrameDocument::GetGroupFrameRect(SInt32 group, Rect* rect) {
  currPage->GetGroupFrameRect(group, *rect);
}

void PageFrameDocument::ResetAlignAllFrame(UInt16 first, UInt16 second) {
  currPage->ResetAlignAllFrame(first, second);
}

void PageFrameDocument::UpdateInvalidFrame(UInt8 first, UInt8 second, UInt8 compare) {
  ++updates;
  currPage->UpdateInvalidFrame(first, second, compare);
}

FakeLabelDocument::FakeLabelDocument()
    : pages(this), texts(nullptr, &frameDoc.swap), frames(this, &frameDoc.swap), currPage(this) {
  frameDoc.currPage = &currPage;
  currPage.MakeBounds();
}

void FakeLabelDocument::SetPageSize(SInt16 width, SInt16 height, Point origin) {
  slots[0] = Rect{origin.v, origin.h, SInt16(origin.v + height), SInt16(origin.h + width)};
  currPage.MakeBounds();
}

void FakeLabelDocument::ShowPage(SInt16 number) {
  currPage.UnloadCurrPage();
  if (currPage.SetPage2CurrPage(number, kNoPageNumber, 0)) currPage.LoadCurrPage(1, 0);
}

void FakeLabelDocument::GetCurrentZoom(SInt16& mode, SInt16& numerator, SInt16& denominator) {
  currPage.GetScale(numerator, denominator, mode);
}

void FakeLabelDocument::GetPageSlotRects(Rect rects[2]) {
  rects[0] = slots[0];
  rects[1] = slots[1];
}

SInt16 FakeLabelDocument::IndexPage(SInt16 n) {
  for (SInt16 slot = 0; slot < 2; ++slot)
    if (currPage.GetSlotPageId(slot) != -1 && --n == 0) return slot;
  return -1;
}

SInt16 FakeLabelDocument::PtInPage(Point viewPoint, Point& pagePoint) {
  SInt16 n = 0;
  for (SInt16 slot = 0; slot < 2; ++slot) {
    if (currPage.GetSlotPageId(slot) == -1) continue;
    ++n;
    const Rect& r = slots[slot];
    if (viewPoint.v < r.top || viewPoint.v >= r.bottom || viewPoint.h < r.left ||
        viewPoint.h >= r.right)
      continue;
    pagePoint = Point{SInt16(viewPoint.v - r.top), SInt16(viewPoint.h - r.left)};
    return n;
  }
  return 0;
}

short FakeLabelDocument::GoToPage(SInt16 number) {
  wentTo.push_back(number);
  if (goToResult != 0) return goToResult;
  ShowPage(number);
  return 0;
}

}  // namespace testsupport
