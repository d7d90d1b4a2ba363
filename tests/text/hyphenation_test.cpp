#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Memory.h"
#include "platform/ResourceFork.h"
#include "platform/Resources.h"
#include "support/TestSupport.h"
#include "text/Hyphenation.h"

namespace {

using testsupport::ProgramPath;
using testsupport::RunCommand;

// Pattern files turned into tables by the build's own converter and resource compiler.
class HyphenTables : public ::testing::Test {
 protected:
  void TearDown() override {
    DisposeHyphen();
    if (ref_ != kResFileNotOpened) CloseResFile(ref_);
  }

  // Runs hyphconv on a pattern file; its exit status and messages.
  int Convert(const std::string& fileText, std::string* output) {
    testsupport::WriteFileBytes(dir / "patterns.dic",
                                std::vector<uint8_t>(fileText.begin(), fileText.end()));
    return RunCommand(ProgramPath("hyphconv").string() + " " + (dir / "patterns.dic").string() +
                          " " + (dir / "hyphenation.r").string() + " 2>&1",
                      output);
  }

  // The compiled tables of a pattern file.
  std::vector<ResourceRecord> Compile(const std::string& fileText) {
    std::string output;
    EXPECT_EQ(Convert(fileText, &output), 0) << output;
    EXPECT_EQ(RunCommand(ProgramPath("rescomp").string() + " -o " + (dir / "tables.rsrc").string() +
                             " " + (dir / "hyphenation.r").string() + " 2>&1",
                         &output),
              0)
        << output;
    std::vector<ResourceRecord> res;
    EXPECT_EQ(DecodeResourceFork(testsupport::ReadFileBytes(dir / "tables.rsrc"), &res), noErr);
    return res;
  }

  // Loads the tables of these patterns in front of the application's own.
  void Load(const std::vector<std::string>& patterns) {
    std::string text = "UTF-8\n";
    for (const std::string& p : patterns) text += p + "\n";
    Compile(text);
    ref_ = OpenResourceContainer(dir / "tables.rsrc", fsRdPerm);
    ASSERT_NE(ref_, kResFileNotOpened);
    ASSERT_EQ(InitHyphen(), 1);
  }

