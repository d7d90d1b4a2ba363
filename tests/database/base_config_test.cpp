/*
 * Exercises the 8000-byte settings block at the start of a records file by building a config with
 * NewBaseCfg, writing it with SaveBaseCfg and reading it back with LoadBaseCfg. Most tests go
 * through the fixture, which keeps a single file open: Saved and OpenWith leave ref_ and path_ on
 * the newest file, so a later LoadBaseCfg(ref_, ...) reads what was just written. Other tests
 * patch the saved bytes first, to see what loading does with an old mark, an oversized length or a
 * short file. The layout itself is checked by a Python script, so an offset mistake shared by
 * saving and loading still shows.
 */
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "database/BaseConfig.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "support/TestSupport.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

// Stores text as a Pascal string: the length in byte 0, the characters after it, zeros to the end.
// "Smi" becomes 3, S, m, i, 0 and so on. The text may have at most N - 1 characters, as the copy
// itself has no limit.
template <size_t N>
void Set(PSlot<N>& slot, const std::string& text) {
  slot.fill(0);
  slot[0] = uint8_t(text.size());
  std::memcpy(slot.data() + 1, text.data(), text.size());
}
// Takes the length from byte 0, so whatever lies behind the text in the slot plays no part in a
// comparison.
template <size_t N>
std::string Text(const PSlot<N>& slot) {
  return std::string(reinterpret_cast<const char*>(slot.data() + 1), slot[0]);
}

// An independent reader of a new records file's block: the stored offsets and values, checked
// with Python's struct module.
constexpr const char* kCheckNewBlock = R"PY(
import struct, sys
f = open(sys.argv[1], 'rb').read()
today = sys.argv[2].encode()
def words(off, n): return list(struct.unpack_from('>%di' % n, f, off))
def slot(off, size):
    n = f[off]
    return f[off + 1:off + 1 + n], f[off + 1 + n:off + size]
fails = []
def check(what, got, want):
    if got != want: fails.append('%s: %r != %r' % (what, got, want))
check('size', len(f), 8000)
check('prefix', words(0, 2) + [f[12:16], f[16:20]] + words(20, 10),
      [0, 0, b'MVdb', b'DU_2', 0, 0, 0, 0, 0, 1, 100, 0, 0, 0])
check('version', words(8, 1), [18])
check('date format and reserved', words(60, 2), [0, 0])
check('view categories', words(68, 15), [1] + [0] * 14)
check('list field item and id', words(128, 2), [4, 4])
fill = [-1, -2] + list(range(3, 18)) + [0] + list(range(19, 25)) + [18, 25, 0, 0]
export = list(range(1, 18)) + [0] + list(range(21, 27)) + [18, 0, 19, 20]
imp = list(range(1, 18)) + [0] + list(range(19, 25)) + [18, 0, 0, 0]
check('fill order', words(136, 28), fill)
check('export order', words(248, 28), export)
check('report order', words(360, 28), export)
check('import order', words(472, 28), imp)
check('export separator', words(584, 1), [4])
check('sort', words(588, 5), [-1, -1, -1, 0, 0])
check('find words', words(608, 4), [0, 4, 0, -1])
check('find and selection strings, texts', f[624:3056], bytes(3056 - 624))
check('date default', slot(3056, 64), (today, bytes(64 - 1 - len(today))))
check('other defaults', f[3120:4848], bytes(4848 - 3120))
for i in range(28):
    want = b'..........' if i < 6 else b''
    check('name %d' % i, slot(4848 + 32 * i, 32), (want, bytes(31 - len(want))))
check('category 1', slot(5744, 32), (b'Selected', bytes(23)))
check('other categories', f[5776:6192], bytes(6192 - 5776))
check('tail', f[6192:8000], bytes(8000 - 6192))
print('\n'.join(fails))
sys.exit(1 if fails else 0)
)PY";

