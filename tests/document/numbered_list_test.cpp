/*
 * Exercises a list of numbered items whose data is either in memory or parked in a swap file.
 * Items are added, filled through their handles, parked with UnloadData or UnloadAllData and
 * loaded again, while the tests watch flags, swap offsets and free blocks. Data changed through a
 * handle reaches the swap file only if the entry is marked changed before parking. Many calls act
 * on or move a shared current entry, so tests select an item with FindItem before using
 * GetCurrent. Lists made inside a test need their own DeleteAllData, as the fixture clears just
 * its own.
 */
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "SwapTestSupport.h"
#include "document/CListMng.h"
#include "document/TMem.h"
#include "platform/BigEndian.h"
#include "platform/FileFaults.h"
#include "platform/Files.h"
#include "platform/Memory.h"

namespace {

Handle Bytes(const std::string& s) {
  Handle h = NewHandle(Size(s.size()));
  if (!s.empty()) std::memcpy(*h, s.data(), s.size());
  return h;
}

std::string EntryBytes(Handle h) {
  return h ? std::string(*h, size_t(GetHandleSize(h))) : std::string();
}

// An entry array holding items with these numbers, all parked nowhere.
Handle EntriesNumbered(const std::vector<UInt16>& numbers) {
  // Cleared memory leaves flags, size, offset and data zero, so the number at byte 4 of each entry
  // is the one thing set.
  Handle block = NewHandleClear(Size(numbers.size() * kTMemSize));
  for (size_t i = 0; i < numbers.size(); ++i)
    be::PutU16(reinterpret_cast<uint8_t*>(*block) + i * kTMemSize + 4, numbers[i]);
  return block;
}

class ListTest : public SwapFileTest {
 protected:
  // The items' data is the owner's to free, as the document's lists do.
  void TearDown() override { list.DeleteAllData(); }

  // Walks the list by index instead of calling FindItem, so looking at an entry does not move the
  // current entry that a test may be checking.
  TMem Entry(UInt16 number) {
    TMem e;
    for (SInt32 i = 0; i < list.GetCount(); ++i) {
      list.GetItem(i, e);
      if (e.number == number) return e;
    }
    ADD_FAILURE() << "no item " << number;
    return TMem();
  }
  // Replaces the whole flag byte, so callers that want to add a bit pass the old flags along with
  // it. The item becomes the current entry.
  void SetFlags(UInt16 number, UInt8 flags) {
    SInt32 index = list.FindItem(number);
    TMem e = list.GetCurrent();
    e.flags = flags;
    list.SetItem(index, e);
  }
  std::string Load(UInt16 number) {
    EXPECT_EQ(list.LoadData(number, 0), 0);
    return EntryBytes(Entry(number).data);
  }

