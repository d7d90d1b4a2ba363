#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "framework/AlertPresenter.h"
#include "platform/AppleDouble.h"
#include "platform/Folders.h"
#include "platform/MacRoman.h"
#include "platform/Memory.h"
#include "platform/NativeDialogs.h"
#include "platform/Resources.h"
#include "support/TestSupport.h"
#include "text/UserDictionary.h"

namespace {

namespace fs = std::filesystem;

// A word in the test's UTF-8 as the program holds it.
struct Word {
  explicit Word(const std::string& utf8) { StdToP(Utf8ToMacRoman(utf8), p); }
  operator ConstStr255Param() const { return p; }
  Str255 p;
};

std::string Utf8(ConstStr255Param p) { return MacRomanToUtf8(PToStd(p)); }

std::vector<std::string> Suggestions() {
  std::vector<std::string> out;
  for (SInt16 i = 0; i < gWordList.count; ++i) out.push_back(Utf8(gWordList.words[i]));
  return out;
}

// A dictionary file of its own in a temporary folder, open while the test runs.
class UserDictionary : public ::testing::Test {
 protected:
  void SetUp() override {
    HeadlessAlerts().shown.clear();
    path_ = dir / "Dictionary";
    ASSERT_EQ(FSMakeFSSpecFromPath(path_, &spec_), fnfErr);
    FSpCreateResFile(&spec_, kDictCreator, kDictFileType, 0);
    ASSERT_EQ(ResError(), noErr);
  }
  void TearDown() override {
    CloseDictFile(1);
    HeadlessDialogs().openAnswers.clear();
    HeadlessDialogs().prompts.clear();
  }

  void Open() {
    gDictFile.spec = spec_;
    ASSERT_EQ(OpenDictFile(1), 1);
  }

  // Writes 'DICT' pages into the closed file.
  void WritePages(const std::vector<std::pair<SInt16, std::vector<uint8_t>>>& pages) {
    AppleDouble ad;
    ASSERT_EQ(ReadAppleDouble(path_, &ad), noErr);
    std::vector<ResourceRecord> res;
    for (const auto& [id, bytes] : pages) res.push_back({kDictPageType, id, "", 0, bytes});
    ASSERT_EQ(EncodeResourceFork(res, &ad.resourceFork), noErr);
    ASSERT_EQ(WriteAppleDouble(path_, ad), noErr);
  }

  // The stored bytes of page `id` in the closed file; nothing when it has none.
  std::optional<std::vector<uint8_t>> PageBytes(SInt16 id) {
    AppleDouble ad;
    std::vector<ResourceRecord> res;
    EXPECT_EQ(ReadAppleDouble(path_, &ad), noErr);
    EXPECT_EQ(DecodeResourceFork(ad.resourceFork, &res), noErr);
    for (const ResourceRecord& r : res)
      if (r.type == kDictPageType && r.id == id) return r.data;
    return std::nullopt;
  }

  std::vector<std::string> PageWords(SInt16 id) {
    std::vector<std::string> words;
    if (auto bytes = PageBytes(id))
      for (const std::string& w : DictPageWords(id, bytes->data(), bytes->size()))
        words.push_back(MacRomanToUtf8(w));
    return words;
  }

  void Add(std::initializer_list<const char*> words) {
    for (const char* w : words) ASSERT_EQ(AddDictWord(Word(w)), 0) << w;
  }

