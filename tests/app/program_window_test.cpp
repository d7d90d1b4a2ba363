// End to end under a private X server, on a fresh home: the program shows its splash screen and
// then its main window across the whole screen, ending 40 pixels above the screen's bottom,
// with a label document on the start format "J40065"; Down in the format list makes a document
// on the next format; Ctrl+Q quits; the program comes back at the same place and opens the
// label document named on its command line. A print request opens GTK's print dialog; told to
// quit after its first frame, the program ends by itself.
// The rectangle tool draws a rectangle on the new label, which File > Save As saves into
// "My Labels" through GTK's file chooser; the program started on that file shows the rectangle.
// In source view a double click on a database in the browser opens the database window.
#include <algorithm>
#include <map>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "platform/PngIO.h"
#include "support/Xvfb.h"

namespace {

using testsupport::kWindowDeadline;

// The folders a fresh user would have, in the test's own folder, while the test runs.
class FreshHome {
 public:
  explicit FreshHome(const std::filesystem::path& home)
      : home_("HOME", home),
        config_("XDG_CONFIG_HOME", home / "config"),
        data_("XDG_DATA_HOME", home / "data"),
        runtime_("XDG_RUNTIME_DIR", home / "runtime") {}

 private:
  testsupport::ScopedEnvFolder home_, config_, data_, runtime_;
};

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

// Where the test draws its rectangle: about the middle of the label view.
struct DrawnBox {
  int left, top, right, bottom;
};
constexpr DrawnBox kDrawn{610, 340, 691, 391};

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
  int QuitWithCtrlQ(const std::string& window) {
    EXPECT_EQ(x->Run("xdotool windowfocus --sync " + window + " key ctrl+q"), 0);
    return testsupport::WaitFor(program, kWindowDeadline);
  }
  // The screen now.
  bool Screen(PixelImage* image) {
    const std::string png = (dir / "screen.png").string();
    return x->Run("import -window root " + png) == 0 && ReadPng(png, image) == noErr;
  }
  // Waits until at least `change` pixels of `box` differ from the screen `before`.
  bool WaitForChange(const PixelImage& before, const DrawnBox& box, int change) {
    return testsupport::WaitUntil(
        [&] {
          PixelImage shot;
          return Screen(&shot) && ChangedPixels(before, shot, box) >= change;
        },
        kWindowDeadline);
  }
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
};

// The File menu's title in the menu bar, its item "Save As..." once it is open; the mode pop-up
// and its item "Sources"; the browser's second row; the database window's Last Name editor.
constexpr int kFileMenuX = 146, kFileMenuY = 12;
constexpr DrawnBox kSaveAsItem{150, 104, 230, 122};
constexpr int kModePopUpX = 511, kModePopUpY = 44;
constexpr DrawnBox kSourcesItem{466, 40, 530, 58};
constexpr int kSecondRowX = 25, kSecondRowY = 199;
constexpr DrawnBox kLastNameEditor{520, 112, 620, 126};

