// End to end under a private X server: a double click with the arrow tool on a frame of
// edit_page opens the frame-properties dialog in a real window; each tab shows its own panel,
// a typed width and Return reach the frame, and Escape changes nothing.
#include <sys/stat.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/Xvfb.h"

namespace {

class FramePrWindow : public testsupport::RealWindowTest {
 protected:
  struct Spot {
    int x = 0, y = 0, w = 0, h = 0;
    std::string Middle() const {
      return std::to_string(x + w / 2) + " " + std::to_string(y + h / 2);
    }
  };
  void SetUp() override {
    RealWindowTest::SetUp();
    if (IsSkipped()) return;
    log_ = dir / "log.txt";
    const std::filesystem::path input = dir / "input";
    ASSERT_EQ(mkfifo(input.c_str(), 0600), 0);
    program = testsupport::Spawn({"sh", "-c",
                                  "XDG_CONFIG_HOME='" + (dir / "config").string() + "' exec '" +
                                      testsupport::ProgramPath("edit_page").string() + "' '" +
                                      testsupport::TestData("pages/rectangle.txt").string() +
                                      "' > '" + log_.string() + "' < '" + input.string() + "'"},
                                 x->display());
    input_.open(input);
    main_ = x->FindWindow("--pid " + std::to_string(program));
    ASSERT_FALSE(main_.empty()) << Log();
    ASSERT_TRUE(Saw("origin ")) << Log();
  }
  std::string Log() const {
    std::ifstream in(log_);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  size_t Count(const std::string& start) const {
    std::istringstream lines(Log());
    size_t n = 0;
    for (std::string line; std::getline(lines, line);) n += line.rfind(start, 0) == 0;
    return n;
  }
  // Waits for the `n`th line starting with `start`.
  bool Saw(const std::string& start, size_t n = 1) const {
    return testsupport::WaitUntil([&] { return Count(start) >= n; }, testsupport::kWindowDeadline);
  }
  // The last line starting with `start`, without it.
  std::string Last(const std::string& start) const {
    std::istringstream lines(Log());
    std::string found;
    for (std::string line; std::getline(lines, line);)
      if (line.rfind(start, 0) == 0) found = line.substr(start.size());
    return found;
  }
  Spot PaneSpot(const std::string& layoutAndId) const {
    Spot s;
    std::istringstream(Last("pane " + layoutAndId + " ")) >> s.x >> s.y >> s.w >> s.h;
    return s;
  }
  void Do(const std::string& actions) { EXPECT_EQ(x->Run("xdotool " + actions), 0) << actions; }
  // The screen point of a page point of edit_page's page.
  std::string PagePoint(int h, int v) const {
    int ox = 0, oy = 0, n = 1, d = 1;
    std::istringstream(Last("origin ")) >> ox >> oy >> n >> d;
    return std::to_string(ox + h * n / d) + " " + std::to_string(oy + v * n / d);
  }
  // Double-clicks frame 1 of rectangle.txt (20,20 to 140,60) and waits for the dialog.
  std::string OpenDialog() {
    const size_t opened = Count("window 6112 ");
    Do("windowfocus --sync " + main_);
    Do("mousemove " + PagePoint(80, 40) + " click --repeat 2 --delay 80 1");
    EXPECT_TRUE(Saw("window 6112 ", opened + 1)) << Log();
    return x->FindWindow("--name 'Frame Properties'");
  }
  // The line of frame 1 in a fresh dump.
  std::string DumpFrame() {
    const size_t dumps = Count("end-dump");
    input_ << "dump" << std::endl;
    EXPECT_TRUE(Saw("end-dump", dumps + 1)) << Log();
    return Last("frame n=1 ");
  }

  std::ofstream input_;
  std::string main_;

 private:
  std::filesystem::path log_;
};

TEST_F(FramePrWindow, ADoubleClickOpensTheDialogWhoseTabsShowTheirPanels) {
  const std::string dialog = OpenDialog();
  ASSERT_FALSE(dialog.empty()) << Log();
  const Spot tabs = PaneSpot("6112 3");
  ASSERT_GT(tabs.w, 0) << Log();
  std::vector<PixelImage> shots;
  for (int tab = 1; tab <= 4; ++tab) {
    Do("mousemove " + std::to_string(tabs.x + tabs.w * (2 * tab - 1) / 8) + " " +
       std::to_string(tabs.y + 10) + " click 1");
    PixelImage image;
    const auto png = dir / ("tab" + std::to_string(tab) + ".png");
    ASSERT_TRUE(x->WaitUntilDrawn(dialog, png, 3, &image)) << tab;
    for (const PixelImage& before : shots)
      EXPECT_NE(before.pixels, image.pixels) << "tab " << tab << " shows what another showed";
    shots.push_back(image);
  }
  Do("key Escape");
  EXPECT_TRUE(Saw("closed 6112 901")) << Log();
}

TEST_F(FramePrWindow, ATypedWidthAndReturnReachTheFrameAndEscapeChangesNothing) {
  const std::string before = DumpFrame();
  ASSERT_NE(before.find(" width=120 "), std::string::npos) << before;
  ASSERT_FALSE(OpenDialog().empty()) << Log();
  Do("key Escape");
  ASSERT_TRUE(Saw("closed 6112 901")) << Log();
  EXPECT_EQ(DumpFrame(), before);

  const std::string dialog = OpenDialog();
  ASSERT_FALSE(dialog.empty()) << Log();
  const Spot width = PaneSpot("6118 11");
  ASSERT_GT(width.w, 0) << Log();
  Do("mousemove " + std::to_string(width.x + width.w - 4) + " " +
     std::to_string(width.y + width.h / 2) + " click 1");
  Do("key BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace");
  Do("type 2");  // inches: 144 points
  Do("key Return");
  ASSERT_TRUE(Saw("closed 6112 900")) << Log();
  const std::string after = DumpFrame();
  EXPECT_NE(after.find(" width=144 "), std::string::npos) << after;
  EXPECT_NE(after.find(" height=40 "), std::string::npos) << after;
}

}  // namespace
