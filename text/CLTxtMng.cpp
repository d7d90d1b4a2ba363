/*
 * Manages the paragraphs of a story as list entries whose blocks lie in memory or in a swap file.
 * One paragraph at a time is in work: itsCurrent is a copy of its list entry and itsCurrentIndex
 * its place, so changes to the copy have to be stored back with SetItem. LoadData brings a block
 * in and checks it, the character primitives edit it, and ParkCurrent saves and releases it. A
 * block holds head, override, tabs, runs and characters in that order; the flags tell which
 * optional parts exist, and the text closes with a carriage return.
 */
#include "text/CLTxtMng.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "foundation/Alerts.h"
#include "foundation/AnimCursor.h"
#include "platform/Files.h"
#include "platform/MacRoman.h"
#include "platform/Memory.h"

namespace {

// Leaves room for the closing return within the 16-bit character count.
constexpr SInt32 kImportLineMax = 65000;
constexpr SInt32 kImportCutStep = 2000;
// The flag bits that describe a block's layout. They have to travel with the block, since offsets
// are computed from them.
constexpr UInt8 kParagBits = kParagRuns | kParagOverride | kParagTabs;
// An empty paragraph's block: sheet 0, one carriage return, no runs.
constexpr uint8_t kEmptyParag[] = {0, 0, 0, 0, 0, 1, 0, 0, kParagEnd};

// Writes `size` bytes at the file mark and records the mark as the entry's offset.
short WriteAtMark(SInt16 refNum, const void* bytes, TMem& entry) {
  SInt32 count = entry.size;
  if (GetFPos(refNum, &entry.offset) != noErr) return CStoreMng::kStreamWriteFailed;
  if (count == 0) return 0;
  return FSWrite(refNum, &count, bytes) == noErr && count == entry.size
             ? 0
             : CStoreMng::kStreamWriteFailed;
}

// A loaded paragraph's head, blocks and characters; the rest of its block is room to grow.
SInt32 UsedParagSize(const TMem& entry) {
  if (!entry.data) return 0;
  const SInt32 size = GetHandleSize(entry.data);
  if (size < kParagHeadSize) return size;
  const auto* block = reinterpret_cast<const uint8_t*>(*entry.data);
  return std::min(size, paragblock::CharStart(block, entry.flags) + paragblock::CharCount(block));
}

}  // namespace

CLTxtMng::CLTxtMng(CTFileMng* fileMng) : CListMng(fileMng) {}

CLTxtMng::~CLTxtMng() {
  DisposeRgn(itsSelectRgn);
  DisposeList();
}

// --- The paragraph in work ---

bool CLTxtMng::IsParagLoaded() const {
  // Being in memory is not enough: the block must also be big enough for the characters its head
  // claims. The accessors and primitives rely on this test and otherwise give null or a default,
  // or do nothing.
  if (itsCurrentIndex < 0 || !(itsCurrent.flags & kTMInMemory) || !itsCurrent.data) return false;
  const SInt32 size = GetHandleSize(itsCurrent.data);
  return size >= kParagHeadSize &&
         paragblock::CharStart(Block(), itsCurrent.flags) + paragblock::CharCount(Block()) <= size;
}

// Points into a relocatable handle, so it has to be fetched again after anything that may resize
// the block.
uint8_t* CLTxtMng::Block() const { return reinterpret_cast<uint8_t*>(*itsCurrent.data); }

const uint8_t* CLTxtMng::GetParagBlock() const { return IsParagLoaded() ? Block() : nullptr; }

UInt16 CLTxtMng::GetCharCount() const {
  return IsParagLoaded() ? paragblock::CharCount(Block()) : 0;
}

UInt16 CLTxtMng::GetCharOffset() const {
  return IsParagLoaded() ? UInt16(paragblock::CharStart(Block(), itsCurrent.flags))
                         : kParagHeadSize;
}

// 0 means that there are no runs, as offset 0 belongs to the head.
UInt16 CLTxtMng::GetRunOffset() const {
  return itsCurrent.flags & kParagRuns ? paragblock::RunBlockStart(itsCurrent.flags) : 0;
}

UInt16 CLTxtMng::GetOverrideOffset() const {
  return itsCurrent.flags & kParagOverride ? kParagHeadSize : 0;
}

UInt16 CLTxtMng::GetTabOffset() const {
  return itsCurrent.flags & kParagTabs
             ? paragblock::RunBlockStart(itsCurrent.flags & kParagOverride)
             : 0;
}

