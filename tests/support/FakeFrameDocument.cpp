#include "support/FakeFrameDocument.h"

#include "foundation/RectUtils.h"
#include "frames/CFUndef.h"
#include "support/StandardColors.h"

namespace testsupport {

FakeFrameDocument::FakeFrameDocument() : invalidated(NewRgn()) {
  swap.CreateTFile(
      reinterpret_cast<const unsigned char*>("\x06"
                                             "frames"));
}

FakeFrameDocument::~FakeFrameDocument() { DisposeRgn(invalidated); }

void FakeFrameDocument::GetScale(SInt16* n, SInt16* d) {
  *n = numerator;
  *d = denominator;
}

void FakeFrameDocument::SetScale(SInt16 n, SInt16 d) {
  numerator = n;
  denominator = d;
}

void FakeFrameDocument::GetRGBColor(SInt16 index, RGBColor* color) {
  *color = index >= 0 && index < 16 ? kStandardColors[index] : RGBColor{0xFFFF, 0xFFFF, 0xFFFF};
}

void FakeFrameDocument::SetColor(SInt16 index, SInt16 shade, UInt8) {
  RGBColor color;
  GetRGBColor(index, &color);
  RGB2ShadeRGB(&color, shade);
  RGBForeColor(&color);
}

void FakeFrameDocument::SetBackColor(SInt16 index, SInt16 shade) {
  RGBColor color;
  GetRGBColor(index, &color);
  RGB2ShadeRGB(&color, shade);
  RGBBackColor(&color);
}

short FakeFrameDocument::MakeFrameClipRgn(CFUndef* frame, RgnHandle& region, UInt8) {
  region = nullptr;
  if (!frame) return 0;
  region = NewRgn();
  frame->GetRgn1(region);
  return 1;
}

void FakeFrameDocument::GetGroupFrameRect(SInt32 group, Rect* rect) {
  *rect = Rect();
  bool first = true;
  for (CFUndef* frame : page) {
    if (frame->GetGroup(-1) != group) continue;
    Rect bounds;
    frame->GetRect(&bounds, 0, 0);
    if (first) {
      *rect = bounds;
    } else {
      UnionRect(rect, &bounds, rect);
    }
    first = false;
  }
}

void FakeFrameDocument::ResetAlignAllFrame(UInt16 first, UInt16 second) {
  for (CFUndef* frame : page) {
    UInt16 f1, f2;
    SInt16 m1, m2;
    frame->GetAlignAttr(f1, f2, m1, m2);
    if (f1 == first || f2 == second) frame->SetAlignAttr(0, 0, 0, 0);
  }
}

void FakeFrameDocument::UpdateInvalidFrame(UInt8, UInt8, UInt8) { ++updates; }

void FakeFrameDocument::InvalViewRgn(RgnHandle region) {
  UnionRgn(invalidated, region, invalidated);
}

SInt32 FakeFrameDocument::SaveHandle(Handle block, SInt32& length) {
  return swap.SaveHandle(block, length);
}

short FakeFrameDocument::LoadHandle(Handle& block, SInt32 length, SInt32 offset) {
  return swap.LoadHandle(block, length, offset);
}

void FakeFrameDocument::SetFreeBlock(SInt32 offset, SInt32 length) {
  swap.SetFreeBlock(offset, length);
}

}  // namespace testsupport
