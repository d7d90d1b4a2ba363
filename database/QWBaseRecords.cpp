// The engine's records: reading by position and number, walking in index order, appending,
// updating, deleting and restoring, and keeping the index in step.
#include "database/QWBase.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "database/BaseProgress.h"
#include "database/MergeValues.h"
#include "database/QWBaseDocument.h"
#include "database/RecordsScan.h"
#include "foundation/Alerts.h"
#include "foundation/FileUtils.h"
#include "platform/Memory.h"

namespace {
constexpr short kDiskFullAlert = 2065;
constexpr short kFileErrorList = 2061;
}  // namespace

// ---- Raw images ----

SInt32 CQWBase::Read_if(SInt32 pos, UInt8* buffer, SInt32 size) {
  if (pos == -1) {
    std::memset(buffer, 0, size_t(itsImageSize));
    Erase(buffer);
    return -1;
  }
  SInt32 eof = FileLength();
  if (size != -1) {
    SInt32 count = std::clamp<SInt32>(std::min(size, eof - pos), 0, itsImageSize);
    itsFileCache.Read(pos, buffer, &count);
    return pos + size;
  }
  // The header first; it says how much more is the record's, as far as the file and the
  // buffer allow.
  SInt32 available = std::clamp<SInt32>(eof - pos, 0, itsImageSize);
  if (const UInt8* head = itsFileCache.Peek(pos, kRecordHeaderSize)) {
    // Most images lie in one page and are sound: taken from it in one copy.
    SInt32 stored = SoundImageSize(head, available, itsImageSize);
    const UInt8* whole = stored < 0 ? nullptr : itsFileCache.Peek(pos, stored);
    if (whole) {
      std::memcpy(buffer, whole, size_t(stored));
      return pos + stored;
    }
  }
  SInt32 count = std::min(available, kRecordHeaderSize);
  OSErr err = itsFileCache.Read(pos, buffer, &count);
  if (err == noErr && count == kRecordHeaderSize) {
    SInt32 rest = SInt32(std::clamp<SInt64>(BCSize(buffer), kRecordHeaderSize, available)) -
                  kRecordHeaderSize;
    err = itsFileCache.Read(pos + kRecordHeaderSize, buffer + kRecordHeaderSize, &rest);
    count += rest;
  }
  SInt32 stored = err == noErr ? SoundImageSize(buffer, count, itsImageSize) : -1;
  if (stored < 0) {
    std::memset(buffer, 0, size_t(itsImageSize));
    Erase(buffer);
    buffer[1] = 0xFF;
    MarkDamageBase();
    return eof;
  }
  return pos + stored;
}

const UInt8* CQWBase::ImageInPage(SInt32 pos) {
  SInt32 count = std::clamp<SInt32>(FileLength() - pos, 0, itsImageSize);
  const UInt8* bytes = itsFileCache.PeekUpTo(pos, &count);
  return bytes && SoundImageSize(bytes, count, itsImageSize) >= 0 ? bytes : nullptr;
}

OSErr CQWBase::Write_if(SInt32 pos, const UInt8* buffer, SInt32 size) {
  if (pos == -1) return noErr;
  if (size == -1) size = SInt32(BCSize(buffer));
  return itsFileCache.Write(pos, buffer, size);
}

OSErr CQWBase::ReadImage(SInt32 pos, UInt8* image) {
  bool damaged = itsDamaged;
  Read_if(pos, image, -1);
  return image[1] == 0xFF && itsDamaged && !damaged ? ioErr : noErr;
}

OSErr CQWBase::WriteImage(SInt32 pos, const UInt8* image) { return Write_if(pos, image, -1); }

SInt32 CQWBase::LocateNumber(SInt32 number) {
  // The search through the cache borrows the current record; the record list must not
  // change what is shown and edited.
  itsScratch = itsCurrent;
  SInt32 pos = itsCurrPos, num = itsCurrNum;
  itsKeyAlert = false;
  SInt32 found = Num2Pos(number, true);
  itsKeyAlert = true;
  itsCurrent = itsScratch;
  itsCurrPos = pos;
  itsCurrNum = num;
  return found;
}

SInt32 CQWBase::NextIndexPosition() {
  return itsIndex.next_key(&itsEntry) == 1 ? itsEntry.recordPos : -1;
}

OSErr CQWBase::Save_cache() {
  const OSErr err = itsCache.Save_cache();
  itsCache.Correct_n_cache(-1, true);
  if (err != noErr) itsWriteFailed = true;
  return err;
}

