// The palette bar's registry and palettes, headless: the application's palettes 1000 to 1002
// built into a test window's bar 'Vie3' as start-up builds them, a recording commander as the
// palettes' target and the virtual clock for the hints.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "document/DocumentPalettes.h"
#include "platform/Memory.h"
#include "PaletteBarFixture.h"
#include "tools/StatusTools.h"

namespace {

using palettetest::PaletteBar;
using palettetest::PaletteTarget;
using palettetest::PaneText;

// Showing a palette takes down and disables the one shown before it, and 0 with false leaves none
// up. Comparing the whole set of visible palettes catches one left behind, which asking only about
// the new palette would miss.
TEST_F(PaletteBar, ExactlyOnePaletteIsShownAndEnabled) {
  EXPECT_EQ(Visible(), std::set<SInt32>{});  // hidden when made
  CTools::ShowHideTool(1, true);
  EXPECT_EQ(Visible(), std::set<SInt32>{1});
  CTools::ShowHideTool(2, true);
  EXPECT_EQ(Visible(), std::set<SInt32>{2});
  EXPECT_FALSE(Palette(1)->IsEnabled());
  EXPECT_TRUE(Palette(2)->IsEnabled());
  CTools::ShowHideTool(0, false);
  EXPECT_EQ(Visible(), std::set<SInt32>{});
  // Made 4 pixels below the bar's top, titled from its 'TLLL'.
  TTools tool;
  // Flag 4 belongs to palette 2, and the record is found although the call above has just hidden
  // every palette.
  ASSERT_TRUE(CTools::FindToolFromFlag(4, &tool));
  EXPECT_EQ(tool.view->GetFrameLocation().v, 4);
  // The title is a Pascal string: its first byte is the length and the characters follow without a
  // terminating zero.
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(tool.title + 1), tool.title[0]), "Text");
}

// The documents reach the palettes through one installed pointer, so the steps below go through
// that pointer and then check the registry's own panes and records.
TEST_F(PaletteBar, TheLabelDocumentReachesTheRegistryThroughItsInterface) {
  CTools::InstallForDocuments();
  DocumentPalettes* palettes = GetDocumentPalettes();
  ASSERT_TRUE(palettes);
  palettes->ShowHideTool(kDrawingPalette, true);
  EXPECT_TRUE(palettes->IsPaletteVisible(kDrawingPalette));
  EXPECT_FALSE(palettes->IsPaletteVisible(kPrintViewPalette));
  StatusTool2 text;
  text.size = 18;
  palettes->ChangeStatusTool(text, false);
  // The size arrives in pane 3 of palette 2 because showing kDrawingPalette put that palette up; a
  // hidden palette would have dropped the status.
  EXPECT_EQ(PaneText(PaneOf(2, 3)), "18");
  StatusTool1 frames;
  frames.sortItem = 1;
  palettes->ChangeStatusTool(frames, false);  // palette 1 is hidden
  StatusTool1 read;
  CTools::GetStatusTool(1, &read);
  // The 1 sent above was dropped, so the record still reads 0.
  EXPECT_EQ(read.sortItem, 0);
  // 30002 is the command of pane 3 in palette 2, so the list is searched by command and not by
  // pane number.
  palettes->EnableDIsableItems(30002, false);
  EXPECT_FALSE(PaneOf(2, 3)->IsEnabled());
  palettes->SetToolTarget(nullptr);
  EXPECT_EQ(CTools::GetToolTarget(), nullptr);
  // The installed interface outlives the test body, so it is taken out here before other tests
  // run.
  SetDocumentPalettes(nullptr);
}

// Size 14 arrives while palette 2 is up; 20 is sent after palette 3 has replaced it and is lost.
// Both the stored record and the pane's text must therefore stay at 14.
TEST_F(PaletteBar, AStatusForAHiddenPaletteIsIgnoredYetTheLastShownStaysReadable) {
  CTools::ShowHideTool(2, true);
  StatusTool2 status;
  status.size = 14;
  CTools::ChangeStatusTool(2, &status, false);
  CTools::ShowHideTool(3, true);
  status.size = 20;
  CTools::ChangeStatusTool(2, &status, false);
  StatusTool2 read;
  ASSERT_TRUE(CTools::GetStatusTool(2, &read));
  EXPECT_EQ(read.size, 14);
  EXPECT_EQ(PaneText(PaneOf(2, 3)), "14");
  // No palette has the number 9, and the lookup reports that by returning false.
  EXPECT_FALSE(CTools::GetStatusTool(9, &read));
}

