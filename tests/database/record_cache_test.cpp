/*
 * Checks when reads and writes of a record cache reach the records file behind it. The fixture
 * fills a fake engine with 100 records, 100 bytes apart from position 8000, and hands it to the
 * cache as its host. The cache calls back into the engine for images, index lookups and the work
 * position, and the engine counts each successful transfer by position. The tests compare those
 * counts with the state of the cache's 40 slots, which are taken in turn and may hold changes not
 * yet written.
 */
#include <cstring>
#include <map>
#include <vector>

#include <gtest/gtest.h>

#include "database/FieldCatalogue.h"
#include "database/QWRecord.h"
#include "database/RecordCache.h"
#include "platform/Memory.h"

namespace {

using Bytes = std::vector<UInt8>;

// The 37 fixed bytes plus the maximum length of each base field, so a buffer of this size holds
// the largest record without slack.
SInt32 ImageSize() {
  SInt32 size = 37;
  for (SInt32 id = 1; id <= kBaseFieldCount; ++id) size += BaseFieldID2Len(id);
  return size;
}

// A records file in memory with an index of its positions; counts the transfers.
class FakeEngine : public RecordCacheHost {
 public:
  OSErr ReadImage(SInt32 pos, UInt8* image) override {
    // Clearing the whole buffer gives the bytes after a short record a fixed value, so that
    // complete images can be compared with ==.
    std::memset(image, 0, size_t(ImageSize()));
    // Position -1 yields an erased record and is not counted as a read.
    if (pos == -1) {
      Erase(image);
      return noErr;
    }
    auto it = file.find(pos);
    if (it == file.end()) return eofErr;
    ++reads[pos];
    std::memcpy(image, it->second.data(), it->second.size());
    return noErr;
  }
  OSErr WriteImage(SInt32 pos, const UInt8* image) override {
    // Failing before the count and the store means that writes counts successful transfers alone.
    if (writeError != noErr) return writeError;
    ++writes[pos];
    // Keeps just the stored size taken from the image itself; the zero padding behind it does not
    // reach the file.
    file[pos] = Bytes(image, image + BCSize(image));
    return noErr;
  }
  SInt32 LocateNumber(SInt32 number) override {
    // A negative number becomes a huge size_t here and so fails the bounds check below. The cursor
    // stays set for NextIndexPosition to continue from.
    cursor = size_t(number);
    return cursor < index.size() ? index[cursor] : -1;
  }
  SInt32 NextIndexPosition() override { return ++cursor < index.size() ? index[cursor] : -1; }
  SInt32 WorkPosition() override { return work; }

  std::map<SInt32, Bytes> file;
  std::map<SInt32, int> reads, writes;
  OSErr writeError = noErr;
  std::vector<SInt32> index;
  size_t cursor = 0;
  SInt32 work = -1;
};

// The stored image of a record with one field set.
Bytes Image(const char* lastName, UInt8 extraFlags = 0) {
  CQWRecord r;
  unsigned char text[64];
  text[0] = UInt8(std::strlen(lastName));
  std::memcpy(text + 1, lastName, text[0]);
  r.SetField(kFieldLastName, text);
  r.SetFlags(UInt8(r.GetFlags() | extraFlags));
  Bytes out;
  r.StoreImage(&out);
  // Padded with zeros to match what ReadImage delivers, since tests compare this result with whole
  // cached images.
  out.resize(size_t(ImageSize()), 0);
  return out;
}

class RecordCache : public ::testing::Test {
 protected:
  void SetUp() override {
    for (int i = 0; i < 100; ++i) {
      SInt32 pos = 8000 + i * 100;
      Bytes img = Image(("Name" + std::to_string(i)).c_str());
      engine_.file[pos] = Bytes(img.begin(), img.begin() + BCSize(img.data()));
      engine_.index.push_back(pos);
    }
    cache_.Init_cache();
    ASSERT_TRUE(cache_.IsEnabled());
  }
  // Lifts the limit even if a failed assertion ended a test while it was still set.
  void TearDown() override { SetAllocationLimitForTesting(-1); }
  static SInt32 Pos(int i) { return 8000 + i * 100; }
  Bytes Read(int i, SInt32 number = -1) {
    Bytes img(static_cast<size_t>(ImageSize()));
    EXPECT_EQ(cache_.Read_cache(Pos(i), number, img.data()), noErr);
    return img;
  }

