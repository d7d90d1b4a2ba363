/*
 * Drives the cursor and menu helpers with a virtual clock and a headless window system, so a test
 * posts input, moves time by whole ticks and then reads which cursor is shown. The spinning cursor
 * advances only when the main loop's repeaters get a turn, while the animated one advances when it
 * is called. The spinning set and its current frame outlive a test, so the first test must run
 * before any other loads the set, and later ones read or step the frame before relying on it. The
 * menu tests need no fixture and remove the menus they build.
 */
#include <gtest/gtest.h>

#include "foundation/Alerts.h"
#include "foundation/AnimCursor.h"
#include "foundation/AppCursors.h"
#include "foundation/InputMenus.h"
#include "framework/AlertPresenter.h"
#include "framework/Periodical.h"
#include "platform/Clock.h"
#include "platform/Fonts.h"
#include "platform/HeadlessWindowSystem.h"
#include "platform/MacRoman.h"

namespace {

class CursorsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    clock_testing::UseVirtualClock(1000);
    Headless().Reset();
  }
  // Busy brackets are counted outside the fixture, so a test that stops at a failed assertion
  // could leave some open; they are closed here or the next test would start nested.
  void TearDown() override {
    while (BusyCursorNesting() > 0) SetArrowCursor();
    clock_testing::UseRealClock();
  }
  // One turn of the main loop, `ticks` after the last.
  static void Turn(UInt32 ticks) {
    clock_testing::AdvanceTicks(ticks);
    // Advancing the clock alone draws nothing: a due frame appears only when the repeaters are
    // given this pass.
    Periodical::DevoteTimeToRepeaters(EventRecord{});
  }
  // Compares pixels, not resource IDs. It is also false when no cursor image is set or the
  // resource can't be found.
  static bool Shows(SInt16 cursorID) {
    const auto& shown = Headless().CurrentCursor();
    CursHandle cursor = GetCursor(cursorID);
    return shown && cursor && shown->argb == CursorImageOf(**cursor).argb;
  }
  // The headless system holds no cursor image while the arrow is up, so an empty value stands for
  // it.
  static bool ShowsArrow() { return !Headless().CurrentCursor(); }
};

// Runs first: nothing has loaded the spinning set yet in this process.
TEST_F(CursorsTest, BusyCursorStaysOffUntilItsCursorsAreLoaded) {
  EXPECT_EQ(SpinStart(1), paramErr);
  EXPECT_EQ(SpinInit(31000, 8), resNotFound);
  // The failed load must leave the set unloaded, so starting is still refused.
  EXPECT_EQ(SpinStart(1), paramErr);
  InitCurs();
  // The same absent ID now succeeds, because a loaded set is kept and the ID is not looked up
  // again.
  EXPECT_EQ(SpinInit(31000, 8), noErr);  // loaded once per run
  for (CursHandle c : {gFrameArrowCurs, gTextCurs, gZoomCurs1, gGuideVertCursor, gGuideHorizCursor,
                       gQuickITunesCurs})
    EXPECT_NE(c, nullptr);
}

TEST_F(CursorsTest, SpinsFromTheMainLoopEveryHundredMilliseconds) {
  InitCurs();
  ASSERT_EQ(SpinStart(1), noErr);
  EXPECT_EQ(SpinStart(-1), noErr);  // already running: no change of direction
  // An earlier test may have left any frame current, so the expected cursors are counted from this
  // one.
  SInt16 first = SpinCurrentFrame();
  Turn(kSpinTicks - 1);
  EXPECT_TRUE(ShowsArrow()) << "a frame before 100 ms";
  Turn(1);
  EXPECT_TRUE(Shows(SInt16(kSpinCursorBase + first)));
  // As many steps as there are cursors brings the spin back to the first frame, so the wrap is
  // crossed wherever it began.
  for (int step = 1; step <= kSpinCursorCount; ++step) {
    Turn(kSpinTicks);
    EXPECT_TRUE(Shows(SInt16(kSpinCursorBase + (first + step) % kSpinCursorCount))) << step;
  }
  SpinStop();
  EXPECT_TRUE(ShowsArrow());
  Turn(kSpinTicks * 3);
  EXPECT_TRUE(ShowsArrow()) << "no frames after stopping";
}

