/*
 * Keeps an array of fixed-size entries, each describing a numbered data block that may lie in
 * memory, in the swap file or in both. Work is done on itsCurrent, a decoded copy of one entry,
 * and itsCurrentIndex says where it came from; changes last only once SetItem writes them back.
 * The forms that take a number or index find the entry, call the virtual form for the current
 * entry and store the result, so derived lists need to override only the latter. EntryInWork
 * directs the storage routines to a chosen entry for the length of a scope. Numbers stay with
 * their items when indexes shift, and 0 means no item.
 */
#include "document/CListMng.h"

#include <algorithm>
#include <vector>

#include "platform/BigEndian.h"
#include "platform/Files.h"
#include "platform/Memory.h"

namespace {

// A new item has no swap flag: its data exists only in memory until the first save.
constexpr UInt8 kNewItemFlags = kTMInMemory | kTMChanged | kTMPinned;

void DisposeData(Handle& data) {
  // Entries in the array name their data by a key and not by the handle itself, so the key is
  // dropped before the handle it leads to is disposed of.
  itemdata::Forget(data);
  DisposeHandle(data);
  data = nullptr;
}

}  // namespace

CListMng::CListMng(CTFileMng* fileMng) : CListMng(kTMemSize, fileMng) {}

CListMng::CListMng(SInt32 itemSize, CTFileMng* fileMng)
    : CBaseArray(itemSize), CStoreMng(fileMng) {}

CListMng::~CListMng() {
  // A borrowed array belongs to whoever passed it to InitList, so it is let go here, before the
  // base class destructor runs.
  if (!itsOwnsArray) DisposeArray();
}

// --- Entries in place ---

UInt16 CListMng::NumberAt(SInt32 index) {
  // The image starts as zeros, so an index that cannot be read gives number 0, which no item has.
  uint8_t image[kTMemSize] = {0};
  PeekItemSize(index, image, kTMemSize);
  return be::GetU16(image + kTMemNumberOffset);
}

UInt8 CListMng::FlagsAt(SInt32 index) {
  // Likewise an unreadable index gives no flags, and so counts as not in memory and unchanged.
  uint8_t image[kTMemSize] = {0};
  PeekItemSize(index, image, kTMemSize);
  return image[kTMemFlagsOffset];
}

void CListMng::SetFlagsAt(SInt32 index, UInt8 flags) {
  uint8_t image[kTMemSize];
  if (PeekItemSize(index, image, kTMemSize) != noErr) return;
  image[kTMemFlagsOffset] = flags;
  PokeItemSize(index, image, kTMemSize);
}

bool CListMng::IsNumberInUse(UInt16 number) { return IndexOfNumber(number) >= 0; }

SInt32 CListMng::IndexOfNumber(UInt16 number) const {
  if (number == 0 || itsItemSize < kTMemSize || !itsArrayH || !*itsArrayH) return -1;
  const auto* items = reinterpret_cast<const uint8_t*>(*itsArrayH) + kTMemNumberOffset;
  // A frame's drawing asks for its own number several times over, and a walk over the frames
  // asks for the next one: the last entry found and the one after it are tried first.
  for (SInt32 i = itsFoundIndex; i < std::min(itsFoundIndex + 2, itsCount); ++i)
    if (be::GetU16(items + size_t(i) * itsItemSize) == number) return itsFoundIndex = i;
  // The remembered index is only a hint. Its number is compared each time, so entries may move or
  // go without resetting it; a miss costs this walk from the start.
  const auto* item = items;
  for (SInt32 i = 0; i < itsCount; ++i, item += itsItemSize)
    if (be::GetU16(item) == number) return itsFoundIndex = i;
  return -1;
}

