// The selection: sort keys, rebuilding the index under the category selection and the find
// settings, the record tests, the find walks, quick find and the category operations.
#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>
#include <optional>
#include <vector>

#include "database/BaseProgress.h"
#include "database/QWBase.h"
#include "database/QWBaseDocument.h"
#include "database/RecordsScan.h"
#include "foundation/Numbers.h"
#include "foundation/TextCompare.h"
#include "platform/MacRoman.h"
#include "platform/Resources.h"

namespace {

constexpr SInt32 kPrefixProgressThreshold = 63000;
constexpr short kFinderMessages = 950;
constexpr SInt32 kCategoryMask = (1 << kCategoryBits) - 1;
// A search walks this many records one by one before it reads the whole file instead, when
// the records left to walk are at least the file's records over the factor: an image met in
// file order costs a few times less than one met in index order.
constexpr SInt32 kSearchStepsAlone = 64;
constexpr SInt32 kSearchScanFactor = 4;

bool Contains(const unsigned char* value, const unsigned char* t, const TextFold& fold) {
  return FindFolded(value + 1, value[0], t + 1, t[0], fold) >= 0;
}

bool BeginsWith(const unsigned char* value, const unsigned char* t, const TextFold& fold) {
  return value[0] >= t[0] && FindFolded(value + 1, t[0], t + 1, t[0], fold) == 0;
}

bool EndsWith(const unsigned char* value, const unsigned char* t, const TextFold& fold) {
  return value[0] >= t[0] && FindFolded(value + 1 + value[0] - t[0], t[0], t + 1, t[0], fold) == 0;
}

// The fields of the data-entry view, which find and search look at.
const std::vector<SInt32>& EntryFields() {
  static const std::vector<SInt32> fields = [] {
    std::vector<SInt32> ids;
    for (SInt32 id = 1; id <= kBaseFieldCount; ++id)
      if (getBaseFieldAttr(id)->orderV1 != 0) ids.push_back(id);
    return ids;
  }();
  return fields;
}

// The same as a table by field id.
const std::array<bool, kBaseFieldCount + 1>& IsEntryField() {
  static const std::array<bool, kBaseFieldCount + 1> table = [] {
    std::array<bool, kBaseFieldCount + 1> t{};
    for (SInt32 id : EntryFields()) t[size_t(id)] = true;
    return t;
  }();
  return table;
}

// Whether a field of the data-entry view in a sound image holds the text, case and accents
// ignored. The fields lie one after another, so their bytes are searched as one text; a place
// found across the end of a field or in another field does not count, and the search goes on
// behind it.
bool SearchImage(const UInt8* image, const unsigned char* text) {
  const long n = text[0];
  if (n == 0) return true;
  const auto& entry = IsEntryField();
  const UInt8* lengths = image + 8;
  const UInt8* fields = image + kRecordHeaderSize;
  const long total = FieldBytesTotal(image);
  SInt32 id = 1;
  long fieldEnd = lengths[0];
  for (long from = 0;;) {
    long found = FindFolded(fields + from, total - from, text + 1, n, FoldLetters());
    if (found < 0) return false;
    long at = from + found;
    while (at >= fieldEnd) fieldEnd += lengths[id++];
    if (entry[size_t(id)] && at + n <= fieldEnd) return true;
    from = at + 1;
  }
}

// Reading ahead on a forward walk of the index: the images of the entries some steps ahead in
// the cursor's leaf are asked of memory early. The walk goes through the records in key order,
// all over the file, and would otherwise wait on memory for nearly every image.
class ReadAhead {
 public:
  ReadAhead(CBplus& index, const RecordsFileCache& file) : index_(index), file_(file) {}
  // After each step of the walk.
  void Step() {
    if (used_ < have_) {
      if (used_ + kDistance < have_) file_.Prefetch(next_[size_t(used_ + kDistance)]);
      ++used_;
      return;
    }
    have_ = index_.leaf_positions_after(next_.data(), int(next_.size()));
    used_ = 0;
    for (int i = 0; i < std::min(kDistance, have_); ++i) file_.Prefetch(next_[size_t(i)]);
  }