// ---- Reading ----

void CQWBase::EraseCurrent() {
  itsCurrent.Erase();
  itsCurrPos = itsCurrNum = -1;
}

bool CQWBase::ReadCurrent(SInt32 pos, SInt32 number) {
  OSErr err = itsCache.Read_cache(pos, number, itsImageBuffer.data());
  if (err == noErr && itsCurrent.LoadImage(itsImageBuffer.data(), itsImageBuffer.size()))
    return true;
  itsCurrent.Erase();
  itsCurrent.SetFlags(0xFF);
  return false;
}

SInt32 CQWBase::Read(SInt32 pos, SInt32 number, bool relocate, bool copy) {
  ReadCurrent(pos, number);
  itsCurrPos = pos;
  itsCurrNum = pos == -1 ? -1 : number;
  if (relocate) SetEntry(true);
  if (copy) Curr2Work();
  return pos;
}

SInt32 CQWBase::Read_n(SInt32 number, bool relocate, bool copy) {
  SInt32 pos = itsCache.Find_n_cache(number);
  if (pos == -1) {
    itsKeyAlert = false;
    pos = Num2Pos(number, true);
  }
  if (pos == -1) pos = Num2Pos(number, false);
  if (pos == -1) return -1;
  return Read(pos, number, relocate, copy);
}

SInt32 CQWBase::Go(SInt32 number, bool copy) {
  SInt32 pos = Num2Pos(number, false);
  return pos == -1 ? -1 : Read(pos, number, false, copy);
}

int CQWBase::SetEntry(bool useCurrent) {
  MakeIndexEntry(useCurrent);
  if (itsEntry.recordPos == -1) {
    itsIndex.first_key();
    return 1;
  }
  itsIndex.SetIgnoreSequence(true);
  int found = itsIndex.IsOpen() ? itsIndex.find_exact(&itsEntry) : 0;
  itsIndex.SetIgnoreSequence(false);
  if (!found && itsKeyAlert) {
    BaseAlrt(nullptr, kBaseMsgKeyMissing);
    itsIndexRebuild = true;
  }
  itsKeyAlert = true;
  return found;
}

SInt32 CQWBase::Pos2Num(bool relocate) {
  if (relocate && SetEntry(true) != 1) return -1;
  SInt32 number = 0;
  ENTRY e;
  while (itsIndex.prev_key(&e) == 1) ++number;
  return number;
}

SInt32 CQWBase::Num2Pos(SInt32 number, bool useCache) {
  if (number < 0 || !itsIndex.IsOpen()) return -1;
  int best = -1;
  SInt32 bestDistance = number;
  if (useCache && itsCache.IsEnabled()) {
    for (int slot = 0; slot < CRecordCache::kSlots && bestDistance > 0; ++slot) {
      SInt32 n = itsCache.SlotNumber(slot);
      if (n < 0) continue;
      SInt32 distance = std::abs(n - number);
      if (distance < bestDistance) {
        best = slot;
        bestDistance = distance;
      }
    }
  }
  SInt32 steps = number + 1;
  if (best >= 0) {
    itsCurrent.LoadImage(itsCache.SlotImage(best), size_t(itsImageSize));
    itsCurrPos = itsCache.SlotPosition(best);
    itsCurrNum = itsCache.SlotNumber(best);
    if (SetEntry(true) != 1) return -1;
    steps = number - itsCurrNum;
  } else {
    itsIndex.first_key();
  }
  for (SInt32 i = 0; i < std::abs(steps); ++i) {
    int r = steps > 0 ? itsIndex.next_key(&itsEntry) : itsIndex.prev_key(&itsEntry);
    if (r != 1) {
      itsEntry.recordPos = -1;
      return -1;
    }
  }
  return itsEntry.recordPos;
}

SInt32 CQWBase::Skip(bool relocate, SInt32 count, bool read, bool copy) {
  bool lost = itsLiveRecords <= 0;
  if (!lost && relocate && SetEntry(true) != 1) {
    itsIndex.first_key();
    lost = true;
  }
  if (lost) {
    EraseCurrent();
    Curr2Work();
    return -1;
  }
  SInt32 made = 0, wanted = std::abs(count);
  for (; made < wanted; ++made) {
    int r = count > 0 ? itsIndex.next_key(&itsEntry) : itsIndex.prev_key(&itsEntry);
    if (r != 1) {
      if (count > 0)
        itsIndex.prev_key(&itsEntry);
      else
        itsIndex.next_key(&itsEntry);
      break;
    }
  }
  itsCurrPos = itsEntry.recordPos;
  if (itsCurrNum == -1) {
    ENTRY here = itsEntry;
    itsCurrNum = Pos2Num(false);
    itsIndex.find_exact(&here);
  } else {
    itsCurrNum += count > 0 ? made : -made;
  }
  SInt32 result = made == wanted ? itsCurrPos : -1;
  if (read) Read(itsCurrPos, itsCurrNum, false, copy);
  return result;
}

