/*
 * Steps the control's value after the inherited click, downward only for the down-arrow part.
 */
#include "foundation/CVScroll.h"

#include "foundation/ControlRules.h"

void CVScroll::ClickSelf(const MouseDownEvent& event) {
  const SInt16 part = FindHotSpot(event.whereLocal);
  StdControl::ClickSelf(event);
  SetValue(ControlRules::StepPercent(GetValue(), part == kControlDownButtonPart));
}
