/*
 * Shows one of three pictures according to the control's value and turns clicks into a new value.
 * Hit testing converts the point to port coordinates and leaves the split into parts to
 * ControlRules, while DrawPart maps a part to its picture.
 */
#include "foundation/LPictControl.h"

#include "foundation/ControlRules.h"
#include "platform/Pictures.h"
#include "platform/Resources.h"

LPictControl::LPictControl(LayoutStream& stream) : Control(stream) {
  // The value is a part, 1 to 3.
  if (GetMaxValue() < 3) SetMaxValue(3);
}

SInt16 LPictControl::PartAt(Point portPt) const {
  Rect frame;
  if (!CalcPortFrameRect(frame)) return 1;
  return ControlRules::PictControlPart(frame.left, frame.right, portPt.h);
}

SInt16 LPictControl::FindHotSpot(Point localPt) const {
  LocalToPortPoint(localPt);
  return PartAt(localPt);
}

Boolean LPictControl::PointInHotSpot(Point localPt, SInt16) const {
  Rect frame;
  CalcLocalFrameRect(frame);
  return PtInRect(localPt, &frame);
}

bool LPictControl::DrawPart(SInt16 part) {
  Rect frame;
  // Without a frame there is nothing to draw, so this counts as success and DrawSelf skips its
  // fallback.
  if (!CalcLocalFrameRect(frame)) return true;
  // A value other than 2 or 3, such as 0, shows the first picture.
  const SInt16 id = part == 2 ? kFirstPicture + 1 : part == 3 ? kFirstPicture + 2 : kFirstPicture;
  Handle pict = GetResource(FourCC("PICT"), id);
  if (!pict) return false;
  DrawPicture(reinterpret_cast<PicHandle>(pict), &frame);
  return true;
}

void LPictControl::DrawSelf() {
  if (DrawPart(SInt16(GetValue()))) return;
  Rect frame;
  CalcLocalFrameRect(frame);
  PenNormal();
  FrameRect(&frame);
  // Without the picture a frame with two dividers marks the parts; a left edge of 10 puts them at
  // 92 and 150.
  for (short dx : {82, 140}) {
    MoveTo(SInt16(frame.left + dx), frame.top);
    LineTo(SInt16(frame.left + dx), SInt16(frame.bottom - 1));
  }
}

void LPictControl::HotSpotAction(SInt16 part, Boolean inside, Boolean wasInside) {
  if (inside != wasInside && FocusDraw()) DrawPart(part);
}

void LPictControl::HotSpotResult(SInt16 part) {
  // Part 0 means no part was hit, so the value stays.
  if (part != 0) SetValue(part);
}
