// End to end under a private X server: the program starts on a fresh home, shows its splash
// screen and then its main window across the whole screen, ending 40 pixels above the screen's bottom, and draws it.
// The later steps of the scenario (a catalogue format picked by keyboard, a rectangle drawn,
// the label saved into "My Labels", Ctrl+Q, the restart at the same place and the reopening)
// wait for the source browser's catalogue, the tools, the file chooser and the menus.
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "support/Xvfb.h"

namespace {

// The folders a fresh user would have, in the test's own folder, while the test runs.
class FreshHome {
 public:
  explicit FreshHome(const std::filesystem::path& home)
      : home_("HOME", home),
        config_("XDG_CONFIG_HOME", home / "config"),
        data_("XDG_DATA_HOME", home / "data"),
        runtime_("XDG_RUNTIME_DIR", home / "runtime") {}

 private:
  testsupport::ScopedEnvFolder home_, config_, data_, runtime_;
};

// xdotool's "getwindowgeometry --shell" answer as numbers (X, Y, WIDTH, HEIGHT).
std::map<std::string, int> GeometryOf(const testsupport::XServer& x, const std::string& window) {
  std::string output;
  std::map<std::string, int> values;
  if (x.Run("xdotool getwindowgeometry --shell " + window, &output) != 0) return values;
  std::istringstream lines(output);
  std::string line;
  while (std::getline(lines, line)) {
    const size_t equals = line.find('=');
    if (equals != std::string::npos)
      values[line.substr(0, equals)] = std::atoi(line.c_str() + equals + 1);
  }
  return values;
}

class ProgramWindow : public testsupport::RealWindowTest {};

TEST_F(ProgramWindow, StartsWithTheMainWindowAcrossTheScreenAndDrawsIt) {
  FreshHome home(dir / "home");
  Launch("moravella-labels", {});
  // The About box comes first, as the splash screen; the main window follows.
  const std::string window = x->FindWindow("--all --pid " + std::to_string(program) +
                                           " --name '^Moravella Labels$'");
  ASSERT_FALSE(window.empty()) << "the main window did not appear";
  PixelImage image;
  ASSERT_TRUE(x->WaitUntilDrawn(window, dir / "started.png", 4, &image));

  // The server's screen is 1024 x 768 and has no window manager: the whole screen is desktop.
  std::map<std::string, int> geometry = GeometryOf(*x, window);
  EXPECT_EQ(geometry["X"], 0);
  EXPECT_EQ(geometry["Y"], 0);
  EXPECT_EQ(geometry["WIDTH"], 1024);
  EXPECT_EQ(geometry["Y"] + geometry["HEIGHT"], 768 - 40);

  GTEST_SKIP() << "picking a catalogue format, drawing, saving into \"My Labels\", quitting "
                  "with Ctrl+Q and restarting need the source browser's catalogue, the tools, "
                  "the file chooser and the menus";
}

}  // namespace