OSErr CQWBase::Write(SInt32 pos, SInt32 number, bool force) {
  return itsCache.Write_cache(pos, number, force, itsCurrent.GetImage());
}

void CQWBase::Curr2Work() {
  itsWork = itsCurrent;
  itsWorkNum = itsCurrNum;
  itsWorkPos = itsCurrPos;
}

void CQWBase::Work2Curr(bool copy) {
  if (copy) itsCurrent = itsWork;
  itsCurrNum = itsWorkNum;
  itsCurrPos = itsWorkPos;
}

void CQWBase::Curr2Browser(bool back) {
  if (back) {
    itsCurrent = itsBrowser;
    itsCurrNum = itsBrowserNum;
    itsCurrPos = itsBrowserPos;
  } else {
    itsBrowser = itsCurrent;
    itsBrowserNum = itsCurrNum;
    itsBrowserPos = itsCurrPos;
  }
}

short CQWBase::IsFieldChange(SInt32 fieldID, bool lengthsFirst) {
  Str255 now, before;
  itsCurrent.GetField(fieldID, now);
  itsWork.GetField(fieldID, before);
  if (lengthsFirst && now[0] != before[0]) return 1;
  return std::memcmp(now, before, size_t(now[0]) + 1) != 0 ? 1 : 0;
}

// ---- Changes ----

void CQWBase::SetDPoint() {
  Str255 zip, point;
  itsCurrent.GetField(kFieldZipCode, zip);
  if (zip[0] == 12) {
    point[0] = 2;
    point[1] = zip[11];
    point[2] = zip[12];
  } else {
    Str255 street, city;
    itsCurrent.GetField(kFieldStreet, street);
    itsCurrent.GetField(kFieldCity, city);
    FindLast2Num(street, city, point);
  }
  itsCurrent.SetField(kFieldDeliveryPoint, point);
}

SInt32 CQWBase::Append(bool number, bool copy) { return AppendRecord(number, copy, true); }

SInt32 CQWBase::AppendRecord(bool number, bool copy, bool fillPoint) {
  if (IsFreeDisk(GetKeyLen() + itsImageSize)) return -1;
  if (itsLiveRecords >= kMaxLiveRecords) {
    BaseAlrt(nullptr, kBaseMsgTooMany);
    return -1;
  }
  SInt32 pos = FileLength();
  if (fillPoint) SetDPoint();
  if (!AddKeys(pos)) return -1;
  const UInt8 flags = itsCurrent.GetFlags();
  const SInt32 oldPos = itsCurrPos, oldNum = itsCurrNum;
  itsCurrPos = pos;
  itsCurrent.SetFlags(UInt8(flags & ~(kRecordGrown | kRecordChanged)));
  if (IsEmpty()) ++itsEmptyRecords;
  ++itsLiveRecords;
  ++itsAllRecords;
  itsCurrNum = number ? Pos2Num(false) : -1;
  itsCache.Correct_n_cache(itsCurrNum, true);
  if (OSErr err = Write(pos, itsCurrNum, true); err != noErr) {
    // The file kept its length: the record, its key and its counts go again.
    WriteError(err);
    itsCache.Del_cache(pos);
    itsCache.Correct_n_cache(itsCurrNum, false);
    itsIndex.SetIgnoreSequence(true);
    MakeIndexEntry(true);
    if (itsIndex.find_exact(&itsEntry) == 1) itsIndex.delete_key(&itsEntry);
    itsIndex.SetIgnoreSequence(false);
    if (IsEmpty()) --itsEmptyRecords;
    --itsLiveRecords;
    --itsAllRecords;
    itsCurrent.SetFlags(flags);
    itsCurrPos = oldPos;
    itsCurrNum = oldNum;
    return -1;
  }
  if (copy) Curr2Work();
  return pos;
}

void CQWBase::WriteError(OSErr err) {
  if (err == dskFulErr)
    DoAlrt(kDiskFullAlert);
  else
    DoError(kFileErrorList, GetSTRIndexIO(err), err);
}

