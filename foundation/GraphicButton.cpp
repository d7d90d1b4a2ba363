/*
 * Draws a button from one of two resource graphics, and a themed bevel with an optional icon
 * centred on it. Ordinary redraws and mouse tracking both end in DrawGraphic, which picks the
 * drawing call by resource type, so a subclass changes the look by overriding that one method.
 */
#include "foundation/GraphicButton.h"

#include "foundation/ControlRules.h"
#include "framework/ThemePainter.h"
#include "platform/Icons.h"
#include "platform/Pictures.h"
#include "platform/Resources.h"

GraphicButton::GraphicButton(LayoutStream& stream) : Control(stream) {
  type_ = stream.ReadU32();
  normalID_ = stream.ReadS16();
  pushedID_ = stream.ReadS16();
}

GraphicButton::GraphicButton(const PaneInfo& pane, const ControlInfo& control, ResType type,
                             SInt16 normalID, SInt16 pushedID)
    : Control(pane, control), type_(type), normalID_(normalID), pushedID_(pushedID) {}

void GraphicButton::DrawSelf() {
  DrawGraphic(GetHilite() == kControlNoPart ? normalID_ : pushedID_);
}

void GraphicButton::HotSpotAction(SInt16 part, Boolean inside, Boolean wasInside) {
  Control::HotSpotAction(part, inside, wasInside);
  // The graphic follows `inside` directly, so the button changes during tracking without waiting
  // for a redraw.
  if (FocusDraw()) DrawGraphic(inside ? pushedID_ : normalID_);
}

void GraphicButton::DrawGraphic(SInt16 graphicID) {
  Rect frame;
  if (!CalcLocalFrameRect(frame)) return;
  const IconTransform transform = IsEnabled() ? kTransformNone : kTransformDisabled;
  if (type_ == kColorIconType) {
    if (CIconHandle icon = GetCIcon(graphicID)) PlotCIcon(&frame, icon, transform);
  } else if (type_ == kPictureType) {
    // DrawPicture takes no transform, so a picture looks the same whether the button is enabled or
    // not.
    if (Handle pict = GetResource(kPictureType, graphicID))
      DrawPicture(reinterpret_cast<PicHandle>(pict), &frame);
  } else {
    PlotIconID(&frame, graphicID, transform);
  }
}

void BevelControl::Draw() const {
  if (!visible) return;
  // Inactive wins, and every other non-zero hilite counts as pressed; only kHilitePushed also
  // draws the bevel as on.
  const ThemeState state = hilite == ControlRules::kHiliteInactive ? ThemeState::Inactive
                           : hilite != 0                           ? ThemeState::Pressed
                                                                   : ThemeState::Active;
  DrawThemeBevelButton(&bounds, state, hilite == ControlRules::kHilitePushed);
  if (iconID == 0) return;
  if (CIconHandle icon = GetCIcon(iconID)) {
    const Rect box = ControlRules::CenteredIconBox(bounds);
    PlotCIcon(&box, icon, state == ThemeState::Inactive ? kTransformDisabled : kTransformNone);
  }
}