void CLTxtMng::RefreshCurrent() {
  if (itsCurrentIndex >= 0) GetItem(itsCurrentIndex, itsCurrent);
}

short CLTxtMng::CheckCurrentBlock() {
  const Handle h = itsCurrent.data;
  if (h &&
      paragblock::IsSound(reinterpret_cast<const uint8_t*>(*h), GetHandleSize(h), itsCurrent.flags))
    return 0;
  DisposeTM(itsCurrent);
  return kDamagedParagraph;
}

// --- Storage ---

short CLTxtMng::LoadData(UInt8 pinMask) {
  // The flags from before the load decide whether a check is due; if it fails they are put back
  // without the in-memory bit.
  const UInt8 flags = itsCurrent.flags;
  short result;
  {
    EntryInWork work(this, &itsCurrent);
    result = LoadTmp(pinMask);
  }
  // A block read from the swap file may come from a document: it is checked before use.
  if (result == 0 && (!(flags & kTMInMemory) || !itsCurrent.data)) {
    result = CheckCurrentBlock();
    if (result != 0) itsCurrent.flags = flags & ~kTMInMemory;
  }
  return result;
}

short CLTxtMng::UnloadData() {
  if (!(itsCurrent.flags & kTMInMemory)) return 0;
  itsCurrent.flags |= kTMChanged;
  short result;
  {
    EntryInWork work(this, &itsCurrent);
    result = SaveTmp();
  }
  // The block is released only after a successful save, so a failed one leaves the text in memory.
  if (result == 0) DisposeTM(itsCurrent);
  return result;
}

short CLTxtMng::ParkCurrent() {
  const short result = UnloadData();
  if (itsCurrentIndex >= 0) SetItem(itsCurrentIndex, itsCurrent);
  return result;
}

UInt16 CLTxtMng::InsertData(SInt32 index, Handle block, UInt8 pin) {
  const UInt16 number = CListMng::InsertData(index, block, pin);
  if (number == 0) return 0;
  if (block) return number;
  MakeEmptyParag();
  // MakeEmptyParag reports no result; a count other than 1 shows that it failed, and the new entry
  // is taken out again.
  if (GetCharCount() != 1) {
    DeleteDataIndex(itsCurrentIndex, 1);
    return 0;
  }
  return number;
}

void CLTxtMng::MakeEmptyParag() {
  SetHandleSize(itsCurrent.data, kParagHeadSize);
  if (!MemErr(MemError())) return;
  // Head and flags are cleared before the insertion, which finds the text through them. Inserting
  // also advances itsCurrChar, hence the reset below.
  std::memset(*itsCurrent.data, 0, kParagHeadSize);
  itsCurrent.flags &= ~kParagBits;
  InsertItemCh(0, kParagEnd);
  itsCurrChar = 0;
  SetItem(itsCurrentIndex, itsCurrent);
}

short CLTxtMng::Dublicate() {
  short sum = 0;
  for (SInt32 i = 0; i < itsCount; ++i) {
    MakeCurrent(i);
    sum += CListMng::Dublicate();
  }
  return sum;
}

short CLTxtMng::CopyClipboard(SInt16 refNum, UInt16) {
  short sum = 0;
  for (SInt32 i = 0; i < itsCount; ++i) sum += CListMng::CopyClipboard(refNum, NumberAt(i));
  RefreshCurrent();
  return sum;
}

SInt32 CLTxtMng::GetUsedSizeTM() { return UsedParagSize(*itsTM); }

short CLTxtMng::PasteClipboard(SInt16 refNum, UInt16& count) {
  const SInt32 keptIndex = itsCurrentIndex;
  short result = 0;
  // A read that failed leaves the file mark inside a block: nothing after it is read.
  for (UInt16 k = 0; k < count && result == 0; ++k) {
    UInt16 number = 0;
    result = CListMng::PasteClipboard(refNum, number);
    if (result != 0) break;
    const SInt32 index = FindItem(number);
    result = LoadData(UInt8(0));
    // LoadData does not check a block that is already in memory, so a pasted one is checked here
    // in any case.
    if (result == 0) result = CheckCurrentBlock();
    if (result == 0) {
      ParkCurrent();
    } else {
      DeleteDataIndex(index, 1);
    }
  }
  itsCurrentIndex = keptIndex;
  RefreshCurrent();
  return result;
}