 private:
  static constexpr int kDistance = 8;
  CBplus& index_;
  const RecordsFileCache& file_;
  std::array<SInt32, kIndexSplitSize / kIndexEntryFixedSize> next_;  // a leaf's entries at most
  int have_ = 0, used_ = 0;
};

// The search's results for every record of the records file, found by reading the file once
// in file order. A long walk through the index meets the records all over the file and would
// wait on memory for nearly every one; read in order, the same images take a fraction of
// that. Each record start is kept in a byte per 32 bytes of the file (records are longer than
// that, so no two share one): its place in those 32 bytes, and whether its image holds the
// text. A position the reading did not meet as a sound, live image is not known here.
class SearchedFile {
 public:
  enum Result { kUnknown, kFails, kPasses };

  SearchedFile(RecordsFileCache& file, SInt32 first, SInt32 end, SInt32 imageSize,
               const unsigned char* text)
      : first_(first), marks_(size_t(std::max<SInt32>(end - first, 0) / 32 + 1)) {
    auto buffer = std::vector<UInt8>(size_t(imageSize));
    for (SInt32 pos = first; end - pos >= kRecordMinSize;) {
      SInt32 count = std::min(end - pos, imageSize);
      const UInt8* image = file.PeekUpTo(pos, &count);
      SInt32 stored = image ? SoundImageSize(image, count, imageSize) : -1;
      if (stored < 0) {
        // Across the end of a page, or damaged: then the reading stops there.
        count = std::min(end - pos, imageSize);
        if (file.Read(pos, buffer.data(), &count) != noErr) break;
        image = buffer.data();
        stored = SoundImageSize(image, count, imageSize);
        if (stored < 0) break;
      }
      if (!(image[1] & kRecordDeleted)) {
        const SInt32 at = pos - first;
        marks_[size_t(at / 32)] = UInt8((at % 32 + 1) | (SearchImage(image, text) ? kPassMark : 0));
      }
      pos += stored;
    }
  }

  Result At(SInt32 pos) const {
    const SInt32 at = pos - first_;
    if (at < 0 || size_t(at / 32) >= marks_.size()) return kUnknown;
    const UInt8 mark = marks_[size_t(at / 32)];
    if ((mark & ~kPassMark) != at % 32 + 1) return kUnknown;
    return mark & kPassMark ? kPasses : kFails;
  }

 private:
  static constexpr UInt8 kPassMark = 0x80;
  SInt32 first_;
  std::vector<UInt8> marks_;
};

bool OnlyBlanks(const unsigned char* value) {
  return std::all_of(value + 1, value + 1 + value[0], [](unsigned char c) { return c == ' '; });
}

void CopyText(char* key, const unsigned char* text) {
  std::memcpy(key, text + 1, text[0]);
  key[text[0]] = 0;
}

}  // namespace

// ---- Keys ----

void CQWBase::SetSortField(const TBaseSort& sort) {
  itsSort = sort;
  itsIndex.SetDescending(sort.descending != 0);
}

SInt32 CQWBase::GetKeyLen() const {
  SInt32 sum = 0;
  for (SInt32 id : itsSort.fields)
    if (id > 0) sum += BaseFieldID2Len(id);
  return 2 * (sum + 14);
}

SInt32 CQWBase::MakeIndexStr(char* key, SInt32 length, SInt32 fieldID, const UInt8* image) const {
  if (fieldID <= 0 || fieldID > kBaseFieldCount) return length;
  SInt32 n = 0;
  const UInt8* value = FieldBytes(image, fieldID, &n);
  SInt32 room = kMaxKeyLength - std::min(length, kMaxKeyLength);
  SInt32 taken = std::min(n, room);
  std::memcpy(key + length, value, size_t(taken));
  length += taken;
  // A value shorter than its field's maximum is followed by a blank.
  if (n < BaseFieldID2Len(fieldID) && taken < room) key[length++] = ' ';
  return length;
}

