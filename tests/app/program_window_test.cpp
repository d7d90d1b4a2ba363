// End to end under a private X server, on a fresh home: the program shows its splash screen and
// then its main window across the whole screen, ending 40 pixels above the screen's bottom,
// with a label document on the start format "J40065"; Down in the format list makes a document
// on the next format; Ctrl+Q quits; the program comes back at the same place and opens the
// label document named on its command line. A print request opens GTK's print dialog; told to
// quit after its first frame, the program ends by itself.
// The rectangle tool draws a rectangle on the new label, which File > Save As saves into
// "My Labels" through GTK's file chooser; the program started on that file shows the rectangle.
// In source view a double click on a database in the browser opens the database window, its
// name dialog and the question of its Records > Delete All Records… centred on the main window.
// File > Export Text writes the typed text as UTF-8 in the document's name ending in ".txt".
// Printing goes through GTK's print dialog, driven by keys and clicks to its "Print to File"
// printer and file name: the print view's File > Print > Print with Data and Ctrl+P write one
// label per record of the open database, in order, leaving a skipped position blank; --print
// writes the document without records. Save As writes PostScript when its PostScript radio is
// chosen, and asks before a typed name replaces another file.
// A text frame chosen with the arrow takes bold (Ctrl+B, the Text menu's key), a size and the
// centring (the format bar) over its whole text: the saved file's story holds them and its
// PostScript shows them. A long print run shows its progress, and its Cancel stops it, leaving
// no file.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/PngIO.h"
#include "support/Xvfb.h"