  CListMng list{&swap};
};

// --- Numbering ---

struct NumberingCase {
  const char* name;
  std::vector<UInt16> inUse;
  std::vector<UInt16> handedOut;
};

class Numbering : public ::testing::TestWithParam<NumberingCase> {};

// Each number handed out is inserted as a new entry before the next request, so it counts as in
// use from then on. The inner block ends the list's life before the handle it was set up from is
// disposed of.
TEST_P(Numbering, NeverHandsOutZeroOrANumberInUse) {
  Handle entries = EntriesNumbered(GetParam().inUse);
  {
    CListMng list(nullptr);
    list.InitList(entries, kTMemSize);
    for (UInt16 expected : GetParam().handedOut) {
      UInt16 n = list.GetNewNumber();
      EXPECT_EQ(n, expected);
      TMem e;
      e.number = n;
      std::vector<uint8_t> image(kTMemSize);
      PutTMem(image.data(), e);
      list.InsertItem(list.GetCount(), image.data());
    }
  }
  DisposeHandle(entries);
}

// Numbers run upward from the largest in use until 65535 is taken; after that the smallest free
// one is chosen. With 65535, 1, 2, 4, 5 and 9 in use, the gaps give 3, then 6, 7 and 8, and then
// 10.
INSTANTIATE_TEST_SUITE_P(
    Table, Numbering,
    ::testing::Values(
        NumberingCase{"EmptyListStartsAtOne", {}, {1, 2, 3}},
        NumberingCase{"ContinuesAboveTheLargest", {40, 7}, {41, 42}},
        NumberingCase{"AtTheTopTakesTheSmallestFree", {65535, 1, 2}, {3, 4, 5}},
        NumberingCase{"AfterWrappingSkipsNumbersInUse", {65535, 1, 2, 4, 5, 9}, {3, 6, 7, 8, 10}},
        NumberingCase{"WrapsAgainAfterTheTop", {65534, 1, 65535}, {2, 3}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(NumberingLimits, AFullListHandsOutNothing) {
  std::vector<UInt16> all;
  // The counter is wider than UInt16 because a 16-bit one would wrap from 65535 to 0 and the loop
  // would never end.
  for (UInt32 n = 1; n <= 65535; ++n) all.push_back(UInt16(n));
  Handle entries = EntriesNumbered(all);
  {
    CListMng list(nullptr);
    list.InitList(entries, kTMemSize);
    // Zero is never a valid item number, so it can stand for "none left"; AddData passes it on and
    // adds no entry.
    EXPECT_EQ(list.GetNewNumber(), 0);
    EXPECT_EQ(list.AddData(1), 0);
    EXPECT_EQ(list.GetCount(), 65535);
  }
  DisposeHandle(entries);
}

// --- Finding, adding, inserting ---

TEST_F(ListTest, NewItemsAreInMemoryChangedAndPinnedAsAsked) {
  UInt16 a = list.AddData(1);
  UInt16 b = list.AddData(0);
  EXPECT_EQ(Entry(a).flags, kTMInMemory | kTMChanged | kTMPinned);
  EXPECT_EQ(Entry(b).flags, kTMInMemory | kTMChanged);
  EXPECT_EQ(list.GetCurrentIndex(), 1);
  EXPECT_EQ(GetHandleSize(Entry(b).data), 0);

  Handle given = Bytes("given");
  // The list takes over this very handle rather than a copy, which is why it can be found by
  // handle below and is not disposed of here.
  UInt16 c = list.InsertData(99, given, 1);    // past the end: appended
  UInt16 d = list.InsertData(-4, nullptr, 1);  // below 0: in front
  std::vector<UInt16> order;
  for (SInt32 i = 0; i < list.GetCount(); ++i) {
    TMem e;
    list.GetItem(i, e);
    order.push_back(e.number);
  }
  // The numbers follow the order of creation, 1 to 4, while the positions follow the insert index,
  // giving 4, 1, 2, 3.
  EXPECT_EQ(order, (std::vector<UInt16>{d, a, b, c}));
  EXPECT_EQ(Entry(c).data, given);
  EXPECT_EQ(list.FindItem(given), 3);

  EXPECT_EQ(list.FindItem(b), 2);
  EXPECT_EQ(list.FindItem(UInt16(0)), -1);
  EXPECT_EQ(list.GetCurrentIndex(), 2);  // number 0 leaves the current entry alone
  // Unlike number 0, a nonzero number that is not found clears the current entry.
  EXPECT_EQ(list.FindItem(UInt16(777)), -1);
  EXPECT_EQ(list.GetCurrentIndex(), -1);
  EXPECT_EQ(list.FindItem(Handle(nullptr)), -1);
  list.DeleteAllData();
  EXPECT_EQ(list.GetCount(), 0);
}

// --- Loading, pinning, parking ---

TEST_F(ListTest, ParkingAndLoadingFollowTheFlags) {
  UInt16 pinned = list.AddData(1);
  UInt16 loose = list.AddData(0);
  for (UInt16 n : {pinned, loose}) {
    list.FindItem(n);
    Handle h = list.GetCurrent().data;
    std::string text = "item " + std::to_string(n);
    SetHandleSize(h, Size(text.size()));
    std::memcpy(*h, text.data(), text.size());
  }

  // Mask 8 spares the pinned item; mask 0 parks everything.
  EXPECT_EQ(list.UnloadAllData(kTMPinned), 0);
  EXPECT_EQ(Entry(pinned).flags, kTMInMemory | kTMChanged | kTMPinned);
  EXPECT_EQ(Entry(loose).flags, kTMHasSwap);
  EXPECT_EQ(Entry(loose).data, nullptr);
  EXPECT_EQ(list.GetCurrentIndex(), -1);
  // Takes the pin off without parking: the item stays in memory and is still marked changed.
  list.ResetCurrPage();
  EXPECT_EQ(Entry(pinned).flags, kTMInMemory | kTMChanged);
  EXPECT_EQ(list.UnloadAllData(0), 0);
  EXPECT_EQ(Entry(pinned).flags, kTMHasSwap);
  EXPECT_FALSE(list.IsChange());

  EXPECT_EQ(list.LoadData(loose, kTMPinned), 0);
  // The swap block is kept while the item is in memory, and loading does not mark it changed, so
  // parking it again needs no write.
  EXPECT_EQ(Entry(loose).flags, kTMInMemory | kTMHasSwap | kTMPinned);
  EXPECT_EQ(EntryBytes(Entry(loose).data), "item 2");
  EXPECT_EQ(Load(pinned), "item 1");

  // Loading an item already in memory only adds the pin.
  list.ResetCurrPage();
  EXPECT_EQ(list.LoadData(loose, kTMPinned), 0);
  EXPECT_EQ(Entry(loose).flags, kTMInMemory | kTMHasSwap | kTMPinned);

  EXPECT_EQ(list.LoadData(UInt16(999), 0), 1);
  // Two items occupy indexes 0 and 1, so index 2 is just past the end and is reported like an
  // unknown number.
  EXPECT_EQ(list.LoadDataIndex(2, 0), 1);
  EXPECT_EQ(list.UnloadData(UInt16(999)), 1);
}

TEST_F(ListTest, ParkingWritesOnlyWhatChanged) {
  UInt16 n = list.AddData(0);
  list.FindItem(n);
  SetHandleSize(list.GetCurrent().data, 4);
  std::memcpy(*list.GetCurrent().data, "abcd", 4);
  ASSERT_EQ(list.UnloadData(n), 0);
  const SInt32 offset = Entry(n).offset;

  // Changed in memory but not marked: parking writes nothing, the stored bytes stay.
  ASSERT_EQ(Load(n), "abcd");
  // Writes through the handle without telling the list. The edit is lost on parking, which proves
  // that the changed flag decides, not a comparison of the bytes.
  std::memcpy(*Entry(n).data, "WXYZ", 4);
  ASSERT_EQ(list.UnloadData(n), 0);
  EXPECT_EQ(Load(n), "abcd");

  // Marked changed: rewritten in place while the size stays.
  std::memcpy(*Entry(n).data, "WXYZ", 4);
  SetFlags(n, Entry(n).flags | kTMChanged);
  ASSERT_EQ(list.UnloadData(n), 0);
  EXPECT_EQ(Entry(n).offset, offset);
  EXPECT_EQ(Load(n), "WXYZ");

  // Shrinking gives the tail back.
  SetHandleSize(Entry(n).data, 1);
  SetFlags(n, Entry(n).flags | kTMChanged);
  ASSERT_EQ(list.UnloadData(n), 0);
  EXPECT_EQ(Entry(n).offset, offset);
  // The block held 4 bytes and now needs 1, so the 3 bytes after the first are free.
  EXPECT_EQ(FreeBlocks(swap), (FreeList{{offset + 1, 3}}));

  // Growing moves to a block that fits; the old one may be reused merged with free neighbours.
  ASSERT_EQ(Load(n), "W");
  Handle h = Entry(n).data;
  SetHandleSize(h, 4);
  std::memcpy(*h, "PQRS", 4);
  SetFlags(n, Entry(n).flags | kTMChanged);
  ASSERT_EQ(list.UnloadData(n), 0);
  // The item's own 1 byte and the 3 free bytes beside it merge into the 4 needed, so it lands at
  // the old offset and the free list is empty.
  EXPECT_EQ(Entry(n).offset, offset);
  EXPECT_TRUE(FreeBlocks(swap).empty());
  EXPECT_EQ(Load(n), "PQRS");
}

TEST_F(ListTest, AFailedParkKeepsTheDataInMemoryAndChanged) {
  UInt16 n = list.AddData(0);
  list.FindItem(n);
  SetHandleSize(list.GetCurrent().data, 16);
  // With no free space on the disk no block can be had. The entry must then not claim a swap copy,
  // since the handle holds the only data.
  swap.freeBytes = 0;
  EXPECT_NE(list.UnloadData(n), 0);
  TMem e = Entry(n);
  EXPECT_EQ(e.flags & (kTMInMemory | kTMChanged | kTMHasSwap), kTMInMemory | kTMChanged);
  EXPECT_NE(e.data, nullptr);

  // Once there is room, the same call succeeds, so the failed attempt left the entry fit for a
  // retry.
  swap.freeBytes = 1 << 20;
  EXPECT_EQ(list.UnloadData(n), 0);
  EXPECT_EQ(Entry(n).flags, kTMHasSwap);
}

// Parking and loading failed at each of the swap file's writes and reads (a full or failing
// disk): the failure is reported, and every item's data comes back whole once the disk works.
TEST_F(ListTest, ADiskFailureWhileParkingOrLoadingLosesNoItem) {
  std::vector<std::pair<UInt16, std::string>> items;
  for (int i = 1; i <= 5; ++i) {
    UInt16 n = list.AddData(0);
    list.FindItem(n);
    std::string text = std::string(size_t(i * 100), char('a' + i));
    SetHandleSize(list.GetCurrent().data, Size(text.size()));
    std::memcpy(*list.GetCurrent().data, text.data(), text.size());
    items.emplace_back(n, text);
  }
  // Goes on after a failure and combines the results, so one failed read does not keep the
  // remaining items from being tried.
  auto loadAll = [&] {
    short failed = 0;
    for (auto& [n, text] : items) failed = short(failed | list.LoadData(n, 0));
    return failed;
  };
  // Faults are switched off first, so this checks what survived the failure and not the failure
  // itself.
  auto expectAll = [&] {
    filefaults::Reset();
    for (auto& [n, text] : items) EXPECT_EQ(Load(n), text);
  };
  // Each round gives every item a first letter of its own: bytes the file holds already are not
  // written again.
  char round = 'A';
  auto changeAll = [&] {
    ++round;
    // The texts are bound by reference, so the new first letter also updates what expectAll
    // compares against later.
    for (auto& [n, text] : items) {
      list.LoadData(n, 0);
      text[0] = round;
      std::memcpy(*Entry(n).data, text.data(), text.size());
      SetFlags(n, Entry(n).flags | kTMChanged);
    }
  };
  // Writes: every item in memory and changed, then parked.
  changeAll();
  filefaults::Reset();
  ASSERT_EQ(list.UnloadAllData(0), 0);
  // A run without faults counts the writes, and the loop then fails each of them in turn. The
  // counter was reset after changeAll, so only the writes made by parking count. The minimum of
  // one per item keeps the loop from passing without testing anything.
  long writes = filefaults::Calls(filefaults::Op::write);
  EXPECT_GE(writes, long(items.size()));
  for (long k = 1; k <= writes; ++k) {
    SCOPED_TRACE("write " + std::to_string(k));
    changeAll();
    filefaults::Reset();
    filefaults::FailCall(filefaults::Op::write, k, dskFulErr);
    EXPECT_NE(list.UnloadAllData(0), 0);
    expectAll();
  }
  // Reads: every item parked, then loaded.
  ASSERT_EQ(list.UnloadAllData(0), 0);
  filefaults::Reset();
  ASSERT_EQ(loadAll(), 0);
  long reads = filefaults::Calls(filefaults::Op::read);
  EXPECT_GE(reads, long(items.size()));
  for (long k = 1; k <= reads; ++k) {
    SCOPED_TRACE("read " + std::to_string(k));
    // The previous round left everything in memory, where loading would read nothing, so the items
    // are parked again before the fault is set.
    ASSERT_EQ(list.UnloadAllData(0), 0);
    filefaults::Reset();
    filefaults::FailCall(filefaults::Op::read, k, ioErr);
    EXPECT_NE(loadAll(), 0);
    expectAll();
  }
  filefaults::Reset();
}

TEST_F(ListTest, StoreResultsWithoutAUsableSwapFile) {
  TestSwapFile notCreated;
  CListMng unready(&notCreated);
  UInt16 n = unready.AddData(0);
  EXPECT_EQ(unready.UnloadData(n), CStoreMng::kSwapNotReady);
  // Failing to park must not drop the handle, as there is no stored copy to load from.
  EXPECT_NE(unready.GetCurrent().data, nullptr);

  CListMng none(nullptr);
  n = none.AddData(0);
  EXPECT_EQ(none.UnloadData(n), CStoreMng::kNoSwapFile);

  // An item that is neither in memory nor parked has nothing to load.
  UInt16 empty = list.AddData(0);
  list.FindItem(empty);
  TMem e = list.GetCurrent();
  list.DisposeTM(e);
  // DisposeTM worked on a copy of the entry, so the copy is put back; otherwise the list would
  // still hold the disposed handle.
  list.SetItem(list.GetCurrentIndex(), e);
  EXPECT_EQ(list.LoadData(empty, 0), 1);
  list.DeleteAllData();
  unready.DeleteAllData();
  none.DeleteAllData();
}

TEST_F(ListTest, AParkedItemWhoseSwapBytesAreMissingFailsToLoad) {
  UInt16 n = list.AddData(0);
  list.FindItem(n);
  SetHandleSize(list.GetCurrent().data, 32);
  ASSERT_EQ(list.UnloadData(n), 0);
  ASSERT_EQ(swap.ClearSwap(3), 0);  // the stored bytes are gone
  EXPECT_EQ(list.LoadData(n, 0), 1);
  // A failed load leaves the entry parked, with no half-filled handle attached to it.
  EXPECT_EQ(Entry(n).flags, kTMHasSwap);
  EXPECT_EQ(Entry(n).data, nullptr);
}

// --- Deleting ---

TEST_F(ListTest, DeletingGivesTheSwapBlockBack) {
  UInt16 a = list.AddData(0);
  UInt16 b = list.AddData(0);
  for (UInt16 n : {a, b}) {
    list.FindItem(n);
    SetHandleSize(list.GetCurrent().data, 10);
  }
  ASSERT_EQ(list.UnloadAllData(0), 0);
  const SInt32 offsetA = Entry(a).offset;
  EXPECT_EQ(list.DeleteData(a), 0);
  EXPECT_EQ(list.GetCount(), 1);
  EXPECT_EQ(FreeBlocks(swap), (FreeList{{offsetA, 10}}));
  EXPECT_EQ(list.DeleteData(a), 1);
  EXPECT_EQ(list.DeleteData(b), 0);
  // Both 10-byte blocks are free and adjacent, so they join into one block of 20 starting at 0.
  EXPECT_EQ(FreeBlocks(swap), (FreeList{{0, 20}}));
}

TEST_F(ListTest, DeletingARangeKeepsACurrentEntryBelowIt) {
  std::vector<UInt16> numbers;
  for (int i = 0; i < 6; ++i) numbers.push_back(list.AddData(0));
  list.FindItem(numbers[1]);
  // The second argument is a count: indexes 2, 3 and 4 go, and the last of the six items moves
  // down to index 2.
  list.DeleteDataIndex(2, 3);
  EXPECT_EQ(list.GetCount(), 3);
  EXPECT_EQ(list.GetCurrentIndex(), 1);
  EXPECT_EQ(list.GetCurrent().number, numbers[1]);
  TMem last;
  list.GetItem(2, last);
  EXPECT_EQ(last.number, numbers[5]);

  list.AddData(0);
  list.AddData(0);
  list.FindItem(numbers[5]);  // index 2
  // Indexes 1 and 2 go, and the current entry at 2 is among them. It is reset to an empty entry
  // instead of sliding on to the item that takes its place.
  list.DeleteDataIndex(1, 2);
  EXPECT_EQ(list.GetCurrentIndex(), -1);
  EXPECT_EQ(list.GetCurrent().number, 0);
  EXPECT_EQ(list.GetCount(), 3);
  list.DeleteAllData();
}

// --- Copies ---

TEST_F(ListTest, DublicateGivesTheItemASwapBlockOfItsOwn) {
  UInt16 n = list.AddData(0);
  list.FindItem(n);
  Handle h = list.GetCurrent().data;
  SetHandleSize(h, 3);
  std::memcpy(*h, "abc", 3);
  ASSERT_EQ(list.UnloadData(n), 0);
  const TMem original = Entry(n);

  // A second entry that shares the parked block, as a copied entry array does.
  TMem twin = original;
  // The twin needs a number of its own; with the same one, FindItem could not tell the two entries
  // apart.
  twin.number = list.GetNewNumber();
  std::vector<uint8_t> image(kTMemSize);
  PutTMem(image.data(), twin);
  list.InsertItem(1, image.data());
  list.FindItem(twin.number);
  // Works on the current entry, hence the FindItem before it. While the two share a block,
  // rewriting or deleting one item would damage the other's data; afterwards the twin has moved
  // and the original has kept its place.
  ASSERT_EQ(list.Dublicate(), 0);

  EXPECT_NE(Entry(twin.number).offset, original.offset);
  EXPECT_EQ(Entry(n).offset, original.offset);
  EXPECT_EQ(Load(twin.number), "abc");
  EXPECT_EQ(Load(n), "abc");
  list.DeleteAllData();
}

TEST_F(ListTest, CopyDataCopiesItemsWithNewNumbersAndTheirListBits) {
  CListMng target(&swap);
  UInt16 a = list.AddData(1);
  UInt16 b = list.AddData(1);
  for (auto [n, text] : std::vector<std::pair<UInt16, std::string>>{{a, "first"}, {b, "second"}}) {
    list.FindItem(n);
    Handle h = list.GetCurrent().data;
    SetHandleSize(h, Size(text.size()));
    std::memcpy(*h, text.data(), text.size());
  }
  // These bits belong to the list's user and must reach the copy, whereas the pin both source
  // items carry must not.
  SetFlags(b, Entry(b).flags | 0xA0);
  UInt16 existing = target.AddData(0);

  EXPECT_EQ(target.CopyData(list, 0, 1, 0), 0);
  ASSERT_EQ(target.GetCount(), 3);
  TMem first, second, third;
  target.GetItem(0, first);
  target.GetItem(1, second);
  target.GetItem(2, third);
  // The last argument is the insert position. Position 0 puts the two copies ahead of the existing
  // item, which moves to index 2.
  EXPECT_EQ(third.number, existing);
  EXPECT_NE(first.number, second.number);
  EXPECT_NE(first.number, existing);
  EXPECT_EQ(first.flags, kTMHasSwap);  // parked, not pinned
  EXPECT_EQ(second.flags, kTMHasSwap | 0xA0);
  EXPECT_EQ(Entry(a).flags & (kTMInMemory | kTMHasSwap), kTMHasSwap);  // the source is parked too

  EXPECT_EQ(target.LoadDataIndex(0, 0), 0);
  EXPECT_EQ(EntryBytes(target.GetCurrent().data), "first");
  EXPECT_EQ(target.LoadDataIndex(1, 0), 0);
  EXPECT_EQ(EntryBytes(target.GetCurrent().data), "second");
  EXPECT_EQ(Load(b), "second");

  // Within one list the copies go in front without disturbing the source range.
  EXPECT_EQ(list.CopyData(list, 0, 1, 0), 0);
  ASSERT_EQ(list.GetCount(), 4);
  std::vector<std::string> contents;
  for (SInt32 i = 0; i < 4; ++i) {
    ASSERT_EQ(list.LoadDataIndex(i, 0), 0);
    contents.push_back(EntryBytes(list.GetCurrent().data));
  }
  // Inserting at the front shifts the source range. If that were ignored, index 1 would hold
  // "first" again after the first copy went in, and "second" would not be copied.
  EXPECT_EQ(contents, (std::vector<std::string>{"first", "second", "first", "second"}));
  target.DeleteAllData();
  list.DeleteAllData();
}

TEST_F(ListTest, CopyDataWithoutMemoryGivesEmptyCopiesAndReportsIt) {
  CListMng target(&swap);
  UInt16 a = list.AddData(0);
  list.FindItem(a);
  SetHandleSize(list.GetCurrent().data, 4096);
  ASSERT_EQ(list.UnloadData(a), 0);
  // Set after the 4096-byte item is built and parked, so the limit of 1024 hits just the copying.
  SetAllocationLimitForTesting(1024);
  EXPECT_EQ(target.CopyData(list, 0, 0, 0), 1);
  SetAllocationLimitForTesting(-1);
  // The entry is added even though its data could not be copied. It stays loadable, with a size of
  // 0, so callers have to look at the result to notice the loss.
  ASSERT_EQ(target.GetCount(), 1);
  EXPECT_EQ(target.LoadDataIndex(0, 0), 0);
  EXPECT_EQ(GetHandleSize(target.GetCurrent().data), 0);
  target.DeleteAllData();
  list.DeleteAllData();
}

}  // namespace
