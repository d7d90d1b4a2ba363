#include "framework/CicnButton.h"

#include "platform/Icons.h"

CicnButton::CicnButton(LayoutStream& stream) : Control(stream) {
  normalID_ = stream.ReadS16();
  pushedID_ = stream.ReadS16();
}

CicnButton::CicnButton(const PaneInfo& pane, const ControlInfo& control, SInt16 normalID,
                       SInt16 pushedID)
    : Control(pane, control), normalID_(normalID), pushedID_(pushedID) {}

void CicnButton::DrawSelf() {
  Rect frame;
  if (!CalcLocalFrameRect(frame)) return;
  const SInt16 id = GetHilite() == kControlNoPart ? normalID_ : pushedID_;
  PlotCIcon(&frame, GetCIcon(id), IsEnabled() && IsActive() ? kTransformNone : kTransformDisabled);
}
