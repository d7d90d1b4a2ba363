#include "inspectors/DocumentDialogWindows.h"

#include <vector>

#include "document/CTesseDoc.h"
#include "foundation/EditFields.h"
#include "framework/Periodical.h"

namespace {

// Deletes the hidden dialogs, found again by their serial numbers, at the next turn.
class DialogCloser : public Periodical {
 public:
  void Add(Window& dialog) {
    serials_.push_back(dialog.GetSerial());
    StartRepeating();
  }
  void SpendTime(const EventRecord&) override {
    std::vector<UInt32> serials;
    serials.swap(serials_);
    StopRepeating();
    for (UInt32 serial : serials) delete Window::FindBySerial(serial);
  }

 private:
  std::vector<UInt32> serials_;
};

// Lives as long as the process: destroyed at exit it would leave the repeaters' list, which
// may already be gone.
DialogCloser& Closer() {
  static auto* closer = new DialogCloser;
  return *closer;
}

}  // namespace

Window* OpenDocumentWindow(ResIDT layoutID, CTesseDoc* document) {
  if (!document) return nullptr;
  Window* window = Window::CreateWindow(layoutID, document);
  if (!window) return nullptr;
  window->Show();
  window->Select();
  return window;
}

CTesseDoc* DialogDocument(const Window& dialog) {
  return dynamic_cast<CTesseDoc*>(dialog.GetSuperCommander());
}

void SendDialogRecord(Window& dialog, CommandT command, void* record) {
  Commander* document = dialog.GetSuperCommander();
  if (document && document->ProcessCommand(command, record)) dialog.DoClose();
}

void CloseDialogLater(Window& dialog) {
  if (dialog.IsTarget() || dialog.IsOnDuty()) {
    if (Commander* super = dialog.GetSuperCommander()) Commander::SwitchTarget(super);
  }
  dialog.Hide();
  Closer().Add(dialog);
}

void SelectDialogField(Window& dialog, PaneIDT id) {
  auto* field = dynamic_cast<C3DEditField*>(dialog.FindPaneByID(id));
  if (!field) return;
  field->SelectAll();
  dialog.SetLatentSub(field);
  if (dialog.IsOnDuty()) Commander::SwitchTarget(field);
}