  testsupport::TempDir dir;
  fs::path path_;
  FSSpec spec_;
};

TEST_F(UserDictionary, WordsGoToThePageOfTheirFirstTwoCharacters) {
  const struct {
    const char* word;
    short row, column;
    SInt16 page;
    const char* stored;  // the page's characters left off
    const char* readBack;
  } kCases[] = {
      {"it", 26, 0, 908, "it", "it"},  // under three characters: the one short-word page
      {"An", 26, 0, 908, "an", "an"},
      {"apple", 0, 15, 143, "ple", "apple"},
      {"x-ray", 23, 27, 845, "ray", "x-ray"},
      {"o'clock", 14, 28, 576, "clock", "o’clock"},  // read back with the typographic apostrophe
      {"e.g.", 4, 26, 274, "g.", "e.g."},
      {"rock-n-roll", 17, 14, 652, "ck-n-roll", "rock-n-roll"},
      {"new york", 13, 4, 522, "w york", "new york"},
  };
  Open();
  for (const auto& c : kCases) {
    TDictIndex ix;
    ASSERT_TRUE(PrepareIndex(Word(c.word), &ix)) << c.word;
    EXPECT_EQ(ix.row, c.row) << c.word;
    EXPECT_EQ(ix.column, c.column) << c.word;
    EXPECT_EQ(DictPageID(ix.row, ix.column), c.page) << c.word;
    EXPECT_EQ(Utf8(ix.stored), c.stored) << c.word;
    EXPECT_EQ(AddDictWord(Word(c.word)), 0) << c.word;
  }
  // The same word with the other apostrophe is the same word.
  EXPECT_EQ(FindDictWord(Word("o’clock"), kDictLook), 0);
  EXPECT_EQ(AddDictWord(Word("o’clock")), 1);
  CloseDictFile(1);
  for (const auto& c : kCases) {
    std::vector<std::string> words = PageWords(c.page);
    EXPECT_NE(std::find(words.begin(), words.end(), c.readBack), words.end()) << c.word;
  }
  Open();
  for (const auto& c : kCases) EXPECT_EQ(FindDictWord(Word(c.word), kDictLook), 0) << c.word;
  // Before the five-bit codes had marks, "e.g." was stored as "engn" and found as that.
  EXPECT_EQ(FindDictWord(Word("engn"), kDictLook), 1);
}

TEST_F(UserDictionary, WordsThatCannotBeIndexedOrStored) {
  const struct {
    const char* word;
    short find, add;
  } kCases[] = {
      {"", -1, -1},      // no first letter
      {"'tis", -1, -1},  // the first character is not a letter
      {"a+b", -1, -1},   // a second character no column stands for
      {"ab52", 1, 1},    // digits cannot be stored
      {"naïve", 1, 1},   // nor characters above "z"
      {"yes!", 1, 1},
  };
  Open();
  for (const auto& c : kCases) {
    EXPECT_EQ(FindDictWord(Word(c.word), kDictLook), c.find) << c.word;
    EXPECT_EQ(AddDictWord(Word(c.word)), c.add) << c.word;
  }
}

TEST_F(UserDictionary, AddKeepsEachPageInWordOrder) {
  Open();
  Add({"cab", "ca", "cabal", "cat"});
  EXPECT_EQ(AddDictWord(Word("cat")), 1);
  EXPECT_EQ(AddDictWord(Word("CAT")), 1);
  CloseDictFile(1);
  EXPECT_EQ(PageWords(908), (std::vector<std::string>{"ca"}));
  // Page 128 + 2 x 30 + 0: "b", "bal" and "t" stored after "ca".
  EXPECT_EQ(PageWords(188), (std::vector<std::string>{"cab", "cabal", "cat"}));
}

TEST_F(UserDictionary, SuggestionsShareTheLongestBeginning) {
  Open();
  Add({"hello", "help", "hero", "apple"});
  // Stored forms llo and lp share one character with lo, the stored form of helo.
  EXPECT_EQ(FindDictWord(Word("helo"), kDictSuggestMissing), 1);
  EXPECT_EQ(Suggestions(), (std::vector<std::string>{"hello", "help"}));
  EXPECT_EQ(FindDictWord(Word("help"), kDictSuggestMissing), 0);
  EXPECT_EQ(FindDictWord(Word("help"), kDictSuggestAlways), 1);
  EXPECT_EQ(Suggestions(), (std::vector<std::string>{"help"}));
  EXPECT_EQ(FindDictWord(Word("hxyz"), kDictSuggestMissing), 1);
  EXPECT_TRUE(Suggestions().empty());

  ChangeList(Word("Hero"), 1);
  ChangeList(Word("HELLO"), 0);
  ChangeList(Word("help"), 0);
  EXPECT_EQ(Suggestions(), (std::vector<std::string>{"Hero"}));
}

// Its pages are resources and its name tells no type, so the dictionary keeps one companion,
// "._Dictionary"; saving words leaves nothing else beside it.
TEST_F(UserDictionary, SavingWordsLeavesOnlyTheDictionaryAndItsCompanion) {
  Open();
  Add({"apple", "zebra"});
  EXPECT_EQ(SaveDictPages(), noErr);
  CloseDictFile(1);
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir.path()))
    names.insert(entry.path().filename().string());
  EXPECT_EQ(names, (std::set<std::string>{"Dictionary", "._Dictionary"}));
  EXPECT_EQ(PageWords(143), (std::vector<std::string>{"apple"}));
}

