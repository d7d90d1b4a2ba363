// End to end under a private X server: show_layout opens the "Other..." dialog and an error
// alert in real windows, which must appear, show something, and close on Return.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "support/TestSupport.h"
#include "support/Xvfb.h"

namespace {

using namespace std::chrono_literals;
using testsupport::Spawn;
using testsupport::Stop;
using testsupport::WaitFor;
using testsupport::XServer;

class ShowLayout : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!testsupport::HaveCommand("Xvfb"))
      GTEST_SKIP() << "Xvfb is not installed; the real windows are not tested";
    ASSERT_TRUE(testsupport::HaveCommand("xdotool") && testsupport::HaveCommand("import"));
    x = std::make_unique<XServer>(120, 250);
    ASSERT_FALSE(x->display().empty());
  }

  // Starts show_layout, finds its window, keeps a screenshot, answers Return; the exit status.
  int ShowAndReturn(const std::vector<std::string>& args, const std::string& shotName) {
    std::vector<std::string> command{testsupport::ProgramPath("show_layout").string()};
    command.insert(command.end(), args.begin(), args.end());
    pid_t program = Spawn(command, x->display());
    std::string window = x->FindWindow("--onlyvisible --pid " + std::to_string(program));
    EXPECT_FALSE(window.empty()) << "the window did not appear";
    if (window.empty()) {
      Stop(program);
      return -1;
    }
    std::this_thread::sleep_for(400ms);  // let it paint

    std::string geometry, colours;
    x->Run("xdotool getwindowgeometry --shell " + window, &geometry);
    int width = Field(geometry, "WIDTH"), height = Field(geometry, "HEIGHT");
    int left = Field(geometry, "X"), top = Field(geometry, "Y");
    EXPECT_GT(width, 100);
    EXPECT_GT(height, 60);
    shot = (dir / shotName).string();
    EXPECT_EQ(
        x->Run("import -window root -crop " + std::to_string(width) + "x" + std::to_string(height) +
               "+" + std::to_string(left) + "+" + std::to_string(top) + " +repage " + shot),
        0);
    EXPECT_EQ(testsupport::RunCommand("convert " + shot + " -format %k info:", &colours), 0);
    EXPECT_GT(std::stoi(colours.empty() ? "0" : colours), 10) << "the window is blank: " << colours;

    EXPECT_EQ(x->Run("xdotool windowfocus --sync " + window + " key Return"), 0);
    int status = WaitFor(program, 10000ms);
    Stop(program);
    return status;
  }

  static int Field(const std::string& shell, const std::string& name) {
    size_t at = shell.find(name + "=");
    return at == std::string::npos ? -1 : std::atoi(shell.c_str() + at + name.size() + 1);
  }

  testsupport::TempDir dir;
  std::unique_ptr<XServer> x;
  std::string shot;
};

TEST_F(ShowLayout, TheOtherValueDialogClosesWithOKOnReturn) {
  EXPECT_EQ(ShowAndReturn({"2015"}, "other_value.png"), 0);
}

TEST_F(ShowLayout, TheErrorAlertClosesWithItsFirstItemOnReturn) {
  EXPECT_EQ(ShowAndReturn({"--alert", "2062"}, "error_alert.png"), 0);
}

}  // namespace
