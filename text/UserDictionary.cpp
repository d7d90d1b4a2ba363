#include "text/UserDictionary.h"

#include <algorithm>
#include <cstring>

#include "foundation/Alerts.h"
#include "foundation/MemUtils.h"
#include "foundation/PStrings.h"
#include "foundation/ResourceUtils.h"
#include "foundation/TextCompare.h"
#include "platform/BigEndian.h"
#include "platform/Folders.h"
#include "platform/MacRoman.h"
#include "platform/Memory.h"
#include "platform/NativeDialogs.h"
#include "platform/Resources.h"

TWordList gWordList;
TDictFile gDictFile;

namespace {

constexpr SInt16 kFirstPage = 128;
constexpr SInt32 kPageMemory = 50000;  // free memory a page load asks for
constexpr short kLowMemoryAlert = 204;
constexpr short kDamagedPageMessage = 1;
constexpr UInt8 kNoCode = 31;  // a character that cannot be stored
constexpr UInt8 kLetterCodes = 26;
constexpr UInt8 kTypographicApostrophe = 213;
constexpr size_t kPageHead = 2;
constexpr const char* kLocatePrompt = "Locate Dictionary";
const unsigned char kDefaultName[] =
    "\x0a"
    "Dictionary";

struct PageEntry {
  UInt8 state = kPageNotLoaded;
  Handle page = nullptr;
};

PageEntry gPages[kDictRows][kDictColumns];

// A word as codes, one a character.
struct TWordInfo {
  UInt8 count = 0;
  UInt8 codes[255] = {};
  bool storable = true;
};

UInt8 MakeDChar(unsigned char c) {
  if (c >= 'a' && c <= 'z') return UInt8(c - 'a');
  switch (c) {
    case '.': return 26;
    case '-': return 27;
    case '\'':
    case kTypographicApostrophe: return 28;
    case ' ': return 29;
    default: return kNoCode;
  }
}

unsigned char MakeChar(UInt8 code) {
  static constexpr unsigned char kMarks[] = {'.', '-', kTypographicApostrophe, ' '};
  return code < kLetterCodes ? static_cast<unsigned char>('a' + code) : kMarks[code - kLetterCodes];
}

void Str2WordInfo(ConstStr255Param s, TWordInfo* wi) {
  wi->count = s[0];
  wi->storable = true;
  for (int k = 0; k < s[0]; ++k) {
    wi->codes[k] = MakeDChar(s[1 + k]);
    if (wi->codes[k] == kNoCode) wi->storable = false;
  }
}

// Packed bytes of n characters: 5 bits each, most significant bit first.
size_t GetLength(size_t n) { return (5 * n + 7) / 8; }
size_t StoredSize(const uint8_t* word) { return 1 + GetLength(word[0]); }

UInt8 CodeAt(const uint8_t* packed, int k) {
  int bit = 5 * k;
  unsigned v = unsigned(packed[bit >> 3]) << 8;
  if ((bit & 7) > 3) v |= packed[(bit >> 3) + 1];
  return UInt8((v >> (11 - (bit & 7))) & 31);
}

// Writes the word (its length, then its packed codes) at `out`.
void AddWI(const TWordInfo& wi, uint8_t* out) {
  out[0] = wi.count;
  std::memset(out + 1, 0, GetLength(wi.count));
  for (int k = 0; k < wi.count; ++k)
    for (int b = 0; b < 5; ++b)
      if ((wi.codes[k] >> (4 - b)) & 1)
        out[1 + (5 * k + b) / 8] |= uint8_t(0x80 >> ((5 * k + b) % 8));
}

// Word order: by codes, a word before every longer word it begins. Negative when the stored
// word comes first; *common is how many leading codes the two share.
int CompareWord(const uint8_t* stored, const TWordInfo& q, int* common) {
  int n = stored[0];
  int shared = std::min(n, int(q.count));
  int k = 0;
  UInt8 code = 0;
  while (k < shared && (code = CodeAt(stored + 1, k)) == q.codes[k]) ++k;
  *common = k;
  if (k < shared) return code < q.codes[k] ? -1 : 1;
  return n - q.count;
}

void UnpackStr(const uint8_t* stored, short row, short column, Str255 out) {
  size_t len = 0;
  if (row != kShortWordRow) {
    out[1] = static_cast<unsigned char>('a' + row);
    out[2] = MakeChar(UInt8(column));
    len = 2;
  }
  size_t n = std::min<size_t>(stored[0], 255 - len);
  for (size_t k = 0; k < n; ++k) out[1 + len + k] = MakeChar(CodeAt(stored + 1, int(k)));
  out[0] = static_cast<unsigned char>(len + n);
}

uint8_t* PageBytes(Handle page) { return reinterpret_cast<uint8_t*>(*page); }
SInt16 PageCount(Handle page) { return be::GetS16(PageBytes(page)); }

// Calls visit(index, offset) for the page's words in order until it answers false.
template <typename Visit>
void WalkPage(Handle page, Visit visit) {
  size_t offset = kPageHead;
  for (SInt16 i = 0; i < PageCount(page); ++i) {
    if (!visit(i, offset)) return;
    offset += StoredSize(PageBytes(page) + offset);
  }
}

void ResetReferences() { gDictFile.dataRefNum = gDictFile.resRefNum = gDictFile.savedResFile = -1; }

void ForgetFile() {
  gDictFile.chosen = false;
  gDictFile.spec = FSSpec{};
  gDictFile.spec.vRefNum = -1;
  gDictFile.spec.parID = -1;
}

void ClearWorkSpace() {
  gWordList.count = 0;
  for (auto& row : gPages)
    for (PageEntry& e : row) {
      DisposeHandle(e.page);
      e = PageEntry{};
    }
  if (!gDictFile.inUse) ResetReferences();
}

// A page of the sound words of a 'DICT' resource (none when it is missing); damage is shown.
Handle UnpackPage(Handle resource, SInt16 id) {
  const uint8_t* bytes = resource ? reinterpret_cast<const uint8_t*>(*resource) : nullptr;
  TPageCheck check =
      resource ? CheckDictPage(bytes, size_t(GetHandleSize(resource))) : TPageCheck{};
  if (check.damaged) DoError(kDictMessages, kDamagedPageMessage, id);
  Handle page = NewHandleClear(Size(std::max(check.length, kPageHead)));
  if (!page) return nullptr;
  if (check.words > 0)
    std::memcpy(PageBytes(page) + kPageHead, bytes + kPageHead, check.length - kPageHead);
  be::PutU16(PageBytes(page), uint16_t(check.words));
  return page;
}

Handle ReadPage(SInt16 id) {
  SInt16 saved = CurResFile();
  UseResFile(gDictFile.resRefNum);
  Handle resource = Get1Resource(kDictPageType, id);
  UseResFile(saved);
  Handle page = UnpackPage(resource, id);
  if (resource) ReleaseResource(resource);
  return page;
}

Handle LoadPage(short row, short column) {
  PageEntry& e = gPages[row][column];
  if (e.state != kPageNotLoaded) return e.page;
  if (!gDictFile.inUse) return nullptr;
  if (FreeAppMem(kPageMemory, false, false)) {
    if (SaveDictPages() != noErr) return nullptr;
    ClearWorkSpace();
    if (FreeAppMem(kPageMemory, true, false)) {
      DoAlrt(kLowMemoryAlert);
      return nullptr;
    }
  }
  Handle page = ReadPage(DictPageID(row, column));
  if (page) e = {kPageLoaded, page};
  return page;
}

struct SeekResult {
  bool found = false;
  SInt16 position = 0;  // the word found, else the first that shares the most with the query
  size_t offset = 0;
  int longest = 0;
};

SeekResult SeekWordInPage(Handle page, const TWordInfo& q) {
  SeekResult r;
  WalkPage(page, [&](SInt16 i, size_t offset) {
    int common;
    r.found = CompareWord(PageBytes(page) + offset, q, &common) == 0;
    if (r.found || common > r.longest) {
      r.position = i;
      r.offset = offset;
      r.longest = std::max(r.longest, common);
    }
    return !r.found;
  });
  return r;
}

void MakeWordList(Handle page, const TDictIndex& ix, const TWordInfo& q, const SeekResult& seek) {
  int needed = std::min(seek.longest, 5);
  WalkPage(page, [&](SInt16 i, size_t offset) {
    const uint8_t* stored = PageBytes(page) + offset;
    int common;
    CompareWord(stored, q, &common);
    if (i >= seek.position && common >= needed) {
      Str255 word;
      UnpackStr(stored, ix.row, ix.column, word);
      ChangeList(word, 1);
    }
    return gWordList.count < kMaxSuggestions;
  });
}

short Add2Page(short row, short column, const TWordInfo& q) {
  Handle page = gPages[row][column].page;
  if (PageCount(page) == INT16_MAX) return 1;
  size_t at = size_t(GetHandleSize(page));
  WalkPage(page, [&](SInt16, size_t offset) {
    int common;
    if (CompareWord(PageBytes(page) + offset, q, &common) < 0) return true;
    at = offset;
    return false;
  });
  size_t oldSize = size_t(GetHandleSize(page));
  size_t size = 1 + GetLength(q.count);
  SetHandleSize(page, Size(oldSize + size));
  if (MemError()) return -1;
  std::memmove(PageBytes(page) + at + size, PageBytes(page) + at, oldSize - at);
  AddWI(q, PageBytes(page) + at);
  be::PutU16(PageBytes(page), uint16_t(PageCount(page) + 1));
  gPages[row][column].state = kPageChanged;
  return 0;
}

short DelWordInPage(short row, short column, const TWordInfo& q) {
  Handle page = gPages[row][column].page;
  SeekResult seek = SeekWordInPage(page, q);
  if (!seek.found) return 1;
  size_t oldSize = size_t(GetHandleSize(page));
  size_t size = StoredSize(PageBytes(page) + seek.offset);
  std::memmove(PageBytes(page) + seek.offset, PageBytes(page) + seek.offset + size,
               oldSize - seek.offset - size);
  SetHandleSize(page, Size(oldSize - size));
  if (MemError()) return -1;
  be::PutU16(PageBytes(page), uint16_t(PageCount(page) - 1));
  gPages[row][column].state = kPageChanged;
  return 0;
}

// The file the user picks; one whose type is not the dictionary's is refused.
bool LocateDictionary() {
  FileChoice choice = CurrentNativeDialogs().ChooseFileToOpen(kLocatePrompt, {});
  FSSpec spec;
  FInfo info;
  if (!choice.good || FSMakeFSSpecFromPath(choice.path, &spec) != noErr ||
      FSpGetFInfo(&spec, &info) != noErr || info.fdType != kDictFileType)
    return false;
  gDictFile.spec = spec;
  gDictFile.fileType = info.fdType;
  gDictFile.replacing = false;
  return true;
}

}  // namespace