short CQWBase::Updated() {
  UInt8 flags = itsCurrent.GetFlags();
  short result = 0;
  if (flags & kRecordChanged) {
    flags &= UInt8(~kRecordChanged);
    if (flags & kRecordEmpty) {
      flags &= UInt8(~kRecordEmpty);
      itsEmptyRecords = std::max<SInt32>(itsEmptyRecords - 1, 0);
    }
    result = 1;
    for (SInt32 id : itsSort.fields)
      if (id != -1 && IsFieldChange(id, false)) result = 2;
    // A presorted index is keyed by ZIP code and State, not by the sort fields.
    if (itsSort.mailSort != 0 &&
        (IsFieldChange(kFieldZipCode, false) || IsFieldChange(kFieldState, false)))
      result = 2;
  }
  if (result != 0 && (flags & kRecordGrown)) {
    flags &= UInt8(~kRecordGrown);
    result = short(result + 10);
  }
  itsCurrent.SetFlags(flags);
  return result;
}

bool CQWBase::IsLastInFile(SInt32 pos, SInt32 size) { return pos + size >= FileLength(); }

short CQWBase::Update(bool number, bool copy) {
  SetDPoint();
  if (itsCurrPos == -1) {
    if (itsCurrent.GetFlags() & kRecordChanged)
      itsCurrent.SetFlags(UInt8(itsCurrent.GetFlags() & ~kRecordEmpty));
    // The delivery point was filled above.
    return AppendRecord(number, copy, false) == -1 ? kUpdateNone : kUpdateAppended;
  }
  const UInt8 flags = itsCurrent.GetFlags();
  short result = Updated();
  if (result == kUpdateNone) return result;
  bool grown = result >= kUpdateGrown;
  // A grown record is written anew behind the others: without the room for it the old one
  // stays as it is, deleted neither in the file nor in the index.
  if (grown && IsFreeDisk(GetKeyLen() + itsImageSize)) {
    itsCurrent.SetFlags(flags);
    return kUpdateNone;
  }
  bool sortChanged = result == kUpdateSortField || result == kUpdateGrownSort;
  if (sortChanged) itsCache.Correct_n_cache(itsCurrNum, false);
  if (grown && !IsLastInFile(itsWorkPos, itsWork.GetBCSize())) {
    SInt32 newPos = FileLength();
    OverRecord(itsWorkPos);
    itsCurrPos = newPos;
    UpdateKeys1();
    itsWorkPos = newPos;  // the index now knows the old key at the new position
  }
  if (sortChanged) {
    UpdateKeys();
    itsCurrNum = number ? Pos2Num(false) : -1;
    itsCache.Correct_n_cache(itsCurrNum, true);
  }
  Write(itsCurrPos, itsCurrNum, grown);
  if (copy) Curr2Work();
  return result;
}

void CQWBase::OverRecord(SInt32 pos) {
  auto image = std::vector<UInt8>(size_t(itsImageSize));
  Read_if(pos, image.data(), -1);
  itsScratch.LoadImage(image.data(), image.size());
  itsScratch.SetFlags(UInt8(itsScratch.GetFlags() & ~kRecordGrown));
  itsScratch.clearAllMemo(false);
  itsScratch.SetFlags(UInt8((itsScratch.GetFlags() | kRecordDeleted) & ~kRecordEmpty));
  Write_if(pos, itsScratch.GetImage(), -1);
  itsCache.Del_cache(pos);
  ++itsAllRecords;
  ++itsDeletedRecords;
}

short CQWBase::Delete(bool copy) {
  if (itsCurrPos == -1 || !DeleteKeys()) return 0;
  ++itsDeletedRecords;
  itsCurrent.SetFlags(UInt8(itsCurrent.GetFlags() | kRecordDeleted));
  if (itsMemoGarbage >= 0)
    itsMemoGarbage += itsCurrent.getMemoSize(kFieldImage) + itsCurrent.getMemoSize(kFieldNote);
  Write_if(itsCurrPos, itsCurrent.GetImage(), -1);
  itsCache.Del_cache(itsCurrPos);
  itsCache.Correct_n_cache(itsCurrNum, false);
  --itsLiveRecords;

  SInt32 pos = -1, number = itsCurrNum;
  if (itsIndex.next_key(&itsEntry) == 1) {
    pos = itsEntry.recordPos;
  } else if (itsIndex.prev_key(&itsEntry) == 1) {
    pos = itsEntry.recordPos;
    number = itsCurrNum - 1;
  }
  if (pos == -1) {
    EraseCurrent();
    if (copy) Curr2Work();
    return 1;
  }
  Read(pos, number, false, copy);
  return 1;
}

