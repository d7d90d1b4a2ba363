// End to end under a private X server: edit_page with the text tool in a frame opens the
// character, tabs, paragraph and find windows by their commands; a face box and OK change the
// runs, a typed position, Add and OK add a tab stop, a stop dragged off the ruler goes, and
// each window shows on the screen.
#include <unistd.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/EditPageWindow.h"

namespace textwindowstest {

class TextDialogsWindow : public testsupport::EditPageWindow {
 protected:
  void SetUp() override {
    EditPageWindow::SetUp();
    if (IsSkipped()) return;
    window_ = Start(testsupport::TestData("pages/rectangle.txt"), "--zoom 100");
    ASSERT_FALSE(window_.empty()) << Log();
  }
  // The edited text frame's dump line once it holds `part`.
  bool FrameShows(const std::string& part) {
    return testsupport::WaitUntil(
        [&] {
          frame_.clear();
          for (const std::string& line : Dumped("frame "))
            if (line.find(" indents=") != std::string::npos) frame_ = line;
          return frame_.find(part) != std::string::npos;
        },
        testsupport::kWindowDeadline);
  }
  // Opens a text dialog by its command; its window's place once said (by its title).
  Box OpenDialog(const std::string& command, const std::string& title) {
    const size_t said = Lines("window " + title + " ").size();
    input << "command " << command << std::endl;
    EXPECT_TRUE(Saw("window " + title + " ", said + 1)) << Log();
    return WindowBox(title);
  }
  // The window's box on the screen holds more than its background: at least `colours` colours.
  bool ShowsContent(const Box& box, size_t colours) const {
    return testsupport::WaitUntil(
        [&] {
          PixelImage image;
          if (!Screen(&image)) return false;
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
};

TEST_F(TextDialogsWindow, FaceBoxTabStopAndDraggedOffStopReachTheStory) {
  input << "command 2002" << std::endl;
  // The pipe and the mouse are read apart: a drag before the tool is taken would move frame 1.
  ASSERT_TRUE(testsupport::WaitUntil(
      [&] { return Dumped("tool ") == std::vector<std::string>{"tool 1"}; },
      testsupport::kWindowDeadline))
      << Log();
  // A frame 130 points wide dragged out with the text tool.
  Do("mousemove " + PagePoint(20, 20) + " mousedown 1");
  for (int h = 40; h <= 150; h += 30) {
    Pause();
    Do("mousemove " + PagePoint(h, 50));
  }
  Pause();
  Do("mousemove " + PagePoint(150, 50) + " mouseup 1");
  Do("windowfocus --sync " + window_ + " type --delay 40 'Hi'");
  ASSERT_TRUE(FrameShows(" text=\"Hi\" ")) << Log();
  EXPECT_TRUE(FrameShows(" indents=0,0,0 tabs=")) << frame_;
  Do("key --delay 40 shift+Left shift+Left");
  ASSERT_TRUE(FrameShows(" sel=0,2 ")) << frame_;

  // The character window: Bold and OK give the selection a bold run.
  const Box character = OpenDialog("13209", "Character");
  EXPECT_TRUE(ShowsContent(character, 4)) << "the character window is blank";
  Do("mousemove " + PaneBox("Character 5").At(8, 10) + " click 1");
  Do("mousemove " + PaneBox("Character 1").Middle() + " click 1");
  EXPECT_TRUE(FrameShows(":1 sel=")) << "a bold run (face 1): " << frame_;

  // The tabs window: half an inch typed (the ruler's unit), Add and OK add a left stop at 36
  // points, fill a space.
  const Box tabs = OpenDialog("13204", "Tabs");
  EXPECT_TRUE(ShowsContent(tabs, 4)) << "the tabs window is blank";
  TypeInto(PaneBox("Tabs 8"), "0.5");
  Do("mousemove " + PaneBox("Tabs 11").Middle() + " click 1");
  Do("mousemove " + PaneBox("Tabs 1").Middle() + " click 1");
  EXPECT_TRUE(FrameShows(" tabs=36:0:32")) << frame_;

  // Again, the stop dragged well above the ruler: at 100 % position 36 lies 36 + 50 pixels
  // from the ruler's left.
  OpenDialog("13204", "Tabs");
  const Box ruler = PaneBox("Tabs 9");
  Do("mousemove " + ruler.At(86, 8) + " mousedown 1");
  for (int dy = 0; dy >= -40; dy -= 10) {
    Pause();
    Do("mousemove " + ruler.At(86, dy));
  }
  Pause();
  Do("mouseup 1");
  Do("mousemove " + PaneBox("Tabs 1").Middle() + " click 1");
  EXPECT_TRUE(FrameShows(" tabs=")) << frame_;
  EXPECT_EQ(frame_.find("tabs=36"), std::string::npos) << frame_;

  EXPECT_TRUE(ShowsContent(OpenDialog("13210", "Paragraph"), 4)) << "the paragraph window is blank";
  EXPECT_TRUE(ShowsContent(OpenDialog("13002", "Find and Replace"), 4))
      << "the find window is blank";
}

}  // namespace
