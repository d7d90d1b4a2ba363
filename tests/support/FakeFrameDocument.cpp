#include "support/FakeFrameDocument.h"

#include "foundation/RectUtils.h"
#include "frames/CFUndef.h"

namespace testsupport {

namespace {

// The standard document colours, white to black.
constexpr RGBColor kStandardColors[16] = {
    {0xFFFF, 0xFFFF, 0xFFFF}, {0xFC00, 0xF37D, 0x052F}, {0xFFFF, 0x6488, 0x028C},
    {0xDD6B, 0x08C2, 0x06A2}, {0xF2D7, 0x0856, 0x84EC}, {0x46E3, 0x0000, 0xA53E},
    {0x0000, 0x0000, 0xD400}, {0x0241, 0xAB54, 0xEAFF}, {0x1F21, 0xB793, 0x1431},
    {0x0000, 0x64AF, 0x11B0}, {0x6988, 0x2C9D, 0x0524}, {0x90D7, 0x7160, 0x3A34},
    {0xC000, 0xC000, 0xC000}, {0x8000, 0x8000, 0x8000}, {0x4000, 0x4000, 0x4000},
    {0x0000, 0x0000, 0x0000},
};

}  // namespace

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