SInt32 CQWBase::BuildKey(const UInt8* image, char* key) const {
  SInt32 length = 0;
  if (itsSort.mailSort != 0) {
    SInt32 zipLength = 0, stateLength = 0;
    const UInt8* zip = FieldBytes(image, kFieldZipCode, &zipLength);
    const UInt8* state = FieldBytes(image, kFieldState, &stateLength);
    length = 1 + 13 + 4;
    std::memset(key, ' ', size_t(length));
    std::memcpy(key + 1, zip, size_t(std::min<SInt32>(zipLength, 13)));
    std::memcpy(key + 14, state, size_t(std::min<SInt32>(stateLength, 4)));
  } else {
    for (SInt32 id : itsSort.fields) {
      length = MakeIndexStr(key, length, id, image);
      if (length > 0 && UInt8(key[0]) < 128) key[0] = char(std::tolower(UInt8(key[0])));
    }
  }
  key[length] = 0;
  return length;
}

void CQWBase::MakeIndexEntry(bool useCurrent) {
  BuildKey((useCurrent ? itsCurrent : itsWork).GetImage(), itsEntry.key);
  itsEntry.recordPos = useCurrent ? itsCurrPos : itsWorkPos;
}

// ---- Categories ----

SInt32 CQWBase::CalcOperationMask(const CategorySelection& selection) {
  SInt32 mask = 0;
  for (int i = 1; i <= kCategoryCount; ++i)
    if (selection[size_t(i)] != 0) mask |= 1 << (i - 1);
  return mask;
}

SInt32 CQWBase::InvertMask(SInt32 bits, SInt32 mask) { return bits ^ (mask & kCategoryMask); }

bool CQWBase::RangeKey(short mode, SInt32 mask) const {
  if (mode == 0) return true;  // without reading the record's bits
  SInt32 bits = itsCurrent.GetProp();
  bool selected = (bits & 1) != 0, other = (bits & mask) != 0;
  switch (mode) {
    case 0: return true;
    case 1: return selected;
    case 2: return other;
    case 3: return other && selected;
    default: return false;
  }
}

bool CQWBase::SelectsEveryRecord(const CategorySelection& selection) {
  return selection[0] != 0 || CalcOperationMask(selection) == 0;
}

bool CQWBase::FindCategories(const CategorySelection& selection) const {
  if (SelectsEveryRecord(selection)) return RangeKey(0, 0);
  SInt32 bits = CalcOperationMask(selection);
  SInt32 others = bits & ~1;
  short mode = (bits & 1) ? (others ? 3 : 1) : 2;
  return RangeKey(mode, others);
}

// ---- Record tests ----

short CQWBase::FindData(const TFindData& find, short set) {
  const auto& strings = set == 0 ? find.findStrings : find.selectStrings;
  Str255 value;
  for (SInt32 id : EntryFields()) {
    const unsigned char* needle = strings[size_t(id - 1)].data();
    if (needle[0] == 0) continue;
    itsCurrent.GetField(id, value);
    if (!Contains(value, needle, FoldLetters())) return 0;
  }
  return FindCategories(set == 0 ? find.findCategories : find.selectCategories) ? 1 : 0;
}

short CQWBase::SeachData(const TFindData& find, short) {
  return SearchImage(itsCurrent.GetImage(), find.searchText.data()) ? 1 : 0;
}

short CQWBase::QueryData(const TFindData& find) {
  Str255 v;
  itsCurrent.GetField(find.queryField, v);
  const unsigned char* t = find.queryText.data();
  SInt32 number = 0;
  if (find.queryCondition >= 6 && find.queryCondition <= 9) ZorStringToNum(t, &number);
  bool pass = true;
  switch (find.queryCondition) {
    case 0: pass = BeginsWith(v, t, FoldCase()); break;
    case 1: pass = EndsWith(v, t, FoldCase()); break;
    case 2: pass = Contains(v, t, FoldCase()); break;
    case 3: pass = !Contains(v, t, FoldCase()); break;
    case 4: pass = CompareText(v + 1, v[0], t + 1, t[0], true, true) > 0; break;
    case 5: pass = CompareText(v + 1, v[0], t + 1, t[0], true, true) < 0; break;
    case 6: pass = v[0] == number; break;
    case 7: pass = v[0] != number; break;
    case 8: pass = v[0] > number; break;
    case 9: pass = v[0] < number; break;
    case 10: pass = OnlyBlanks(v); break;
    case 11: pass = !OnlyBlanks(v); break;
    default: break;
  }
  return pass && FindCategories(find.queryCategories) ? 1 : 0;
}