bool CListMng::InsertEntry(SInt32 index, const TMem& entry) {
  // Items may be larger than a plain entry. The image is then as long as the item, and the part
  // behind the entry starts as zeros.
  std::vector<uint8_t> image(size_t(std::max<SInt32>(itsItemSize, kTMemSize)), 0);
  PutTMem(image.data(), entry);
  // An index beyond either end is moved to it: with 4 items, 9 appends and -1 inserts in front. If
  // the insertion fails, the current entry is unchanged and the data still belongs to the caller.
  index = std::clamp<SInt32>(index, 0, itsCount);
  if (InsertItem(index, image.data()) != 0) return false;
  itsCurrent = entry;
  itsCurrentIndex = index;
  return true;
}

void CListMng::MakeCurrent(SInt32 index) {
  // Overwrites itsCurrent, so changes to the previous entry that SetItem has not stored are lost.
  GetItem(index, itsCurrent);
  itsCurrentIndex = index;
}

// --- Plain operations ---

void CListMng::InitList(Handle block, SInt32 itemSize) {
  // An array of the list's own is freed unless the same handle is being passed back in. From here
  // on the list only borrows the block.
  if (itsOwnsArray && itsArrayH && itsArrayH != block) DisposeHandle(itsArrayH);
  DisposeArray();
  InitArray(block, itemSize);
  itsOwnsArray = false;
  // Numbering continues from the largest number in the new array, so a list holding 3 and 7 gives
  // 8 next.
  itsNextNumber = FindMaxNumber();
  itsCurrentIndex = -1;
  itsCurrent.flags = 0;
}

void CListMng::DisposeList() {
  // Only the entry array is freed, and only if the list owns it; data blocks the entries refer to
  // are not touched. Setting the number count to 0 makes GetNewNumber look for the largest again.
  if (itsOwnsArray && itsArrayH) DisposeHandle(itsArrayH);
  DisposeArray();
  itsOwnsArray = false;
  itsNextNumber = 0;
}

bool CListMng::IsChange() {
  for (SInt32 i = 0; i < itsCount; ++i)
    if (FlagsAt(i) & kTMChanged) return true;
  return false;
}

// --- Virtual operations ---

void CListMng::SetInitListTM(const TMem& entry) { itsInitial = entry; }

bool CListMng::AreEntriesInside(Handle entries, SInt32 streamLength) const {
  const SInt32 count = GetHandleSize(entries) / itsItemSize;
  for (SInt32 i = 0; i < count; ++i) {
    TMem entry =
        GetTMemFromStream(reinterpret_cast<const uint8_t*>(*entries) + size_t(i) * itsItemSize);
    // The sum is taken in 64 bits because two valid 32-bit values can overflow: offset 2147483000
    // with size 1000 would turn negative and pass the test.
    if (entry.size < 0 || entry.offset < 0 || int64_t(entry.offset) + entry.size > streamLength)
      return false;
  }
  return true;
}

short CListMng::Read(SInt16 refNum, SInt32 position) {
  if (position != -1 && SetFPos(refNum, fsFromStart, position) != noErr) return kStreamReadFailed;
  SInt32 streamLength = 0;
  // On entry itsCurrent describes the stored array, and its size must be a whole number of items.
  // The item size is tested first, which also keeps the division from being by zero.
  if (itsItemSize < kTMemSize || itsCurrent.size % itsItemSize != 0 ||
      GetEOF(refNum, &streamLength) != noErr)
    return kStreamReadFailed;

  // Read into a block of its own, so that a damaged file leaves the list as it was.
  TMem stored = itsCurrent;
  stored.data = nullptr;
  short result;
  {
    EntryInWork work(this, &stored);
    result = ReadData(refNum);
  }
  if (result == 0 && !AreEntriesInside(stored.data, streamLength)) result = kStreamReadFailed;
  if (result != 0) {
    if (stored.data) DisposeHandle(stored.data);
    return result;
  }

  // Every item comes back parked at its stored offset.
  const SInt32 count = stored.size / itsItemSize;
  for (SInt32 i = 0; i < count; ++i) {
    uint8_t* image = reinterpret_cast<uint8_t*>(*stored.data) + size_t(i) * itsItemSize;
    // A key from an earlier session means nothing now, so it becomes 0, the value for no data. The
    // flags are replaced whole, as none of the items is in memory, pinned or changed yet.
    be::PutU32(image, 0);
    image[kTMemFlagsOffset] = kTMHasSwap;
  }
  // A borrowed array is only let go, never disposed of. This waits until the new one has been read
  // and checked.
  if (!itsOwnsArray) DisposeArray();
  InitArray(stored.data, itsItemSize);
  itsOwnsArray = true;
  itsNextNumber = FindMaxNumber();
  itsCurrent = stored;
  itsCurrentIndex = -1;
  return 0;
}