// Tests the whole table before changing any of it, so a rejected table stays as it came. Numbers
// must be unique and not 0, and each block must lie within the swap file.
short CLTxtMng::CheckStoredEntries(Handle entries, SInt32 swapSize) {
  const SInt32 bytes = entries ? GetHandleSize(entries) : 0;
  if (bytes <= 0 || bytes % kTMemSize != 0) return kDamagedParagraph;
  auto* images = reinterpret_cast<uint8_t*>(*entries);
  const SInt32 count = bytes / kTMemSize;

  std::vector<bool> numberUsed(65536, false);
  std::vector<std::pair<SInt32, SInt32>> ranges;
  for (SInt32 i = 0; i < count; ++i) {
    const TMem entry = GetTMemFromStream(images + size_t(i) * kTMemSize);
    if (entry.number == 0 || numberUsed[entry.number]) return kDamagedParagraph;
    numberUsed[entry.number] = true;
    // The smallest block is a head and one character. The sum is taken in 64 bits because offset
    // plus size could overflow SInt32.
    if (entry.size < kParagHeadSize + 1 || entry.offset < 0 ||
        int64_t(entry.offset) + entry.size > swapSize)
      return kDamagedParagraph;
    ranges.emplace_back(entry.offset, entry.size);
  }
  // Two paragraphs sharing bytes would lose data when one of them is parked again.
  std::sort(ranges.begin(), ranges.end());
  // With the ranges sorted by offset, comparing neighbours is enough: offset 0 with size 100
  // clashes with offset 80, but not with offset 100.
  for (size_t i = 1; i < ranges.size(); ++i)
    if (int64_t(ranges[i - 1].first) + ranges[i - 1].second > ranges[i].first)
      return kDamagedParagraph;

  for (SInt32 i = 0; i < count; ++i) {
    uint8_t* image = images + size_t(i) * kTMemSize;
    TMem entry = GetTMemFromStream(image);
    // Only the layout bits are kept from the stored flags; a stored in-memory bit would claim a
    // block that has not been loaded.
    entry.flags = (entry.flags & kParagBits) | kTMHasSwap;
    PutTMemForStream(image, entry);
  }
  return 0;
}

// Loads each paragraph for the sake of the check in LoadData, then drops the blocks that were not
// in memory before.
short CLTxtMng::CheckParagraphs() {
  for (SInt32 i = 0; i < itsCount; ++i) {
    MakeCurrent(i);
    const bool wasInMemory = itsCurrent.flags & kTMInMemory;
    const short result = LoadData(UInt8(0));
    if (result == 0 && !wasInMemory) DisposeTM1(itsCurrent);
    SetItem(i, itsCurrent);
    if (result != 0) return result;
  }
  itsCurrentIndex = -1;
  return 0;
}

// Writes the paragraphs first and then the table of their entries, since the table needs their
// offsets; its own place goes to itsSaved. A position of -1 writes from the current file mark. The
// result adds the number of unreadable paragraphs to the write codes.
short CLTxtMng::Write(SInt16 refNum, SInt32 position) {
  if (position != -1 && SetFPos(refNum, fsFromStart, position) != noErr) return kStreamWriteFailed;
  short failures = 0;
  short codes = 0;
  std::vector<uint8_t> entries(size_t(itsCount) * kTMemSize);
  for (SInt32 i = 0; i < itsCount; ++i) {
    MakeCurrent(i);
    const bool wasInMemory = itsCurrent.flags & kTMInMemory;
    // This copy takes the offset in the written file, while itsCurrent keeps the one of its own
    // swap data.
    TMem stored = itsCurrent;
    if (LoadData(UInt8(0)) == 0) {
      stored.size = UsedParagSize(itsCurrent);
      stored.flags = itsCurrent.flags;
      codes += WriteAtMark(refNum, Block(), stored);
      if (!wasInMemory) DisposeTM1(itsCurrent);
    } else {
      // The file still gets a paragraph there, so that the story reads back.
      ++failures;
      stored.size = sizeof(kEmptyParag);
      stored.flags &= ~kParagBits;
      codes += WriteAtMark(refNum, kEmptyParag, stored);
    }
    SetItem(i, itsCurrent);
    stored.flags &= kParagBits | kTMHasSwap;
    PutTMemForStream(entries.data() + size_t(i) * kTMemSize, stored);
  }

  TMem array;
  array.size = SInt32(entries.size());
  codes += WriteAtMark(refNum, entries.data(), array);
  itsSaved = array;
  itsCurrentIndex = -1;
  return failures + codes;
}

// --- Moving between paragraphs ---

bool CLTxtMng::LoadParag(SInt32 index) { return LoadDataIndex(index, 0) != 0; }

