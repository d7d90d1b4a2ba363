/*
 * Moves the report's field order, layout and line width between the caller and the dialog. SetData
 * fills the controls and GetData reads them back. LayoutChanged runs after filling and on each
 * message of the layout menu, so the width field matches the chosen layout from the start.
 */
#include "addressbook/CReportDB.h"

#include "addressbook/CFieldBox.h"
#include "addressbook/DatabaseDialogPanes.h"
#include "database/FieldCatalogue.h"
#include "foundation/NumericFields.h"
#include "framework/Layout.h"

CReportDB::CReportDB(LayoutStream& stream) : CDialogBox(stream) {}

void CReportDB::FinishCreateSelf() {
  CDialogBox::FinishCreateSelf();
  LinkListenerToControls(this, this, kLayoutID);
}

void CReportDB::SetData(const SInt32* fields, SInt32 layout, SInt32 width) {
  if (auto* list = FindPane<CFieldBox>(kFieldList))
    list->DrawContents(fields, SInt16(getCountBaseFields(kViewExport)));
  // The menu is set unheard, since LayoutChanged is called below once the width is filled in too.
  StopListening();
  if (Pane* menu = FindPaneByID(kLayout)) menu->SetValue(layout + 1);
  StartListening();
  if (auto* field = FindPane<CIntField>(kWidth)) field->SetLong(width, 1);
  LayoutChanged();
}

void CReportDB::GetData(SInt32* fields, SInt32& layout, SInt32& width) {
  // A control that is not found leaves the caller's value as it was.
  if (auto* list = FindPane<CFieldBox>(kFieldList)) list->GetOrder(fields);
  // Undoes the shift made in SetData: item 3 gives layout 2.
  if (Pane* menu = FindPaneByID(kLayout)) layout = menu->GetValue() - 1;
  if (auto* field = FindPane<CIntField>(kWidth)) width = field->GetLong();
}

// Columns (item 1) take their widths from the values: no line width.
void CReportDB::LayoutChanged() {
  Pane* menu = FindPaneByID(kLayout);
  Pane* width = FindPaneByID(kWidth);
  if (!menu || !width) return;
  if (menu->GetValue() == 1) width->Disable();
  else width->Enable();
}

Boolean CReportDB::HandleKeyPress(const EventRecord& keyEvent) {
  auto* list = FindPane<CTable>(kFieldList);
  // The list gets each key first; the dialog sees only those that StepFieldList does not take.
  if (list && StepFieldList(*list, keyEvent)) return true;
  return CDialogBox::HandleKeyPress(keyEvent);
}

void CReportDB::ListenToMessage(MessageT message, void* param) {
  if (message == kLayout) LayoutChanged();
  else CDialogBox::ListenToMessage(message, param);
}

MessageT DialogReportDB(Commander* super, SInt32* fields, SInt32& layout, SInt32& width) {
  return RunDatabaseDialog<CReportDB>(
      CReportDB::kLayoutID, super, [&](CReportDB& d) { d.SetData(fields, layout, width); },
      [&](CReportDB& d) { d.GetData(fields, layout, width); });
}
