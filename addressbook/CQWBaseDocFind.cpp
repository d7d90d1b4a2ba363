// The database document's ways of finding records: Tab through the fill order (accepting a
// fast-find completion), fast find while the entry record is typed, find, search and query
// with the modes that keep only matching records in the list.
#include <cstdlib>
#include <cstring>

#include "addressbook/CQWBaseDoc.h"
#include "addressbook/CQWBrowser.h"
#include "addressbook/CQWEditText.h"
#include "addressbook/DatabaseDialogs.h"
#include "foundation/Dates.h"
#include "foundation/TextCompare.h"
#include "platform/Sound.h"

namespace {

// Whether the first typed[0] characters of `value` are the typed text, ignoring case (and
// accents too, when `diacritics` is clear), with more after them.
bool CompletesTyped(ConstStr255Param value, const PSlot<64>& typed, bool diacritics) {
  const UInt8 n = typed[0];
  return value[0] > n && CompareText(value + 1, n, typed.data() + 1, n, false, diacritics) == 0;
}

void FormatFastDate(SInt32 fieldID, Str255 text, SInt32 dateOrder) {
  Str255 shown;
  if (fieldID == kFieldDate && text[0] != 0 && PDateToStringDate(text, shown, SInt8(dateOrder)))
    std::memcpy(text, shown, 256);
}

}  // namespace

bool CQWBaseDoc::IsFFindFields(SInt32 fieldID) const {
  return fieldID >= 1 && fieldID <= kBaseFieldCount && itsFFindOrder[size_t(fieldID - 1)] != 0;
}

bool CQWBaseDoc::FastFindInvolved() const {
  return itsEntryRow >= 0 && (itsCfg.fastFindEntry != 0 || itsMenuFastFind);
}

// The field's value in the current record, completed by what was typed: the value stays
// when it goes on from the typed text (with `overlay` the typed characters replace its
// beginning), else the typed text stands.
void CQWBaseDoc::FastValue(SInt32 fieldID, Str255 value, bool overlay) {
  itsBase->Current().GetField(fieldID, value);
  const size_t i = size_t(fieldID - 1);
  if (itsFastFind.on[i] == 0) return;
  const PSlot<64>& typed = itsFastFind.prefix[i];
  if (CompletesTyped(value, typed, !overlay)) {
    if (overlay) std::memcpy(value + 1, typed.data() + 1, typed[0]);
    return;
  }
  std::memcpy(value, typed.data(), size_t(typed[0]) + 1);
}

void CQWBaseDoc::ShowFastValue(SInt32 fieldID, ConstStr255Param value, const RGBColor* color) {
  CQWEditText* editor = itsEditors[size_t(fieldID - 1)];
  if (!editor) return;
  Str255 shown;
  std::memcpy(shown, value, size_t(value[0]) + 1);
  FormatFastDate(fieldID, shown, itsCfg.dateFormat);
  editor->ForceSetDescriptor(shown, color);
}

void CQWBaseDoc::ShowFastValues(const RGBColor* color) {
  const SInt32 count = getCountBaseFields(kViewEntry);
  for (SInt32 n = 1; n <= count; ++n) {
    const SInt32 id = order2FieldID(n, kViewEntry);
    if (!IsFFindFields(id)) continue;
    Str255 value;
    FastValue(id, value, false);
    ShowFastValue(id, value, color);
  }
}

void CQWBaseDoc::FastSetData() {
  static const RGBColor kGrey{0x8000, 0x8000, 0x8000};
  ShowFastValues(&kGrey);
  for (SInt32 id = 1; id <= kBaseFieldCount; ++id) {
    CQWEditText* editor = itsEditors[size_t(id - 1)];
    if (!editor || !IsFFindFields(id) || itsFastFind.on[size_t(id - 1)] == 0) continue;
    Str255 typed;
    std::memcpy(typed, itsFastFind.prefix[size_t(id - 1)].data(), 64);
    FormatFastDate(id, typed, itsCfg.dateFormat);
    editor->ForceSetLimitDescriptor(typed, nullptr);
  }
}

void CQWBaseDoc::FastSetData2() { ShowFastValues(nullptr); }

SInt32 CQWBaseDoc::FastFind() {
  const SInt32 found = itsBase->Fast_Find(itsFastFind, false);
  if (found == -1) {
    itsBase->Read_n(itsEntryRow, false, true);
    ShowRow(itsEntryRow, true);
  } else {
    ShowRow(itsBase->CurrentNumber(), true);
    itsBase->Curr2Work();
    itsChanged = false;
  }
  FastSetData();
  if (found != -1) RefreshShowRecord(true, false);
  itsLastFastFind = found;
  return found;
}

void CQWBaseDoc::MenuFastFind() {
  if (itsEntryRow < 0) return;
  auto* editor = dynamic_cast<CQWEditText*>(Commander::GetTarget());
  const SInt16 caret = editor ? editor->GetCursorPosition() : 0;
  FastFind();
  if (editor) editor->SetCursorPosition(caret);
  itsMenuFastFind = true;
}