  testsupport::TempDir dir;
  SInt16 ref_ = kResFileNotOpened;
};

std::string Hyphenated(const std::string& word) {
  Str255 p;
  p[0] = static_cast<unsigned char>(word.size());
  std::copy(word.begin(), word.end(), p + 1);
  char out[kHyphenatedWordSize];
  EXPECT_EQ(Hyphenate(p, out), '-');
  return out;
}

std::vector<std::string> Strings(const std::vector<uint8_t>& data) {
  std::vector<std::string> out;
  for (size_t i = 0; i < data.size(); i += out.back().size() + 1)
    out.emplace_back(reinterpret_cast<const char*>(data.data() + i));
  return out;
}

TEST_F(HyphenTables, ConverterKeepsIndexablePatternsInIndexOrder) {
  std::vector<ResourceRecord> res = Compile(
      "UTF-8\nLEFTHYPHENMIN 2\nRIGHTHYPHENMIN 3\n"
      "zy1x\n"
      "a2ﬁ\n"          // ligature letter
      "9's\n"          // apostrophe
      "é1t\n"          // accented letter
      "4a\n"           // one letter
      ".fil9i9bust\n"  // nine letters and marks
      "a.b1c\n"        // a mark inside
      "b1a\n.b2a\n.a2ch4\n"
      "zy1b\n"         // the same group as zy1x, sorted before it
      "t1ty\nt2ty\n"   // the same letters: both kept, in the file's order
      "ab1cdefgh\n");  // eight letters
  ASSERT_EQ(res.size(), 2u);
  EXPECT_EQ(res[0].type, kHyphenPatternsType);
  EXPECT_EQ(res[0].id, 128);
  // Entry (L - 2) x 729 + v(c1) x 27 + v(c2): "ba" 55, ".ba" 731, "tty" 1289, "zyb" and "zyx"
  // 1456, ".ach" 1459, "abcdefgh" 4403.
  EXPECT_EQ(Strings(res[0].data), (std::vector<std::string>{"b1a", ".b2a", "t1ty", "t2ty", "zy1b",
                                                            "zy1x", ".a2ch4", "ab1cdefgh"}));
  ASSERT_EQ(res[1].type, kHyphenIndexType);
  ASSERT_EQ(res[1].data.size(), size_t(kHyphenIndexEntries) * 4);
  const struct {
    int entry, first, count;
  } kEntries[] = {{55, 0, 1},   {731, 1, 1},  {1289, 2, 2}, {1456, 4, 2},
                  {1459, 6, 1}, {4403, 7, 1}, {0, 0, 0},    {5102, 0, 0}};
  for (const auto& e : kEntries) {
    const uint8_t* p = res[1].data.data() + 4 * e.entry;
    EXPECT_EQ((p[0] << 8 | p[1]), e.first) << e.entry;
    EXPECT_EQ(p[2], e.count) << e.entry;
    EXPECT_EQ(p[3], 0) << e.entry;
  }
}

TEST_F(HyphenTables, ConverterStopsAtAGroupOfMoreThan127) {
  std::string text = "UTF-8\n";
  for (int i = 0; i < 128; ++i)
    text += std::string("ab") + char('a' + i / 26) + char('a' + i % 26) + "1\n";
  std::string output;
  EXPECT_NE(Convert(text, &output), 0);
  EXPECT_NE(output.find("\"ab\" of length 4"), std::string::npos) << output;
  EXPECT_FALSE(std::filesystem::exists(dir / "hyphenation.r"));
}

// The application's tables hold exactly the file's indexable patterns, as an independent
// reading of the pattern file orders and indexes them.
TEST(ApplicationHyphenTables, HoldTheDebianPatternsAsPythonReadsThem) {
  testsupport::TempDir dir;
  const std::string script = R"(
import re, struct, sys
lines = open('/usr/share/hyphen/hyph_en_US.dic', encoding='utf-8').read().split('\n')[1:]
kept = []
for line in lines:
    line = line.strip()
    if not line or line[0] == '%' or line[0].isupper():
        continue
    letters = re.sub('[0-9]', '', line)
    if re.fullmatch(r'[a-z.][a-z]{0,6}[a-z.]', letters) is None:
        continue
    v = lambda c: 0 if c == '.' else ord(c) - 96
    kept.append(((len(letters) - 2) * 729 + v(letters[0]) * 27 + v(letters[1]), letters, line))
kept.sort(key=lambda k: (k[0], k[1]))
index = [[0, 0] for _ in range(5103)]
for i, (entry, _, _) in enumerate(kept):
    if index[entry][1] == 0:
        index[entry][0] = i
    index[entry][1] += 1
open(sys.argv[1], 'wb').write(b''.join(p.encode() + b'\0' for _, _, p in kept))
open(sys.argv[2], 'wb').write(b''.join(struct.pack('>hbB', f, c, 0) for f, c in index))
print(len(kept), max(c for _, c in index))
)";
  testsupport::WriteFileBytes(dir / "read.py", std::vector<uint8_t>(script.begin(), script.end()));
  std::string output;
  ASSERT_EQ(RunCommand("python3 " + (dir / "read.py").string() + " " + (dir / "mvh1").string() +
                           " " + (dir / "mvh2").string(),
                       &output),
            0)
      << output;
  long kept = std::stol(output);
  EXPECT_GT(kept, 7000);  // about 7,300 of the file's 11,107 lines
  EXPECT_LT(kept, 7600);
  for (auto [type, file] : {std::pair{kHyphenPatternsType, "mvh1"}, {kHyphenIndexType, "mvh2"}}) {
    Handle h = GetResource(type, kHyphenTablesID);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(std::vector<uint8_t>(*h, *h + GetHandleSize(h)),
              testsupport::ReadFileBytes(dir / file))
        << file;
  }
}

struct HyphenCase {
  const char* name;
  std::vector<std::string> patterns;
  std::string word;
  std::string expected;
};

void PrintTo(const HyphenCase& c, std::ostream* os) { *os << c.name; }

class HyphenateCases : public HyphenTables, public ::testing::WithParamInterface<HyphenCase> {};

TEST_P(HyphenateCases, MarksThePointsOfOneWord) {
  Load(GetParam().patterns);
  EXPECT_EQ(Hyphenated(GetParam().word), GetParam().expected);
}

std::string Repeated(const std::string& s, size_t length) {
  std::string out;
  while (out.size() < length) out += s;
  return out.substr(0, length);
}

