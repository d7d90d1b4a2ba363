// End to end under a private X server: show_layout opens the "Other..." dialog and an error
// alert in real windows, which must appear, show something, and close on Return.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/Xvfb.h"

namespace {

class ShowLayout : public testsupport::RealWindowTest {
 protected:
  // Starts show_layout, waits for its window to be drawn, answers Return; the exit status.
  int ShowAndReturn(const std::vector<std::string>& args, const std::string& shotName) {
    Launch("show_layout", args);
    std::string window = x->FindWindow("--pid " + std::to_string(program));
    EXPECT_FALSE(window.empty()) << "the window did not appear";
    if (window.empty()) return -1;

    PixelImage image;
    EXPECT_TRUE(x->WaitUntilDrawn(window, dir / shotName, 11, &image));
    EXPECT_GT(image.width, 100);
    EXPECT_GT(image.height, 60);
    return PressReturnAndWait(window);
  }
};

TEST_F(ShowLayout, TheOtherValueDialogClosesWithOKOnReturn) {
  EXPECT_EQ(ShowAndReturn({"2015"}, "other_value.xwd"), 0);
}

TEST_F(ShowLayout, TheErrorAlertClosesWithItsFirstItemOnReturn) {
  EXPECT_EQ(ShowAndReturn({"--alert", "2062"}, "error_alert.xwd"), 0);
}

}  // namespace
