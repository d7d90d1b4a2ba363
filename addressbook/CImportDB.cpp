/*
 * Runs the dialog that pairs a text file's columns with database fields while the user leafs
 * through its records. A new delimiter, arrow click or record number arrives in ListenToMessage
 * and leads to ShowRecord, which reads the record again and hands its values to the table in slots
 * of fixed size. SetData must run first, since it supplies the reader and the field list; GetData
 * collects the mapping and the delimiter.
 */
#include "addressbook/CImportDB.h"

#include <algorithm>
#include <vector>

#include "addressbook/CImportBox.h"
#include "addressbook/DatabaseDialogPanes.h"
#include "addressbook/exchange/CImportText.h"
#include "addressbook/exchange/UFileRecord.h"
#include "foundation/EditFields.h"
#include "foundation/NumericFields.h"
#include "framework/Layout.h"

CImportDB::CImportDB(LayoutStream& stream) : CDialogBox(stream) {}

void CImportDB::FinishCreateSelf() {
  CDialogBox::FinishCreateSelf();
  LinkListenerToControls(this, this, kLayoutID);
}

CImportBox* CImportDB::Table() { return FindPane<CImportBox>(kTable); }

void CImportDB::SetData(ConstStr255Param fileCaption, ConstStr255Param baseCaption,
                        const SInt32* fields, SInt32 separator, UFileRecord& reader) {
  itsReader = &reader;
  if (Pane* caption = FindPaneByID(kFileCaption)) caption->SetDescriptor(fileCaption);
  if (Pane* caption = FindPaneByID(kBaseCaption)) caption->SetDescriptor(baseCaption);
  if (CImportBox* table = Table()) table->SetFieldList(fields);
  // A message from the menu being set could otherwise show the record before the table is built
  // anew below.
  StopListening();
  if (Pane* menu = FindPaneByID(kDelimiter)) menu->SetValue(separator + 1);
  itsRecord = 1;
  ShowNumber();
  StartListening();
  ShowRecord(itsRecord, true);
}

void CImportDB::GetData(SInt32* mapping, SInt32& separator) {
  if (CImportBox* table = Table()) table->GetOrder(mapping);
  if (Pane* menu = FindPaneByID(kDelimiter)) separator = menu->GetValue() - 1;
}

void CImportDB::ShowNumber() {
  if (auto* field = FindPane<CIntField>(kRecordNumber))
    field->SetLong(itsRecord, kDescriptorRefresh);
}

void CImportDB::ShowRecord(SInt32 n, bool first) {
  CImportBox* table = Table();
  if (!table || !itsReader) return;
  if (Pane* menu = FindPaneByID(kDelimiter)) itsReader->SetDelemiter(SInt16(menu->GetValue() - 1));
  std::vector<char> values;
  SInt32 count = 0;
  // A record that can't be read leaves count at 0, so the table is handed no values.
  if (itsReader->ReadRecord(n)) {
    count = std::min(itsReader->GetCountItem(), CImportBox::kMostRows);
    // The slots start zeroed and take at most 63 characters, so each value ends in a NUL: one of
    // 70 characters is cut to 63.
    values.assign(size_t(count) * kItemSize, 0);
    for (SInt32 i = 0; i < count; ++i) {
      const std::string item = CImportText::ItemText(*itsReader, i);
      std::copy_n(item.data(), std::min<size_t>(item.size(), kItemSize - 1),
                  values.begin() + i * kItemSize);
    }
  }
  table->DrawContents(values.data(), count, kItemSize, first);
  // Later records leave the fields in column 2 alone, so redrawing column 1 is enough.
  if (first)
    table->Refresh();
  else
    table->RefreshCol(1);
}

Boolean CImportDB::HandleKeyPress(const EventRecord& keyEvent) {
  CImportBox* table = Table();
  if (table && StepFieldList(*table, keyEvent)) return true;
  return CDialogBox::HandleKeyPress(keyEvent);
}

void CImportDB::ListenToMessage(MessageT message, void* param) {
  if (message == kDelimiter) {
    ShowRecord(itsRecord, false);
  } else if (message == kArrows && param) {
    // A negative step means down. The number stops at 1 but has no upper limit here.
    const bool down = *static_cast<SInt32*>(param) < 0;
    itsRecord = std::max<SInt32>(1, itsRecord + (down ? -1 : 1));
    ShowNumber();
    ShowRecord(itsRecord, false);
  } else if (message == msg_EditChanged && param &&
             *static_cast<PaneIDT*>(param) == kRecordNumber) {
    Pane* field = FindPaneByID(kRecordNumber);
    const SInt32 n = field ? field->GetValue() : 0;
    // An emptied or zero number leaves the last record on show while the user goes on typing.
    if (n <= 0) return;
    itsRecord = n;
    ShowRecord(itsRecord, false);
  } else {
    CDialogBox::ListenToMessage(message, param);
  }
}

MessageT DialogImportDB(Commander* super, ConstStr255Param fileCaption,
                        ConstStr255Param baseCaption, const SInt32* fields, SInt32& separator,
                        UFileRecord& reader, SInt32* mapping) {
  // The separator is both input and result: SetData selects it in the menu, GetData writes back
  // the choice.
  return RunDatabaseDialog<CImportDB>(
      CImportDB::kLayoutID, super,
      [&](CImportDB& d) { d.SetData(fileCaption, baseCaption, fields, separator, reader); },
      [&](CImportDB& d) { d.GetData(mapping, separator); });
}