// LoadParag is true when loading fails, so 0 is success here and an index of -1 counts as failure.
SInt32 CLTxtMng::SetCurrParagInd(SInt32 index) {
  if (index == -1) return 1;
  return LoadParag(index) ? 1 : 0;
}

// Copies the whole paragraph behind itself, then cuts the tail from the first and the start from
// the second. With "Hello" and its return, pos 2 leaves "He" and "llo", each with a closing
// return. At or behind the return there is nothing to divide, and an empty paragraph is inserted
// instead.
void CLTxtMng::SplitParag(UInt16 pos) {
  const SInt32 first = itsCurrentIndex;
  const UInt16 count = GetCharCount();
  if (pos + 1 >= count) {
    InsertData(first + 1, nullptr, 1);
    return;
  }
  if (CopyData(*this, first, first, first + 1) != 0 || LoadParag(first)) return;
  CharWasDeleted(pos, UInt16(count - pos));
  DeleteItemCh(pos, UInt16(count - 1), 1);
  SetItem(first, itsCurrent);
  if (LoadParag(first + 1)) return;
  if (pos > 0) {
    CharWasDeleted(0, pos);
    DeleteItemCh(0, UInt16(pos - 1), 1);
  }
  itsCurrChar = 0;
  SetItem(first + 1, itsCurrent);
}

// --- Plain text ---

short CLTxtMng::ImportLine(const char* chars, SInt32 n) {
  do {
    // A long line is cut in steps: 70000 goes down to 64000 and leaves 6000 for the next round.
    // The loop body runs at least once, so an empty line still becomes a paragraph.
    SInt32 piece = n;
    while (piece > kImportLineMax) piece -= kImportCutStep;
    if (InsertData(itsCurrentIndex + 1, nullptr, 1) == 0) return kSwapWriteFailed;
    InsertBlockCh(0, chars, UInt16(piece));
    // InsertBlockCh refuses silently; the count, which includes the closing return, tells whether
    // the piece went in.
    if (GetCharCount() != piece + 1) return kSwapWriteFailed;
    AnimCursor::SpinCursor();
    const short result = ParkCurrent();
    if (result != 0) return result;
    chars += piece;
    n -= piece;
  } while (n > 0);
  return 0;
}

short CLTxtMng::ImportText(Handle text, UInt8 replace) {
  if (!text) return 0;
  if (replace) {
    UnloadAllData(0);
    itsCurrentIndex = -1;
  } else {
    if (!IsParagLoaded() && SetCurrParagInd(std::max<SInt32>(itsCurrentIndex, 0)) != 0)
      return kNothingToLoad;
    SplitParag(itsCurrChar);
    // Steps back to the first half, so that the imported lines go between the two halves.
    --itsCurrentIndex;
  }

  // The text is copied out first: the lines become blocks of their own.
  const std::vector<char> chars(*text, *text + GetHandleSize(text));
  const SInt32 size = SInt32(chars.size());
  SInt32 lineStart = 0;
  for (SInt32 i = 0; i < size; ++i) {
    if (chars[size_t(i)] != 13 && chars[size_t(i)] != 10) continue;
    const short result = ImportLine(chars.data() + lineStart, i - lineStart);
    if (result != 0) return result;
    if (chars[size_t(i)] == 10 && i + 1 < size && chars[size_t(i) + 1] == 13) ++i;
    lineStart = i + 1;
  }
  // A last line without a break is still imported, while a break at the very end adds no empty
  // paragraph.
  return lineStart < size ? ImportLine(chars.data() + lineStart, size - lineStart) : 0;
}

short CLTxtMng::ExportText(SInt16 refNum) {
  short result = 0;
  for (SInt32 i = 0; i < itsCount; ++i) {
    if (LoadParag(i)) {
      ++result;
      continue;
    }
    std::string line = MacRomanToUtf8(
        std::string_view(reinterpret_cast<const char*>(Chars()), size_t(GetCharCount())));
    std::replace(line.begin(), line.end(), '\r', '\n');
    // The length is taken after the conversion, since one Mac Roman character can need several
    // bytes in UTF-8.
    const SInt32 count = SInt32(line.size());
    SInt32 written = count;
    if (FSWrite(refNum, &written, line.data()) != noErr || written != count)
      result += kStreamWriteFailed;
    ParkCurrent();
  }
  return result;
}

