// Running programs against a private X server (Xvfb) for the end-to-end window tests: starting
// children with a DISPLAY, waiting for them and stopping them, and finding their windows.
#pragma once
#include <sys/types.h>

#include <chrono>
#include <string>
#include <vector>

namespace testsupport {

// Starts `args` as a child process, with DISPLAY set to `display` unless that is empty.
pid_t Spawn(const std::vector<std::string>& args, const std::string& display);

// Waits for a child; its exit status (128 when it did not exit normally), or -1 when it is
// still running after `limit`.
int WaitFor(pid_t pid, std::chrono::milliseconds limit);

// Ends a child still running: SIGTERM, then SIGKILL when it does not end within two seconds.
void Stop(pid_t pid);

// An Xvfb server, 1024 x 768 x 24, on the first free display numbered from `firstDisplay` up to
// (not including) `endDisplay`; stopped when this goes. display() is empty when none started.
class XServer {
 public:
  XServer(int firstDisplay, int endDisplay);
  ~XServer();
  XServer(const XServer&) = delete;
  XServer& operator=(const XServer&) = delete;

  const std::string& display() const { return display_; }
  pid_t pid() const { return pid_; }

  // Runs a shell command against this server.
  int Run(const std::string& command, std::string* output = nullptr) const;

  // Polls `xdotool search <query>` for up to ten seconds; the first window found, or empty.
  std::string FindWindow(const std::string& query) const;

 private:
  pid_t pid_ = -1;
  std::string display_;
};

}  // namespace testsupport