TEST_F(UserDictionary, DeleteLeavesOtherPagesAsTheyWere) {
  Open();
  Add({"apple", "apply", "zebra"});
  CloseDictFile(1);

  Open();
  EXPECT_EQ(DelDictWord(Word("zeal")), 1);
  EXPECT_EQ(DictPageState(25, 4), kPageLoaded);  // a missing word leaves its page unchanged
  EXPECT_EQ(DelDictWord(Word("Apple")), 0);
  EXPECT_EQ(DictPageState(0, 15), kPageChanged);
  EXPECT_EQ(FindDictWord(Word("apple"), kDictLook), 1);
  EXPECT_EQ(FindDictWord(Word("apply"), kDictLook), 0);
  CloseDictFile(1);
  EXPECT_EQ(PageWords(143), (std::vector<std::string>{"apply"}));
  EXPECT_EQ(PageWords(128 + 25 * 30 + 4), (std::vector<std::string>{"zebra"}));
}

// A page as an independent packer writes it: a count, then per word its length and its
// characters as 5-bit codes, most significant bit first.
std::vector<uint8_t> PackedPage(int16_t count, const std::vector<std::string>& words) {
  std::vector<uint8_t> out = {uint8_t(count >> 8), uint8_t(count)};
  const std::string marks = ".-' ";
  for (const std::string& w : words) {
    out.push_back(uint8_t(w.size()));
    std::vector<uint8_t> packed((5 * w.size() + 7) / 8);
    for (size_t k = 0; k < w.size(); ++k) {
      int code = w[k] >= 'a' && w[k] <= 'z' ? w[k] - 'a' : 26 + int(marks.find(w[k]));
      for (int b = 0; b < 5; ++b)
        if (code >> (4 - b) & 1) packed[(5 * k + b) / 8] |= uint8_t(0x80 >> (5 * k + b) % 8);
    }
    out.insert(out.end(), packed.begin(), packed.end());
  }
  return out;
}

