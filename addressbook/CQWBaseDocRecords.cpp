// The database document's record operations: the blank entry record, storing, moving,
// duplicating, clearing and deleting, deleting duplicates and all records, and the one level of
// undo. An undo step belongs to the record it was recorded for: it is given up whenever another
// record becomes current, so Undo never deletes or overwrites some other record.
#include <algorithm>
#include <cstring>

#include "addressbook/CQWBaseDoc.h"
#include "addressbook/CQWBaseWnd.h"
#include "addressbook/CQWBrowser.h"
#include "database/BaseProgress.h"
#include "foundation/Alerts.h"
#include "framework/Commander.h"
#include "platform/MacRoman.h"
#include "platform/Resources.h"
#include "platform/Sound.h"

void CQWBaseDoc::EmptyFastFind() {
  itsFastFind = TFastFindData{};
}

void CQWBaseDoc::SetEntryRowToWork() {
  EmptyFastFind();
  itsEntryRow = itsBase->WorkNumber();
  ActivateEdit(false);
}

void CQWBaseDoc::ShowRow(SInt32 row, bool scroll) {
  if (!itsList) return;
  if (scroll) itsList->ScrollToRecord(row, false);
  itsList->SelectRecord(row);
}

// ---- The entry record and storing ----

bool CQWBaseDoc::IsEmpty_1_Record() {
  const SInt32 rows = itsBase->GetNumRecords();
  if (rows == 0) return false;
  const SInt32 row = itsCfg.sort.descending != 0 ? rows - 1 : 0;
  if (itsBase->Read_n(row, false, false) != -1 && itsBase->IsEmpty()) return true;
  // Without a sort field every key is alike and a blank record stays where it was added.
  const bool unsorted = std::all_of(itsCfg.sort.fields.begin(), itsCfg.sort.fields.end(),
                                    [](SInt32 id) { return id == -1; });
  return unsorted && itsCfg.sort.mailSort == 0 && itsBase->Read_n(rows - 1, false, false) != -1 &&
         itsBase->IsEmpty();
}

void CQWBaseDoc::NewRecord() {
  UpdateRecord(1);
  if (Presorted()) return;
  SetDefaultFields();
  AddRecord(false);
}

void CQWBaseDoc::AddRecord(bool duplicate) {
  if (Presorted()) return;
  TUndo undo;
  undo.kind = kUndoAdd;
  undo.textIndex = 5;
  if (itsEntryRow >= 0) {
    itsChanged = true;
    StoreRecord(true);
  } else if (duplicate) {
    GetData();
    if (itsBase->Duplicate(true, true) != -1) {
      if (itsList) itsList->AddRecord(1);
      undo.kind = kUndoAddStored;
      undo.recordB = itsBase->WorkPos();
    }
  }
  if (!IsEmpty_1_Record()) {
    SetDefaultFields();
    if (itsBase->Append(true, true) == -1) {
      // No new record (a full disk): the record shown before is shown again, so what is
      // typed next goes to it and never over it as a blank one.
      itsBase->Work2Curr(true);
      BeginSetData();
      return;
    }
    if (itsList) itsList->AddRecord(1);
  } else {
    // The empty record already there becomes the one shown.
    itsBase->Curr2Work();
  }
  BeginSetData();
  Base2Browser(true, false);
  RefreshList();
  undo.recordA = itsBase->WorkPos();
  NotifyUndo(&undo);
  SetEntryRowToWork();
}

void CQWBaseDoc::UpdateRecord(SInt16 refresh) { StoreRecord(refresh != 0); }