SInt16 DictPageID(short row, short column) {
  return SInt16(kFirstPage + row * kDictColumns + column);
}

UInt8 DictPageState(short row, short column) { return gPages[row][column].state; }

TPageCheck CheckDictPage(const uint8_t* bytes, size_t size) {
  TPageCheck check;
  if (size < kPageHead) {
    check.damaged = true;
    return check;
  }
  SInt16 declared = be::GetS16(bytes);
  size_t offset = kPageHead;
  while (check.words < declared && offset < size) {
    const uint8_t* word = bytes + offset;
    if (word[0] == 0 || offset + StoredSize(word) > size) break;
    bool sound = true;
    for (int k = 0; k < word[0] && sound; ++k) sound = CodeAt(word + 1, k) < kNoCode - 1;
    if (!sound) break;
    offset += StoredSize(word);
    ++check.words;
  }
  check.length = offset;
  check.damaged = check.words != declared || offset != size;
  return check;
}

std::vector<std::string> DictPageWords(SInt16 id, const uint8_t* bytes, size_t size) {
  std::vector<std::string> words;
  if (id < kFirstPage || id > DictPageID(kShortWordRow, 0)) return words;  // not a page
  short row = short((id - kFirstPage) / kDictColumns);
  short column = short((id - kFirstPage) % kDictColumns);
  TPageCheck check = CheckDictPage(bytes, size);
  size_t offset = kPageHead;
  for (SInt16 i = 0; i < check.words; ++i) {
    Str255 word;
    UnpackStr(bytes + offset, row, column, word);
    words.push_back(PToStd(word));
    offset += StoredSize(bytes + offset);
  }
  return words;
}

