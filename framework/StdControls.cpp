#include "framework/StdControls.h"

#include <algorithm>

#include "framework/ThemePainter.h"
#include "framework/Window.h"
#include "platform/Clock.h"

namespace {

ControlInfo OnOff(ControlInfo info) {
  info.minValue = 0;
  info.maxValue = std::max<SInt32>(info.maxValue, 1);
  return info;
}

}  // namespace

StdControl::StdControl(const PaneInfo& pane, const ControlInfo& control, ControlKind kind)
    : Control(pane, control), kind_(kind) {}

StdControl::StdControl(LayoutStream& stream, ControlKind kind) : Control(stream), kind_(kind) {}

void StdControl::SetKind(ControlKind kind) {
  kind_ = kind;
  Refresh();
}

void StdControl::SetDefaultFlag(bool isDefault) {
  if (isDefault == isDefault_) return;
  isDefault_ = isDefault;
  // The ring lies outside the frame.
  if (Window* w = GetWindow(); w && IsVisible()) {
    Rect r;
    CalcPortFrameRect(r);
    InsetRect(&r, -4, -4);
    w->InvalPortRect(&r);
  }
}

void StdControl::SetTabTitles(const std::vector<std::string>& titles) {
  tabs_ = titles;
  greyedTabs_.assign(tabs_.size(), false);
  Refresh();
}

void StdControl::SetTabGreyed(SInt16 tab, bool greyed) {
  if (tab < 1 || size_t(tab) > greyedTabs_.size() || greyedTabs_[size_t(tab - 1)] == greyed)
    return;
  greyedTabs_[size_t(tab - 1)] = greyed;
  Refresh();
}

bool StdControl::IsTabGreyed(SInt16 tab) const {
  return tab >= 1 && size_t(tab) <= greyedTabs_.size() && greyedTabs_[size_t(tab - 1)];
}

void StdControl::DrawSelf() {
  Rect frame;
  CalcLocalFrameRect(frame);
  bool active = IsActive() && IsEnabled() && GetHilite() != kControlInactivePart;
  ThemeState state = !active                         ? ThemeState::Inactive
                     : GetHilite() != kControlNoPart ? ThemeState::Pressed
                                                     : ThemeState::Active;
  switch (kind_) {
    case ControlKind::PushButton: DrawThemePushButton(&frame, GetTitle(), state, isDefault_); break;
    case ControlKind::CheckBox: DrawThemeCheckBox(&frame, GetTitle(), GetValue(), state); break;
    case ControlKind::RadioButton:
      DrawThemeRadioButton(&frame, GetTitle(), GetValue(), state);
      break;
    case ControlKind::PopupMenu: DrawThemePopupButton(&frame, GetTitle(), state); break;
    case ControlKind::LittleArrows:
      DrawThemeLittleArrows(&frame, active ? GetHilite() : SInt16(kControlNoPart), active);
      break;
    case ControlKind::BevelButton: DrawThemeBevelButton(&frame, state, GetValue() != 0); break;
    case ControlKind::Tabs:
      DrawThemeTabs(&frame, tabs_, GetValue(), state == ThemeState::Pressed ? GetHilite() : 0,
                    active, greyedTabs_);
      break;
  }
}

SInt16 StdControl::FindHotSpot(Point localPt) const {
  Rect frame;
  CalcLocalFrameRect(frame);
  switch (kind_) {
    case ControlKind::CheckBox:
    case ControlKind::RadioButton: return kControlCheckBoxPart;
    case ControlKind::LittleArrows:
      return localPt.v < (frame.top + frame.bottom) / 2 ? kControlUpButtonPart
                                                        : kControlDownButtonPart;
    case ControlKind::Tabs: {
      if (tabs_.empty() || localPt.v >= frame.top + 23) return kControlNoPart;
      int width = std::max(1, (frame.right - frame.left) / int(tabs_.size()));
      const auto tab = SInt16(std::min<int>(int(tabs_.size()), (localPt.h - frame.left) / width + 1));
      return IsTabGreyed(tab) ? SInt16(kControlNoPart) : tab;
    }
    default: return kControlButtonPart;
  }
}

