// edit_page (or another test program that talks the same way) in a real window under its own X
// server, driven by xdotool: its input is a pipe the test writes commands into, its output a
// log the test reads back. The log says where the page
// origin is ("origin X Y NUM DEN"), where each window and pane is ("window LAYOUT X Y W H",
// "pane LAYOUT ID X Y W H") and what a dump found ("dump" ... "end-dump").
#pragma once
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/PngIO.h"
#include "support/Xvfb.h"

namespace testsupport {

class EditPageWindow : public RealWindowTest {
 protected:
  // A rectangle on the screen.
  struct Box {
    int x = 0, y = 0, w = 0, h = 0;
    std::string At(int dx, int dy) const;
    std::string Middle() const { return At(w / 2, h / 2); }
  };

  // Starts edit_page on a page description or label file with `options`; its window once the
  // page shows, else empty. Each start has a log and an input pipe of its own.
  std::string Start(const std::filesystem::path& source, const std::string& options = "");
  // Starts build/bin/`name` with `arguments` (already quoted for the shell) the same way; its
  // window once a line starting with `ready` is said, else empty.
  std::string StartProgram(const std::string& name, const std::string& arguments,
                           const std::string& ready);

  // The program's output so far.
  std::string Log() const;
  // The lines of the log that start with `start`.
  std::vector<std::string> Lines(const std::string& start) const;
  // Waits for the `n`th line that starts with `start`.
  bool Saw(const std::string& start, size_t n = 1) const;

  // Asks for a dump and waits until it has ended.
  bool AskForDump();
  // The lines of the last complete dump that start with `start`.
  std::vector<std::string> LastDump(const std::string& start) const;
  // Asks for a dump; its lines that start with `start`.
  std::vector<std::string> Dumped(const std::string& start);
  // Asks for a dump; its last line that starts with `start`, or empty.
  std::string DumpedLine(const std::string& start);

  // The place on the screen the last line "KEY X Y W H" says, KEY being e.g. "window LAYOUT".
  Box Place(const std::string& key) const;
  Box PaneBox(const std::string& layoutAndId) const { return Place("pane " + layoutAndId); }
  Box WindowBox(const std::string& layout) const { return Place("window " + layout); }
  // The screen point of the page point (h, v) at the origin and zoom the log said last.
  std::string PagePoint(int h, int v) const;

  // Runs `xdotool actions`, expecting it to succeed.
  void Do(const std::string& actions);
  // Waits until the program has taken every key and click it has been sent: a busy program
  // must not be sent the next keys, or asked for a dump, while the last ones still wait. For
  // programs that answer "sync N" with "synced N".
  void Settle();
  // Clicks into a field, empties it and types the text.
  void TypeInto(const Box& field, const std::string& text);

  // A screenshot of the whole screen.
  bool Screen(PixelImage* image) const;
  // The screen's pixels in a box once two screenshots in a row agree.
  std::vector<uint32_t> SettledPixels(const Box& box) const;
  // How many pixels of a box of the screen have the colour.
  int PixelsOf(const Box& box, uint32_t rgb) const;

  std::ofstream input;

 private:
  std::filesystem::path log_;
  int starts_ = 0;
  int syncs_ = 0;
};

}  // namespace testsupport
