#include "document/CPreprintDialog.h"

#include "document/CPrintPreview.h"
#include "document/CTargetEdit.h"
#include "foundation/Alerts.h"
#include "framework/Control.h"
#include "platform/MacRoman.h"

Pane* CPreprintDialog::CreateFromStream(LayoutStream& stream) {
  UseSystemFontText();
  return new CPreprintDialog(stream);
}

void CPreprintDialog::FinishCreateSelf() {
  CDialogBox::FinishCreateSelf();
  itsHelpButton = FindPaneByID(kHelpButton);
  itsKept = FindPaneByID(kKeptControl);
  itsSheet = FindPane<CPrintPreview>(kSheet);
  itsAllRadio = FindPaneByID(kAllLabelsRadio);
  itsRangeRadio = FindPaneByID(kRangeRadio);
  itsFirst = FindPane<CTargetEdit>(kFirstField);
  itsLast = FindPane<CTargetEdit>(kLastField);
  if (itsKept) itsKeptValue = SInt16(itsKept->GetValue());
  for (PaneIDT id = kHelpButton; id <= kLastField; ++id)
    if (auto* broadcaster = FindPane<Broadcaster>(id);
        broadcaster && !broadcaster->HasListener(this))
      broadcaster->AddListener(this);
}

void CPreprintDialog::SetRadioQuietly(Pane* radio, SInt32 value) {
  auto* control = dynamic_cast<Control*>(radio);
  if (!control) return;
  control->StopBroadcasting();
  control->SetValue(value);
  control->StartBroadcasting();
}

void CPreprintDialog::EmptyFields() {
  const Str255 empty = {0};
  for (CTargetEdit* field : {itsFirst, itsLast})
    if (field) field->ParamSetDescriptor(empty, kDescriptorRefresh);
}

void CPreprintDialog::ChooseAllLabels() {
  SetRadioQuietly(itsRangeRadio, 0);
  // Neither number field keeps the keyboard.
  SwitchTarget(this);
  EmptyFields();
}

void CPreprintDialog::ChooseRange() {
  SetRadioQuietly(itsAllRadio, 0);
  if (!itsFirst) return;
  const SInt32 first = itsFirst->GetValue();
  itsFirst->SetLong(first, kDescriptorDrawNow);
  if (itsLast) itsLast->SetLong(first, kDescriptorRefresh);
  SetLatentSub(itsFirst);
}

void CPreprintDialog::ListenToMessage(MessageT message, void* param) {
  switch (message) {
    case kHelpButton:
      DoAlrt(kPreprintHelpAlert);
      // The explanation is offered once per dialog.
      if (itsHelpButton) itsHelpButton->Hide();
      return;
    case kKeptControl:
      if (itsKept) itsKeptValue = SInt16(itsKept->GetValue());
      return;
    case kAllLabelsRadio:
      if (IsOn(itsAllRadio)) ChooseAllLabels();
      return;
    case kRangeRadio:
      if (IsOn(itsRangeRadio)) ChooseRange();
      return;
    case kStartLabelMessage:
      if (!IsOn(itsRangeRadio)) EmptyFields();
      return;
    case kFieldTargetMessage:
      SetRadioQuietly(itsAllRadio, 0);
      SetRadioQuietly(itsRangeRadio, 1);
      return;
    default:
      CDialogBox::ListenToMessage(message, param);
  }
}
