#include "document/CRuler.h"

#include "document/CTesseDoc.h"
#include "document/CTesseView.h"
#include "document/PageViewMarks.h"
#include "foundation/AppCursors.h"
#include "foundation/ColorPenState.h"
#include "foundation/RulerScale.h"
#include "platform/Events.h"

namespace {

constexpr short kRulerFont = 4;
constexpr short kRulerSize = 9;

}  // namespace

CRuler::CRuler(LayoutStream& stream, bool horizontal)
    : View(stream),
      itsThickness(horizontal ? GetFrameSize().height : GetFrameSize().width),
      itsHorizontal(horizontal) {}

void CRuler::DrawSelf() {
  TColorPenState saved;
  GetColorAndPenState(&saved);
  Rect f;
  CalcLocalFrameRect(f);
  EraseBlackOnWhite(f);
  if (itsHorizontal) {
    MoveTo(f.left, SInt16(f.bottom - 1));
    LineTo(f.right, SInt16(f.bottom - 1));
  } else {
    MoveTo(SInt16(f.right - 1), f.top);
    LineTo(SInt16(f.right - 1), f.bottom);
  }
  if (itsDocument) {
    TextFont(kRulerFont);
    TextSize(kRulerSize);
    TextFace(normal);
    SInt16 n = 1, d = 1;
    itsDocument->GetScale(&n, &d);
    const SInt16 unit = itsDocument->GetPref().rulerUnit;
    const TDocState& state = itsDocument->GetState();
    if (itsHorizontal)
      DrawScaleHor(f.left, f.top, SInt16(f.right - f.left), SInt16(itsThickness - 2),
                   SInt16(itsOffset + state.rulerZeroH), unit, n, d);
    else
      DrawScaleVer(f.left, f.top, SInt16(itsThickness - 2), SInt16(f.bottom - f.top),
                   SInt16(itsOffset + state.rulerZeroV), unit, n, d);
  }
  SetColorAndPenState(&saved, true);
  // The erase took the mark away: it is drawn anew where it was.
  const SInt16 mark = itsMarks[0];
  itsMarks[0] = kNoHair;
  itsMarkShown[0] = 0;
  DrawHair(mark, 0);
}

void CRuler::DrawHair(SInt16 position, SInt16 slot) {
  const size_t s = size_t(slot & 1);
  if (!IsVisible() || (itsMarkShown[s] && itsMarks[s] == position)) return;
  if (!FocusDraw()) return;
  TColorPenState saved;
  GetColorAndPenState(&saved);
  MarkPen();
  if (itsMarkShown[s]) DrawMarkLine(itsMarks[s]);
  itsMarkShown[s] = position != kNoHair;
  if (itsMarkShown[s]) DrawMarkLine(position);
  itsMarks[s] = position;
  SetColorAndPenState(&saved, true);
}

void CRuler::DrawMarkLine(SInt16 position) {
  Rect f;
  CalcLocalFrameRect(f);
  if (itsHorizontal) {
    MoveTo(position, f.top);
    LineTo(position, SInt16(f.bottom - 1));
  } else {
    MoveTo(f.left, position);
    LineTo(SInt16(f.right - 1), position);
  }
}

void CRuler::DrawDragLine(const Rect& viewFrame, SInt16 position) {
  if (itsHorizontal) {
    MoveTo(viewFrame.left, position);
    LineTo(viewFrame.right, position);
  } else {
    MoveTo(position, viewFrame.top);
    LineTo(position, viewFrame.bottom);
  }
}

void CRuler::ClickSelf(const MouseDownEvent&) {
  Point released;
  if (GetClickCount() > 1 || !TrackGuide(released)) return;
  itsDocument->GetCurrPage()->AddGuideLine(itsHorizontal ? kGuideHorizontal : kGuideVertical,
                                           released);
}

bool CRuler::TrackGuide(Point& released) {
  CTesseView* view = itsDocument ? itsDocument->GetPageView() : nullptr;
  if (!view || !view->FocusDraw()) return false;
  if (CursHandle cursor = itsHorizontal ? gGuideVertCursor : gGuideHorizCursor) SetCursor(*cursor);
  // The release point is where the guide goes.
  released = DragMarkOverPageView(
      *itsDocument, [&](const Rect& frame, Point at) { DrawDragLine(frame, Along(at)); });
  InitCursor();
  itsDocument->UnscalePoint(&released);
  return true;
}