short CQWBaseDoc::StoreRecord(bool refresh) {
  if (!itsBase || !itsBase->IsOpen()) return 0;
  const bool fastFind = FastFindInvolved();
  const SInt32 entryRow = itsEntryRow;
  itsEntryRow = -1;
  itsMenuFastFind = false;
  if (!itsChanged) {
    if (fastFind) SetData();
    return 0;
  }
  if (Presorted()) {
    DoMsg(kMessageList, 31);
    return 0;
  }
  if (fastFind) {
    // The completed values go into the entry record, never over the record found.
    FastSetData2();
    itsBase->Read_n(entryRow, false, true);
  }
  itsBase->Work2Curr(true);
  GetData();
  short result = itsBase->Update(true, true);
  itsChanged = false;
  if (result == kUpdateAppended) {
    if (itsList) itsList->AddRecord(1);
    RefreshShowRecord(true, true);
    result = kUpdateSortField;
  }
  if (refresh && result != 0) {
    Base2Browser(true, false);
    if (result == kUpdateInPlace || result == kUpdateGrown) {
      if (itsList) itsList->RefreshRecord(itsBase->WorkNumber());
    } else {
      RefreshList();
    }
    if (fastFind) SetData();
  }
  return result;
}

void CQWBaseDoc::ChangeRecord() {
  if (itsBase->GetNumRecords() == 0 || !itsList) return;
  const SInt32 selected = itsList->GetSelectedRecord();
  if (StoreRecord(true) != 0 && selected >= 0) ShowRow(selected, true);
  if (selected >= 0)
    itsBase->Read_n(selected, false, true);
  else
    Base2Browser(false, false);
  itsBase->Work2Curr(true);
  BeginSetData();
  NotifyUndo(nullptr);
  if (itsBase->IsEmpty()) SetEntryRowToWork();
}

// ---- Moving ----

bool CQWBaseDoc::GoOn(SInt32 row, bool store, bool entryCheck) {
  if (row < 0 || row >= itsBase->GetNumRecords()) return false;
  if (store) StoreRecord(true);
  if (itsBase->Read_n(row, false, true) == -1) return false;
  BeginSetData();
  ShowRow(row, true);
  // Another record is current: the undo step no longer belongs to it.
  if (itsUndo.kind != 0 && itsBase->WorkPos() != itsUndo.recordA) NotifyUndo(nullptr);
  if (entryCheck && itsBase->IsEmpty()) SetEntryRowToWork();
  return true;
}

void CQWBaseDoc::SkipOn(SInt32 rows) {
  const SInt32 count = itsBase->GetNumRecords();
  if (count == 0) return;
  StoreRecord(true);
  itsBase->Work2Curr(true);
  if (itsBase->WorkNumber() == -1) {
    itsBase->Skip(true, rows, true, true);
  } else {
    const SInt32 row = std::clamp<SInt32>(itsBase->WorkNumber() + rows, 0, count - 1);
    itsBase->Read_n(row, false, true);
  }
  BeginSetData();
  Base2Browser(true, false);
  NotifyUndo(nullptr);
  if (itsBase->IsEmpty()) SetEntryRowToWork();
}

void CQWBaseDoc::GotoRecord(SInt32 step) {
  switch (step) {
    case -2: GoOn(0, true, true); break;
    case 2: GoOn(itsBase->GetNumRecords() - 1, true, true); break;
    case 1:
    case -1: SkipOn(step); break;
    default: break;
  }
}

// ---- Single records ----

SInt32 CQWBaseDoc::DuplicateRecord() {
  StoreRecord(true);
  itsBase->Work2Curr(true);
  if (itsBase->Duplicate(true, true) == -1) return -1;
  if (itsList) itsList->AddRecord(1);
  BeginSetData();
  Base2Browser(true, false);
  RefreshList();
  TUndo undo;
  undo.kind = kUndoDuplicate;
  undo.textIndex = 4;
  undo.recordA = itsBase->WorkPos();
  NotifyUndo(&undo);
  ActivateEdit(false);
  return 0;
}

void CQWBaseDoc::ClearRecord() {
  TUndo undo;
  undo.kind = kUndoClear;
  undo.textIndex = 3;
  undo.recordA = itsBase->WorkPos();
  const CQWRecord& work = itsBase->Work();
  undo.savedImage.assign(work.GetImage(), work.GetImage() + work.GetBufferSize());
  NotifyUndo(&undo);
  // A stored record keeps its place: cleared, it is changed, not a never-filled record.
  itsBase->Current().Erase();
  itsBase->Current().SetFlags(kRecordChanged);
  SetData();
  itsChanged = true;
}

