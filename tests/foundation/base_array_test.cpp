/*
 * Checks an array that keeps items of a fixed size packed in one memory handle, where the count
 * follows from the block's size divided by the item size. The tests insert, remove, read and
 * overwrite items, then compare both the contents and the exact size of the handle, so spare or
 * lost bytes show up. They also cover who owns the block: the array can adopt a handle from
 * outside and can give its own back. Insertion answers 0 for success and 1 for failure, while
 * reading and overwriting answer with an error code.
 */
#include <cstring>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/CBaseArray.h"
#include "framework/AlertPresenter.h"
#include "platform/Memory.h"

namespace {

// An array of 4-byte items holding 0, 1, ... n - 1.
class BaseArrayTest : public ::testing::Test {
 protected:
  CBaseArray array{4};

  // Item i goes in at index i, so the array must be empty beforehand for the contents to be 0 to n
  // - 1.
  void Fill(int n) {
    for (SInt32 i = 0; i < n; ++i) ASSERT_EQ(array.InsertItem(i, &i), 0);
  }
  // The items are copied out of the handle because its block may move when the array changes. An
  // empty array is not read at all.
  std::vector<SInt32> Items() {
    std::vector<SInt32> out(size_t(array.GetCount()));
    if (!out.empty()) std::memcpy(out.data(), *array.GetArrayH(), out.size() * 4);
    return out;
  }
  // The limit is lifted here as well, so that a test that stops halfway does not leave it in force
  // for the next one.
  void TearDown() override { SetAllocationLimitForTesting(-1); }
};

struct InsertCase {
  int initial;
  SInt32 index;
  std::vector<SInt32> expected;  // after inserting 99
};

TEST_F(BaseArrayTest, InsertClampsTheIndexAndGrowsByExactlyOneItem) {
  const InsertCase cases[] = {
      {0, 0, {99}},           {3, 3, {0, 1, 2, 99}},  // at the count: appends
      {3, 7, {0, 1, 2, 99}},                          // beyond the count: appends
      {3, -4, {99, 0, 1, 2}},                         // negative: in front
      {3, 0, {99, 0, 1, 2}},  {3, 1, {0, 99, 1, 2}}, {3, 2, {0, 1, 99, 2}},
  };
  for (const InsertCase& c : cases) {
    // One array serves all the cases, so it is emptied before each of them.
    array.RemoveItems(0, array.GetCount());
    Fill(c.initial);
    const SInt32 item = 99;
    EXPECT_EQ(array.InsertItem(c.index, &item), 0);
    EXPECT_EQ(Items(), c.expected) << "initial " << c.initial << " index " << c.index;
    // The block must hold the items and nothing more: four items of 4 bytes make 16.
    EXPECT_EQ(GetHandleSize(array.GetArrayH()), Size(c.expected.size() * 4));
  }
}

struct RemoveCase {
  int initial;
  SInt32 index, number;
  std::vector<SInt32> expected;
};

TEST_F(BaseArrayTest, RemoveCutsTheRunAtTheEndAndIgnoresBadArguments) {
  const RemoveCase cases[] = {
      {10, 8, 5, {0, 1, 2, 3, 4, 5, 6, 7}},  // run cut at the end
      {5, 1, 2, {0, 3, 4}},
      {5, 0, 5, {}},
      {5, 4, 1, {0, 1, 2, 3}},
      {5, 2, 0, {0, 1, 2, 3, 4}},  // nothing to remove
      {5, 2, -3, {0, 1, 2, 3, 4}},
      {5, 5, 1, {0, 1, 2, 3, 4}},  // start at the count
      {5, 9, 1, {0, 1, 2, 3, 4}},
      {5, -1, 2, {0, 1, 2, 3, 4}},    // negative start: refused, nothing moves
      {5, 3, 0x7FFFFFFF, {0, 1, 2}},  // huge number does not overflow
  };
  // In the first case the run would cover items 8 to 12 of 10, so only 8 and 9 go. In the last, 3
  // + 0x7FFFFFFF does not fit in 32 bits, so the end can't be found by a plain addition.
  for (const RemoveCase& c : cases) {
    array.RemoveItems(0, array.GetCount());
    Fill(c.initial);
    array.RemoveItems(c.index, c.number);
    EXPECT_EQ(Items(), c.expected)
        << "initial " << c.initial << " index " << c.index << " number " << c.number;
    EXPECT_EQ(GetHandleSize(array.GetArrayH()), Size(c.expected.size() * 4));
  }
}

// RemoveItem must reach an override of RemoveItems.
TEST(BaseArray, RemoveItemGoesThroughTheVirtualRemoveItems) {
  // The override counts the calls and passes them on, so the item is really removed as well.
  struct Counting : CBaseArray {
    Counting() : CBaseArray(4) {}
    int calls = 0;
    void RemoveItems(SInt32 index, SInt32 number) override {
      ++calls;
      EXPECT_EQ(number, 1);
      CBaseArray::RemoveItems(index, number);
    }
  } array;
  const SInt32 item = 7;
  array.InsertItem(0, &item);
  array.RemoveItem(0);
  EXPECT_EQ(array.calls, 1);
  EXPECT_EQ(array.GetCount(), 0);
}

TEST_F(BaseArrayTest, FailedInsertionLeavesEverythingAsItWas) {
  Fill(3);
  Handle before = array.GetArrayH();
  // Three items of 4 bytes fill the 12 bytes allowed, so growing to 16 must fail.
  SetAllocationLimitForTesting(12);
  const SInt32 item = 99;
  EXPECT_EQ(array.InsertItem(1, &item), 1);
  SetAllocationLimitForTesting(-1);
  EXPECT_EQ(array.GetCount(), 3);
  // The same handle with the same size and items shows that the failure came before anything was
  // moved.
  EXPECT_EQ(array.GetArrayH(), before);
  EXPECT_EQ(GetHandleSize(before), 12);
  EXPECT_EQ(Items(), (std::vector<SInt32>{0, 1, 2}));
}

TEST_F(BaseArrayTest, PeekAndPokeCopyLeadingBytesAndRefuseOutOfRange) {
  Fill(3);
  const SInt32 item = 0x01020304;
  ASSERT_EQ(array.PokeItemSize(1, &item, 4), noErr);
  SInt32 back = 0;
  ASSERT_EQ(array.PeekItemSize(1, &back, 4), noErr);
  EXPECT_EQ(back, item);

  const char two[2] = {'a', 'b'};
  // Two bytes are fewer than the item size of 4, so only the front of item 2 is overwritten.
  ASSERT_EQ(array.PokeItemSize(2, two, 2), noErr);
  char got[4] = {};
  ASSERT_EQ(array.PeekItemSize(2, got, 2), noErr);
  EXPECT_EQ(std::memcmp(got, "ab\0\0", 4), 0);

  // These are an index below 0, the count itself, one far beyond it, one byte more than an item
  // holds, and a negative length.
  const struct { SInt32 index, bytes; } bad[] = {{-1, 4}, {3, 4}, {100, 1}, {0, 5}, {0, -1}};
  for (const auto& b : bad) {
    // The sentinel shows that a refused read writes nothing; the refused writes are checked after
    // the loop by comparing the whole array.
    SInt32 sentinel = 0x55555555;
    EXPECT_EQ(array.PeekItemSize(b.index, &sentinel, b.bytes), paramErr)
        << b.index << "/" << b.bytes;
    EXPECT_EQ(sentinel, 0x55555555);
    EXPECT_EQ(array.PokeItemSize(b.index, &sentinel, b.bytes), paramErr)
        << b.index << "/" << b.bytes;
  }
  // Item 2 held the number 2, so on a little-endian machine its last two bytes are 0 and the whole
  // item equals the four bytes in got.
  EXPECT_EQ(Items(), (std::vector<SInt32>{0, item, *reinterpret_cast<const SInt32*>(got)}));
}

TEST(BaseArray, InitArrayCountsWholeItemsAndNextInsertTrimsTheRemainder) {
  Handle block = NewHandleClear(100);
  CBaseArray array;
  EXPECT_EQ(array.CalkCountArrayH(), 0);  // no block yet
  // 100 bytes hold six items of 16 and leave 4 over, which are not counted.
  array.InitArray(block, 16);
  EXPECT_EQ(array.GetCount(), 6);
  EXPECT_EQ(array.GetItemSize(), 16);
  char item[16] = "sixteen bytes..";
  ASSERT_EQ(array.InsertItem(6, item), 0);
  // Seven whole items are 7 x 16 = 112 bytes; keeping the remainder would give 116. The new item
  // starts at byte 96, on top of the old remainder.
  EXPECT_EQ(GetHandleSize(array.GetArrayH()), 112);
  EXPECT_EQ(std::memcmp(*array.GetArrayH() + 96, item, 16), 0);

  // Adopting a block in a sized array frees the empty block it started with (the leak checker
  // of the sanitizer build watches this); adopting the block it holds keeps it.
  CBaseArray sized(4);
  sized.InitArray(NewHandleClear(8), 4);
  EXPECT_EQ(sized.GetCount(), 2);
  // The same 8 bytes are now read as items of 2, so the count goes from 2 to 4 without any change
  // to the block.
  sized.InitArray(sized.GetArrayH(), 2);
  EXPECT_EQ(sized.GetCount(), 4);
}

TEST(BaseArray, InitArrayWithoutABlockWarnsAndLeavesAnEmptyArray) {
  // The list of alerts is shared between tests and this one has no fixture to empty it, so it does
  // so before and after.
  HeadlessAlerts().shown.clear();
  CBaseArray array(4);
  array.InitArray(nullptr, 4);
  EXPECT_EQ(array.GetCount(), 0);
  // The array was built with a block for 4-byte items; after the failed call it holds none.
  EXPECT_EQ(array.GetArrayH(), nullptr);
  ASSERT_EQ(HeadlessAlerts().shown.size(), 1u);
  EXPECT_EQ(HeadlessAlerts().shown[0].alertId, 2060);
  EXPECT_NE(HeadlessAlerts().shown[0].text.find(" InitArray"), std::string::npos);
  HeadlessAlerts().shown.clear();
}

TEST(BaseArray, WithoutABlockOrItemSizeNothingHappensUnsafely) {
  CBaseArray empty;
  const SInt32 item = 1;
  // An array built without an item size has no block, so insertion reports failure and removal
  // does nothing.
  EXPECT_EQ(empty.InsertItem(0, &item), 1);
  empty.RemoveItems(0, 1);
  SInt32 out = 0;
  EXPECT_EQ(empty.PeekItemSize(0, &out, 4), paramErr);

  CBaseArray zeroSize;
  zeroSize.InitArray(NewHandle(10), 0);  // must not divide by zero
  EXPECT_EQ(zeroSize.GetCount(), 0);
}

TEST(BaseArray, DisposeArrayHandsTheBlockBack) {
  Handle kept = nullptr;
  {
    CBaseArray array(8);
    const char item[8] = "abcdefg";
    array.InsertItem(0, item);
    // The handle is fetched first, because DisposeArray makes the array forget it and does not
    // return it.
    kept = array.GetArrayH();
    array.DisposeArray();
    EXPECT_EQ(array.GetArrayH(), nullptr);
    EXPECT_EQ(array.GetCount(), 0);
    EXPECT_EQ(array.GetItemSize(), 0);
  }
  // The destructor left the block alone: it is still whole and ours to free.
  ASSERT_EQ(GetHandleSize(kept), 8);
  EXPECT_EQ(std::memcmp(*kept, "abcdefg", 8), 0);
  // Ownership passed to the caller with DisposeArray, so the block has to be freed here.
  DisposeHandle(kept);
}

}  // namespace
