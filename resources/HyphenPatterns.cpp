#include "resources/HyphenPatterns.h"

#include <algorithm>
#include <sstream>

namespace rescomp {

namespace {

constexpr size_t kMinTemplate = 2;
constexpr size_t kMaxTemplate = 8;

bool IsLetter(char c) { return c >= 'a' && c <= 'z'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
int IndexValue(char c) { return c == '.' ? 0 : c - 'a' + 1; }

// The letters and marks of a pattern, or "" when the index cannot hold it.
std::string TemplateOf(const std::string& pattern) {
  std::string letters;
  for (char c : pattern) {
    if (IsDigit(c)) continue;
    if (!IsLetter(c) && c != '.') return "";
    letters += c;
  }
  if (letters.size() < kMinTemplate || letters.size() > kMaxTemplate) return "";
  if (letters.find('.', 1) < letters.size() - 1) return "";
  return letters;
}

int EntryOf(const std::string& letters) {
  return int(letters.size() - kMinTemplate) * 729 + IndexValue(letters[0]) * 27 +
         IndexValue(letters[1]);
}

// Keyword lines (LEFTHYPHENMIN 2, NOHYPHEN ...) and comments are not patterns.
bool IsPatternLine(const std::string& line) {
  return !line.empty() && line[0] != '%' && !(line[0] >= 'A' && line[0] <= 'Z');
}

std::string TemplateName(int entry) {
  const char* chars = ".abcdefghijklmnopqrstuvwxyz";
  std::string name = {chars[entry % 729 / 27], chars[entry % 27]};
  return "\"" + name + "\" of length " + std::to_string(entry / 729 + 2);
}

}  // namespace

HyphenTables ConvertHyphenPatterns(const std::string& fileText) {
  struct Kept {
    int entry;
    std::string letters;
    std::string pattern;
  };
  std::vector<Kept> kept;
  HyphenTables tables;
  std::istringstream in(fileText);
  std::string line;
  std::getline(in, line);  // the character set
  while (std::getline(in, line)) {
    line.erase(std::find_if(line.begin(), line.end(),
                            [](char c) { return c == ' ' || c == '\t' || c == '\r'; }),
               line.end());
    if (!IsPatternLine(line)) continue;
    std::string letters = TemplateOf(line);
    if (letters.empty()) {
      ++tables.dropped;
      continue;
    }
    kept.push_back({EntryOf(letters), letters, line});
  }
  std::stable_sort(kept.begin(), kept.end(), [](const Kept& a, const Kept& b) {
    return a.entry != b.entry ? a.entry < b.entry : a.letters < b.letters;
  });
  tables.index.resize(kHyphenIndexEntries);
  for (size_t i = 0; i < kept.size(); ++i) {
    HyphenIndexEntry& e = tables.index[size_t(kept[i].entry)];
    if (e.count == 0) e.first = int(i);
    if (++e.count > kMaxHyphenGroup)
      throw PatternError("the group of the template " + TemplateName(kept[i].entry) +
                         " holds more than " + std::to_string(kMaxHyphenGroup) + " patterns");
    tables.patterns.push_back(kept[i].pattern);
  }
  return tables;
}

std::string HyphenTablesSource(const HyphenTables& tables, const std::string& origin) {
  std::ostringstream out;
  out << "# Made at build time by hyphconv from " << origin << ": do not edit.\n"
      << "# " << tables.patterns.size() << " patterns kept, " << tables.dropped << " dropped.\n\n"
      << "resource 'MVH1' 128 \"Hyphenation patterns\" {\n";
  for (const std::string& p : tables.patterns) out << "  \"" << p << "\"\n";
  out << "}\n\n"
      << "# Per template: its first pattern and how many share its length and first two "
         "characters.\n"
      << "resource 'MVH2' 128 \"Hyphenation index\" {\n";
  for (size_t i = 0; i < tables.index.size(); ++i)
    out << (i % 8 ? " " : "  ") << tables.index[i].first << " " << tables.index[i].count
        << (i % 8 == 7 || i + 1 == tables.index.size() ? "\n" : "");
  out << "}\n";
  return out.str();
}

}  // namespace rescomp
