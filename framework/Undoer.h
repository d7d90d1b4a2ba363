// One level of undo for the commanders under its host: the attachment keeps the last action
// posted up the chain (finishing and deleting the one before), enables the Undo command while
// that action can be undone or redone, and on Undo toggles it.
#pragma once
#include "framework/Attachment.h"

class LUndoer : public Attachment {
 public:
  LUndoer() : Attachment(msg_AnyMessage, true) {}
  ~LUndoer() override;

  Action* GetAction() const { return action_; }
  // The kept action was undone last (Undo would redo it).
  bool IsUndone() const { return undone_; }

 protected:
  // Posted actions, the Undo command's status and the Undo command; the host acts on the rest.
  void ExecuteSelf(MessageT message, void* param) override;
  void KeepAction(Action* action);
  // Fills in the Undo command's status from the kept action.
  void FindUndoStatus(SCommandStatus& status) const;
  // Undoes or redoes the kept action.
  void ToggleAction();

 private:
  Action* action_ = nullptr;
  bool undone_ = false;
};