TEST_F(CursorsTest, SpinsBackwardThroughTheFirstFrame) {
  InitCurs();
  while (SpinCurrentFrame() != 0) SpinTask();
  // Only the sign of -5 matters: frame 0 is shown first, then the last frame, one step back and
  // not five.
  ASSERT_EQ(SpinStart(-5), noErr);
  Turn(kSpinTicks);
  EXPECT_TRUE(Shows(kSpinCursorBase));
  Turn(kSpinTicks);
  EXPECT_TRUE(Shows(kSpinCursorBase + kSpinCursorCount - 1));
  SpinStop();
}

TEST_F(CursorsTest, NestedBusyBracketsSpinUntilTheOutermostEnds) {
  InitCurs();
  SetAutoWatchCursor();
  SetAutoWatchCursor();
  EXPECT_TRUE(SpinIsRunning());
  SetArrowCursor();
  EXPECT_TRUE(SpinIsRunning());
  SetArrowCursor();
  EXPECT_FALSE(SpinIsRunning());
  EXPECT_TRUE(ShowsArrow());
  // One call more than was opened must leave the count at 0. At -1, the next SetAutoWatchCursor
  // would only bring it back to 0 and nothing would spin.
  SetArrowCursor();
  EXPECT_EQ(BusyCursorNesting(), 0);
  SetAutoWatchCursor();  // the next pair spins again
  EXPECT_TRUE(SpinIsRunning());
  Turn(kSpinTicks);
  EXPECT_FALSE(ShowsArrow());
  SetArrowCursor();
}

TEST_F(CursorsTest, AnimatedCursorStepsAtItsInterval) {
  AnimCursor::SpinCursor(true);
  EXPECT_TRUE(ShowsArrow()) << "nothing before the first bracket";
  AnimCursor::InitAnimatedCursors(kAnimCursorList, 12);
  EXPECT_TRUE(Shows(kWatchCursor));
  ASSERT_GT(AnimCursor::itsNNcur, 1);
  // 11 ticks are one short of the interval of 12, so the watch stays; the single tick added below
  // makes the step due.
  clock_testing::AdvanceTicks(11);
  AnimCursor::SpinCursor();
  EXPECT_TRUE(Shows(kWatchCursor)) << "before the interval";
  clock_testing::AdvanceTicks(1);
  AnimCursor::SpinCursor();
  EXPECT_TRUE(Shows(kSpinCursorBase));
  AnimCursor::SpinCursor(true);
  EXPECT_TRUE(Shows(kSpinCursorBase + 1)) << "forced";
  AnimCursor::InitAnimatedCursors(kAnimCursorList, 12);  // nested: only counts
  EXPECT_EQ(AnimCursor::itsNcur, 2);
  AnimCursor::ReleaseAnimatedCursors();
  AnimCursor::ReleaseAnimatedCursors();
  // Two brackets were opened, so this third release is surplus and must do no harm.
  AnimCursor::ReleaseAnimatedCursors();
  EXPECT_EQ(AnimCursor::itsFlag, 0);
}

TEST_F(CursorsTest, MouseDelayTellsAHoldFromAClick) {
  Point p{100, 100};
  EventRecord e;
  Headless().PostMouseDown(p);
  // The press has to be taken from the queue before MouseDelay is asked about it.
  ASSERT_TRUE(WaitNextEvent(everyEvent, &e, 0, nullptr));
  EXPECT_TRUE(MouseDelay(20)) << "held still";

  UInt32 start = TickCount();
  // The release is due 10 ticks into a wait of 20, so MouseDelay must answer early instead of
  // sitting out the full delay.
  Headless().PostMouseUp(p, 0, start + 10);
  EXPECT_FALSE(MouseDelay(20)) << "released after 10 ticks";
  EXPECT_LT(TickCount() - start, 20u);
  // Takes the release off the queue, so the next WaitNextEvent returns the new press.
  ASSERT_TRUE(WaitNextEvent(everyEvent, &e, 0, nullptr));

  Headless().PostMouseDown(p);
  ASSERT_TRUE(WaitNextEvent(everyEvent, &e, 0, nullptr));
  // The button stays down here; 3 pixels sideways after 5 ticks are enough to end the hold.
  Headless().PostMouseMove(Point{100, 103}, TickCount() + 5);
  EXPECT_FALSE(MouseDelay(20)) << "moved";
}

