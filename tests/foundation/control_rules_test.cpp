#include "foundation/ControlRules.h"

#include <gtest/gtest.h>

#include <vector>

#include "Shorthand.h"
#include "platform/Fonts.h"

using namespace ControlRules;

namespace {

TEST(MButtonStateTest, ToggleGoesOnThenOffAndBroadcastsEachRelease) {
  MButtonState s(true, false, 300, 301, true);
  auto first = s.Released(true);
  EXPECT_FALSE(first.beep);
  EXPECT_EQ(first.value, 1);
  EXPECT_TRUE(first.broadcast);
  EXPECT_TRUE(s.IsOn());
  auto second = s.Released(true);
  EXPECT_EQ(second.value, 0);
  EXPECT_TRUE(second.broadcast);
  EXPECT_FALSE(s.IsOn());
}

TEST(MButtonStateTest, MomentaryTakesOneAndBroadcastOnPressStaysQuietOnRelease) {
  MButtonState momentary(false, false, 0, 0, true);
  EXPECT_EQ(momentary.Released(true).value, 1);
  EXPECT_EQ(momentary.Released(true).value, 1);
  EXPECT_FALSE(momentary.Released(false).broadcast);  // no value message

  MButtonState onPress(false, true, 0, 0, true);
  auto r = onPress.Released(true);
  EXPECT_EQ(r.value, 1);
  EXPECT_FALSE(r.broadcast);
}

TEST(MButtonStateTest, BlockedButtonBeepsAndKeepsItsState) {
  MButtonState s(true, false, 0, 0, false);
  EXPECT_TRUE(s.IsBlocked());
  auto r = s.Released(true);
  EXPECT_TRUE(r.beep);
  EXPECT_FALSE(r.broadcast);
  EXPECT_FALSE(s.IsOn());
  s.SetBlocked(false);
  EXPECT_FALSE(s.Released(true).beep);
  EXPECT_TRUE(s.IsOn());
}

TEST(MButtonStateTest, SetStateMakesAToggle) {
  MButtonState s(false, false, 0, 0, true);
  EXPECT_EQ(s.SetState(true), 1);
  EXPECT_TRUE(s.IsToggle());
  EXPECT_TRUE(s.IsOn());
  EXPECT_EQ(s.Released(true).value, 0);  // now flips
}

TEST(MButtonStateTest, SecondIconDefaultsToFirst) {
  MButtonState s(false, false, 300, 0, true);
  EXPECT_EQ(s.SecondIcon(), 300);
}

// The bevel shows the first icon when pushed and the second at rest.
TEST(MButtonStateTest, BevelLookSwapsIcons) {
  const SInt16 normalGraphic = 128, pushedGraphic = 129;
  struct Case {
    bool toggle, on, enabled;
    SInt16 id;
    BevelLook look;
  } cases[] = {
      {false, false, true, normalGraphic, {0, true, 301}},
      {false, false, true, pushedGraphic, {kHilitePushed, true, 300}},
      {true, true, true, normalGraphic, {kHilitePushed, true, 300}},
      {true, false, true, normalGraphic, {0, true, 301}},
      {true, true, false, normalGraphic, {kHiliteInactive, false, 0}},
      {false, false, true, kEmptySlotGraphic, {kHiliteInactive, false, 0}},
  };
  for (const Case& c : cases) {
    MButtonState s(c.toggle, false, 300, 301, true);
    if (c.on) s.SetState(true);
    EXPECT_EQ(s.Look(c.enabled, c.id, pushedGraphic), c.look)
        << "toggle " << c.toggle << " on " << c.on << " enabled " << c.enabled << " id " << c.id;
  }
  MButtonState s(false, false, 300, 301, true);
  EXPECT_EQ(s.OverlayIcon(true), 301);
  EXPECT_EQ(s.OverlayIcon(false), 300);
}

TEST(PopupMenuTest, OpensBelowTheButtonAtItsOffset) {
  const Rect frame = R(100, 200, 120, 240);
  Point p = PopupMenuTopLeft(frame, 7, 90, 6, 800);
  EXPECT_EQ(p.v, 119);
  EXPECT_EQ(p.h, 207);
  // No offset: minus half the height (toward zero) and 5.
  p = PopupMenuTopLeft(frame, 0, 91, 7, 800);
  EXPECT_EQ(p.h, 200 - 50);
}

TEST(PopupMenuTest, MovesUpNearTheBottomOfTheDesktop) {
  const Rect frame = R(700, 10, 720, 40);
  // 719 + 100 + 20 passes 800: the menu ends one item's height (100 / 5) above the bottom.
  Point p = PopupMenuTopLeft(frame, 4, 100, 5, 800);
  EXPECT_EQ(p.v, 800 - 100 - 20);
  // Just fitting stays put.
  p = PopupMenuTopLeft(R(660, 10, 680, 40), 4, 100, 5, 800);
  EXPECT_EQ(p.v, 679);
}

TEST(PopupMenuTest, MenuWithoutItemsDoesNotDivideByZero) {
  Point p = PopupMenuTopLeft(R(790, 0, 799, 10), 1, 0, 0, 800);
  EXPECT_EQ(p.v, 798);
}

TEST(FontMenuTest, ChoosesLastMatchingItemThenApplicationFontThenFirst) {
  const std::vector<SInt16> fonts{kFontLiberationSerif, applFont, kFontLiberationSans, applFont,
                                  kFontLiberationSans};
  EXPECT_EQ(FontMenuItem(fonts, kFontLiberationSans), 5);
  EXPECT_EQ(FontMenuItem(fonts, kFontLiberationSerif), 1);
  EXPECT_EQ(FontMenuItem(fonts, 999), 4);
  const std::vector<SInt16> noApplication{0, 0, kFontLiberationMono};
  EXPECT_EQ(FontMenuItem(noApplication, 999), 1);
  EXPECT_EQ(FontMenuItem({}, 999), 1);
}

TEST(PictControlTest, PartsByHorizontalPosition) {
  const SInt16 left = 10, right = 10 + 200;
  struct Case {
    SInt16 dx, part;
  } cases[] = {{0, 1}, {82, 1}, {83, 2}, {140, 2}, {141, 3}, {200, 3}, {201, 1}, {-5, 1}};
  for (const Case& c : cases)
    EXPECT_EQ(PictControlPart(left, right, SInt16(left + c.dx)), c.part) << "dx " << c.dx;
}

TEST(StepPercentTest, StaysWithinZeroAndHundred) {
  struct Case {
    SInt32 value;
    bool down;
    SInt32 result;
  } cases[] = {{50, true, 45},  {3, true, 0},      {0, true, 0},
               {50, false, 55}, {100, false, 100}, {97, false, 100}};
  for (const Case& c : cases) EXPECT_EQ(StepPercent(c.value, c.down), c.result);
}

TEST(IconBoxTest, CentredBoxesAndGrips) {
  EXPECT_EQ(CenteredIconBox(R(0, 0, 48, 64)), R(8, 16, 40, 48));
  // A frame narrower than the icon puts it at a negative offset, truncated toward zero.
  EXPECT_EQ(CenteredIconBox(R(10, 10, 31, 31)), R(4, 4, 36, 36));
  EXPECT_EQ(CenteredIconBox(R(0, 0, 20, 20)), R(-6, -6, 26, 26));
  EXPECT_EQ(SplitterPaneGripBox(R(0, 100, 200, 110)), R(82, 92, 114, 124));
  EXPECT_EQ(ScrollerGripBox(R(20, 0, 220, 150)), R(104, 139, 136, 171));
}

TEST(SplitterTest, LeftwardDragStopsAtEightyPixels) {
  struct Case {
    SInt32 delta, width, result;
  } cases[] = {
      {-10, 200, -10},                     // free
      {-130, 200, -120},                   // stops with the pane 80 wide
      {-1, 80, 0},       {500, 100, 500},  // rightward has no limit
      {-5, 70, 0},                         // already narrower: not narrowed further
      {10, 70, 10},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LimitSplitterDelta(c.delta, c.width), c.result) << c.delta << " " << c.width;
    if (c.delta < 0 && c.width >= kMinimumLeftPaneWidth) {
      EXPECT_GE(c.width + c.result, kMinimumLeftPaneWidth);
    }
  }
}

