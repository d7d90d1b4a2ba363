/*
 * Drives a test program in a separate process and watches what it does. Commands reach its
 * standard input through a named pipe, mouse and keys go through xdotool, and its answers are read
 * back from a log file or from screenshots. The log is read afresh for each query, and waits last
 * until the expected line appears or kWindowDeadline passes. A start has to come before the other
 * calls, as it sets up the log and the pipe.
 */
#include "support/EditPageWindow.h"

#include <sys/stat.h>

#include <algorithm>
#include <sstream>

namespace testsupport {

std::string EditPageWindow::Box::At(int dx, int dy) const {
  return std::to_string(x + dx) + " " + std::to_string(y + dy);
}

std::string EditPageWindow::Start(const std::filesystem::path& source, const std::string& options) {
  // The source is quoted for the shell but the options are not, so they can hold several
  // arguments.
  return StartProgram("edit_page", "'" + source.string() + "' " + options, "origin ");
}

std::string EditPageWindow::StartProgram(const std::string& name, const std::string& arguments,
                                         const std::string& ready) {
  // Each start gets its own log and pipe, so lines of an earlier run cannot satisfy a wait in this
  // one.
  ++starts_;
  log_ = dir / ("log" + std::to_string(starts_) + ".txt");
  const std::filesystem::path pipe = dir / ("input" + std::to_string(starts_));
  EXPECT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  // With exec the program replaces the shell and keeps its process id, which the window search by
  // pid below relies on.
  program = Spawn(
      {"sh", "-c",
       "XDG_CONFIG_HOME='" + (dir / "config").string() + "' exec '" + ProgramPath(name).string() +
           "' " + arguments + " > '" + log_.string() + "' < '" + pipe.string() + "'"},
      x->display());
  if (input.is_open()) input.close();
  // Opened after the spawn, since opening a pipe for writing waits until a reader has it open.
  input.open(pipe);
  const std::string window = x->FindWindow("--pid " + std::to_string(program));
  EXPECT_FALSE(window.empty()) << "the window did not appear; program said: " << Log();
  const bool shown = Saw(ready);
  EXPECT_TRUE(shown) << Log();
  return shown ? window : std::string();
}

std::string EditPageWindow::Log() const {
  std::ifstream in(log_);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<std::string> EditPageWindow::Lines(const std::string& start) const {
  std::istringstream lines(Log());
  std::vector<std::string> found;
  for (std::string line; std::getline(lines, line);)
    if (line.rfind(start, 0) == 0) found.push_back(line);
  return found;
}

bool EditPageWindow::Saw(const std::string& start, size_t n) const {
  return WaitUntil([&] { return Lines(start).size() >= n; }, kWindowDeadline);
}

bool EditPageWindow::AskForDump() {
  // Counted before asking, so that the end of an earlier dump is not taken for the answer.
  const size_t dumps = Lines("end-dump").size();
  input << "dump" << std::endl;
  return WaitUntil([&] { return Lines("end-dump").size() > dumps; }, kWindowDeadline);
}

std::vector<std::string> EditPageWindow::LastDump(const std::string& start) const {
  const std::string log = Log();
  const size_t end = log.rfind("\nend-dump");
  // Searches backwards from the last finished dump, so one still being written is ignored. In
  // "a\ndump\nx\nend-dump" end is 8 and begin is 1, and the part taken is "dump\nx\n", without the
  // closing line.
  const size_t begin = end == std::string::npos ? end : log.rfind("\ndump\n", end);
  std::vector<std::string> found;
  if (begin == std::string::npos) return found;
  std::istringstream lines(log.substr(begin + 1, end - begin));
  for (std::string line; std::getline(lines, line);)
    if (line.rfind(start, 0) == 0) found.push_back(line);
  return found;
}

std::vector<std::string> EditPageWindow::Dumped(const std::string& start) {
  EXPECT_TRUE(AskForDump()) << Log();
  return LastDump(start);
}

std::string EditPageWindow::DumpedLine(const std::string& start) {
  const std::vector<std::string> found = Dumped(start);
  return found.empty() ? std::string() : found.back();
}

// The last line for the key wins, as a place may be printed more than once; without one the box
// keeps its initial values.
EditPageWindow::Box EditPageWindow::Place(const std::string& key) const {
  Box b;
  const std::vector<std::string> found = Lines(key + " ");
  if (!found.empty())
    std::istringstream(found.back().substr(key.size() + 1)) >> b.x >> b.y >> b.w >> b.h;
  return b;
}

std::string EditPageWindow::PagePoint(int h, int v) const {
  const std::vector<std::string> origins = Lines("origin ");
  int x0 = 0, y0 = 0, num = 1, den = 1;
  if (!origins.empty()) std::istringstream(origins.back().substr(7)) >> x0 >> y0 >> num >> den;
  // Multiplies before dividing to keep precision in whole numbers: at zoom 3/4 an h of 10 gives 30
  // / 4 = 7, while 3 / 4 taken first would give 0. Without an origin line the point comes back
  // unchanged.
  return std::to_string(x0 + h * num / den) + " " + std::to_string(y0 + v * num / den);
}

void EditPageWindow::Do(const std::string& actions) {
  EXPECT_EQ(x->Run("xdotool " + actions), 0) << actions;
}

void EditPageWindow::Settle() {
  const std::string n = std::to_string(++syncs_);
  input << "sync " << n << std::endl;
  const std::string said = "synced " + n;
  const auto answered = [&] {
    const std::vector<std::string> lines = Lines(said);
    // The whole line must match, because the search by prefix for "synced 1" also finds "synced
    // 10".
    return std::find(lines.begin(), lines.end(), said) != lines.end();
  };
  EXPECT_TRUE(WaitUntil(answered, kWindowDeadline)) << Log();
}

void EditPageWindow::TypeInto(const Box& field, const std::string& text) {
  Do("mousemove " + field.Middle() + " click 1 sleep 0.1");
  // Removes at most five characters from the end, so a field with longer text keeps its beginning.
  Do("key End BackSpace BackSpace BackSpace BackSpace BackSpace");
  Do("type " + text);
}

bool EditPageWindow::Screen(PixelImage* image) const {
  return x->Screenshot("root", dir / "screen.xwd", image);
}

std::vector<uint32_t> EditPageWindow::SettledPixels(const Box& box) const {
  std::vector<uint32_t> last, now;
  WaitUntil(
      [&] {
        last = now;
        now.clear();
        PixelImage image;
        if (!Screen(&image)) return false;
        for (int py = box.y; py < std::min(box.y + box.h, image.height); ++py)
          for (int px = box.x; px < std::min(box.x + box.w, image.width); ++px)
            now.push_back(image.at(px, py));
        // Settled means two screenshots in a row with equal pixels. The first can never pass,
        // since last is still empty then. At the deadline the latest pixels are returned even if
        // they were still changing.
        return !now.empty() && now == last;
      },
      kWindowDeadline);
  return now;
}

int EditPageWindow::PixelsOf(const Box& box, uint32_t rgb) const {
  PixelImage image;
  if (!Screen(&image)) return 0;
  int count = 0;
  // The box is clipped to the image on all four sides, so one partly off the screen counts only
  // its visible pixels. The mask below drops the top byte of the pixel, so rgb must have that byte
  // zero to match.
  for (int py = std::max(box.y, 0); py < std::min(box.y + box.h, image.height); ++py)
    for (int px = std::max(box.x, 0); px < std::min(box.x + box.w, image.width); ++px)
      if ((image.at(px, py) & 0xFFFFFF) == rgb) ++count;
  return count;
}

}  // namespace testsupport