// Mode 0 disables the listed buttons and mode 1 enables them. Modes 2 and 3 enable them except for
// the last four or the last one. These are counted from the end of the list's own records: list
// 9003 names buttons 1 to 3, so mode 2 turns off all three and mode 3 turns off just button 3.
TEST_F(PaletteBar, ShowListsSetTheirControlsByMode) {
  struct Case {
    SInt16 list;
    UInt8 mode;
    std::set<PaneIDT> enabled;  // of buttons 1 to 10, all enabled or all disabled before
    bool startEnabled;
  };
  const Case kCases[] = {
      {9010, 0, {}, true},
      {9010, 1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, false},
      {9010, 2, {1, 2, 3, 4, 5, 6}, false},  // the last four (7 to 10) off, the rest on
      {9010, 2, {1, 2, 3, 4, 5, 6}, true},
      {9010, 3, {1, 2, 3, 4, 5, 6, 7, 8, 9}, false},
      {9003, 2, {4, 5, 6, 7, 8, 9, 10}, true},  // three records, all among the last four
      {9003, 3, {1, 2, 4, 5, 6, 7, 8, 9, 10}, false},
      {9999, 0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, true},  // no such list: nothing happens
  };
  // The palette has to be up before the loop, since a show list passes over hidden palettes and
  // each row would then see its starting state.
  CTools::ShowHideTool(3, true);
  for (const Case& c : kCases) {
    // The rows share one palette, so each sets the buttons afresh; otherwise a row could pass on
    // what the row before it left.
    for (PaneIDT id = 1; id <= 10; ++id) c.startEnabled ? PaneOf(3, id)->Enable() : PaneOf(3, id)->Disable();
    if (c.list == 9003)  // buttons the list leaves out keep their state; start them on
      for (PaneIDT id = 4; id <= 10; ++id) PaneOf(3, id)->Enable();
    CTools::EnableDIsable(c.list, c.mode);
    EXPECT_EQ(EnabledButtons(3, 10), c.enabled) << c.list << " mode " << int(c.mode);
  }
}

// List 9004 in mode 0 turns off button 4 of the visible palette 3. Palette 1 is put up only
// afterwards, which shows that a list skipped for a hidden palette is not applied later.
TEST_F(PaletteBar, ShowListsSkipHiddenPalettesUnknownPalettesAndPanes) {
  CTools::ShowHideTool(3, true);
  CTools::EnableDIsable(9004, 0);
  EXPECT_FALSE(PaneOf(3, 4)->IsEnabled());
  CTools::ShowHideTool(1, true);
  EXPECT_TRUE(PaneOf(1, 2)->IsEnabled());  // palette 1 was hidden
}

// Command 0 matches every record of the visible palette's control list. Giving 30002 afterwards
// brings back pane 3 alone, so pane 1 stays off.
TEST_F(PaletteBar, ControlListsEnableTheControlsOfACommandOrAllWithCommandZero) {
  CTools::ShowHideTool(2, true);
  CTools::EnableDIsableItems(0, false);
  for (PaneIDT id : {1, 3, 5, 8, 14, 32, 33, 35}) EXPECT_FALSE(PaneOf(2, id)->IsEnabled()) << id;
  EXPECT_TRUE(PaneOf(2, 34)->IsEnabled());  // the arrows have no record
  CTools::EnableDIsableItems(30002, true);
  EXPECT_TRUE(PaneOf(2, 3)->IsEnabled());
  EXPECT_FALSE(PaneOf(2, 1)->IsEnabled());
  CTools::ShowHideTool(3, true);
  EXPECT_TRUE(PaneOf(3, 1)->IsEnabled());  // palette 3 was hidden
}

// Position -1 asks for the whole bar. Palette 3 is left out of that total, yet asking for its own
// flag 2 gives its height. Palettes 2 and 3 are equally high, so one h serves for both.
TEST_F(PaletteBar, TheBarsHeightCountsVisiblePalettesButNotFlagsTwo) {
  const SInt16 h = SInt16(Palette(2)->GetFrameSize().height + 1);  // bottom - top + 1
  EXPECT_EQ(CTools::GetToolHeight(-1, false), 0);
  CTools::ShowHideTool(3, true);  // flags 2
  EXPECT_EQ(CTools::GetToolHeight(-1, false), 0);
  EXPECT_EQ(CTools::GetToolHeight(2, false), h);
  CTools::ShowHideTool(2, true);  // flags 4
  EXPECT_EQ(CTools::GetToolHeight(-1, false), h);
  EXPECT_EQ(CTools::GetToolHeight(8, false), 0);  // hidden
  // Position 8 counts from position 4 (palette 2, visible); position 4 from itself.
  EXPECT_EQ(CTools::GetToolHeight(8, true), h);
  EXPECT_EQ(CTools::GetToolHeight(4, true), h);
  // With true the walk goes down one position at a time until it meets a visible palette. From 16
  // it passes 8, which is there but hidden, and stops at 4.
  EXPECT_EQ(CTools::GetToolHeight(16, true), h);  // over position 8 (hidden) down to 4
  EXPECT_EQ(CTools::GetToolHeight(32, true), 0);  // no palette at position 16 ends the walk
  // Bits 1 and 2 are no positions, and of several position bits the lowest wins: 6 is 4 + 2 and
  // gives 4, 24 is 16 + 8 and gives 8. 256 is still accepted, while 512 gives 0.
  const std::pair<SInt32, SInt32> kPositions[] = {{0, 0}, {2, 0}, {3, 0}, {6, 4},
                                                  {24, 8}, {256, 256}, {512, 0}};
  for (auto [flags, position] : kPositions) EXPECT_EQ(CTools::GetOnlyPos(flags), position) << flags;
}