// Metrics that grow with the size: ascent 0.8, descent 0.2 and width 5 per point.
CaptionMetrics Linear(SInt16 size) {
  return {SInt16(size * 8 / 10), SInt16(size * 2 / 10), SInt16(size * 5)};
}

TEST(CaptionSizeTest, LargestSizeThatFits) {
  // Height 100 starts at 70; width 300 needs 5 x size + 4 < 300, so 59.
  EXPECT_EQ(CaptionSize(100, 300, Linear), 59);
  // Wide enough: the height limits it (70 would give ascent + descent 70 < 100).
  EXPECT_EQ(CaptionSize(100, 1000, Linear), 70);
}

TEST(CaptionSizeTest, SmallFramesGetNoCaption) {
  int calls = 0;
  auto counting = [&](SInt16 size) {
    ++calls;
    return Linear(size);
  };
  EXPECT_EQ(CaptionSize(23, 1000, counting), 0);  // would be 16 at most
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(CaptionSize(4, 1000, counting), 0);
  EXPECT_EQ(CaptionSize(100, 20, counting), 0);
  EXPECT_EQ(calls, 0);
  // Too narrow for any size above 16: the search stops at 17 instead of running on.
  EXPECT_EQ(CaptionSize(200, 80, counting), 0);
  EXPECT_EQ(calls, 140 - 17 + 1);
  // Metrics that never fit end the search too.
  auto never = [](SInt16) { return CaptionMetrics{32000, 32000, 32000}; };
  EXPECT_EQ(CaptionSize(30000, 30000, never), 0);
}

}  // namespace