bool CQWBase::HasFindTests(const TFindData& find) {
  for (SInt32 digits = find.operation; digits > 0; digits /= 10)
    if (digits % 10 >= 1 && digits % 10 <= 3) return true;
  return false;
}

bool CQWBase::PassesFindDigits(const TFindData& find) {
  for (SInt32 digits = find.operation; digits > 0; digits /= 10) {
    short pass = 1;
    switch (digits % 10) {
      case 1: pass = FindData(find, 1); break;
      case 2: pass = SeachData(find, 1); break;
      case 3: pass = QueryData(find); break;
      default: break;
    }
    if (!pass) return false;
  }
  return true;
}

// ---- Rebuilding the selection ----

void CQWBase::Setup(const CategorySelection& selection, const TFindData& find) {
  CQWBaseWorking busy(kBaseTextRebuilding, true);
  itsCache.Save_cache();
  itsCache.Del_cache(-2);
  ForgetFile();  // the records file may have been repaired behind the engine's back
  EraseCurrent();
  itsWorkNum = itsWorkPos = -1;
  CreateIndex(itsSpec);
  itsDeletedRecords = itsLiveRecords = itsEmptyRecords = 0;
  // The stored count may be damaged: no more records than the file can hold need keys.
  SInt64 records = std::clamp<SInt64>(itsAllRecords, 0, FileLength() / kRecordMinSize);
  if (IsFreeDisk(IndexRoom(itsSort, SInt32(records)))) return;

  bool countGarbage = itsMemoGarbage < 0;
  SInt32 garbage = 0;
  // Only the category test and the find tests look into the current record; the keys are
  // made straight from the images.
  bool testRecords = !SelectsEveryRecord(selection) || HasFindTests(find);
  IndexKeys keys;  // added together, so that the index is built in one go
  // Room for the count known so far, which the file's length bounds, as does the limit.
  SInt32 expected =
      std::min({itsAllRecords, kMaxLiveRecords, (FileLength() - itsFirstPos) / kRecordMinSize});
  keys.Reserve(size_t(std::max<SInt32>(expected, 0)));
  char key[kIndexKeySize];
  itsAllRecords = 0;
  RecordsScan scan(itsRefNum, itsFirstPos, FileLength(), itsImageSize);
  SInt32 pos = 0, size = 0;
  const UInt8* image = nullptr;
  while (scan.Next(&pos, &image, &size)) {
    ++itsAllRecords;
    UInt8 flags = image[1];
    if (flags & kRecordDeleted) {
      ++itsDeletedRecords;
      if (countGarbage) {
        itsScratch.LoadImage(image, size_t(size));
        garbage += itsScratch.getMemoSize(kFieldImage) + itsScratch.getMemoSize(kFieldNote);
      }
      continue;
    }
    if ((flags & kRecordEmpty) && itsEmptyToDeleted) {
      const UInt8 head[2] = {image[0], UInt8(flags | kRecordDeleted)};
      Write_if(pos, head, 2);
      ++itsDeletedRecords;
      continue;
    }
    if (flags & kRecordEmpty) ++itsEmptyRecords;
    if (testRecords) {
      itsCurrent.LoadImage(image, size_t(size));
      itsCurrPos = pos;
      if (!FindCategories(selection) || !PassesFindDigits(find)) continue;
    }
    keys.Add(key, size_t(BuildKey(image, key)), pos);
  }
  EraseCurrent();
  if (scan.IsBad() || scan.Error() != noErr) {
    MarkDamageBase();
    return;
  }
  itsLiveRecords = AddAllKeys(keys);
  if (countGarbage) itsMemoGarbage = garbage;

  if (itsSort.mailSort != 0) {
    bool modeOne = itsSort.mailSort == 1;
    if (itsLiveRecords < (modeOne ? 500 : 200)) {
      // A refused presort keeps the records selected in the order of the sort fields.
      BaseAlrt(nullptr, modeOne ? kBaseMsgPresort500 : kBaseMsgPresort200);
      itsSort.mailSort = 0;
      Setup(selection, find);
      return;
    }
    Presort();
  }
  if (itsLiveRecords > 0) {
    Num2Pos(0, false);
    Read(itsEntry.recordPos, 0, false, true);
  }
}

