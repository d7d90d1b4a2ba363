/*
 * Tracks a press on an arrow in a loop of its own and sends signed steps to the listeners, the
 * step size having been fixed by the constructors.
 */
#include "foundation/CVCtrlPalette.h"

#include "platform/Clock.h"

namespace {

constexpr UInt32 kFirstRepeatTicks = 20;
constexpr UInt32 kRepeatTicks = 7;

}  // namespace

CVCtrlPalette::CVCtrlPalette(LayoutStream& stream) : StdControl(stream, ControlKind::LittleArrows) {
  // Setting the initial range and value must not reach listeners as a change.
  StopBroadcasting();
  SetMinValue(0);
  SetMaxValue(1);
  SetValue(0);
  StartBroadcasting();
  Str255 noTitle{};
  SetDescriptor(noTitle);
  // The pane id encodes the step: id 11 steps by 10.
  step_ = SInt16(GetPaneID() - 1);
}

void CVCtrlPalette::StepOnce(SInt16 part) {
  SInt32 value = part == kControlUpButtonPart ? step_ : -step_;
  if (GetValueMessage() != msg_Nothing) BroadcastMessage(GetValueMessage(), &value);
}

Boolean CVCtrlPalette::TrackHotSpot(SInt16 part, Point localPt, SInt16) {
  if (part != kControlUpButtonPart && part != kControlDownButtonPart) return false;
  HiliteControl(part);
  // The first step is sent before the loop, so even the shortest click counts once.
  StepOnce(part);
  UInt32 next = TickCount() + kFirstRepeatTicks;
  bool inside = true;
  while (StillDown()) {
    if (!FocusDraw()) break;
    Point pt;
    GetMouse(&pt);
    inside = PointInHotSpot(pt, part);
    HiliteControl(inside ? part : SInt16(kControlNoPart));
    // The deadline keeps running while the mouse is off the arrow, so coming back after it has
    // passed steps at once.
    if (inside && TickCount() >= next) {
      StepOnce(part);
      next = TickCount() + kRepeatTicks;
    }
  }
  HiliteControl(kControlNoPart);
  return inside;
}

void CVCtrlPalette::HotSpotResult(SInt16 part) { BroadcastMessage(part, nullptr); }

CVCtrlPaletteN::CVCtrlPaletteN(LayoutStream& stream) : CVCtrlPalette(stream) {
  // Replaces the step the base constructor took from the pane id.
  step_ = stream.ReadS16();
}
