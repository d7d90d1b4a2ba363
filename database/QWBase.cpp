// The engine's files: creating, opening and closing the records, index and memo files, the
// counts in the configuration prefix, and packing at close.
#include "database/QWBase.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <system_error>

#include "database/BaseFileSet.h"
#include "database/BaseProgress.h"
#include "database/RecordsScan.h"
#include "foundation/Alerts.h"
#include "foundation/FileUtils.h"
#include "platform/AppleDouble.h"
#include "platform/BigEndian.h"
#include "platform/Resources.h"

namespace {

constexpr SInt32 kPackDeletedThreshold = 100;
constexpr SInt32 kPackMemoThreshold = 100000;
constexpr unsigned char kPackingText[] = "\x0APacking...";

// Packing writes the packed memo file and then the packed records file beside the old ones.
// The records go to a file of their own name first; once both files are written through to
// the disk it is renamed to the packed records name. That rename commits the pack: from then
// on the pack counts as done, and the renames that follow are finished by the next open if
// they were cut short. Whatever the pack left before it is thrown away.
constexpr const char* kPackedMemoEnding = ".pkm";
constexpr const char* kPackedRecordsEnding = ".pkd";
constexpr const char* kPackingRecordsEnding = ".pkw";
// Where the block keeps its counts: images, live, deleted and empty records.
constexpr SInt32 kPrefixCountsOffset = 20;

SInt32 ImageBufferSize() {
  SInt32 size = kRecordMinSize;
  for (SInt32 id = 1; id <= kBaseFieldCount; ++id) size += BaseFieldID2Len(id);
  return size;
}

FSSpec Sibling(const FSSpec& spec, const char* ending) {
  return BaseFileSet(spec).Companion(ending);
}

bool Exists(const FSSpec& spec) {
  std::error_code ec;
  return std::filesystem::exists(FSSpecToPath(spec), ec);
}

void RemoveFile(const FSSpec& spec) {
  std::error_code ec;
  std::filesystem::path path = FSSpecToPath(spec);
  // A person's own file of the companion's name is not ours to remove.
  const bool companion = HasCompanionFile(path);
  std::filesystem::remove(path, ec);
  if (companion) std::filesystem::remove(CompanionPath(path), ec);
}

// Puts `from` in the place of `to`; the old file's companion stays, the new one's goes.
OSErr MoveOver(const FSSpec& from, const FSSpec& to) {
  if (OSErr err = FSpMoveOver(&from, &to)) return err;
  std::error_code ec;
  if (HasCompanionFile(FSSpecToPath(from)))
    std::filesystem::remove(CompanionPath(FSSpecToPath(from)), ec);
  return noErr;
}

// Finishes a pack that was cut short after it was committed, or throws away the pieces of
// one that was not.
OSErr FinishPack(const FSSpec& records) {
  FSSpec memo = BaseFileSet(records).Memo();
  FSSpec packedMemo = Sibling(records, kPackedMemoEnding);
  FSSpec packedRecords = Sibling(records, kPackedRecordsEnding);
  RemoveFile(Sibling(records, kPackingRecordsEnding));
  if (!Exists(packedRecords)) {
    RemoveFile(packedMemo);
    return noErr;
  }
  if (Exists(packedMemo)) {
    if (OSErr err = MoveOver(packedMemo, memo)) return err;
  }
  return MoveOver(packedRecords, records);
}

// Makes `copy` a complete copy of the file `original`.
OSErr CopyFile(const FSSpec& original, const FSSpec& copy) {
  SInt16 from = 0, to = 0;
  OSErr err = OpenFile(&original, fsRdPerm, &from);
  if (err != noErr) return err;
  err = CreateOpenFile(&copy, kMemoFileCreator, kMemoFileType, fsRdWrPerm, &to);
  if (err == noErr) {
    err = CopyFiles(from, -1, to, 64, false);
    OSErr closed = CloseFile(to);
    if (err == noErr) err = closed;
  }
  CloseFile(from);
  return err;
}

OSErr FlushFile(const FSSpec& spec) {
  SInt16 ref = 0;
  OSErr err = OpenFile(&spec, fsRdWrPerm, &ref);
  if (err != noErr) return err;
  err = FSFlushFork(ref);
  CloseFile(ref);
  return err;
}

}  // namespace