TEST_F(ProgramWindow, StartsAcrossTheScreenPicksAFormatByKeyQuitsAndComesBackAsLeft) {
  FreshHome home(dir / "home");
  Launch("moravella-labels", {});
  // The About box comes first, as the splash screen; the main window follows, with a label
  // document on the start format.
  std::string window = MainWindow("^Moravella Labels : J40065$");
  ASSERT_FALSE(window.empty()) << "the main window did not appear";
  PixelImage image;
  ASSERT_TRUE(x->WaitUntilDrawn(window, dir / "started.png", 4, &image));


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
  ASSERT_TRUE(x->WaitUntilDrawn(window, dir / "picked.png", 4, &picked));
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
        const std::string png = (dir / "drawn.png").string();
        if (x->Run("import -window " + window + " " + png) != 0 || ReadPng(png, &shot) != noErr)
          return false;
        blackAfter = BlackPixels(shot, kDrawn);
        return blackAfter >= blackBefore + 2 * (70 + 40);
      },
      kWindowDeadline))
      << "dark pixels in the drawn box: " << blackBefore << " before, " << blackAfter << " after";

  // File > Save As: GTK's chooser starts in "My Labels" with the format's name proposed; a
  // name typed over it and Return save the label there as a label document.
  const std::filesystem::path myLabels = dir / "home" / "data" / "moravella-labels" / "My Labels";
  std::filesystem::create_directories(myLabels);
  ChooseFromMenu(kFileMenuX, kFileMenuY, kSaveAsItem, false);
  const std::string chooser = x->FindWindow("--name '^Save the label as:$'");
  ASSERT_FALSE(chooser.empty()) << "the save dialog did not appear";
  ASSERT_TRUE(x->WaitUntilDrawn(chooser, dir / "chooser.png", 8));
  ASSERT_EQ(x->Run("xdotool windowfocus --sync " + chooser + " key ctrl+a type Shop"), 0);
  ASSERT_EQ(x->Run("xdotool windowfocus --sync " + chooser + " key Return"), 0);
  const std::filesystem::path saved = myLabels / "Shop.lbl";
  EXPECT_TRUE(testsupport::WaitUntil(
      [&] {
        return std::filesystem::exists(saved) && NameOf(*x, window) == "Moravella Labels : Shop.lbl";
      },
      kWindowDeadline))
      << "the label was not saved as " << saved << "; the title reads " << NameOf(*x, window);

  EXPECT_EQ(QuitWithCtrlQ(window), 0);
  // The file holds the page and the rectangle, no text.
  std::string check;
  EXPECT_EQ(testsupport::RunCommand(testsupport::ProgramPath("label_file").string() + " check '" +
                                        saved.string() + "'",
                                    &check),
            0);
  EXPECT_EQ(check.substr(0, check.find('\n')), "ok 1 1 0");

  // Started again with the saved label named: the same place, the label open at the view it
  // was closed with, its rectangle drawn.
  Launch("moravella-labels", {saved.string()});
  window = MainWindow("^Moravella Labels : Shop.lbl$");
  ASSERT_FALSE(window.empty()) << "the saved label was not opened";
  PixelImage reopened;
  ASSERT_TRUE(x->WaitUntilDrawn(window, dir / "reopened.png", 4, &reopened));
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
  ASSERT_TRUE(x->WaitUntilDrawn(window, dir / "started.png", 4));
  // The mode pop-up's "Sources": the browser lists the address book and the database.
  PixelImage labels;
  ASSERT_TRUE(Screen(&labels));
  ChooseFromMenu(kModePopUpX, kModePopUpY, kSourcesItem, true);
  ASSERT_TRUE(WaitForChange(labels, {0, 190, 120, 208}, 20)) << "no second database row";
  PixelImage sources;
  ASSERT_TRUE(x->WaitUntilDrawn(window, dir / "sources.png", 4, &sources));
  EXPECT_LT(InkPixels(sources, kLastNameEditor), 20);
  // A double click on "Office.dbl": its window fills the main view, its record shown, and the
  // name dialog asks for the files' new name.
  ASSERT_EQ(x->Run("xdotool mousemove " + std::to_string(kSecondRowX) + " " +
                   std::to_string(kSecondRowY) + " click --repeat 2 --delay 80 1"),
            0);
  const std::string rename = x->FindWindow("--name '^Rename Database$'");
  ASSERT_FALSE(rename.empty()) << "the rename dialog did not appear";
  ASSERT_TRUE(x->WaitUntilDrawn(rename, dir / "rename.png", 4));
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
  ASSERT_TRUE(x->WaitUntilDrawn(window, dir / "database.png", 8, &opened));
  EXPECT_GE(InkPixels(opened, {270, 100, 730, 600}), 2000);
  EXPECT_EQ(QuitWithCtrlQ(window), 0);
}

TEST_F(ProgramWindow, APrintRequestOpensThePrintDialogAndCancellingItKeepsTheProgram) {
  FreshHome home(dir / "home");
  const std::filesystem::path saved = SavedLabel("Shop.lbl");
  Launch("moravella-labels", {"--print", saved.string()});
  const std::string dialog = x->FindWindow("--name '^Print$'");
  ASSERT_FALSE(dialog.empty()) << "the print dialog did not appear";
  ASSERT_TRUE(x->WaitUntilDrawn(dialog, dir / "print.png", 8));
  ASSERT_EQ(x->Run("xdotool windowfocus --sync " + dialog + " key Escape"), 0);
  // The document printed was one of its own: the start format's stays open.
  const std::string window = MainWindow("^Moravella Labels : J40065$");
  ASSERT_FALSE(window.empty()) << "the main window did not appear";
  EXPECT_EQ(QuitWithCtrlQ(window), 0);
}

TEST_F(ProgramWindow, ToldToQuitAfterItsFirstFrameItEndsByItself) {
  FreshHome home(dir / "home");
  Launch("moravella-labels", {"--quit-after-first-draw"});
  EXPECT_EQ(testsupport::WaitFor(program, kWindowDeadline), 0);
}

}  // namespace
