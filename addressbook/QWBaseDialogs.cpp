#include "addressbook/QWBaseDialogs.h"

#include "foundation/EditFields.h"
#include "framework/DialogHandler.h"
#include "framework/Window.h"

bool QWBaseDialogs::AskNewDatabaseName(Str255 ioName) {
  DialogHandler handler(kNameLayout, Commander::GetTopCommander());
  Window* dialog = handler.GetDialog();
  auto* field = dialog ? dynamic_cast<C3DEditField*>(dialog->FindPaneByID(kNameField)) : nullptr;
  if (!field) return false;
  field->SetDescriptor(ioName);
  field->SelectAll();
  Commander::SwitchTarget(field);
  if (handler.RunModal() != msg_OK) return false;
  field->GetDescriptor(ioName);
  return true;
}
