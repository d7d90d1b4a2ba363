// Parks, loads, changes and deletes many items of random sizes and checks after every step
// that every item reads back exactly and that no two items, nor an item and a free block,
// share bytes of the swap file.
#include <algorithm>
#include <cstring>
#include <map>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "SwapTestSupport.h"
#include "document/CListMng.h"
#include "platform/Memory.h"

namespace {

class RandomParking : public SwapFileTest, public ::testing::WithParamInterface<unsigned> {
 protected:
  std::string RandomText() {
    std::uniform_int_distribution<int> size(0, rng() % 8 == 0 ? 5000 : 300);
    std::string text(size_t(size(rng)), '\0');
    for (char& c : text) c = char(rng());
    return text;
  }
  UInt16 AnyItem() {
    auto it = model.begin();
    std::advance(it, rng() % model.size());
    return it->first;
  }
  TMem EntryOf(UInt16 number) {
    list.FindItem(number);
    return list.GetCurrent();
  }
  void Store(UInt16 number, const std::string& text) {
    SInt32 index = list.FindItem(number);
    TMem e = list.GetCurrent();
    ASSERT_NE(e.data, nullptr);
    SetHandleSize(e.data, Size(text.size()));
    if (!text.empty()) std::memcpy(*e.data, text.data(), text.size());
    e.flags |= kTMChanged;
    list.SetItem(index, e);
    model[number] = text;
  }

  void Step() {
    switch (model.empty() ? 0 : rng() % 8) {
      case 0: {
        UInt16 n = list.AddData(UInt8(rng() % 2));
        ASSERT_NE(n, 0);
        ASSERT_EQ(model.count(n), 0u) << "number handed out twice";
        Store(n, RandomText());
        break;
      }
      case 1: {  // change: load, rewrite with a new size
        UInt16 n = AnyItem();
        ASSERT_EQ(list.LoadData(n, 0), 0);
        Store(n, RandomText());
        break;
      }
      case 2: ASSERT_EQ(list.DeleteData(AnyItem()), 0); break;
      case 3:
      case 4: EXPECT_EQ(list.UnloadData(AnyItem()), 0); break;
      case 5:
        if (rng() % 2) list.ResetCurrPage();
        EXPECT_EQ(list.UnloadAllData(rng() % 2 ? kTMPinned : 0), 0);
        break;
      default: {
        UInt16 n = AnyItem();
        ASSERT_EQ(list.LoadData(n, rng() % 2 ? kTMPinned : 0), 0);
        EXPECT_EQ(std::string(*EntryOf(n).data, size_t(GetHandleSize(EntryOf(n).data))), model[n]);
        break;
      }
    }
    // Keep the deletions in step with the model.
    for (auto it = model.begin(); it != model.end();) {
      if (list.FindItem(it->first) < 0)
        it = model.erase(it);
      else
        ++it;
    }
  }

  void Check() {
    ASSERT_EQ(SInt32(model.size()), list.GetCount());
    std::vector<std::pair<SInt32, SInt32>> used;  // swap bytes held by items
    for (const auto& [number, text] : model) {
      TMem e = EntryOf(number);
      std::string stored;
      if (e.flags & kTMInMemory) {
        ASSERT_NE(e.data, nullptr);
        stored.assign(*e.data, size_t(GetHandleSize(e.data)));
      } else {
        ASSERT_TRUE(e.flags & kTMHasSwap)
            << "item " << number << " is neither in memory nor parked";
        stored.resize(size_t(e.size));
        ASSERT_EQ(swap.LoadData(e.offset, e.size, stored.data()), 0);
      }
      ASSERT_EQ(stored, text) << "item " << number;
      if ((e.flags & kTMHasSwap) && e.size > 0) used.emplace_back(e.offset, e.size);
    }
    FreeList free = FreeBlocks(swap);
    for (size_t i = 1; i < free.size(); ++i)
      ASSERT_LT(free[i - 1].first + free[i - 1].second, free[i].first)
          << "free blocks touch or overlap";
    used.insert(used.end(), free.begin(), free.end());
    std::sort(used.begin(), used.end());
    for (size_t i = 1; i < used.size(); ++i)
      ASSERT_LE(used[i - 1].first + used[i - 1].second, used[i].first)
          << "swap bytes shared at " << used[i].first;
  }

  std::mt19937 rng{GetParam()};
  std::map<UInt16, std::string> model;
  CListMng list{&swap};
};

TEST_P(RandomParking, EveryItemReadsBackAndNoBytesAreShared) {
  for (int step = 0; step < 1500; ++step) {
    ASSERT_NO_FATAL_FAILURE(Step()) << "step " << step;
    ASSERT_NO_FATAL_FAILURE(Check()) << "step " << step;
  }
  // Reloading everything through the list gives the same bytes.
  for (const auto& [number, text] : model) {
    ASSERT_EQ(list.LoadData(number, 0), 0);
    TMem e = EntryOf(number);
    EXPECT_EQ(std::string(*e.data, size_t(GetHandleSize(e.data))), text);
  }
  list.DeleteAllData();
  // Every block came back: the whole used part of the file is one free block.
  FreeList free = FreeBlocks(swap);
  if (swap.GetSizeSwap() > 0) {
    EXPECT_EQ(free, (FreeList{{0, swap.GetSizeSwap()}}));
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomParking, ::testing::Values(1u, 2u, 3u, 20240611u));

}  // namespace
