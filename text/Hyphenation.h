// Hyphenation by Liang's patterns: every gap of a word framed by word-edge marks takes the
// highest weight any matching pattern gives it, and an odd weight allows a break. The patterns
// ('MVH1' 128, NUL-terminated strings) and their index ('MVH2' 128, 4-byte entries by template
// length and first two characters) are resources of the application. One module state: the
// two tables and the table of pattern starts, loaded by InitHyphen.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/MacTypes.h"

constexpr ResType kHyphenPatternsType = FourCC("MVH1");
constexpr ResType kHyphenIndexType = FourCC("MVH2");
constexpr SInt16 kHyphenTablesID = 128;
// Entry (L - 2) x 729 + v(c1) x 27 + v(c2) for templates of 2 to 8 characters; the last one,
// "zz" of length 8, is 5102.
constexpr int kHyphenIndexEntries = 5103;
constexpr size_t kHyphenGapCount = 256;       // gap values of get_hyph_locations
constexpr size_t kHyphenatedWordSize = 1024;  // the result buffer of Hyphenate

// 1 when both tables were found and are sound, 0 when hyphenation is not available.
short InitHyphen();
void DisposeHyphen();
// Builds the table of pattern starts from the loaded tables; false when they are damaged.
bool MakeHyphTable();
// The start of every pattern when `patterns` (NUL-terminated strings) and `index` are sound:
// the last pattern ends in NUL, every entry's group lies inside the patterns. False otherwise.
bool ReadHyphenTables(const uint8_t* patterns, size_t patternsSize, const uint8_t* index,
                      size_t indexSize, std::vector<const char*>* starts);

// The next letter (A to Z, a to z) or '.' of a string, moving the cursor past it; 0 at its end.
char get_next_char(const char** cursor);
// Compares by letters and marks only: 0 equal, negative when a sorts first, positive after.
int hyphen_template_compare(const char* a, const char* b);
// The pattern whose letters are the template's `length` characters, or null.
const char* get_template(const char* templ, int length);
// weights[k] is the weight of the gap before the template's character k (all 0 without a pattern).
void set_template_values(const char* templ, int length, unsigned char weights[16]);
// gaps[x] (256 values) is the weight of the gap before character x of the word; odd allows a break.
void get_hyph_locations(const char* word, unsigned char* gaps);

// The length-prefixed word written with a '-' at each hyphenation point into `out`
// (kHyphenatedWordSize bytes, NUL-terminated); returns '-'.
short Hyphenate(const unsigned char* word, char* out);
// The word around `pos` in a paragraph's characters, length-prefixed in `word`; returns its
// first position, or pos when there is none.
unsigned short FindHyphenWord(const unsigned char* chars, unsigned short length, unsigned short pos,
                              unsigned char (&word)[256]);
// The characters of a hyphenated word (starting at `start`) before its last hyphen that stands
// before `limit`, less 1; 0 when there is none.
unsigned short GetFirstHyph(const char* hyphenated, unsigned short start, unsigned short limit);
