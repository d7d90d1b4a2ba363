/*
 * Asks how many pages to insert and where, then has the document add them. DialogInsPageBegin
 * proposes values, DialogInsPageRun shows them, and OK sends a copy of the record once its place
 * has been checked. DialogInsPageEnd checks the place again and turns before, after or at the end
 * into the one form AddPage is given: the page to insert after.
 */
#include "inspectors/CDInsPage.h"

#include <algorithm>
#include <string>

#include "document/CPages.h"
#include "document/CTesseDoc.h"
#include "document/TPageAtr.h"
#include "foundation/NumericFields.h"
#include "framework/Layout.h"
#include "inspectors/DocumentDialogWindows.h"
#include "platform/MacRoman.h"
#include "platform/Sound.h"

namespace {

constexpr SInt16 kInsPageBeep = 7;

void ShowNumber(Window& dialog, PaneIDT id, SInt32 value) {
  Str255 text;
  StdToP(std::to_string(value), text);
  if (Pane* pane = dialog.FindPaneByID(id)) pane->SetDescriptor(text);
}

SInt32 NumberOf(Window& dialog, PaneIDT id) {
  Pane* pane = dialog.FindPaneByID(id);
  return pane ? pane->GetValue() : 0;
}

}  // namespace

CDInsPage::CDInsPage(LayoutStream& stream) : CDialogBox(stream) {}

void CDInsPage::DoClose() { CloseDialogLater(*this); }

void CDInsPage::FinishCreateSelf() {
  CDialogBox::FinishCreateSelf();
  if (auto* count = FindPane<CIntField>(kCountField)) count->SetSign(false);
  LinkListenerToControls(this, this, kInsPageLayout);
}

void CDInsPage::SetDData(const TInsPage& record) {
  record_ = record;
  StopListening();
  ShowNumber(*this, kCountField, record_.count);
  ShowNumber(*this, kPageField, record_.page);
  if (Pane* popup = FindPaneByID(kPositionPopup)) popup->SetValue(record_.position);
  StartListening();
  ShowPosition();
}

// Inserting at the end needs no page number, so the page field is hidden and the count selected.
// Otherwise the page field is shown and selected.
void CDInsPage::ShowPosition() {
  Pane* page = FindPaneByID(kPageField);
  if (!page) return;
  if (record_.position == kInsertAtEnd) {
    page->Hide();
    SelectDialogField(*this, kCountField);
  } else {
    page->Show();
    SelectDialogField(*this, kPageField);
  }
}

void CDInsPage::SetInternalStructure() {
  record_.count = NumberOf(*this, kCountField);
  record_.page = NumberOf(*this, kPageField);
  if (Pane* popup = FindPaneByID(kPositionPopup))
    record_.position = SInt16(std::clamp<SInt32>(popup->GetValue(), kInsertBefore, kInsertAtEnd));
}

void CDInsPage::ListenToMessage(MessageT message, void* param) {
  if (message == kPositionMessage) {
    // Numbers typed so far are taken into the record along with the new position, which
    // ShowPosition then reads.
    SetInternalStructure();
    ShowPosition();
  } else if (message == kOKMessage) {
    SetInternalStructure();
    // Pages after a page the list does not know would go to the front.
    if (!InsertPagePlaceValid(DialogDocument(*this), record_)) {
      SysBeep(kInsPageBeep);
      SelectDialogField(*this, kPageField);
      // Nothing has been sent, so the dialog stays open with the page field selected for another
      // try.
      return;
    }
    TInsPage sent = record_;
    SendDialogRecord(*this, kInsPageLayout, &sent);
  } else {
    CDialogBox::ListenToMessage(message, param);
  }
}

bool InsertPagePlaceValid(CTesseDoc* document, const TInsPage& record) {
  if (!document) return false;
  if (record.position == kInsertAtEnd) return true;
  const SInt32 first = document->GetFirstPageNumber();
  // Page numbers need not start at 1: with first page 5 and 10 pages, 5 to 14 are accepted and 15
  // is refused.
  return record.page >= first && record.page < first + document->GetCountPage();
}

MessageT DialogInsPageBegin(CTesseDoc* document) {
  if (!document) return msg_Cancel;
  TInsPage record;
  // With facing pages the proposal is two pages, otherwise one.
  record.count = document->GetState().facingPages ? 2 : 1;
  const SInt16 current = document->GetCurrPage(0);
  record.page = current == kNoPageNumber ? 0 : current;
  record.position = kInsertAfter;
  DialogInsPageRun(&record, document);
  return msg_OK;
}

void DialogInsPageRun(TInsPage* record, CTesseDoc* document) {
  if (auto* dialog = OpenDocumentDialog<CDInsPage>(kInsPageLayout, document))
    dialog->SetDData(*record);
}

void DialogInsPageEnd(CTesseDoc* document, void* param) {
  const auto& record = *static_cast<const TInsPage*>(param);
  if (!InsertPagePlaceValid(document, record)) return;
  const SInt32 room = CPages::kMaxPages - document->GetCountPage();
  // The inner max keeps the upper limit from falling below 0, which std::clamp requires. With room
  // for 3 pages, a request for 10 inserts 3.
  const SInt32 count = std::clamp<SInt32>(record.count, 0, std::max<SInt32>(room, 0));
  if (count < 1) return;
  const SInt32 first = document->GetFirstPageNumber();
  const SInt32 last = first + document->GetCountPage() - 1;
  // Before page 8 means after page 7. Before the first page gives a number the list does not have,
  // which puts the new pages at the front.
  const SInt32 after = record.position == kInsertBefore  ? record.page - 1
                       : record.position == kInsertAfter ? record.page
                                                         : last;
  document->AddPage(SInt16(after), SInt16(count), -2, 0);
}