CQWBase::CQWBase(QWBaseDocument* doc)
    : itsDoc(doc), itsImageSize(ImageBufferSize()), itsCache(*this, ImageBufferSize()) {
  for (CQWRecord* r : {&itsCurrent, &itsWork, &itsScratch, &itsBrowser}) r->SetMemoFile(&itsMemo);
  itsImageBuffer.assign(size_t(itsImageSize), 0);
  itsCache.Init_cache();
}

CQWBase::~CQWBase() { Close(true, true); }

FSSpec CQWBase::SiblingSpec(const char* ending) const { return Sibling(itsSpec, ending); }

void CQWBase::SetDateFormat(SInt32 format) {
  itsDateFormat = format;
  for (CQWRecord* r : {&itsCurrent, &itsWork, &itsScratch, &itsBrowser}) r->SetDateFormat(format);
}

void CQWBase::Title(Str255 title) const {
  std::memcpy(title, itsSpec.name, size_t(itsSpec.name[0]) + 1);
}

OSErr CQWBase::New(const FSSpec& spec) {
  Close(true, false);
  itsWriteFailed = false;
  FSpDelete(&spec);
  ForgetFile();
  // The records file has no resources: its data fork alone, its kind told by its name.
  OSErr err = FSpCreate(&spec, kBaseCreator, kBaseFileType, 0);
  if (err == noErr) err = FSpOpenDF(&spec, fsRdWrPerm, &itsRefNum);
  if (err != noErr) return err;
  itsSpec = spec;
  itsPermission = fsRdWrPerm;
  itsOpen = true;
  CreateIndex(spec);
  return CreateMemo(spec);
}

OSErr CQWBase::Open(const FSSpec& spec, SInt8 permission, short indexMode) {
  Close(true, false);
  ForgetFile();
  itsWriteFailed = false;
  OSErr err = FinishPack(spec);
  if (err == noErr) err = FSpOpenDF(&spec, permission, &itsRefNum);
  if (err != noErr) return err;
  itsSpec = spec;
  itsPermission = permission;
  if (indexMode == 2 && CreateIndex(spec) != 0) {
    FSClose(itsRefNum);
    return 1;
  }
  itsOpen = true;
  if (OpenMemo(spec) != noErr) {
    char text[256];
    std::snprintf(
        text, sizeof text,
        "The ( %.*s.mbl )  database file not found. Create a new one? \n( In this case some "
        "database data will be lost ).",
        int(SiblingSpec("").name[0]), reinterpret_cast<const char*>(SiblingSpec("").name + 1));
    Str255 message;
    message[0] = UInt8(std::strlen(text));
    std::memcpy(message + 1, text, message[0]);
    if (DoAlrtMessage(128, message, nullptr, nullptr, nullptr) == 1) CreateMemo(spec);
  }
  return noErr;
}

void CQWBase::CloseFiles() {
  ForgetFile();
  if (itsRefNum > 0) FSClose(itsRefNum);
  itsRefNum = 0;
  itsOpen = false;
}

OSErr CQWBase::Close(bool removeIndex, bool busy) {
  if (!itsOpen) return noErr;
  OSErr err = EndAppends();
  if (err == noErr && itsWriteFailed) err = ioErr;
  {
    std::unique_ptr<CQWBaseWorking> working;
    if (busy && itsDoc) working = std::make_unique<CQWBaseWorking>(kBaseTextClosing, true);
    if (FileLength() > itsFirstPos) {
      OSErr saved = itsCache.Save_cache();
      if (err == noErr) err = saved;
      // A records file that could not be brought up to date is not packed.
      OSErr packed = err == noErr ? Pack() : OSErr(noErr);
      if (err == noErr) err = packed;
    }
  }
  if (err != noErr) itsWriteFailed = true;
  itsCache.Del_cache(-2);
  CloseFiles();
  // After a pack or a failed index operation the index no longer matches the records.
  CloseIndex(removeIndex || itsIndexRebuild);
  CloseMemo();
  itsCurrPos = itsCurrNum = itsWorkPos = itsWorkNum = itsBrowserPos = itsBrowserNum = -1;
  return err;
}

short CQWBase::CreateIndex(const FSSpec& spec) {
  itsIndex.make_index(BaseFileSet(spec).Index(), 1);
  itsIndex.SetDescending(itsSort.descending != 0);
  return 0;
}

short CQWBase::OpenIndex(const FSSpec& spec) {
  FSSpec index = BaseFileSet(spec).Index();
  if (!Exists(index) || itsIndex.open_index(index, 1) == 0) return 1;
  itsIndex.SetDescending(itsSort.descending != 0);
  return 0;
}

