// End to end under a private X server: edit_page opens the page, guide, ruler-unit, alignment,
// colour and preferences windows by their commands; values typed with xdotool reach the
// document (its dumps; the ruler units are confirmed as shown, their pop-ups' menus are not
// driven here), a choice in the alignment window redraws only its preview, and Escape
// applies nothing.
#include <sys/stat.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/PngIO.h"
#include "support/Xvfb.h"

namespace {

class SettingsDialogsWindow : public testsupport::RealWindowTest {
 protected:
  struct Box {
    int x = 0, y = 0, w = 0, h = 0;
    std::string Middle() const {
      return std::to_string(x + w / 2) + " " + std::to_string(y + h / 2);
    }
  };
  void Start(const std::string& page) {
    log_ = dir / "log.txt";
    const std::filesystem::path input = dir / "input";
    ASSERT_EQ(mkfifo(input.c_str(), 0600), 0);
    program = testsupport::Spawn(
        {"sh", "-c",
         "XDG_CONFIG_HOME='" + (dir / "config").string() + "' exec '" +
             testsupport::ProgramPath("edit_page").string() + "' '" +
             testsupport::TestData(page).string() + "' --zoom 100 > '" + log_.string() + "' < '" +
             input.string() + "'"},
        x->display());
    input_.open(input);
    ASSERT_FALSE(x->FindWindow("--pid " + std::to_string(program)).empty()) << Log();
    ASSERT_TRUE(Saw("origin")) << Log();
  }
  std::string Log() const {
    std::ifstream in(log_);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  std::vector<std::string> Lines(const std::string& start) const {
    std::istringstream lines(Log());
    std::vector<std::string> found;
    for (std::string line; std::getline(lines, line);)
      if (line.rfind(start, 0) == 0) found.push_back(line);
    return found;
  }
  bool Saw(const std::string& start) const {
    return testsupport::WaitUntil([&] { return !Lines(start).empty(); },
                                  testsupport::kWindowDeadline);
  }
  // The line of the last dump that starts with `start`.
  std::string Dumped(const std::string& start) {
    const size_t dumps = Lines("end-dump").size();
    input_ << "dump" << std::endl;
    EXPECT_TRUE(testsupport::WaitUntil([&] { return Lines("end-dump").size() > dumps; },
                                       testsupport::kWindowDeadline));
    const std::vector<std::string> found = Lines(start);
    return found.empty() ? std::string() : found.back();
  }
  Box Place(const std::string& line) const {
    Box b;
    const std::vector<std::string> found = Lines(line);
    if (!found.empty()) std::istringstream(found.back().substr(line.size())) >> b.x >> b.y >> b.w >> b.h;
    return b;
  }
  Box PaneBox(const std::string& title, int id) const {
    return Place("pane " + title + " " + std::to_string(id) + " ");
  }
  std::string At(int h, int v) const {
    int x0 = 0, y0 = 0;
    std::istringstream(Lines("origin ").back().substr(7)) >> x0 >> y0;
    return std::to_string(x0 + h) + " " + std::to_string(y0 + v);
  }
  void Do(const std::string& actions) { EXPECT_EQ(x->Run("xdotool " + actions), 0) << actions; }
  // Opens a window by its command; its X window once it is drawn (not blank).
  std::string Open(int command, const std::string& title) {
    input_ << "command " << command << std::endl;
    const std::string window = x->FindWindow("--name '^" + title + "$'");
    EXPECT_FALSE(window.empty()) << title << "\n" << Log();
    if (window.empty()) return window;
    EXPECT_TRUE(x->WaitUntilDrawn(window, dir / "dialog.png", 3)) << title;
    return window;
  }
  void Gone(const std::string& window) {
    EXPECT_TRUE(testsupport::WaitUntil(
        [&] { return x->Run("xdotool search --onlyvisible --name '^" + window + "$'") != 0; },
        testsupport::kWindowDeadline))
        << window;
  }
  // Clicks into a field, empties it and types the text.
  void TypeInto(const Box& field, const std::string& text) {
    Do("mousemove " + field.Middle() + " click 1 sleep 0.1");
    Do("key End BackSpace BackSpace BackSpace BackSpace BackSpace");
    Do("type " + text);
  }
  std::vector<uint32_t> Pixels(const Box& box) const {
    const std::string png = (dir / "screen.png").string();
    std::vector<uint32_t> last, now;
    testsupport::WaitUntil(
        [&] {
          last = now;
          now.clear();
          PixelImage image;
          if (x->Run("import -window root " + png) != 0 || ReadPng(png, &image) != noErr)
            return false;
          for (int py = box.y; py < std::min(box.y + box.h, image.height); ++py)
            for (int px = box.x; px < std::min(box.x + box.w, image.width); ++px)
              now.push_back(image.at(px, py));
          return !now.empty() && now == last;
        },
        testsupport::kWindowDeadline);
    return now;
  }

  std::filesystem::path log_;
  std::ofstream input_;
};

TEST_F(SettingsDialogsWindow, TypedPagesGuidesAndUnitsApplyAndEscapeAppliesNothing) {
  Start("pages/three_pages.txt");
  EXPECT_EQ(Dumped("page "), "page 1 of 3");

  std::string window = Open(13406, "Insert Pages");
  ASSERT_TRUE(Saw("pane Insert Pages 3 ")) << Log();
  TypeInto(PaneBox("Insert Pages", 3), "2");
  Do("key Return");
  Gone("Insert Pages");
  EXPECT_EQ(Dumped("page "), "page 1 of 5");

  window = Open(13408, "Go to Page");
  ASSERT_TRUE(Saw("pane Go to Page 3 ")) << Log();
  TypeInto(PaneBox("Go to Page", 3), "4");
  Do("key Escape");
  Gone("Go to Page");
  EXPECT_EQ(Dumped("page "), "page 1 of 5") << "Escape goes nowhere";
  window = Open(13408, "Go to Page");
  TypeInto(PaneBox("Go to Page", 3), "4");
  Do("key Return");
  Gone("Go to Page");
  EXPECT_EQ(Dumped("page "), "page 4 of 5");

  window = Open(13009, "Guides");
  ASSERT_TRUE(Saw("pane Guides 3 ")) << Log();
  TypeInto(PaneBox("Guides", 3), "2");
  Do("mousemove " + PaneBox("Guides", 7).Middle() + " click 1");  // snap on
  Do("key Return");
  Gone("Guides");
  EXPECT_EQ(Dumped("guides "), "guides 144 0 1 1") << "2 inches across, snapping";

  window = Open(13008, "Ruler Units");
  ASSERT_TRUE(Saw("pane Ruler Units 3 ")) << Log();
  Do("windowfocus --sync " + window + " key Return");
  Gone("Ruler Units");
  EXPECT_EQ(Dumped("units "), "units 1 1") << "the units as shown";
}

TEST_F(SettingsDialogsWindow, TheAlignmentPreviewFollowsTheChoiceAndOkAligns) {
  Start("pages/rectangle.txt");
  Do("mousemove " + At(80, 40) + " click 1 sleep 0.2");
  Do("keydown shift mousemove " + At(210, 120) + " click 1 keyup shift");
  ASSERT_EQ(Dumped("selected "), "selected 1,3");

  const std::string window = Open(13114, "Align");
  ASSERT_TRUE(Saw("pane Align 12 ")) << Log();
  const Box all = Place("window Align ");
  const Box preview = PaneBox("Align", 12);
  const Box none = PaneBox("Align", 3), right = PaneBox("Align", 6);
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
  const std::vector<uint32_t> before = Pixels(all);
  const std::vector<uint32_t> previewBefore = Pixels(preview);
  Do("mousemove " + PaneBox("Align", 4).Middle() + " click 1");  // left edges
  ASSERT_TRUE(testsupport::WaitUntil([&] { return Pixels(preview) != previewBefore; },
                                     testsupport::kWindowDeadline));
  const std::vector<uint32_t> after = Pixels(all);
  ASSERT_EQ(after.size(), before.size());
  EXPECT_TRUE(rest(after) == rest(before)) << "only the preview and the choices change";
  Do("windowfocus --sync " + window + " key Return");
  Gone("Align");
  const std::string frame3 = Dumped("frame n=3 ");
  EXPECT_NE(frame3.find(" h=20 "), std::string::npos) << "left edges to the leftmost: " << frame3;
}

TEST_F(SettingsDialogsWindow, TheColourAndPreferencesWindowsOpenAndClose) {
  Start("pages/rectangle.txt");
  std::string window = Open(13005, "Palette Colors");
  ASSERT_TRUE(Saw("pane Palette Colors 1 ")) << Log();
  Do("mousemove " + PaneBox("Palette Colors", 1).Middle() + " click 1");
  Gone("Palette Colors");

  window = Open(27, "Preferences");
  Do("windowfocus --sync " + window + " key Escape");
  Gone("Preferences");
  EXPECT_EQ(Dumped("units "), "units 1 1") << "Cancel changes nothing";
}

}  // namespace
