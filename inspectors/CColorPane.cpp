/*
 * Paints the swatch in its colour and, while it is the chosen one, a black and a white frame
 * inside it, while a click only reports the pane's ID and whether it was a multiple click to the
 * owner.
 */
#include "inspectors/CColorPane.h"

#include "inspectors/CDCreateColor.h"
#include "platform/QuickDraw.h"

void CColorPane::DrawSelf() {
  CThreeDPanel::DrawSelf();
  Rect r;
  CalcLocalFrameRect(r);
  InsetRect(&r, 2, 2);
  PenState pen;
  GetPenState(&pen);
  RGBColor fore;
  GetForeColor(&fore);
  RGBForeColor(&color_);
  PaintRect(&r);
  if (pushed_) {
    static constexpr RGBColor kBlack{0, 0, 0};
    static constexpr RGBColor kWhite{0xFFFF, 0xFFFF, 0xFFFF};
    RGBForeColor(&kBlack);
    PenSize(3, 3);
    FrameRect(&r);
    // Moving in by the black pen's width of 3 puts the white frame beside the black one, not over
    // it.
    InsetRect(&r, 3, 3);
    RGBForeColor(&kWhite);
    PenSize(2, 2);
    FrameRect(&r);
  }
  RGBForeColor(&fore);
  SetPenState(&pen);
}

void CColorPane::ClickSelf(const MouseDownEvent&) {
  if (owner_) owner_->PickColor(GetPaneID(), GetClickCount() > 1);
}