// Holds one open file at a time; ref_ is 0 until the first one is opened. Within a test each file
// needs a name of its own, because OpenNew expects FSpCreate to succeed.
class BaseConfig : public ::testing::Test {
 protected:
  // Runs before the members are destroyed, so the file is closed while dir_ still exists.
  void TearDown() override {
    if (ref_ > 0) FSClose(ref_);
  }
  // A new, empty file open for reading and writing.
  SInt16 OpenNew(const std::string& name) {
    // ref_ is about to be overwritten, and without this the previous file could no longer be
    // closed.
    if (ref_ > 0) FSClose(ref_);
    path_ = dir_ / name;
    FSSpec spec;
    FSMakeFSSpecFromPath(path_, &spec);
    EXPECT_EQ(FSpCreate(&spec, kBaseCreator, kBaseFileType, 0), noErr);
    EXPECT_EQ(FSpOpenDF(&spec, fsRdWrPerm, &ref_), noErr);
    return ref_;
  }
  // A file holding the given bytes, open for reading and writing.
  SInt16 OpenWith(const std::string& name, const Bytes& bytes) {
    // Writing moves the file mark to the end of the bytes, so tests that load from this ref also
    // show that LoadBaseCfg doesn't depend on where the mark stands.
    SInt16 ref = OpenNew(name);
    SInt32 n = SInt32(bytes.size());
    EXPECT_EQ(FSWrite(ref, &n, bytes.data()), noErr);
    return ref;
  }
  // Reads the bytes back by path while ref_ is still open on the same file. Callers rely on that:
  // they pass ref_ to LoadBaseCfg right afterwards.
  Bytes Saved(const TBaseData& cfg, const std::string& name) {
    EXPECT_EQ(SaveBaseCfg(OpenNew(name), cfg), noErr);
    return testsupport::ReadFileBytes(path_);
  }

  testsupport::TempDir dir_;
  fs::path path_;
  SInt16 ref_ = 0;
};

TEST_F(BaseConfig, NewBlockHasItsValuesAtTheirOffsets) {
  if (!testsupport::HaveCommand("python3")) GTEST_SKIP() << "python3 missing";
  // The default of the Date field is the current day, so the clock is pinned to the same date that
  // the script gets as its argument, 20240309.
  clock_testing::SetToday({2024, 3, 9, 12, 0, 0, 7});
  Bytes file = Saved(NewBaseCfg(), "New.dbl");
  // Comes before the first ASSERT, which would leave the test at once and let the pinned clock
  // leak into later tests.
  clock_testing::UseRealClock();
  ASSERT_EQ(file.size(), 8000u);
  // The temporary stream closes at the end of this statement, so the script is complete on disk
  // before Python starts.
  std::ofstream(dir_ / "check.py") << kCheckNewBlock;
  std::string out;
  int status = testsupport::RunCommand(
      "python3 " + (dir_ / "check.py").string() + " " + path_.string() + " 20240309", &out);
  EXPECT_EQ(status, 0) << out;
}

TEST_F(BaseConfig, LoadThenSaveGivesIdenticalBytes) {
  // Fields are moved off their defaults, so one that is skipped in saving or loading changes a
  // value instead of passing unnoticed.
  TBaseData cfg = NewBaseCfg();
  cfg.prefix.damaged = -1;
  cfg.prefix.allRecords = 1234;
  cfg.prefix.liveRecords = 1000;
  cfg.prefix.currentRecord = 17;
  cfg.prefix.reserved = {5, 6, 7};
  cfg.reserved64 = 64;
  cfg.dateFormat = 3;
  cfg.sort = {{4, 3, -1}, 2, 1};
  cfg.find.operation = 123;
  cfg.find.prefixField = 8;
  Set(cfg.find.findStrings[3], "Smi");
  // Index 27 is the last of 28 slots, and 39 characters fill its 40 bytes behind the length byte,
  // so an error of one in count or size would spill into the search text.
  Set(cfg.find.selectStrings[27], std::string(39, 'q'));
  Set(cfg.find.queryText, "query");
  Set(cfg.find.searchText, "search");
  Set(cfg.find.prefixText, "prefix");
  Set(cfg.defaultValues[10], "Canada");
  Set(cfg.names[20], "kept as it is");
  Set(cfg.categoryNames[13], std::string(31, 'c'));
  cfg.fastFindEntry = 1;
  cfg.reserved = {1, 2, 3, 4, 5, 6, 7, 8, 9};
  Bytes first = Saved(cfg, "First.dbl");

  TBaseData loaded;
  ASSERT_EQ(LoadBaseCfg(ref_, loaded, false), 8000);
  EXPECT_EQ(Text(loaded.find.queryText), "query");
  EXPECT_EQ(Text(loaded.find.searchText), "search");
  EXPECT_EQ(loaded.prefix.reserved, cfg.prefix.reserved);
  Bytes second = Saved(loaded, "Second.dbl");
  EXPECT_EQ(first, second);

  // The query text comes first in memory but second in the file.
  EXPECT_EQ(std::string(first.begin() + 2865, first.begin() + 2871), "search");
  // These texts have 64-byte slots. The search slot starts at 2864 and the query slot at 2864 + 64
  // = 2928; the characters follow one byte later, at 2865 and 2929.
  EXPECT_EQ(std::string(first.begin() + 2929, first.begin() + 2934), "query");
}

