// End to end under a private X server: edit_page shows a page with the text format bar and the
// tool strip; xdotool types into the palette fields, rests on a tool button and opens and uses
// the address fields palette, and the program's log and dumps say what reached the document.
#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "database/FieldCatalogue.h"
#include "platform/PngIO.h"
#include "support/Xvfb.h"

namespace {

class EditPage : public testsupport::RealWindowTest {
 protected:
  struct Box {
    int x = 0, y = 0, w = 0, h = 0;
    std::string Middle() const {
      return std::to_string(x + w / 2) + " " + std::to_string(y + h / 2);
    }
  };
  // Starts edit_page on a page description or label file, its input a pipe; its window once the
  // page shows. Each start has a log of its own.
  std::string Start(
      const std::filesystem::path& source = testsupport::TestData("pages/rectangle.txt"),
      const std::string& options = "") {
    ++starts_;
    log_ = dir / ("log" + std::to_string(starts_) + ".txt");
    const std::filesystem::path input = dir / ("input" + std::to_string(starts_));
    EXPECT_EQ(mkfifo(input.c_str(), 0600), 0);
    program = testsupport::Spawn(
        {"sh", "-c",
         "XDG_CONFIG_HOME='" + (dir / "config").string() + "' exec '" +
             testsupport::ProgramPath("edit_page").string() + "' '" + source.string() + "' " +
             options + " > '" + log_.string() + "' < '" + input.string() + "'"},
        x->display());
    if (input_.is_open()) input_.close();
    input_.open(input);
    const std::string window = x->FindWindow("--pid " + std::to_string(program));
    EXPECT_FALSE(window.empty()) << "the window did not appear; program said: " << Log();
    EXPECT_TRUE(Saw("origin")) << Log();
    return window;
  }
  // The lines of the log that start with `start`.
  std::vector<std::string> Lines(const std::string& start) const {
    std::istringstream lines(Log());
    std::vector<std::string> found;
    for (std::string line; std::getline(lines, line);)
      if (line.rfind(start, 0) == 0) found.push_back(line);
    return found;
  }
  // The lines of the last complete dump that start with `start`.
  std::vector<std::string> LastDump(const std::string& start) const {
    const std::string log = Log();
    const size_t end = log.rfind("\nend-dump");
    const size_t begin = end == std::string::npos ? end : log.rfind("\ndump\n", end);
    std::vector<std::string> found;
    if (begin == std::string::npos) return found;
    std::istringstream lines(log.substr(begin + 1, end - begin));
    for (std::string line; std::getline(lines, line);)
      if (line.rfind(start, 0) == 0) found.push_back(line);
    return found;
  }
  // Drags a button of the fields window to a screen point by way of a point beside it, and
  // waits until the program has the drop.
  void DragButton(SInt16 button, int x, int y) {
    const size_t drops = Lines("place ").size();
    Do("mousemove " + PaneBox("1003 " + std::to_string(button)).Middle() + " mousedown 1");
    Do("mousemove " + std::to_string(x - 50) + " " + std::to_string(y - 10));
    Do("mousemove " + std::to_string(x) + " " + std::to_string(y) + " mouseup 1");
    EXPECT_TRUE(testsupport::WaitUntil([&] { return Lines("place ").size() > drops; },
                                       testsupport::kWindowDeadline))
        << Log();
  }