short CListMng::Write(SInt16 refNum, SInt32 position) {
  if (position != -1 && SetFPos(refNum, fsFromStart, position) != noErr) return kStreamWriteFailed;
  short result;
  {
    EntryInWork work(this, &itsCurrent);
    result = WriteData(refNum);
  }
  // Set after a failure too, so the place and size in it count only when the result is 0.
  itsSaved = itsCurrent;
  return result;
}

void CListMng::SetNewTM(TMem& entry) {
  entry = TMem();
  // The number is 0 when none is free, and callers have to test for that before inserting the
  // entry.
  entry.number = GetNewNumber();
  entry.flags = kNewItemFlags;
}

UInt16 CListMng::FindMaxNumber() {
  UInt16 largest = 0;
  for (SInt32 i = 0; i < itsCount; ++i) largest = std::max(largest, NumberAt(i));
  return largest;
}

UInt16 CListMng::FindFreeNumber() {
  itsWrapped = 0;
  // One mark for each 16-bit number. The search starts at 1 because 0 means no item: with 1, 2 and
  // 4 in use it gives 3, and with all 65535 in use it gives 0.
  std::vector<bool> used(65536, false);
  for (SInt32 i = 0; i < itsCount; ++i) used[NumberAt(i)] = true;
  for (UInt32 n = 1; n < used.size(); ++n)
    if (!used[n]) return UInt16(n);
  return 0;
}

// Counts up from the largest number in use; after passing 65535 it starts again at the
// smallest free number and from then on skips every number still in use.
UInt16 CListMng::GetNewNumber() {
  if (itsNextNumber == 0) itsNextNumber = FindMaxNumber();
  for (;;) {
    ++itsNextNumber;
    // The 16-bit counter turns to 0 after 65535. This also ends the loop when the list is full,
    // since FindFreeNumber then returns 0.
    if (itsNextNumber == 0) {
      itsWrapped = 1;
      itsNextNumber = FindFreeNumber();
      return itsNextNumber;
    }
    // Needed once the count has started again low: after 3 was given out and with 4 in use, the
    // next is 5.
    if (!IsNumberInUse(itsNextNumber)) return itsNextNumber;
  }
}

SInt32 CListMng::FindItem(UInt16 number) {
  // Number 0 leaves the current entry alone, while an unknown number clears the current index but
  // not the contents of itsCurrent.
  if (number == 0) return -1;
  const SInt32 i = IndexOfNumber(number);
  if (i >= 0)
    MakeCurrent(i);
  else
    itsCurrentIndex = -1;
  return i;
}

SInt32 CListMng::FindItem(Handle block) {
  if (!block) return -1;
  // The entries hold keys, so the handle is turned into its key once and compared with theirs. A
  // key of 0 matches nothing, or it would find the first item without data.
  const uint32_t key = itemdata::FindKey(block);
  for (SInt32 i = 0; key != 0 && i < itsCount; ++i) {
    uint8_t image[kTMemSize] = {0};
    PeekItemSize(i, image, kTMemSize);
    if (be::GetU32(image) == key) {
      MakeCurrent(i);
      return i;
    }
  }
  itsCurrentIndex = -1;
  return -1;
}

void CListMng::DisposeTM(TMem& entry) {
  if (entry.data) DisposeData(entry.data);
  // The swap flag, offset and size stay, so a block with a swap copy can be loaded again. Only the
  // passed copy changes; the caller stores it.
  entry.flags &= ~kTMInMemory;
}