TEST_F(BaseConfig, CategorySelectionsStayOutOfTheFile) {
  TBaseData cfg = NewBaseCfg();
  // Each selection gets a different pattern, so any of them that came back from the file would
  // differ from {1}, which is a 1 followed by zeros.
  cfg.find.findCategories = {0, 1, 1};
  cfg.find.selectCategories = {0, 0, 0, 1};
  cfg.find.queryCategories = {0, 0, 0, 0, 1};
  Saved(cfg, "Cats.dbl");
  TBaseData fresh = NewBaseCfg();
  ASSERT_EQ(LoadBaseCfg(ref_, fresh, false), 8000);
  CategorySelection all{1};
  EXPECT_EQ(fresh.find.findCategories, all);
  EXPECT_EQ(fresh.find.selectCategories, all);
  EXPECT_EQ(fresh.find.queryCategories, all);
}

TEST_F(BaseConfig, MarkOtherThan100BringsTheDefaultsBackButKeepsCountsAndNames) {
  TBaseData cfg = NewBaseCfg();
  cfg.prefix.damaged = 1;
  cfg.prefix.allRecords = 40;
  cfg.prefix.deletedRecords = 3;
  cfg.dateFormat = 1;
  cfg.sort.fields = {6, -1, -1};
  cfg.sort.descending = 1;
  Set(cfg.defaultValues[0], "19991231");
  Set(cfg.defaultValues[8], "NY");
  Set(cfg.names[0], "Birthday");
  Set(cfg.categoryNames[1], "Friends");
  Set(cfg.find.findStrings[0], "x");
  Bytes file = Saved(cfg, "Old.dbl");
  // Offset 44 holds the valid mark, the seventh of the words that start at 20 (20 + 6 * 4). It is
  // patched in the saved bytes, so the rest of the block stays as SaveBaseCfg wrote it.
  be::PutU32(&file[44], 99);
  SInt16 ref = OpenWith("Marked.dbl", file);

  TBaseData loaded;
  ASSERT_EQ(LoadBaseCfg(ref, loaded, false), 8000);
  EXPECT_EQ(loaded.prefix.damaged, 1);
  EXPECT_EQ(loaded.prefix.allRecords, 40);
  EXPECT_EQ(loaded.prefix.deletedRecords, 3);
  // Among the field defaults checked here only the Date one, index 0, is replaced; index 8 keeps
  // the user's text.
  EXPECT_EQ(Text(loaded.defaultValues[8]), "NY");
  EXPECT_NE(Text(loaded.defaultValues[0]), "19991231");  // the Date default becomes today
  EXPECT_EQ(Text(loaded.names[0]), "Birthday");
  EXPECT_EQ(Text(loaded.categoryNames[1]), "Friends");
  EXPECT_EQ(loaded.dateFormat, 0);
  EXPECT_EQ(loaded.sort.fields, (std::array<SInt32, 3>{-1, -1, -1}));
  EXPECT_EQ(loaded.sort.descending, 1);  // the defaults leave the order alone
  EXPECT_EQ(Text(loaded.find.findStrings[0]), "");
  EXPECT_EQ(loaded.prefix.validMark, 100);
}