  std::string Log() const {
    std::ifstream in(log_);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  // Waits for a line starting with `start`.
  bool Saw(const std::string& start) const {
    return testsupport::WaitUntil(
        [&] { return ("\n" + Log()).find("\n" + start) != std::string::npos; },
        testsupport::kWindowDeadline);
  }
  // The place of the pane line "pane LAYOUT ID".
  Box PaneBox(const std::string& layoutAndId) const {
    std::istringstream lines(Log());
    Box b;
    for (std::string line; std::getline(lines, line);)
      if (line.rfind("pane " + layoutAndId + " ", 0) == 0)
        std::istringstream(line.substr(6 + layoutAndId.size())) >> b.x >> b.y >> b.w >> b.h;
    return b;
  }
  Box WindowBox(const std::string& layout) const {
    std::istringstream lines(Log());
    Box b;
    for (std::string line; std::getline(lines, line);)
      if (line.rfind("window " + layout + " ", 0) == 0)
        std::istringstream(line.substr(8 + layout.size())) >> b.x >> b.y >> b.w >> b.h;
    return b;
  }
  void Do(const std::string& actions) { EXPECT_EQ(x->Run("xdotool " + actions), 0) << actions; }
  // Clicks into a field of the window, empties it and types the text with Return.
  void Type(const std::string& window, const Box& field, const std::string& text) {
    Do("windowfocus --sync " + window);
    Do("mousemove " + field.Middle() + " click 1");
    Do("key End BackSpace BackSpace BackSpace BackSpace BackSpace");
    Do("type " + text);
    Do("key Return");
  }
  // How many pixels of a box of the screen have the colour.
  int PixelsOf(const Box& box, uint32_t rgb) const {
    const std::string png = (dir / "screen.png").string();
    PixelImage image;
    if (x->Run("import -window root " + png) != 0 || ReadPng(png, &image) != noErr) return 0;
    int count = 0;
    for (int py = std::max(box.y, 0); py < std::min(box.y + box.h, image.height); ++py)
      for (int px = std::max(box.x, 0); px < std::min(box.x + box.w, image.width); ++px)
        if ((image.at(px, py) & 0xFFFFFF) == rgb) ++count;
    return count;
  }

  std::ofstream input_;

 private:
  std::filesystem::path log_;
  int starts_ = 0;
};

constexpr uint32_t kHintColour = 0xF2FFB2;

TEST_F(EditPage, TypedValuesReachTheDocumentClamped) {
  const std::string window = Start();
  ASSERT_FALSE(window.empty());
  Type(window, PaneBox("1001 3"), "3");
  EXPECT_TRUE(Saw("command 30002 6")) << Log();
  Type(window, PaneBox("1001 33"), "2000");
  EXPECT_TRUE(Saw("command 30004 1080")) << Log();
  Type(window, PaneBox("1001 35"), "900");
  EXPECT_TRUE(Saw("command 30005 500")) << Log();
}

TEST_F(EditPage, RestingOnAToolButtonShowsItsHintWhichThenGoes) {
  ASSERT_FALSE(Start().empty());
  const Box button = PaneBox("strip 51");
  ASSERT_GT(button.w, 0) << Log();
  Do("mousemove " + button.Middle());
  ASSERT_TRUE(Saw("window 7003")) << Log();
  const Box hint = WindowBox("7003");
  EXPECT_EQ(hint.h, 14);
  // The hint's ground, inside its 1-pixel edge, less the text.
  EXPECT_TRUE(testsupport::WaitUntil([&] { return PixelsOf(hint, kHintColour) > hint.w * 4; },
                                     testsupport::kWindowDeadline));
  EXPECT_TRUE(testsupport::WaitUntil([&] { return PixelsOf(hint, kHintColour) == 0; },
                                     testsupport::kWindowDeadline));
}

TEST_F(EditPage, TheAddressFieldsOpenBesideTheirButtonAndTheGroupButtonPicksTheTool) {
  ASSERT_FALSE(Start().empty());
  const Box button = PaneBox("strip 62");
  Do("mousemove " + button.Middle() + " click 1");
  ASSERT_TRUE(Saw("window 1003")) << Log();
  const Box fields = WindowBox("1003");
  EXPECT_EQ(fields.x, button.x + button.w);
  EXPECT_EQ(fields.y, button.y + button.h);
  ASSERT_TRUE(Saw("pane 1003 28"));
  Do("mousemove " + PaneBox("1003 28").Middle() + " click 1");
  input_ << "dump" << std::endl;
  EXPECT_TRUE(Saw("tool 11")) << Log();
}

TEST_F(EditPage, FieldButtonsDraggedOntoThePageAddFramesOfTheirKindAndField) {
  ASSERT_FALSE(Start().empty());
  Do("mousemove " + PaneBox("strip 62").Middle() + " click 1");
  ASSERT_TRUE(Saw("pane 1003 28")) << Log();
  // A merge field, the note (memo text) and the image (memo picture), each by its field.
  struct Case {
    SInt16 button;
    int kind;
  };
  std::vector<Case> cases = {{5, 14}};
  for (SInt16 id = 1; id <= 26; ++id) {
    if (order2FieldID(id, kViewMerge) == kFieldNote) cases.push_back({id, 20});
    if (order2FieldID(id, kViewMerge) == kFieldImage) cases.push_back({id, 19});
  }
  ASSERT_EQ(cases.size(), 3u);
  // Onto the desktop beside the window first: no frame; then into the page, clear of the
  // fields window.
  const Box corner = PaneBox("strip 51");
  const Box main = WindowBox("main");
  DragButton(5, main.x + main.w + 100, main.y + 100);
  for (size_t i = 0; i < cases.size(); ++i)
    DragButton(cases[i].button, corner.x + 450 + 80 * int(i), corner.y + 40);
  input_ << "dump" << std::endl;
  ASSERT_TRUE(Saw("end-dump")) << Log();
  const std::vector<std::string> frames = LastDump("frame ");
  ASSERT_EQ(frames.size(), 3 + cases.size()) << Log();
  for (size_t i = 0; i < cases.size(); ++i) {
    const std::string& frame = frames[3 + i];
    EXPECT_NE(frame.find(" kind=" + std::to_string(cases[i].kind) + " "), std::string::npos)
        << frame;
    EXPECT_NE(frame.find(" field=" + std::to_string(order2FieldID(cases[i].button, kViewMerge))),
              std::string::npos)
        << frame;
  }
  // The drop ends with the arrow tool.
  EXPECT_EQ(LastDump("tool ").front(), "tool 0");
}

TEST_F(EditPage, ADumpDescribesThePageAndSaveWritesALabelFileThatReadsBackTheSame) {
  ASSERT_FALSE(Start().empty());
  input_ << "dump" << std::endl;
  ASSERT_TRUE(Saw("end-dump")) << Log();
  const std::vector<std::string> expected = {
      "dump",
      "tool 0",
      "page 1 of 1",
      "undo \"Can't Undo\" 0",
      "selected ",
      "frame n=1 kind=1 v=20 h=20 height=40 width=120 angle=0 pen=2 style=1 sides=255 bcolor=6 "
      "bshade=100 fcolor=2 fshade=100 back=1 bpat=1 fpat=1 visible=1 locked=0 printable=1 "
      "units=1 wrap=1,3 groups= field=-1111",
      "end-dump"};
  for (const std::string& line : expected) EXPECT_EQ(Lines(line).size(), 1u) << line << Log();
  const std::vector<std::string> line = Lines("frame n=3 kind=4 ");
  ASSERT_EQ(line.size(), 1u) << Log();
  EXPECT_NE(line[0].find(" line=100,20,130,270"), std::string::npos) << line[0];

  const std::filesystem::path saved = dir / "saved.lbl";
  input_ << "save " << saved.string() << "\nquit" << std::endl;
  ASSERT_EQ(testsupport::WaitFor(program, testsupport::kWindowDeadline), 0) << Log();
  const std::vector<std::string> before = Lines("frame ");
  Start(saved);
  input_ << "dump" << std::endl;
  ASSERT_TRUE(Saw("end-dump")) << Log();
  EXPECT_EQ(Lines("frame "), before);
}

TEST_F(EditPage, AnyZoomPercentageIsTakenAsAnOtherZoom) {
  ASSERT_FALSE(Start(testsupport::TestData("pages/rectangle.txt"), "--zoom 150").empty());
  input_ << "dump" << std::endl;
  ASSERT_TRUE(Saw("end-dump")) << Log();
  EXPECT_EQ(LastDump("zoom "), std::vector<std::string>{"zoom 150 100"}) << Log();
}

}  // namespace