short CLTxtMng::Text2Handle(Handle& out) {
  SetAutoWatchCursor();
  Handle joined = NewHandle(0);
  short result = joined ? 0 : 1;
  for (SInt32 i = 0; result == 0 && i < itsCount; ++i) {
    if (LoadParag(i)) continue;
    // The last paragraph gives up its closing return, so the joined text has returns only between
    // paragraphs.
    const SInt32 n = GetCharCount() - (i == itsCount - 1 ? 1 : 0);
    if (PtrAndHand(Chars(), joined, n) != noErr) result = 1;
  }
  UnloadAllData(0);
  SetArrowCursor();
  if (result != 0 && joined) {
    DisposeHandle(joined);
    joined = nullptr;
  }
  // On success the caller owns the handle; on failure it gets null.
  out = joined;
  return result;
}

// --- Character primitives ---

bool CLTxtMng::IncreaseHandle(UInt16 n) {
  if (!IsParagLoaded()) return false;
  const SInt32 size = GetHandleSize(itsCurrent.data);
  if (size - GetCharOffset() > SInt32(GetCharCount()) + n) return true;
  // Grows by at least n in steps of 256: n = 1 adds 256 bytes, n = 300 adds 512.
  const SInt32 grow = n <= 256 ? 256 : 256 * (n / 256 + 1);
  SetHandleSize(itsCurrent.data, size + grow);
  return MemErr(MemError());
}

// Has to run before the character count is lowered, as it subtracts n itself. It shrinks only if
// more than 256 bytes would be spare, and by less than what was freed when n is large: n = 1000
// gives 256 * (3 - 1) = 512.
void CLTxtMng::DecreaseHandle(UInt16 n) {
  if (n == 0 || !IsParagLoaded()) return;
  const SInt32 size = GetHandleSize(itsCurrent.data);
  const SInt32 room = size - GetCharOffset();
  if (SInt32(GetCharCount()) - n < room - 256) {
    const SInt32 shrink = n <= 256 ? 256 : 256 * (n / 256 - 1);
    if (shrink > 0 && size - shrink > 255) SetHandleSize(itsCurrent.data, size - shrink);
  }
}

void CLTxtMng::InsertItemCh(UInt16 pos, char c) { InsertBlockCh(pos, &c, 1); }

// `chars` must lie outside this paragraph's block, which may move and whose text is shifted here.
// itsCurrChar advances by n wherever the insertion takes place.
void CLTxtMng::InsertBlockCh(UInt16 pos, const char* chars, UInt16 n) {
  if (n == 0 || !IsParagLoaded()) return;
  const UInt16 count = GetCharCount();
  // Nothing goes behind the closing carriage return, and the count must not wrap.
  if (pos > count || (pos == count && count > 0 && Chars()[count - 1] == kParagEnd)) return;
  if (SInt32(count) + n > 0xFFFF || !IncreaseHandle(n)) return;
  uint8_t* text = Chars();
  std::memmove(text + pos + n, text + pos, count - pos);
  std::memcpy(text + pos, chars, n);
  paragblock::SetCharCount(Block(), UInt16(count + n));
  itsCurrChar = UInt16(itsCurrChar + n);
}

// `to` is inclusive. With `keep` the closing return stays even if the range covers it: for count
// 6, from 2 and to 5, end becomes 5 and three characters go. In that case itsCurrChar is left to
// the caller.
void CLTxtMng::DeleteItemCh(UInt16 from, UInt16 to, UInt8 keep) {
  if (!IsParagLoaded()) return;
  const int count = GetCharCount();
  if (from > count - 1 || to < from) return;
  const int last = count - 1 - (keep ? 1 : 0);
  int end = to + 1;  // exclusive
  if (to > last) {
    end = count - 1;
    if (from >= end) return;
  }
  const int n = end - from;
  uint8_t* text = Chars();
  std::memmove(text + from, text + end, size_t(count - end));
  DecreaseHandle(UInt16(n));
  paragblock::SetCharCount(Block(), UInt16(count - n));
  if (!keep) SetCurrCharPos(UInt16(std::max(0, itsCurrChar - n)), 1);
}

void CLTxtMng::SetCurrCharPos(UInt16 pos, UInt8 how) {
  const UInt16 count = GetCharCount();
  // The last position allowed is that of the last character; with no paragraph loaded, `pos` is
  // taken as given.
  itsCurrChar = count > 0 ? std::min<UInt16>(pos, UInt16(count - 1)) : pos;
  if (!IsParagLoaded()) return;
  const UInt16 mapped = GetLayoutPos(itsCurrChar, itsCurrentIndex, how);
  // 0xFFFF means that the layout gave no position, so the limited one stands.
  if (mapped != 0xFFFF) itsCurrChar = mapped;
}
