/*
 * Asks for a page number and sends it off as a record. DialogGotoPageBegin fills a TGotoPage from
 * the current page, DialogGotoPageRun opens the dialog and loads the record with the page count,
 * and OK reads the field back and sends a copy. DialogGotoPageEnd takes such a record and moves
 * the document.
 */
#include "inspectors/CDGotoPage.h"

#include <algorithm>
#include <string>

#include "document/CTesseDoc.h"
#include "document/TPageAtr.h"
#include "framework/Layout.h"
#include "inspectors/DocumentDialogWindows.h"
#include "platform/MacRoman.h"

CDGotoPage::CDGotoPage(LayoutStream& stream) : CDialogBox(stream) {}

void CDGotoPage::DoClose() { CloseDialogLater(*this); }

void CDGotoPage::FinishCreateSelf() {
  CDialogBox::FinishCreateSelf();
  LinkListenerToControls(this, this, kGotoPageLayout);
}

void CDGotoPage::SetDData(const TGotoPage& record, SInt16 pageCount) {
  record_ = record;
  pageCount_ = pageCount;
  // Listening is off while the panes are filled, so that values set by code are not taken for the
  // user's clicks.
  StopListening();
  for (auto [id, value] : {std::pair{kPageField, record_.page}, std::pair{kCountCaption, SInt32(pageCount_)}}) {
    Str255 text;
    StdToP(std::to_string(value), text);
    if (Pane* pane = FindPaneByID(id)) pane->SetDescriptor(text);
  }
  if (Pane* choice = FindPaneByID(kPageChoice)) choice->SetValue(1);
  // What a background page would show is not defined: the choices are offered, never taken.
  for (PaneIDT id : {kFirstBackground, kSecondBackground}) {
    if (Pane* choice = FindPaneByID(id)) {
      choice->SetValue(0);
      choice->Disable();
    }
  }
  StartListening();
  SelectDialogField(*this, kPageField);
}

void CDGotoPage::SetInternalStructure() {
  if (Pane* field = FindPaneByID(kPageField)) record_.page = field->GetValue();
}

void CDGotoPage::ListenToMessage(MessageT message, void* param) {
  if (message == kPageChoiceMessage) {
    // The choice is set to 1 again after each click, so it cannot be switched off.
    if (Pane* choice = FindPaneByID(kPageChoice)) choice->SetValue(1);
  } else if (message == kOKMessage) {
    SetInternalStructure();
    TGotoPage sent = record_;
    SendDialogRecord(*this, kGotoPageCommand, &sent);
  } else {
    CDialogBox::ListenToMessage(message, param);
  }
}

MessageT DialogGotoPageBegin(CTesseDoc* document) {
  if (!document) return msg_Cancel;
  const SInt16 current = document->GetCurrPage(0);
  TGotoPage record;
  record.page = current == kNoPageNumber ? 0 : current;
  DialogGotoPageRun(&record, document);
  return msg_OK;
}

void DialogGotoPageRun(TGotoPage* record, CTesseDoc* document) {
  if (auto* dialog = OpenDocumentDialog<CDGotoPage>(kGotoPageLayout, document))
    dialog->SetDData(*record, document->GetCountPage());
}

void DialogGotoPageEnd(CTesseDoc* document, void* param) {
  // The document has no background-page mode to leave: it always shows its pages.
  const SInt32 page = static_cast<const TGotoPage*>(param)->page;
  // The record's number is wider than the document's. Limiting it first turns 40000 into 32767,
  // where the bare cast would wrap it to -25536.
  document->GoToPage(SInt16(std::clamp<SInt32>(page, -32768, 32767)));
}
