// The hyphenation patterns of a libhyphen pattern file (a character-set line, keyword lines,
// then one pattern a line) turned into the two tables the text engine reads: 'MVH1', the
// patterns, and 'MVH2', their index by template length and first two characters.
#pragma once
#include <stdexcept>
#include <string>
#include <vector>

namespace rescomp {

// Templates (letters and word-edge marks) of 2 to 8 characters have an index entry each:
// (length - 2) x 729 + v(first) x 27 + v(second), v('.') = 0, v('a') to v('z') = 1 to 26.
constexpr int kHyphenIndexEntries = 7 * 729;  // the last, "zz" of length 8, is 5102
constexpr int kMaxHyphenGroup = 127;

struct HyphenIndexEntry {
  int first = 0;  // the group's first pattern, from 0
  int count = 0;
};

struct HyphenTables {
  std::vector<std::string> patterns;    // in index order, then by their letters
  std::vector<HyphenIndexEntry> index;  // kHyphenIndexEntries entries
  int dropped = 0;                      // patterns the index cannot address
};

class PatternError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Keeps the patterns whose letters and marks are 2 to 8 characters of 'a' to 'z' and '.' (a
// mark only first or last) with digits between them; drops the rest. Patterns with the same
// letters keep the file's order. Throws PatternError for a group of more than 127 patterns.
HyphenTables ConvertHyphenPatterns(const std::string& fileText);

// The tables as a resource source for rescomp.
std::string HyphenTablesSource(const HyphenTables& tables, const std::string& origin);

}  // namespace rescomp
