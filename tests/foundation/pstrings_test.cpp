#include <cstring>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "Shorthand.h"
#include "foundation/PStrings.h"
#include "foundation/TextCompare.h"
#include "platform/MacRoman.h"

namespace {

TEST(PStrings, CopyAndConcatenateStopAt255) {
  PasText dst("old");
  PasText src("hello");
  CopyPString(dst.s, src.s);
  EXPECT_EQ(dst.str(), "hello");
  CopyPStringN(dst.s, src.s, 3);
  EXPECT_EQ(dst.str(), "hel");
  CopyPStringN(dst.s, src.s, 99);
  EXPECT_EQ(dst.str(), "hello");
  CopyPStringN(dst.s, src.s, -1);
  EXPECT_EQ(dst.str(), "");

  PasText longer(std::string(250, 'x'));
  ConcatPString(longer.s, PasText("0123456789").s);
  EXPECT_EQ(longer.str(), std::string(250, 'x') + "01234");

  PasText self("ab");
  ConcatPString(self.s, self.s);
  EXPECT_EQ(self.str(), "abab");
}

TEST(PStrings, InsertAtPositions) {
  const struct {
    short position;
    const char* expected;
  } cases[] = {
      {3, "abXYcdef"},  {0, "XYabcdef"}, {1, "XYabcdef"},
      {-5, "XYabcdef"}, {7, "abcdefXY"}, {9, "abcdefXY"},
  };
  for (const auto& c : cases) {
    PasText s("abcdef");
    InsertPString(s.s, PasText("XY").s, c.position);
    EXPECT_EQ(s.str(), c.expected) << c.position;
  }
}

TEST(PStrings, InsertKeepsWhatFitsOfTheTail) {
  PasText s(std::string(250, 'a') + "bcdef");
  InsertPString(s.s, PasText("XYZ").s, 251);
  EXPECT_EQ(s.str(), std::string(250, 'a') + "XYZbc");

  PasText full(std::string(200, 'a'));
  InsertPString(full.s, PasText(std::string(100, 'Z')).s, 11);
  EXPECT_EQ(full.str(), std::string(10, 'a') + std::string(100, 'Z') + std::string(145, 'a'));

  PasText self("abc");
  InsertPString(self.s, self.s, 2);
  EXPECT_EQ(self.str(), "aabcbc");
}

TEST(PStrings, DeleteLastSpaceRemovesOnlyTrailingBlanks) {
  PasText s(" a b \t  ");
  DeleteLastSpace(s.s);
  EXPECT_EQ(s.str(), " a b \t");
  PasText blanks("   ");
  EXPECT_EQ(DeleteLastSpace(blanks.s)[0], 0);
}

TEST(PStrings, ZeroTerminatedConversionsRespectTheirLimits) {
  EXPECT_EQ(StrLen(nullptr), 0);
  EXPECT_EQ(StrLen("abc"), 3);

  PasText p("");
  TCLctopstrncpy(p.s, "20261214", 10);
  EXPECT_EQ(p.str(), "20261214");
  TCLctopstrncpy(p.s, "abcdef", 4);
  EXPECT_EQ(p.str(), "abcd");
  const std::string huge(400, 'q');
  TCLctopstrncpy(p.s, huge.c_str(), 32767);
  EXPECT_EQ(p.str(), std::string(255, 'q'));

  char c[11];
  std::memset(c, '#', sizeof c);
  TCLptocstrncpy(c, PasText("0123456789ABC").s, 10);
  EXPECT_STREQ(c, "0123456789");
  TCLptocstrncpy(c, PasText("ab").s, 10);
  EXPECT_STREQ(c, "ab");
}

TEST(TextCompare, EqualityWithAndWithoutCaseAndDiacritics) {
  const struct {
    const char* a;
    const char* b;
    bool caseSensitive, diacSensitive, equal;
  } cases[] = {
      {"Custom", "custom", false, false, true},
      {"Custom", "custom", true, false, false},
      {"caf\x8E", "CAFE", false, false, true},  // café
      {"caf\x8E", "CAFE", false, true, false},
      {"caf\x8E", "CAF\x83", false, true, true},  // café, CAFÉ
      {"caf\x8E", "CAF\x83", true, true, false},
      {"caf\x8E", "cafe", true, false, true},
      {"abc", "abcd", false, false, false},
      {"", "", true, true, true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(EqualString(PasText(c.a).s, PasText(c.b).s, c.caseSensitive, c.diacSensitive),
              c.equal)
        << c.a << " / " << c.b << " case " << c.caseSensitive << " diac " << c.diacSensitive;
  }
}

TEST(TextCompare, OrderingPutsLetterBeforeAccentBeforeCase) {
  // Accented letters sort with their plain letter, not after "z" as their byte values would.
  EXPECT_LT(RelString(PasText("\x8E"
                              "clair")
                          .s,
                      PasText("zebra").s, false, false),
            0);  // éclair
  EXPECT_GT(RelString(PasText("zebra").s,
                      PasText("\x83"
                              "clair")
                          .s,
                      true, true),
            0);
  EXPECT_LT(RelString(PasText("ab").s, PasText("abc").s, false, false), 0);
  EXPECT_EQ(RelString(PasText("ABC").s, PasText("abc").s, false, false), 0);
  EXPECT_LT(RelString(PasText("ABC").s, PasText("abc").s, true, false), 0);  // upper case first
  EXPECT_LT(RelString(PasText("cote").s, PasText("c\x99te").s, false, true), 0);  // côte after cote
  // A difference of letter later in the text outranks one of accent or case earlier.
  EXPECT_LT(RelString(PasText("\x8E"
                              "a")
                          .s,
                      PasText("eb").s, true, true),
            0);
  EXPECT_GT(RelString(PasText("Ab").s, PasText("aa").s, true, true), 0);
}

// The first place found by folding equals the first place where the comparison of the same
// length says equal (letters: case and accents ignored; case: case ignored, accents kept), for
// hand-picked texts and for random ones over an alphabet of letters in both cases, accented
// letters, a blank, NUL and the bytes that differ from letters only in the case bit.
TEST(TextCompare, FindFoldedFindsTheFirstPlaceThatComparesEqual) {
  auto reference = [](const std::string& text, const std::string& needle, bool accents) {
    long n = long(needle.size());
    for (long i = 0; i + n <= long(text.size()); ++i)
      if (CompareText(text.data() + i, n, needle.data(), n, false, accents) == 0) return i;
    return n == 0 ? 0L : -1L;
  };
  auto find = [](const std::string& text, const std::string& needle, bool accents) {
    return FindFolded(reinterpret_cast<const uint8_t*>(text.data()), long(text.size()),
                      reinterpret_cast<const uint8_t*>(needle.data()), long(needle.size()),
                      accents ? FoldCase() : FoldLetters());
  };
  // The finder's vector steps rely on this for both foldings.
  EXPECT_TRUE(FoldLetters().asciiByCase);
  EXPECT_TRUE(FoldCase().asciiByCase);

  const struct {
    std::string text, needle;
    long letters, cased;  // expected places
  } cases[] = {
      {"12 ZQ-Unique Road", "zq-unique", 3, 3},
      // Longer texts are scanned 16 bytes at a time: across a step, in the last partial one.
      {std::string(47, 'x') + "Zq", "zq", 47, 47},
      {std::string(63, 'x') + "zQ" + std::string(20, 'x'), "ZQ", 63, 63},
      // '-' and CR differ in the case bit only: the vector steps let both by, the test does not.
      {std::string(40, 'x') + "z-z\rzq" + std::string(20, 'x'), "z\rz", 42, 42},
      {std::string(70, 'x') + "z", "z", 70, 70},
      {std::string(40, 'x') + "\x8E" + std::string(40, 'e'), "\x83\x83", 40, -1},
      {"M\x9Fller", "MULLER", 0, -1},      // u-umlaut is u only when accents go
      {"M\x9Fller", "m\x86LLER", 0, 0},    // u-umlaut either case
      {"caf\x8E au lait", "\x83 ", 3, 3},  // e-acute then a blank
      {"a`b@c", "@C", 3, 3},               // '`' differs from '@' in the case bit only
      {std::string("ab\0cd", 5), std::string("\0C", 2), 2, 2},
      {"short", "shorter", -1, -1},
      {"anything", "", 0, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(find(c.text, c.needle, false), c.letters) << c.text << " / " << c.needle;
    EXPECT_EQ(find(c.text, c.needle, true), c.cased) << c.text << " / " << c.needle;
  }

  const std::string alphabet = std::string("aAbBzZ@`\x8A\x80\x9F\x86 ") + '\0';
  std::mt19937 rng(7);
  auto random = [&](size_t n) {
    std::string s;
    for (size_t i = 0; i < n; ++i) s += alphabet[rng() % alphabet.size()];
    return s;
  };
  for (int round = 0; round < 3000; ++round) {
    std::string text = random(rng() % 150);
    std::string needle = random(1 + rng() % 3);
    for (bool accents : {false, true})
      ASSERT_EQ(find(text, needle, accents), reference(text, needle, accents))
          << "round " << round << (accents ? " accents kept" : "");
  }
}

}  // namespace
