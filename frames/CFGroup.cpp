#include "frames/CFGroup.h"

#include "frames/FrameKinds.h"

namespace {

constexpr Pattern kBreakPattern{{0xF0, 0xF0, 0xF0, 0xF0, 0x0F, 0x0F, 0x0F, 0x0F}};

}  // namespace

CFGroup::CFGroup() {
  itsPlace.handleCount = 0;
  itsPlace.order = 1;
}

SInt16 CFGroup::GetFrameType() { return kFrameGroup; }

void CFGroup::Draw(UInt8) {}
void CFGroup::Border() {}
void CFGroup::DrawAroundBorder() {}

void CFGroup::MakeGroupRI() {
  Rect members{};
  if (itsDocument) itsDocument->GetGroupFrameRect(GetFrameNumber(), &members);
  SetRect(&members);
}

void CFGroup::DrawSelect() {
  if (itsChanged) {
    MakeGroupRI();
    itsChanged = 0;
  }
  PenState pen;
  GetPenState(&pen);
  Pattern grey;
  PenPat(itsFrameInfo.locked ? GetQDGlobalsGray(&grey) : &kBreakPattern);
  PenMode(patXor);
  GetRgn1(itsClipRgn);
  FrameRgn(itsClipRgn);
  SetPenState(&pen);
  CFUndef::DrawSelect();
}
