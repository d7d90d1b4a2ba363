// Attachments see a message (an event, a draw, a click, a key, a posted action) before their
// host acts on it, and may take it over by telling the host not to act.
#pragma once
#include <vector>

#include "framework/FrameworkTypes.h"

class Attachable;

class Attachment {
 public:
  // Sees `message` (msg_AnyMessage: every message); when executeHost is false the host does
  // not act on the messages this attachment sees.
  explicit Attachment(MessageT message = msg_AnyMessage, bool executeHost = true)
      : message_(message), executeHost_(executeHost) {}
  Attachment(const Attachment&) = delete;
  Attachment& operator=(const Attachment&) = delete;
  virtual ~Attachment();

  // Whether the host should go on and act; runs ExecuteSelf for the messages this one sees.
  virtual bool Execute(MessageT message, void* param);
  MessageT GetMessage() const { return message_; }
  bool GetExecuteHost() const { return executeHost_; }
  void SetExecuteHost(bool executeHost) { executeHost_ = executeHost; }
  Attachable* GetOwnerHost() const { return host_; }

 protected:
  virtual void ExecuteSelf(MessageT message, void* param) {}

 private:
  friend class Attachable;
  MessageT message_;
  bool executeHost_;
  Attachable* host_ = nullptr;
  bool ownedByHost_ = true;
};

class Attachable {
 public:
  Attachable() = default;
  Attachable(const Attachable&) = delete;
  Attachable& operator=(const Attachable&) = delete;
  virtual ~Attachable();  // deletes the attachments it owns

  // Appends, or inserts before `before`; an owned attachment is deleted with its host.
  void AddAttachment(Attachment* attachment, Attachment* before = nullptr, bool ownedByHost = true);
  void RemoveAttachment(Attachment* attachment);  // the caller then owns it
  const std::vector<Attachment*>& GetAttachments() const { return attachments_; }
  // Lets every attachment see the message in order; false when one of them took it over.
  bool ExecuteAttachments(MessageT message, void* param);

 private:
  std::vector<Attachment*> attachments_;
};

// A step that can be undone. Commanders post actions up their chain; whoever keeps the undo
// history takes it (as an attachment seeing msg_PostAction), else the top deletes it.
class Action {
 public:
  virtual ~Action() = default;
  virtual void Redo() {}
  virtual void Undo() {}
  virtual bool CanRedo() const { return true; }
  virtual bool CanUndo() const { return true; }
  virtual void Finalize() {}
};
