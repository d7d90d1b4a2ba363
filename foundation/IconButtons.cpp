/*
 * Draws four kinds of icon button, each replacing the drawing step of its base class. CCicnButton
 * combines its value, press and hover flags into a choice of background and tint. CTButton sets
 * the hilite of its bevel, draws that, and then plots the icon over it. CButton hands its icon id
 * to the theme drawing call, which passes it back to drawCallback to plot the label.
 */
#include "foundation/IconButtons.h"

#include "foundation/ControlRules.h"
#include "platform/Icons.h"

using ControlRules::kEmptySlotGraphic;

namespace {

constexpr SInt16 kHotInset = 3;

IconTransform TransformFor(bool enabled) { return enabled ? kTransformNone : kTransformDisabled; }

}  // namespace

// ---- CBWIcon ----

void CBWIcon::DrawGraphic(SInt16 graphicID) {
  Rect frame;
  if (!CalcLocalFrameRect(frame)) return;
  PenNormal();
  if (graphicID == kEmptySlotGraphic) {
    Pattern gray;
    FillRect(&frame, GetQDGlobalsLightGray(&gray));
    FrameRect(&frame);
    return;
  }
  // Apart from the empty slot the passed id is ignored, so pressing does not change the icon.
  PlotIconBW(&frame, GetNormalGraphicID());
}

// ---- CCicnButton ----

bool CCicnButton::HotRect(Rect& r) const {
  if (!CalcLocalFrameRect(r)) return false;
  InsetRect(&r, kHotInset, kHotInset);
  return true;
}

// The icons are plotted at full frame size but clipped to the hot rectangle, so their outer 3
// pixels never show.
void CCicnButton::DrawIcons(SInt16 backgroundID, bool showBackground) {
  Rect frame, hot;
  if (!CalcLocalFrameRect(frame) || !HotRect(hot)) return;
  RgnHandle saved = NewRgn();
  GetClip(saved);
  RgnHandle clip = NewRgn();
  RectRgn(clip, &hot);
  // Intersecting with the clip already in force keeps the icons out of areas the port had
  // excluded.
  SectRgn(clip, saved, clip);
  SetClip(clip);

  const IconTransform transform = TransformFor(IsEnabled());
  // Stored even when the background is not shown, because FindHotSpot refuses clicks until a
  // background has been loaded here.
  background_ = GetCIcon(backgroundID);
  if (showBackground && background_) PlotCIcon(&frame, background_, transform);
  if (CIconHandle foreground = GetCIcon(GetPushedID())) {
    if (GetValue() == 1) {
      // Icons are shared: the blue goes on a copy.
      ColorImage tinted = **foreground;
      for (RGBColor& c : tinted.palette) c = kOnColor;
      // PlotCIcon takes a handle, a pointer to a pointer, so the address of this local pointer
      // stands in for one.
      ColorImage* copy = &tinted;
      PlotCIcon(&frame, &copy, transform);
    } else {
      PlotCIcon(&frame, foreground, transform);
    }
  }
  SetClip(saved);
  DisposeRgn(clip);
  DisposeRgn(saved);
}

void CCicnButton::DrawSelf() {
  const SInt16 n = GetNormalID();
  DrawIcons(GetValue() != 0 || pressed_ ? SInt16(n - 1) : n, hover_);
}

SInt16 CCicnButton::FindHotSpot(Point localPt) const {
  Rect hot;
  if (!background_ || !HotRect(hot)) return kControlNoPart;
  return PtInRect(localPt, &hot) ? 1 : kControlNoPart;
}

Boolean CCicnButton::PointInHotSpot(Point localPt, SInt16 part) const {
  return FindHotSpot(localPt) == part;
}

void CCicnButton::HotSpotAction(SInt16, Boolean inside, Boolean wasInside) {
  // Set before the early return, so that a later DrawSelf agrees with the mouse even when nothing
  // is drawn now.
  pressed_ = inside;
  if (inside == wasInside || !FocusDraw()) return;
  DrawIcons(inside ? SInt16(GetNormalID() - 1) : GetNormalID(), true);
}

void CCicnButton::MouseEnter(Point, const EventRecord&) {
  hover_ = true;
  Refresh();
}