// ---- Walks ----

bool CQWBase::RecordTest(short kind, const TFindData& find) {
  switch (kind) {
    case kWalkFind: return FindData(find, 0) != 0;
    case kWalkSearch: return SeachData(find, 1) != 0;
    case kWalkQuery: return QueryData(find) != 0;
    default: return false;
  }
}

SInt32 CQWBase::Find_Seach_Query(short direction, short kind, const TFindData& find) {
  Work2Curr(true);
  Str255 title, message;
  Title(title);
  GetIndString(message, kFinderMessages, kBaseTextFinding);
  SInt32 total = direction == 0   ? itsLiveRecords
                 : direction == 1 ? itsLiveRecords - itsCurrNum
                                  : itsCurrNum;
  CQWBaseProgress progress(title, message, total,
                           kind == kWalkKeyPrefix ? kPrefixProgressThreshold : kProgressThreshold);
  itsCache.Save_cache();
  if (!itsIndex.IsOpen()) return -1;

  SInt32 number = -1;
  if (direction == 0) {
    itsIndex.first_key();
  } else {
    if (SetEntry(true) != 1) return -1;
    number = itsCurrNum;
  }
  auto image = std::vector<UInt8>(size_t(itsImageSize));
  ReadAhead ahead(itsIndex, itsFileCache);
  // A search that goes on past its first steps reads the whole file once, when the records
  // left to walk are a good part of it.
  std::optional<SearchedFile> searched;
  SInt32 steps = 0;
  while (!BaseCommandPeriod()) {
    // The walk steps by record positions; the entry is copied for the record it stops at.
    SInt32 pos = -1;
    int step = 0;
    if (kind == kWalkKeyPrefix)
      step = direction == 2 ? itsIndex.prev_key(&itsEntry) : itsIndex.next_key(&itsEntry);
    else
      step = direction == 2 ? itsIndex.prev_position(&pos) : itsIndex.next_position(&pos);
    if (step != 1) break;
    if (direction != 2 && kind != kWalkKeyPrefix) ahead.Step();
    progress.Show();
    number += direction == 2 ? -1 : 1;
    if (kind == kWalkKeyPrefix) {
      ENTRY wanted;
      CopyText(wanted.key, find.prefixText.data());
      wanted.sequence = 0;
      if (itsIndex.locate_key(&wanted) == -2) break;
      pos = wanted.recordPos;
      number = Pos2Num(false);
    } else if (kind == kWalkSearch) {
      if (!searched && ++steps == kSearchStepsAlone &&
          (total - steps) * kSearchScanFactor >= itsAllRecords)
        searched.emplace(itsFileCache, itsFirstPos, FileLength(), itsImageSize,
                         find.searchText.data());
      const SearchedFile::Result known = searched ? searched->At(pos) : SearchedFile::kUnknown;
      if (known == SearchedFile::kFails) continue;
      if (known == SearchedFile::kPasses) {
        itsEntry = itsIndex.current_entry();
        Read(pos, number, false, true);
        return number;
      }
      // The search looks at the image as it lies in the file's pages, or as read.
      const UInt8* bytes = ImageInPage(pos);
      if (!bytes) {
        Read_if(pos, image.data(), -1);
        bytes = image.data();
      }
      if (!SearchImage(bytes, find.searchText.data())) continue;
      itsEntry = itsIndex.current_entry();
    } else {
      // The other tests look at the current record.
      Read_if(pos, image.data(), -1);
      if (!itsCurrent.LoadImage(image.data(), image.size()) || !RecordTest(kind, find)) continue;
      itsEntry = itsIndex.current_entry();
    }
    Read(pos, number, false, true);
    return number;
  }
  Work2Curr(true);
  return -1;
}

