// End to end under a private X server: edit_page shows a page with the text format bar and the
// tool strip; xdotool types into the palette fields, rests on a tool button and opens and uses
// the address fields palette, and the program's log says what reached the document.
#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "platform/PngIO.h"
#include "support/Xvfb.h"

namespace {

class EditPage : public testsupport::RealWindowTest {
 protected:
  struct Box {
    int x = 0, y = 0, w = 0, h = 0;
    std::string Middle() const { return std::to_string(x + w / 2) + " " + std::to_string(y + h / 2); }
  };
  // Starts edit_page on a page description, its input a pipe; its window once the page shows.
  std::string Start() {
    log_ = dir / "log.txt";
    const std::filesystem::path input = dir / "input";
    EXPECT_EQ(mkfifo(input.c_str(), 0600), 0);
    program = testsupport::Spawn(
        {"sh", "-c",
         "XDG_CONFIG_HOME='" + (dir / "config").string() + "' exec '" +
             testsupport::ProgramPath("edit_page").string() + "' '" +
             testsupport::TestData("pages/rectangle.txt").string() + "' > '" + log_.string() +
             "' < '" + input.string() + "'"},
        x->display());
    input_.open(input);
    const std::string window = x->FindWindow("--pid " + std::to_string(program));
    EXPECT_FALSE(window.empty()) << "the window did not appear; program said: " << Log();
    EXPECT_TRUE(Saw("origin")) << Log();
    return window;
  }
  std::string Log() const {
    std::ifstream in(log_);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  // Waits for a line starting with `start`.
  bool Saw(const std::string& start) const {
    return testsupport::WaitUntil(
        [&] { return ("\n" + Log()).find("\n" + start) != std::string::npos; },
        testsupport::kWindowDeadline);
  }
  // The place of the pane line "pane LAYOUT ID".
  Box PaneBox(const std::string& layoutAndId) const {
    std::istringstream lines(Log());
    Box b;
    for (std::string line; std::getline(lines, line);)
      if (line.rfind("pane " + layoutAndId + " ", 0) == 0)
        std::istringstream(line.substr(6 + layoutAndId.size())) >> b.x >> b.y >> b.w >> b.h;
    return b;
  }
  Box WindowBox(const std::string& layout) const {
    std::istringstream lines(Log());
    Box b;
    for (std::string line; std::getline(lines, line);)
      if (line.rfind("window " + layout + " ", 0) == 0)
        std::istringstream(line.substr(8 + layout.size())) >> b.x >> b.y >> b.w >> b.h;
    return b;
  }
  void Do(const std::string& actions) { EXPECT_EQ(x->Run("xdotool " + actions), 0) << actions; }
  // Clicks into a field of the window, empties it and types the text with Return.
  void Type(const std::string& window, const Box& field, const std::string& text) {
    Do("windowfocus --sync " + window);
    Do("mousemove " + field.Middle() + " click 1");
    Do("key End BackSpace BackSpace BackSpace BackSpace BackSpace");
    Do("type " + text);
    Do("key Return");
  }
  // How many pixels of a box of the screen have the colour.
  int PixelsOf(const Box& box, uint32_t rgb) const {
    const std::string png = (dir / "screen.png").string();
    PixelImage image;
    if (x->Run("import -window root " + png) != 0 || ReadPng(png, &image) != noErr) return 0;
    int count = 0;
    for (int py = std::max(box.y, 0); py < std::min(box.y + box.h, image.height); ++py)
      for (int px = std::max(box.x, 0); px < std::min(box.x + box.w, image.width); ++px)
        if ((image.at(px, py) & 0xFFFFFF) == rgb) ++count;
    return count;
  }

  std::ofstream input_;

 private:
  std::filesystem::path log_;
};

constexpr uint32_t kHintColour = 0xF2FFB2;

TEST_F(EditPage, TypedValuesReachTheDocumentClamped) {
  const std::string window = Start();
  ASSERT_FALSE(window.empty());
  Type(window, PaneBox("1001 3"), "3");
  EXPECT_TRUE(Saw("command 30002 6")) << Log();
  Type(window, PaneBox("1001 33"), "2000");
  EXPECT_TRUE(Saw("command 30004 1080")) << Log();
  Type(window, PaneBox("1001 35"), "900");
  EXPECT_TRUE(Saw("command 30005 500")) << Log();
}

TEST_F(EditPage, RestingOnAToolButtonShowsItsHintWhichThenGoes) {
  ASSERT_FALSE(Start().empty());
  const Box button = PaneBox("strip 51");
  ASSERT_GT(button.w, 0) << Log();
  Do("mousemove " + button.Middle());
  ASSERT_TRUE(Saw("window 7003")) << Log();
  const Box hint = WindowBox("7003");
  EXPECT_EQ(hint.h, 14);
  // The hint's ground, inside its 1-pixel edge, less the text.
  EXPECT_TRUE(testsupport::WaitUntil([&] { return PixelsOf(hint, kHintColour) > hint.w * 4; },
                                     testsupport::kWindowDeadline));
  EXPECT_TRUE(testsupport::WaitUntil([&] { return PixelsOf(hint, kHintColour) == 0; },
                                     testsupport::kWindowDeadline));
}

TEST_F(EditPage, TheAddressFieldsOpenBesideTheirButtonAndTheGroupButtonPicksTheTool) {
  ASSERT_FALSE(Start().empty());
  const Box button = PaneBox("strip 62");
  Do("mousemove " + button.Middle() + " click 1");
  ASSERT_TRUE(Saw("window 1003")) << Log();
  const Box fields = WindowBox("1003");
  EXPECT_EQ(fields.x, button.x + button.w);
  EXPECT_EQ(fields.y, button.y + button.h);
  ASSERT_TRUE(Saw("pane 1003 28"));
  Do("mousemove " + PaneBox("1003 28").Middle() + " click 1");
  input_ << "dump" << std::endl;
  EXPECT_TRUE(Saw("tool 11")) << Log();
}

TEST_F(EditPage, AFieldButtonDraggedOntoThePagePlacesAFrameOfItsKind) {
  ASSERT_FALSE(Start().empty());
  Do("mousemove " + PaneBox("strip 62").Middle() + " click 1");
  ASSERT_TRUE(Saw("pane 1003 28")) << Log();
  // Into the page, clear of the fields window.
  const Box page = PaneBox("strip 51");
  const std::string drop = std::to_string(page.x + 600) + " " + std::to_string(page.y + 40);
  Do("mousemove " + PaneBox("1003 5").Middle() + " mousedown 1");
  Do("mousemove " + std::to_string(page.x + 400) + " " + std::to_string(page.y + 30));
  Do("mousemove " + drop + " mouseup 1");
  EXPECT_TRUE(Saw("place 14 5")) << Log();
}

}  // namespace