Boolean StdControl::PointInHotSpot(Point localPt, SInt16 part) const {
  return Control::PointInHotSpot(localPt, part) && FindHotSpot(localPt) == part;
}

SInt16 StdControl::TrackControl(SInt16 part, Point localPt, SInt32* outValue) {
  constexpr UInt32 kRepeatTicks = 6;
  const SInt32 step = kind_ != ControlKind::LittleArrows ? 0
                      : part == kControlUpButtonPart     ? 1
                      : part == kControlDownButtonPart   ? -1
                                                         : 0;
  SInt32 value = GetValue();
  auto stepValue = [&] {
    value = std::clamp(value + step, std::min(GetMinValue(), GetMaxValue()),
                       std::max(GetMinValue(), GetMaxValue()));
  };
  const bool inside = TrackRepeatingPart(part, localPt, kRepeatTicks, stepValue);
  *outValue = value;
  return inside ? part : SInt16(kControlNoPart);
}

StdCheckBox::StdCheckBox(const PaneInfo& pane, const ControlInfo& control)
    : StdControl(pane, OnOff(control), ControlKind::CheckBox) {}

StdCheckBox::StdCheckBox(LayoutStream& stream) : StdControl(stream, ControlKind::CheckBox) {
  SetMaxValue(std::max<SInt32>(GetMaxValue(), 1));
}

StdRadioButton::StdRadioButton(const PaneInfo& pane, const ControlInfo& control)
    : StdControl(pane, OnOff(control), ControlKind::RadioButton) {}

StdRadioButton::StdRadioButton(LayoutStream& stream)
    : StdControl(stream, ControlKind::RadioButton) {
  SetMaxValue(std::max<SInt32>(GetMaxValue(), 1));
}

StdPopupMenu::StdPopupMenu(LayoutStream& stream) : StdControl(stream, ControlKind::PopupMenu) {
  SInt32 value = GetValue();
  SetMacMenuH(GetMenu(SInt16(GetMinValue())));
  SetValue(value);
}

void StdPopupMenu::SetMacMenuH(MenuHandle menu) {
  menu_ = menu;
  SInt16 count = CountMenuItems(menu);
  StopBroadcasting();
  SetMinValue(1);
  SetMaxValue(count > 0 ? count : 1);
  StartBroadcasting();
  Refresh();
}

SInt16 StdPopupMenu::TrackControl(SInt16, Point, SInt32* outValue) {
  *outValue = GetValue();
  if (!menu_ || !FocusDraw()) return kControlNoPart;
  Rect frame;
  CalcPortFrameRect(frame);
  Point where{frame.top, frame.left};
  if (Window* w = GetWindow()) w->PortToGlobalPoint(where);
  HiliteControl(kControlButtonPart);
  const SInt32 choice = PopUpMenuSelect(menu_, where.v, where.h, SInt16(GetValue()));
  HiliteControl(kControlNoPart);
  if ((choice & 0xFFFF) == 0) return kControlNoPart;
  *outValue = choice & 0xFFFF;
  return kControlButtonPart;
}

Boolean StdPopupMenu::TrackHotSpot(SInt16 part, Point localPt, SInt16) {
  SInt32 value;
  if (TrackControl(part, localPt, &value) != kControlNoPart) SetValue(value);
  return false;
}

void StdPopupMenu::DrawSelf() {
  Rect frame;
  CalcLocalFrameRect(frame);
  Str255 text;
  GetMenuItemText(menu_, SInt16(GetValue()), text);
  bool active = IsActive() && IsEnabled();
  ThemeState state = !active                         ? ThemeState::Inactive
                     : GetHilite() != kControlNoPart ? ThemeState::Pressed
                                                     : ThemeState::Active;
  std::string label(reinterpret_cast<const char*>(text + 1), text[0]);
  DrawThemePopupButton(&frame, label, state);
}
