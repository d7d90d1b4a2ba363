/*
 * Shows and edits the guide grid record inside a larger dialog. The fields are converted with
 * scale_, which is kept apart from record_.units so that the text can still be read in its old
 * unit after the pop-up has moved on. The owner calls SetInternalStructure before it takes the
 * record.
 */
#include "inspectors/CDGuideSetupView.h"

#include "foundation/EditFields.h"
#include "foundation/Numbers.h"
#include "foundation/NumericFields.h"
#include "framework/Layout.h"

namespace {

constexpr ResIDT kGuidesLayout = 6203;

}  // namespace

CDGuideSetupView::CDGuideSetupView(LayoutStream& stream) : View(stream) {}

void CDGuideSetupView::FinishCreateSelf() {
  View::FinishCreateSelf();
  LinkListenerToControls(this, this, kGuidesLayout);
  for (PaneIDT id : {kHorizontalField, kVerticalField})
    if (auto* field = FindPane<CFloatField>(id)) field->SetSign(false);
}

void CDGuideSetupView::SetDData(const TGuideSetup* record) {
  StopListening();
  if (record) {
    record_ = *record;
    if (Pane* popup = FindPaneByID(kUnitsPopup)) popup->SetValue(record_.units);
  } else {
    // Reads the fields with the old scale_ and then stores the new unit. Only after that may
    // scale_ be replaced below.
    SetInternalStructure();
  }
  scale_ = GetUnitsConst(record_.units);
  if (auto* field = FindPane<CFloatField>(kHorizontalField))
    field->SetFloat(record_.horizontal, scale_, kDescriptorRefresh);
  if (auto* field = FindPane<CFloatField>(kVerticalField))
    field->SetFloat(record_.vertical, scale_, kDescriptorRefresh);
  if (Pane* box = FindPaneByID(kShowBox)) box->SetValue(record_.show ? 1 : 0);
  if (Pane* box = FindPaneByID(kSnapBox)) box->SetValue(record_.snap ? 1 : 0);
  // Also clears a flag that the reading above has just set.
  record_.changed = 0;
  StartListening();
}

void CDGuideSetupView::SetInternalStructure() {
  for (auto [id, spacing] : {std::pair{kHorizontalField, &record_.horizontal},
                             std::pair{kVerticalField, &record_.vertical}}) {
    auto* field = FindPane<CFloatField>(id);
    // Spacings the user did not touch keep their stored points.
    if (!field || !field->ChangedField()) continue;
    *spacing = field->GetFloat(scale_);
    record_.changed = 1;
  }
  if (Pane* box = FindPaneByID(kShowBox)) record_.show = box->GetValue() ? 1 : 0;
  if (Pane* box = FindPaneByID(kSnapBox)) record_.snap = box->GetValue() ? 1 : 0;
  if (Pane* popup = FindPaneByID(kUnitsPopup)) record_.units = SInt16(popup->GetValue());
}

void CDGuideSetupView::ListenToMessage(MessageT message, void*) {
  if (message == kUnitsMessage) SetDData(nullptr);
}