bool PrepareIndex(ConstStr255Param word, TDictIndex* index) {
  unsigned char first = word[0] ? word[1] : 0;
  if (!((first >= 'A' && first <= 'Z') || (first >= 'a' && first <= 'z'))) return false;
  Str255 lowered;
  lowered[0] = word[0];
  for (int i = 1; i <= word[0]; ++i) lowered[i] = MacRomanLower(word[i]);
  if (lowered[0] < 3) {
    index->row = kShortWordRow;
    index->column = 0;
    CopyPString(index->stored, lowered);
    return true;
  }
  UInt8 column = MakeDChar(lowered[2]);
  if (column == kNoCode) return false;
  index->row = short(lowered[1] - 'a');
  index->column = column;
  index->stored[0] = static_cast<unsigned char>(lowered[0] - 2);
  std::memcpy(index->stored + 1, lowered + 3, index->stored[0]);
  return true;
}

short FindDictWord(ConstStr255Param word, short mode) {
  TDictIndex ix;
  Handle page = PrepareIndex(word, &ix) ? LoadPage(ix.row, ix.column) : nullptr;
  if (!page) return -1;
  if (mode != kDictLook) gWordList.count = 0;
  TWordInfo q;
  Str2WordInfo(ix.stored, &q);
  SeekResult seek = SeekWordInPage(page, q);
  if (seek.found && mode != kDictSuggestAlways) return 0;
  if (mode != kDictLook && (seek.longest >= 1 || seek.found)) MakeWordList(page, ix, q, seek);
  return 1;
}

