/*
 * Draws temporary marks over the page view in exclusive-or, so each mark must be drawn an even
 * number of times to vanish. The drag keeps the last drawn point, and draws there again before
 * moving on and once more at the end.
 */
#include "document/PageViewMarks.h"

#include "document/CTesseDoc.h"
#include "document/CTesseView.h"
#include "foundation/ColorPenState.h"
#include "platform/Events.h"

void MarkPen() {
  PenNormal();
  Pattern gray;
  PenPat(GetQDGlobalsGray(&gray));
  PenMode(patXor);
  ForeColor(blackColor);
}

void EraseBlackOnWhite(const Rect& frame) {
  PenNormal();
  ForeColor(blackColor);
  BackColor(whiteColor);
  EraseRect(&frame);
}

Point DragMarkOverPageView(CTesseDoc& doc,
                           const std::function<void(const Rect& frame, Point at)>& draw) {
  CTesseView* view = doc.GetPageView();
  Rect frame;
  view->CalcLocalFrameRect(frame);
  TColorPenState saved;
  GetColorAndPenState(&saved);
  Point drawn{};
  bool shown = false;
  auto follow = [&] {
    view->FocusDraw();
    Point p;
    GetMouse(&p);
    doc.DrawHair(p, 0, false);
    // Focus and pen are set again so that draw does not depend on the state DrawHair leaves.
    view->FocusDraw();
    MarkPen();
    if (shown && p.h == drawn.h && p.v == drawn.v) return;
    if (shown) draw(frame, drawn);
    draw(frame, p);
    drawn = p;
    shown = true;
  };
  // Runs once before the loop, so the mark appears even if the button is already up.
  follow();
  while (StillDown()) follow();
  view->FocusDraw();
  Point released;
  GetMouse(&released);
  MarkPen();
  if (shown) draw(frame, drawn);
  SetColorAndPenState(&saved, true);
  return released;
}
