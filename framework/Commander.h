// Commanders form a chain from the target (the commander that gets keys and commands first)
// up through its super commanders to the application. Commands and status queries travel
// that chain until one commander handles them.
#pragma once
#include <vector>

#include "framework/Attachment.h"
#include "platform/Events.h"

class Commander : public virtual Attachable {
 public:
  explicit Commander(Commander* super = nullptr);
  ~Commander() override;  // subcommanders are deleted first; a target here moves to the super

  Commander* GetSuperCommander() const { return super_; }
  void SetSuperCommander(Commander* super);
  const std::vector<Commander*>& GetSubCommanders() const { return subs_; }

  // Handles the command and returns true, or passes it to the super commander.
  virtual Boolean ObeyCommand(CommandT command, void* param);
  // Fills in whether the command is enabled and its mark (and name, left empty to keep the
  // item's text); passes to the super commander when it does not know the command. A command
  // that passes the top of the chain is disabled: no one there takes it.
  virtual void FindCommandStatus(CommandT command, Boolean& outEnabled, Boolean& outUsesMark,
                                 UInt16& outMark, Str255 outName);
  // Handles the key and returns true, or passes it to the super commander.
  virtual Boolean HandleKeyPress(const EventRecord& keyEvent);

  // Entry points: attachments see the key or the posted action first.
  Boolean ProcessCommand(CommandT command, void* param = nullptr);
  void ProcessCommandStatus(CommandT command, Boolean& outEnabled, Boolean& outUsesMark,
                            UInt16& outMark, Str255 outName);
  Boolean ProcessKeyPress(const EventRecord& keyEvent);
  // Offers an undoable action up the chain; the top deletes an action nobody took.
  virtual void PostAction(Action* action);

  // ---- The target ----
  static Commander* GetTarget() { return sTarget; }
  // Makes `newTarget` the target: commanders that leave the chain stop being on duty
  // (DontBeTarget for the old target), the new chain comes on duty (BeTarget for the new one).
  // False when the new one refuses (AllowBeTarget).
  static Boolean SwitchTarget(Commander* newTarget);
  Boolean IsTarget() const { return sTarget == this; }
  Boolean IsOnDuty() const;  // on the chain from the target up
  virtual Boolean AllowBeTarget(Commander* newTarget) { return true; }
  // The subcommander that becomes the target when this one is restored (see RestoreTarget).
  Commander* GetLatentSub() const { return latentSub_; }
  void SetLatentSub(Commander* sub);
  // Makes the deepest latent subcommander below this one the target.
  void RestoreTarget();

  // Command status is stale after a command, a key or a target change; the loop refreshes menus,
  // and the window system the bar a screen reader reads (InvalMenuStatus).
  static void SetUpdateCommandStatus(Boolean update);
  static Boolean GetUpdateCommandStatus() { return sUpdateCommandStatus; }

  // The commander that objects built from a layout take as their super commander.
  static void SetDefaultCommander(Commander* c) { sDefaultCommander = c; }
  static Commander* GetDefaultCommander() { return sDefaultCommander; }
  static Commander* GetTopCommander() { return sTopCommander; }

 protected:
  virtual void BeTarget() {}
  virtual void DontBeTarget() {}
  virtual void PutOnDuty(Commander* newTarget) {}
  virtual void TakeOffDuty() {}

 private:
  void AddSub(Commander* sub);
  void RemoveSub(Commander* sub);

  Commander* super_ = nullptr;
  std::vector<Commander*> subs_;
  Commander* latentSub_ = nullptr;
  bool onDuty_ = false;

  static Commander* sTarget;
  static Commander* sDefaultCommander;
  static Commander* sTopCommander;
  static Boolean sUpdateCommandStatus;
};
