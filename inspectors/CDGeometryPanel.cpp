#include "inspectors/CDGeometryPanel.h"

#include "foundation/Numbers.h"
#include "foundation/NumericFields.h"
#include "framework/Control.h"
#include "tools/FBITS.h"

void CDGeometryPanel::FinishCreateSelf() {
  for (const CheckRow& row : Checks()) Listen(row.pane);
  Listen(unitsPane_);
}

void CDGeometryPanel::Load(bool fromRecord) {
  if (fromRecord) {
    common_ = Mask();
    Mask() = 0;
    SetQuietly(Find<Control>(unitsPane_), Units());
  } else {
    SetInternalStructure();
    common_ |= Mask();
  }
  factor_ = GetUnitsConst(Units());
  for (const NumberRow& row : Numbers())
    ShowFloat(Find<CFloatField>(row.pane), *row.value, row.length ? factor_ : 1, IsCommon(row.bit));
  for (const CheckRow& row : Checks()) SetQuietly(Find<Control>(row.pane), *row.value);
  AfterLoad();
}

void CDGeometryPanel::SetInternalStructure() {
  for (const NumberRow& row : Numbers()) {
    auto* field = Find<CFloatField>(row.pane);
    if (!Edited(field)) continue;
    *row.value = field->GetFloat(row.length ? factor_ : 1);
    Mask() |= row.bit;
  }
  for (const CheckRow& row : Checks())
    *row.value = UInt8(ControlValue(Find<Pane>(row.pane), *row.value));
  Units() = SInt16(ControlValue(Find<Pane>(unitsPane_), Units()));
}

void CDGeometryPanel::ListenToMessage(MessageT message, void*) {
  for (const CheckRow& row : Checks()) {
    if (message != row.message) continue;
    Mask() |= row.bit;
    *row.value = UInt8(ControlValue(Find<Pane>(row.pane), *row.value));
    CheckChanged(row);
    return;
  }
  if (message == unitsMessage_) {
    Load(false);
    Mask() |= kFBitUnits;
  }
}