// The completion shown in the field left becomes its value and its typed text.
void CQWBaseDoc::AcceptCompletion(SInt32 fieldID) {
  Str255 value;
  FastValue(fieldID, value, true);
  ShowFastValue(fieldID, value, nullptr);
  PSlot<64>& typed = itsFastFind.prefix[size_t(fieldID - 1)];
  typed.fill(0);
  typed[0] = UInt8(std::min<int>(value[0], 63));
  std::memcpy(&typed[1], value + 1, typed[0]);
}

// The next or previous place of the fill order from the editor with this pane id; places
// switched off (negative) are passed over.
void CQWBaseDoc::RotateTarget(bool next, PaneIDT from) {
  const SInt32 fieldID = EditID2BaseFieldID(short(from));
  if (fieldID < 1 || fieldID > kBaseFieldCount) return;
  if (FastFindInvolved() && IsFFindFields(fieldID)) AcceptCompletion(fieldID);
  const SInt32 places = getCountBaseFields(kViewFill);
  SInt32 n = std::abs(itsCfg.fillOrder[size_t(fieldID - 1)]);
  for (SInt32 step = 0; step < places; ++step) {
    n = next ? (n >= places ? 1 : n + 1) : (n <= 1 ? places : n - 1);
    for (size_t i = 0; i < itsFieldTargets.size(); ++i) {
      if (std::abs(itsCfg.fillOrder[i]) != n || itsCfg.fillOrder[i] < 0 || !itsFieldTargets[i])
        continue;
      Commander::SwitchTarget(itsFieldTargets[i]);
      if (auto* editor = dynamic_cast<CQWEditText*>(itsFieldTargets[i])) editor->SelectAll();
      return;
    }
  }
}

// ---- Find, search, query ----

void CQWBaseDoc::ShowFound(SInt32 row, bool beep) {
  if (row == -1) {
    if (beep) SysBeep(1);
  } else {
    SetData();
    ShowRow(row, true);
  }
  RefreshShowRecord(true, false);
}

SInt32 CQWBaseDoc::FindData(short kind, short dialog) {
  DatabaseDialogs* dialogs = GetDatabaseDialogs();
  TFindData& find = itsCfg.find;
  if (dialog == 1) {
    if (dialogs) {
      UserFieldNames users;
      std::copy_n(itsCfg.names.begin(), kUserFieldCount, users.begin());
      dialogs->WindowFindAll(*this, *this, find.findStrings, users, 0, itsCfg.categoryNames,
                             find.selectCategories, itsCfg.dateFormat);
      ChangeStatusTool(0);
    }
    return 0;
  }
  DatabaseFindWindow* window = dialogs ? dialogs->FindWindow() : nullptr;
  if (kind == 3) {
    if (window) window->GetData(find.selectStrings, find.selectCategories, itsCfg.dateFormat);
    find.operation = MakeFindAllMode(find.operation, 1);
    DoRefreshBrowser(1);
    return 0;
  }
  if (window) window->GetData(find.findStrings, find.findCategories, itsCfg.dateFormat);
  if (Presorted() && kind != 0) {
    SysBeep(1);
    return -1;
  }
  const SInt32 found = itsBase->Find_Seach_Query(kind, kWalkFind, find);
  ShowFound(found, true);
  return found;
}

short CQWBaseDoc::SeachData(short kind, short dialog) {
  DatabaseDialogs* dialogs = GetDatabaseDialogs();
  TFindData& find = itsCfg.find;
  if (dialog != 0) {
    if (dialogs) dialogs->WindowSrchFlds(*this, *this, find);
    return 0;
  }
  DatabaseSearchWindow* window = dialogs ? dialogs->SearchWindow() : nullptr;
  if (window) window->GetData(find);
  if (kind == 3) {
    if (window) dialogs->CloseSearchWindow();
    find.operation = MakeFindAllMode(find.operation, 2);
    DoRefreshBrowser(1);
    return 0;
  }
  if (Presorted() && kind != 0) {
    SysBeep(1);
    return 0;
  }
  if (kind == 4)
    ShowFound(itsBase->Find_Seach_Query(0, kWalkKeyPrefix, find), false);
  else
    ShowFound(itsBase->Find_Seach_Query(kind, kWalkSearch, find), true);
  return 0;
}

short CQWBaseDoc::QueryData() {
  DatabaseDialogs* dialogs = GetDatabaseDialogs();
  TFindData& find = itsCfg.find;
  if (!dialogs || dialogs->DlogQuery(*this, find, itsCfg.dateFormat, itsCfg.categoryNames,
                                     find.queryCategories) != kDialogOK)
    return 0;
  find.operation = MakeFindAllMode(find.operation, 3);
  DoRefreshBrowser(1);
  return 0;
}

void CQWBaseDoc::CloseFindDialog() {
  if (DatabaseDialogs* dialogs = GetDatabaseDialogs()) dialogs->CloseFindWindow();
}
