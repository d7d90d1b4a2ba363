// End to end under a private X server: edit_page with the text tool in a frame opens the
// character, tabs, paragraph and find windows by their commands; a face box and OK change the
// runs, a typed position, Add and OK add a tab stop, a stop dragged off the ruler goes, and
// each window shows on the screen.
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/PngIO.h"
#include "support/Xvfb.h"

namespace textwindowstest {

class TextDialogsWindow : public testsupport::RealWindowTest {
 protected:
  struct Box {
    int x = 0, y = 0, w = 0, h = 0;
    std::string At(int dx, int dy) const { return std::to_string(x + dx) + " " + std::to_string(y + dy); }
    std::string Middle() const { return At(w / 2, h / 2); }
  };
  void SetUp() override {
    RealWindowTest::SetUp();
    if (IsSkipped()) return;
    log_ = dir / "log.txt";
    const std::filesystem::path input = dir / "input";
    ASSERT_EQ(mkfifo(input.c_str(), 0600), 0);
    program = testsupport::Spawn(
        {"sh", "-c",
         "XDG_CONFIG_HOME='" + (dir / "config").string() + "' exec '" +
             testsupport::ProgramPath("edit_page").string() + "' '" +
             testsupport::TestData("pages/rectangle.txt").string() + "' --zoom 100 > '" +
             log_.string() + "' < '" + input.string() + "'"},
        x->display());
    input_.open(input);
    window_ = x->FindWindow("--pid " + std::to_string(program));
    ASSERT_FALSE(window_.empty()) << Log();
    ASSERT_TRUE(Saw("origin ")) << Log();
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
  // The last place said for "window LAYOUT" or "pane LAYOUT ID".
  Box Place(const std::string& key) const {
    Box b;
    for (const std::string& line : Lines(key + " "))
      std::istringstream(line.substr(key.size() + 1)) >> b.x >> b.y >> b.w >> b.h;
    return b;
  }
  std::string PageAt(int h, int v) const {
    const std::vector<std::string> origins = Lines("origin ");
    int x0 = 0, y0 = 0, num = 1, den = 1;
    if (!origins.empty()) std::istringstream(origins.back().substr(7)) >> x0 >> y0 >> num >> den;
    return std::to_string(x0 + h * num / den) + " " + std::to_string(y0 + v * num / den);
  }
  void Do(const std::string& actions) { EXPECT_EQ(x->Run("xdotool " + actions), 0) << actions; }
  // The edited text frame's dump line once it holds `part`.
  bool FrameShows(const std::string& part) {
    return testsupport::WaitUntil(
        [&] {
          const size_t dumps = Lines("end-dump").size();
          input_ << "dump" << std::endl;
          testsupport::WaitUntil([&] { return Lines("end-dump").size() > dumps; },
                                 testsupport::kWindowDeadline);
          frame_.clear();
          for (const std::string& line : Lines("frame "))
            if (line.find(" indents=") != std::string::npos) frame_ = line;
          return frame_.find(part) != std::string::npos;
        },
        testsupport::kWindowDeadline);
  }
  // Opens a text dialog by its command; its window's place once said.
  Box OpenDialog(const std::string& command, const std::string& layout) {
    const size_t said = Lines("window " + layout + " ").size();
    input_ << "command " << command << std::endl;
    EXPECT_TRUE(testsupport::WaitUntil(
        [&] { return Lines("window " + layout + " ").size() > said; }, testsupport::kWindowDeadline))
        << Log();
    return Place("window " + layout);
  }
  // The window's box on the screen holds more than its background: at least `colours` colours.
  bool ShowsContent(const Box& box, size_t colours) const {
    const std::string png = (dir / "screen.png").string();
    return testsupport::WaitUntil(
        [&] {
          PixelImage image;
          if (x->Run("import -window root " + png) != 0 || ReadPng(png, &image) != noErr) return false;
          std::set<uint32_t> seen;
          for (int py = std::max(box.y, 0); py < std::min(box.y + box.h, image.height); ++py)
            for (int px = std::max(box.x, 0); px < std::min(box.x + box.w, image.width); ++px)
              seen.insert(image.at(px, py) & 0xFFFFFF);
          return seen.size() >= colours;
        },
        testsupport::kWindowDeadline);
  }
  void Pause() { usleep(60 * 1000); }

  std::string window_;
  std::string frame_;
  std::filesystem::path log_;
  std::ofstream input_;
};

TEST_F(TextDialogsWindow, FaceBoxTabStopAndDraggedOffStopReachTheStory) {
  input_ << "command 2002" << std::endl;
  // A frame 130 points wide dragged out with the text tool.
  Do("mousemove " + PageAt(20, 20) + " mousedown 1");
  for (int h = 40; h <= 150; h += 30) {
    Pause();
    Do("mousemove " + PageAt(h, 50));
  }
  Pause();
  Do("mousemove " + PageAt(150, 50) + " mouseup 1");
  Do("windowfocus --sync " + window_ + " type --delay 40 'Hi'");
  ASSERT_TRUE(FrameShows(" text=\"Hi\" ")) << Log();
  EXPECT_TRUE(FrameShows(" indents=0,0,0 tabs=")) << frame_;
  Do("key --delay 40 shift+Left shift+Left");
  ASSERT_TRUE(FrameShows(" sel=0,2 ")) << frame_;

  // The character window: Bold and OK give the selection a bold run.
  const Box character = OpenDialog("13209", "5002");
  EXPECT_TRUE(ShowsContent(character, 4)) << "window 5002 is blank";
  Do("mousemove " + Place("pane 5002 5").At(8, 10) + " click 1");
  Do("mousemove " + Place("pane 5002 1").Middle() + " click 1");
  EXPECT_TRUE(FrameShows(":1 sel=")) << "a bold run (face 1): " << frame_;

  // The tabs window: half an inch typed (the ruler's unit), Add and OK add a left stop at 36
  // points, fill a space.
  const Box tabs = OpenDialog("13204", "5015");
  EXPECT_TRUE(ShowsContent(tabs, 4)) << "window 5015 is blank";
  Do("mousemove " + Place("pane 5015 8").Middle() + " click 1");
  Do("key End BackSpace BackSpace BackSpace BackSpace BackSpace");
  Do("type 0.5");
  Do("mousemove " + Place("pane 5015 11").Middle() + " click 1");
  Do("mousemove " + Place("pane 5015 1").Middle() + " click 1");
  EXPECT_TRUE(FrameShows(" tabs=36:0:32")) << frame_;

  // Again, the stop dragged well above the ruler: at 100 % position 36 lies 36 + 50 pixels
  // from the ruler's left.
  OpenDialog("13204", "5015");
  const Box ruler = Place("pane 5015 9");
  Do("mousemove " + ruler.At(86, 8) + " mousedown 1");
  for (int dy = 0; dy >= -40; dy -= 10) {
    Pause();
    Do("mousemove " + ruler.At(86, dy));
  }
  Pause();
  Do("mouseup 1");
  Do("mousemove " + Place("pane 5015 1").Middle() + " click 1");
  EXPECT_TRUE(FrameShows(" tabs=")) << frame_;
  EXPECT_EQ(frame_.find("tabs=36"), std::string::npos) << frame_;

  EXPECT_TRUE(ShowsContent(OpenDialog("13210", "5004"), 4)) << "window 5004 is blank";
  EXPECT_TRUE(ShowsContent(OpenDialog("13002", "5021"), 4)) << "window 5021 is blank";
}

}  // namespace