void CListMng::DisposeTM1(TMem& entry) {
  // Without a swap copy the memory block is the only one, so it is kept.
  if (entry.flags & kTMHasSwap) DisposeTM(entry);
}

void CListMng::SetItem(SInt32 index, const TMem& entry) {
  // Lets callers store back without checking whether an entry is current.
  if (index == -1) return;
  uint8_t image[kTMemSize];
  PutTMem(image, entry);
  // Writes only the entry at the front of the item; what a larger item keeps behind it is
  // untouched.
  PokeItemSize(index, image, kTMemSize);
}

void CListMng::GetItem(SInt32 index, TMem& entry) {
  uint8_t image[kTMemSize];
  // Index -1 reads the first entry, whereas SetItem ignores it. A failed read gives a blank entry
  // instead of leftovers.
  if (PeekItemSize(index == -1 ? 0 : index, image, kTMemSize) != noErr) {
    entry = TMem();
    return;
  }
  entry = GetTMem(image);
}

short CListMng::LockData(UInt16 number, bool lock) {
  if (FindItem(number) < 0) return -1;
  if (lock)
    HLock(itsCurrent.data);
  else
    HUnlock(itsCurrent.data);
  return 0;
}

short CListMng::UnlockData(UInt16 number) { return LockData(number, false); }

short CListMng::LoadData(UInt16 number, UInt8 pinMask) {
  SInt32 index = FindItem(number);
  if (index < 0) return 1;
  short result = LoadData(pinMask);
  // Stored after a failure as well, so that the array agrees with whatever state the load left the
  // entry in.
  SetItem(index, itsCurrent);
  return result == 0 ? 0 : 1;
}

short CListMng::LoadDataIndex(SInt32 index, UInt8 pinMask) {
  if (index < 0 || index >= itsCount) return 1;
  MakeCurrent(index);
  short result = LoadData(pinMask);
  SetItem(index, itsCurrent);
  return result == 0 ? 0 : 1;
}

short CListMng::LoadData(UInt8 pinMask) {
  EntryInWork work(this, &itsCurrent);
  return LoadTmp(pinMask) == 0 ? 0 : 1;
}

short CListMng::UnloadData(UInt16 number) {
  SInt32 index = FindItem(number);
  if (index < 0) return 1;
  short result = UnloadData();
  SetItem(index, itsCurrent);
  return result;
}

short CListMng::UnloadData() {
  short result;
  {
    EntryInWork work(this, &itsCurrent);
    result = SaveTmp();
  }
  // The memory is freed only after a successful save; otherwise it may hold the only copy of the
  // data, and the item stays loaded.
  if (result == 0) DisposeTM(itsCurrent);
  return result;
}

short CListMng::UnloadAllData(UInt8 keepMask) {
  short sum = 0;
  for (SInt32 i = 0; i < itsCount; ++i) {
    UInt8 flags = FlagsAt(i);
    // A mask of 0 parks all loaded items, while kTMPinned spares the pinned ones. The results are
    // added up, so one failure does not stop the rest from being parked.
    if (!(flags & kTMInMemory) || (keepMask && (flags & keepMask))) continue;
    MakeCurrent(i);
    sum += UnloadData();
    SetItem(i, itsCurrent);
  }
  itsCurrentIndex = -1;
  return sum;
}

void CListMng::ResetCurrPage() {
  for (SInt32 i = 0; i < itsCount; ++i) SetFlagsAt(i, FlagsAt(i) & ~kTMPinned);
  // The working copy is cleared too, or the next SetItem would write the old pin back.
  itsCurrent.flags &= ~kTMPinned;
}

short CListMng::DeleteData(UInt16 number) {
  SInt32 index = FindItem(number);
  if (index < 0) return 1;
  // The virtual form runs while the entry is still in the array, so that an override can reach
  // what the data refers to. Only then does the entry go.
  DeleteData();
  RemoveItem(index);
  itsCurrentIndex = -1;
  EmptyTM(itsCurrent);
  return 0;
}

