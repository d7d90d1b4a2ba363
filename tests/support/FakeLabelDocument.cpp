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

short FakeLabelDocument::GoToPage(SInt16 number) {
  wentTo.push_back(number);
  if (goToResult != 0) return goToResult;
  ShowPage(number);
  return 0;
}

}  // namespace testsupport
