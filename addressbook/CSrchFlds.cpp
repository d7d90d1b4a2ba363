/*
 * Keeps at most one search window reachable, through the shared pointer
 * CQWBaseDoc::itsSeachDialog. WindowSrchFlds brings a recorded window forward with its text
 * untouched; otherwise it builds one, records it, links the document to its controls and fills it
 * before showing it.
 */
#include "addressbook/CSrchFlds.h"

#include "addressbook/CQWBaseDoc.h"
#include "addressbook/DatabaseDialogPanes.h"
#include "framework/Layout.h"

CSrchFlds::CSrchFlds(LayoutStream& stream) : CDialogBox(stream) {}

// The comparison matters: if a newer window has been recorded since, its pointer must survive this
// one's destruction.
CSrchFlds::~CSrchFlds() {
  if (CQWBaseDoc::itsSeachDialog == this) CQWBaseDoc::itsSeachDialog = nullptr;
}

void CSrchFlds::SetData(const TFindData& find) {
  ShowSlot(*this, kSearchText, find.searchText);
  SelectDialogText(*this, kSearchText);
}

void CSrchFlds::GetData(TFindData& find) { TakeSlot(*this, kSearchText, find.searchText); }

void CSrchFlds::DoClose() {
  // Forgotten before the close is requested, so the next WindowSrchFlds builds a new window
  // instead of selecting this one.
  if (CQWBaseDoc::itsSeachDialog == this) CQWBaseDoc::itsSeachDialog = nullptr;
  CloseWindowLater(*this);
}

MessageT WindowSrchFlds(Commander* super, Listener* document, const TFindData& find) {
  if (CSrchFlds* open = CQWBaseDoc::itsSeachDialog) {
    open->Select();
    return 0;
  }
  auto* dialog = dynamic_cast<CSrchFlds*>(Window::CreateWindow(CSrchFlds::kLayoutID, super));
  if (!dialog) return 0;
  CQWBaseDoc::itsSeachDialog = dialog;
  if (document) LinkListenerToControls(document, dialog, CSrchFlds::kLayoutID);
  dialog->SetData(find);
  dialog->Show();
  dialog->Select();
  return 0;
}
