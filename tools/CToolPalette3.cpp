/*
 * Turns a tool command into a lit button: the button remembered from the last call goes dark, then
 * the one whose pane id is command minus 2000 lights.
 */
#include "tools/CToolPalette3.h"

void CToolPalette3::ChangeStatusTool(const void* status, Boolean) {
  if (!IsVisible()) return;
  const SInt32 command = *static_cast<const SInt32*>(status);
  // Lighting a button must not send its tool command again.
  StopListening();
  if (itsLit != 0 && command != kToolCommandBase + SInt32(itsLit))
    if (Pane* old = FindPaneByID(itsLit)) old->SetValue(0);
  if (command != kToolCommandBase)
    if (Pane* button = FindPaneByID(PaneIDT(command - kToolCommandBase))) button->SetValue(1);
  itsLit = PaneIDT(command - kToolCommandBase);
  StartListening();
}
