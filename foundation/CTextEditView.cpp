/*
 * Catches the default key before the text view can insert it.
 */
#include "foundation/CTextEditView.h"

#include "framework/DialogBox.h"
#include "platform/Events.h"

Boolean CTextEditView::HandleKeyPress(const EventRecord& keyEvent) {
  if (keyEvent.what != keyUp && IsDefaultKey(keyEvent)) {
    // The key counts as handled even when the window is no DialogBox, so nothing is typed.
    RelayOK(keyEvent);
    return true;
  }
  return TextEditView::HandleKeyPress(keyEvent);
}

void CTextEditView::RelayOK(const EventRecord& keyEvent) {
  if (auto* dialog = dynamic_cast<DialogBox*>(GetWindow())) dialog->HandleKeyPress(keyEvent);
}
