#include "framework/Attachment.h"

#include <algorithm>

Attachment::~Attachment() {
  if (host_) host_->RemoveAttachment(this);
}

bool Attachment::Execute(MessageT message, void* param) {
  if (message_ != msg_AnyMessage && message_ != message) return true;
  ExecuteSelf(message, param);
  return executeHost_;
}

Attachable::~Attachable() {
  std::vector<Attachment*> list;
  list.swap(attachments_);
  for (Attachment* a : list) {
    a->host_ = nullptr;
    if (a->ownedByHost_) delete a;
  }
}

void Attachable::AddAttachment(Attachment* attachment, Attachment* before, bool ownedByHost) {
  if (!attachment) return;
  if (attachment->host_) attachment->host_->RemoveAttachment(attachment);
  auto at = std::find(attachments_.begin(), attachments_.end(), before);
  attachments_.insert(before ? at : attachments_.end(), attachment);
  attachment->host_ = this;
  attachment->ownedByHost_ = ownedByHost;
}

void Attachable::RemoveAttachment(Attachment* attachment) {
  auto at = std::find(attachments_.begin(), attachments_.end(), attachment);
  if (at == attachments_.end()) return;
  attachments_.erase(at);
  attachment->host_ = nullptr;
}

bool Attachable::ExecuteAttachments(MessageT message, void* param) {
  bool executeHost = true;
  std::vector<Attachment*> snapshot = attachments_;
  for (Attachment* a : snapshot)
    if (std::find(attachments_.begin(), attachments_.end(), a) != attachments_.end())
      executeHost = a->Execute(message, param) && executeHost;
  return executeHost;
}
