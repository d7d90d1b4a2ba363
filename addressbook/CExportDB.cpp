/*
 * Lets the user set the order and on/off state of the export fields and choose a separator.
 * CFieldBox holds the field ids while the dialog runs, and DialogExportDB writes them back to the
 * caller's array, which must have room for the whole export view.
 */
#include "addressbook/CExportDB.h"

#include "addressbook/CFieldBox.h"
#include "addressbook/DatabaseDialogPanes.h"
#include "database/FieldCatalogue.h"

CExportDB::CExportDB(LayoutStream& stream) : CDialogBox(stream) {}

void CExportDB::SetData(const SInt32* fields, SInt32 separator) {
  // Rows are appended, so this expects an empty list.
  if (auto* list = FindPane<CFieldBox>(kFieldList))
    list->DrawContents(fields, SInt16(getCountBaseFields(kViewExport)));
  if (Pane* menu = FindPaneByID(kSeparator)) menu->SetValue(separator + 1);
}

void CExportDB::GetData(SInt32* fields, SInt32& separator) {
  if (auto* list = FindPane<CFieldBox>(kFieldList)) list->GetOrder(fields);
  if (Pane* menu = FindPaneByID(kSeparator)) separator = menu->GetValue() - 1;
}

Boolean CExportDB::HandleKeyPress(const EventRecord& keyEvent) {
  auto* list = FindPane<CTable>(kFieldList);
  // The list gets the key first; keys it does not use go to the dialog.
  if (list && StepFieldList(*list, keyEvent)) return true;
  return CDialogBox::HandleKeyPress(keyEvent);
}

MessageT DialogExportDB(Commander* super, SInt32* fields, SInt32& separator) {
  return RunDatabaseDialog<CExportDB>(
      CExportDB::kLayoutID, super, [&](CExportDB& d) { d.SetData(fields, separator); },
      [&](CExportDB& d) { d.GetData(fields, separator); });
}
