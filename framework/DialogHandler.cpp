/*
 * Runs a modal dialog by collecting messages in one field, message_. The constructor hooks the
 * handler up to the controls; in each DoDialog turn a button's broadcast or an OK or Cancel
 * command may set the field, which is then returned. RunModal repeats such turns until one of
 * those two ends it.
 */
#include "framework/DialogHandler.h"

#include "framework/Control.h"
#include "framework/EventLoop.h"
#include "framework/Layout.h"

namespace {

// A dialog may make another button its default while it is built (a list that starts empty
// offers New), so OK and Cancel are heard from every button that sends them.
void ListenToEndingButtons(Listener* listener, const View& view) {
  for (Pane* pane : view.GetSubPanes()) {
    if (auto* control = dynamic_cast<Control*>(pane)) {
      const MessageT message = control->GetValueMessage();
      if (message == msg_OK || message == msg_Cancel) control->AddListener(listener);
    }
    if (auto* sub = dynamic_cast<View*>(pane)) ListenToEndingButtons(listener, *sub);
  }
}

}  // namespace

DialogHandler::DialogHandler(ResIDT layoutID, Commander* super) : Commander(super) {
  dialog_ = Window::CreateWindow(layoutID, this);
  if (!dialog_) return;
  LinkListenerToControls(this, dialog_, layoutID);
  ListenToEndingButtons(this, *dialog_);
  if (auto* box = dynamic_cast<DialogBox*>(dialog_)) {
    for (PaneIDT id : {box->GetDefaultButton(), box->GetCancelButton()})
      if (auto* b = box->FindPane<Broadcaster>(id); b && id) b->AddListener(this);
  }
}

MessageT DialogHandler::DoDialog() {
  // Cleared before each turn, so a message from an earlier turn isn't returned again.
  message_ = msg_Nothing;
  ProcessModalEvent(dialog_);
  return message_;
}

MessageT DialogHandler::RunModal() {
  if (!dialog_) return msg_Cancel;
  dialog_->Show();
  dialog_->Select();
  MessageT message;
  do {
    message = DoDialog();
  } while (message != msg_OK && message != msg_Cancel);
  return message;
}

void DialogHandler::ListenToMessage(MessageT message, void*) { message_ = message; }

void DialogHandler::FindCommandStatus(CommandT, Boolean& outEnabled, Boolean&, UInt16&, Str255) {
  outEnabled = false;
}

Boolean DialogHandler::ObeyCommand(CommandT command, void*) {
  if (command == msg_OK || command == msg_Cancel) message_ = command;
  // Returning true for every command stops it here, so none that reaches the handler climbs on to
  // the caller's commander.
  return true;
}
