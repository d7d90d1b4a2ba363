// End to end under a private X server: show_layout opens layout 7900, one of each button,
// pop-up, scroller, splitter and well class, in a real window that must appear and show them.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "support/TestSupport.h"

namespace {

using namespace std::chrono_literals;

pid_t Spawn(const std::vector<std::string>& args, const std::string& display) {
  pid_t pid = fork();
  if (pid == 0) {
    if (!display.empty()) setenv("DISPLAY", display.c_str(), 1);
    std::vector<char*> argv;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execvp(argv[0], argv.data());
    _exit(127);
  }
  return pid;
}

void Stop(pid_t pid) {
  if (pid <= 0) return;
  kill(pid, SIGTERM);
  for (int i = 0; i < 40; ++i) {
    if (waitpid(pid, nullptr, WNOHANG) == pid) return;
    std::this_thread::sleep_for(50ms);
  }
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
}

TEST(ButtonsWindow, ShowsEveryButtonClassInARealWindow) {
  if (!testsupport::HaveCommand("Xvfb")) GTEST_SKIP() << "Xvfb is not installed; the real window is not tested";
  ASSERT_TRUE(testsupport::HaveCommand("xdotool") && testsupport::HaveCommand("import"));
  std::string display;
  pid_t server = -1;
  for (int n = 131; n < 250 && server <= 0; ++n) {
    if (std::filesystem::exists("/tmp/.X" + std::to_string(n) + "-lock") ||
        std::filesystem::exists("/tmp/.X11-unix/X" + std::to_string(n)))
      continue;
    display = ":" + std::to_string(n);
    server = Spawn({"Xvfb", display, "-screen", "0", "1024x768x24", "-nolisten", "tcp"}, "");
    for (int i = 0; i < 100 && !std::filesystem::exists("/tmp/.X11-unix/X" + std::to_string(n)); ++i)
      std::this_thread::sleep_for(50ms);
  }
  ASSERT_GT(server, 0);
  const std::string env = "DISPLAY=" + display + " ";
  pid_t program = Spawn({testsupport::ProgramPath("show_layout").string(), "7900"}, display);

  std::string window;
  for (int i = 0; i < 100 && window.empty(); ++i) {
    testsupport::RunCommand(env + "xdotool search --name '^Buttons$'", &window);
    if (window.empty()) std::this_thread::sleep_for(100ms);
  }
  EXPECT_FALSE(window.empty()) << "the window did not appear";
  if (!window.empty()) {
    window = window.substr(0, window.find('\n'));
    std::this_thread::sleep_for(500ms);  // let it paint
    testsupport::TempDir dir;
    const std::string shot = (dir / "buttons.png").string();
    ASSERT_EQ(testsupport::RunCommand(env + "import -window " + window + " " + shot), 0);
    std::string colours, size;
    ASSERT_EQ(testsupport::RunCommand("convert " + shot + " -format %k info:", &colours), 0);
    EXPECT_GT(std::stoi(colours), 20) << colours;
    ASSERT_EQ(testsupport::RunCommand("convert " + shot + " -format %wx%h info:", &size), 0);
    EXPECT_EQ(size, "590x340");
    if (const char* keep = std::getenv("LABELS_KEEP_SCREENSHOT")) std::filesystem::copy_file(shot, keep, std::filesystem::copy_options::overwrite_existing);
  }
  Stop(program);
  Stop(server);
}

}  // namespace
