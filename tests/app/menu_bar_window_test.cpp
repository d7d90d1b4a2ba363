// The menu bar of the real window under a private X server, walked by keys and clicks as a
// person does: F10 and Escape, Alt+F and Escape, the arrows across the open menus, and clicks
// on the titles, each twenty times, from the moment the main window shows (the splash screen
// closing then changes the menus under an open one), on a fresh start and on a start after one
// on a label. The program keeps running through all of it and ends on Ctrl+Q.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/Xvfb.h"

namespace {

using testsupport::kWindowDeadline;

// The menu bar's "File" and "Text" titles.
constexpr const char* kFileTitle = "146 12";
constexpr const char* kTextTitle = "228 12";

// One walk over the menu bar: xdotool's words for one round, repeated twenty times.
struct MenuWalk {
  const char* name;
  std::string round;
};

const std::vector<MenuWalk>& Walks() {
  static const std::vector<MenuWalk> walks = {
      {"F10 Escape", "key F10 sleep 0.05 key Escape"},
      {"Alt+F Escape", "key alt+f sleep 0.05 key Escape"},
      {"arrows", "key F10 sleep 0.05 key Right Right Down Down Left Up Right Escape Escape"},
      {"clicks on titles", std::string("mousemove ") + kFileTitle +
                               " click 1 sleep 0.05 mousemove " + kTextTitle +
                               " sleep 0.05 key Escape sleep 0.05 mousemove " + kTextTitle +
                               " click 1 sleep 0.05 click 1"},
  };
  return walks;
}

class MenuBarWindow : public testsupport::RealWindowTest {
 protected:
  std::string MainWindow(const std::string& title) {
    return x->FindWindow("--all --pid " + std::to_string(program) + " --name '" + title + "'");
  }
  bool Running() { return testsupport::WaitFor(program, std::chrono::milliseconds(0)) == -1; }
  // Every walk twenty times over the shown window; the program still runs after each. A round
  // is cut short when the window went with the program (xdotool would wait for its focus).
  void WalkEveryWay(const std::string& window) {
    for (const MenuWalk& walk : Walks()) {
      for (int round = 0; round < 20 && Running(); ++round)
        x->Run("timeout 20 xdotool windowfocus " + window + " " + walk.round);
      ASSERT_TRUE(Running()) << "the program ended during " << walk.name;
      // The last keys are taken: the window is drawn again after them.
      PixelImage shown;
      EXPECT_TRUE(x->WaitUntilDrawn(window, dir / "walked.xwd", 4, &shown)) << walk.name;
    }
    EXPECT_EQ(x->Run("xdotool key Escape Escape"), 0);
    EXPECT_EQ(x->Run("xdotool windowfocus --sync " + window + " key ctrl+q"), 0);
    EXPECT_EQ(testsupport::WaitFor(program, kWindowDeadline), 0);
  }
};

TEST_F(MenuBarWindow, KeysAndClicksOverTheTitlesOnAFreshStart) {
  testsupport::FreshHome home(dir / "home");
  Launch("moravella-labels", {});
  const std::string window = MainWindow("^Moravella Labels");
  ASSERT_FALSE(window.empty()) << "the main window did not appear";
  WalkEveryWay(window);
}

// Started once on a label and quit, the program starts again on the state that left.
TEST_F(MenuBarWindow, KeysAndClicksOverTheTitlesAfterAStartOnALabel) {
  testsupport::FreshHome home(dir / "home");
  const std::filesystem::path label = dir / "Text.lbl";
  ASSERT_EQ(testsupport::RunCommand(testsupport::ProgramPath("label_file").string() + " save '" +
                                    testsupport::TestData("pages/text.txt").string() + "' '" +
                                    label.string() + "'"),
            0);
  Launch("moravella-labels", {label.string()});
  std::string window = MainWindow("^Moravella Labels : Text.lbl$");
  ASSERT_FALSE(window.empty()) << "the label was not opened";
  ASSERT_TRUE(x->WaitUntilDrawn(window, dir / "first.xwd", 4));
  ASSERT_EQ(x->Run("xdotool windowfocus --sync " + window + " key ctrl+q"), 0);
  ASSERT_EQ(testsupport::WaitFor(program, kWindowDeadline), 0);

  Launch("moravella-labels", {});
  window = MainWindow("^Moravella Labels");
  ASSERT_FALSE(window.empty()) << "the main window did not appear again";
  WalkEveryWay(window);
}

// A title's menu whose items are made as it is selected opens as it does once made: GTK sizes a
// menu as it opens it, so items made after that would sit in a menu sized for none.
class UnmadeMenus : public testsupport::RealWindowTest {
 protected:
  // The size ("WIDTHxHEIGHT") of the menu that a click on the title at `where` opens.
  std::string OpenedMenuSize(const std::string& window, const char* where) {
    EXPECT_EQ(x->Run("xdotool windowfocus --sync " + window + " mousemove --window " + window +
                     " " + where + " click 1"),
              0);
    const std::string menu = OtherWindow(window);
    std::string geometry;
    x->Run("xdotool getwindowgeometry --shell " + menu, &geometry);
    EXPECT_EQ(x->Run("xdotool key Escape"), 0);
    EXPECT_TRUE(WaitUntilClosed(menu));
    auto field = [&](const std::string& name) {
      const size_t at = geometry.find(name + "=");
      return at == std::string::npos
                 ? std::string("?")
                 : geometry.substr(at + name.size() + 1,
                                   geometry.find('\n', at) - at - name.size() - 1);
    };
    return field("WIDTH") + "x" + field("HEIGHT");
  }
};

TEST_F(UnmadeMenus, AMenuMadeAsItsTitleIsSelectedOpensWholeTheFirstTime) {
  Launch("menu_bar_window", {});
  const std::string window = x->FindWindow("--name '^Menu bar$'");
  ASSERT_FALSE(window.empty()) << "the window did not appear";
  // The bar's titles, from the left: "First", then "Second".
  for (const char* title : {"20 10", "70 10"}) {
    SCOPED_TRACE(title);
    const std::string first = OpenedMenuSize(window, title);
    const std::string again = OpenedMenuSize(window, title);
    EXPECT_EQ(first, again);
    // 24 items of at least 20 pixels each: not a menu sized while it had none.
    const size_t by = again.find('x');
    ASSERT_NE(by, std::string::npos) << again;
    EXPECT_GE(std::atoi(again.c_str() + by + 1), 24 * 20) << again;
  }
}

// A click on a title that comes right after the bar's menus changed opens its menu: the titles
// made anew take it, not only once GTK's next frame has placed them (input waiting goes first).
TEST_F(UnmadeMenus, AClickRightAfterTheMenusChangedOpensTheMenu) {
  Launch("menu_bar_window", {});
  const std::string window = x->FindWindow("--name '^Menu bar$'");
  ASSERT_FALSE(window.empty()) << "the window did not appear";
  ASSERT_EQ(x->Run("xdotool windowfocus --sync " + window), 0);
  for (int round = 0; round < 5; ++round) {
    SCOPED_TRACE(round);
    // "a" changes the menus; the press on "First" is waiting before the program's next turn.
    ASSERT_EQ(x->Run("xdotool mousemove --window " + window + " 20 10 key --delay 0 a click 1"), 0);
    const std::string menu = OtherWindow(window);
    ASSERT_FALSE(menu.empty()) << "the click on the title was lost";
    EXPECT_EQ(x->Run("xdotool key Escape"), 0);
    EXPECT_TRUE(WaitUntilClosed(menu));
  }
}

}  // namespace
