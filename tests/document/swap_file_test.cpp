#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <vector>

#include <gtest/gtest.h>

#include "SwapTestSupport.h"
#include "document/CTFileMng.h"
#include "platform/FileFaults.h"
#include "platform/Files.h"
#include "platform/Memory.h"

namespace {

const unsigned char kDocName[] =
    "\x03"
    "Doc";

std::vector<std::filesystem::path> FilesIn(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> files;
  for (const auto& e : std::filesystem::directory_iterator(folder)) files.push_back(e.path());
  return files;
}

struct FreeCase {
  const char* name;
  FreeList given;  // in the order they are given back
  FreeList expected;
};

class FreeBlockGiving : public SwapFileTest, public ::testing::WithParamInterface<FreeCase> {};

TEST_P(FreeBlockGiving, KeepsTheListOrderedAndDisjoint) {
  for (auto [offset, length] : GetParam().given) swap.SetFreeBlock(offset, length);
  EXPECT_EQ(FreeBlocks(swap), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, FreeBlockGiving,
    ::testing::Values(
        FreeCase{"MiddleJoinsBothNeighbours", {{0, 10}, {20, 10}, {10, 10}}, {{0, 30}}},
        FreeCase{"OrderedByOffset", {{40, 5}, {0, 5}, {20, 5}}, {{0, 5}, {20, 5}, {40, 5}}},
        FreeCase{"TouchingFollowerMerges", {{10, 10}, {0, 10}}, {{0, 20}}},
        FreeCase{"OverlapMergesIntoOne", {{0, 10}, {5, 10}}, {{0, 15}}},
        FreeCase{"ContainedBlockDisappears", {{0, 40}, {10, 5}}, {{0, 40}}},
        FreeCase{"SpanningBlockSwallowsSeveral",
                 {{0, 10}, {30, 10}, {60, 10}, {5, 40}},
                 {{0, 45}, {60, 10}}},
        FreeCase{"SameOffsetTwice", {{8, 4}, {8, 12}}, {{8, 12}}},
        FreeCase{"EmptyAndNegativeIgnored", {{0, 0}, {5, -3}, {-4, 8}}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

struct FitCase {
  const char* name;
  FreeList before;
  SInt32 request;
  SInt32 offset;  // -2: the end of the file
  FreeList after;
};

class BestFit : public SwapFileTest, public ::testing::WithParamInterface<FitCase> {};

TEST_P(BestFit, TakesTheSmallestBlockThatFitsOrAppends) {
  std::vector<char> filler(300, 'x');
  ASSERT_EQ(swap.SaveData(0, 300, filler.data()), 0);
  for (auto [offset, length] : GetParam().before) swap.SetFreeBlock(offset, length);
  SInt32 expected = GetParam().offset == -2 ? swap.GetSizeSwap() : GetParam().offset;
  EXPECT_EQ(swap.GetFreeBlock(GetParam().request), expected);
  EXPECT_EQ(FreeBlocks(swap), GetParam().after);
}

INSTANTIATE_TEST_SUITE_P(
    Table, BestFit,
    ::testing::Values(
        FitCase{"ExactFitRemovesFirstOfEqual",
                {{0, 40}, {100, 16}, {200, 16}},
                16,
                100,
                {{0, 40}, {200, 16}}},
        FitCase{"LargerBlockKeepsRemainder",
                {{0, 40}, {100, 16}, {200, 16}},
                10,
                100,
                {{0, 40}, {110, 6}, {200, 16}}},
        FitCase{"OnlyTheLargestFits", {{0, 40}, {100, 16}}, 30, 0, {{30, 10}, {100, 16}}},
        FitCase{"NothingFitsAppends", {{0, 40}, {100, 16}}, 41, -2, {{0, 40}, {100, 16}}},
        FitCase{"EmptyListAppends", {}, 8, -2, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SwapFileTest, AppendsGrowTheFileAndADiskTooFullGivesNoBlock) {
  SInt32 length = 0;
  Handle block = NewHandle(64);
  std::memset(*block, 7, 64);
  EXPECT_EQ(swap.SaveHandle(block, length), 0);
  EXPECT_EQ(swap.SaveHandle(block, length), 64);
  EXPECT_EQ(length, 64);
  EXPECT_EQ(swap.GetSizeSwap(), 128);

  swap.freeBytes = 63;
  EXPECT_EQ(swap.GetFreeBlock(64), -1);
  EXPECT_EQ(swap.SaveHandle(block, length), -1);
  EXPECT_EQ(swap.GetSizeSwap(), 128);
  EXPECT_TRUE(FreeBlocks(swap).empty());

  swap.freeBytes = 64;  // exactly enough for the append, yet not "more than" 64
  EXPECT_FALSE(swap.IsFreeDisk(64));
  EXPECT_TRUE(swap.IsFreeDisk(63));
  EXPECT_EQ(swap.GetFreeBlock(64), 128);
  DisposeHandle(block);
}

TEST_F(SwapFileTest, TheDiskFullAlertIsShownOncePerRunOfFailedAppends) {
  const std::string kDiskFull = "The swap file has no free room left.";
  AlertsSaying(kDiskFull);
  swap.freeBytes = 10;
  EXPECT_EQ(swap.GetFreeBlock(20), -1);
  EXPECT_EQ(AlertsSaying(kDiskFull), 1);
  EXPECT_EQ(swap.GetFreeBlock(20), -1);
  EXPECT_EQ(swap.GetFreeBlock(30), -1);
  EXPECT_EQ(AlertsSaying(kDiskFull), 0);
  swap.SetFreeBlock(0, 20);
  EXPECT_EQ(swap.GetFreeBlock(20), 0);  // a free block needs no room on the disk
  EXPECT_EQ(AlertsSaying(kDiskFull), 0);

  // The next successful append re-arms the alert.
  EXPECT_EQ(swap.GetFreeBlock(5), 0);
  EXPECT_EQ(swap.GetFreeBlock(40), -1);
  EXPECT_EQ(AlertsSaying(kDiskFull), 1);
}

TEST_F(SwapFileTest, HandlesRoundTripAndReadsStayInsideTheFile) {
  Handle block = NewHandle(5);
  std::memcpy(*block, "hello", 5);
  SInt32 length = 0;
  SInt32 offset = swap.SaveHandle(block, length);
  ASSERT_EQ(offset, 0);
  DisposeHandle(block);

  Handle back = nullptr;
  ASSERT_EQ(swap.LoadHandle(back, length, offset), 0);
  ASSERT_EQ(GetHandleSize(back), 5);
  EXPECT_EQ(std::memcmp(*back, "hello", 5), 0);
  DisposeHandle(back);

  // A length or offset the file does not hold is refused before any block is made.
  for (auto [len, off] :
       std::vector<std::pair<SInt32, SInt32>>{{6, 0}, {5, 1}, {1, -1}, {-1, 0}, {0x7fffffff, 0}}) {
    Handle none = reinterpret_cast<Handle>(1);
    EXPECT_EQ(swap.LoadHandle(none, len, off), 1) << len << " at " << off;
    EXPECT_EQ(none, nullptr);
  }
  SInt32 zero = 99;
  EXPECT_EQ(swap.SaveHandle(nullptr, zero), -1);
  EXPECT_EQ(zero, 0);
}

TEST_F(SwapFileTest, AFailedWriteGivesItsBlockBack) {
  std::vector<char> filler(100, 'x');
  ASSERT_EQ(swap.SaveData(0, 100, filler.data()), 0);
  swap.SetFreeBlock(40, 30);
  FSClose(swap.GetRefNum());  // every later write fails

  Handle block = NewHandle(10);
  SInt32 length = 0;
  EXPECT_EQ(swap.SaveHandle(block, length), -1);
  EXPECT_EQ(FreeBlocks(swap), (FreeList{{40, 30}}));
  DisposeHandle(block);
}

TEST_F(SwapFileTest, PositionsAndClearing) {
  std::vector<char> filler(50, 'x');
  ASSERT_EQ(swap.SaveData(0, 50, filler.data()), 0);
  swap.SetFreeBlock(10, 10);
  EXPECT_EQ(swap.SetPos(20), 0);
  EXPECT_EQ(swap.GetPos(), 20);
  EXPECT_EQ(swap.SetPos(-1), 1);

  EXPECT_EQ(swap.ClearSwap(2), 0);
  EXPECT_TRUE(FreeBlocks(swap).empty());
  EXPECT_EQ(swap.GetSizeSwap(), 50);
  swap.SetFreeBlock(10, 10);
  EXPECT_EQ(swap.ClearSwap(3), 0);
  EXPECT_EQ(swap.GetSizeSwap(), 0);
  EXPECT_TRUE(FreeBlocks(swap).empty());

  // A block listed past the end of a cut file can still be written: the file grows to it.
  swap.SetFreeBlock(30, 8);
  EXPECT_EQ(swap.ClearSwap(1), 0);
  SInt32 at = swap.GetFreeBlock(8);
  ASSERT_EQ(at, 30);
  EXPECT_EQ(swap.SaveData(at, 8, "abcdefgh"), 0);
  char back[8];
  EXPECT_EQ(swap.LoadData(30, 8, back), 0);
  EXPECT_EQ(std::memcmp(back, "abcdefgh", 8), 0);
}

// Ranges read ahead come in one read for each run lying close together, and a run reads no
// more bytes between its ranges than they hold (or one gap of 64 KB): what each range holds is
// then read from memory. The file holds 1 MB, byte i being i % 251.
TEST_F(SwapFileTest, RangesReadAheadComeInFewReadsAndFollowWrites) {
  std::vector<uint8_t> bytes(1 << 20);
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = uint8_t(i % 251);
  ASSERT_EQ(swap.SaveData(0, SInt32(bytes.size()), bytes.data()), 0);
  using Ranges = std::vector<CTFileMng::Range>;
  const auto spaced = [](int count, SInt32 first, SInt32 step, SInt32 length) {
    Ranges ranges;
    for (int i = 0; i < count; ++i) ranges.push_back({first + i * step, length});
    return ranges;
  };
  const struct {
    const char* what;
    Ranges ranges;
    long reads;
  } cases[] = {
      {"100 records side by side, in any order", spaced(100, 1000, 300, 300), 1},
      // Gaps of 3,896 bytes: 16 of them fill 64 KB, so 17 records a run: 17 + 17 + 16.
      {"records 4 KB apart", spaced(50, 2000, 4096, 200), 3},
      // Gaps of 51,100 bytes: a second one would pass 64 KB, so the records go in pairs.
      {"records 50 KB apart", spaced(10, 0, 50 * 1024, 100), 5},
      {"records 70 KB apart", spaced(4, 500, 70 * 1024, 100), 4},
  };
  for (const auto& c : cases) {
    Ranges given = c.ranges;
    std::reverse(given.begin(), given.end());
    filefaults::Reset();
    swap.ReadAhead(given);
    EXPECT_EQ(filefaults::Calls(filefaults::Op::read), c.reads) << c.what;
    for (const CTFileMng::Range& r : c.ranges) {
      ASSERT_NE(swap.GetReadRefNum(r.offset, r.length), swap.GetRefNum()) << c.what;
      std::vector<uint8_t> back(size_t(r.length));
      ASSERT_EQ(swap.LoadData(r.offset, r.length, back.data()), 0) << c.what;
      EXPECT_TRUE(std::equal(back.begin(), back.end(), bytes.begin() + r.offset)) << c.what;
    }
    EXPECT_EQ(filefaults::Calls(filefaults::Op::read), c.reads) << c.what << ": read from memory";
    swap.ForgetReadAhead();
  }
  // A write inside a run changes it too; one across its end lets it go.
  swap.ReadAhead({{0, 100}});
  ASSERT_NE(swap.GetReadRefNum(10, 10), swap.GetRefNum());
  ASSERT_EQ(swap.SaveData(10, 4, "new!"), 0);
  EXPECT_NE(swap.GetReadRefNum(10, 10), swap.GetRefNum());
  char back[4];
  filefaults::Reset();
  ASSERT_EQ(swap.LoadData(10, 4, back), 0);
  EXPECT_EQ(filefaults::Calls(filefaults::Op::read), 0);
  EXPECT_EQ(std::memcmp(back, "new!", 4), 0);
  ASSERT_EQ(swap.SaveData(98, 4, "edge"), 0);
  EXPECT_EQ(swap.GetReadRefNum(10, 10), swap.GetRefNum());
  ASSERT_EQ(swap.LoadData(98, 4, back), 0);
  EXPECT_EQ(std::memcmp(back, "edge", 4), 0);
}

// Bytes the file already holds where they would go are not written again (one read tells);
// any other bytes are, also where they only begin inside the file or at its end. A block of
// more than 64 KB is written without a look.
TEST_F(SwapFileTest, BytesTheFileHoldsAreNotWrittenAgain) {
  ASSERT_EQ(swap.SaveData(0, 8, "abcdefgh"), 0);
  const struct {
    SInt32 at;
    const char* bytes;
    long writes;
  } cases[] = {{0, "abcdefgh", 0}, {2, "cdef", 0}, {2, "cdXf", 1}, {6, "ghij", 1}, {10, "zz", 1}};
  for (const auto& c : cases) {
    filefaults::Reset();
    const SInt32 length = SInt32(std::strlen(c.bytes));
    ASSERT_EQ(swap.SaveData(c.at, length, c.bytes), 0) << c.bytes;
    EXPECT_EQ(filefaults::Calls(filefaults::Op::write), c.writes) << c.bytes;
    std::vector<char> back(static_cast<size_t>(length));
    ASSERT_EQ(swap.LoadData(c.at, length, back.data()), 0) << c.bytes;
    EXPECT_EQ(std::string(back.begin(), back.end()), c.bytes);
  }
  const std::vector<uint8_t> large(64 * 1024 + 1, 9);
  ASSERT_EQ(swap.SaveData(100, SInt32(large.size()), large.data()), 0);
  filefaults::Reset();
  ASSERT_EQ(swap.SaveData(100, SInt32(large.size()), large.data()), 0);
  EXPECT_EQ(filefaults::Calls(filefaults::Op::read), 0);
  EXPECT_EQ(filefaults::Calls(filefaults::Op::write), 1);
}

TEST(SwapFileCreation, MakesPrivateUniqueFilesAndLeavesOthersAlone) {
  ScopedRuntimeDir runtime;
  std::filesystem::path someoneElses;
  {
    TestSwapFile first, second;
    ASSERT_EQ(first.CreateTFile(kDocName), 0);
    // Another program's file that carries the same name is never replaced.
    someoneElses = runtime.SwapFolder() / "Doc";
    testsupport::WriteFileBytes(someoneElses, {1, 2, 3});
    ASSERT_EQ(second.CreateTFile(kDocName), 0);

    struct stat st;
    ASSERT_EQ(stat(runtime.SwapFolder().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    EXPECT_EQ(FilesIn(runtime.SwapFolder()).size(), 3u);
    EXPECT_FALSE(first.GetFileSpec().name[0] == second.GetFileSpec().name[0] &&
                 std::memcmp(first.GetFileSpec().name, second.GetFileSpec().name,
                             first.GetFileSpec().name[0] + 1) == 0);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(first.GetFileSpec().name) + 1, 4), "Doc.");
    EXPECT_TRUE(first.IsActive());
  }
  // Each manager deletes its own file and nothing else.
  EXPECT_EQ(FilesIn(runtime.SwapFolder()), std::vector<std::filesystem::path>{someoneElses});
  EXPECT_EQ(testsupport::ReadFileBytes(someoneElses), (std::vector<uint8_t>{1, 2, 3}));
}

TEST(SwapFileCreation, AFolderOthersMayEnterIsNotUsed) {
  ScopedRuntimeDir runtime;
  std::filesystem::create_directory(runtime.SwapFolder());
  chmod(runtime.SwapFolder().c_str(), 0777);
  TestSwapFile swap;
  ASSERT_EQ(swap.CreateTFile(kDocName), 0);
  // The swap file went to the per-user folder under the temporary folder instead.
  EXPECT_TRUE(FilesIn(runtime.SwapFolder()).empty());
  EXPECT_NE(FSSpecToPath(swap.GetFileSpec()).parent_path(), runtime.SwapFolder());
}

TEST(SwapFileCreation, AManagerWithoutFileRefusesEverything) {
  TestSwapFile swap;
  char buffer[4] = {0};
  EXPECT_FALSE(swap.IsActive());
  EXPECT_EQ(swap.GetState(), CTFileMng::kNotCreated);
  EXPECT_EQ(swap.SaveData(0, 4, buffer), 1);
  EXPECT_EQ(swap.LoadData(0, 4, buffer), 1);
  EXPECT_EQ(swap.SetPos(0), 1);
  EXPECT_EQ(swap.GetPos(), -1);
  EXPECT_EQ(swap.ClearSwap(3), 1);
  EXPECT_EQ(swap.GetSizeSwap(), 0);
}

}  // namespace