TEST_F(UserDictionary, DamagedPagesAreReadUpToTheirLastSoundWord) {
  std::vector<uint8_t> cutWord = PackedPage(2, {"ple"});
  cutWord.insert(cutWord.end(), {200, 0x12, 0x34});  // a length past the page's end
  std::vector<uint8_t> badCode = PackedPage(2, {"ple"});
  badCode.insert(badCode.end(), {1, 0xF8});  // code 31, which is never written
  const struct {
    const char* name;
    std::vector<uint8_t> page;
    std::vector<const char*> found;
  } kCases[] = {
      {"count above its words", PackedPage(5, {"ple", "ply"}), {"apple", "apply"}},
      {"length past the end", cutWord, {"apple"}},
      {"code never written", badCode, {"apple"}},
      {"one byte", {0x05}, {}},
      {"negative count", {0xFF, 0xFE}, {}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    WritePages({{143, c.page}, {188, PackedPage(1, {"t"})}});
    HeadlessAlerts().shown.clear();
    Open();
    for (const char* w : {"apple", "apply", "apt", "apzzzzzzzzzzzzzzzzzz"}) {
      bool sound = std::find_if(c.found.begin(), c.found.end(), [&](const char* f) {
                     return std::string(f) == w;
                   }) != c.found.end();
      EXPECT_EQ(FindDictWord(Word(w), kDictSuggestMissing), sound ? 0 : 1) << w;
    }
    EXPECT_EQ(FindDictWord(Word("cat"), kDictLook), 0);
    ASSERT_EQ(HeadlessAlerts().shown.size(), 1u);
    EXPECT_EQ(HeadlessAlerts().shown[0].alertId, 2062);
    EXPECT_NE(HeadlessAlerts().shown[0].text.find("[ 143 ]"), std::string::npos);
    // Pages that were only read are not written back: the damage stays in the file.
    CloseDictFile(1);
    EXPECT_EQ(*PageBytes(143), c.page);

    // A changed page is written whole: the sound words and the new one.
    Open();
    EXPECT_EQ(AddDictWord(Word("apt")), 0);
    CloseDictFile(1);
    std::vector<std::string> expected(c.found.begin(), c.found.end());
    expected.insert(expected.end(), "apt");
    EXPECT_EQ(PageWords(143), expected);
    std::vector<uint8_t> written = *PageBytes(143);
    EXPECT_FALSE(CheckDictPage(written.data(), written.size()).damaged);
  }
}

TEST_F(UserDictionary, AFailedWriteKeepsThePageChangedAndShowsTheError) {
  Open();
  Add({"apple"});
  // The companion cannot be replaced while a folder stands in its place.
  fs::path companion = CompanionPath(path_);
  fs::rename(companion, dir / "saved");
  fs::create_directory(companion);
  HeadlessAlerts().shown.clear();
  EXPECT_NE(SaveDictPages(), noErr);
  EXPECT_EQ(DictPageState(0, 15), kPageChanged);
  ASSERT_EQ(HeadlessAlerts().shown.size(), 1u);
  EXPECT_EQ(HeadlessAlerts().shown[0].alertId, 2062);

  fs::remove(companion);
  fs::rename(dir / "saved", companion);
  EXPECT_EQ(SaveDictPages(), noErr);
  EXPECT_EQ(DictPageState(0, 15), kPageLoaded);
  CloseDictFile(1);
  EXPECT_EQ(PageWords(143), (std::vector<std::string>{"apple"}));
}

TEST_F(UserDictionary, LowMemoryRefusesToLoadAPage) {
  Open();
  Add({"apple"});
  SetAllocationLimitForTesting(40000);
  HeadlessAlerts().shown.clear();
  EXPECT_EQ(FindDictWord(Word("zebra"), kDictLook), -1);
  SetAllocationLimitForTesting(-1);
  ASSERT_FALSE(HeadlessAlerts().shown.empty());
  EXPECT_EQ(HeadlessAlerts().shown.back().alertId, 204);
  // The changed page was written before the pages were let go.
  CloseDictFile(1);
  EXPECT_EQ(PageWords(143), (std::vector<std::string>{"apple"}));
}

// The application folder of a test: an empty data folder, seeded from `installed`.
class ApplicationFolder {
 public:
  ApplicationFolder(const fs::path& data, const fs::path& installed) {
    if (const char* v = std::getenv("XDG_DATA_HOME")) saved_ = v;
    setenv("XDG_DATA_HOME", data.c_str(), 1);
    folders_testing::SetInstalledDataFolder(installed);
  }
  ~ApplicationFolder() {
    saved_ ? setenv("XDG_DATA_HOME", saved_->c_str(), 1) : unsetenv("XDG_DATA_HOME");
    folders_testing::SetInstalledDataFolder({});
  }

 private:
  std::optional<std::string> saved_;
};

TEST_F(UserDictionary, WithoutTheDefaultFileOpeningAsksForIt) {
  ApplicationFolder folder(dir / "data", dir / "nothing installed");
  gDictFile.spec = FSSpec{};
  EXPECT_EQ(SetDefaultMainDict(0), fnfErr);
  EXPECT_EQ(OpenDictFile(1), 0);  // no answer scripted: the user cancels
  EXPECT_EQ(HeadlessDialogs().prompts, (std::vector<std::string>{"Locate Dictionary"}));
  EXPECT_FALSE(gDictFile.inUse);
  EXPECT_EQ(gDictFile.spec.vRefNum, -1);
  EXPECT_EQ(gDictFile.spec.parID, -1);
  EXPECT_EQ(gDictFile.spec.name[0], 0);

  // A file of another type is refused; the dictionary is taken and kept for the run.
  testsupport::WriteFileBytes(dir / "notes.txt", {'h', 'i'});
  HeadlessDialogs().openAnswers = {{true, dir / "notes.txt"}, {true, path_}};
  EXPECT_EQ(OpenDictFile(1), 0);
  EXPECT_EQ(OpenDictFile(1), 1);
  CloseDictFile(1);
  EXPECT_EQ(OpenDictFile(1), 1);
  EXPECT_EQ(HeadlessDialogs().prompts.size(), 3u);
}

TEST_F(UserDictionary, TheShippedDictionaryIsFoundAtStartUp) {
  ApplicationFolder folder(dir / "data", {});  // seeded from build/share/moravella-labels
  ASSERT_EQ(SetDefaultMainDict(0), noErr);
  EXPECT_EQ(Utf8(gDictFile.spec.name), "Dictionary");
  ASSERT_EQ(OpenDictFile(1), 1);
  EXPECT_EQ(fs::file_size(dir / "data" / "moravella-labels" / "Dictionary"), 0u);
  for (const char* w : {"hello", "Hello", "aardvark's", "aardvark’s", "zucchini", "a"})
    EXPECT_EQ(FindDictWord(Word(w), kDictLook), 0) << w;
  for (const char* w : {"helo", "qwxz", "zzzzzz"})
    EXPECT_EQ(FindDictWord(Word(w), kDictLook), 1) << w;
}

}  // namespace