void CQWBase::CloseIndex(bool remove) {
  itsIndex.remove_index(remove);
  itsIndex.close_index();
}

OSErr CQWBase::CreateMemo(const FSSpec& spec) {
  FSSpec memo = BaseFileSet(spec).Memo();
  return itsMemo.create(&memo);
}

OSErr CQWBase::OpenMemo(const FSSpec& spec) {
  FSSpec memo = BaseFileSet(spec).Memo();
  if (!Exists(memo)) return fnfErr;
  return itsMemo.open(&memo);
}

void CQWBase::CloseMemo() { itsMemo.close(); }

void CQWBase::BasePrefix(short direction, TBasePrefix& prefix) {
  if (direction == 1) {
    itsAllRecords = prefix.allRecords;
    itsLiveRecords = prefix.liveRecords;
    itsDeletedRecords = prefix.deletedRecords;
    itsEmptyRecords = prefix.emptyRecords;
    itsCurrNum = prefix.currentRecord;
    itsDamaged = itsIndexRebuild = false;
    return;
  }
  prefix.damaged = itsDamaged ? 1 : 0;
  prefix.indexRebuild = itsIndexRebuild ? 1 : 0;
  prefix.allRecords = itsAllRecords;
  prefix.liveRecords = itsLiveRecords;
  prefix.deletedRecords = itsDeletedRecords;
  prefix.emptyRecords = itsEmptyRecords;
  prefix.currentRecord = itsWorkNum;
}

SInt32 CQWBase::FileLength() { return itsFileCache.Length(); }

// Inside a batch of appends the volume is asked again only when the free bytes it reported
// last are used up; a single store asks it each time, as other programs fill the disk too.
short CQWBase::IsFreeDisk(SInt64 bytes) {
  UInt64 need = UInt64(std::max<SInt64>(bytes, 0));
  if (!itsFileCache.Batching()) itsFreeBytes = 0;
  if (need > itsFreeBytes) {
    VolumeInfo volume;
    itsFreeBytes = GetForkVolumeInfo(itsRefNum, &volume) == noErr ? volume.freeBytes : 0;
  }
  if (need > itsFreeBytes) {
    itsFreeBytes = 0;
    return ::IsFreeDisk(itsRefNum, need) ? 0 : 1;
  }
  itsFreeBytes -= need;
  return 0;
}

void CQWBase::ForgetFile() {
  itsFileCache.Forget();
  itsFreeBytes = 0;
}

OSErr CQWBase::EndAppends() {
  const OSErr err = itsFileCache.EndBatch();
  if (err != noErr) itsWriteFailed = true;
  return err;
}

SInt64 CQWBase::IndexRoom(const TBaseSort& sort, SInt32 records) {
  SInt32 sum = 0;
  for (SInt32 id : sort.fields)
    if (id > 0) sum += BaseFieldID2Len(id);
  return SInt64(std::max<SInt32>(records, 0)) * (2 * (sum + 14)) + kIndexSpareRoom;
}

void CQWBase::CloseUntouched() {
  if (!itsOpen) return;
  itsCache.Del_cache(-2);
  CloseFiles();
  CloseIndex(true);
  CloseMemo();
  itsCurrPos = itsCurrNum = itsWorkPos = itsWorkNum = itsBrowserPos = itsBrowserNum = -1;
}

// ---- Packing ----

bool CQWBase::NeedsPacking() {
  if (itsDamaged || itsWriteFailed) return false;
  bool memoNeeds = itsMemo.IsOpen() && (itsMemo.getFreeMemoAllSize() > kPackMemoThreshold ||
                                        itsMemoGarbage > kPackMemoThreshold);
  return itsDeletedRecords >= kPackDeletedThreshold || memoNeeds;
}

