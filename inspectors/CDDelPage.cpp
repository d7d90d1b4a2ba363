/*
 * Asks for a range of pages and passes it to the document for deletion. Begin fills both ends with
 * the current page and Run opens the window on that record. OK reads the fields back and sends a
 * copy of the record, and End turns such a record into the DeletePage call.
 */
#include "inspectors/CDDelPage.h"

#include <algorithm>
#include <string>

#include "document/CTesseDoc.h"
#include "document/TPageAtr.h"
#include "foundation/NumericFields.h"
#include "framework/Layout.h"
#include "inspectors/DocumentDialogWindows.h"
#include "platform/MacRoman.h"
#include "platform/Sound.h"

namespace {

constexpr SInt16 kDelPageBeep = 7;

// A missing pane counts as empty too, because the text starts with length 0; SetInternalStructure
// relies on this when it uses a pane without a null test.
bool FieldEmpty(Window& dialog, PaneIDT id) {
  Str255 text = {0};
  if (Pane* pane = dialog.FindPaneByID(id)) pane->GetDescriptor(text);
  return text[0] == 0;
}

// Clamps before narrowing, so 40000 becomes 32767 instead of wrapping to a negative page number.
SInt16 PageNumber(SInt32 value) { return SInt16(std::clamp<SInt32>(value, -32768, 32767)); }

}  // namespace

CDDelPage::CDDelPage(LayoutStream& stream) : CDialogBox(stream) {}

void CDDelPage::DoClose() { CloseDialogLater(*this); }

void CDDelPage::FinishCreateSelf() {
  CDialogBox::FinishCreateSelf();
  LinkListenerToControls(this, this, kDelPageLayout);
}

void CDDelPage::SetDData(const TDelPage& record) {
  record_ = record;
  for (auto [id, value] : {std::pair{kFirstField, record_.first}, std::pair{kLastField, record_.last}}) {
    Str255 text;
    StdToP(std::to_string(value), text);
    if (Pane* pane = FindPaneByID(id)) pane->SetDescriptor(text);
  }
  SelectDialogField(*this, kFirstField);
}

bool CDDelPage::SetInternalStructure() {
  if (FieldEmpty(*this, kFirstField)) {
    SysBeep(kDelPageBeep);
    SelectDialogField(*this, kFirstField);
    return false;
  }
  record_.first = FindPaneByID(kFirstField)->GetValue();
  // With first 4 and an empty last field the record becomes 4 to 4, a single page.
  record_.last = FieldEmpty(*this, kLastField) ? record_.first : FindPaneByID(kLastField)->GetValue();
  return true;
}

void CDDelPage::ListenToMessage(MessageT message, void* param) {
  if (message != kOKMessage) {
    CDialogBox::ListenToMessage(message, param);
    return;
  }
  if (!SetInternalStructure()) return;
  TDelPage sent = record_;
  SendDialogRecord(*this, kDelPageLayout, &sent);
}

MessageT DialogDelPageBegin(CTesseDoc* document) {
  if (!document) return msg_Cancel;
  const SInt16 current = document->GetCurrPage(0);
  TDelPage record;
  record.first = record.last = current == kNoPageNumber ? 0 : current;
  DialogDelPageRun(&record, document);
  return msg_OK;
}

// The dialog keeps its own copy, so the caller's record may be a local that ends with Begin.
void DialogDelPageRun(TDelPage* record, CTesseDoc* document) {
  if (auto* dialog = OpenDocumentDialog<CDDelPage>(kDelPageLayout, document))
    dialog->SetDData(*record);
}

void DialogDelPageEnd(CTesseDoc* document, void* param) {
  const auto& record = *static_cast<const TDelPage*>(param);
  document->DeletePage(PageNumber(record.first), PageNumber(record.last));
}
