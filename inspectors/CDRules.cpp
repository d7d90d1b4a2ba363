/*
 * Shows two ruler units in a pair of pop-ups and brings the choice back to the document.
 * DialogRulesBegin takes the units from the document's preferences, DialogRulesRun opens the
 * dialog on them, OK reads the pop-ups and sends the record out, and DialogRulesEnd sets the units
 * from a record it is given. ShowRulerUnits and ReadRulerUnits touch just the pane and record
 * passed in, so another pane with the same pop-up IDs can use them.
 */
#include "inspectors/CDRules.h"

#include <algorithm>

#include "document/CTesseDoc.h"
#include "foundation/Numbers.h"
#include "framework/Layout.h"
#include "inspectors/DocumentDialogWindows.h"

namespace {

// A value outside kUnitInch to kUnitPica becomes the nearer end, so neither a pop-up nor a stored
// preference can put an unknown unit in a record.
SInt16 KnownUnit(SInt32 unit) { return SInt16(std::clamp<SInt32>(unit, kUnitInch, kUnitPica)); }

}  // namespace

void ShowRulerUnits(View& pane, const TRules& record) {
  if (Pane* popup = pane.FindPaneByID(CDRules::kVerticalPopup)) popup->SetValue(record.vertical);
  if (Pane* popup = pane.FindPaneByID(CDRules::kHorizontalPopup))
    popup->SetValue(record.horizontal);
}

// A missing pop-up leaves its member of the record as it was.
void ReadRulerUnits(View& pane, TRules* record) {
  if (Pane* popup = pane.FindPaneByID(CDRules::kVerticalPopup))
    record->vertical = KnownUnit(popup->GetValue());
  if (Pane* popup = pane.FindPaneByID(CDRules::kHorizontalPopup))
    record->horizontal = KnownUnit(popup->GetValue());
}

TRules DocumentRulerUnits(CTesseDoc* document) {
  TRules record;
  record.vertical = KnownUnit(document->GetPref().rulerSecond);
  record.horizontal = KnownUnit(document->GetPref().rulerUnit);
  return record;
}

CDRules::CDRules(LayoutStream& stream) : CDialogBox(stream) {}

void CDRules::DoClose() { CloseDialogLater(*this); }

void CDRules::FinishCreateSelf() {
  CDialogBox::FinishCreateSelf();
  LinkListenerToControls(this, this, kRulesLayout);
}

void CDRules::SetDData(const TRules& record) {
  record_ = record;
  // Listening is off while the pop-ups are set, so that loading a record does not come back as
  // messages.
  StopListening();
  ShowRulerUnits(*this, record_);
  StartListening();
}

void CDRules::SetInternalStructure() { ReadRulerUnits(*this, &record_); }

void CDRules::ListenToMessage(MessageT message, void* param) {
  if (message != kOKMessage) {
    CDialogBox::ListenToMessage(message, param);
    return;
  }
  SetInternalStructure();
  // A copy goes out, so whatever the receiver does through the pointer leaves record_ alone.
  TRules sent = record_;
  SendDialogRecord(*this, kRulesLayout, &sent);
}

MessageT DialogRulesBegin(CTesseDoc* document) {
  if (!document) return msg_Cancel;
  TRules record = DocumentRulerUnits(document);
  DialogRulesRun(&record, document);
  return msg_OK;
}

void DialogRulesRun(TRules* record, CTesseDoc* document) {
  // SetDData copies the record, so the caller's may be a local that ends right after this call.
  if (auto* dialog = OpenDocumentDialog<CDRules>(kRulesLayout, document))
    dialog->SetDData(*record);
}

void DialogRulesEnd(CTesseDoc* document, void* param) {
  // The cast is unchecked: param must point to a TRules, as sent on OK.
  const auto& record = *static_cast<const TRules*>(param);
  document->SetUnits(record.horizontal, record.vertical);
}
