#include "text/Hyphenation.h"

#include <algorithm>
#include <cstring>

#include "platform/BigEndian.h"
#include "platform/Memory.h"
#include "platform/Resources.h"

namespace {

constexpr int kMinTemplate = 2;
constexpr int kMaxTemplate = 8;
constexpr size_t kMinWord = 3;
constexpr size_t kMaxWord = 252;
constexpr size_t kIndexEntrySize = 4;
constexpr size_t kMaxWritten = 256;

struct HyphenState {
  Handle patterns = nullptr;  // 'MVH1'
  Handle index = nullptr;     // 'MVH2'
  std::vector<const char*> starts;
  size_t entries = 0;
};

HyphenState gHyphen;

bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// v() of the index: '.' 0, 'a' to 'z' 1 to 26; -1 for characters no entry stands for, so that
// a template beginning with one never lands on another template's group.
int IndexValue(char c) {
  if (c == '.') return 0;
  return c >= 'a' && c <= 'z' ? c - 'a' + 1 : -1;
}

Handle LoadTable(ResType type) {
  Handle h = GetResource(type, kHyphenTablesID);
  if (h) DetachResource(h);  // ours from now on, whatever happens to the file
  return h;
}

bool Matches(const char* templ, size_t pattern) {
  return hyphen_template_compare(templ, gHyphen.starts[pattern]) == 0;
}

}  // namespace

short InitHyphen() {
  DisposeHyphen();
  gHyphen.patterns = LoadTable(kHyphenPatternsType);
  gHyphen.index = LoadTable(kHyphenIndexType);
  if (gHyphen.patterns && gHyphen.index && MakeHyphTable()) return 1;
  DisposeHyphen();
  return 0;
}

void DisposeHyphen() {
  DisposeHandle(gHyphen.patterns);
  DisposeHandle(gHyphen.index);
  gHyphen = HyphenState{};
}

bool MakeHyphTable() {
  gHyphen.starts.clear();
  gHyphen.entries = 0;
  const auto* patterns = reinterpret_cast<const uint8_t*>(*gHyphen.patterns);
  const auto* index = reinterpret_cast<const uint8_t*>(*gHyphen.index);
  if (!ReadHyphenTables(patterns, size_t(GetHandleSize(gHyphen.patterns)), index,
                        size_t(GetHandleSize(gHyphen.index)), &gHyphen.starts))
    return false;
  gHyphen.entries = size_t(GetHandleSize(gHyphen.index)) / kIndexEntrySize;
  return true;
}

bool ReadHyphenTables(const uint8_t* patterns, size_t patternsSize, const uint8_t* index,
                      size_t indexSize, std::vector<const char*>* starts) {
  starts->clear();
  if (patternsSize > 0 && patterns[patternsSize - 1] != 0) return false;
  for (size_t i = 0; i < patternsSize; ++i)
    if (i == 0 || patterns[i - 1] == 0)
      starts->push_back(reinterpret_cast<const char*>(patterns + i));
  if (indexSize % kIndexEntrySize) return false;
  for (size_t e = 0; e < indexSize; e += kIndexEntrySize) {
    long first = be::GetS16(index + e);
    long count = int8_t(index[e + 2]);
    if (count < 0 || (count > 0 && (first < 0 || size_t(first + count) > starts->size())))
      return false;
  }
  return true;
}

char get_next_char(const char** cursor) {
  while (char c = **cursor) {
    ++*cursor;
    if (IsLetter(c) || c == '.') return c;
  }
  return 0;
}

int hyphen_template_compare(const char* a, const char* b) {
  char ca = get_next_char(&a);
  char cb = get_next_char(&b);
  while (ca && cb && ca == cb) {
    ca = get_next_char(&a);
    cb = get_next_char(&b);
  }
  if (!ca) return cb ? -1 : 0;
  if (!cb) return 1;
  return ca - cb;
}

const char* get_template(const char* templ, int length) {
  if (length < kMinTemplate || length > kMaxTemplate || gHyphen.starts.empty()) return nullptr;
  int v1 = IndexValue(templ[0]);
  int v2 = IndexValue(templ[1]);
  if (v1 < 0 || v2 < 0) return nullptr;
  size_t entry = size_t((length - kMinTemplate) * 729 + v1 * 27 + v2);
  if (entry >= gHyphen.entries) return nullptr;
  const auto* bytes = reinterpret_cast<const uint8_t*>(*gHyphen.index) + entry * kIndexEntrySize;
  size_t first = size_t(be::GetS16(bytes));
  size_t count = size_t(bytes[2]);
  char t[kMaxTemplate + 1];
  std::memcpy(t, templ, size_t(length));
  t[length] = 0;
  size_t found = first + count;  // none
  if (count == 3) {
    int order = hyphen_template_compare(t, gHyphen.starts[first + 1]);
    if (order == 0)
      found = first + 1;
    else if (Matches(t, order < 0 ? first : first + 2))
      found = order < 0 ? first : first + 2;
  } else {
    for (size_t p = first; p < first + count && found == first + count; ++p)
      if (Matches(t, p)) found = p;
  }
  return found < first + count ? gHyphen.starts[found] : nullptr;
}

