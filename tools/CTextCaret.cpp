/*
 * Blinks a text caret by drawing one line in exclusive-or, so that a second draw at the same point
 * and height erases the first. Idle calls reach SpendTime, which measures the caret's place,
 * removes a line left at an old place and toggles the line through ShowC. DrawLine flips itsShown
 * after it has drawn, and the drawn point and height are kept for the erasing.
 */
#include "tools/CTextCaret.h"

#include "document/CTesseDoc.h"
#include "document/CTesseView.h"
#include "foundation/UText.h"
#include "platform/Clock.h"
#include "platform/QuickDraw.h"
#include "text/CLTxtMng.h"

void CTextCaret::ActivateCaret() {
  if (itsActive) return;
  // Without a force the first line waits a whole interval: activated at tick 100, it appears at
  // 120 or later.
  itsLastBlink = TickCount();
  itsActive = 1;
  itsShown = 0;
  StartRepeating();
}

void CTextCaret::DeactivateCaret() {
  if (!itsActive) return;
  StopRepeating();
  // Erasing needs the height the line was drawn with; SetHeight may have changed itsHeight since.
  if (itsShown) DrawLine(itsDrawnPoint, itsDrawnHeight);
  itsShown = 0;
  itsActive = 0;
}

void CTextCaret::SpendTime(const EventRecord&) {
  if (!itsActive || (!itsForce && TickCount() - itsLastBlink < kBlinkTicks)) return;
  const bool forced = itsForce != 0;
  itsForce = 0;
  itsLastBlink = TickCount();
  DocumentTool* tool = itsDoc->GetCurrentTool();
  if (itsDoc->GetCurrentToolNumber() != kTextTool || !tool || !tool->GetFrame()) return;
  Point point;
  UText::Save();
  itsDoc->GetTextBlocks()->GetLTxtMng().GetSpecCaretPos(point, 1);
  UText::Restore();
  // Measuring may have stopped the caret (no lines to show it on).
  if (!itsActive) return;
  if (itsShown && (point != itsDrawnPoint || itsHeight != itsDrawnHeight)) {
    DrawLine(itsDrawnPoint, itsDrawnHeight);
  }
  // A forced caret that already shows in its place stays shown.
  if (forced && itsShown) return;
  ShowC(point);
}

void CTextCaret::ShowC(Point point) {
  if (!itsActive || itsHeight == 0) return;
  DrawLine(point, itsHeight);
  itsDrawnPoint = point;
  itsDrawnHeight = itsHeight;
}

void CTextCaret::DrawLine(Point point, SInt16 height) {
  CTesseView* view = itsDoc->GetPageView();
  // Without a focused, visible view nothing is drawn and itsShown keeps its value.
  if (!view || !view->IsVisible() || !view->FocusDraw()) return;
  PenState pen;
  GetPenState(&pen);
  RGBColor fore;
  GetForeColor(&fore);
  PenNormal();
  ForeColor(blackColor);
  PenMode(srcXor);
  // For a point at h 50, v 100 and height 12 the line runs from (49, 88) to (49, 100).
  MoveTo(SInt16(point.h - 1), SInt16(point.v - height));
  LineTo(SInt16(point.h - 1), point.v);
  SetPenState(&pen);
  RGBForeColor(&fore);
  itsShown = itsShown ? 0 : 1;
}