TEST_F(CursorsTest, CommandPointNeedsCommandAndPeriod) {
  EventRecord e;
  Headless().PostKeyDown('.', kVKPeriod);
  ASSERT_TRUE(WaitNextEvent(everyEvent, &e, 0, nullptr));
  EXPECT_FALSE(CommandPoint());
  // The period is still held from before, so adding Command completes the pair. Letting go of the
  // period alone then breaks it.
  Headless().PostKeyDown(0, kVKCommand);
  ASSERT_TRUE(WaitNextEvent(everyEvent, &e, 0, nullptr));
  EXPECT_TRUE(CommandPoint());
  Headless().PostKeyUp('.', kVKPeriod);
  ASSERT_TRUE(WaitNextEvent(everyEvent, &e, 0, nullptr));
  EXPECT_FALSE(CommandPoint());
}

TEST(MenuHelpers, AdjustMenuChecksOneItemAfterTheFixedOnes) {
  Str255 title;
  StdToP("Sizes", title);
  MenuHandle menu = NewMenu(131, title);
  for (const char* text : {"Other...", "9", "10", "12", "14"}) {
    Str255 item;
    StdToP(text, item);
    AppendMenuItemText(menu, item);
  }
  InsertMenu(menu, 0);
  // Everything starts disabled with the wrong item checked, so each state tested below must come
  // from AdjustMenu.
  for (SInt16 item = 1; item <= 5; ++item) DisableMenuItem(menu, item);
  DisableMenuItem(menu, 0);
  CheckMenuItem(menu, 5, true);

  // Item 3 gets the check mark, the first item is fixed, and the result is the number of items, 5.
  EXPECT_EQ(AdjustMenu(131, 3, 1), 5);
  EXPECT_TRUE(IsMenuItemEnabled(menu, 0));
  EXPECT_FALSE(IsMenuItemEnabled(menu, 1)) << "fixed items are left alone";
  for (SInt16 item = 2; item <= 5; ++item) {
    EXPECT_TRUE(IsMenuItemEnabled(menu, item)) << item;
    UInt16 mark;
    GetItemMark(menu, item, &mark);
    EXPECT_EQ(mark, item == 3 ? checkMark : noMark) << item;
  }
  // The menu leaves the menu list before it is disposed of, so the list keeps no dead handle.
  DeleteMenu(131);
  DisposeMenu(menu);
}

TEST(MenuHelpers, TheFontMenuListsTheInstalledFamilies) {
  EXPECT_EQ(LoadFontMenu(31998, false), nullptr);
  Str255 title;
  StdToP("Font", title);
  MenuHandle menu = NewMenu(136, title);
  DisableMenuItem(menu, 0);
  ASSERT_EQ(LoadFontMenu(136, false), menu);
  std::vector<std::string> families = InstalledFontFamilies();
  ASSERT_FALSE(families.empty());
  ASSERT_EQ(CountMenuItems(menu), SInt16(families.size()));
  Str255 item;
  GetMenuItemText(menu, 1, item);
  EXPECT_EQ(PToStd(item), families.front());
  EXPECT_TRUE(IsMenuItemEnabled(menu, 0));
  // The test never inserts the menu itself, yet it must be found by ID after loading.
  EXPECT_EQ(GetMenuHandle(136), menu) << "among the submenus";
  // With true the filled menu is kept; appending the families again would double the count.
  EXPECT_EQ(LoadFontMenu(136, true), menu);
  EXPECT_EQ(CountMenuItems(menu), SInt16(families.size())) << "kept as it was";
  DeleteMenu(136);
  DisposeMenu(menu);
}

TEST(MenuHelpers, AMissingMenuIsReported) {
  // The list of shown alerts is shared between tests, so it is emptied before counting.
  HeadlessAlerts().shown.clear();
  EXPECT_EQ(AdjustMenu(31999, 1, 0), 0);
  ASSERT_EQ(HeadlessAlerts().shown.size(), 1u);
  EXPECT_EQ(HeadlessAlerts().shown[0].alertId, 2060);
  // The alert text is the menu ID followed directly by the name of the reporting function.
  EXPECT_EQ(HeadlessAlerts().shown[0].text, "31999AdjustMenu");
}

}  // namespace
