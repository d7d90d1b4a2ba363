#include "framework/Control.h"

#include <algorithm>

#include "platform/Clock.h"
#include "platform/Events.h"
#include "platform/MacRoman.h"

Control::Control(const PaneInfo& pane, const ControlInfo& control) : Pane(pane) {
  InitControl(control);
}

Control::Control(LayoutStream& stream) : Pane(stream) { InitControl(stream.ReadControlInfo()); }

void Control::InitControl(const ControlInfo& control) {
  valueMessage_ = control.valueMessage;
  min_ = control.minValue;
  max_ = control.maxValue;
  value_ = std::clamp(control.value, std::min(min_, max_), std::max(min_, max_));
  title_ = control.title;
  refCon_ = control.refCon;
}

void Control::SetValue(SInt32 value) {
  value = std::clamp(value, std::min(min_, max_), std::max(min_, max_));
  if (value == value_) return;
  value_ = value;
  Refresh();
  BroadcastValueMessage();
}

void Control::SetMinValue(SInt32 value) {
  min_ = value;
  if (value_ < min_) SetValue(min_);
  Refresh();
}

void Control::SetMaxValue(SInt32 value) {
  max_ = value;
  if (value_ > max_) SetValue(max_);
  Refresh();
}

void Control::BroadcastValueMessage() {
  if (valueMessage_ == msg_Nothing) return;
  SInt32 value = value_;
  BroadcastMessage(valueMessage_, &value);
}

StringPtr Control::GetDescriptor(Str255 outDescriptor) const {
  StdToP(title_, outDescriptor);
  return outDescriptor;
}

void Control::SetDescriptor(ConstStr255Param title) {
  title_ = PToStd(title);
  Refresh();
}

void Control::HiliteControl(SInt16 part) {
  if (part == hilite_) return;
  hilite_ = part;
  Refresh();
  UpdatePort();
}

void Control::SimulateHotSpotClick(SInt16 part) {
  if (!IsEnabled()) return;
  HotSpotAction(part, true, false);
  Delay(8, nullptr);
  HotSpotAction(part, false, true);
  HotSpotResult(part);
}

void Control::ClickSelf(const MouseDownEvent& event) {
  SInt16 part = FindHotSpot(event.whereLocal);
  if (part != kControlNoPart &&
      TrackHotSpot(part, event.whereLocal, SInt16(event.macEvent.modifiers)))
    HotSpotResult(part);
}

SInt16 Control::FindHotSpot(Point) const { return kControlButtonPart; }

Boolean Control::PointInHotSpot(Point localPt, SInt16) const {
  Rect frame;
  CalcLocalFrameRect(frame);
  return PtInRect(localPt, &frame);
}

Boolean Control::TrackHotSpot(SInt16 part, Point localPt, SInt16) {
  bool inside = PointInHotSpot(localPt, part);
  HotSpotAction(part, inside, false);
  while (StillDown()) {
    if (!FocusDraw()) break;
    Point pt;
    GetMouse(&pt);
    bool now = PointInHotSpot(pt, part);
    if (now != inside) HotSpotAction(part, now, inside);
    inside = now;
  }
  if (inside) HotSpotAction(part, false, true);
  return inside;
}

bool Control::TrackRepeatingPart(SInt16 part, Point localPt, UInt32 repeatTicks,
                                 const std::function<void()>& step) {
  bool inside = PointInHotSpot(localPt, part);
  HiliteControl(inside ? part : SInt16(kControlNoPart));
  if (inside) step();
  UInt32 next = TickCount() + repeatTicks;
  while (StillDown()) {
    if (!FocusDraw()) break;
    Point pt;
    GetMouse(&pt);
    const bool now = PointInHotSpot(pt, part);
    if (now != inside) HiliteControl(now ? part : SInt16(kControlNoPart));
    inside = now;
    if (inside && TickCount() >= next) {
      step();
      next = TickCount() + repeatTicks;
    }
  }
  HiliteControl(kControlNoPart);
  return inside;
}

void Control::HotSpotAction(SInt16 part, Boolean inside, Boolean) {
  HiliteControl(inside ? part : SInt16(kControlNoPart));
}
