/*
 * Opens dialogs under a document and sends their records back to it; the super commander set at
 * creation is the link both ways.
 */
#include "inspectors/DocumentDialogWindows.h"

#include "document/CTesseDoc.h"
#include "foundation/DialogBoxes.h"
#include "foundation/EditFields.h"

Window* OpenDocumentWindow(ResIDT layoutID, CTesseDoc* document) {
  if (!document) return nullptr;
  Window* window = Window::CreateWindow(layoutID, document);
  if (!window) return nullptr;
  window->Show();
  window->Select();
  return window;
}

CTesseDoc* DialogDocument(const Window& dialog) {
  return dynamic_cast<CTesseDoc*>(dialog.GetSuperCommander());
}

void SendDialogRecord(Window& dialog, CommandT command, void* record) {
  Commander* document = dialog.GetSuperCommander();
  // When the document does not take the record, the dialog stays open.
  if (document && document->ProcessCommand(command, record)) dialog.DoClose();
}

void CloseDialogLater(Window& dialog) { CloseWindowLater(dialog); }

void SelectDialogField(Window& dialog, PaneIDT id) {
  auto* field = dialog.FindPane<C3DEditField>(id);
  if (!field) return;
  field->SelectAll();
  // The latent sub takes the keys once the window comes on duty; the target is switched at once
  // only when it already is.
  dialog.SetLatentSub(field);
  if (dialog.IsOnDuty()) Commander::SwitchTarget(field);
}