short CQWBase::FastFindData(const TFastFindData& data, SInt32 keyField) {
  Str255 value;
  if (keyField > 0) {
    const unsigned char* prefix = data.prefix[size_t(keyField - 1)].data();
    itsCurrent.GetField(keyField, value);
    value[0] = std::min(value[0], prefix[0]);
    if (CompareText(value + 1, value[0], prefix + 1, prefix[0], false, false) != 0) return -1;
  }
  SInt32 count = getCountBaseFields(kViewEntry);
  for (SInt32 n = 1; n <= count; ++n) {
    SInt32 id = itsDoc ? itsDoc->GetFFindFieldsOrder(n) : order2FieldID(n, kViewEntry);
    if (id < 1 || id > kBaseFieldCount || !data.on[size_t(id - 1)]) continue;
    const unsigned char* prefix = data.prefix[size_t(id - 1)].data();
    if (prefix[0] == 0) continue;
    itsCurrent.GetField(id, value);
    if (!BeginsWith(value, prefix, FoldLetters())) return 0;
  }
  return 1;
}

SInt32 CQWBase::Fast_Find(const TFastFindData& data, bool onlyByKey) {
  if (!itsIndex.IsOpen()) return -1;
  SInt32 keyField = -1;
  for (SInt32 id : itsSort.fields) {
    if (id != -1) {
      keyField = id;
      break;
    }
  }
  bool byKey = keyField > 0 && keyField <= kBaseFieldCount && data.on[size_t(keyField - 1)];
  ENTRY e;
  if (byKey) {
    CopyText(e.key, data.prefix[size_t(keyField - 1)].data());
    if (UInt8(e.key[0]) < 128) e.key[0] = char(std::tolower(UInt8(e.key[0])));
    e.sequence = 0;
    if (itsIndex.locate_key(&e) == -2) return -1;
  } else {
    if (onlyByKey) return -1;
    itsIndex.first_key();
    if (itsIndex.next_key(&e) != 1) return -1;
  }
  for (;;) {
    ReadCurrent(e.recordPos, -1);
    itsCurrPos = e.recordPos;
    short found = FastFindData(data, byKey ? keyField : -1);
    if (found == 1) {
      itsEntry = e;
      itsCurrNum = Pos2Num(false);
      return itsCurrNum;
    }
    if (found == -1) return -1;
    int step = itsSort.descending ? itsIndex.prev_key(&e) : itsIndex.next_key(&e);
    if (step != 1) return -1;
  }
}

// ---- Category operations ----

void CQWBase::RewriteCategories(SInt32 pos, SInt32 bits) {
  itsCurrent.SetProp(bits);
  itsCurrent.SetFlags(UInt8(itsCurrent.GetFlags() & ~kRecordChanged));
  if (!(itsCurrent.GetFlags() & kRecordGrown)) {
    Write_if(pos, itsCurrent.GetImage(), -1);
    return;
  }
  // The new text outgrew the record's slack: it moves to the end of the file, as an update
  // of a grown record does.
  itsCurrent.SetFlags(UInt8(itsCurrent.GetFlags() & ~kRecordGrown));
  SInt32 newPos = FileLength();
  ENTRY entry = itsEntry;
  OverRecord(pos);
  Write_if(newPos, itsCurrent.GetImage(), -1);
  itsIndex.add_updated_key1(&entry, newPos);
  itsEntry = entry;
  if (itsWorkPos == pos) itsWorkPos = newPos;
}

void CQWBase::OperCategories(const CategorySelection& selection, short operation) {
  Str255 title, message;
  Title(title);
  GetIndString(message, kFinderMessages, short(operation + 10));
  CQWBaseProgress progress(title, message, itsLiveRecords, kProgressThreshold);
  itsCache.Save_cache();
  if (!itsIndex.IsOpen()) return;
  SInt32 mask = CalcOperationMask(selection);
  auto image = std::vector<UInt8>(size_t(itsImageSize));
  itsIndex.first_key();
  while (itsIndex.next_key(&itsEntry) == 1) {
    progress.Show();
    SInt32 pos = itsEntry.recordPos;
    Read_if(pos, image.data(), -1);
    if (!itsCurrent.LoadImage(image.data(), image.size())) continue;
    SInt32 bits = itsCurrent.GetProp();
    switch (operation) {
      case kCategorySet: bits |= mask; break;
      case kCategoryClear: bits &= ~mask; break;
      case kCategoryInvert: bits = InvertMask(bits, mask); break;
      default: break;
    }
    RewriteCategories(pos, bits);
  }
  itsCache.Update_cache();
  Read(itsWorkPos, itsWorkNum, false, true);
}
