// The user dictionary of the spelling check: its words are kept in pages, one page per pair of
// leading characters, stored as 'DICT' resources of the dictionary file and held in a table of
// pages while the file is open. The file's data fork is empty; its resource fork, type 'Dict'
// and creator 'DU_2' live in its AppleDouble companion. One module state: the page table, the
// suggestion list gWordList and the file record gDictFile.
//
// Words are packed as 5-bit codes: 0 to 25 the letters a to z, 26 '.', 27 '-', 28 either
// apostrophe (read back as the typographic one), 29 space. A word holding any other character
// cannot be stored; words are compared by their codes, so both apostrophes find the same word.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Files.h"

constexpr OSType kDictFileType = FourCC("Dict");
constexpr OSType kDictCreator = FourCC("DU_2");
constexpr ResType kDictPageType = FourCC("DICT");
constexpr short kDictRows = 27;  // first letter a to z; row 26 holds the words under 3 characters
constexpr short kDictColumns = 30;  // second character: a to z, '.', '-', apostrophe, space
constexpr short kShortWordRow = 26;
constexpr short kMaxSuggestions = 30;
constexpr short kDictMessages = 4035;  // string list of the dictionary's messages

// FindDictWord modes.
enum : short { kDictLook = 0, kDictSuggestMissing = 1, kDictSuggestAlways = 2 };
// Page states.
enum : UInt8 { kPageNotLoaded = 0, kPageLoaded = 1, kPageChanged = 2 };

// The suggestion list the spelling dialog shows.
struct TWordList {
  SInt16 count = 0;
  Str255 words[kMaxSuggestions] = {};
};
extern TWordList gWordList;

// The dictionary's file: references while open (-1 when closed) and the file chosen for the
// whole run (volume -1, folder -1 and no name when the user cancelled the choice).
struct TDictFile {
  SInt16 dataRefNum = -1;
  SInt16 resRefNum = -1;
  SInt16 savedResFile = -1;  // the resource file that was current before the dictionary opened
  Boolean chosen = false;
  Boolean replacing = false;
  OSType fileType = 0;
  FSSpec spec;
  Boolean inUse = false;
};
extern TDictFile gDictFile;

// Each answers 0 (done or found), 1 (not found or unchanged) or -1 (failure) for a word in any
// case of letters. Mode kDictSuggestMissing fills the suggestion list when the word is missing;
// kDictSuggestAlways fills it whether or not the word is present and answers 1.
short FindDictWord(ConstStr255Param word, short mode);
short AddDictWord(ConstStr255Param word);
short DelDictWord(ConstStr255Param word);
// With add 1 appends the word to the suggestion list (a full list has its last word replaced);
// with 0 removes the first entry equal to it, ignoring case and diacritical marks.
void ChangeList(ConstStr255Param word, short add);

// With 0 takes the file "Dictionary" of the application folder when its type and creator are
// the dictionary's; the result of reading its information. With 1 closes the dictionary.
OSErr SetDefaultMainDict(short close);
// 1 when the dictionary is open: the remembered file with useDefault 1, else (or when that is
// gone) the file the user locates.
short OpenDictFile(short useDefault);
// Writes the changed pages back and closes; with forget 1 the references become -1.
void CloseDictFile(short forget);
// Writes every changed page into the dictionary's file; a page whose write failed stays
// changed and the error is shown.
OSErr SaveDictPages();

// Where a word lives: its page's row and column and its stored form (lowered, without the two
// characters the page stands for). False when the word cannot be indexed.
struct TDictIndex {
  short row = 0;
  short column = 0;
  Str255 stored = {0};
};
bool PrepareIndex(ConstStr255Param word, TDictIndex* index);
SInt16 DictPageID(short row, short column);
UInt8 DictPageState(short row, short column);

// The sound part of a page's bytes: its words inside the bytes, each of characters the codes
// hold. `length` counts the word count's 2 bytes and the sound words; a page is damaged when
// its count or its size disagree with them.
struct TPageCheck {
  SInt16 words = 0;
  size_t length = 0;
  bool damaged = false;
};
TPageCheck CheckDictPage(const uint8_t* bytes, size_t size);
// The sound words of page `id` as the dictionary reads them back (Mac Roman); none for an id
// that is no page.
std::vector<std::string> DictPageWords(SInt16 id, const uint8_t* bytes, size_t size);
