/*
 * Draws the grip icon and passes presses, releases and cursor changes to the view around it,
 * keeping no drag state of its own.
 */
#include "foundation/CSplitterPane.h"

#include "foundation/ControlRules.h"
#include "foundation/SplitterHost.h"
#include "framework/View.h"
#include "platform/Icons.h"

namespace {

SplitterGripOwner* OwnerOf(const Pane& pane) {
  // Only the direct superview is tried. A grip placed one view deeper finds no owner, and its
  // clicks and releases are then ignored.
  return dynamic_cast<SplitterGripOwner*>(pane.GetSuperView());
}

}  // namespace

void CSplitterPane::DrawSelf() {
  Rect frame;
  if (!CalcLocalFrameRect(frame)) return;
  CIconHandle icon = GetCIcon(kGripIcon);
  if (!icon) return;
  const Rect box = ControlRules::SplitterPaneGripBox(frame);
  PlotCIcon(&box, icon, IsEnabled() ? kTransformNone : kTransformDisabled);
}

void CSplitterPane::ClickSelf(const MouseDownEvent& event) {
  if (SplitterGripOwner* owner = OwnerOf(*this)) owner->SplitterClick(event);
}

void CSplitterPane::EventMouseUp(const EventRecord& event) {
  if (SplitterGripOwner* owner = OwnerOf(*this)) owner->SplitterMouseUp(event);
}

void CSplitterPane::AdjustMouseSelf(Point portPt, const EventRecord& event) {
  // Unlike clicks, the cursor has a fallback: without an owner the plain pane's handling applies.
  if (SplitterGripOwner* owner = OwnerOf(*this))
    owner->SplitterAdjustMouse(portPt, event);
  else
    Pane::AdjustMouseSelf(portPt, event);
}