short CQWBase::UnDelete(SInt32 pos) {
  Read(pos, -1, false, false);
  if (!IsDelete() || itsCurrent.GetFlags() == 0xFF) return 0;
  itsCurrent.SetFlags(UInt8(itsCurrent.GetFlags() & ~kRecordDeleted));
  SetDPoint();
  if (itsMemoGarbage >= 0)
    itsMemoGarbage = std::max<SInt32>(0, itsMemoGarbage - itsCurrent.getMemoSize(kFieldImage) -
                                             itsCurrent.getMemoSize(kFieldNote));
  if (!AddKeys(pos)) return 0;
  itsCurrPos = pos;
  itsCurrent.SetFlags(UInt8((itsCurrent.GetFlags() & ~kRecordGrown) | kRecordChanged));
  ++itsLiveRecords;
  --itsDeletedRecords;
  itsCurrNum = Pos2Num(false);
  itsCache.Correct_n_cache(itsCurrNum, true);
  Write(pos, itsCurrNum, true);
  Curr2Work();
  return 1;
}

SInt32 CQWBase::Duplicate(bool number, bool copy) {
  for (SInt32 id : {kFieldNote, kFieldImage}) {
    SInt32 kind = 0;
    OSType type = 0;
    Handle memo = itsCurrent.getMemo(id, &kind, &type);
    if (!memo) continue;
    itsCurrent.clearMemo(id, false);
    itsCurrent.setMemo(id, memo, kind, type);
    DisposeHandle(memo);
  }
  return Append(number, copy);
}

void CQWBase::MarkDamageBase() {
  itsAllRecords = -1;
  itsDeletedRecords = -1;
  itsEmptyRecords = 0;
  itsDamaged = true;
  EmptyIndex();
  BaseAlrt(nullptr, kBaseMsgDamaged);
  if (itsDoc) itsDoc->DamageBaseCfg(itsRefNum);
}

void CQWBase::EmptyIndex() {
  itsLiveRecords = 0;
  if (!itsIndex.IsOpen()) return;
  CreateIndex(itsSpec);
}

// ---- Index maintenance ----

short CQWBase::IndexFailure(short message) {
  BaseAlrt(nullptr, message);
  itsIndexRebuild = true;
  return 0;
}

short CQWBase::AddKeys(SInt32 pos) {
  if (!itsIndex.IsOpen()) return IndexFailure(kBaseMsgNoIndex);
  MakeIndexEntry(true);
  itsEntry.recordPos = pos;
  return itsIndex.add_key(&itsEntry) ? 1 : IndexFailure(kBaseMsgKeyMissing);
}

SInt32 CQWBase::AddAllKeys(IndexKeys& keys) {
  if (keys.size() == 0) return 0;
  if (!itsIndex.IsOpen()) return IndexFailure(kBaseMsgNoIndex);
  itsIndex.add_keys(keys);
  return SInt32(keys.size());
}

short CQWBase::DeleteKeys() {
  if (!itsIndex.IsOpen()) return IndexFailure(kBaseMsgKeyMissing);
  if (SetEntry(false) != 1) return 0;
  return itsIndex.delete_key(&itsEntry) ? 1 : IndexFailure(kBaseMsgKeyMissing);
}

short CQWBase::UpdateKeys() {
  if (!itsIndex.IsOpen()) return IndexFailure(kBaseMsgKeyMissing);
  if (SetEntry(false) != 1 || !itsIndex.delete_key(&itsEntry))
    return IndexFailure(kBaseMsgKeyMissing);
  SInt32 sequence = itsEntry.sequence;
  MakeIndexEntry(true);
  itsEntry.sequence = sequence;
  return itsIndex.add_updated_key(&itsEntry) ? 1 : IndexFailure(kBaseMsgKeyMissing);
}

short CQWBase::UpdateKeys1() {
  if (!itsIndex.IsOpen()) return IndexFailure(kBaseMsgKeyMissing);
  if (SetEntry(false) != 1) return IndexFailure(kBaseMsgKeyMissing);
  return itsIndex.add_updated_key1(&itsEntry, itsCurrPos) ? 1 : IndexFailure(kBaseMsgKeyMissing);
}
