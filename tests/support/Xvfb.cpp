#include "support/Xvfb.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <thread>

#include "support/TestSupport.h"

namespace testsupport {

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

XServer::XServer(int firstDisplay, int endDisplay) {
  for (int n = firstDisplay; n < endDisplay && pid_ <= 0; ++n) {
    std::string lock = "/tmp/.X" + std::to_string(n) + "-lock",
                socket = "/tmp/.X11-unix/X" + std::to_string(n);
    if (std::filesystem::exists(lock) || std::filesystem::exists(socket)) continue;
    display_ = ":" + std::to_string(n);
    pid_ = Spawn({"Xvfb", display_, "-screen", "0", "1024x768x24", "-nolisten", "tcp"}, "");
    for (int i = 0; i < 100 && !std::filesystem::exists(socket); ++i)
      std::this_thread::sleep_for(50ms);
  }
}

XServer::~XServer() { Stop(pid_); }

int XServer::Run(const std::string& command, std::string* output) const {
  return RunCommand("DISPLAY=" + display_ + " " + command, output);
}

std::string XServer::FindWindow(const std::string& query) const {
  std::string window;
  for (int i = 0; i < 100 && window.empty(); ++i) {
    Run("xdotool search " + query, &window);
    if (window.empty()) std::this_thread::sleep_for(100ms);
  }
  return window.substr(0, window.find('\n'));
}

}  // namespace testsupport
