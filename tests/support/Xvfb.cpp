#include "support/Xvfb.h"

#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <thread>
#include <unordered_set>
#include <utility>

#include "platform/BigEndian.h"

namespace testsupport {

using namespace std::chrono_literals;

bool WaitUntil(const std::function<bool()>& done, std::chrono::milliseconds deadline,
               std::chrono::milliseconds interval) {
  const auto end = std::chrono::steady_clock::now() + deadline;
  while (!done()) {
    if (std::chrono::steady_clock::now() >= end) return false;
    std::this_thread::sleep_for(interval);
  }
  return true;
}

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
  int status = 0, result = -1;
  WaitUntil(
      [&] {
        const pid_t waited = waitpid(pid, &status, WNOHANG);
        if (waited == -1 && errno == ECHILD) {
          result = kNotAChild;
          return true;
        }
        if (waited != pid) return false;
        result = WIFEXITED(status) ? WEXITSTATUS(status) : 128;
        return true;
      },
      limit, 50ms);
  return result;
}

void Stop(pid_t pid) {
  // A child the test has already waited for is gone: its number may belong to another process.
  if (pid <= 0 || WaitFor(pid, 0ms) != -1) return;
  kill(pid, SIGTERM);
  if (WaitFor(pid, 2000ms) == -1) {
    kill(pid, SIGKILL);
    WaitFor(pid, 2000ms);
  }
}

size_t CountColours(const PixelImage& image) {
  return std::unordered_set<uint32_t>(image.pixels.begin(), image.pixels.end()).size();
}

bool HasColours(const PixelImage& image, size_t count) {
  std::vector<uint32_t> seen;
  for (uint32_t pixel : image.pixels) {
    if (seen.size() >= count) break;
    if (std::find(seen.begin(), seen.end(), pixel) == seen.end()) seen.push_back(pixel);
  }
  return seen.size() >= count;
}

namespace {

// The tests' servers start and stop one at a time. A server that looks for a free display while
// another goes away can take the display whose lock file is already gone but whose socket is
// still open ("server already running"), and its clients then reach the other server.
class ServerTurn {
 public:
  ServerTurn()
      : fd_(open((std::filesystem::temp_directory_path() / "moravella-labels-xvfb.lock").c_str(),
                 O_CREAT | O_RDWR | O_CLOEXEC, 0600)) {
    if (fd_ >= 0) flock(fd_, LOCK_EX);
  }
  ~ServerTurn() {
    if (fd_ >= 0) close(fd_);
  }
  ServerTurn(const ServerTurn&) = delete;
  ServerTurn& operator=(const ServerTurn&) = delete;

 private:
  int fd_;
};

// The display number the server writes to `fd` once it accepts connections, or empty.
std::string ReadDisplay(int fd) {
  std::string number;
  char c;
  pollfd ready{fd, POLLIN, 0};
  while (poll(&ready, 1, int(kWindowDeadline.count())) == 1 && read(fd, &c, 1) == 1 && c != '\n')
    number += c;
  return number.empty() ? "" : ":" + number;
}

// The 8-bit channel that `mask` selects in `pixel`.
uint32_t Channel(uint32_t pixel, uint32_t mask) { return (pixel & mask) >> std::countr_zero(mask); }

// An xwd dump of a TrueColor window of 8 bits a channel (what Xvfb's 24-bit screen gives), as
// ReadPng gives a screenshot: rows from the top, each pixel 0xFFRRGGBB.
bool ReadXwd(const std::filesystem::path& file, PixelImage* image) {
  const std::vector<uint8_t> bytes = ReadFileBytes(file);
  constexpr size_t kHeaderWords = 25, kColourSize = 12;
  if (bytes.size() < kHeaderWords * 4) return false;
  const auto word = [&](size_t i) { return be::GetU32(bytes.data() + 4 * i); };
  const uint32_t headerSize = word(0), width = word(4), height = word(5), bitsPerPixel = word(11),
                 bytesPerLine = word(12), red = word(14), green = word(15), blue = word(16);
  const bool lsbFirst = word(7) == 0;
  if (word(1) != 7 || word(2) != 2 /* ZPixmap */ || std::popcount(red) != 8 ||
      std::popcount(green) != 8 || std::popcount(blue) != 8 || width == 0 || height == 0 ||
      width > 8192 || height > 8192)
    return false;
  // A window that windows of other visuals overlap comes through xwd's own image of depth 24,
  // whose header says 24 bits a pixel while its rows hold 32.
  const uint32_t pixelSize = bitsPerPixel == 32 || (bitsPerPixel == 24 && bytesPerLine >= width * 4)
                                 ? 4
                             : bitsPerPixel == 24 ? 3
                                                  : 0;
  if (pixelSize == 0 || bytesPerLine < width * pixelSize) return false;
  const uint64_t start = uint64_t(headerSize) + uint64_t(word(19)) * kColourSize;
  if (start + uint64_t(bytesPerLine) * height > bytes.size()) return false;
  image->width = int(width);
  image->height = int(height);
  image->pixels.resize(size_t(width) * height);
  for (uint32_t y = 0; y < height; ++y) {
    const uint8_t* row = bytes.data() + start + size_t(y) * bytesPerLine;
    for (uint32_t x = 0; x < width; ++x) {
      uint32_t pixel = 0;
      for (uint32_t b = 0; b < pixelSize; ++b) {
        const uint32_t byte = row[x * pixelSize + (lsbFirst ? pixelSize - 1 - b : b)];
        pixel = pixel << 8 | byte;
      }
      image->pixels[size_t(y) * width + x] = 0xFF000000 | Channel(pixel, red) << 16 |
                                             Channel(pixel, green) << 8 | Channel(pixel, blue);
    }
  }
  return true;
}

}  // namespace

