#include "framework/Slider.h"

#include <algorithm>
#include <cmath>

#include "framework/ThemePainter.h"

Slider::Slider(const PaneInfo& pane, const ControlInfo& control, Commander* super)
    : Control(pane, control), Commander(super) {}

Slider::Slider(LayoutStream& stream) : Control(stream), Commander(GetDefaultCommander()) {}

SInt16 Slider::TrackLeft() const {
  Rect frame;
  CalcLocalFrameRect(frame);
  return SInt16(frame.left + kThumbWidth / 2);
}

SInt16 Slider::TrackRight() const {
  Rect frame;
  CalcLocalFrameRect(frame);
  return SInt16(std::max<int>(TrackLeft(), frame.right - 1 - kThumbWidth / 2));
}

Rect Slider::ThumbRect() const {
  Rect frame;
  CalcLocalFrameRect(frame);
  const SInt32 span = GetMaxValue() - GetMinValue();
  const double share = span > 0 ? double(GetValue() - GetMinValue()) / span : 0.0;
  const auto centre = SInt16(TrackLeft() + std::lround(share * (TrackRight() - TrackLeft())));
  return Rect{frame.top, SInt16(centre - kThumbWidth / 2), frame.bottom,
              SInt16(centre + kThumbWidth / 2 + 1)};
}

SInt32 Slider::ValueAt(SInt16 h) const {
  const int room = TrackRight() - TrackLeft();
  if (room <= 0) return GetMinValue();
  const double share = std::clamp(double(h - TrackLeft()) / room, 0.0, 1.0);
  return GetMinValue() + SInt32(std::lround(share * (GetMaxValue() - GetMinValue())));
}

void Slider::DrawSelf() {
  Rect frame;
  CalcLocalFrameRect(frame);
  const bool active = IsActive() && IsEnabled();
  const ThemeState state = !active                         ? ThemeState::Inactive
                           : GetHilite() != kControlNoPart ? ThemeState::Pressed
                                                           : ThemeState::Active;
  const Rect thumb = ThumbRect();
  DrawThemeSlider(&frame, &thumb, state, active && IsTarget());
}

// The thumb keeps the spot where it was taken under the mouse; a press on the track takes the
// thumb by its middle.
void Slider::ClickSelf(const MouseDownEvent& event) {
  if (!IsEnabled()) return;
  SwitchTarget(this);
  const Rect thumb = ThumbRect();
  const SInt16 middle = SInt16((thumb.left + thumb.right) / 2);
  SInt16 grip = 0;
  if (PtInRect(event.whereLocal, &thumb))
    grip = SInt16(event.whereLocal.h - middle);
  else
    SetValue(ValueAt(event.whereLocal.h));
  HiliteControl(kControlButtonPart);
  while (StillDown()) {
    if (!FocusDraw()) break;
    Point pt;
    GetMouse(&pt);
    SetValue(ValueAt(SInt16(pt.h - grip)));
    UpdatePort();
  }
  if (FocusDraw()) {
    Point pt;
    GetMouse(&pt);
    SetValue(ValueAt(SInt16(pt.h - grip)));
  }
  HiliteControl(kControlNoPart);
}

Boolean Slider::HandleKeyPress(const EventRecord& keyEvent) {
  if (IsEnabled() && (keyEvent.what == keyDown || keyEvent.what == autoKey)) {
    switch (UInt8(keyEvent.message & charCodeMask)) {
      case kLeftArrowChar: SetValue(GetValue() - 1); return true;
      case kRightArrowChar: SetValue(GetValue() + 1); return true;
      case kHomeChar: SetValue(GetMinValue()); return true;
      case kEndChar: SetValue(GetMaxValue()); return true;
      default: break;
    }
  }
  return Commander::HandleKeyPress(keyEvent);
}
