// End to end under a private X server: show_layout opens the "Other..." dialog and an error
// alert in real windows, which must appear, show something, and close on Return.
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

// A child's exit status, or -1 when it still runs after `limit`.
int WaitFor(pid_t pid, std::chrono::milliseconds limit) {
  auto end = std::chrono::steady_clock::now() + limit;
  int status = 0;
  do {
    if (waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
    std::this_thread::sleep_for(50ms);
  } while (std::chrono::steady_clock::now() < end);
  return -1;
}

void Stop(pid_t pid) {
  if (pid <= 0 || WaitFor(pid, 0ms) != -1) return;
  kill(pid, SIGTERM);
  if (WaitFor(pid, 2000ms) == -1) {
    kill(pid, SIGKILL);
    WaitFor(pid, 2000ms);
  }
}

class XServer {
 public:
  XServer() {
    for (int n = 120; n < 250 && pid_ <= 0; ++n) {
      std::string lock = "/tmp/.X" + std::to_string(n) + "-lock", socket = "/tmp/.X11-unix/X" + std::to_string(n);
      if (std::filesystem::exists(lock) || std::filesystem::exists(socket)) continue;
      display_ = ":" + std::to_string(n);
      pid_ = Spawn({"Xvfb", display_, "-screen", "0", "1024x768x24", "-nolisten", "tcp"}, "");
      for (int i = 0; i < 100 && !std::filesystem::exists(socket); ++i) std::this_thread::sleep_for(50ms);
    }
  }
  ~XServer() { Stop(pid_); }
  const std::string& display() const { return display_; }
  int Run(const std::string& command, std::string* output = nullptr) const {
    return testsupport::RunCommand("DISPLAY=" + display_ + " " + command, output);
  }

 private:
  pid_t pid_ = -1;
  std::string display_;
};

class ShowLayout : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!testsupport::HaveCommand("Xvfb")) GTEST_SKIP() << "Xvfb is not installed; the real windows are not tested";
    ASSERT_TRUE(testsupport::HaveCommand("xdotool") && testsupport::HaveCommand("import"));
    x = std::make_unique<XServer>();
    ASSERT_FALSE(x->display().empty());
  }

  // Starts show_layout, finds its window, keeps a screenshot, answers Return; the exit status.
  int ShowAndReturn(const std::vector<std::string>& args, const std::string& shotName) {
    std::vector<std::string> command{testsupport::ProgramPath("show_layout").string()};
    command.insert(command.end(), args.begin(), args.end());
    pid_t program = Spawn(command, x->display());
    std::string window;
    for (int i = 0; i < 100 && window.empty(); ++i) {
      x->Run("xdotool search --onlyvisible --pid " + std::to_string(program), &window);
      if (window.empty()) std::this_thread::sleep_for(100ms);
    }
    EXPECT_FALSE(window.empty()) << "the window did not appear";
    if (window.empty()) {
      Stop(program);
      return -1;
    }
    window = window.substr(0, window.find('\n'));
    std::this_thread::sleep_for(400ms);  // let it paint

    std::string geometry, colours;
    x->Run("xdotool getwindowgeometry --shell " + window, &geometry);
    int width = Field(geometry, "WIDTH"), height = Field(geometry, "HEIGHT");
    int left = Field(geometry, "X"), top = Field(geometry, "Y");
    EXPECT_GT(width, 100);
    EXPECT_GT(height, 60);
    shot = (dir / shotName).string();
    EXPECT_EQ(x->Run("import -window root -crop " + std::to_string(width) + "x" + std::to_string(height) + "+" +
                     std::to_string(left) + "+" + std::to_string(top) + " +repage " + shot),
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
