// End to end under a private X server: show_window opens layout 7900 of
// tests/data/buttons_window.r, one of each button, pop-up, scroller, splitter and well class, in
// a real window that must appear and show them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "support/Xvfb.h"

namespace {

using ButtonsWindow = testsupport::RealWindowTest;

TEST_F(ButtonsWindow, ShowsEveryButtonClassInARealWindow) {
  const std::string rsrc = (dir / "buttons.rsrc").string();
  ASSERT_EQ(testsupport::RunCommand(testsupport::ProgramPath("rescomp").string() + " -o " + rsrc +
                                    " " + testsupport::TestData("buttons_window.r").string()),
            0);
  Launch("show_window", {rsrc, "7900"});
  std::string window = x->FindWindow("--name '^Buttons$'");
  ASSERT_FALSE(window.empty()) << "the window did not appear";

  PixelImage image;
  ASSERT_TRUE(x->WaitUntilDrawn(window, dir / "buttons.xwd", 21, &image));
  EXPECT_EQ(image.width, 590);
  EXPECT_EQ(image.height, 340);
  if (const char* keep = std::getenv("LABELS_KEEP_SCREENSHOT")) {
    EXPECT_EQ(WritePng(keep, image), noErr);
  }
}

}  // namespace
