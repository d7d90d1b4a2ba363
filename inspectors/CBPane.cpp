/*
 * Draws the panel's own look first, then a white box over it with the barcode played into it as a
 * picture, and leaves the port's colours, pen, text settings and clip as it found them.
 */
#include "inspectors/CBPane.h"

#include "barcode/BarCodeDrawing.h"
#include "barcode/BarRenderer.h"
#include "foundation/ColorPenState.h"
#include "foundation/UText.h"
#include "platform/QuickDraw.h"
#include "platform/Regions.h"

namespace {

constexpr RGBColor kSampleWhite = {0xFFFF, 0xFFFF, 0xFFFF};
constexpr short kScreenRes = 72;
constexpr short kSampleDrawRes = 288;

}  // namespace

CBPane::CBPane(LayoutStream& stream) : CThreeDPanel(stream) {}

void CBPane::DrawSelf() {
  CThreeDPanel::DrawSelf();
  DrawBarcode();
}

void CBPane::DrawBarcode() {
  Rect inset;
  if (!CalcLocalFrameRect(inset)) return;
  UText::Save();
  TColorPenState colors;
  GetColorAndPenState(&colors);
  TextFont(21);
  TextSize(12);
  TextFace(0);
  InsetRect(&inset, 3, 3);
  RGBBackColor(&kSampleWhite);
  EraseRect(&inset);

  const Rect symbol = GetBarRect(itsBarInfo, kScreenRes, false);
  const SInt16 width = SInt16(symbol.right - symbol.left);
  const SInt16 height = SInt16(symbol.bottom - symbol.top);
  // Half the spare room goes on each side: a symbol 60 wide in an inset 100 wide starts 20 in.
  // Origin and angle change in the pane's own copy, so the dialog's settings keep theirs.
  itsBarInfo.origin.h = SInt16(inset.left + (inset.right - inset.left - width) / 2);
  itsBarInfo.origin.v = SInt16(inset.top + (inset.bottom - inset.top - height) / 2);
  itsBarInfo.angle = 0;
  Rect place{};
  RGBColor background = kSampleWhite;
  if (PicHandle picture = DrawBarCode(itsBarInfo, kSampleDrawRes, kScreenRes, place, background)) {
    RgnHandle clip = NewRgn();
    GetClip(clip);
    // A symbol larger than the inset starts outside it, and without the clip would draw over the
    // panel's edge.
    ClipRect(&inset);
    DrawPicture(picture, &place);
    SetClip(clip);
    DisposeRgn(clip);
    KillPicture(picture);
  }
  SetColorAndPenState(&colors, true);
  UText::Restore();
}
