// Hyphenation against libhyphen on every lower-case word of Debian's word list: libhyphen reads
// the same patterns (the application's 'MVH1' table) with both hyphen minimums 1, and its result
// goes through our own rules: no points in words under 3 letters, none before a doubled last
// letter, and a long word beginning with "anti" breaks only after it in its first part.
#include <gtest/gtest.h>
#include <hyphen.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/Memory.h"
#include "platform/Resources.h"
#include "support/TestSupport.h"
#include "text/Hyphenation.h"

namespace {

constexpr const char* kAmericanWords = "/usr/share/dict/american-english";

std::vector<std::string> ApplicationPatterns() {
  std::vector<std::string> patterns;
  Handle h = GetResource(kHyphenPatternsType, kHyphenTablesID);
  if (!h) return patterns;
  const char* p = *h;
  for (Size i = 0; i < GetHandleSize(h); i += Size(patterns.back().size()) + 1)
    patterns.emplace_back(p + i);
  return patterns;
}

std::string LibhyphenHyphenated(HyphenDict* dict, const std::string& word) {
  size_t n = word.size();
  std::vector<char> hyphens(n + 5, '0');
  char** rep = nullptr;
  int* pos = nullptr;
  int* cut = nullptr;
  hnj_hyphen_hyphenate3(dict, word.c_str(), int(n), hyphens.data(), nullptr, &rep, &pos, &cut, 1, 1,
                        1, 1);
  std::vector<bool> after(n, false);  // a point after character i
  for (size_t i = 0; i + 1 < n; ++i) after[i] = (hyphens[i] - '0') % 2 == 1;
  if (n < 3) after.assign(n, false);
  if (n >= 2 && word[n - 1] == word[n - 2]) after[n - 2] = false;
  if (n >= 8 && word.compare(0, 4, "anti") == 0) {
    after[0] = after[1] = after[2] = false;
    after[3] = true;
  }
  std::string out;
  for (size_t i = 0; i < n; ++i) out += std::string(1, word[i]) + (after[i] ? "-" : "");
  return out;
}

TEST(HyphenationAgainstLibhyphen, EveryLowerCaseWordOfTheWordListAgrees) {
  ASSERT_EQ(InitHyphen(), 1);
  std::vector<std::string> patterns = ApplicationPatterns();
  ASSERT_FALSE(patterns.empty());
  testsupport::TempDir dir;
  {
    std::ofstream dic(dir / "patterns.dic");
    dic << "UTF-8\nLEFTHYPHENMIN 1\nRIGHTHYPHENMIN 1\n";
    for (const std::string& p : patterns) dic << p << "\n";
  }
  HyphenDict* dict = hnj_hyphen_load((dir / "patterns.dic").c_str());
  ASSERT_NE(dict, nullptr);

  std::ifstream list(kAmericanWords);
  ASSERT_TRUE(list) << kAmericanWords;
  std::string word;
  long compared = 0;
  std::vector<std::string> differences;
  while (std::getline(list, word)) {
    if (word.empty() || word.size() > 255 ||
        word.find_first_not_of("abcdefghijklmnopqrstuvwxyz") != std::string::npos)
      continue;
    Str255 pword;
    pword[0] = static_cast<unsigned char>(word.size());
    std::copy(word.begin(), word.end(), pword + 1);
    char ours[kHyphenatedWordSize];
    Hyphenate(pword, ours);
    std::string theirs = LibhyphenHyphenated(dict, word);
    if (theirs != ours && differences.size() < 20)
      differences.push_back(word + ": " + ours + " against " + theirs);
    compared += 1;
  }
  hnj_hyphen_free(dict);
  DisposeHyphen();
  EXPECT_GT(compared, 50000);  // the word list holds some 70,000 such words
  EXPECT_TRUE(differences.empty()) << ::testing::PrintToString(differences);
}

}  // namespace
