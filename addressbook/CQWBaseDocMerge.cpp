// Merging another database into this one and splitting the listed records off into a new
// database, each record with its note and picture. The other database is worked on by a
// second engine that belongs to no document.
#include "addressbook/CQWBaseDoc.h"
#include "addressbook/CQWBrowser.h"
#include "addressbook/DatabaseDialogs.h"
#include "database/BaseFileSet.h"
#include "database/BaseMerge.h"
#include "database/BaseProgress.h"
#include "foundation/Alerts.h"
#include "foundation/CUWindowMenu.h"
#include "foundation/FileUtils.h"
#include "platform/MacRoman.h"
#include "platform/Memory.h"
#include "platform/Resources.h"
#include "platform/Sound.h"

namespace {

// The progress window of a merge or split opens from this many records.
constexpr SInt32 kMergeProgressThreshold = 100;

enum : short {
  kMergePrompt = 15,
  kMergeOpenDocument = 16,
  kSplitOpenDocument = 17,
  kSplitNoRecords = 18,
  kSplitPrompt = 19,
  kMergeProgressText = 6,
  kSplitProgressText = 7,
  kBaseAlertCannotOpen = 16,
};

void ShowMergeFileError(OSErr err) {
  if (err != userCanceledErr) DoError(2061, GetSTRIndexIO(err), err);
}

}  // namespace

short CQWBaseDoc::MergeDataBase() {
  if (Presorted()) {
    SysBeep(1);
    return 1;
  }
  DatabaseDialogs* dialogs = GetDatabaseDialogs();
  Str255 prompt;
  GetIndString(prompt, kMessageList, kMergePrompt);
  FSSpec spec;
  if (!dialogs || dialogs->ChooseFile(prompt, {kBaseFileType}, true, spec) != kDialogOK) return 1;
  if (BaseFileSet(spec).SharesFilesWith(BaseFileSet(itsSpec)) ||
      CUWindowMenu::FindDocByFile(&spec) >= 0) {
    DoMsg(kMessageList, kMergeOpenDocument);
    return 1;
  }
  if (IsFileOpened(&spec, true) != noErr) return 1;
  return MergeFrom(spec) ? 0 : 1;
}

bool CQWBaseDoc::MergeFrom(const FSSpec& spec) {
  SInt16 ref = 0;
  if (FSpOpenDF(&spec, fsRdPerm, &ref) != noErr) {
    BaseAlrt(nullptr, kBaseAlertCannotOpen);
    return false;
  }
  TBaseData cfg;
  DefaultBaseCfg(cfg, false);
  const SInt32 first = LoadBaseCfg(ref, cfg);
  FSClose(ref);
  if (first == -1 || TestBaseCfg(cfg, true) == 1) return false;
  Str255 message;
  GetIndString(message, kProgressTexts, kMergeProgressText);
  StoreRecord(false);
  itsBase->Save_cache();
  const BaseMergeResult merged = AppendBase(*itsBase, spec, cfg, spec.name, message);
  if (!merged.opened) {
    BaseAlrt(nullptr, kBaseAlertCannotOpen);
    return false;
  }
  itsBase->Work2Curr(true);
  if (itsList) {
    itsList->AddRecord(merged.appended);
    itsList->Refresh();
  }
  RefreshShowRecord(true, true);
  if (merged.err != noErr) ShowMergeFileError(merged.err);
  return merged.err == noErr;
}

short CQWBaseDoc::SplitDataBase() {
  DatabaseDialogs* dialogs = GetDatabaseDialogs();
  Str255 prompt, proposed;
  GetIndString(prompt, kMessageList, kSplitPrompt);
  StdToP(BaseFileSet::SplitTargetName(GetTitle()), proposed);
  FSSpec spec;
  if (!dialogs || dialogs->SaveFile(prompt, proposed, kBaseFileType, spec) != kDialogOK) return 1;
  if (itsBase->GetNumRecords() == 0) {
    DoMsg(kMessageList, kSplitNoRecords);
    return 1;
  }
  const BaseFileSet target(spec);
  // "Addresses.spl" would take this database's own memo file "Addresses.mbl".
  if (target.SharesFilesWith(BaseFileSet(itsSpec)) || target.CompanionsBelongToAnother() ||
      CUWindowMenu::FindDocByFile(&spec) >= 0) {
    DoMsg(kMessageList, kSplitOpenDocument);
    return 1;
  }
  for (const FSSpec& file : target.Files())
    if (IsFileOpened(&file, true) != noErr) return 1;
  return SplitInto(spec, proposed) ? 0 : 1;
}

bool CQWBaseDoc::SplitInto(const FSSpec& spec, ConstStr255Param name) {
  CQWBase other;
  OSErr err = other.New(spec);
  if (err != noErr) {
    ShowMergeFileError(err);
    return false;
  }
  itsBase->BasePrefix(0, itsCfg.prefix);
  // The new file's counts are its own: none yet, and its index is built when it opens.
  TBaseData block = itsCfg;
  block.prefix.damaged = 0;
  block.prefix.indexRebuild = 0;
  block.prefix.allRecords = block.prefix.liveRecords = 0;
  block.prefix.deletedRecords = block.prefix.emptyRecords = 0;
  block.prefix.currentRecord = 0;
  block.prefix.indexNotKept = 1;
  const SInt32 first = SaveBaseCfg(other.GetRefNum(), block);
  if (first == -1) {
    other.Close(true, false);
    return false;
  }
  other.SetFirstPosition(first);
  other.SetSortField(itsCfg.sort);
  Str255 message;
  GetIndString(message, kProgressTexts, kSplitProgressText);
  const SInt32 rows = itsBase->GetNumRecords();
  CQWBaseProgress progress(name, message, rows, kMergeProgressThreshold);
  StoreRecord(false);
  itsBase->Save_cache();
  other.BeginAppends();
  itsBase->Curr2Browser(false);
  for (SInt32 row = 0; row < rows && !BaseCommandPeriod(); ++row) {
    if (itsBase->Read_n(row, false, false) == -1) {
      err = ioErr;
      break;
    }
    CQWRecord& copy = other.Current();
    copy = itsBase->Current();
    copy.clearAllMemo(false);
    if (!CopyRecordMemos(itsBase->Current(), copy)) {
      err = ioErr;
      break;
    }
    copy.SetFlags(UInt8(copy.GetFlags() & ~(kRecordGrown | kRecordChanged)));
    if (other.Append(false, false) == -1) {
      err = ResError() != noErr ? ResError() : OSErr(ioErr);
      break;
    }
    progress.Show();
  }
  itsBase->Curr2Browser(true);
  const OSErr flushed = other.EndAppends();
  if (err == noErr) err = flushed;
  // The block counts what the new file holds, as the next opening measures.
  if (err == noErr) {
    other.BasePrefix(0, block.prefix);
    block.prefix.currentRecord = 0;
    if (SaveBaseCfg(other.GetRefNum(), block) == -1) err = ioErr;
  }
  const OSErr closed = other.Close(true, false);
  if (err == noErr) err = closed;
  if (err != noErr) ShowMergeFileError(err);
  return err == noErr;
}