void CListMng::DeleteData() {
  {
    EntryInWork work(this, &itsCurrent);
    DeleteTM();
  }
  // The entry is left in the array without data; removing it is up to the caller.
  DisposeTM(itsCurrent);
}

void CListMng::DeleteAllData() {
  for (SInt32 i = 0; i < itsCount; ++i) {
    MakeCurrent(i);
    // The qualified call passes over overrides, whereas DeleteDataIndex calls the virtual form.
    CListMng::DeleteData();
  }
  RemoveItems(0, itsCount);
  itsCurrentIndex = -1;
  EmptyTM(itsCurrent);
}

void CListMng::DeleteDataIndex(SInt32 first, SInt32 count) {
  const SInt32 from = std::max<SInt32>(first, 0);
  // The range is cut to the list, in 64 bits so that a large count cannot overflow. With 10 items,
  // first 8 and count 5 give 8 and 9; first -2 and count 5 give 0 to 2.
  const SInt32 to = SInt32(std::min<int64_t>(int64_t(first) + count, itsCount));
  if (from >= to) return;
  const TMem kept = itsCurrent;
  const SInt32 keptIndex = itsCurrentIndex;
  for (SInt32 i = from; i < to; ++i) {
    MakeCurrent(i);
    DeleteData();
  }
  RemoveItems(from, to - from);
  // An entry in front of the range keeps its index and becomes current again. One inside it is
  // gone and one behind it has moved, so then none is current.
  if (keptIndex < first) {
    itsCurrent = kept;
    itsCurrentIndex = keptIndex;
  } else {
    itsCurrentIndex = -1;
    EmptyTM(itsCurrent);
  }
}

UInt16 CListMng::AddData(UInt8 pin) { return InsertData(itsCount, nullptr, pin); }

UInt16 CListMng::InsertData(SInt32 index, Handle block, UInt8 pin) {
  TMem entry;
  SetNewTM(entry);
  if (entry.number == 0) return 0;
  // Only the lowest bit of the argument decides whether the new item stays pinned.
  if (!(pin & 1)) entry.flags &= ~kTMPinned;
  entry.data = block ? block : NewHandle(0);
  if (!entry.data) return 0;
  if (!InsertEntry(index, entry)) {
    // On failure a block passed in still belongs to the caller; only one made here is freed.
    if (!block) DisposeHandle(entry.data);
    return 0;
  }
  return entry.number;
}

short CListMng::Dublicate() {
  // Meant for a current entry copied from another and still naming that one's swap block. The data
  // must be read through that place before the swap flag is cleared, and the save then gives the
  // entry a block of its own.
  if (LoadData(UInt8(0)) != 0) return 1;
  itsCurrent.flags &= ~kTMHasSwap;  // the old block stays with the item it was copied from
  short result = UnloadData();
  if (itsCurrentIndex >= 0) SetItem(itsCurrentIndex, itsCurrent);
  return result;
}

short CListMng::PasteClipboard(SInt16 refNum, UInt16& number) {
  const TMem kept = itsCurrent;
  const SInt32 keptIndex = itsCurrentIndex;

  TMem entry;
  SetNewTM(entry);
  number = entry.number;
  uint8_t image[kTMemSize];
  SInt32 count = kTMemSize;
  short result =
      FSRead(refNum, &count, image) == noErr && count == kTMemSize ? 0 : kStreamReadFailed;
  if (result == 0) {
    const TMem stored = GetTMemFromStream(image);
    // Only the size and the list bits come from the stream. The number is new in this list, and
    // the other flags are those of a new item.
    entry.size = stored.size;
    entry.flags |= stored.flags & kTMListBits;
    EntryInWork work(this, &entry);
    result = ReadData(refNum);
  }
  if (result == 0 && entry.number != 0 && InsertEntry(itsCount, entry)) {
    // Parked straight away, so pasting many items does not fill memory. If saving fails, SetItem
    // still records the data in memory.
    UnloadData();
    SetItem(itsCurrentIndex, itsCurrent);
  } else {
    if (result == 0) result = kStreamReadFailed;
    if (entry.data) DisposeHandle(entry.data);
  }

  // The pasted item does not become current; the caller reaches it through the returned number.
  itsCurrent = kept;
  itsCurrentIndex = keptIndex;
  return result;
}

