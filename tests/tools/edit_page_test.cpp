// End to end under a private X server: edit_page shows a page with the text format bar and the
// tool strip; xdotool types into the palette fields, rests on a tool button and opens and uses
// the address fields palette, and the program's log and dumps say what reached the document.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "database/FieldCatalogue.h"
#include "support/EditPageWindow.h"

namespace {

class EditPage : public testsupport::EditPageWindow {
 protected:
  // Drags a button of the fields window to a screen point by way of a point beside it.
  void DragButton(SInt16 button, int x, int y) {
    Do("mousemove " + PaneBox("1003 " + std::to_string(button)).Middle() + " mousedown 1");
    Do("mousemove " + std::to_string(x - 50) + " " + std::to_string(y - 10));
    Do("mousemove " + std::to_string(x) + " " + std::to_string(y) + " mouseup 1");
  }
  // Asks for dumps until one shows `count` frames: a drop is handled after the drag's own
  // events, so a dump asked for too early shows the page before it.
  bool DumpShowsFrames(size_t count) {
    return testsupport::WaitUntil(
        [&] { return AskForDump() && LastDump("frame ").size() >= count; },
        testsupport::kWindowDeadline);
  }
  // Clicks into a field of the window, empties it and types the text with Return.
  void Type(const std::string& window, const Box& field, const std::string& text) {
    Do("windowfocus --sync " + window);
    TypeInto(field, text);
    Do("key Return");
  }
  // The dump line of frame `number`, without its key.
  std::string FrameOf(int number) {
    const std::vector<std::string> frames = Dumped("frame n=" + std::to_string(number) + " ");
    return frames.empty() ? "" : frames.front();
  }
};

constexpr uint32_t kHintColour = 0xF2FFB2;

TEST_F(EditPage, TypedValuesReachTheDocumentClamped) {
  const std::string window = Start(testsupport::TestData("pages/rectangle.txt"));
  ASSERT_FALSE(window.empty());
  Type(window, PaneBox("1001 3"), "3");
  EXPECT_TRUE(Saw("command 30002 6")) << Log();
  Type(window, PaneBox("1001 33"), "2000");
  EXPECT_TRUE(Saw("command 30004 1080")) << Log();
  Type(window, PaneBox("1001 35"), "900");
  EXPECT_TRUE(Saw("command 30005 500")) << Log();
}

// New Barcode and Counter run their dialogs modally: each is said with its panes once shown,
// a dump asked for meanwhile is answered from inside the dialog's loop, and a click on the
// said Cancel button ends it.
TEST_F(EditPage, ModalDialogsAreSaidAndInputIsReadWhileTheyAreOpen) {
  const std::string window = Start(testsupport::TestData("pages/rectangle.txt"));
  ASSERT_FALSE(window.empty());
  const struct {
    int command;
    const char* title;
    int tool;  // the tool the command chooses before its dialog
  } kDialogs[] = {{13116, "Barcode", 9}, {13117, "Counter", 10}};
  for (const auto& dialog : kDialogs) {
    SCOPED_TRACE(dialog.title);
    const std::string title = dialog.title;
    input << "command " << dialog.command << std::endl;
    ASSERT_TRUE(Saw("window " + title + " ")) << Log();
    const Box cancel = PaneBox(title + " 2");
    EXPECT_GT(cancel.w, 0) << Log();
    EXPECT_GT(PaneBox(title + " 1").w, 0) << "its OK button";
    EXPECT_EQ(Dumped("tool "), std::vector<std::string>{"tool " + std::to_string(dialog.tool)});
    Do("mousemove " + cancel.Middle() + " click 1");
    EXPECT_TRUE(testsupport::WaitUntil(
        [&] { return x->Run("xdotool search --onlyvisible --name '^" + title + "$'") != 0; },
        testsupport::kWindowDeadline))
        << "the dialog is still open";
  }
}

TEST_F(EditPage, RestingOnAToolButtonShowsItsHintWhichThenGoes) {
  ASSERT_FALSE(Start(testsupport::TestData("pages/rectangle.txt")).empty());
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
  ASSERT_FALSE(Start(testsupport::TestData("pages/rectangle.txt")).empty());
  const Box button = PaneBox("strip 62");
  Do("mousemove " + button.Middle() + " click 1");
  ASSERT_TRUE(Saw("window 1003")) << Log();
  const Box fields = WindowBox("1003");
  EXPECT_EQ(fields.x, button.x + button.w);
  EXPECT_EQ(fields.y, button.y + button.h);
  ASSERT_TRUE(Saw("pane 1003 28"));
  Do("mousemove " + PaneBox("1003 28").Middle() + " click 1");
  input << "dump" << std::endl;
  EXPECT_TRUE(Saw("tool 11")) << Log();
}

TEST_F(EditPage, FieldButtonsDraggedOntoThePageAddFramesOfTheirKindAndField) {
  ASSERT_FALSE(Start(testsupport::TestData("pages/rectangle.txt")).empty());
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
  for (size_t i = 0; i < cases.size(); ++i) {
    DragButton(cases[i].button, corner.x + 450 + 80 * int(i), corner.y + 40);
    ASSERT_TRUE(DumpShowsFrames(4 + i)) << Log();
  }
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
  // The merge field takes the size of its bracketed name.
  int height = 0, width = 0;
  std::sscanf(frames[3].c_str() + frames[3].find(" height="), " height=%d width=%d", &height,
              &width);
  EXPECT_GT(height, 12) << frames[3];
  EXPECT_GT(width, 30) << frames[3];
  // The drop ends with the arrow tool.
  EXPECT_EQ(LastDump("tool ").front(), "tool 0");
}

TEST_F(EditPage, ADumpDescribesThePageAndSaveWritesALabelFileThatReadsBackTheSame) {
  ASSERT_FALSE(Start(testsupport::TestData("pages/rectangle.txt")).empty());
  input << "dump" << std::endl;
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
  input << "save " << saved.string() << "\nquit" << std::endl;
  ASSERT_EQ(testsupport::WaitFor(program, testsupport::kWindowDeadline), 0) << Log();
  const std::vector<std::string> before = Lines("frame ");
  Start(saved);
  input << "dump" << std::endl;
  ASSERT_TRUE(Saw("end-dump")) << Log();
  EXPECT_EQ(Lines("frame "), before);
}

TEST_F(EditPage, AnyZoomPercentageIsTakenAsAnOtherZoom) {
  ASSERT_FALSE(Start(testsupport::TestData("pages/rectangle.txt"), "--zoom 150").empty());
  input << "dump" << std::endl;
  ASSERT_TRUE(Saw("end-dump")) << Log();
  EXPECT_EQ(LastDump("zoom "), std::vector<std::string>{"zoom 150 100"}) << Log();
}

// The arrow tool by mouse and keys in a real window, then the rotate tool and its undo: each
// step's dump shows the geometry and the selection, and the page view on the screen equals a
// fresh redraw of it (no outline or handle left behind).
TEST_F(EditPage, TheArrowToolDragsSelectsNudgesAndDeletesAndTheRotateToolTurns) {
  const std::string window = Start(testsupport::TestData("pages/arrange.txt"), "--zoom 100");
  ASSERT_FALSE(window.empty());
  const Box main = WindowBox("main");
  const Box view{main.x + 37, main.y + 32, 720, 520};
  auto expectClean = [&](const std::string& step) {
    const std::vector<uint32_t> shown = SettledPixels(view);
    ASSERT_FALSE(shown.empty()) << step << ": no screenshot";
    const size_t refreshes = Lines("refreshed").size();
    input << "refresh" << std::endl;
    ASSERT_TRUE(testsupport::WaitUntil([&] { return Lines("refreshed").size() > refreshes; },
                                       testsupport::kWindowDeadline));
    const std::vector<uint32_t> after = SettledPixels(view);
    { int x0=99999,y0=99999,x1=-1,y1=-1, n=0; for (size_t i=0;i<shown.size()&&i<after.size();++i) if (shown[i]!=after[i]) { int x=int(i)%720,y=int(i)/720; ++n; x0=std::min(x0,x);y0=std::min(y0,y);x1=std::max(x1,x);y1=std::max(y1,y);} std::printf("DIFF %s %d %d %d %d n=%d\n", step.c_str(), x0,y0,x1,y1,n);
      if (n) { FILE* f = std::fopen(("/tmp/ep_" + step + ".ppm").c_str(), "wb"); std::fprintf(f, "P6 720 %d 255\n", 520*2); for (auto* v : {&shown, &after}) for (uint32_t p : *v) { unsigned char c[3] = {(unsigned char)(p>>16), (unsigned char)(p>>8), (unsigned char)p}; std::fwrite(c,1,3,f);} std::fclose(f);} }
    EXPECT_TRUE(shown == after) << step << ": the view differs from a redraw";
  };
  auto drag = [&](int h0, int v0, int h1, int v1, const std::string& keys = "") {
    Do("mousemove " + PagePoint(h0, v0) + (keys.empty() ? "" : " keydown " + keys) +
       " mousedown 1");
    for (int i = 1; i <= 4; ++i)
      Do("mousemove " + PagePoint(h0 + (h1 - h0) * i / 4, v0 + (v1 - v0) * i / 4) +
         " sleep 0.05");
    Do("mouseup 1" + (keys.empty() ? "" : " keyup " + keys));
  };
  auto has = [](const std::string& line, const std::string& part) {
    return line.find(part) != std::string::npos;
  };

  // A from (h 20, v 20) by 20 right and 10 down.
  drag(60, 40, 80, 50);
  EXPECT_TRUE(has(FrameOf(1), " v=30 h=40 ")) << FrameOf(1);
  EXPECT_EQ(Dumped("selected ").front(), "selected 1");
  EXPECT_EQ(Dumped("undo ").front(), "undo \"Undo Move\" 1");
  expectClean("drag");

  Do("keydown shift mousemove " + PagePoint(190, 40) + " click 1 keyup shift");
  EXPECT_EQ(Dumped("selected ").front(), "selected 1,2");
  expectClean("shift-click");

  // The band from empty space catches the oval and the rectangle below.
  drag(10, 90, 310, 160);
  EXPECT_EQ(Dumped("selected ").front(), "selected 3,4");
  expectClean("rubber band");

  Do("key shift+Right");
  EXPECT_TRUE(has(FrameOf(3), " v=100 h=30 ")) << FrameOf(3);
  EXPECT_TRUE(has(FrameOf(4), " v=100 h=210 ")) << FrameOf(4);
  expectClean("shift-arrow");

  // Two frames go only after the alert's first button.
  Do("key BackSpace");
  ASSERT_TRUE(Saw("alert 247")) << Log();
  std::string dialog;
  ASSERT_TRUE(testsupport::WaitUntil(
      [&] {
        std::string found;
        x->Run("xdotool search --onlyvisible --pid " + std::to_string(program), &found);
        std::istringstream ids(found);
        for (std::string id; ids >> id;)
          if (id != window) dialog = id;
        return !dialog.empty();
      },
      testsupport::kWindowDeadline));
  Do("windowfocus --sync " + dialog + " key Return");
  ASSERT_TRUE(testsupport::WaitUntil([&] { return Dumped("frame ").size() == 2; },
                                     testsupport::kWindowDeadline))
      << Log();
  EXPECT_EQ(Dumped("selected ").front(), "selected ");
  expectClean("delete");

  // The rotate tool takes the frame under the click and turns it by the dragged line's angle.
  input << "command 2013" << std::endl;
  ASSERT_TRUE(testsupport::WaitUntil([&] { return Dumped("tool ").front() == "tool 12"; },
                                     testsupport::kWindowDeadline));
  drag(80, 50, 80, 10);
  EXPECT_TRUE(has(FrameOf(1), " angle=90 ")) << FrameOf(1);
  EXPECT_TRUE(has(FrameOf(2), " angle=0 ")) << FrameOf(2);
  expectClean("rotation");
  input << "command 11" << std::endl;
  EXPECT_TRUE(testsupport::WaitUntil([&] { return has(FrameOf(1), " angle=0 "); },
                                     testsupport::kWindowDeadline));
  EXPECT_EQ(Dumped("undo ").front(), "undo \"Redo Rotate\" 1");
  input << "command 11" << std::endl;
  EXPECT_TRUE(testsupport::WaitUntil([&] { return has(FrameOf(1), " angle=90 "); },
                                     testsupport::kWindowDeadline));
  expectClean("undo and redo");
}

// Each tool chosen on the strip makes its frame with real mouse input: drags, clicks and a
// curve of three clicks and a double click; the dump has the new frames with their kinds'
// values, the screen shows them, and no curve overlay is left.
TEST_F(EditPage, EachToolMakesItsFrameWithRealMouseInput) {
  const std::filesystem::path blank = dir / "blank.txt";
  {
    std::ofstream out(blank);
    out << "format Blank 400 300 12 10 0 0 1 1 1 0\npage 1\n";
  }
  const std::string window = Start(blank, "--zoom 100");
  ASSERT_FALSE(window.empty());
  int ox = 0, oy = 0;
  std::istringstream(Lines("origin ").back().substr(7)) >> ox >> oy;
  auto at = [&](int h, int v) { return std::to_string(ox + h) + " " + std::to_string(oy + v); };
  // The strip's button that sends the tool's command, else the command typed in.
  auto choose = [&](int tool) {
    const std::string command = std::to_string(2001 + tool);
    const size_t before = Lines("command " + command).size();
    std::string button;
    for (const std::string& line : Lines("pane strip "))
      if (line.size() > command.size() &&
          line.compare(line.size() - command.size() - 1, std::string::npos, " " + command) == 0)
        button = line.substr(11, line.find(' ', 11) - 11);
    if (button.empty()) {
      // Typed, the command reaches the document unlogged: a dump shows the tool taken.
      input << "command " << command << "\ndump" << std::endl;
      EXPECT_TRUE(testsupport::WaitUntil(
          [&] { return LastDump("tool ") == std::vector<std::string>{"tool " + std::to_string(tool)}; },
          testsupport::kWindowDeadline))
          << tool << Log();
      return;
    }
    Do("mousemove " + PaneBox("strip " + button).Middle() + " click 1");
    EXPECT_TRUE(testsupport::WaitUntil([&] { return Lines("command " + command).size() > before; },
                                       testsupport::kWindowDeadline))
        << tool << Log();
  };
  // Paced as a hand moves, so that a loaded machine cannot deliver the release before the
  // tracker has seen the button down.
  auto drag = [&](int h1, int v1, int h2, int v2) {
    Do("mousemove " + at(h1, v1) + " mousedown 1 sleep 0.1 mousemove " +
       at((h1 + h2) / 2, (v1 + v2) / 2) + " sleep 0.05 mousemove " + at(h2, v2) +
       " sleep 0.05 mouseup 1");
  };
  choose(4);
  drag(20, 20, 100, 60);
  choose(6);
  drag(120, 20, 200, 60);
  choose(7);
  drag(20, 80, 100, 120);
  choose(9);
  Do("mousemove " + at(220, 20) + " click 1");
  // The page has the four frames before a typed command may overtake the clicks.
  input << "dump" << std::endl;
  EXPECT_TRUE(testsupport::WaitUntil([&] { return LastDump("frame ").size() == 4; },
                                     testsupport::kWindowDeadline))
      << Log();
  choose(10);
  Do("mousemove " + at(300, 20) + " click 1");
  choose(17);
  for (const auto& [h, v] : std::vector<std::pair<int, int>>{{20, 200}, {60, 150}, {100, 220}})
    Do("mousemove " + at(h, v) + " click 1 mousemove " + at(h + 10, v + 10));
  Do("mousemove " + at(160, 180) + " click --repeat 2 --delay 80 1");
  choose(4);
  ASSERT_TRUE(AskForDump()) << Log();

  std::vector<std::string> kinds;
  std::string curve;
  for (const std::string& line : LastDump("frame ")) {
    kinds.push_back(line.substr(line.find(" kind=") + 6, line.find(" v=") - line.find(" kind=") - 6));
    if (line.find(" kind=11 ") != std::string::npos) {
      EXPECT_NE(line.find(" sym=1 data=\"12345678911\""), std::string::npos) << line;
    }
    if (line.find(" kind=12 ") != std::string::npos) {
      EXPECT_NE(line.find(" text=\""), std::string::npos) << line;
    }
    if (line.find(" kind=16 ") != std::string::npos) curve = line.substr(line.find(" curve=") + 7);
  }
  EXPECT_EQ(kinds, (std::vector<std::string>{"1", "3", "4", "11", "12", "16"})) << Log();
  std::vector<double> numbers;
  std::istringstream values(curve);
  for (std::string n; std::getline(values, n, ',');) numbers.push_back(std::stod(n));
  ASSERT_EQ(numbers.size(), 24u) << curve;
  EXPECT_EQ(numbers[0], 20);
  EXPECT_EQ(numbers[1], 200);
  EXPECT_EQ(numbers[22], 160) << "the curve ends at the double click";
  EXPECT_EQ(numbers[23], 180);

  // The frames are on the screen; around the curve every black pixel lies on its line.
  EXPECT_GT(PixelsOf(Box{ox + 18, oy + 18, 5, 44}, 0x000000), 20) << "the rectangle's left side";
  PixelImage image;
  ASSERT_TRUE(Screen(&image));
  std::vector<std::pair<double, double>> line;
  for (size_t s = 0; s + 8 <= numbers.size(); s += 8)
    for (int i = 0; i <= 200; ++i) {
      const double t = i / 200.0, u = 1 - t;
      const double w[4] = {u * u * u, 3 * u * u * t, 3 * u * t * t, t * t * t};
      double h = 0, v = 0;
      for (int k = 0; k < 4; ++k) {
        h += w[k] * numbers[s + 2 * k];
        v += w[k] * numbers[s + 2 * k + 1];
      }
      line.emplace_back(h, v);
    }
  int onLine = 0, offLine = 0;
  for (int py = oy + 130; py < oy + 240; ++py)
    for (int px = ox + 5; px < ox + 180; ++px) {
      if ((image.at(px, py) & 0xFFFFFF) != 0) continue;
      double nearest = 1e9;
      for (const auto& [h, v] : line)
        nearest = std::min(nearest, std::hypot(px - ox - h, py - oy - v));
      (nearest <= 2.5 ? onLine : offLine)++;
    }
  EXPECT_GT(onLine, 50) << "the curve is drawn";
  EXPECT_EQ(offLine, 0) << "no point marks or rubber band are left";
}

// The text tool in a real window on the second of three pages: chosen on the strip, a click
// makes a growing frame, typed keys go into it, Shift with an arrow selects, Undo and Redo take
// the typing out and back, and a page number in capital Roman numerals is that of the page
// shown. Each step's dump shows the story, its runs and the selection; the screen shows the
// text, and once the tool is left the view equals a fresh redraw (no caret or highlight left).
TEST_F(EditPage, TheTextToolTypesSelectsUndoesAndInsertsThePageNumber) {
  const std::string window =
      Start(testsupport::TestData("pages/three_pages.txt"), "--page 2 --zoom 100");
  ASSERT_FALSE(window.empty());
  EXPECT_EQ(Dumped("page ").front(), "page 2 of 3");
  std::string button;
  for (const std::string& line : Lines("pane strip "))
    if (line.size() > 5 && line.compare(line.size() - 5, 5, " 2002") == 0)
      button = line.substr(11, line.find(' ', 11) - 11);
  ASSERT_FALSE(button.empty()) << "no text tool on the strip: " << Log();
  Do("mousemove " + PaneBox("strip " + button).Middle() + " click 1");
  ASSERT_TRUE(testsupport::WaitUntil([&] { return Dumped("tool ").front() == "tool 1"; },
                                     testsupport::kWindowDeadline))
      << Log();

  // The text frame's dump line once it shows `part`.
  std::string frame;
  auto shows = [&](const std::string& part) {
    return testsupport::WaitUntil(
        [&] {
          frame.clear();
          for (const std::string& line : Dumped("frame "))
            if (line.find(" text=\"") != std::string::npos) frame = line;
          return frame.find(part) != std::string::npos;
        },
        testsupport::kWindowDeadline);
  };
  auto number = [&](const std::string& key) {
    const size_t at = frame.find(" " + key + "=");
    return at == std::string::npos ? -1 : std::stoi(frame.substr(at + key.size() + 2));
  };
  Do("mousemove " + PagePoint(30, 30) + " click 1");
  ASSERT_TRUE(shows(" text=\"\" ")) << Log();
  EXPECT_TRUE(shows(" v=30 h=30 height=22 width=18 ")) << frame;
  EXPECT_TRUE(shows(" sel=0,0 grow=1")) << frame;

  Do("windowfocus --sync " + window + " type --delay 40 'Page '");
  ASSERT_TRUE(shows(" text=\"Page \" ")) << frame;
  EXPECT_TRUE(shows(" sel=5,5 grow=1")) << frame;
  EXPECT_GT(number("width"), 18) << "the frame grows with its text: " << frame;
  const std::string undo = Dumped("undo ").front();
  EXPECT_EQ(undo.rfind("undo \"Undo ", 0), 0u) << undo;
  EXPECT_EQ(undo.back(), '1') << undo;

  input << "command 11" << std::endl;
  EXPECT_TRUE(shows(" text=\"\" ")) << frame;
  const std::string redo = Dumped("undo ").front();
  EXPECT_EQ(redo.rfind("undo \"Redo ", 0), 0u) << redo;
  input << "command 11" << std::endl;
  EXPECT_TRUE(shows(" text=\"Page \" ")) << frame;
  EXPECT_EQ(Dumped("undo ").front(), undo);

  // Shift with an arrow selects backwards from the caret; a key that makes a selection gives
  // the typing's record up, and a caret key ends the growth.
  Do("key --delay 40 shift+Left shift+Left shift+Left");
  EXPECT_TRUE(shows(" sel=2,5 grow=0")) << frame;
  EXPECT_EQ(Dumped("undo ").front(), "undo \"Can't Undo\" 0");
  // Right drops the selection and steps on from the caret at its start.
  Do("key Right");
  ASSERT_TRUE(shows(" sel=3,3 ")) << frame;
  Do("key --delay 40 Right Right");
  ASSERT_TRUE(shows(" sel=5,5 ")) << frame;

  // The page number goes in at the caret followed by a space, its first character a run of
  // its own.
  input << "command 21002" << std::endl;
  EXPECT_TRUE(shows(" text=\"Page II \" runs=5:1:")) << frame;

  // The arrow tool ends the editing; the text stays drawn and nothing of the caret remains.
  input << "command 2001" << std::endl;
  ASSERT_TRUE(testsupport::WaitUntil([&] { return Dumped("tool ").front() == "tool 0"; },
                                     testsupport::kWindowDeadline));
  ASSERT_TRUE(shows(" text=\"Page II \" ")) << frame;
  const Box main = WindowBox("main");
  const Box view{main.x + 37, main.y + 32, 720, 520};
  const std::vector<uint32_t> shown = SettledPixels(view);
  ASSERT_FALSE(shown.empty());
  const size_t refreshes = Lines("refreshed").size();
  input << "refresh" << std::endl;
  ASSERT_TRUE(testsupport::WaitUntil([&] { return Lines("refreshed").size() > refreshes; },
                                     testsupport::kWindowDeadline));
  EXPECT_TRUE(shown == SettledPixels(view)) << "the view differs from a redraw";
  int ox = 0, oy = 0;
  std::istringstream(Lines("origin ").back().substr(7)) >> ox >> oy;
  EXPECT_GT(PixelsOf(Box{ox + number("h"), oy + number("v"), number("width"), number("height")},
                     0x000000),
            20)
      << "the text is drawn: " << frame;
}

}  // namespace
