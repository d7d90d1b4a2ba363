// Runs a dialog modally: builds it from its layout under the handler (a commander between the
// dialog and the caller's commander), listens to its buttons, and gives one turn of the event
// loop per DoDialog, which returns the last message a button sent (msg_Nothing when none).
// Callers loop until msg_OK (900) or msg_Cancel (901). The dialog is the handler's
// subcommander, so it goes with the handler.
#pragma once
#include "framework/Commander.h"
#include "framework/DialogBox.h"

class DialogHandler : public Commander, public Listener {
 public:
  // The handler listens to the dialog's default and cancel buttons, to every button that sends
  // OK or Cancel, and to the panes named in the listener list of the layout's number, when
  // there is one.
  DialogHandler(ResIDT layoutID, Commander* super);

  // Null when the layout could not be built (see LastLayoutError).
  Window* GetDialog() const { return dialog_; }
  MessageT DoDialog();
  // Shows the dialog in front and gives the event loop turns until OK or Cancel, which it
  // returns (Cancel without a dialog).
  MessageT RunModal();
  void ListenToMessage(MessageT message, void* param) override;

  // While a modal dialog runs, only the target's own commands are enabled.
  void FindCommandStatus(CommandT command, Boolean& outEnabled, Boolean& outUsesMark,
                         UInt16& outMark, Str255 outName) override;
  Boolean ObeyCommand(CommandT command, void* param) override;

 private:
  Window* dialog_ = nullptr;
  MessageT message_ = msg_Nothing;
};