TEST_F(BaseConfig, SlotsAreReadClampedAndWrittenClean) {
  TBaseData cfg = NewBaseCfg();
  Set(cfg.categoryNames[2], "AB");
  // "AB" uses bytes 0 to 2, so the stale bytes begin at 3 and the file must hold 32 - 3 = 29 zeros
  // in their place.
  std::fill(cfg.categoryNames[2].begin() + 3, cfg.categoryNames[2].end(), 0xEE);  // stale bytes
  Bytes file = Saved(cfg, "Slots.dbl");
  // Category names start at 5744 in 32-byte slots, which puts index 2 at 5808.
  const size_t slot = 5744 + 2 * 32;
  EXPECT_EQ(file[slot], 2);
  EXPECT_EQ(Bytes(file.begin() + slot + 3, file.begin() + slot + 32), Bytes(29, 0));

  // A length byte beyond its slot is cut to the slot.
  file[624] = 200;
  std::fill(file.begin() + 625, file.begin() + 664, 'x');
  TBaseData loaded;
  ASSERT_EQ(LoadBaseCfg(OpenWith("Long.dbl", file), loaded, false), 8000);
  EXPECT_EQ(Text(loaded.find.findStrings[0]), std::string(39, 'x'));
}

TEST_F(BaseConfig, ShortFileGetsDefaultsOnlyWhenAsked) {
  TBaseData cfg;
  cfg.dateFormat = 7;
  // One byte less than a full block is already too short.
  SInt16 ref = OpenWith("Short.dbl", Bytes(7999, 0));
  EXPECT_EQ(LoadBaseCfg(ref, cfg, false), -1);
  EXPECT_EQ(cfg.dateFormat, 7);  // nothing read
  EXPECT_EQ(fs::file_size(path_), 7999u);

  SInt32 mark = 0;
  // Moves the mark to an arbitrary place, to show that writing the defaults puts it back where the
  // caller had it.
  SetFPos(ref, fsFromStart, 123);
  EXPECT_EQ(LoadBaseCfg(ref, cfg, true), 8000);
  GetFPos(ref, &mark);
  EXPECT_EQ(mark, 123);
  EXPECT_EQ(cfg.dateFormat, 0);
  Bytes file = testsupport::ReadFileBytes(path_);
  ASSERT_EQ(file.size(), 8000u);
  EXPECT_EQ(be::GetU32(&file[12]), kBaseFileType);
  EXPECT_EQ(be::GetS32(&file[44]), 100);
}

TEST_F(BaseConfig, RecognisesRecordsFilesInEitherByteOrder) {
  Bytes block = NewBaseCfg().Bytes();
  block.resize(8000, 0);
  EXPECT_TRUE(IsBaseCfgBlock(block.data(), block.size()));
  Bytes swapped = block;
  // Offsets 12 and 16 hold two four-byte identity words. Both must be reversed for the block to
  // count as the other byte order; a mix of the two orders is refused.
  std::reverse(swapped.begin() + 12, swapped.begin() + 16);
  std::reverse(swapped.begin() + 16, swapped.begin() + 20);
  EXPECT_TRUE(IsBaseCfgBlock(swapped.data(), swapped.size()));
  Bytes half = block;
  std::reverse(half.begin() + 12, half.begin() + 16);  // only one of the two words
  EXPECT_FALSE(IsBaseCfgBlock(half.data(), half.size()));
  // 6412 bytes is the smallest size accepted, well below the 8000 of a full block.
  EXPECT_FALSE(IsBaseCfgBlock(block.data(), 6411));
  EXPECT_TRUE(IsBaseCfgBlock(block.data(), 6412));
}

// Has its own suite name because GoogleTest doesn't allow TEST and TEST_F in one suite. Each row
// differs from the usable one in a single field, so the order in which CheckBaseCfg weighs several
// problems is not covered.
TEST(BaseConfigCheck, VersionsDamageAndIdentity) {
  struct Case {
    SInt32 version, damaged;
    OSType type;
    BaseCfgCheck want;
  } cases[] = {
      {18, 0, kBaseFileType, BaseCfgCheck::usable},
      {18, -1, kBaseFileType, BaseCfgCheck::damaged},
      {17, 0, kBaseFileType, BaseCfgCheck::version17},
      {16, 0, kBaseFileType, BaseCfgCheck::olderVersion},
      {19, 0, kBaseFileType, BaseCfgCheck::otherVersion},
      {18, 0, FourCC("TEXT"), BaseCfgCheck::wrongIdentity},
  };
  for (const Case& c : cases) {
    TBaseData cfg = NewBaseCfg();
    cfg.prefix.version = c.version;
    cfg.prefix.damaged = c.damaged;
    cfg.prefix.fileType = c.type;
    EXPECT_EQ(CheckBaseCfg(cfg), c.want) << c.version << " " << c.damaged;
  }
}

}  // namespace