void CQWBaseDoc::DeleteRecord(bool confirm, bool undo) {
  if (itsBase->GetNumRecords() == 0) return;
  if (Presorted()) {
    SysBeep(1);
    return;
  }
  if (confirm && DoAlrt(kDeleteAlert) != 1) return;
  itsEntryRow = -1;
  itsMenuFastFind = false;
  itsChanged = false;
  itsBase->Work2Curr(true);
  TUndo step;
  step.kind = kUndoDelete;
  step.textIndex = 2;
  step.recordA = itsBase->CurrentPosition();
  if (itsBase->Delete(true)) {
    if (itsList) {
      itsList->DeleteRecord();
      itsList->Refresh();
    }
    if (undo) NotifyUndo(&step);
  }
  itsBase->Work2Curr(true);
  if (itsBase->GetNumRecords() == 0) {
    SetEmptyData();
  } else {
    Base2Browser(true, false);
    BeginSetData();
  }
  RefreshShowRecord(true, true);
}

// ---- The whole list ----

void CQWBaseDoc::MarkDeleted(SInt32 pos) {
  std::vector<UInt8> image(size_t(itsBase->Work().GetBufferSize()));
  if (itsBase->Read_if(pos, image.data(), -1) == -1) return;
  image[1] = UInt8(image[1] | kRecordDeleted);
  itsBase->Write_if(pos, image.data(), -1);
}

short CQWBaseDoc::DeleteAllDuplicateRecord() {
  StoreRecord(true);
  itsBase->Save_cache();
  const TBaseSort kept = itsCfg.sort;
  const bool resort = kept.fields != std::array<SInt32, 3>{kFieldLastName, -1, -1} ||
                      kept.mailSort != 0 || kept.descending != 0;
  if (resort) {
    TBaseSort byName = kept;
    byName.fields = {kFieldLastName, -1, -1};
    byName.mailSort = 0;
    itsCfg.sort = byName;
    itsBase->SetSortField(itsCfg.sort);
    itsBase->Setup(itsCfg.viewCategories, itsCfg.find);
  }
  {
    Str255 title, text;
    GetDescriptor(title);
    StdToP("Delete All Duplicate Records...", text);
    CQWBaseProgress progress(title, text, itsBase->GetNumRecords(), 500);
    // Index order brings each last name's records together; every record equal in all 28
    // fields to an earlier one of its name goes.
    std::vector<std::vector<UInt8>> seen;
    Str255 groupName = {0};
    const SInt32 rows = itsBase->GetNumRecords();
    // Each duplicate goes as it is found, after the record it repeats: a Cancel keeps what
    // was done, and leaves the rest as it was.
    for (SInt32 row = 0; row < rows && !BaseCommandPeriod(); ++row) {
      progress.Show();
      if (itsBase->Read_n(row, false, false) == -1) break;
      CQWRecord& record = itsBase->Current();
      Str255 name;
      record.GetField(kFieldLastName, name);
      if (std::memcmp(name, groupName, size_t(name[0]) + 1) != 0) {
        std::memcpy(groupName, name, size_t(name[0]) + 1);
        seen.clear();
      }
      std::vector<UInt8> fields;
      for (SInt32 id = 1; id <= kBaseFieldCount; ++id) {
        Str255 value;
        record.GetField(id, value);
        fields.insert(fields.end(), value, value + value[0] + 1);
      }
      if (std::find(seen.begin(), seen.end(), fields) != seen.end())
        MarkDeleted(itsBase->CurrentPosition());
      else
        seen.push_back(std::move(fields));
    }
  }
  if (resort) {
    itsCfg.sort = kept;
    itsBase->SetSortField(itsCfg.sort);
  }
  DoRefreshBrowser(1);
  return 0;
}

