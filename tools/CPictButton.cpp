/*
 * Draws a captioned button and can record that same drawing as a picture for dragging. DrawSelf
 * serves both the screen and CreateDragImage, so the two look alike; mouse events are passed up to
 * the superview.
 */
#include "tools/CPictButton.h"

#include <cstring>

#include "foundation/ColorPenState.h"
#include "framework/View.h"
#include "platform/Fonts.h"
#include "platform/QuickDraw.h"

namespace {
constexpr SInt16 kCaptionFont = kFontDejaVuSans;  // the classic Geneva
constexpr SInt16 kCaptionSize = 10;
constexpr SInt16 kCaptionRise = 6;  // the baseline above the frame's bottom
}  // namespace

void CPictButton::SetCaption(ConstStr255Param caption) {
  // A Pascal string: the length byte is copied along with the characters.
  std::memcpy(itsCaption, caption, size_t(caption[0]) + 1);
}

void CPictButton::DrawSelf() {
  DrawGraphic(GetValue() != 0 ? GetPushedGraphicID() : GetNormalGraphicID());
  DrawText();
}

void CPictButton::DrawText() {
  Rect frame;
  if (!CalcLocalFrameRect(frame) || itsCaption[0] == 0) return;
  TColorPenState saved;
  GetColorAndPenState(&saved);
  PenNormal();
  ForeColor(blackColor);
  TextFont(kCaptionFont);
  TextSize(kCaptionSize);
  TextFace(normal);
  const SInt16 width = StringWidth(itsCaption);
  // In a frame 60 wide a caption of 40 starts 10 in; one of 80 starts 10 left of the frame.
  MoveTo(SInt16(frame.left + (frame.right - frame.left - width) / 2),
         SInt16(frame.bottom - kCaptionRise));
  DrawString(itsCaption);
  SetColorAndPenState(&saved, true);
}

PicHandle CPictButton::CreateDragImage() {
  Rect frame;
  if (!FocusDraw() || !CalcLocalFrameRect(frame)) return nullptr;
  RgnHandle savedClip = NewRgn();
  GetClip(savedClip);
  // The clip is set before recording opens, so the picture is recorded with the frame as its clip.
  ClipRect(&frame);
  PicHandle picture = OpenPicture(&frame);
  DrawSelf();
  ClosePicture();
  SetClip(savedClip);
  DisposeRgn(savedClip);
  // FocusDraw moved the focus to this button, so it is handed back to the superview.
  if (GetSuperView()) GetSuperView()->FocusDraw();
  return picture;
}

void CPictButton::Click(MouseDownEvent& event) {
  if (GetSuperView()) GetSuperView()->Click(event);
}

void CPictButton::AdjustMouseSelf(Point portPt, const EventRecord& event) {
  if (GetSuperView()) GetSuperView()->AdjustMouse(portPt, event);
}