INSTANTIATE_TEST_SUITE_P(
    Hyphenation, HyphenateCases,
    ::testing::Values(
        HyphenCase{"OnePattern", {"1ty"}, "pretty", "pret-ty"},
        // The gap takes the higher weight, 2, which is even.
        HyphenCase{"EvenWeightWins", {"1ty", "t2ty"}, "pretty", "pretty"},
        // Two patterns of the same letters: the first in the table is the one found.
        HyphenCase{"DuplicateFirstFound", {"1ty", "2ty"}, "pretty", "pret-ty"},
        HyphenCase{"DuplicateFirstFoundReversed", {"2ty", "1ty"}, "pretty", "pretty"},
        HyphenCase{"CapitalsMatchAsLowerCase", {"1ty"}, "PRETTY", "PRET-TY"},
        HyphenCase{"TwoLettersNone", {"a1b"}, "ab", "ab"},
        HyphenCase{"ThreeLetters", {"a1b"}, "abx", "a-bx"},
        // 256 characters are written, hyphens counted, and the hyphen after the last of them.
        HyphenCase{"TwoHundredFiftyTwoLetters", {"a1b"}, Repeated("ab", 252), Repeated("a-b", 257)},
        HyphenCase{
            "TwoHundredFiftyThreeLettersNone", {"a1b"}, Repeated("ab", 253), Repeated("ab", 253)},
        HyphenCase{"NoBreakBeforeADoubledLastLetter", {"l1l"}, "tall", "tall"},
        HyphenCase{"DoubledLetterInside", {"l1l"}, "tally", "tal-ly"},
        HyphenCase{"AntiBreaksAfterItOnly", {"an1t", "o1d"}, "antibody", "anti-bo-dy"},
        HyphenCase{"CapitalAntiIsAnyWord", {"an1t", "o1d"}, "Antibody", "An-tibo-dy"},
        HyphenCase{"ShortAntiIsAnyWord", {"an1t"}, "antifog", "an-tifog"},
        // Weights at the word's own edges are never written as hyphens.
        HyphenCase{"EdgeMarks", {".1a", "b1.", "a1b"}, "abab", "a-ba-b"},
        // A template beginning with a character no index entry stands for finds nothing.
        HyphenCase{"UnindexedCharacters", {"1ty"}, "p'ty", "p'-ty"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HyphenTables, DamagedTablesAreRefused) {
  struct {
    const char* name;
    std::vector<uint8_t> patterns, index;
  } kCases[] = {
      {"group past the patterns", {'a', '1', 'b', 0}, {0, 0, 5, 0}},
      {"negative count", {'a', '1', 'b', 0}, {0, 0, 0x80, 0}},
      {"pattern without its end", {'a', '1', 'b'}, {0, 0, 1, 0}},
      {"index cut inside an entry", {'a', '1', 'b', 0}, {0, 0, 1}},
  };
  for (const auto& c : kCases) {
    std::vector<uint8_t> bytes;
    ASSERT_EQ(EncodeResourceFork({{kHyphenPatternsType, kHyphenTablesID, "", 0, c.patterns},
                                  {kHyphenIndexType, kHyphenTablesID, "", 0, c.index}},
                                 &bytes),
              noErr);
    testsupport::WriteFileBytes(dir / "damaged.rsrc", bytes);
    SInt16 ref = OpenResourceContainer(dir / "damaged.rsrc", fsRdPerm);
    EXPECT_EQ(InitHyphen(), 0) << c.name;
    EXPECT_EQ(Hyphenated("pretty"), "pretty") << c.name;
    CloseResFile(ref);
  }
}

TEST(HyphenWords, GetFirstHyphCountsTheLettersBeforeTheLastHyphenBeforeTheLimit) {
  const struct {
    const char* hyphenated;
    unsigned short start, limit, expected;
  } kCases[] = {
      {"ab-cdef-ghi", 100, 107, 5},  // hyphens after letters 2 and 6: 6 letters before, less 1
      {"ab-cdef-ghi", 100, 106, 1},  // the second hyphen stands at the limit
      {"a-bcdefghi", 100, 107, 0},   // only one after the first letter
      {"abcdefghi", 100, 107, 0},
  };
  for (const auto& c : kCases)
    EXPECT_EQ(GetFirstHyph(c.hyphenated, c.start, c.limit), c.expected)
        << c.hyphenated << " " << c.limit;
}

TEST(HyphenWords, FindHyphenWordTakesTheWordAroundAPosition) {
  const struct {
    const char* text;
    unsigned short pos, start;
    const char* word;
  } kCases[] = {
      {"the (quick) fox\r", 6, 4, "(quick"},   // punctuation in front belongs to it
      {"hyphenation\r", 3, 0, "hyphenation"},  // from the paragraph's start
      {"a b\r", 1, 1, ""},                     // a space: no word
      {"two words", 6, 4, "wo"},               // the scan reached the end: the word ends at pos
  };
  for (const auto& c : kCases) {
    std::string text = c.text;
    unsigned char word[256];
    EXPECT_EQ(FindHyphenWord(reinterpret_cast<const unsigned char*>(text.data()),
                             static_cast<unsigned short>(text.size()), c.pos, word),
              c.start)
        << c.text;
    EXPECT_EQ(std::string(reinterpret_cast<char*>(word + 1), word[0]), c.word) << c.text;
  }
}

}  // namespace
