// End to end under a private X server: edit_page opens the page, guide, ruler-unit, alignment,
// colour and preferences windows by their commands; values typed with xdotool and units chosen
// from the pop-ups' menus reach the document (its dumps), a choice in the alignment window
// redraws only its preview, and Escape applies nothing.
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/EditPageWindow.h"

namespace {

class SettingsDialogsWindow : public testsupport::EditPageWindow {
 protected:
  // Opens a window by its command; its X window once it is drawn (not blank).
  std::string Open(int command, const std::string& title) {
    input << "command " << command << std::endl;
    const std::string window = x->FindWindow("--name '^" + title + "$'");
    EXPECT_FALSE(window.empty()) << title << "\n" << Log();
    if (window.empty()) return window;
    EXPECT_TRUE(x->WaitUntilDrawn(window, dir / "dialog.xwd", 3)) << title;
    return window;
  }
  // The menu a pop-up shows (a window of the program without a title of its own), or an
  // empty box while none shows.
  Box ShownMenu() const {
    std::string out;
    x->Run("xdotool search --onlyvisible --name '^edit_page$' getwindowgeometry --shell %@", &out);
    std::istringstream lines(out);
    Box box, shown;
    for (std::string line; std::getline(lines, line);) {
      const size_t eq = line.find('=');
      if (eq == std::string::npos) continue;
      const std::string key = line.substr(0, eq);
      const int value = std::atoi(line.c_str() + eq + 1);
      if (key == "X") box.x = value;
      if (key == "Y") box.y = value;
      if (key == "WIDTH") box.w = value;
      if (key == "HEIGHT") box.h = value;
      if (key == "SCREEN" && box.h > 20) shown = box;  // the last key of each window
    }
    return shown;
  }
  // Chooses item `item` of `items` from a pop-up as a person does: the button held on the
  // pop-up until its menu shows, moved onto the item (the items share the menu's height) until
  // it is lit, and let go there.
  void ChooseFromPopUp(const Box& popUp, int item, int items) {
    Do("mousemove " + popUp.Middle() + " mousedown 1");
    Box menu;
    ASSERT_TRUE(testsupport::WaitUntil([&] { return (menu = ShownMenu()).h > 0; },
                                       testsupport::kWindowDeadline))
        << "no menu";
    const Box row{menu.x, menu.y + menu.h * (item - 1) / items, menu.w, menu.h / items};
    const std::vector<uint32_t> unlit = SettledPixels(row);
    Do("mousemove " + row.Middle());
    EXPECT_TRUE(testsupport::WaitUntil([&] { return SettledPixels(row) != unlit; },
                                       testsupport::kWindowDeadline))
        << "item " << item << " is not lit";
    Do("mouseup 1");
    EXPECT_TRUE(
        testsupport::WaitUntil([&] { return ShownMenu().h == 0; }, testsupport::kWindowDeadline))
        << "the menu stays";
  }
  void Gone(const std::string& window) {
    EXPECT_TRUE(testsupport::WaitUntil(
        [&] { return x->Run("xdotool search --onlyvisible --name '^" + window + "$'") != 0; },
        testsupport::kWindowDeadline))
        << window;
  }
};

TEST_F(SettingsDialogsWindow, TypedPagesGuidesAndUnitsApplyAndEscapeAppliesNothing) {
  ASSERT_FALSE(Start(testsupport::TestData("pages/three_pages.txt"), "--zoom 100").empty());
  EXPECT_EQ(DumpedLine("page "), "page 1 of 3");

  std::string window = Open(13406, "Insert Pages");
  ASSERT_TRUE(Saw("pane Insert Pages 3 ")) << Log();
  TypeInto(PaneBox("Insert Pages 3"), "2");
  Do("key Return");
  Gone("Insert Pages");
  EXPECT_EQ(DumpedLine("page "), "page 1 of 5");

  window = Open(13408, "Go to Page");
  ASSERT_TRUE(Saw("pane Go to Page 3 ")) << Log();
  TypeInto(PaneBox("Go to Page 3"), "4");
  Do("key Escape");
  Gone("Go to Page");
  EXPECT_EQ(DumpedLine("page "), "page 1 of 5") << "Escape goes nowhere";
  window = Open(13408, "Go to Page");
  TypeInto(PaneBox("Go to Page 3"), "4");
  Do("key Return");
  Gone("Go to Page");
  EXPECT_EQ(DumpedLine("page "), "page 4 of 5");

  window = Open(13009, "Guides");
  ASSERT_TRUE(Saw("pane Guides 3 ")) << Log();
  TypeInto(PaneBox("Guides 3"), "2");
  Do("mousemove " + PaneBox("Guides 7").Middle() + " click 1");  // snap on
  Do("key Return");
  Gone("Guides");
  EXPECT_EQ(DumpedLine("guides "), "guides 144 0 1 1") << "2 inches across, snapping";

  window = Open(13008, "Ruler Units");
  ASSERT_TRUE(Saw("pane Ruler Units 3 ")) << Log();
  Do("windowfocus --sync " + window + " key Return");
  Gone("Ruler Units");
  EXPECT_EQ(DumpedLine("units "), "units 1 1") << "the units as shown";
}

// Menu 411: Inches, Points, Centimeters, Picas; the dump says the units by their items.
TEST_F(SettingsDialogsWindow, UnitsChosenFromThePopUpsApplyAndEscapeKeepsTheOldOnes) {
  ASSERT_FALSE(Start(testsupport::TestData("pages/rectangle.txt"), "--zoom 100").empty());
  ASSERT_EQ(DumpedLine("units "), "units 1 1");

  std::string window = Open(13008, "Ruler Units");
  ASSERT_TRUE(Saw("pane Ruler Units 4 ")) << Log();
  ChooseFromPopUp(PaneBox("Ruler Units 3"), 3, 4);
  Do("windowfocus --sync " + window + " key Escape");
  Gone("Ruler Units");
  EXPECT_EQ(DumpedLine("units "), "units 1 1") << "Escape applies nothing";

  window = Open(13008, "Ruler Units");
  ChooseFromPopUp(PaneBox("Ruler Units 3"), 3, 4);
  ChooseFromPopUp(PaneBox("Ruler Units 4"), 4, 4);
  Do("mousemove " + PaneBox("Ruler Units 1").Middle() + " click 1");
  Gone("Ruler Units");
  EXPECT_EQ(DumpedLine("units "), "units 3 4") << "centimetres across, picas down";
}

TEST_F(SettingsDialogsWindow, TheAlignmentPreviewFollowsTheChoiceAndOkAligns) {
  ASSERT_FALSE(Start(testsupport::TestData("pages/rectangle.txt"), "--zoom 100").empty());
  Do("mousemove " + PagePoint(80, 40) + " click 1 sleep 0.2");
  Do("keydown shift mousemove " + PagePoint(210, 120) + " click 1 keyup shift");
  ASSERT_EQ(DumpedLine("selected "), "selected 1,3");

  const std::string window = Open(13114, "Align");
  ASSERT_TRUE(Saw("pane Align 12 ")) << Log();
  const Box all = WindowBox("Align");
  const Box preview = PaneBox("Align 12");
  const Box none = PaneBox("Align 3"), right = PaneBox("Align 6");
  // The window without the preview and the horizontal choices.
  auto rest = [&](const std::vector<uint32_t>& pixels) {
    std::vector<uint32_t> kept;
    auto inside = [](const Box& b, int px, int py) {
      return px >= b.x && px < b.x + b.w && py >= b.y && py < b.y + b.h;
    };
    const Box choices{none.x, none.y, none.w, right.y + right.h - none.y};
    for (int py = 0; py < all.h; ++py)
      for (int px = 0; px < all.w; ++px)
        if (!inside(preview, all.x + px, all.y + py) && !inside(choices, all.x + px, all.y + py))
          kept.push_back(pixels[size_t(py) * size_t(all.w) + size_t(px)]);
    return kept;
  };
  const std::vector<uint32_t> before = SettledPixels(all);
  const std::vector<uint32_t> previewBefore = SettledPixels(preview);
  Do("mousemove " + PaneBox("Align 4").Middle() + " click 1");  // left edges
  ASSERT_TRUE(testsupport::WaitUntil([&] { return SettledPixels(preview) != previewBefore; },
                                     testsupport::kWindowDeadline));
  const std::vector<uint32_t> after = SettledPixels(all);
  ASSERT_EQ(after.size(), before.size());
  EXPECT_TRUE(rest(after) == rest(before)) << "only the preview and the choices change";
  Do("windowfocus --sync " + window + " key Return");
  Gone("Align");
  const std::string frame3 = DumpedLine("frame n=3 ");
  EXPECT_NE(frame3.find(" h=20 "), std::string::npos) << "left edges to the leftmost: " << frame3;
}

TEST_F(SettingsDialogsWindow, TheColourAndPreferencesWindowsOpenAndClose) {
  ASSERT_FALSE(Start(testsupport::TestData("pages/rectangle.txt"), "--zoom 100").empty());
  std::string window = Open(13005, "Palette Colors");
  ASSERT_TRUE(Saw("pane Palette Colors 1 ")) << Log();
  Do("mousemove " + PaneBox("Palette Colors 1").Middle() + " click 1");
  Gone("Palette Colors");

  window = Open(27, "Preferences");
  Do("windowfocus --sync " + window + " key Escape");
  Gone("Preferences");
  EXPECT_EQ(DumpedLine("units "), "units 1 1") << "Cancel changes nothing";
}

}  // namespace
