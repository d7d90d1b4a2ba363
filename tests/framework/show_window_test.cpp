// End to end under a private X server: show_window opens a test layout in a real GTK window,
// which must appear, show something, and end on Return.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "support/TestSupport.h"
#include "support/Xvfb.h"

namespace {

using namespace std::chrono_literals;
using testsupport::Spawn;
using testsupport::Stop;
using testsupport::WaitFor;

TEST(ShowWindow, OpensARealWindowThatEndsOnReturn) {
  if (!testsupport::HaveCommand("Xvfb"))
    GTEST_SKIP() << "Xvfb is not installed; the real window is not tested";
  ASSERT_TRUE(testsupport::HaveCommand("xdotool") && testsupport::HaveCommand("import"));
  testsupport::TempDir dir;
  std::string rsrc = (dir / "layouts.rsrc").string();
  ASSERT_EQ(testsupport::RunCommand(testsupport::ProgramPath("rescomp").string() + " -o " + rsrc +
                                    " " + testsupport::TestData("framework_test.r").string()),
            0);
  testsupport::XServer x(91, 200);
  ASSERT_FALSE(x.display().empty());
  pid_t program =
      Spawn({testsupport::ProgramPath("show_window").string(), rsrc, "101"}, x.display());

  std::string window = x.FindWindow("--name '^Settings$'");
  ASSERT_FALSE(window.empty()) << "the window did not appear";
  std::this_thread::sleep_for(300ms);  // let it paint

  std::string shot = (dir / "screen.png").string(), colours;
  ASSERT_EQ(x.Run("import -window root " + shot), 0);
  // The dialog's 280 x 140 pixels at (200, 150) hold its buttons and text, not one flat colour.
  ASSERT_EQ(testsupport::RunCommand("convert " + shot + " -crop 280x140+200+150 -format %k info:",
                                    &colours),
            0);
  EXPECT_GT(std::stoi(colours), 10) << colours;

  ASSERT_EQ(x.Run("xdotool windowfocus --sync " + window + " key Return"), 0);
  int status = WaitFor(program, 10000ms);
  Stop(program);
  EXPECT_EQ(status, 0) << "show_window did not end with OK on Return";
}

}  // namespace