void CCicnButton::MouseLeave() {
  hover_ = false;
  Refresh();
}

// Records DrawSelf into a picture, so the image shows the current value, press and hover state.
// The port and clip are put back afterwards, and the caller owns the returned picture.
PicHandle CCicnButton::CreateDragImage() {
  GrafPtr savedPort;
  GetPort(&savedPort);
  Rect frame;
  PicHandle picture = nullptr;
  if (FocusDraw() && CalcLocalFrameRect(frame)) {
    RgnHandle savedClip = NewRgn();
    GetClip(savedClip);
    picture = OpenPicture(&frame);
    if (picture) {
      // Set after OpenPicture so that the clip becomes part of the recording.
      ClipRect(&frame);
      DrawSelf();
      ClosePicture();
    }
    SetClip(savedClip);
    DisposeRgn(savedClip);
  }
  SetPort(savedPort);
  return picture;
}

// ---- CTButton ----

CTButton::CTButton(LayoutStream& stream) : CMButton(stream) {
  // With icon 0 the bevel draws no icon of its own beneath the one DrawButtonIcon plots.
  if (Bevel()) Bevel()->iconID = 0;
}

void CTButton::DrawGraphic(SInt16 graphicID) {
  if (!Bevel()) return;
  const bool pushed = (IsToggle() && IsOn()) || graphicID == GetPushedGraphicID();
  Bevel()->hilite = !IsEnabled() ? ControlRules::kHiliteInactive
                    : pushed     ? ControlRules::kHilitePushed
                                 : SInt16(0);
  // The bevel must come first, since it would cover the icon.
  DrawCntrl();
  DrawButtonIcon(graphicID);
}

void CTButton::DrawButtonIcon(SInt16 graphicID) {
  Rect frame;
  if (!CalcLocalFrameRect(frame)) return;
  if (graphicID != GetNormalGraphicID()) OffsetRect(&frame, 1, 1);
  PlotCIcon(&frame, GetCIcon(GetNormalIcon()), TransformFor(IsEnabled()));
}

void CTButton::EnableSelf() {
  // The base class goes first because DrawGraphic reads the enabled state to choose hilite and
  // transform.
  CMButton::EnableSelf();
  if (FocusDraw()) DrawGraphic(StateGraphic());
}

void CTButton::DisableSelf() {
  CMButton::DisableSelf();
  if (FocusDraw()) DrawGraphic(StateGraphic());
}

// ---- CButton ----

void CButton::drawCallback(const Rect* bounds, UInt16, const ThemeButtonDrawInfo* info,
                           UInt32 userData, SInt16, Boolean) {
  const SInt16 iconID = SInt16(userData);
  if (iconID == 0) return;
  PenNormal();
  const Rect box = ControlRules::CenteredIconBox(*bounds);
  PlotCIcon(&box, GetCIcon(iconID),
            info->state == kThemeStateActive ? kTransformNone : kTransformDisabled);
}

void CButton::DrawButton(const ThemeButtonDrawInfo& look) {
  Rect frame;
  if (!CalcLocalFrameRect(frame)) return;
  EraseRect(&frame);
  // Going through UInt16 keeps a negative id from being sign-extended; -5 travels as 65531 and
  // drawCallback narrows it back to -5.
  DrawThemeButton(&frame, kThemeRoundedBevelButton, &look, &drawInfo_, callback_,
                  UInt32(UInt16(GetNormalGraphicID())));
}

void CButton::DrawGraphic(SInt16) {
  ThemeButtonDrawInfo look = drawInfo_;
  look.state = IsEnabled() ? kThemeStateActive : kThemeStateInactive;
  DrawButton(look);
}

void CButton::HotSpotAction(SInt16, Boolean inside, Boolean wasInside) {
  if (inside == wasInside || !FocusDraw()) return;
  const ThemeButtonDrawInfo look{kThemeStateActive, inside ? kThemeButtonOn : kThemeButtonOff, 0};
  DrawButton(look);
  // Kept only after drawing, because DrawButton passes the kept look to the theme as the previous
  // one.
  drawInfo_ = look;
}