void set_template_values(const char* templ, int length, unsigned char weights[16]) {
  std::memset(weights, 0, 16);
  const char* pattern = get_template(templ, length);
  if (!pattern) return;
  size_t slot = 0;
  for (const char* p = pattern; *p && slot < 16; ++p) {
    if (IsLetter(*p) || *p == '.')
      ++slot;
    else if (IsDigit(*p))
      weights[slot] = static_cast<unsigned char>(*p - '0');
  }
}

void get_hyph_locations(const char* word, unsigned char* gaps) {
  std::memset(gaps, 0, kHyphenGapCount);
  size_t n = std::strlen(word);
  if (n < kMinWord || n > kMaxWord) return;
  char framed[kMaxWord + 3] = {'.'};
  std::memcpy(framed + 1, word, n);
  framed[n + 1] = '.';
  for (size_t i = 1; framed[i] != '.'; ++i)
    if (framed[i] >= 'A' && framed[i] <= 'Z') framed[i] = char(framed[i] - 'A' + 'a');
  for (size_t i = 0; i <= n; ++i) {
    for (size_t length = kMinTemplate; length <= kMaxTemplate && i + length <= n + 2; ++length) {
      unsigned char w[16];
      set_template_values(framed + i, int(length), w);
      for (size_t k = i == 0 ? 1 : 0; k <= length; ++k)
        if (w[k] > gaps[i + k - 1]) gaps[i + k - 1] = w[k];
    }
  }
  for (size_t x = 0; x <= n + 3; ++x)
    if (gaps[x] % 2 == 0) gaps[x] = 0;
  // No break before a doubled last letter ("tall", "mess").
  if (word[n - 1] == word[n - 2]) gaps[n - 1] = 0;
  // A long word beginning with "anti" breaks after it and nowhere before.
  if (n >= 8 && std::strncmp(word, "anti", 4) == 0) {
    std::memset(gaps, 0, 4);
    gaps[4] = 5;
  }
}

short Hyphenate(const unsigned char* word, char* out) {
  char plain[256];
  std::memcpy(plain, word + 1, word[0]);
  plain[word[0]] = 0;
  unsigned char gaps[kHyphenGapCount];
  get_hyph_locations(plain, gaps);
  size_t written = 0;
  for (size_t j = 0; j < word[0] && written < kMaxWritten; ++j) {
    out[written++] = char(word[1 + j]);
    if (gaps[j + 1] && j + 1 < word[0]) out[written++] = '-';  // never after the last letter
  }
  out[written] = 0;
  return '-';
}

namespace {

bool IsWordLetter(unsigned char c) {
  return (c >= '0' && c <= '9') || (c >= 64 && c <= 90) || (c >= 97 && c <= 122);
}

// What a word may carry in front of it or inside it when scanning back: punctuation and the
// Mac Roman quotes, guillemets and ellipsis.
bool IsWordPunctuation(unsigned char c) {
  static constexpr unsigned char kPassed[] = {33,  34,  35,  37,  39,  40,  41,  44,  46,
                                              58,  59,  60,  62,  63,  91,  93,  96,  123,
                                              125, 171, 199, 200, 210, 211, 212, 213, 227};
  return std::memchr(kPassed, c, sizeof kPassed) != nullptr;
}

}  // namespace

unsigned short FindHyphenWord(const unsigned char* chars, unsigned short length, unsigned short pos,
                              unsigned char (&word)[256]) {
  long start = pos;
  while (start >= 0 && start < length &&
         (IsWordLetter(chars[start]) || IsWordPunctuation(chars[start])))
    --start;
  ++start;
  long end = pos;
  while (end < length && IsWordLetter(chars[end])) ++end;
  if (end >= length) end = pos;
  long count = end > start ? std::min<long>(end - start, long(kMaxWord)) : 0;
  word[0] = static_cast<unsigned char>(count);
  if (count > 0) std::memcpy(word + 1, chars + start, size_t(count));
  return count > 0 ? static_cast<unsigned short>(start) : pos;
}

unsigned short GetFirstHyph(const char* hyphenated, unsigned short start, unsigned short limit) {
  long lastHyphen = -1;
  long hyphens = 0;
  for (long i = 0; hyphenated[i] && start + i - hyphens < limit; ++i) {
    if (hyphenated[i] == '-') {
      lastHyphen = i;
      ++hyphens;
    }
  }
  return lastHyphen < 0 ? 0 : static_cast<unsigned short>(lastHyphen - hyphens);
}
