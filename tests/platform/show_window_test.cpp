// End to end under a private X server: show_window opens a test layout in a real GTK window,
// which must appear, show something, and end on Return.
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

// Forks and runs args[0], found through PATH, with `args` as its whole argument list. The parent
// gets the child's pid at once, or -1 when the fork fails; a command that cannot be run shows up
// only later, as exit status 127. An empty `display` leaves the inherited DISPLAY alone.
pid_t Spawn(const std::vector<std::string>& args, const std::string& display) {
  pid_t pid = fork();
  if (pid == 0) {
    if (!display.empty()) setenv("DISPLAY", display.c_str(), 1);
    std::vector<char*> argv;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execvp(argv[0], argv.data());
    // Reached only when execvp fails. _exit, unlike exit, keeps the child from flushing the stdio
    // buffers and running the exit handlers it copied from the test process.
    _exit(127);
  }
  return pid;
}

// Waits for a child; its exit status, or -1 when it is still running after `limit`.
int WaitFor(pid_t pid, std::chrono::milliseconds limit) {
  auto end = std::chrono::steady_clock::now() + limit;
  int status = 0;
  while (std::chrono::steady_clock::now() < end) {
    // A successful waitpid also reaps the child, so its status can be collected just once. A child
    // ended by a signal has no exit status and counts as 128, which cannot pass for a clean 0.
    if (waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
    std::this_thread::sleep_for(50ms);
  }
  return -1;
}

void Stop(pid_t pid) {
  if (pid <= 0 || WaitFor(pid, 0ms) != -1) return;
  // SIGTERM comes first so that Xvfb can remove its lock file and socket; SIGKILL follows only
  // after two seconds.
  kill(pid, SIGTERM);
  if (WaitFor(pid, 2000ms) == -1) {
    kill(pid, SIGKILL);
    WaitFor(pid, 2000ms);
  }
}

// Owns one Xvfb process for the length of a test. The constructor tries displays 91 to 199,
// passing over a number whose lock file or socket exists, and stops looking once a child has been
// forked. If 91 is taken and 92 is free, display() is ":92".
class XServer {
 public:
  XServer() {
    for (int n = 91; n < 200 && pid_ <= 0; ++n) {
      if (std::filesystem::exists("/tmp/.X" + std::to_string(n) + "-lock") ||
          std::filesystem::exists("/tmp/.X11-unix/X" + std::to_string(n)))
        continue;
      display_ = ":" + std::to_string(n);
      pid_ = Spawn({"Xvfb", display_, "-screen", "0", "1024x768x24", "-nolisten", "tcp"}, "");
      // Clients can connect only once the server has made its socket, so this waits for it, for at
      // most 100 x 50 ms = 5 s.
      for (int i = 0; i < 100 && !std::filesystem::exists("/tmp/.X11-unix/X" + std::to_string(n)); ++i)
        std::this_thread::sleep_for(50ms);
    }
  }
  ~XServer() { Stop(pid_); }
  const std::string& display() const { return display_; }
  // Runs a command against this server.
  int Run(const std::string& command, std::string* output = nullptr) const {
    return testsupport::RunCommand("DISPLAY=" + display_ + " " + command, output);
  }

 private:
  pid_t pid_ = -1;
  std::string display_;
};

TEST(ShowWindow, OpensARealWindowThatEndsOnReturn) {
  if (!testsupport::HaveCommand("Xvfb")) GTEST_SKIP() << "Xvfb is not installed; the real window is not tested";
  ASSERT_TRUE(testsupport::HaveCommand("xdotool") && testsupport::HaveCommand("import"));
  testsupport::TempDir dir;
  std::string rsrc = (dir / "layouts.rsrc").string();
  ASSERT_EQ(testsupport::RunCommand(testsupport::ProgramPath("rescomp").string() + " -o " + rsrc + " " +
                                    testsupport::TestData("framework_test.r").string()),
            0);
  XServer x;
  ASSERT_FALSE(x.display().empty());
  pid_t program = Spawn({testsupport::ProgramPath("show_window").string(), rsrc, "101"}, x.display());

  std::string window;
  for (int i = 0; i < 100 && window.empty(); ++i) {
    x.Run("xdotool search --name '^Settings$'", &window);
    if (window.empty()) std::this_thread::sleep_for(100ms);
  }
  ASSERT_FALSE(window.empty()) << "the window did not appear";
  // xdotool prints one window id per line. Only the first is kept, because a newline inside the id
  // would split the command built from it below.
  window = window.substr(0, window.find('\n'));
  std::this_thread::sleep_for(300ms);  // let it paint

  std::string shot = (dir / "screen.png").string(), colours;
  ASSERT_EQ(x.Run("import -window root " + shot), 0);
  // The dialog's 280 x 140 pixels at (200, 150) hold its buttons and text, not one flat colour.
  ASSERT_EQ(testsupport::RunCommand("convert " + shot + " -crop 280x140+200+150 -format %k info:", &colours), 0);
  // %k is the number of distinct colours in the crop: an evenly filled area gives 1 and fails.
  EXPECT_GT(std::stoi(colours), 10) << colours;

  // --sync holds the key back until the window has the focus; a Return sent earlier could go
  // elsewhere.
  ASSERT_EQ(x.Run("xdotool windowfocus --sync " + window + " key Return"), 0);
  int status = WaitFor(program, 10000ms);
  Stop(program);
  EXPECT_EQ(status, 0) << "show_window did not end with OK on Return";
}

}  // namespace
