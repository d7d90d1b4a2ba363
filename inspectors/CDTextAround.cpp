/*
 * Keeps a wrap mode and a distance in data_ and notes in changed_ whether the user touched either.
 * SetDData loads a record and clears the note, radio messages reach data_ at once through
 * ChooseMode, and a typed distance arrives when SetInternalStructure runs, so call that before
 * using GetData or HasChanged.
 */
#include "inspectors/CDTextAround.h"

#include <algorithm>

#include "foundation/NumericFields.h"
#include "framework/Control.h"

void CDTextAround::FinishCreateSelf() {
  if (auto* field = Find<CIntField>(kDistance)) field->SetSign(false);
}

void CDTextAround::SetDData(const TTextAround* record) {
  data_ = *record;
  changed_ = false;
  const PaneIDT on = data_.mode == 0   ? kNoneRadio
                     : data_.mode == 1 ? kBoundsRadio
                     : data_.mode == 2 ? kShapeRadio
                                       : 0;
  // A mode other than 0, 1 or 2 sets no radio and stays in data_ until one is chosen.
  if (on)
    for (PaneIDT radio : {kNoneRadio, kBoundsRadio, kShapeRadio})
      SetQuietly(Find<Control>(radio), radio == on);
  ShowWhole(Find<CIntField>(kDistance), data_.distance, true);
  EnablePane(FindPaneByID(kDistance), data_.mode != 0);
}

void CDTextAround::SetInternalStructure() {
  auto* field = Find<CIntField>(kDistance);
  if (!field) return;
  // The old flag is kept in the test, so a mode chosen earlier still counts when the distance was
  // not typed.
  changed_ = changed_ || field->ChangedField();
  data_.distance = SInt16(std::clamp<SInt32>(field->GetValue(), 0, 32767));
}

void CDTextAround::ChooseMode(SInt16 mode) {
  const PaneIDT on = mode == 0 ? kNoneRadio : mode == 1 ? kBoundsRadio : kShapeRadio;
  for (PaneIDT radio : {kNoneRadio, kBoundsRadio, kShapeRadio})
    SetQuietly(Find<Control>(radio), radio == on);
  data_.mode = mode;
  changed_ = true;
  EnablePane(FindPaneByID(kDistance), mode != 0);
}

void CDTextAround::ListenToMessage(MessageT message, void*) {
  if (message == msg_WrapNone)
    ChooseMode(0);
  else if (message == msg_WrapBounds)
    ChooseMode(1);
  else if (message == msg_WrapShape)
    ChooseMode(2);
}