namespace {

using testsupport::FreshHome;
using testsupport::kWindowDeadline;

// xdotool's "getwindowgeometry --shell" answer as numbers (X, Y, WIDTH, HEIGHT).
std::map<std::string, int> GeometryOf(const testsupport::XServer& x, const std::string& window) {
  std::string output;
  std::map<std::string, int> values;
  if (x.Run("xdotool getwindowgeometry --shell " + window, &output) != 0) return values;
  std::istringstream lines(output);
  std::string line;
  while (std::getline(lines, line)) {
    const size_t equals = line.find('=');
    if (equals != std::string::npos)
      values[line.substr(0, equals)] = std::atoi(line.c_str() + equals + 1);
  }
  return values;
}

// A window's place on the screen as the window manager shows it: the window's own area (the
// menu bar and the content) from xwininfo, and the frame around it (_NET_FRAME_EXTENTS).
struct FramedPlace {
  int x = 0, y = 0, width = 0, height = 0;
  int left = 0, right = 0, top = 0, bottom = 0;
};

FramedPlace FramedPlaceOf(const testsupport::XServer& x, const std::string& window) {
  FramedPlace place;
  std::string info, extents;
  x.Run("xwininfo -id " + window, &info);
  x.Run("xprop -id " + window + " _NET_FRAME_EXTENTS", &extents);
  std::istringstream lines(info);
  for (std::string line; std::getline(lines, line);) {
    const size_t colon = line.find(':');
    if (colon == std::string::npos) continue;
    const size_t start = line.find_first_not_of(' ');
    const std::string key = line.substr(start, colon - start);
    const int value = std::atoi(line.c_str() + colon + 1);
    if (key == "Absolute upper-left X") place.x = value;
    if (key == "Absolute upper-left Y") place.y = value;
    if (key == "Width") place.width = value;
    if (key == "Height") place.height = value;
  }
  std::sscanf(extents.c_str() + std::min(extents.find('='), extents.size()), "= %d, %d, %d, %d",
              &place.left, &place.right, &place.top, &place.bottom);
  return place;
}

// Where the test draws its rectangle: about the middle of the label view.
struct DrawnBox {
  int left, top, right, bottom;
};
constexpr DrawnBox kDrawn{610, 340, 691, 391};

DrawnBox Moved(const DrawnBox& box, int dx, int dy) {
  return DrawnBox{box.left + dx, box.top + dy, box.right + dx, box.bottom + dy};
}

// Pixels dark in every channel: the outline drawn smoothed.
int BlackPixels(const PixelImage& image, const DrawnBox& box) {
  int count = 0;
  for (int y = box.top; y < std::min(box.bottom, image.height); ++y)
    for (int x = box.left; x < std::min(box.right, image.width); ++x) {
      const uint32_t c = image.at(x, y);
      if (((c >> 16) & 0xFF) < 0x50 && ((c >> 8) & 0xFF) < 0x50 && (c & 0xFF) < 0x50) ++count;
    }
  return count;
}

// Pixels that are not near white: what is drawn in a box.
int InkPixels(const PixelImage& image, const DrawnBox& box) {
  int count = 0;
  for (int y = box.top; y < std::min(box.bottom, image.height); ++y)
    for (int x = box.left; x < std::min(box.right, image.width); ++x) {
      const uint32_t c = image.at(x, y);
      if (((c >> 16) & 0xFF) < 0xC0 || ((c >> 8) & 0xFF) < 0xC0 || (c & 0xFF) < 0xC0) ++count;
    }
  return count;
}

// In GTK's print dialog: the "Print to File" row, then its file button.
const char* const kPrintToFileRow = "83 86";
const char* const kFileButton = "140 295";
// The print view's sheet, and in it the second label position of the first row.
constexpr DrawnBox kPrintSheet{305, 102, 716, 633};
constexpr int kSecondLabelX = 509, kSecondLabelY = 150;
// A 3 x 10 sheet of address labels, 189 by 72 points: an address block of first and last name,
// street, and city, state and ZIP, with a Code 128 symbol below it.
constexpr const char* kAddressSheet =
    "format Address 189 72 36 13.5 0 9 3 10 1 0\n"
    "frame 13 2 6 44 185 address=3,4/7/8,9,10\n"
    "frame 11 44 20 70 170 barcode=8:AB12\n";
// Where a label position lies on the printed page, in points: column c, row r from 0.
DrawnBox LabelPosition(int c, int r) {
  const int left = int(13.5 + c * (189 + 9)), top = 36 + r * 72;
  return {left + 2, top + 2, left + 187, top + 70};
}

// Pixels of a box that differ between two screens.
int ChangedPixels(const PixelImage& a, const PixelImage& b, const DrawnBox& box) {
  int count = 0;
  for (int y = box.top; y < std::min({box.bottom, a.height, b.height}); ++y)
    for (int x = box.left; x < std::min({box.right, a.width, b.width}); ++x)
      if ((a.at(x, y) & 0xFFFFFF) != (b.at(x, y) & 0xFFFFFF)) ++count;
  return count;
}

std::string NameOf(const testsupport::XServer& x, const std::string& window) {
  std::string name;
  x.Run("xdotool getwindowname " + window, &name);
  while (!name.empty() && name.back() == '\n') name.pop_back();
  return name;
}

class ProgramWindow : public testsupport::RealWindowTest {
 protected:
  // Starts the program on J40065 and draws a text box with the text tool, ready for typing:
  // `window` the main window, `shot` the screen with the box.
  void StartWithATextBox(std::string& window, PixelImage& shot);
  // The program's main window, found by its title (a regular expression).
  std::string MainWindow(const std::string& title) {
    return x->FindWindow("--all --pid " + std::to_string(program) + " --name '" + title + "'");
  }
  // A label document made from a page description, where the program's "My Labels" is.
  std::filesystem::path SavedLabel(const std::string& name) {
    const std::filesystem::path folder = dir / "home" / "data" / "moravella-labels" / "My Labels";
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = folder / name;
    EXPECT_EQ(testsupport::RunCommand(testsupport::ProgramPath("label_file").string() + " save " +
                                      testsupport::TestData("pages/rectangle.txt").string() + " '" +
                                      file.string() + "'"),
              0);
    return file;
  }
  // The saved label named, made from a page description, where the program's "My Labels" is.
  std::filesystem::path DescribedLabel(const std::string& name, const std::string& description) {
    const std::filesystem::path text = dir / (name + ".txt");
    std::ofstream(text) << description;
    const std::filesystem::path folder = dir / "home" / "data" / "moravella-labels" / "My Labels";
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = folder / name;
    EXPECT_EQ(testsupport::RunCommand(testsupport::ProgramPath("label_file").string() + " save '" +
                                      text.string() + "' '" + file.string() + "'"),
              0);
    return file;
  }
  // `dialog` opened centred on `window`, within two pixels.
  void ExpectCentredOn(const std::string& window, const std::string& dialog) {
    std::map<std::string, int> main = GeometryOf(*x, window), shown = GeometryOf(*x, dialog);
    EXPECT_NEAR(shown["X"] + shown["WIDTH"] / 2, main["X"] + main["WIDTH"] / 2, 2);
    EXPECT_NEAR(shown["Y"] + shown["HEIGHT"] / 2, main["Y"] + main["HEIGHT"] / 2, 2);
  }
  // Whether no visible window has this name (a regular expression) any more.
  bool WaitUntilGone(const std::string& name) {
    return testsupport::WaitUntil(
        [&] { return x->Run("xdotool search --onlyvisible --name '" + name + "'") != 0; },
        kWindowDeadline);
  }
  // In GTK's print dialog, now open: the "Print to File" printer, the file chosen through the
  // dialog's file button, and Alt+P for Print.
  void PrintToFile(const std::filesystem::path& file) {
    const std::string dialog = x->FindWindow("--name '^Print$'");
    ASSERT_FALSE(dialog.empty()) << "the print dialog did not appear";
    ASSERT_TRUE(x->WaitUntilDrawn(dialog, dir / "print.xwd", 8));
    ASSERT_EQ(x->Run("xdotool mousemove --window " + dialog + " " + kPrintToFileRow + " click 1"),
              0);
    ASSERT_TRUE(x->WaitUntilDrawn(dialog, dir / "print.xwd", 8));
    ASSERT_EQ(x->Run("xdotool mousemove --window " + dialog + " " + kFileButton + " click 1"), 0);
    const std::string chooser = x->FindWindow("--name '^Select a filename$'");
    ASSERT_FALSE(chooser.empty()) << "the file chooser of the print dialog did not appear";
    ASSERT_TRUE(x->WaitUntilDrawn(chooser, dir / "chooser.xwd", 8));
    ASSERT_EQ(x->Run("xdotool windowfocus --sync " + chooser + " key ctrl+a type '" +
                     file.string() + "'"),
              0);
    ASSERT_EQ(x->Run("xdotool windowfocus --sync " + chooser + " key Return"), 0);
    ASSERT_TRUE(WaitUntilGone("^Select a filename$"));
    ASSERT_EQ(x->Run("xdotool windowfocus --sync " + dialog + " key alt+p"), 0);
  }
  // A PDF's text once the file is whole, its words joined by single spaces.
  std::string WaitForPdfText(const std::filesystem::path& pdf) {
    std::string text;
    testsupport::WaitUntil(
        [&] {
          return std::filesystem::exists(pdf) &&
                 testsupport::RunCommand("pdftotext -raw '" + pdf.string() + "' -", &text) == 0;
        },
        kWindowDeadline);
    std::istringstream words(text);
    std::string joined, word;
    while (words >> word) joined += (joined.empty() ? "" : " ") + word;
    return joined;
  }
  // The symbols zbarimg reads on the PDF's first page at 300 dots per inch, one a line (it
  // names a symbol found more than once only once).
  std::string Barcodes(const std::filesystem::path& pdf) {
    const std::string png = (dir / "barcodes").string();
    EXPECT_EQ(
        testsupport::RunCommand("pdftoppm -r 300 -png -f 1 -l 1 '" + pdf.string() + "' " + png), 0);
    std::string read;
    testsupport::RunCommand("zbarimg -q --raw " + png + "-1.png 2>/dev/null", &read);
    // zbarimg may say first that it found no message bus.
    std::istringstream lines(read);
    std::string symbols;
    for (std::string line; std::getline(lines, line);)
      if (!line.starts_with("Connection ")) symbols += line + "\n";
    return symbols;
  }
  // The PDF's first page at 72 dots per inch: one pixel a point.
  PixelImage PdfPage(const std::filesystem::path& pdf) {
    const std::string png = (dir / "page").string();
    EXPECT_EQ(
        testsupport::RunCommand("pdftoppm -r 72 -png -f 1 -l 1 '" + pdf.string() + "' " + png), 0);
    PixelImage image;
    EXPECT_EQ(ReadPng(png + "-1.png", &image), noErr);
    return image;
  }
  int QuitWithCtrlQ(const std::string& window) {
    EXPECT_EQ(x->Run("xdotool windowfocus --sync " + window + " key ctrl+q"), 0);
    return testsupport::WaitFor(program, kWindowDeadline);
  }
  // In the drawn main window `window`, Ctrl+P twice: the print view, then GTK's print dialog.
  void OpenPrintDialogThroughThePrintView(const std::string& window) {
    ASSERT_FALSE(window.empty()) << "the main window did not appear";
    PixelImage labelView;
    ASSERT_TRUE(x->WaitUntilDrawn(window, dir / "label.xwd", 4, &labelView));
    ASSERT_EQ(x->Run("xdotool windowfocus --sync " + window + " key ctrl+p"), 0);
    ASSERT_TRUE(WaitForChange(labelView, kPrintSheet, 500)) << "no print view";
    ASSERT_TRUE(x->WaitUntilDrawn(window, dir / "sheet.xwd", 4));
    ASSERT_EQ(x->Run("xdotool windowfocus --sync " + window + " key ctrl+p"), 0);
  }
  // The screen now.
  bool Screen(PixelImage* image) { return x->Screenshot("root", dir / "screen.xwd", image); }
  // Waits until at least `change` pixels of `box` differ from the screen `before`.
  bool WaitForChange(const PixelImage& before, const DrawnBox& box, int change) {
    return testsupport::WaitUntil(
        [&] {
          PixelImage shot;
          return Screen(&shot) && ChangedPixels(before, shot, box) >= change;
        },
        kWindowDeadline);
  }
  // Starts the program, waits for its main window on the first format and draws a rectangle on
  // the label with the strip's "Rct" button; the window in *window.
  void StartAndDrawARectangle(std::string* window) {
    Launch("moravella-labels", {});
    *window = MainWindow("^Moravella Labels : J40065$");
    ASSERT_FALSE(window->empty()) << "the main window did not appear";
    PixelImage started;
    ASSERT_TRUE(x->WaitUntilDrawn(*window, dir / "started.xwd", 4, &started));
    ASSERT_EQ(x->Run("xdotool mousemove 244 240 click 1"), 0);
    ASSERT_EQ(x->Run("xdotool mousemove 615 345 mousedown 1 mousemove 650 365 mousemove 685 385 "
                     "mouseup 1"),
              0);
    ASSERT_TRUE(WaitForChange(started, kDrawn, 2 * (70 + 40))) << "no rectangle was drawn";
  }
  // openbox on the test's screen, once it manages windows; 0 when it did not start.
  pid_t StartWindowManager() {
    const pid_t manager = testsupport::Spawn({"openbox"}, x->display());
    const bool managing = testsupport::WaitUntil(
        [&] { return x->Run("xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'") == 0; },
        kWindowDeadline);
    return managing ? manager : 0;
  }
  // Starts openbox, then the program; the manager in *manager and the main window, once drawn,
  // in *window.
  void StartUnderAWindowManager(pid_t* manager, std::string* window) {
    *manager = StartWindowManager();
    ASSERT_GT(*manager, 0) << "the window manager did not start";
    Launch("moravella-labels", {});
    *window = WideMainWindow();
    ASSERT_FALSE(window->empty()) << "the main window did not appear";
    ASSERT_TRUE(x->WaitUntilDrawn(*window, dir / "started.xwd", 4));
  }
  // The program's main window, the one across the screen (the splash screen shares its title);
  // empty when it did not appear.
  std::string WideMainWindow() {
    std::string window;
    testsupport::WaitUntil(
        [&] {
          std::string ids;
          x->Run("xdotool search --onlyvisible --pid " + std::to_string(program) +
                     " --name '^Moravella Labels'",
                 &ids);
          std::istringstream list(ids);
          for (std::string id; list >> id;)
            if (GeometryOf(*x, id)["WIDTH"] >= 1000) window = id;
          return !window.empty();
        },
        kWindowDeadline);
    return window;
  }
  // Opens the grouping and the view-mode pop-ups of `window` with a plain click each and
  // chooses an item there; the window's menu bar lies `dx`, `dy` from the screen's top left.
  void ChooseFromEachPopUp(const std::string& window, int dx, int dy);
  // File > Save As: GTK's chooser starts in "My Labels" with the format's name proposed; `name`
  // typed over it and Return save the label there. The saved file; empty when the chooser did
  // not come.
  std::filesystem::path SaveAsInMyLabels(const std::string& name);
  // Opens a menu of the menu bar or a pop-up by pressing at `from`, waits until it is drawn over
  // `item`, and chooses the item there (a click, or a release for a pop-up held open).
  void ChooseFromMenu(int fromX, int fromY, const DrawnBox& item, bool held) {
    PixelImage before;
    ASSERT_TRUE(Screen(&before));
    ASSERT_EQ(x->Run("xdotool mousemove " + std::to_string(fromX) + " " + std::to_string(fromY) +
                     (held ? " mousedown 1" : " click 1")),
              0);
    ASSERT_TRUE(WaitForChange(before, item, 20)) << "the menu did not open";
    const std::string at = std::to_string((item.left + item.right) / 2) + " " +
                           std::to_string((item.top + item.bottom) / 2);
    ASSERT_EQ(x->Run("xdotool mousemove " + at + (held ? " mouseup 1" : " click 1")), 0);
  }
  // Opens the menu-bar menu titled at `titleX`, `titleY` by a click, waits until it is drawn over
  // `menu`, and presses `keys` in it.
  void ChooseFromMenuByKeys(int titleX, int titleY, const DrawnBox& menu, const std::string& keys) {
    PixelImage before;
    ASSERT_TRUE(Screen(&before));
    ASSERT_EQ(x->Run("xdotool mousemove " + std::to_string(titleX) + " " + std::to_string(titleY) +
                     " click 1"),
              0);
    ASSERT_TRUE(WaitForChange(before, menu, 200)) << "the menu at " << titleX << " did not open";
    ASSERT_EQ(x->Run("xdotool key " + keys), 0);
  }
};

// The File menu's title in the menu bar, its item "Save As..." once it is open; the mode pop-up
// and its item "Sources"; the browser's second row; the database window's Last Name editor.
constexpr int kFileMenuX = 146, kFileMenuY = 12;
constexpr DrawnBox kSaveAsItem{150, 126, 230, 144};
constexpr int kModePopUpX = 511, kModePopUpY = 44;
constexpr DrawnBox kSourcesItem{466, 40, 530, 58};
constexpr int kSecondRowX = 25, kSecondRowY = 199;
// The Records menu's title, in the menu bar while the database window shows.
constexpr int kRecordsMenuX = 388;
// The grouping pop-up of label view, its items "Formats by Type" and "My Labels"; the
// browser's rows; the mode pop-up's "Labels" and, open on a click, its "Sources".
constexpr int kGroupingX = 110, kGroupingY = 138;
constexpr DrawnBox kByTypeItem{20, 160, 200, 176};
constexpr DrawnBox kMyLabelsItem{20, 185, 200, 201};
constexpr DrawnBox kBrowserRows{0, 175, 200, 400};
constexpr DrawnBox kLabelsItem{450, 66, 550, 82};
constexpr DrawnBox kSourcesClicked{450, 41, 550, 57};
constexpr DrawnBox kLastNameEditor{520, 112, 620, 126};

void ProgramWindow::ChooseFromEachPopUp(const std::string& window, int dx, int dy) {
  const struct {
    const char* name;
    int x, y;        // the pop-up's middle
    DrawnBox hover;  // an item the mouse passes over
    DrawnBox item;   // the item chosen
    DrawnBox shows;  // what the choice changes in the window
  } kPopUps[] = {
      {"grouping", kGroupingX, kGroupingY, kByTypeItem, kMyLabelsItem, kBrowserRows},
      {"view mode", kModePopUpX, kModePopUpY, kLabelsItem, kSourcesClicked, kBrowserRows},
  };
  for (const auto& table : kPopUps) {
    SCOPED_TRACE(table.name);
    const auto popUp = decltype(table){table.name,
                                       table.x + dx,
                                       table.y + dy,
                                       Moved(table.hover, dx, dy),
                                       Moved(table.item, dx, dy),
                                       Moved(table.shows, dx, dy)};
    PixelImage before;
    ASSERT_TRUE(Screen(&before));
    ASSERT_EQ(x->Run("xdotool mousemove " + std::to_string(popUp.x) + " " +
                     std::to_string(popUp.y) + " click 1"),
              0);
    ASSERT_TRUE(WaitForChange(before, popUp.item, 20)) << "the pop-up did not open";
    // Still open after the click: moving over an item highlights it.
    PixelImage open;
    ASSERT_TRUE(Screen(&open));
    ASSERT_EQ(x->Run("xdotool mousemove " + std::to_string(popUp.hover.left + 10) + " " +
                     std::to_string((popUp.hover.top + popUp.hover.bottom) / 2)),
              0);
    ASSERT_TRUE(WaitForChange(open, popUp.hover, 20)) << "the pop-up closed after the click";
    ASSERT_EQ(x->Run("xdotool mousemove " + std::to_string(popUp.item.left + 10) + " " +
                     std::to_string((popUp.item.top + popUp.item.bottom) / 2) + " click 1"),
              0);
    EXPECT_TRUE(WaitForChange(before, popUp.shows, 20)) << "the choice did nothing";
    ASSERT_TRUE(x->WaitUntilDrawn(window, dir / "chosen.xwd", 4));
  }
}

std::filesystem::path ProgramWindow::SaveAsInMyLabels(const std::string& name) {
  const std::filesystem::path myLabels = dir / "home" / "data" / "moravella-labels" / "My Labels";
  std::filesystem::create_directories(myLabels);
  ChooseFromMenu(kFileMenuX, kFileMenuY, kSaveAsItem, false);
  const std::string chooser = x->FindWindow("--name '^Save the label as:$'");
  if (chooser.empty() || !x->WaitUntilDrawn(chooser, dir / "chooser.xwd", 8)) return {};
  EXPECT_EQ(x->Run("xdotool windowfocus --sync " + chooser + " key ctrl+a type " + name), 0);
  EXPECT_EQ(x->Run("xdotool windowfocus --sync " + chooser + " key Return"), 0);
  return myLabels / (name + ".lbl");
}

TEST_F(ProgramWindow, StartsAcrossTheScreenPicksAFormatByKeyQuitsAndComesBackAsLeft) {
  FreshHome home(dir / "home");
  Launch("moravella-labels", {});
  // The About box comes first, as the splash screen; the main window follows, with a label
  // document on the start format.
  std::string window = MainWindow("^Moravella Labels : J40065$");
  ASSERT_FALSE(window.empty()) << "the main window did not appear";
  PixelImage image;
  ASSERT_TRUE(x->WaitUntilDrawn(window, dir / "started.xwd", 4, &image));

  // The server's screen is 1024 x 768 and has no window manager: the whole screen is desktop.
  // The window's menu bar is part of it.
  std::map<std::string, int> geometry = GeometryOf(*x, window);
  EXPECT_EQ(geometry["X"], 0);
  EXPECT_EQ(geometry["Y"], 0);
  EXPECT_EQ(geometry["WIDTH"], 1024);
  EXPECT_EQ(geometry["Y"] + geometry["HEIGHT"], 768 - 40);

  // The format list has the keys: Down picks the next row, a new document on its format.
  ASSERT_EQ(x->Run("xdotool windowfocus --sync " + window + " key Down"), 0);
  std::string title;
  EXPECT_TRUE(testsupport::WaitUntil(
      [&] {
        title = NameOf(*x, window);
        return title != "Moravella Labels : J40065";
      },
      kWindowDeadline))
      << "Down made no new document";
  EXPECT_EQ(title.rfind("Moravella Labels : ", 0), 0u) << title;
  PixelImage picked;
  ASSERT_TRUE(x->WaitUntilDrawn(window, dir / "picked.xwd", 4, &picked));
  // The rectangle tool, chosen on the tool strip, draws a rectangle on the new label: its dark
  // outline appears where the mouse went, about the middle of the view where the label is.
  const int blackBefore = BlackPixels(picked, kDrawn);
  // The strip's "Rct" button (pane 54), below the window's menu bar.
  ASSERT_EQ(x->Run("xdotool mousemove 244 240 click 1"), 0);
  ASSERT_EQ(x->Run("xdotool mousemove 615 345 mousedown 1 mousemove 650 365 mousemove 685 385 "
                   "mouseup 1"),
            0);
  int blackAfter = blackBefore;
  EXPECT_TRUE(testsupport::WaitUntil(
      [&] {
        PixelImage shot;
        if (!x->Screenshot(window, dir / "drawn.xwd", &shot)) return false;
        blackAfter = BlackPixels(shot, kDrawn);
        return blackAfter >= blackBefore + 2 * (70 + 40);
      },
      kWindowDeadline))
      << "dark pixels in the drawn box: " << blackBefore << " before, " << blackAfter << " after";

  // File > Save As saves the label into "My Labels" as a label document.
  const std::filesystem::path saved = SaveAsInMyLabels("Shop");
  ASSERT_FALSE(saved.empty()) << "the save dialog did not appear";
  EXPECT_TRUE(testsupport::WaitUntil(
      [&] {
        return std::filesystem::exists(saved) &&
               NameOf(*x, window) == "Moravella Labels : Shop.lbl";
      },
      kWindowDeadline))
      << "the label was not saved as " << saved << "; the title reads " << NameOf(*x, window);

  EXPECT_EQ(QuitWithCtrlQ(window), 0);
  // The file holds the page and the rectangle, no text.
  std::string check;
  EXPECT_EQ(testsupport::RunCommand(
                testsupport::ProgramPath("label_file").string() + " check '" + saved.string() + "'",
                &check),
            0);
  EXPECT_EQ(check.substr(0, check.find('\n')), "ok 1 1 0");

  // Started again with the saved label named: the same place, the label open at the view it
  // was closed with, its rectangle drawn.
  Launch("moravella-labels", {saved.string()});
  window = MainWindow("^Moravella Labels : Shop.lbl$");
  ASSERT_FALSE(window.empty()) << "the saved label was not opened";
  PixelImage reopened;
  ASSERT_TRUE(x->WaitUntilDrawn(window, dir / "reopened.xwd", 4, &reopened));
  EXPECT_GE(BlackPixels(reopened, kDrawn), blackBefore + 2 * (70 + 40));
  std::map<std::string, int> again = GeometryOf(*x, window);
  for (const char* value : {"X", "Y", "WIDTH", "HEIGHT"})
    EXPECT_EQ(again[value], geometry[value]) << value;
  EXPECT_EQ(QuitWithCtrlQ(window), 0);
}

TEST_F(ProgramWindow, InSourceViewADoubleClickOnADatabaseOpensItsWindowAndRenamesIt) {
  FreshHome home(dir / "home");
  // A database of one record, made where the program keeps its databases.
  const std::filesystem::path databases = dir / "home" / "data" / "moravella-labels" / "Databases";
  std::filesystem::create_directories(databases);
  ASSERT_EQ(testsupport::RunCommand("printf 'new " + (databases / "Office.dbl").string() +
                                    "\\ntype 4 Mercer\\nkey Return\\n' | XDG_CONFIG_HOME='" +
                                    (dir / "home" / "config").string() + "' " +
                                    testsupport::ProgramPath("db_script").string()),
            0);
  Launch("moravella-labels", {});
  const std::string window = MainWindow("^Moravella Labels : J40065$");
  ASSERT_FALSE(window.empty()) << "the main window did not appear";
  ASSERT_TRUE(x->WaitUntilDrawn(window, dir / "started.xwd", 4));
  // The mode pop-up's "Sources": the browser lists the address book and the database.
  PixelImage labels;
  ASSERT_TRUE(Screen(&labels));
  ChooseFromMenu(kModePopUpX, kModePopUpY, kSourcesItem, true);
  ASSERT_TRUE(WaitForChange(labels, {0, 190, 120, 208}, 20)) << "no second database row";
  PixelImage sources;
  ASSERT_TRUE(x->WaitUntilDrawn(window, dir / "sources.xwd", 4, &sources));
  EXPECT_LT(InkPixels(sources, kLastNameEditor), 20);
  // A double click on "Office.dbl": its window fills the main view, its record shown, and the
  // name dialog asks for the files' new name.
  ASSERT_EQ(x->Run("xdotool mousemove " + std::to_string(kSecondRowX) + " " +
                   std::to_string(kSecondRowY) + " click --repeat 2 --delay 80 1"),
            0);
  const std::string rename = x->FindWindow("--name '^Rename Database$'");
  ASSERT_FALSE(rename.empty()) << "the rename dialog did not appear";
  ASSERT_TRUE(x->WaitUntilDrawn(rename, dir / "rename.xwd", 4));
  // A dialog of the program's own, as its alerts, opens centred on the main window.
  ExpectCentredOn(window, rename);
  ASSERT_EQ(x->Run("xdotool windowfocus --sync " + rename + " type Home"), 0);
  ASSERT_EQ(x->Run("xdotool windowfocus --sync " + rename + " key Return"), 0);
  ASSERT_TRUE(testsupport::WaitUntil(
      [&] { return std::filesystem::exists(databases / "Home.dbl"); }, kWindowDeadline))
      << "the files were not renamed";
  EXPECT_TRUE(std::filesystem::exists(databases / "Home.mbl"));
  EXPECT_TRUE(WaitForChange(sources, kLastNameEditor, 40))
      << "the database window did not show its record";
  EXPECT_FALSE(std::filesystem::exists(databases / "Office.dbl"));
  EXPECT_FALSE(std::filesystem::exists(databases / "Office.mbl"));
  PixelImage opened;
  ASSERT_TRUE(x->WaitUntilDrawn(window, dir / "database.xwd", 8, &opened));
  EXPECT_GE(InkPixels(opened, {270, 100, 730, 600}), 2000);

  // Records > Delete All Records…, the seventh item from the menu's bottom: its question opens
  // centred on the main window, as every alert does, with no window manager to place it.
  ASSERT_NO_FATAL_FAILURE(ChooseFromMenuByKeys(kRecordsMenuX, kFileMenuY,
                                               {kRecordsMenuX, 30, kRecordsMenuX + 150, 500},
                                               "Up Up Up Up Up Up Up Return"));
  const std::string question = OtherWindow(window);
  ASSERT_FALSE(question.empty()) << "no question";
  ASSERT_TRUE(x->WaitUntilDrawn(question, dir / "question.xwd", 4));
  ExpectCentredOn(window, question);
  ASSERT_EQ(x->Run("xdotool windowfocus --sync " + question + " key Escape"), 0);
  ASSERT_TRUE(WaitUntilClosed(question)) << "the question stayed";
  EXPECT_EQ(QuitWithCtrlQ(window), 0);
}

// The Edit and Object menus' keys on the real window: a drawn rectangle duplicated with Ctrl+D,
// both copied and pasted with Ctrl+A, Ctrl+C and Ctrl+V, grouped with Ctrl+G; the saved file
// holds the four frames and the group.
TEST_F(ProgramWindow, KeysOfTheEditAndObjectMenusCopyPasteAndGroupDrawnFrames) {
  FreshHome home(dir / "home");
  std::string window;
  ASSERT_NO_FATAL_FAILURE(StartAndDrawARectangle(&window));
  // The strip's "Sel" button, the arrow tool.
  ASSERT_EQ(x->Run("xdotool mousemove 244 110 click 1"), 0);
  ASSERT_EQ(x->Run("xdotool windowfocus --sync " + window +
                   " key ctrl+a ctrl+d ctrl+a ctrl+c ctrl+v ctrl+g"),
            0);
  const std::filesystem::path saved = SaveAsInMyLabels("Four");
  ASSERT_FALSE(saved.empty()) << "the save dialog did not appear";
  ASSERT_TRUE(testsupport::WaitUntil(
      [&] {
        return std::filesystem::exists(saved) &&
               NameOf(*x, window) == "Moravella Labels : Four.lbl";
      },
      kWindowDeadline))
      << "the label was not saved";
  EXPECT_EQ(QuitWithCtrlQ(window), 0);
  // Four rectangles and the group's own frame.
  std::string check;
  EXPECT_EQ(testsupport::RunCommand(
                testsupport::ProgramPath("label_file").string() + " check '" + saved.string() + "'",
                &check),
            0);
  EXPECT_EQ(check.substr(0, check.find('\n')), "ok 1 5 0");
}

// A rectangle drawn shows what the window's image holds where the window was drawn again in
// part (GTK hands the draw a buffer of that part only): the same pixels as the whole window
// drawn anew after it is unmapped and mapped again.
TEST_F(ProgramWindow, APartDrawnAgainShowsAsTheWholeWindowDrawnAnew) {
  FreshHome home(dir / "home");
  std::string window;
  ASSERT_NO_FATAL_FAILURE(StartAndDrawARectangle(&window));
  PixelImage inPart;
  ASSERT_TRUE(x->WaitUntilDrawn(window, dir / "part.xwd", 4, &inPart));
  ASSERT_EQ(x->Run("xdotool windowunmap --sync " + window + " windowmap --sync " + window), 0);
  PixelImage whole;
  ASSERT_TRUE(testsupport::WaitUntil(
      [&] {
        return x->Screenshot(window, dir / "whole.xwd", &whole) && whole.pixels == inPart.pixels;
      },
      std::chrono::seconds(5)));
  EXPECT_EQ(whole.width, inPart.width);
}

TEST_F(ProgramWindow, APrintRequestOpensThePrintDialogAndCancellingItKeepsTheProgram) {
  FreshHome home(dir / "home");
  const std::filesystem::path saved = SavedLabel("Shop.lbl");
  Launch("moravella-labels", {"--print", saved.string()});
  const std::string dialog = x->FindWindow("--name '^Print$'");
  ASSERT_FALSE(dialog.empty()) << "the print dialog did not appear";
  ASSERT_TRUE(x->WaitUntilDrawn(dialog, dir / "print.xwd", 8));
  ASSERT_EQ(x->Run("xdotool windowfocus --sync " + dialog + " key Escape"), 0);
  // The document printed was one of its own: the start format's stays open.
  const std::string window = MainWindow("^Moravella Labels : J40065$");
  ASSERT_FALSE(window.empty()) << "the main window did not appear";
  // Drawn again after the dialog, before the menu is looked for: a change of the window's own
  // would pass for the menu opening, and the keys would reach the window.
  ASSERT_TRUE(x->WaitUntilDrawn(window, dir / "main.xwd", 4));
  // File > Page Setup…, third from the menu's bottom, opens centred on the main window, and
  // Escape closes it.
  ASSERT_NO_FATAL_FAILURE(ChooseFromMenuByKeys(
      kFileMenuX, kFileMenuY, {kFileMenuX, 30, kFileMenuX + 150, 300}, "Up Up Up Return"));
  const std::string setup = x->FindWindow("--name '^Page Setup$'");
  ASSERT_FALSE(setup.empty()) << "the page setup did not appear";
  ASSERT_TRUE(x->WaitUntilDrawn(setup, dir / "setup.xwd", 8));
  ExpectCentredOn(window, setup);
  ASSERT_EQ(x->Run("xdotool windowfocus --sync " + setup + " key Escape"), 0);
  EXPECT_EQ(QuitWithCtrlQ(window), 0);
}

TEST_F(ProgramWindow, ThePrintViewPrintsOneLabelPerRecordThroughGtksPrintDialog) {
  FreshHome home(dir / "home");
  // Three records in a database where the program keeps them, and the address label.
  const std::filesystem::path databases = dir / "home" / "data" / "moravella-labels" / "Databases";
  std::filesystem::create_directories(databases);
  std::ofstream(dir / "records.tsv") << "3\t4\t7\t8\t9\t10\n"
                                        "Anna\tAbbot\t1 Elm St\tSpringfield\tIL\t62701\n"
                                        "Bert\tBaker\t2 Oak Ave\tPortland\tOR\t97201\n"
                                        "Cara\tCole\t3 Pine Rd\tAustin\tTX\t73301\n";
  ASSERT_EQ(testsupport::RunCommand(testsupport::ProgramPath("make_database").string() + " '" +
                                    (databases / "Office.dbl").string() + "' < '" +
                                    (dir / "records.tsv").string() + "'"),
            0);
  const std::filesystem::path label = DescribedLabel("Sheet.lbl", kAddressSheet);
  Launch("moravella-labels", {(databases / "Office.dbl").string(), label.string()});
  const std::string window = MainWindow("^Moravella Labels : Sheet.lbl$");
  ASSERT_FALSE(window.empty()) << "the main window did not appear";
  PixelImage labelView;
  ASSERT_TRUE(x->WaitUntilDrawn(window, dir / "label.xwd", 4, &labelView));
  // Ctrl+P in the label view: the print view, its sheet filled from the database; the label
  // range is left as it comes.
  ASSERT_EQ(x->Run("xdotool windowfocus --sync " + window + " key ctrl+p"), 0);
  ASSERT_TRUE(WaitForChange(labelView, kPrintSheet, 500)) << "no print view";
  ASSERT_TRUE(x->WaitUntilDrawn(window, dir / "sheet.xwd", 4));

  // File > Print > Print with Data..., chosen by keys once the File menu is open.
  ASSERT_NO_FATAL_FAILURE(
      ChooseFromMenuByKeys(kFileMenuX, kFileMenuY, {130, 30, 340, 240}, "Up Right Return"));
  const std::filesystem::path all = dir / "all.pdf";
  PrintToFile(all);
  EXPECT_EQ(WaitForPdfText(all),
            "Anna Abbot 1 Elm St Springfield IL 62701 Bert Baker 2 Oak Ave Portland OR 97201 "
            "Cara Cole 3 Pine Rd Austin TX 73301");
  EXPECT_EQ(Barcodes(all), "AB12\n");

  // Ctrl+click skips the second position; Ctrl+P prints again: the records move on past it.
  PixelImage sheet;
  ASSERT_TRUE(Screen(&sheet));
  ASSERT_EQ(x->Run("xdotool mousemove " + std::to_string(kSecondLabelX) + " " +
                   std::to_string(kSecondLabelY) + " keydown ctrl click 1 keyup ctrl"),
            0);
  ASSERT_TRUE(WaitForChange(sheet, kPrintSheet, 50)) << "the position was not skipped";
  ASSERT_EQ(x->Run("xdotool windowfocus --sync " + window + " key ctrl+p"), 0);
  const std::filesystem::path skipped = dir / "skipped.pdf";
  PrintToFile(skipped);
  EXPECT_EQ(WaitForPdfText(skipped),
            "Anna Abbot 1 Elm St Springfield IL 62701 Bert Baker 2 Oak Ave Portland OR 97201 "
            "Cara Cole 3 Pine Rd Austin TX 73301");
  const PixelImage page = PdfPage(skipped);
  EXPECT_GT(InkPixels(page, LabelPosition(0, 0)), 100);
  EXPECT_EQ(InkPixels(page, LabelPosition(1, 0)), 0) << "the skipped position is not blank";
  EXPECT_GT(InkPixels(page, LabelPosition(2, 0)), 100);
  EXPECT_GT(InkPixels(page, LabelPosition(0, 1)), 100) << "the third record did not move on";
  EXPECT_EQ(InkPixels(page, LabelPosition(1, 1)), 0);
  // Printing and skipping positions (which the file does not keep) change nothing to save:
  // Ctrl+Q asks nothing.
  EXPECT_EQ(QuitWithCtrlQ(window), 0);
}

// 3,000 records print through GTK's print dialog with a progress window; its Cancel, clicked
// while the run goes on, stops the run: an alert says so, no file is left, and the program
// goes on (Ctrl+Q quits without a question: printing changed nothing).
TEST_F(ProgramWindow, CancelInTheProgressWindowStopsALongRunAndLeavesNoFile) {
  FreshHome home(dir / "home");
  const std::filesystem::path databases = dir / "home" / "data" / "moravella-labels" / "Databases";
  std::filesystem::create_directories(databases);
  {
    std::ofstream records(dir / "records.tsv");
    records << "3\t4\t7\t8\t9\t10\n";
    for (int i = 0; i < 3000; ++i)
      records << "First" << i << "\tLast" << i << "\t" << i << " Elm St\tSpringfield\tIL\t62701\n";
  }
  ASSERT_EQ(testsupport::RunCommand(testsupport::ProgramPath("make_database").string() + " '" +
                                    (databases / "Office.dbl").string() + "' < '" +
                                    (dir / "records.tsv").string() + "'"),
            0);
  const std::filesystem::path label = DescribedLabel("Sheet.lbl", kAddressSheet);
  Launch("moravella-labels", {(databases / "Office.dbl").string(), label.string()});
  const std::string window = MainWindow("^Moravella Labels : Sheet.lbl$");
  ASSERT_NO_FATAL_FAILURE(OpenPrintDialogThroughThePrintView(window));
  const std::filesystem::path out = dir / "long.pdf";
  PrintToFile(out);
  // The progress window counts the labels; its Cancel button sits at (258, 78) in it. It is
  // clicked at once: the run would end within seconds.
  const std::string progress = x->FindWindow("--name '^Printing$'");
  ASSERT_FALSE(progress.empty()) << "no progress window";
  ASSERT_EQ(x->Run("xdotool mousemove --window " + progress + " 258 78 click 1"), 0);
  ASSERT_TRUE(WaitUntilGone("^Printing$"));
  const std::string alert = OtherWindow(window);
  ASSERT_FALSE(alert.empty()) << "no word of the cancelled run";
  ASSERT_TRUE(x->WaitUntilDrawn(alert, dir / "alert.xwd", 4));
  ASSERT_EQ(x->Run("xdotool windowfocus --sync " + alert + " key Return"), 0);
  ASSERT_TRUE(WaitUntilClosed(alert)) << "the alert stayed";
  EXPECT_FALSE(std::filesystem::exists(out));
  for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
    EXPECT_EQ(entry.path().filename().string().find("long.pdf"), std::string::npos)
        << entry.path() << " was left";
  EXPECT_EQ(QuitWithCtrlQ(window), 0);
}

TEST_F(ProgramWindow, APrintRequestWritesTheWholeSheetWithoutRecords) {
  FreshHome home(dir / "home");
  const std::filesystem::path label = DescribedLabel("Sheet.lbl", kAddressSheet);
  Launch("moravella-labels", {"--print", label.string()});
  const std::filesystem::path out = dir / "request.pdf";
  PrintToFile(out);
  WaitForPdfText(out);
  std::string pages;
  ASSERT_EQ(testsupport::RunCommand("pdfinfo '" + out.string() + "' | grep '^Pages:'", &pages), 0);
  EXPECT_EQ(pages, "Pages:           1\n");
  // Every one of the 30 positions holds the label, its barcode readable.
  EXPECT_EQ(Barcodes(out), "AB12\n");
  const PixelImage page = PdfPage(out);
  for (int r = 0; r < 10; ++r)
    for (int c = 0; c < 3; ++c)
      EXPECT_GT(InkPixels(page, LabelPosition(c, r)), 100) << "column " << c << " row " << r;
  const std::string window = MainWindow("^Moravella Labels : J40065$");
  ASSERT_FALSE(window.empty()) << "the main window did not appear";
  EXPECT_EQ(QuitWithCtrlQ(window), 0);
}

// A print request for a database: its window in source view, the report dialog and the
// report's file chooser; the report written, the program ends by itself.
TEST_F(ProgramWindow, APrintRequestForADatabaseWritesItsReportAndEnds) {
  FreshHome home(dir / "home");
  std::ofstream(dir / "records.tsv") << "3\t4\n"
                                        "Anna\tAbbot\n"
                                        "Bert\tBaker\n";
  const std::filesystem::path office = dir / "Office.dbl";
  ASSERT_EQ(
      testsupport::RunCommand(testsupport::ProgramPath("make_database").string() + " '" +
                              office.string() + "' < '" + (dir / "records.tsv").string() + "'"),
      0);
  Launch("moravella-labels", {"--print", office.string()});
  const std::string report = x->FindWindow("--name '^Report$'");
  ASSERT_FALSE(report.empty()) << "the report dialog did not appear";
  ASSERT_TRUE(x->WaitUntilDrawn(report, dir / "report.xwd", 4));
  ASSERT_EQ(x->Run("xdotool windowfocus --sync " + report + " key Return"), 0);
  const std::string chooser = x->FindWindow("--name '^Save the report as:$'");
  ASSERT_FALSE(chooser.empty()) << "the report's chooser did not appear";
  ASSERT_TRUE(x->WaitUntilDrawn(chooser, dir / "chooser.xwd", 8));
  const std::filesystem::path out = dir / "office report.txt";
  ASSERT_EQ(
      x->Run("xdotool windowfocus --sync " + chooser + " key ctrl+a type '" + out.string() + "'"),
      0);
  ASSERT_EQ(x->Run("xdotool windowfocus --sync " + chooser + " key Return"), 0);
  EXPECT_EQ(testsupport::WaitFor(program, kWindowDeadline), 0) << "the program did not end";
  const std::string text = testsupport::ReadFileText(out);
  EXPECT_NE(text.find("Anna"), std::string::npos) << text;
  EXPECT_NE(text.find("Baker"), std::string::npos) << text;
}

// The paper follows the sheet, whatever the locale's paper: printed from the window (Ctrl+P to
// the print view, Ctrl+P again to GTK's dialog), US Letter's 5160 comes on Letter whole, and
// the start format J40065 on A4, under the C locale (A4) and English (US) (Letter).
struct PaperCase {
  const char* locale;
  const char* format;  // "J40065": the start document; else a saved label of that format
  const char* pageSize;
};

class ProgramWindowPaper : public ProgramWindow, public ::testing::WithParamInterface<PaperCase> {
 protected:
  void SetUp() override {
    ProgramWindow::SetUp();
    const char* old = std::getenv("LC_ALL");
    if (old) oldLocale_ = old;
    setenv("LC_ALL", GetParam().locale, 1);
  }
  void TearDown() override {
    ProgramWindow::TearDown();
    if (oldLocale_)
      setenv("LC_ALL", oldLocale_->c_str(), 1);
    else
      unsetenv("LC_ALL");
  }

