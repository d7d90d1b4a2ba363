// The Window menu: its fixed items are counted once at start-up, and with no document listed
// the create and open commands find room, no document is found and none is counted.
#include <gtest/gtest.h>

#include "foundation/CUWindowMenu.h"
#include "platform/MacRoman.h"
#include "platform/Menus.h"

namespace {

class WindowMenu : public ::testing::Test {
 protected:
  void SetUp() override {
    ClearMenuBar();
    menu = GetMenu(CUWindowMenu::itsMenuID);
    ASSERT_NE(menu, nullptr);
    fixedItems = CountMenuItems(menu);
  }
  void TearDown() override {
    while (CountMenuItems(menu) > fixedItems) DeleteMenuItem(menu, CountMenuItems(menu));
    for (auto& entry : CUWindowMenu::itsDoc) entry = {};
    ClearMenuBar();
  }
  MenuHandle menu = nullptr;
  SInt16 fixedItems = 0;
};

TEST_F(WindowMenu, CountsOnlyItemsBeyondTheFixedOnes) {
  InsertMenu(menu, 0);
  EXPECT_EQ(CUWindowMenu::InitMenuItem(), fixedItems);
  EXPECT_GE(fixedItems, 1);
  struct Case {
    int added;
    SInt16 count;
    bool room;
  } cases[] = {{0, 0, true}, {9, 9, true}, {10, 10, false}, {11, 11, false}};
  for (const Case& c : cases) {
    while (CountMenuItems(menu) < fixedItems + c.added) {
      Str255 text;
      StdToP("Document", text);
      AppendMenuItemText(menu, text);
    }
    EXPECT_EQ(CUWindowMenu::CountMenuItem(), c.count) << c.added;
    EXPECT_EQ(CUWindowMenu::TestMenuItem(), c.room) << c.added;
  }
}

TEST_F(WindowMenu, AMenuOutsideTheBarCountsBelowZeroAndLeavesNoRoom) {
  EXPECT_EQ(CUWindowMenu::InitMenuItem(), fixedItems);  // loaded, not put in the bar
  EXPECT_EQ(CUWindowMenu::CountMenuItem(), -1 - fixedItems);
  EXPECT_FALSE(CUWindowMenu::TestMenuItem());
}

struct FakeDocument : WindowMenuDocument {
  bool GetFileSpec(FSSpec* spec) const override {
    *spec = file;
    return true;
  }
  void ShowAndSelect() override { ++shown; }
  FSSpec file;
  int shown = 0;
};

TEST_F(WindowMenu, AnEmptyTableFindsAndCountsNothing) {
  InsertMenu(menu, 0);
  CUWindowMenu::InitMenuItem();
  FSSpec any;
  FSMakeFSSpecFromPath("/tmp/any.lbl", &any);
  EXPECT_EQ(CUWindowMenu::FindDocByFile(&any), -1);
  EXPECT_EQ(CUWindowMenu::GetCountNotMoveWindow(), 0);

  // A listed document (none is, in the program) is found by its file and brought forward.
  FakeDocument listed;
  listed.file = any;
  CUWindowMenu::itsDoc[3].document = &listed;
  CUWindowMenu::itsDoc[3].notMoved = 1;
  EXPECT_EQ(CUWindowMenu::FindDocByFile(&any), 3);
  EXPECT_EQ(listed.shown, 1);
  EXPECT_EQ(CUWindowMenu::GetCountNotMoveWindow(), 0);
  CUWindowMenu::InitMenuItem();  // start-up clears the table
  EXPECT_EQ(CUWindowMenu::FindDocByFile(&any), -1);
}

}  // namespace
