/*
 * Moves a query between the find block and the dialog's controls. SetData fills the controls, and
 * GetData reads them back in the same terms. Menu items count from 1 while conditions count from
 * 0, and dates are converted between stored and shown form in both directions. ConditionChanged
 * keeps the value field in step with the condition.
 */
#include "addressbook/CQuery.h"

#include "addressbook/CSortCrit.h"
#include "database/FieldCatalogue.h"
#include "framework/Layout.h"

CQuery::CQuery(LayoutStream& stream) : CDialogBox(stream) { RebuildFieldMenu(kFieldMenu, 0); }

void CQuery::FinishCreateSelf() {
  CDialogBox::FinishCreateSelf();
  LinkListenerToControls(this, this, kLayoutID);
}

void CQuery::SetData(const TFindData& find, SInt8 dateOrder, const CategoryNames& names,
                     const CategorySelection& selection) {
  // Listening stops while the controls are filled, so the half-filled dialog does not react;
  // ConditionChanged is then called by hand.
  StopListening();
  const SInt32 place = fieldID2Order(find.queryField, kViewSort);
  // A field without a place in the sort view falls back to the first item.
  if (Pane* menu = FindPaneByID(kField)) menu->SetValue(place > 0 ? place : 1);
  if (Pane* menu = FindPaneByID(kCondition))
    menu->SetValue(find.queryCondition >= 0 ? find.queryCondition + 1 : 1);
  Str255 value;
  if (find.queryField == kFieldDate) StoredDateToShown(find.queryText.data(), value, dateOrder);
  else std::memcpy(value, find.queryText.data(), size_t(find.queryText[0]) + 1);
  if (Pane* editor = FindPaneByID(kValue)) editor->SetDescriptor(value);
  SetCategoryBlock(*this, selection, names);
  StartListening();
  ConditionChanged();
  SelectDialogText(*this, kValue);
}

void CQuery::GetData(TFindData& find, SInt8 dateOrder, CategorySelection& selection) {
  Pane* field = FindPaneByID(kField);
  Pane* condition = FindPaneByID(kCondition);
  // Read before the value, because the field decides whether the text is converted as a date.
  find.queryField = order2FieldID(field ? field->GetValue() : 1, kViewSort);
  find.queryCondition = condition ? condition->GetValue() - 1 : 0;
  TakeSlot(*this, kValue, find.queryText);
  if (find.queryField == kFieldDate) {
    Str255 stored;
    ShownDateToStored(find.queryText.data(), stored, dateOrder);
    find.queryText.fill(0);
    // At most 63 characters and the length byte are kept. A stored length of 70 copies 64 bytes,
    // and the next line then corrects the length to 63.
    std::memcpy(find.queryText.data(), stored, std::min<size_t>(stored[0], 63) + 1);
    find.queryText[0] = std::min<UInt8>(stored[0], 63);
  }
  GetCategoryBlock(*this, selection);
}

void CQuery::ConditionChanged() {
  Pane* condition = FindPaneByID(kCondition);
  Pane* value = FindPaneByID(kValue);
  if (!condition || !value) return;
  // Item 11 is condition 10, the first that needs no value.
  if (condition->GetValue() - 1 >= kFirstValuelessCondition) value->Disable();
  else value->Enable();
}

void CQuery::ListenToMessage(MessageT message, void* param) {
  if (message == kCondition) ConditionChanged();
  else if (message == kAllCategoriesBox) AllCategoriesChanged(*this);
  else CDialogBox::ListenToMessage(message, param);
}

MessageT DlogQuery(Commander* super, TFindData& find, SInt8 dateOrder, const CategoryNames& names,
                   CategorySelection& selection) {
  return RunDatabaseDialog<CQuery>(
      CQuery::kLayoutID, super, [&](CQuery& d) { d.SetData(find, dateOrder, names, selection); },
      [&](CQuery& d) { d.GetData(find, dateOrder, selection); });
}