  FakeEngine engine_;
  // Declared after engine_, because it is built from a reference to it and members are constructed
  // in order of declaration.
  CRecordCache cache_{engine_, ImageSize()};
};

TEST_F(RecordCache, MissReadsTheFileOnceAndHitsDoNot) {
  Bytes first = Read(3, 3);
  Bytes again = Read(3);
  EXPECT_EQ(engine_.reads[Pos(3)], 1);
  EXPECT_EQ(first, again);
  // "Name3" makes a stored record of 37 + 5 = 42 bytes, so the first 40 lie within the file's
  // copy.
  EXPECT_EQ(Bytes(first.begin(), first.begin() + 40),
            Bytes(engine_.file[Pos(3)].begin(), engine_.file[Pos(3)].begin() + 40));
  EXPECT_EQ(cache_.Find_n_cache(3), Pos(3));  // the number stays when read again with -1
  EXPECT_EQ(cache_.Find_cache(-1), -1);
  EXPECT_EQ(cache_.Find_n_cache(-1), -1);
}

TEST_F(RecordCache, SlotsAreReusedInTurn) {
  for (int i = 0; i < 40; ++i) Read(i);
  for (int i = 0; i < 40; ++i) EXPECT_GE(cache_.Find_cache(Pos(i)), 0) << i;
  Read(40);  // takes the slot of the first record read
  EXPECT_EQ(cache_.Find_cache(Pos(0)), -1);
  EXPECT_GE(cache_.Find_cache(Pos(1)), 0);
  // The turn has moved to the second slot, so bringing record 0 back costs a second file read and
  // pushes out record 1.
  Read(0);
  EXPECT_EQ(engine_.reads[Pos(0)], 2);
  EXPECT_EQ(cache_.Find_cache(Pos(1)), -1);
}

TEST_F(RecordCache, UnforcedWritesReachTheFileOnlyAtSaveOrReuse) {
  Read(5, 5);
  Bytes changed = Image("Changed");
  ASSERT_EQ(cache_.Write_cache(Pos(5), 5, false, changed.data()), noErr);
  EXPECT_EQ(engine_.writes[Pos(5)], 0);
  EXPECT_TRUE(cache_.SlotDirty(cache_.Find_cache(Pos(5))));
  EXPECT_EQ(Read(5), changed);  // reads see the cached change
  ASSERT_EQ(cache_.Save_cache(), noErr);
  EXPECT_EQ(engine_.writes[Pos(5)], 1);
  EXPECT_EQ(engine_.file[Pos(5)], Bytes(changed.begin(), changed.begin() + BCSize(changed.data())));

  ASSERT_EQ(cache_.Write_cache(Pos(5), 5, false, Image("Again").data()), noErr);
  // Records 10 to 49 need all 40 slots, so the changed record 5 must be written before its slot is
  // reused.
  for (int i = 10; i < 50; ++i) Read(i);  // every slot taken once more
  EXPECT_EQ(engine_.writes[Pos(5)], 2);
  EXPECT_EQ(cache_.Find_cache(Pos(5)), -1);

  ASSERT_EQ(cache_.Write_cache(Pos(11), 11, true, Image("Forced").data()), noErr);
  EXPECT_EQ(engine_.writes[Pos(11)], 1);
  EXPECT_FALSE(cache_.SlotDirty(cache_.Find_cache(Pos(11))));
}

TEST_F(RecordCache, WritesOfUncachedRecordsGoToTheFile) {
  SInt32 appended = Pos(100);
  // With no slot to hold the change, the write goes straight to the file although it is not
  // forced; the record then takes a clean slot.
  ASSERT_EQ(cache_.Write_cache(appended, 100, false, Image("New").data()), noErr);
  EXPECT_EQ(engine_.writes[appended], 1);
  int slot = cache_.Find_cache(appended);
  ASSERT_GE(slot, 0);
  EXPECT_FALSE(cache_.SlotDirty(slot));
  EXPECT_EQ(cache_.SlotNumber(slot), 100);

  SInt32 gone = Pos(101);
  ASSERT_EQ(cache_.Write_cache(gone, -1, false, Image("Gone", kRecordDeleted).data()), noErr);
  EXPECT_EQ(engine_.writes[gone], 1);
  EXPECT_EQ(cache_.Find_cache(gone), -1);  // a deleted record takes no slot
}

TEST_F(RecordCache, WriteErrorsReachTheCallerAndKeepTheChange) {
  Read(7, 7);
  engine_.writeError = ioErr;
  Bytes changed = Image("Kept");
  EXPECT_EQ(cache_.Write_cache(Pos(7), 7, true, changed.data()), ioErr);
  int slot = cache_.Find_cache(Pos(7));
  EXPECT_TRUE(cache_.SlotDirty(slot));
  EXPECT_EQ(cache_.Save_cache(), ioErr);
  EXPECT_TRUE(cache_.SlotDirty(slot));
  // Reusing the slot needs the write too: the read fails and the change stays.
  for (int i = 20; i < 59; ++i) Read(i);
  Bytes img(static_cast<size_t>(ImageSize()));
  // Record 7 and the 39 records read above fill the 40 slots, so the turn is back at record 7. The
  // second failure shows that a failed write does not move the turn past that slot.
  EXPECT_EQ(cache_.Read_cache(Pos(60), -1, img.data()), ioErr);
  EXPECT_EQ(cache_.Read_cache(Pos(60), -1, img.data()), ioErr);
  ASSERT_EQ(cache_.Find_cache(Pos(7)), slot);
  EXPECT_EQ(std::memcmp(cache_.SlotImage(slot), changed.data(), changed.size()), 0);
  EXPECT_EQ(cache_.Write_cache(Pos(99), 99, false, changed.data()), ioErr);
  engine_.writeError = noErr;
  EXPECT_EQ(cache_.Save_cache(), noErr);
  // The failed attempts left no count, so this is the one write from the last save.
  EXPECT_EQ(engine_.writes[Pos(7)], 1);
}

TEST_F(RecordCache, UpdateReadsEverySlotAgain) {
  Read(1, 1);
  cache_.Write_cache(Pos(1), 1, false, Image("Unsaved").data());
  // Rereading discards unsaved changes: the slot is clean again and holds the file's "Name1".
  ASSERT_EQ(cache_.Update_cache(), noErr);
  int slot = cache_.Find_cache(Pos(1));
  EXPECT_FALSE(cache_.SlotDirty(slot));
  EXPECT_EQ(engine_.reads[Pos(1)], 2);
  EXPECT_EQ(Read(1), Image("Name1"));
}

TEST_F(RecordCache, NumbersFollowInsertionsAndRemovals) {
  for (int n : {4, 5, 6, 7}) Read(n, n);
  // An insertion at 5 raises the numbers from 5 up by one: record 5 becomes 6 and record 7 becomes
  // 8, while 4 stays.
  cache_.Correct_n_cache(5, true);
  EXPECT_EQ(cache_.Find_n_cache(4), Pos(4));
  EXPECT_EQ(cache_.Find_n_cache(6), Pos(5));
  EXPECT_EQ(cache_.Find_n_cache(8), Pos(7));
  cache_.Correct_n_cache(6, false);  // the record numbered 6 goes
  EXPECT_EQ(cache_.Find_n_cache(6), Pos(6));
  EXPECT_EQ(cache_.Find_n_cache(7), Pos(7));
  EXPECT_EQ(cache_.Find_n_cache(8), -1);
  // With -1 every slot loses its number, but lookup by position still works.
  cache_.Correct_n_cache(-1, false);
  for (int n = 0; n < 10; ++n) EXPECT_EQ(cache_.Find_n_cache(n), -1);
  EXPECT_GE(cache_.Find_cache(Pos(4)), 0);  // the images stay
}

TEST_F(RecordCache, DelFreesOneSlotOrAll) {
  Read(1, 1);
  Read(2, 2);
  cache_.Del_cache(Pos(1));
  EXPECT_EQ(cache_.Find_cache(Pos(1)), -1);
  EXPECT_GE(cache_.Find_cache(Pos(2)), 0);
  // The value -2 empties all slots instead of naming a position.
  cache_.Del_cache(-2);
  EXPECT_EQ(cache_.Find_cache(Pos(2)), -1);
}

TEST_F(RecordCache, PreloadKeepsRowsItAlreadyHolds) {
  for (int i = 0; i < 20; ++i) Read(i, i);
  for (int i = 60; i < 80; ++i) Read(i, i);
  engine_.work = Pos(70);
  // Rows 0 to 19 are held, so 20 more slots are needed. Records 60 to 79 occupy exactly 20, but
  // the work record keeps one, which leaves room for rows 20 to 38.
  EXPECT_EQ(cache_.Browser_cache(0, 39), Pos(0));
  EXPECT_GE(cache_.Find_cache(Pos(70)), 0);  // the work record is skipped, not replaced
  EXPECT_EQ(cache_.Find_n_cache(39), -1);    // no slot left for the last row: the preload stops
  engine_.work = -1;
  EXPECT_EQ(cache_.Browser_cache(0, 39), Pos(0));
  for (int i = 0; i < 40; ++i) {
    EXPECT_EQ(cache_.Find_n_cache(i), Pos(i)) << i;
    // A count of 1 after both preloads shows that rows already held were not read again.
    EXPECT_EQ(engine_.reads[Pos(i)], 1) << i;
  }
  // A range that ends before it starts, or starts beyond the 100 indexed records, gives -1.
  EXPECT_EQ(cache_.Browser_cache(5, 4), -1);
  EXPECT_EQ(cache_.Browser_cache(200, 210), -1);
}

TEST_F(RecordCache, WithoutItsBlockEverythingGoesToTheFile) {
  // Too small for the cache's block, so Init_cache leaves the cache disabled; the limit is lifted
  // straight afterwards so that it does not affect other allocations.
  SetAllocationLimitForTesting(1000);
  cache_.Init_cache();
  SetAllocationLimitForTesting(-1);
  ASSERT_FALSE(cache_.IsEnabled());
  Read(2, 2);
  Read(2, 2);
  EXPECT_EQ(engine_.reads[Pos(2)], 2);
  EXPECT_EQ(cache_.Find_cache(Pos(2)), -1);
  EXPECT_EQ(cache_.Write_cache(Pos(2), 2, false, Image("Direct").data()), noErr);
  EXPECT_EQ(engine_.writes[Pos(2)], 1);
}

}  // namespace