// Start-up registers three palettes, so index 3 is the first one past the end. Flag 6 combines the
// flags 4 and 2 of two real palettes and must match neither.
TEST_F(PaletteBar, RecordsAreFoundOnlyInsideTheRegistry) {
  TTools tool;
  EXPECT_TRUE(CTools::FindToolFromIndex(0, &tool));
  EXPECT_EQ(tool.paletteID, 2);
  EXPECT_FALSE(CTools::FindToolFromIndex(-1, &tool));
  EXPECT_FALSE(CTools::FindToolFromIndex(3, &tool));
  EXPECT_FALSE(CTools::FindToolFromFlag(6, &tool));  // flags compare whole
}

TEST_F(PaletteBar, AMissingOrShortControlListGivesNoRecordsAndNoTitle) {
  CTools::CreateToolPalette(16, 4, 9101, window);  // no 'TLLL' 9101
  TTools tool;
  ASSERT_TRUE(CTools::FindToolFromID(4, &tool));
  EXPECT_EQ(tool.title[0], 0);
  EXPECT_TRUE(CTools::ControlsOf(tool).empty());
  CTools::EnableDIsableItems(0, false);  // does not touch it
  // A title claiming 10 characters in 3 bytes; a title with two records and 5 bytes more.
  const std::pair<std::vector<UInt8>, size_t> kLists[] = {
      {{10, 'a', 'b'}, 0},
      {{1, 'T', 0, 0, 0, 1, 0, 0, 0x75, 0x31, 0, 0, 0, 3, 0, 0, 0x75, 0x32, 9, 9, 9, 9, 9}, 2},
  };
  // In the second list the title takes 2 bytes, leaving 21 for records of 8: a four-byte pane
  // number and a four-byte command, high byte first. That makes two records, and the 5 spare bytes
  // are ignored. The bytes 0, 0, 0x75, 0x32 read as 30002.
  for (const auto& [bytes, count] : kLists) {
    // Only the local copy of the record gets this handle, so the test owns it and disposes of it
    // once the records have been read.
    tool.resource = NewHandle(Size(bytes.size()));
    std::memcpy(*tool.resource, bytes.data(), bytes.size());
    const auto controls = CTools::ControlsOf(tool);
    EXPECT_EQ(controls.size(), count);
    if (count) {
      EXPECT_EQ(controls[1].paneID, 3u);
      EXPECT_EQ(controls[1].command, 30002u);
    }
    DisposeHandle(tool.resource);
  }
}

// The tool target has priority. With it set to null the same button's command goes to whichever
// commander is the current target.
TEST_F(PaletteBar, ControlsSendTheirCommandsToTheToolTargetElseTheCurrentTarget) {
  CTools::ShowHideTool(2, true);
  auto* bold = dynamic_cast<Control*>(PaneOf(2, 5));
  ASSERT_TRUE(bold);
  bold->BroadcastValueMessage();
  ASSERT_EQ(target.sent.size(), 1u);
  EXPECT_EQ(target.sent[0].first, 25202u);
  PaletteTarget current;
  CTools::SetToolTarget(nullptr);
  Commander::SwitchTarget(&current);
  bold->BroadcastValueMessage();
  EXPECT_EQ(current.sent.size(), 1u);
  // The target goes back to the application here because `current` is a local and ends with the
  // test.
  Commander::SwitchTarget(app.get());
}

