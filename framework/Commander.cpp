#include "framework/Commander.h"

#include <algorithm>

#include "platform/Menus.h"

Commander* Commander::sTarget = nullptr;
Commander* Commander::sDefaultCommander = nullptr;
Commander* Commander::sTopCommander = nullptr;
Boolean Commander::sUpdateCommandStatus = false;

namespace {

// The menus ask the target's chain for the status of their items.
void TargetCommandStatus(CommandT command, Boolean& enabled, Boolean& usesMark, UInt16& mark,
                         Str255 name) {
  if (Commander* target = Commander::GetTarget())
    target->ProcessCommandStatus(command, enabled, usesMark, mark, name);
}

}  // namespace

Commander::Commander(Commander* super) {
  if (super) {
    SetSuperCommander(super);
  } else if (!sTopCommander) {
    sTopCommander = this;
  }
}

Commander::~Commander() {
  while (!subs_.empty()) delete subs_.back();
  if (IsOnDuty()) SwitchTarget(super_);
  if (sTarget == this) sTarget = nullptr;  // a top commander that was the target
  if (super_) super_->RemoveSub(this);
  if (sTopCommander == this) sTopCommander = nullptr;
  if (sDefaultCommander == this) sDefaultCommander = nullptr;
}

void Commander::SetSuperCommander(Commander* super) {
  if (super == super_) return;
  if (super_) super_->RemoveSub(this);
  super_ = super;
  if (super_) super_->AddSub(this);
  if (sTopCommander == this && super_) sTopCommander = nullptr;
}

void Commander::AddSub(Commander* sub) { subs_.push_back(sub); }

void Commander::RemoveSub(Commander* sub) {
  subs_.erase(std::remove(subs_.begin(), subs_.end(), sub), subs_.end());
  if (latentSub_ == sub) latentSub_ = nullptr;
}

Boolean Commander::ObeyCommand(CommandT command, void* param) {
  return super_ ? super_->ProcessCommand(command, param) : false;
}

void Commander::FindCommandStatus(CommandT command, Boolean& outEnabled, Boolean& outUsesMark,
                                  UInt16& outMark, Str255 outName) {
  if (super_) {
    super_->ProcessCommandStatus(command, outEnabled, outUsesMark, outMark, outName);
  } else {
    outEnabled = false;
  }
}

Boolean Commander::HandleKeyPress(const EventRecord& keyEvent) {
  return super_ ? super_->ProcessKeyPress(keyEvent) : false;
}

void Commander::SetUpdateCommandStatus(Boolean update) {
  sUpdateCommandStatus = update;
  if (update) InvalMenuStatus();
}

Boolean Commander::ProcessCommand(CommandT command, void* param) {
  SetUpdateCommandStatus(true);
  if (!ExecuteAttachments(MessageT(command), param)) return true;  // an undoer took it
  return ObeyCommand(command, param);
}

void Commander::ProcessCommandStatus(CommandT command, Boolean& outEnabled, Boolean& outUsesMark,
                                     UInt16& outMark, Str255 outName) {
  SCommandStatus status{command, &outEnabled, &outUsesMark, &outMark, outName};
  if (!ExecuteAttachments(msg_CommandStatus, &status)) return;
  FindCommandStatus(command, outEnabled, outUsesMark, outMark, outName);
}

Boolean Commander::ProcessKeyPress(const EventRecord& keyEvent) {
  SetUpdateCommandStatus(true);
  EventRecord copy = keyEvent;
  if (!ExecuteAttachments(msg_KeyPress, &copy)) return true;
  return HandleKeyPress(keyEvent);
}

void Commander::PostAction(Action* action) {
  if (!ExecuteAttachments(msg_PostAction, action)) return;  // an undoer kept it
  if (super_) {
    super_->PostAction(action);
  } else if (action) {
    action->Finalize();
    delete action;
  }
}

Boolean Commander::IsOnDuty() const {
  for (const Commander* c = sTarget; c; c = c->super_)
    if (c == this) return true;
  return false;
}

void Commander::SetLatentSub(Commander* sub) {
  if (!sub || std::find(subs_.begin(), subs_.end(), sub) != subs_.end()) latentSub_ = sub;
}

void Commander::RestoreTarget() {
  Commander* c = this;
  while (c->latentSub_) c = c->latentSub_;
  SwitchTarget(c);
}

Boolean Commander::SwitchTarget(Commander* newTarget) {
  if (newTarget == sTarget) return true;
  if (sTarget && newTarget && !sTarget->AllowBeTarget(newTarget)) return false;
  std::vector<Commander*> newChain;  // the new target first
  for (Commander* c = newTarget; c; c = c->super_) newChain.push_back(c);
  auto inNewChain = [&](Commander* c) {
    return std::find(newChain.begin(), newChain.end(), c) != newChain.end();
  };
  Commander* old = sTarget;
  sTarget = newTarget;
  SetCommandStatusQuery(TargetCommandStatus);
  SetUpdateCommandStatus(true);
  if (old) old->DontBeTarget();
  for (Commander* c = old; c && !inNewChain(c); c = c->super_) {
    c->onDuty_ = false;
    c->TakeOffDuty();
  }
  for (size_t i = 1; i < newChain.size(); ++i) newChain[i]->latentSub_ = newChain[i - 1];
  for (auto it = newChain.rbegin(); it != newChain.rend(); ++it) {
    if (!(*it)->onDuty_) {
      (*it)->onDuty_ = true;
      (*it)->PutOnDuty(newTarget);
    }
  }
  if (newTarget) newTarget->BeTarget();
  return true;
}