// Writes the configuration block and every record that is neither deleted nor empty, without
// slack and with its memo links moved to the packed memo file, into the file `target`.
OSErr CQWBase::WritePackedRecords(Z_CFileMemo& packedMemo, const FSSpec& target, SInt32* written) {
  SInt16 out = 0;
  OSErr err = CreateOpenFile(&target, kBaseCreator, kBaseFileType, fsRdWrPerm, &out);
  if (err != noErr) return err;
  auto block = std::vector<UInt8>(size_t(itsFirstPos));
  SInt32 count = itsFirstPos;
  err = SetFPos(itsRefNum, fsFromStart, 0);
  if (err == noErr) err = FSRead(itsRefNum, &count, block.data());
  if (err == noErr) err = WriteSome(out, block.data(), itsFirstPos);

  Str255 title;
  Title(title);
  CQWBaseProgress progress(title, kPackingText, itsAllRecords, kProgressThreshold);
  RecordsScan scan(itsRefNum, itsFirstPos, FileLength(), itsImageSize);
  SInt32 pos = 0, size = 0;
  const UInt8* image = nullptr;
  std::vector<UInt8> stored;
  *written = 0;
  while (err == noErr && scan.Next(&pos, &image, &size)) {
    progress.Show();
    if (image[1] & (kRecordDeleted | kRecordEmpty)) continue;
    itsScratch.LoadImage(image, size_t(size));
    for (SInt32 id : {kFieldImage, kFieldNote})
      itsScratch.setMemoFPos(id, packedMemo.getPackedFpos(itsScratch.getMemoFPos(id)));
    itsScratch.SetSlack(0);
    itsScratch.SetFlags(UInt8(itsScratch.GetFlags() & ~(kRecordGrown | kRecordChanged)));
    stored.clear();
    itsScratch.StoreImage(&stored);
    err = WriteSome(out, stored.data(), SInt32(stored.size()));
    ++*written;
  }
  if (err == noErr) err = scan.Error();
  if (err == noErr && scan.IsBad()) err = ioErr;
  // The block was copied with the counts of the old file; the packed file holds only the
  // records written, none deleted or empty.
  if (err == noErr) {
    UInt8 counts[16];
    be::PutU32(counts, UInt32(*written));
    be::PutU32(counts + 4, UInt32(*written));
    be::PutU32(counts + 8, 0);
    be::PutU32(counts + 12, 0);
    SInt32 n = sizeof counts;
    err = FSWriteAt(out, kPrefixCountsOffset, &n, counts);
  }
  if (err == noErr) {
    packedMemo.packUnused();
    err = packedMemo.PackUnusedError();
  }
  OSErr memoClosed = packedMemo.close();
  if (err == noErr) err = memoClosed;
  // Both files on the disk before the commit.
  if (err == noErr) err = FlushFile(Sibling(itsSpec, kPackedMemoEnding));
  if (err == noErr) err = FSFlushFork(out);
  OSErr closed = CloseFile(out);
  if (err == noErr) err = closed;
  if (err != noErr) RemoveFile(target);
  return err;
}

OSErr CQWBase::ReopenAfterPack() {
  ForgetFile();
  FSClose(itsRefNum);
  itsRefNum = 0;
  OSErr err = FSpOpenDF(&itsSpec, itsPermission, &itsRefNum);
  if (err != noErr) {
    itsOpen = false;
    return err;
  }
  return OpenMemo(itsSpec);
}

OSErr CQWBase::Pack() {
  // A database opened for reading only (the source of a merge) is left as it is.
  if (itsPermission == fsRdPerm || !NeedsPacking() || !itsMemo.IsOpen() || !itsMemo.IsWritable())
    return noErr;
  itsCache.Save_cache();
  itsCache.Del_cache(-2);
  FSSpec memoSpec = BaseFileSet(itsSpec).Memo();
  FSSpec packedMemoSpec = SiblingSpec(kPackedMemoEnding);
  FSSpec packingSpec = SiblingSpec(kPackingRecordsEnding);
  FSSpec packedRecordsSpec = SiblingSpec(kPackedRecordsEnding);
  RemoveFile(packedRecordsSpec);
  RemoveFile(packingSpec);
  OSErr err = CopyFile(memoSpec, packedMemoSpec);
  Z_CFileMemo packedMemo;
  SInt32 written = 0;
  if (err == noErr) err = packedMemo.open(&packedMemoSpec);
  if (err == noErr) err = packedMemo.pack();
  if (err == noErr) err = WritePackedRecords(packedMemo, packingSpec, &written);
  if (err == noErr) err = FSpMoveOver(&packingSpec, &packedRecordsSpec);  // the commit
  if (err != noErr) {
    packedMemo.close();
    RemoveFile(packedMemoSpec);
    RemoveFile(packingSpec);
    return err;
  }
  CloseMemo();
  // Committed: a failure from here on is finished by the next open.
  err = FinishPack(itsSpec);
  if (OSErr reopened = ReopenAfterPack()) return err != noErr ? err : reopened;
  if (err != noErr) return err;
  itsAllRecords = written;
  itsDeletedRecords = itsEmptyRecords = 0;
  itsMemoGarbage = 0;
  itsIndexRebuild = true;
  return noErr;
}