TEST_F(PaletteBar, AHintShowsAfter31TicksAtRestAndGoes91Later) {
  CTools::ShowHideTool(3, true);
  CSimplePalette* palette = Palette(3);
  const Point over = GlobalCenter(PaneOf(3, 2));
  // The first idle call notes the control under the mouse and starts the wait, so the 31 ticks
  // count from here.
  Idle(palette, over);
  EXPECT_EQ(palette->GetHoveredControl(), PaneOf(3, 2));
  clock_testing::AdvanceTicks(30);
  Idle(palette, over);
  EXPECT_FALSE(palette->GetHintWindow());
  clock_testing::AdvanceTicks(1);
  Idle(palette, over);
  Window* hint = palette->GetHintWindow();
  ASSERT_TRUE(hint);
  EXPECT_TRUE(hint->IsVisible());
  EXPECT_TRUE(hint->HasAttribute(kWindowAttrPopup));
  EXPECT_EQ(hint->GetGlobalBounds().top, over.v + 15);
  EXPECT_EQ(hint->GetGlobalBounds().bottom - hint->GetGlobalBounds().top, 14);
  EXPECT_NE(Window::FrontWindow(), hint);  // never the front window
  // The showing time is tested on both sides of its limit: the hint is still up after 90 ticks and
  // gone after one more.
  clock_testing::AdvanceTicks(90);
  Idle(palette, over);
  EXPECT_TRUE(palette->GetHintWindow());
  clock_testing::AdvanceTicks(1);
  Idle(palette, over);
  EXPECT_FALSE(palette->GetHintWindow());
  clock_testing::AdvanceTicks(200);  // not again until the mouse moves on
  Idle(palette, over);
  EXPECT_FALSE(palette->GetHintWindow());
  Idle(palette, GlobalCenter(PaneOf(3, 3)));
  clock_testing::AdvanceTicks(31);
  Idle(palette, GlobalCenter(PaneOf(3, 3)));
  EXPECT_TRUE(palette->GetHintWindow());
  // Leaving the palette closes the hint at once, without waiting for its showing time to run out.
  palette->MouseLeave();
  EXPECT_FALSE(palette->GetHintWindow());
}

// Two rounds show that an empty text does not count as a hint already shown. The single window in
// the list is the test's own, so no empty hint window is left behind.
TEST_F(PaletteBar, AnEmptyHintOpensNothingAndIsTriedAgain) {
  CTools::ShowHideTool(1, true);
  CSimplePalette* palette = Palette(1);
  const Point caption = GlobalCenter(PaneOf(1, 24));  // item 24 of its list is empty
  Idle(palette, caption);
  for (int attempt = 0; attempt < 2; ++attempt) {
    clock_testing::AdvanceTicks(31);
    Idle(palette, caption);
    EXPECT_FALSE(palette->GetHintWindow());
    EXPECT_EQ(Window::GetWindowList().size(), 1u);
  }
}

// Items count from 1, and list 1005 ends at 18, so 0, 19 and a negative index all give an empty
// string. 70000 does not fit a 16-bit resource number and must not be cut down to one that does.
TEST_F(PaletteBar, HintItemsOutsideTheirListGiveNoText) {
  const std::tuple<SInt32, SInt32, std::string> kItems[] = {
      {1005, 1, "Selection"}, {1005, 18, "Curve"}, {1005, 19, ""}, {1005, 0, ""},
      {1005, -299, ""},       {70000, 1, ""},      {4444, 1, ""}};
  for (const auto& [list, index, text] : kItems) {
    Str255 s;
    CSimplePalette::GetHintItem(list, index, s);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(s + 1), s[0]), text) << list << " " << index;
  }
}

TEST_F(PaletteBar, HintRectanglesStayOnTheDesktop) {
  const Rect desktop{0, 0, 768, 1024};
  struct Case {
    Rect in, out;  // top left bottom right; the bottom comes from the top
  };
  const Case kCases[] = {
      {{100, 100, 0, 160}, {100, 100, 114, 160}},
      {{760, 100, 0, 160}, {730, 100, 744, 160}},     // below the bottom: up by 30
      {{100, 1000, 0, 1050}, {100, 974, 114, 1024}},  // past the right: left by 26
      {{100, -5, 0, 40}, {100, 0, 114, 45}},
  };
  // The height is always set to 14, so 760 gives a bottom of 774, past 768, and the hint moves up
  // by 30 rather than by the 6 it overshoots. Sideways it moves by the exact excess and keeps its
  // width: 1050 - 1024 is 26.
  for (const Case& c : kCases) {
    Rect r = c.in;
    CSimplePalette::CalcHintRect(r, desktop);
    EXPECT_TRUE(r.top == c.out.top && r.left == c.out.left && r.bottom == c.out.bottom &&
                r.right == c.out.right)
        << r.top << " " << r.left << " " << r.bottom << " " << r.right;
  }
}

}  // namespace
