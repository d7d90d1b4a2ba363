// Running programs against a private X server (Xvfb) for the end-to-end window tests: starting
// children with a DISPLAY, waiting for them and stopping them, finding their windows and waiting
// until they are drawn. Nothing here sleeps for a fixed time: every wait polls for what the test
// checks until a deadline, because a loaded machine or a sanitizer build can take many seconds
// to map and paint a window.
#pragma once
#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/PngIO.h"
#include "support/TestSupport.h"

namespace testsupport {

// How long a window test waits for a window to appear, to be drawn or to close.
inline constexpr std::chrono::milliseconds kWindowDeadline{45000};

// Asks `done` every `interval` until it answers true (true) or `deadline` has passed (false).
bool WaitUntil(const std::function<bool()>& done, std::chrono::milliseconds deadline,
               std::chrono::milliseconds interval = std::chrono::milliseconds(100));

// Starts `args` as a child process, with DISPLAY set to `display` unless that is empty.
pid_t Spawn(const std::vector<std::string>& args, const std::string& display);

// What WaitFor answers for a process that is not (or no longer) a child: one already waited for.
inline constexpr int kNotAChild = -2;

// Waits for a child; its exit status (128 when it did not exit normally), -1 when it is still
// running after `limit`, or kNotAChild.
int WaitFor(pid_t pid, std::chrono::milliseconds limit);

// Ends a child still running: SIGTERM, then SIGKILL when it does not end within two seconds.
void Stop(pid_t pid);

// The number of distinct colours in an image.
size_t CountColours(const PixelImage& image);
// Whether an image holds at least `count` distinct colours: looks only as far as it must, where
// counting them all hashes every pixel of every screenshot a wait takes.
bool HasColours(const PixelImage& image, size_t count);

// An Xvfb server, 1024 x 768 x 24, on a display it picks itself among the free ones (so tests
// running side by side never share one); stopped when this goes. display() is empty when none
// started.
class XServer {
 public:
  XServer();
  ~XServer();
  XServer(const XServer&) = delete;
  XServer& operator=(const XServer&) = delete;

  const std::string& display() const { return display_; }
  pid_t pid() const { return pid_; }

  // Runs a shell command against this server.
  int Run(const std::string& command, std::string* output = nullptr) const;

  // The first window that `xdotool search --onlyvisible <query>` finds, polled until one is
  // mapped or the deadline; empty when none was.
  std::string FindWindow(const std::string& query) const;

  // A screenshot of `window` (its id, or "root" for the whole screen), dumped by xwd into `file`
  // and read back; false when either failed. xwd is a small X client, where ImageMagick's
  // import took several times as long to start and to write a PNG.
  bool Screenshot(const std::string& window, const std::filesystem::path& file,
                  PixelImage* image) const;

  // Screenshots of `window` into `file` until one holds at least `minColours` colours and equals
  // the one before (the drawing is finished); that image, or an assertion failure at the
  // deadline with the last colour count.
  testing::AssertionResult WaitUntilDrawn(const std::string& window,
                                          const std::filesystem::path& file, size_t minColours,
                                          PixelImage* image = nullptr) const;
  // Screenshots of `window` into `file` until one differs from `before`; true with that image in
  // `now` (which may be `before`), false at the deadline.
  bool WaitUntilChanged(const std::string& window, const std::filesystem::path& file,
                        const PixelImage& before, PixelImage* now) const;

 private:
  pid_t pid_ = -1;
  std::string display_;
};

// The folders a fresh user would have (home, configuration, data, state and runtime) inside
// `home`, for the programs the test starts while this lives.
class FreshHome {
 public:
  explicit FreshHome(const std::filesystem::path& home)
      : home_("HOME", home),
        config_("XDG_CONFIG_HOME", home / "config"),
        data_("XDG_DATA_HOME", home / "data"),
        state_("XDG_STATE_HOME", home / "state"),
        runtime_("XDG_RUNTIME_DIR", home / "runtime") {}

 private:
  ScopedEnvFolder home_, config_, data_, state_, runtime_;
};

// A test that runs one program in a real window under its own X server; skipped where Xvfb is
// not installed. The program is stopped after the test if it is still running.
class RealWindowTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Starts build/bin/<name> with `args` on this test's server.
  void Launch(const std::string& name, const std::vector<std::string>& args);

  // Presses Return in `window`; the program's exit status once it has ended, or -1 when it is
  // still running at the deadline.
  int PressReturnAndWait(const std::string& window);

  // The program's visible window other than `main` (a dialog over it), or empty when none
  // shows by the deadline.
  std::string OtherWindow(const std::string& main);

  // Waits until the program's window `id` no longer shows; false at the deadline.
  bool WaitUntilClosed(const std::string& id);

  std::unique_ptr<XServer> x;
  pid_t program = -1;
  TempDir dir;
};

}  // namespace testsupport
