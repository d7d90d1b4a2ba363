/*
 * Edits the spacings of the guide grid and its two switches through a TGuideSetup.
 * DialogGuideSetupBegin reads the record from the document and DialogGuideSetupRun shows it. On OK
 * the controls are read back and a copy is sent, and ApplyGuideSetup writes such a record to the
 * document. Spacings are held in points throughout, and the unit matters only when the fields are
 * shown or read.
 */
#include "inspectors/CDGuideSetup.h"

#include <algorithm>
#include <cmath>

#include "document/CCurrPage.h"
#include "document/CTesseDoc.h"
#include "foundation/EditFields.h"
#include "foundation/Numbers.h"
#include "foundation/NumericFields.h"
#include "framework/CommandNumbers.h"
#include "framework/Layout.h"
#include "inspectors/DocumentDialogWindows.h"

namespace {

// A spacing in whole points a page can hold: negative ones would never end the grid.
SInt16 WholeSpacing(double points) { return SInt16(std::clamp(std::trunc(points), 0.0, 32767.0)); }

}  // namespace

CDGuideSetup::CDGuideSetup(LayoutStream& stream) : CDialogBox(stream) {}

void CDGuideSetup::DoClose() { CloseDialogLater(*this); }

void CDGuideSetup::FinishCreateSelf() {
  CDialogBox::FinishCreateSelf();
  for (PaneIDT id : {kHorizontalField, kVerticalField})
    if (auto* field = FindPane<CFloatField>(id)) field->SetSign(false);
  LinkListenerToControls(this, this, kGuideSetupLayout);
}

void CDGuideSetup::SetDData(const TGuideSetup& record) {
  record_ = record;
  StopListening();
  if (Pane* popup = FindPaneByID(kUnitsPopup)) popup->SetValue(record_.units);
  if (Pane* box = FindPaneByID(kShowBox)) box->SetValue(record_.show ? 1 : 0);
  if (Pane* box = FindPaneByID(kSnapBox)) box->SetValue(record_.snap ? 1 : 0);
  StartListening();
  ShowSpacings();
  // Whatever flag the record came with, editing starts from unchanged.
  record_.changed = 0;
  SelectDialogField(*this, kHorizontalField);
}

void CDGuideSetup::ShowSpacings() {
  const double scale = GetUnitsConst(record_.units);
  if (auto* field = FindPane<CFloatField>(kHorizontalField))
    field->SetFloat(record_.horizontal, scale, kDescriptorRefresh);
  if (auto* field = FindPane<CFloatField>(kVerticalField))
    field->SetFloat(record_.vertical, scale, kDescriptorRefresh);
}

// Must run while record_.units is still the unit the fields are shown in, since the text is
// converted with that unit's scale.
void CDGuideSetup::ReadSpacings() {
  const double scale = GetUnitsConst(record_.units);
  for (auto [id, spacing] : {std::pair{kHorizontalField, &record_.horizontal},
                             std::pair{kVerticalField, &record_.vertical}}) {
    auto* field = FindPane<CFloatField>(id);
    // An untouched field keeps the stored spacing, so showing it in a unit and reading it back
    // cannot alter it.
    if (!field || !field->ChangedField()) continue;
    *spacing = field->GetFloat(scale);
    // The flag stays set until the next SetDData, so an edit made before a change of unit still
    // counts on OK.
    record_.changed = 1;
  }
}

void CDGuideSetup::SetInternalStructure() {
  // Comes before the pop-up is read below, because the typed text belongs to the unit in the
  // record.
  ReadSpacings();
  if (Pane* box = FindPaneByID(kShowBox)) record_.show = box->GetValue() ? 1 : 0;
  if (Pane* box = FindPaneByID(kSnapBox)) record_.snap = box->GetValue() ? 1 : 0;
  if (Pane* popup = FindPaneByID(kUnitsPopup)) record_.units = SInt16(popup->GetValue());
}

void CDGuideSetup::ListenToMessage(MessageT message, void* param) {
  if (message == kUnitsMessage) {
    // The order matters: typed text is read in the old unit, then the new unit is stored, then
    // both spacings are shown in it.
    ReadSpacings();
    if (Pane* popup = FindPaneByID(kUnitsPopup)) record_.units = SInt16(popup->GetValue());
    ShowSpacings();
  } else if (message == kOKMessage) {
    SetInternalStructure();
    TGuideSetup sent = record_;
    SendDialogRecord(*this, kGuideSetupLayout, &sent);
  } else {
    CDialogBox::ListenToMessage(message, param);
  }
}

TGuideSetup DocumentGuideSetup(CTesseDoc* document) {
  TGuideSetup record;
  SInt16 vertical = 0, horizontal = 0;
  document->GetCurrPage()->GetGuideHV(vertical, horizontal);
  record.horizontal = vertical;  // the spacing across the page, between vertical guides
  // The two names cross over: the distance between horizontal guides runs down the page, so it is
  // the vertical spacing.
  record.vertical = horizontal;
  record.show = document->IsGuidesShown() ? 1 : 0;
  record.snap = document->IsSnapToGuides() ? 1 : 0;
  record.units = 1;
  return record;
}

MessageT DialogGuideSetupBegin(CTesseDoc* document) {
  if (!document) return msg_Cancel;
  TGuideSetup record = DocumentGuideSetup(document);
  DialogGuideSetupRun(&record, document);
  return msg_OK;
}

void DialogGuideSetupRun(TGuideSetup* record, CTesseDoc* document) {
  if (auto* dialog = OpenDocumentDialog<CDGuideSetup>(kGuideSetupLayout, document))
    dialog->SetDData(*record);
}

void ApplyGuideSetup(CTesseDoc* document, const TGuideSetup& record) {
  // The grid is rebuilt only after an edit. Fractions are dropped, so 28.35 points becomes 28, and
  // a negative spacing becomes 0.
  if (record.changed)
    document->GetCurrPage()->GuideSetting(WholeSpacing(record.horizontal),
                                          WholeSpacing(record.vertical));
  document->SetGuidesShown(record.show != 0);
  // The document keeps the snap switch behind its menu command, which turns it over.
  if (document->IsSnapToGuides() != (record.snap != 0)) document->ProcessCommand(kCmdSnapToGuides);
  document->InvalidPage();
}

void DialogGuideSetupEnd(CTesseDoc* document, void* param) {
  ApplyGuideSetup(document, *static_cast<const TGuideSetup*>(param));
}