XServer::XServer() {
  // -displayfd lets the server take the first free display and say which it took. -noreset
  // keeps it accepting connections: by default it resets whenever its last client leaves, and a
  // program that connects during that reset (while a probe such as xdotool just disconnected)
  // is refused and never shows its window. -r: a loaded xdotool held between a key's press and
  // release would otherwise send the key again and again.
  ServerTurn turn;
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) return;
  fcntl(fds[1], F_SETFD, 0);  // the server inherits the writing end
  pid_ = Spawn({"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", "1024x768x24",
                "-nolisten", "tcp", "-noreset", "-r"},
               "");
  close(fds[1]);
  display_ = ReadDisplay(fds[0]);
  close(fds[0]);
}

XServer::~XServer() {
  ServerTurn turn;
  Stop(pid_);
}

int XServer::Run(const std::string& command, std::string* output) const {
  return RunCommand("DISPLAY=" + display_ + " " + command, output);
}

bool XServer::Screenshot(const std::string& window, const std::filesystem::path& file,
                         PixelImage* image) const {
  const std::string source = window == "root" ? "-root" : "-id " + window;
  return Run("xwd -silent " + source + " -out " + ShellQuote(file.string())) == 0 &&
         ReadXwd(file, image);
}

std::string XServer::FindWindow(const std::string& query) const {
  std::string window;
  WaitUntil(
      [&] { return Run("xdotool search --onlyvisible " + query, &window) == 0 && !window.empty(); },
      kWindowDeadline);
  return window.substr(0, window.find('\n'));
}

bool XServer::WaitUntilChanged(const std::string& window, const std::filesystem::path& file,
                               const PixelImage& before, PixelImage* now) const {
  PixelImage shot;
  const bool changed =
      WaitUntil([&] { return Screenshot(window, file, &shot) && shot.pixels != before.pixels; },
                kWindowDeadline);
  if (changed) *now = std::move(shot);  // `now` may be `before`
  return changed;
}

testing::AssertionResult XServer::WaitUntilDrawn(const std::string& window,
                                                 const std::filesystem::path& file,
                                                 size_t minColours, PixelImage* image) const {
  // Drawing only ever adds to what a window shows; a blinking caret returns to a picture seen
  // before. So the drawing is done once a screenshot repeats an earlier one.
  std::vector<std::vector<uint32_t>> seen;
  PixelImage shot;
  bool done = WaitUntil(
      [&] {
        if (!Screenshot(window, file, &shot)) return false;
        if (!HasColours(shot, minColours)) return false;
        for (const auto& earlier : seen)
          if (earlier == shot.pixels) return true;
        seen.push_back(shot.pixels);
        return false;
      },
      kWindowDeadline, 200ms);
  if (image) *image = shot;
  if (!done)
    return testing::AssertionFailure()
           << "window " << window << " was not drawn in time: the last screenshot has "
           << CountColours(shot) << " colours";
  return testing::AssertionSuccess();
}

void RealWindowTest::SetUp() {
  if (!HaveCommand("Xvfb")) GTEST_SKIP() << "Xvfb is not installed; the real window is not tested";
  ASSERT_TRUE(HaveCommand("xdotool") && HaveCommand("xwd"));
  x = std::make_unique<XServer>();
  ASSERT_FALSE(x->display().empty()) << "Xvfb did not start";
}

void RealWindowTest::TearDown() { Stop(program); }

void RealWindowTest::Launch(const std::string& name, const std::vector<std::string>& args) {
  std::vector<std::string> command{ProgramPath(name).string()};
  command.insert(command.end(), args.begin(), args.end());
  program = Spawn(command, x->display());
}

int RealWindowTest::PressReturnAndWait(const std::string& window) {
  EXPECT_EQ(x->Run("xdotool windowfocus --sync " + window + " key Return"), 0);
  return WaitFor(program, kWindowDeadline);
}

std::string RealWindowTest::OtherWindow(const std::string& main) {
  std::string found;
  WaitUntil(
      [&] {
        std::string listed;
        x->Run("xdotool search --onlyvisible --pid " + std::to_string(program), &listed);
        std::istringstream ids(listed);
        for (std::string id; ids >> id;)
          if (id != main) found = id;
        return !found.empty();
      },
      kWindowDeadline);
  return found;
}

bool RealWindowTest::WaitUntilClosed(const std::string& id) {
  return WaitUntil(
      [&] {
        std::string shown;
        x->Run("xdotool search --onlyvisible --pid " + std::to_string(program), &shown);
        return shown.find(id) == std::string::npos;
      },
      kWindowDeadline);
}

}  // namespace testsupport