 private:
  std::optional<std::string> oldLocale_;
};

TEST_P(ProgramWindowPaper, PrintingFromTheWindowPutsTheSheetOnItsOwnPaper) {
  const PaperCase& c = GetParam();
  FreshHome home(dir / "home");
  std::string title = "J40065";
  if (std::string(c.format) != "J40065") {
    title = "Sheet.lbl";
    const std::string sheet = kAddressSheet;
    Launch("moravella-labels",
           {DescribedLabel(title, "format " + std::string(c.format) +
                                      sheet.substr(sheet.find(' ', sheet.find(' ') + 1)))
                .string()});
  } else {
    Launch("moravella-labels", {});
  }
  const std::string window = MainWindow("^Moravella Labels : " + title + "$");
  ASSERT_NO_FATAL_FAILURE(OpenPrintDialogThroughThePrintView(window));
  const std::filesystem::path out = dir / "paper.pdf";
  PrintToFile(out);
  std::string size;
  ASSERT_TRUE(testsupport::WaitUntil(
      [&] {
        return testsupport::RunCommand("pdfinfo '" + out.string() + "' | grep '^Page size:'",
                                       &size) == 0;
      },
      kWindowDeadline))
      << "no PDF";
  // "Page size:  W x H pts", the gap before the size as pdfinfo aligns it.
  const size_t from = size.find_first_not_of(' ', size.find(':') + 1);
  EXPECT_EQ(size.substr(from, size.find(" pts") - from), c.pageSize);
  if (title == "Sheet.lbl") {
    // Every position holds its label, the third column's and the last row's too.
    const PixelImage page = PdfPage(out);
    for (int r = 0; r < 10; ++r)
      for (int col = 0; col < 3; ++col)
        EXPECT_GT(InkPixels(page, LabelPosition(col, r)), 100) << "column " << col << " row " << r;
  }
  EXPECT_EQ(QuitWithCtrlQ(window), 0);
}

INSTANTIATE_TEST_SUITE_P(Locales, ProgramWindowPaper,
                         ::testing::Values(PaperCase{"C", "5160", "612 x 792"},
                                           PaperCase{"C", "J40065", "595 x 842"},
                                           PaperCase{"en_US.UTF-8", "5160", "612 x 792"},
                                           PaperCase{"en_US.UTF-8", "J40065", "595 x 842"}),
                         [](const ::testing::TestParamInfo<PaperCase>& info) {
                           return std::string(info.param.locale[0] == 'C' ? "C" : "EnUs") + "_" +
                                  info.param.format;
                         });

TEST_F(ProgramWindow, SaveAsWritesPostScriptAndAsksBeforeReplacingAFile) {
  FreshHome home(dir / "home");
  const std::filesystem::path label = DescribedLabel("Sheet.lbl", kAddressSheet);
  const std::filesystem::path myLabels = label.parent_path();
  Launch("moravella-labels", {label.string()});
  const std::string window = MainWindow("^Moravella Labels : Sheet.lbl$");
  ASSERT_FALSE(window.empty()) << "the main window did not appear";
  ASSERT_TRUE(x->WaitUntilDrawn(window, dir / "started.xwd", 4));
  // Alt+P chooses the PostScript radio, which names the file Sheet.ps.
  ChooseFromMenu(kFileMenuX, kFileMenuY, kSaveAsItem, false);
  std::string chooser = x->FindWindow("--name '^Save the label as:$'");
  ASSERT_FALSE(chooser.empty()) << "the save dialog did not appear";
  ASSERT_TRUE(x->WaitUntilDrawn(chooser, dir / "chooser.xwd", 8));
  ASSERT_EQ(x->Run("xdotool windowfocus --sync " + chooser + " key alt+p"), 0);
  ASSERT_EQ(x->Run("xdotool windowfocus --sync " + chooser + " key Return"), 0);
  const std::filesystem::path ps = myLabels / "Sheet.ps";
  ASSERT_TRUE(testsupport::WaitUntil([&] { return std::filesystem::exists(ps); }, kWindowDeadline))
      << "no PostScript file";
  ASSERT_TRUE(WaitUntilGone("^Save the label as:$"));
  const std::string png = (dir / "ps.png").string();
  ASSERT_EQ(testsupport::RunCommand("gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=png16m -r72 "
                                    "-sOutputFile=" +
                                    png + " '" + ps.string() + "'"),
            0);
  PixelImage rendered;
  ASSERT_EQ(ReadPng(png, &rendered), noErr);
  EXPECT_GT(InkPixels(rendered, {0, 0, rendered.width, rendered.height}), 200);

  // "other.ps" typed with the label kind is the label document other.lbl, which exists: the
  // question comes, and Cancel there and in the dialog leaves the file as it was.
  const std::string different = "a different file\n";
  std::ofstream(myLabels / "other.lbl") << different;
  ChooseFromMenu(kFileMenuX, kFileMenuY, kSaveAsItem, false);
  chooser = x->FindWindow("--name '^Save the label as:$'");
  ASSERT_FALSE(chooser.empty()) << "the save dialog did not appear";
  ASSERT_TRUE(x->WaitUntilDrawn(chooser, dir / "chooser.xwd", 8));
  ASSERT_EQ(x->Run("xdotool windowfocus --sync " + chooser + " key ctrl+a type other.ps"), 0);
  ASSERT_EQ(x->Run("xdotool windowfocus --sync " + chooser + " key Return"), 0);
  const std::string ask = x->FindWindow("--name '^Replace File$'");
  ASSERT_FALSE(ask.empty()) << "replacing other.lbl was not asked";
  ASSERT_EQ(x->Run("xdotool windowfocus --sync " + ask + " key Escape"), 0);
  ASSERT_TRUE(WaitUntilGone("^Replace File$"));
  ASSERT_EQ(x->Run("xdotool windowfocus --sync " + chooser + " key Escape"), 0);
  ASSERT_TRUE(WaitUntilGone("^Save the label as:$"));
  EXPECT_EQ(testsupport::ReadFileText(myLabels / "other.lbl"), different);
  EXPECT_FALSE(std::filesystem::exists(myLabels / "other.ps"));
  EXPECT_EQ(QuitWithCtrlQ(window), 0);
}

// The strip's text tool and arrow; the format bar's size field and centring button; the text
// frame the test draws on the label, and a point in the middle of its text.
constexpr int kTextToolX = 244, kTextToolY = 137, kArrowX = 244, kArrowY = 110;
constexpr DrawnBox kSizeField{386, 72, 418, 90};
constexpr int kSizeFieldX = 401, kSizeFieldY = 81, kCentreX = 558, kCentreY = 81;
constexpr DrawnBox kTextFrame{578, 328, 722, 402};
constexpr int kInTextX = 620, kInTextY = 345;

// The words pdftotext finds on a PDF's first page with their boxes, in points from the top left.
struct PdfWord {
  std::string text;
  double left, top, right, bottom;
};
std::vector<PdfWord> WordsOf(const std::filesystem::path& pdf) {
  std::string html;
  testsupport::RunCommand("pdftotext -bbox -f 1 -l 1 '" + pdf.string() + "' -", &html);
  std::vector<PdfWord> words;
  std::istringstream lines(html);
  for (std::string line; std::getline(lines, line);) {
    PdfWord w;
    char text[256] = {0};
    if (std::sscanf(line.c_str(),
                    " <word xMin=\"%lf\" yMin=\"%lf\" xMax=\"%lf\" yMax=\"%lf\">%255[^<]", &w.left,
                    &w.top, &w.right, &w.bottom, text) == 5) {
      w.text = text;
      words.push_back(w);
    }
  }
  return words;
}

void ProgramWindow::StartWithATextBox(std::string& window, PixelImage& shot) {
  Launch("moravella-labels", {});
  window = MainWindow("^Moravella Labels : J40065$");
  ASSERT_FALSE(window.empty()) << "the main window did not appear";
  ASSERT_TRUE(x->WaitUntilDrawn(window, dir / "started.xwd", 4, &shot));
  ASSERT_EQ(x->Run("xdotool mousemove " + std::to_string(kTextToolX) + " " +
                   std::to_string(kTextToolY) + " click 1"),
            0);
  ASSERT_EQ(x->Run("xdotool mousemove 580 330 mousedown 1 mousemove 650 360 mousemove 720 400 "
                   "mouseup 1"),
            0);
  ASSERT_TRUE(WaitForChange(shot, kTextFrame, 100)) << "no text frame was drawn";
  ASSERT_TRUE(Screen(&shot));
}

TEST_F(ProgramWindow, TheArrowsTextFrameTakesBoldSizeAndCentringOverAllItsText) {
  FreshHome home(dir / "home");
  std::string window;
  PixelImage shot;
  ASSERT_NO_FATAL_FAILURE(StartWithATextBox(window, shot));
  ASSERT_EQ(x->Run("xdotool windowfocus --sync " + window + " type 'Hello world'"), 0);
  ASSERT_TRUE(WaitForChange(shot, kTextFrame, 40)) << "the typing did not show";
  // The arrow, once its button shows it chosen (a button tracks the mouse until it is
  // released), takes the frame over with its handles; a click beside the label drops it, and a
  // click in the middle of the text chooses it again.
  ASSERT_TRUE(Screen(&shot));
  ASSERT_EQ(x->Run("xdotool mousemove " + std::to_string(kArrowX) + " " + std::to_string(kArrowY) +
                   " click 1"),
            0);
  ASSERT_TRUE(WaitForChange(shot, {232, 100, 256, 122}, 20)) << "the arrow was not chosen";
  ASSERT_TRUE(x->WaitUntilDrawn(window, dir / "arrow.xwd", 4, &shot));
  ASSERT_EQ(x->Run("xdotool mousemove 450 520 click 1"), 0);
  ASSERT_TRUE(WaitForChange(shot, {574, 324, 726, 406}, 8)) << "the frame was not dropped";
  ASSERT_TRUE(x->WaitUntilDrawn(window, dir / "dropped.xwd", 4, &shot));
  ASSERT_EQ(x->Run("xdotool mousemove " + std::to_string(kInTextX) + " " +
                   std::to_string(kInTextY) + " click 1"),
            0);
  ASSERT_TRUE(WaitForChange(shot, {574, 324, 726, 406}, 8)) << "the frame was not chosen";
  // Ctrl+B, then 30 typed into the emptied size field with Return, then the centring.
  ASSERT_TRUE(x->WaitUntilDrawn(window, dir / "chosen.xwd", 4, &shot));
  ASSERT_EQ(x->Run("xdotool windowfocus --sync " + window + " key ctrl+b"), 0);
  ASSERT_TRUE(WaitForChange(shot, kTextFrame, 20)) << "Ctrl+B did not show";
  ASSERT_TRUE(x->WaitUntilDrawn(window, dir / "bold.xwd", 4, &shot));
  ASSERT_EQ(x->Run("xdotool mousemove " + std::to_string(kSizeFieldX) + " " +
                   std::to_string(kSizeFieldY) + " click 1"),
            0);
  ASSERT_TRUE(WaitForChange(shot, kSizeField, 10)) << "the size field took no keys";
  ASSERT_TRUE(Screen(&shot));
  ASSERT_EQ(x->Run("xdotool key BackSpace BackSpace BackSpace Delete Delete Delete type 30"), 0);
  ASSERT_EQ(x->Run("xdotool key Return"), 0);
  ASSERT_TRUE(WaitForChange(shot, kTextFrame, 100)) << "the size did not show";
  ASSERT_TRUE(x->WaitUntilDrawn(window, dir / "sized.xwd", 4, &shot));
  ASSERT_EQ(x->Run("xdotool mousemove " + std::to_string(kCentreX) + " " +
                   std::to_string(kCentreY) + " click 1"),
            0);
  ASSERT_TRUE(WaitForChange(shot, kTextFrame, 100)) << "the centring did not show";
  const std::filesystem::path saved = SaveAsInMyLabels("Styled");
  ASSERT_FALSE(saved.empty()) << "the save dialog did not appear";
  ASSERT_TRUE(testsupport::WaitUntil(
      [&] {
        return std::filesystem::exists(saved) &&
               NameOf(*x, window) == "Moravella Labels : Styled.lbl";
      },
      kWindowDeadline))
      << "the label was not saved";
  EXPECT_EQ(QuitWithCtrlQ(window), 0);

  // The file reopened: every run of the story is 30 points and bold (face bit 1); its runs read
  // START:LEN:FONT:SIZE:FACE.
  std::string dump;
  std::ofstream(dir / "dump.txt") << "dump\nquit\n";
  ASSERT_EQ(x->Run(testsupport::ProgramPath("edit_page").string() + " '" + saved.string() +
                       "' < '" + (dir / "dump.txt").string() + "'",
                   &dump),
            0);
  const size_t at = dump.find(" runs=");
  ASSERT_NE(at, std::string::npos) << dump;
  std::istringstream runs(dump.substr(at + 6, dump.find(' ', at + 6) - at - 6));
  int count = 0;
  for (std::string run; std::getline(runs, run, ',');) {
    int start, length, font, size, face;
    ASSERT_EQ(std::sscanf(run.c_str(), "%d:%d:%d:%d:%d", &start, &length, &font, &size, &face), 5)
        << run;
    EXPECT_EQ(size, 30) << run;
    EXPECT_EQ(face & 1, 1) << run;
    ++count;
  }
  EXPECT_GE(count, 1);
  EXPECT_NE(dump.find("text=\"Hello world\""), std::string::npos) << dump;

  // Its PostScript, made PDF by Ghostscript: the font is a bold one; the first word's box is
  // 0.733 of its size high, as pdftotext measures this font (22 for 30 points, 8.8 for 12); and
  // its middle is the frame's, the page's corner lying at the printable area's, 30 points in.
  const std::filesystem::path ps = dir / "styled.ps", pdf = dir / "styled.pdf";
  ASSERT_EQ(testsupport::RunCommand(testsupport::ProgramPath("label_file").string() + " ps '" +
                                    saved.string() + "' '" + ps.string() + "'"),
            0);
  ASSERT_EQ(testsupport::RunCommand("gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=pdfwrite "
                                    "-sOutputFile='" +
                                    pdf.string() + "' '" + ps.string() + "'"),
            0);
  std::string fonts;
  ASSERT_EQ(testsupport::RunCommand("pdffonts '" + pdf.string() + "'", &fonts), 0);
  EXPECT_NE(fonts.find("Bold"), std::string::npos) << fonts;
  const std::vector<PdfWord> words = WordsOf(pdf);
  ASSERT_FALSE(words.empty());
  EXPECT_EQ(words[0].text, "Hello");
  EXPECT_NEAR(words[0].bottom - words[0].top, 0.733 * 30, 1.5);
  int left = 0, width = 0;
  const size_t frame = dump.find("kind=5");
  ASSERT_NE(frame, std::string::npos);
  ASSERT_EQ(std::sscanf(dump.c_str() + dump.find(" h=", frame), " h=%d height=%*d width=%d", &left,
                        &width),
            2);
  EXPECT_NEAR((words[0].left + words[0].right) / 2, 30 + left + width / 2.0, 3);
}

// File > Export Text on a new document's typed text: GTK's chooser proposes the document's
// name ending in ".txt" in "My Labels", Return takes it, and Python reads the file as UTF-8 with
// line feeds, "Café" typed on a French keyboard as it was typed.
constexpr DrawnBox kExportTextItem{150, 205, 250, 223};

TEST_F(ProgramWindow, ExportTextWritesTheTypedTextAsUtf8InTheDocumentsNameDotTxt) {
  FreshHome home(dir / "home");
  std::string window;
  PixelImage shot;
  ASSERT_NO_FATAL_FAILURE(StartWithATextBox(window, shot));
  // A French keyboard has a key for "é". On the US one xdotool would bind it to a spare key for
  // the moment of the press, and a program slow to read the changed map finds it unbound.
  ASSERT_EQ(x->Run("setxkbmap fr"), 0);
  for (const char* keys : {"type 'Café'", "key Return", "type 'Line two'"})
    ASSERT_EQ(x->Run("xdotool windowfocus --sync " + window + " " + keys), 0) << keys;
  ASSERT_TRUE(WaitForChange(shot, kTextFrame, 60)) << "the typing did not show";
  ASSERT_TRUE(x->WaitUntilDrawn(window, dir / "typed.xwd", 4));
  ChooseFromMenu(kFileMenuX, kFileMenuY, kExportTextItem, false);
  const std::string chooser = x->FindWindow("--name '^Export the text as:$'");
  ASSERT_FALSE(chooser.empty()) << "the chooser did not appear";
  ASSERT_TRUE(x->WaitUntilDrawn(chooser, dir / "chooser.xwd", 8));
  ASSERT_EQ(x->Run("xdotool windowfocus --sync " + chooser + " key Return"), 0);
  const std::filesystem::path written =
      dir / "home" / "data" / "moravella-labels" / "My Labels" / "J40065.txt";
  ASSERT_TRUE(testsupport::WaitUntil(
      [&] { return std::filesystem::exists(written) && WaitUntilGone("^Export the text as:$"); },
      kWindowDeadline))
      << "no " << written;
  std::string read;
  EXPECT_EQ(
      testsupport::RunCommand("python3 -c 'import sys; t = open(sys.argv[1], encoding=\"utf-8\", "
                              "newline=\"\").read(); print(t.split(\"\\n\"))' " +
                                  testsupport::ShellQuote(written.string()),
                              &read),
      0)
      << read;
  EXPECT_EQ(read, "['Café', 'Line two', '']\n");
}

// Ten times: the start lists the fonts on a thread of its own, which a start that changed the
// locale or the environment under it would crash now and then.
TEST_F(ProgramWindow, ToldToQuitAfterItsFirstFrameItEndsByItself) {
  FreshHome home(dir / "home");
  for (int start = 0; start < 10; ++start) {
    Launch("moravella-labels", {"--quit-after-first-draw"});
    ASSERT_EQ(testsupport::WaitFor(program, kWindowDeadline), 0) << "start " << start;
  }
}

// A plain click opens each pop-up of the main window, which stays open (the mouse moving over
// its items highlights them) until an item is clicked; the item takes effect.
TEST_F(ProgramWindow, APlainClickOpensEachPopUpAndAClickOnAnItemChoosesIt) {
  FreshHome home(dir / "home");
  Launch("moravella-labels", {});
  const std::string window = MainWindow("^Moravella Labels : J40065$");
  ASSERT_FALSE(window.empty()) << "the main window did not appear";
  ASSERT_TRUE(x->WaitUntilDrawn(window, dir / "started.xwd", 4));
  ChooseFromEachPopUp(window, 0, 0);
  EXPECT_EQ(QuitWithCtrlQ(window), 0);
}

// Under a window manager, which frames the window with a title bar, the program's first start
// fills the screen below the title bar down to 40 pixels above its bottom, and started three
// times it comes back each time where it was left, on the screen.
TEST_F(ProgramWindow, UnderAWindowManagerEachStartOpensWhereTheLastEnded) {
  if (!testsupport::HaveCommand("openbox")) GTEST_SKIP() << "openbox is not installed";
  FreshHome home(dir / "home");
  const pid_t manager = StartWindowManager();
  ASSERT_GT(manager, 0) << "the window manager did not start";
  // GTK's critical warnings end the program: the menu bar was once placed before its window
  // had its size.
  setenv("G_DEBUG", "fatal-criticals", 1);
  std::vector<std::map<std::string, int>> places;
  for (int start = 0; start < 3; ++start) {
    Launch("moravella-labels", {});
    const std::string window = WideMainWindow();
    ASSERT_FALSE(window.empty()) << "the main window did not appear";
    ASSERT_TRUE(x->WaitUntilDrawn(window, dir / "started.xwd", 4));
    places.push_back(GeometryOf(*x, window));
    const FramedPlace framed = FramedPlaceOf(*x, window);
    EXPECT_GT(framed.top, 0) << "start " << start << ": the window manager gave a title bar";
    // The frame's top-left at the screen's, its right edge at the screen's; the window (menu
    // bar and content) ends 40 pixels above the screen's bottom.
    EXPECT_EQ(framed.y - framed.top, 0) << "start " << start;
    EXPECT_EQ(framed.x - framed.left, 0) << "start " << start;
    EXPECT_EQ(framed.x + framed.width + framed.right, 1024) << "start " << start;
    EXPECT_EQ(framed.y + framed.height, 768 - 40) << "start " << start;
    EXPECT_LE(places.back()["Y"] + places.back()["HEIGHT"], 768) << "start " << start;
    EXPECT_EQ(QuitWithCtrlQ(window), 0);
  }
  for (const char* value : {"X", "Y", "WIDTH", "HEIGHT"}) {
    EXPECT_EQ(places[1][value], places[0][value]) << value;
    EXPECT_EQ(places[2][value], places[0][value]) << value;
  }
  testsupport::Stop(manager);
}

// Under a window manager the content lies below the manager's title bar: a click still lands
// where the pointer is, so a plain click on each pop-up opens it and its items are chosen there.
TEST_F(ProgramWindow, UnderAWindowManagerAClickLandsUnderThePointer) {
  if (!testsupport::HaveCommand("openbox")) GTEST_SKIP() << "openbox is not installed";
  FreshHome home(dir / "home");
  pid_t manager = 0;
  std::string window;
  ASSERT_NO_FATAL_FAILURE(StartUnderAWindowManager(&manager, &window));
  const FramedPlace framed = FramedPlaceOf(*x, window);
  ASSERT_GT(framed.top, 0) << "the window manager gave no title bar";
  ChooseFromEachPopUp(window, framed.x, framed.y);
  EXPECT_EQ(QuitWithCtrlQ(window), 0);
  testsupport::Stop(manager);
}

// The window manager sizes the main window down as a person asks, maximises it on a
// double-click on its title bar and gives it its size back on the next: the window once asked
// for its whole size as its least one.
TEST_F(ProgramWindow, UnderAWindowManagerTheWindowIsSizedDownMaximisedAndRestored) {
  if (!testsupport::HaveCommand("openbox")) GTEST_SKIP() << "openbox is not installed";
  FreshHome home(dir / "home");
  pid_t manager = 0;
  std::string window;
  ASSERT_NO_FATAL_FAILURE(StartUnderAWindowManager(&manager, &window));
  const auto sized = [&](auto wanted) {
    return testsupport::WaitUntil(
        [&] {
          std::map<std::string, int> now = GeometryOf(*x, window);
          return wanted(now["WIDTH"], now["HEIGHT"]);
        },
        std::chrono::seconds(10));
  };
  ASSERT_EQ(x->Run("xdotool windowsize " + window + " 800 600"), 0);
  ASSERT_TRUE(sized([](int w, int h) { return w == 800 && h == 600; })) << "not sized down";
  PixelImage small;
  ASSERT_TRUE(x->WaitUntilDrawn(window, dir / "small.xwd", 4, &small));
  EXPECT_EQ(small.width, 800);
  const FramedPlace framed = FramedPlaceOf(*x, window);
  ASSERT_GT(framed.top, 0) << "the window manager gave no title bar";
  const std::string titleBar =
      std::to_string(framed.x + 300) + " " + std::to_string(framed.y - framed.top / 2);
  ASSERT_EQ(x->Run("xdotool mousemove " + titleBar + " click --repeat 2 --delay 80 1"), 0);
  ASSERT_TRUE(sized([](int w, int h) { return w > 1000 && h > 650; })) << "not maximised";
  ASSERT_EQ(x->Run("xdotool mousemove " + titleBar + " click --repeat 2 --delay 80 1"), 0);
  EXPECT_TRUE(sized([](int w, int h) { return w == 800 && h == 600; })) << "not restored";
  EXPECT_EQ(QuitWithCtrlQ(window), 0);
  testsupport::Stop(manager);
}

}  // namespace
