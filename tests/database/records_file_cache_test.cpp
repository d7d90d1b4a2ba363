// The records file's page cache and append batch: what is read through the pages is what the
// file holds after every write, appends in a batch reach the file before any read and at the
// batch's end, and a batch that cannot be written says so at its end.
#include <filesystem>
#include <vector>

#include <gtest/gtest.h>

#include "database/RecordsFileCache.h"
#include "platform/Files.h"
#include "support/TestSupport.h"

namespace {

using Bytes = std::vector<UInt8>;
constexpr SInt32 kPage = 64 * 1024;

class RecordsFileCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    path_ = dir_ / "Addresses.dbl";
    auto start = Bytes(size_t(3 * kPage + 100));
    for (size_t i = 0; i < start.size(); ++i) start[i] = UInt8(i * 7);
    testsupport::WriteFileBytes(path_, start);
    FSMakeFSSpecFromPath(path_, &spec_);
    Open(fsRdWrPerm);
  }
  void TearDown() override { FSClose(ref_); }
  void Open(SInt8 permission) {
    if (ref_ > 0) FSClose(ref_);
    ASSERT_EQ(FSpOpenDF(&spec_, permission, &ref_), noErr);
  }
  Bytes Read(SInt32 pos, SInt32 count) {
    auto out = Bytes(size_t(count));
    SInt32 n = count;
    EXPECT_EQ(cache_.Read(pos, out.data(), &n), noErr);
    out.resize(size_t(n));
    return out;
  }
  Bytes OnDisk() { return testsupport::ReadFileBytes(path_); }

  testsupport::TempDir dir_;
  std::filesystem::path path_;
  FSSpec spec_;
  SInt16 ref_ = 0;
  RecordsFileCache cache_{ref_};
};

TEST_F(RecordsFileCacheTest, ReadsSeeEveryWriteAcrossPages) {
  Bytes disk = OnDisk();
  // Reads that cross page boundaries, the pages kept afterwards.
  EXPECT_EQ(Read(kPage - 10, 30), Bytes(disk.begin() + kPage - 10, disk.begin() + kPage + 20));
  EXPECT_EQ(Read(3 * kPage + 90, 50).size(), 10u);  // short at the end of the file
  // A write over two kept pages drops both.
  Bytes changed(40, 0xAB);
  ASSERT_EQ(cache_.Write(kPage - 20, changed.data(), SInt32(changed.size())), noErr);
  EXPECT_EQ(Read(kPage - 20, 40), changed);
  std::copy(changed.begin(), changed.end(), disk.begin() + kPage - 20);
  EXPECT_EQ(OnDisk(), disk);
  // Peek gives bytes inside one page only, and only inside the file.
  const UInt8* inside = cache_.Peek(kPage - 20, 20);
  ASSERT_NE(inside, nullptr);
  EXPECT_EQ(Bytes(inside, inside + 20), Bytes(20, 0xAB));
  EXPECT_EQ(cache_.Peek(kPage - 20, 21), nullptr);
  EXPECT_EQ(cache_.Peek(3 * kPage + 90, 11), nullptr);
  EXPECT_EQ(cache_.Peek(-1, 4), nullptr);
}

TEST_F(RecordsFileCacheTest, BatchedAppendsReachTheFileBeforeAReadAndAtTheEnd) {
  const SInt32 end = SInt32(OnDisk().size());
  cache_.BeginBatch();
  Bytes first(100, 1), second(200, 2);
  ASSERT_EQ(cache_.Write(end, first.data(), 100), noErr);
  ASSERT_EQ(cache_.Write(end + 100, second.data(), 200), noErr);
  EXPECT_EQ(cache_.Length(), end + 300);
  EXPECT_EQ(SInt32(OnDisk().size()), end);  // held back
  EXPECT_EQ(Read(end + 90, 20),
            (Bytes{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2}));
  EXPECT_EQ(SInt32(OnDisk().size()), end + 300);  // written before the read
  ASSERT_EQ(cache_.Write(end + 300, first.data(), 100), noErr);
  EXPECT_EQ(cache_.EndBatch(), noErr);
  EXPECT_EQ(SInt32(OnDisk().size()), end + 400);
  // Outside a batch an append goes to the file at once.
  ASSERT_EQ(cache_.Write(end + 400, second.data(), 200), noErr);
  EXPECT_EQ(SInt32(OnDisk().size()), end + 600);
}

TEST_F(RecordsFileCacheTest, ABatchThatCannotBeWrittenSaysSoAtItsEnd) {
  Open(fsRdPerm);
  const SInt32 end = SInt32(OnDisk().size());
  cache_.BeginBatch();
  Bytes image(100, 3);
  ASSERT_EQ(cache_.Write(end, image.data(), 100), noErr);  // held: no error yet
  EXPECT_EQ(cache_.EndBatch(), wrPermErr);
  EXPECT_EQ(cache_.EndBatch(), noErr);  // reported once
  EXPECT_EQ(cache_.Length(), end);      // asked of the file again
}

}  // namespace
