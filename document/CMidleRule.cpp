#include "document/CMidleRule.h"

#include <cstring>

#include "document/CTesseDoc.h"
#include "document/CTesseView.h"
#include "document/PageViewMarks.h"
#include "foundation/ColorPenState.h"
#include "foundation/Numbers.h"
#include "platform/Cursors.h"
#include "platform/Events.h"

namespace {

void DrawCross(const Rect& frame, Point p) {
  MoveTo(frame.left, p.v);
  LineTo(frame.right, p.v);
  MoveTo(p.h, frame.top);
  LineTo(p.h, frame.bottom);
}

}  // namespace

CMidleRule::CMidleRule(LayoutStream& stream) : Pane(stream) { Enable(); }

const char* CMidleRule::UnitName(SInt16 unit) {
  switch (unit) {
    case kUnitInch: return "Inch";
    case kUnitPixel: return "Pix";
    case kUnitCentimetre: return " Cm";
    case kUnitPica: return "Pic";
    default: return "";
  }
}

void CMidleRule::DrawSelf() {
  if (itsShowUnit)
    DrawUnits();
  else
    DrawBox();
  itsShowUnit = 0;
}

void CMidleRule::DrawBox() {
  TColorPenState saved;
  GetColorAndPenState(&saved);
  Rect f;
  CalcLocalFrameRect(f);
  EraseBlackOnWhite(f);
  FrameRect(&f);
  Pattern gray;
  PenPat(GetQDGlobalsGray(&gray));
  const SInt16 x = SInt16(f.left + (f.right - f.left) / 2 + 3);
  const SInt16 y = SInt16(f.top + (f.bottom - f.top) / 2 + 2);
  MoveTo(x, f.top);
  LineTo(x, SInt16(f.bottom - 1));
  MoveTo(f.left, y);
  LineTo(SInt16(f.right - 1), y);
  SetColorAndPenState(&saved, true);
  itsUnitShown = 0;
}

void CMidleRule::DrawUnits() {
  if (!itsDocument || !FocusDraw()) return;
  TColorPenState saved;
  GetColorAndPenState(&saved);
  Rect f;
  CalcLocalFrameRect(f);
  EraseBlackOnWhite(f);
  TextFont(4);
  TextSize(9);
  TextFace(normal);
  const SInt16 unit = itsDocument->GetPref().rulerUnit;
  const char* name = UnitName(unit);
  Str255 text;
  text[0] = UInt8(std::strlen(name));
  std::memcpy(text + 1, name, text[0]);
  MoveTo(SInt16(unit == kUnitInch ? f.left : f.left + 3), SInt16(f.top + 13));
  DrawString(text);
  FrameRect(&f);
  SetColorAndPenState(&saved, true);
  itsUnitShown = text[0] ? unit : 0;
}

void CMidleRule::AdjustMouseSelf(Point, const EventRecord& event) {
  InitCursor();
  if (event.modifiers & optionKey) DrawUnits();
}

void CMidleRule::ClickSelf(const MouseDownEvent& event) {
  if (!itsDocument) return;
  if (event.macEvent.modifiers & optionKey) {
    SInt16 next = SInt16((itsDocument->GetPref().rulerUnit + 1) % 5);
    if (next == 0) next = kUnitInch;
    itsShowUnit = 1;
    itsDocument->SetUnits(next, next);
    return;
  }
  if (GetClickCount() > 1 || !FocusDraw()) return;
  Rect box;
  CalcLocalFrameRect(box);
  DrawBox();
  InvertRect(&box);
  Point released = TrackZero();
  CTesseView* view = itsDocument->GetPageView();
  SInt32 portH = 0, portV = 0;
  view->ImageToPortPoint(released.h, released.v, portH, portV);
  Rect portBox;
  CalcPortFrameRect(portBox);
  if (FocusDraw()) InvertRect(&box);
  const Point inPort{SInt16(portV), SInt16(portH)};
  if (PtInRect(inPort, &portBox)) {
    itsDocument->SetRulerOffsets(0, 0);
  } else {
    itsDocument->UnscalePoint(&released);
    const TDocState& state = itsDocument->GetState();
    itsDocument->SetRulerOffsets(SInt16(released.h - state.rulerZeroH),
                                 SInt16(released.v - state.rulerZeroV));
  }
  itsDocument->UpdateRule(7);
  itsDocument->SetModified(true);
}

Point CMidleRule::TrackZero() { return DragMarkOverPageView(*itsDocument, DrawCross); }
