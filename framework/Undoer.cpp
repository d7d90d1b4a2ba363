/*
 * Intercepts the messages about undoing before its host acts on them. A posted action is handed
 * over to be owned here until another replaces it or the attachment is deleted. From then on
 * undone_ tells whether the command and its status query ask the action about redoing or undoing.
 */
#include "framework/Undoer.h"

#include "platform/Commands.h"

LUndoer::~LUndoer() { KeepAction(nullptr); }

void LUndoer::ExecuteSelf(MessageT message, void* param) {
  bool hostActs = true;
  if (message == msg_PostAction) {
    KeepAction(static_cast<Action*>(param));
    hostActs = false;
  } else if (message == msg_CommandStatus && static_cast<SCommandStatus*>(param)->command == cmd_Undo) {
    FindUndoStatus(*static_cast<SCommandStatus*>(param));
    hostActs = false;
  } else if (message == MessageT(cmd_Undo)) {
    ToggleAction();
    hostActs = false;
  }
  SetExecuteHost(hostActs);
}

void LUndoer::KeepAction(Action* action) {
  // Posting the kept action again must not delete it.
  if (action_ == action) return;
  if (action_) {
    action_->Finalize();
    delete action_;
  }
  action_ = action;
  undone_ = false;
}

void LUndoer::FindUndoStatus(SCommandStatus& status) const {
  *status.enabled = action_ && (undone_ ? action_->CanRedo() : action_->CanUndo());
}

void LUndoer::ToggleAction() {
  if (!action_) return;
  if (undone_ && action_->CanRedo()) {
    action_->Redo();
    undone_ = false;
  } else if (!undone_ && action_->CanUndo()) {
    action_->Undo();
    undone_ = true;
  }
}
