/*
 * Exercises LArray, a list of fixed-size raw items, through inserting, fetching, searching and
 * reordering. Two helpers turn one-byte items into strings and back, so a table of edits can be
 * checked as short words. Each table row starts from a freshly filled array, so rows don't depend
 * on each other.
 */
#include <string>

#include <gtest/gtest.h>

#include "framework/LArray.h"

namespace {

// One-byte items make the array's order readable as a string.
std::string Items(const LArray& a) {
  std::string s;
  char c = 0;
  // FetchItemAt returning false past the last item ends the loop, so an empty array gives an empty
  // string.
  for (ArrayIndexT i = 1; a.FetchItemAt(i, &c); ++i) s += c;
  return s;
}

LArray Filled(const std::string& items) {
  LArray a(1);
  for (char c : items) a.InsertItemsAt(1, a.GetCount() + 1, &c);
  return a;
}

TEST(LArray, ItemsAreNumberedFromOneAndCopiedWhole) {
  // Six bytes hold a five-letter word and its terminating zero.
  LArray a(6);
  EXPECT_EQ(a.InsertItemsAt(1, 1, "first"), 1);
  EXPECT_EQ(a.InsertItemsAt(2, 99, "later"), 2);  // past the end appends
  EXPECT_EQ(a.InsertItemsAt(1, 0, "front"), 1);   // below 1 goes in front
  ASSERT_EQ(a.GetCount(), 4);
  char item[6];
  for (auto [index, text] : {std::pair{1, "front"}, {2, "first"}, {3, "later"}, {4, "later"}}) {
    ASSERT_TRUE(a.FetchItemAt(index, item));
    EXPECT_STREQ(item, text);
  }
  EXPECT_FALSE(a.FetchItemAt(0, item));
  EXPECT_FALSE(a.FetchItemAt(5, item));
  EXPECT_EQ(a.FetchIndexOf("later"), 3);
  EXPECT_EQ(a.FetchIndexOf("other"), 0);
}

TEST(LArray, ReorderingAndRemoving) {
  struct Case {
    const char* what;
    void (*change)(LArray&);
    const char* expected;
  };
  // RemoveItemsAt takes the count first, then the index: (9, 4) on "abcde" starts at d, finds only
  // two items to remove and leaves "abc".
  const Case cases[] = {
      {"remove two from 2", [](LArray& a) { a.RemoveItemsAt(2, 2); }, "ade"},
      {"remove past the end", [](LArray& a) { a.RemoveItemsAt(9, 4); }, "abc"},
      {"remove at 0 does nothing", [](LArray& a) { a.RemoveItemsAt(1, 0); }, "abcde"},
      {"swap 1 and 5", [](LArray& a) { a.SwapItems(1, 5); }, "ebcda"},
      {"move 1 to 4", [](LArray& a) { a.MoveItem(1, 4); }, "bcdae"},
      {"move 5 to 2", [](LArray& a) { a.MoveItem(5, 2); }, "aebcd"},
      {"move outside does nothing", [](LArray& a) { a.MoveItem(6, 1); }, "abcde"},
      {"set 3", [](LArray& a) { a.SetItemAt(3, "x"); }, "abxde"},
      {"remove an equal item", [](LArray& a) { a.Remove("d"); }, "abce"},
  };
  for (const Case& c : cases) {
    LArray a = Filled("abcde");
    c.change(a);
    EXPECT_EQ(Items(a), c.expected) << c.what;
  }
}

}  // namespace
