// End to end under a private X server: a double click with the arrow tool on a frame of
// edit_page opens the frame-properties dialog in a real window; each tab shows its own panel,
// a typed width and Return reach the frame, and Escape changes nothing.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/EditPageWindow.h"

namespace {

class FramePrWindow : public testsupport::EditPageWindow {
 protected:
  void SetUp() override {
    EditPageWindow::SetUp();
    if (IsSkipped()) return;
    main_ = Start(testsupport::TestData("pages/rectangle.txt"));
    ASSERT_FALSE(main_.empty()) << Log();
  }
  // Double-clicks frame 1 of rectangle.txt (20,20 to 140,60) and waits for the dialog.
  std::string OpenDialog() {
    const size_t opened = Lines("window 6112 ").size();
    Do("windowfocus --sync " + main_);
    Do("mousemove " + PagePoint(80, 40) + " click --repeat 2 --delay 80 1");
    EXPECT_TRUE(Saw("window 6112 ", opened + 1)) << Log();
    return x->FindWindow("--name 'Frame Properties'");
  }
  // The line of frame 1 in a fresh dump.
  std::string DumpFrame() { return DumpedLine("frame n=1 "); }

  std::string main_;
};

TEST_F(FramePrWindow, ADoubleClickOpensTheDialogWhoseTabsShowTheirPanels) {
  const std::string dialog = OpenDialog();
  ASSERT_FALSE(dialog.empty()) << Log();
  const Box tabs = PaneBox("6112 3");
  ASSERT_GT(tabs.w, 0) << Log();
  std::vector<PixelImage> shots;
  for (int tab = 1; tab <= 4; ++tab) {
    Do("mousemove " + std::to_string(tabs.x + tabs.w * (2 * tab - 1) / 8) + " " +
       std::to_string(tabs.y + 10) + " click 1");
    PixelImage image;
    const auto shot = dir / ("tab" + std::to_string(tab) + ".xwd");
    ASSERT_TRUE(x->WaitUntilDrawn(dialog, shot, 3, &image)) << tab;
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
  const Box width = PaneBox("6118 11");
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
