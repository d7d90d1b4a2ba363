/*
 * Enables a control only when the status query for its value message succeeds and reports it
 * enabled; pane 300 takes hint item 1, and nonpositive ids give none.
 */
#include "tools/CToolPalette5.h"

#include "framework/Control.h"

void CToolPalette5::UpdateControlsStatus() {
  for (Pane* pane : GetSubPanes()) {
    auto* control = dynamic_cast<Control*>(pane);
    if (!control) continue;
    CommandState state;
    const bool enable = QueryStatus(control->GetValueMessage(), state) && state.enabled;
    enable ? control->Enable() : control->Disable();
  }
}

void CToolPalette5::GetHintString(Str255 text) {
  text[0] = 0;
  if (itsHovered && SInt32(itsHovered->GetPaneID()) > 0)
    GetHintItem(kHintList, SInt32(itsHovered->GetPaneID()) - SInt32(kHintBase), text);
}