short CListMng::CopyClipboard(SInt16 refNum, UInt16 number) {
  const TMem kept = itsCurrent;
  const SInt32 keptIndex = itsCurrentIndex;
  auto restore = [&] {
    itsCurrent = kept;
    itsCurrentIndex = keptIndex;
  };

  const SInt32 index = FindItem(number);
  if (index < 0) {
    restore();
    return 1;
  }
  short loaded = LoadData(UInt8(0));
  SetItem(index, itsCurrent);
  if (loaded != 0) {
    restore();
    return 1;
  }

  // The data goes out through a copy of the entry: the item's own offset still addresses its
  // swap block, which the park below relies on.
  TMem out = itsCurrent;
  short result = 0;
  {
    EntryInWork work(this, &out);
    out.size = GetUsedSizeTM();
    SInt32 pos = 0;
    result = GetFPos(refNum, &pos) == noErr ? 0 : kStreamWriteFailed;
    if (result == 0) {
      // The entry goes out directly ahead of its data, so the data starts one entry length after
      // the mark: with the mark at 100 the offset is 100 + kTMemSize.
      out.offset = pos + kTMemSize;
      uint8_t image[kTMemSize];
      PutTMemForStream(image, out);
      SInt32 count = kTMemSize;
      result =
          FSWrite(refNum, &count, image) == noErr && count == kTMemSize ? 0 : kStreamWriteFailed;
    }
    if (result == 0) result = WriteData(refNum);
  }

  UnloadData();
  SetItem(index, itsCurrent);
  restore();
  return result;
}

short CListMng::CopyData(CListMng& source, SInt32 first, SInt32 last, SInt32 at) {
  short result = 0;
  const SInt32 from = std::max<SInt32>(first, 0);
  const SInt32 to = std::min<SInt32>(last, source.itsCount - 1);
  SInt32 shift = 0;  // copying within one list moves the source items behind each copy up
  for (SInt32 k = from; k <= to; ++k) {
    const SInt32 sourceIndex = k + shift;
    Handle copy = nullptr;
    if (source.LoadDataIndex(sourceIndex, 0) == 0 && source.itsCurrent.data) {
      copy = source.itsCurrent.data;
      // HandToHand replaces the variable with a new handle of the same contents, so the source
      // keeps its own block and can park it.
      if (HandToHand(&copy) != noErr) copy = nullptr;
    }
    const UInt8 listBits = source.itsCurrent.flags & kTMListBits;
    source.UnloadData();
    source.SetItem(sourceIndex, source.itsCurrent);

    if (!copy) {
      // An unreadable source item becomes an empty one, so the copies keep their positions; the
      // result still reports the failure.
      copy = NewHandle(0);
      result = 1;
    }
    TMem entry;
    SetNewTM(entry);
    entry.flags = kTMInMemory | kTMChanged | listBits;
    entry.data = copy;
    if (entry.number == 0 || !copy || !InsertEntry(at, entry)) {
      if (copy) DisposeHandle(copy);
      result = 1;
      continue;
    }
    // Taken from the insertion, which may have moved an index lying outside the list.
    const SInt32 placed = itsCurrentIndex;
    UnloadData();
    SetItem(placed, itsCurrent);
    // Copying items 2 and 3 to index 0 of the same list: the first copy lands at 0 and pushes the
    // old item 3 to index 4, which is 3 plus a shift of 1. A copy placed further behind the source
    // item moves nothing still to be read.
    if (&source == this && placed <= sourceIndex + 1) ++shift;
    // The next copy goes right behind this one, which keeps the source order.
    at = placed + 1;
  }
  return result;
}
