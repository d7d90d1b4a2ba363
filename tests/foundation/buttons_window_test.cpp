// End to end under a private X server: show_window opens layout 7900 of
// tests/data/buttons_window.r, one of each button, pop-up, scroller, splitter and well class, in
// a real window that must appear and show them.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "support/TestSupport.h"
#include "support/Xvfb.h"

namespace {

using namespace std::chrono_literals;

TEST(ButtonsWindow, ShowsEveryButtonClassInARealWindow) {
  if (!testsupport::HaveCommand("Xvfb"))
    GTEST_SKIP() << "Xvfb is not installed; the real window is not tested";
  ASSERT_TRUE(testsupport::HaveCommand("xdotool") && testsupport::HaveCommand("import"));
  testsupport::TempDir dir;
  const std::string rsrc = (dir / "buttons.rsrc").string();
  ASSERT_EQ(testsupport::RunCommand(testsupport::ProgramPath("rescomp").string() + " -o " + rsrc +
                                    " " + testsupport::TestData("buttons_window.r").string()),
            0);
  testsupport::XServer x(131, 250);
  ASSERT_GT(x.pid(), 0);
  pid_t program = testsupport::Spawn(
      {testsupport::ProgramPath("show_window").string(), rsrc, "7900"}, x.display());

  std::string window = x.FindWindow("--name '^Buttons$'");
  EXPECT_FALSE(window.empty()) << "the window did not appear";
  if (!window.empty()) {
    std::this_thread::sleep_for(500ms);  // let it paint
    const std::string shot = (dir / "buttons.png").string();
    ASSERT_EQ(x.Run("import -window " + window + " " + shot), 0);
    std::string colours, size;
    ASSERT_EQ(testsupport::RunCommand("convert " + shot + " -format %k info:", &colours), 0);
    EXPECT_GT(std::stoi(colours), 20) << colours;
    ASSERT_EQ(testsupport::RunCommand("convert " + shot + " -format %wx%h info:", &size), 0);
    EXPECT_EQ(size, "590x340");
    if (const char* keep = std::getenv("LABELS_KEEP_SCREENSHOT"))
      std::filesystem::copy_file(shot, keep, std::filesystem::copy_options::overwrite_existing);
  }
  testsupport::Stop(program);
}

}  // namespace
