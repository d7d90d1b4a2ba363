/*
 * Keeps the page image, the rulers and the mouse in step for one document. Drawing goes to the
 * document's DrawPage, while clicks and cursor requests go to its current tool.
 * CursorAutoScrollImage ends in ScrollImageTo, which scrolls through the framework first and only
 * then tells the rulers and the page's frames. Without a document the view still scrolls and
 * erases itself, and shows the standard arrow cursor.
 */
#include "document/CTesseView.h"

#include <algorithm>

#include "document/CTesseDoc.h"
#include "foundation/ColorPenState.h"
#include "platform/Cursors.h"

CTesseView::CTesseView(LayoutStream& stream) : View(stream), Commander(GetDefaultCommander()) {}

void CTesseView::LocalDocToImagePoint(Point& point) {
  const SPoint32 scroll = GetScrollPosition();
  // The sum is made in 32 bits and then limited to what a Point holds: 300 with a scroll of 32700
  // gives 33000, stored as 32767.
  point.h = SInt16(std::clamp<SInt32>(point.h + scroll.h, -32768, 32767));
  point.v = SInt16(std::clamp<SInt32>(point.v + scroll.v, -32768, 32767));
  // The scroll is in zoomed units, so it has to be added before the zoom is taken out.
  if (itsDocument) itsDocument->UnscalePoint(&point);
}

void CTesseView::CursorAutoScrollImage(Point p) {
  Rect f;
  CalcLocalFrameRect(f);
  const SInt32 halfWidth = (f.right - f.left) >> 1, halfHeight = (f.bottom - f.top) >> 1;
  // With a frame from 0 to 400 the half is 200: x = 410 gives 210, x = -10 gives -210, and x = 400
  // gives 0.
  auto past = [](SInt32 x, SInt32 low, SInt32 high, SInt32 half) -> SInt32 {
    if (x > high) return x - high + half;
    if (x < low) return x - low - half;
    return 0;
  };
  const SInt32 dh = past(p.h, f.left, f.right, halfWidth),
               dv = past(p.v, f.top, f.bottom, halfHeight);
  if (dh == 0 && dv == 0) return;
  const SDimension32 image = GetImageSize();
  const SPoint32 at = GetScrollPosition();
  // An image smaller than the frame gives 0 here, which keeps the clamp's upper bound from falling
  // below its lower one.
  const SInt32 maxH = std::max<SInt32>(0, image.width - (f.right - f.left));
  const SInt32 maxV = std::max<SInt32>(0, image.height - (f.bottom - f.top));
  ScrollImageTo(std::clamp<SInt32>(at.h + dh, 0, maxH), std::clamp<SInt32>(at.v + dv, 0, maxV),
                true);
}

void CTesseView::ScrollImageTo(SInt32 left, SInt32 top, Boolean refresh) {
  if (!itsScrollEnabled) return;
  // The framework moves no bits: every scroll with refresh redraws the view whole.
  View::ScrollImageTo(left, top, refresh);
  if (!itsDocument) return;
  itsDocument->ScrollRulers(refresh);
  if (refresh) itsDocument->GetCurrPage()->SetRedrawAllFrame(2);
  if (refresh && itsTaskUpdate) UpdatePort();
}

void CTesseView::ResizeFrameBy(SInt16 dh, SInt16 dv, Boolean refresh) {
  if (itsDocument) itsDocument->GetCurrPage()->SetRedrawAllFrame(2);
  View::ResizeFrameBy(dh, dv, refresh);
}

void CTesseView::DrawSelf() {
  TColorPenState saved;
  GetColorAndPenState(&saved);
  PenNormal();
  ForeColor(blackColor);
  BackColor(whiteColor);
  Rect frame;
  CalcLocalFrameRect(frame);
  InsetRect(&frame, 2, 2);
  Pattern white;
  FillRoundRect(&frame, 2, 2, GetQDGlobalsWhite(&white));
  if (itsDocument) itsDocument->DrawPage();
  SetColorAndPenState(&saved, true);
}

void CTesseView::ClickSelf(const MouseDownEvent& event) {
  if (!itsDocument) return;
  if (!itsDocument->IsOnDuty()) SwitchTarget(this);
  if (DocumentTool* tool = itsDocument->GetCurrentTool()) tool->DoClick(event.macEvent);
}

void CTesseView::AdjustMouseSelf(Point portPt, const EventRecord& event) {
  if (itsDocument) itsDocument->DrawHair(event.where, 0, true);
  DocumentTool* tool = itsDocument ? itsDocument->GetCurrentTool() : nullptr;
  const Cursor* cursor = nullptr;
  if (tool) {
    SInt32 h = 0, v = 0;
    const SPoint32 origin = GetImageOriginInPort();
    h = portPt.h - origin.h;
    v = portPt.v - origin.v;
    // A Point takes v before h.
    cursor = tool->GetCurrCursor(Point{SInt16(v), SInt16(h)});
  }
  if (cursor)
    SetCursor(cursor);
  else
    InitCursor();
}
