/*
 * Chooses for each message whether the kept typing answers or the host's own handling goes on;
 * every branch sets the execute-host flag, so no earlier choice lingers.
 */
#include "addressbook/CQWUndoer.h"

#include "addressbook/QWBaseWindowDocument.h"
#include "platform/Commands.h"

void CQWUndoer::ExecuteSelf(MessageT message, void* param) {
  if (message == msg_PostAction) {
    KeepAction(static_cast<Action*>(param));
    SetExecuteHost(false);
    // A null action clears the kept typing without telling the document.
    if (param && itsDoc) itsDoc->NotifyUndo();
  } else if (message == msg_CommandStatus && static_cast<SCommandStatus*>(param)->command == cmd_Undo) {
    SCommandStatus& status = *static_cast<SCommandStatus*>(param);
    FindUndoStatus(status);
    // Without typing to undo, the document's record undo answers.
    SetExecuteHost(!GetAction() || !*status.enabled);
  } else if (message == MessageT(cmd_Undo)) {
    ToggleAction();
    Action* action = GetAction();
    // Typing just undone can be redone, so the document's undo stays out.
    SetExecuteHost(!action || (!action->CanUndo() && !action->CanRedo()));
  } else {
    SetExecuteHost(true);
  }
}