short CQWBaseDoc::DeleteAllRecords() {
  Str255 question;
  StdToP("Do you really wish to Delete All Records?", question);
  if (AlrtWarn(question) != 1) return 0;
  StoreRecord(true);
  itsBase->Save_cache();
  {
    Str255 title, text;
    GetDescriptor(title);
    StdToP("Delete All Records...", text);
    CQWBaseProgress progress(title, text, itsBase->GetNumRecords(), 500);
    // Records go one by one: a Cancel keeps those gone and leaves the rest as they were.
    const SInt32 rows = itsBase->GetNumRecords();
    for (SInt32 row = 0; row < rows && !BaseCommandPeriod(); ++row) {
      progress.Show();
      if (itsBase->Read_n(row, false, false) == -1) break;
      MarkDeleted(itsBase->CurrentPosition());
    }
  }
  itsChanged = false;
  DoRefreshBrowser(1);
  if (itsBase->GetNumRecords() > 0) return 0;  // cancelled: the first record left shows
  itsBase->Current().Erase();
  itsBase->Curr2Work();
  SetEmptyData();
  itsChanged = false;
  return 0;
}

// ---- Undo ----

void CQWBaseDoc::NotifyUndo(const TUndo* undo) {
  if (itsUndo.kind != 0) {
    itsUndo = TUndo{};
    SetUpdateCommandStatus(true);
  }
  if (!undo) return;
  itsUndo = *undo;
  // The record step replaces any typing the view could still undo.
  if (itsView) itsView->PostAction(nullptr);
}

bool CQWBaseDoc::CheckUndo(Str255 outText) const {
  Str255 item;
  if (itsUndo.kind == 0) {
    GetIndString(outText, kUndoTexts, 1);
    return false;
  }
  GetIndString(item, kUndoTexts, itsUndo.textIndex > 0 ? itsUndo.textIndex : 1);
  std::string text = itsUndo.state == 0 ? "Undo " : "Redo ";
  text += PToStd(item);
  StdToP(text, outText);
  return true;
}

void CQWBaseDoc::ShowUndeleted() {
  if (itsList) itsList->AddRecord(1);
  itsBase->Work2Curr(true);
  BeginSetData();
  Base2Browser(true, false);
  RefreshList();
}

void CQWBaseDoc::MakeUndo() {
  TUndo& u = itsUndo;
  if (u.kind == 0) return;
  const bool undo = u.state == 0;
  // A step that works on the current record acts only on its own record.
  const bool onCurrent = u.kind == kUndoClear || (undo == (u.kind != kUndoDelete));
  if (onCurrent && itsBase->WorkPos() != u.recordA) {
    NotifyUndo(nullptr);
    return;
  }
  const TUndo step = u;
  switch (step.kind) {
    case kUndoAdd:
    case kUndoDuplicate:
      if (undo) {
        DeleteRecord(false, false);
      } else if (itsBase->UnDelete(step.recordA)) {
        ShowUndeleted();
      }
      break;
    case kUndoAddStored:
      if (undo) {
        DeleteRecord(false, false);
        itsBase->Read(step.recordB, -1, false, true);
        BeginSetData();
        DeleteRecord(false, false);
      } else {
        if (itsBase->UnDelete(step.recordB)) ShowUndeleted();
        if (itsBase->UnDelete(step.recordA)) ShowUndeleted();
      }
      break;
    case kUndoClear:
      if (undo) {
        CQWRecord& current = itsBase->Current();
        current.LoadImage(step.savedImage.data(), step.savedImage.size());
        current.SetFlags(UInt8(current.GetFlags() | kRecordChanged));
        SetData();
        itsChanged = true;
      } else {
        ClearRecord();
      }
      break;
    case kUndoDelete:
      if (undo) {
        if (itsBase->UnDelete(step.recordA)) ShowUndeleted();
      } else {
        DeleteRecord(false, false);
      }
      break;
    default: break;
  }
  // Clearing again recorded a step of its own.
  if (step.kind != kUndoClear || undo) {
    itsUndo = step;
    itsUndo.state = undo ? 1 : 0;
  }
  SetUpdateCommandStatus(true);
}