short AddDictWord(ConstStr255Param word) {
  short present = FindDictWord(word, kDictLook);
  if (present != 1) return present == 0 ? 1 : -1;
  TDictIndex ix;
  PrepareIndex(word, &ix);
  TWordInfo q;
  Str2WordInfo(ix.stored, &q);
  if (q.count == 0 || !q.storable) return 1;
  return Add2Page(ix.row, ix.column, q);
}

short DelDictWord(ConstStr255Param word) {
  TDictIndex ix;
  if (!PrepareIndex(word, &ix) || !LoadPage(ix.row, ix.column)) return -1;
  TWordInfo q;
  Str2WordInfo(ix.stored, &q);
  return DelWordInPage(ix.row, ix.column, q);
}

void ChangeList(ConstStr255Param word, short add) {
  if (add) {
    CopyPString(gWordList.words[std::min<SInt16>(gWordList.count, kMaxSuggestions - 1)], word);
    gWordList.count = std::min<SInt16>(gWordList.count + 1, kMaxSuggestions);
    return;
  }
  for (SInt16 i = 0; i < gWordList.count; ++i) {
    if (!EqualString(gWordList.words[i], word, false, false)) continue;
    for (SInt16 j = i; j + 1 < gWordList.count; ++j)
      CopyPString(gWordList.words[j], gWordList.words[j + 1]);
    --gWordList.count;
    return;
  }
}

OSErr SetDefaultMainDict(short close) {
  if (close) {
    CloseDictFile(1);
    return noErr;
  }
  SInt16 vRefNum;
  SInt32 dirID;
  FSSpec spec;
  FInfo info;
  OSErr err = FindApplicationFolder(&vRefNum, &dirID);
  if (!err) err = FSMakeFSSpec(vRefNum, dirID, kDefaultName, &spec);
  if (!err) err = FSpGetFInfo(&spec, &info);
  if (!err && info.fdType == kDictFileType && info.fdCreator == kDictCreator) gDictFile.spec = spec;
  return err;
}

short OpenDictFile(short useDefault) {
  // An open dictionary is closed first, so its changed pages are written, not dropped.
  if (gDictFile.inUse)
    CloseDictFile(0);
  else
    ClearWorkSpace();
  FInfo info;
  gDictFile.chosen =
      (useDefault == 1 && FSpGetFInfo(&gDictFile.spec, &info) == noErr) || LocateDictionary();
  if (!gDictFile.chosen) {
    ClearWorkSpace();
    ForgetFile();
    return 0;
  }
  SInt16 saved = CurResFile();
  SInt16 data;
  if (FSpOpenDF(&gDictFile.spec, fsRdWrPerm, &data) != noErr) return 0;
  SInt16 resources = FSpOpenResFile(&gDictFile.spec, fsRdWrPerm);
  if (resources == kResFileNotOpened) {
    FSClose(data);
    UseResFile(saved);
    return 0;
  }
  gDictFile.dataRefNum = data;
  gDictFile.resRefNum = resources;
  gDictFile.savedResFile = saved;
  gDictFile.inUse = true;
  return 1;
}

void CloseDictFile(short forget) {
  if (gDictFile.inUse) {
    SaveDictPages();
    CloseResFile(gDictFile.resRefNum);
    FSClose(gDictFile.dataRefNum);
    UseResFile(gDictFile.savedResFile);
    ClearWorkSpace();
    gDictFile.inUse = false;
  }
  if (forget) ResetReferences();
}

OSErr SaveDictPages() {
  if (!gDictFile.inUse) return noErr;
  SInt16 saved = CurResFile();
  UseResFile(gDictFile.resRefNum);
  OSErr err = noErr;
  bool staged = false;
  for (short row = 0; row < kDictRows; ++row)
    for (short column = 0; column < kDictColumns; ++column) {
      const PageEntry& e = gPages[row][column];
      if (e.state != kPageChanged) continue;
      OSErr put = Put1Resource(kDictPageType, DictPageID(row, column), *e.page,
                               SInt32(GetHandleSize(e.page)));
      staged = staged || put == noErr;
      if (put) err = put;
    }
  if (staged) {
    UpdateResFile(gDictFile.resRefNum);
    if (OSErr written = ResError()) err = written;
  }
  UseResFile(saved);
  if (err) {
    DoError(2061, GetSTRIndexIO(err), err);
    return err;
  }
  for (auto& row : gPages)
    for (PageEntry& e : row)
      if (e.state == kPageChanged) e.state = kPageLoaded;
  return noErr;
}
