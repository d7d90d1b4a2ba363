// End to end under a private X server: show_window opens a test layout in a real GTK window,
// which must appear, show something, and end on Return.
#include <gtest/gtest.h>

#include <string>

#include "support/Xvfb.h"

namespace {

using ShowWindow = testsupport::RealWindowTest;

TEST_F(ShowWindow, OpensARealWindowThatEndsOnReturn) {
  std::string rsrc = (dir / "layouts.rsrc").string();
  ASSERT_EQ(testsupport::RunCommand(testsupport::ProgramPath("rescomp").string() + " -o " + rsrc +
                                    " " + testsupport::TestData("framework_test.r").string()),
            0);
  Launch("show_window", {rsrc, "101"});
  std::string window = x->FindWindow("--name '^Settings$'");
  ASSERT_FALSE(window.empty()) << "the window did not appear";

  // The dialog's buttons and text, not one flat colour.
  EXPECT_TRUE(x->WaitUntilDrawn(window, dir / "settings.xwd", 11));
  EXPECT_EQ(PressReturnAndWait(window), 0) << "show_window did not end with OK on Return";
}

}  // namespace
