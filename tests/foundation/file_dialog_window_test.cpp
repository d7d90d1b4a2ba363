// The file dialogs in real GTK choosers under Xvfb, driven by xdotool: a typed path and Return
// choose, Escape cancels, and the image chooser previews the selected image. A chooser is found
// by its title: GTK keeps hidden helper windows of the same class.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/PngIO.h"
#include "support/Xvfb.h"

namespace {

namespace fs = std::filesystem;
using testsupport::kWindowDeadline;

class FileDialogWindow : public testsupport::RealWindowTest {
 protected:
  // Runs file_dialog with its reply going to a file; the chooser titled `title`, once drawn
  // (keys sent before that may reach widgets GTK has not made yet). The program's home is
  // home/ of the test's folder, so its recent files and its home folder are the test's own.
  // The chooser is made smaller than the server's screen, so that its preview shows.
  std::string Start(const std::string& args, const std::string& title) {
    reply_ = dir / "reply.txt";
    fs::create_directories(home());
    program = testsupport::Spawn({"sh", "-c",
                                  "HOME='" + home().string() + "' exec '" +
                                      testsupport::ProgramPath("file_dialog").string() + "' " +
                                      args + " > '" + reply_.string() + "'"},
                                 x->display());
    const std::string window = x->FindWindow("--name '^" + title + "$'");
    if (window.empty()) return window;
    EXPECT_EQ(x->Run("xdotool windowsize --sync " + window + " 1000 700"), 0);
    EXPECT_TRUE(x->WaitUntilDrawn(window, dir / "shown.xwd", 8));
    return window;
  }
  void Keys(const std::string& window, const std::string& actions) {
    ASSERT_EQ(x->Run("xdotool windowfocus --sync " + window + " " + actions), 0) << actions;
  }
  // Sends keys that open part of the chooser, then waits until it shows and has settled:
  // keys sent while GTK is still making it are lost.
  void KeysThatChangeTheWindow(const std::string& window, const std::string& actions) {
    PixelImage before, now;
    ASSERT_TRUE(x->WaitUntilDrawn(window, dir / "before.xwd", 8, &before));
    Keys(window, actions);
    const fs::path shot = dir / "after.xwd";
    ASSERT_TRUE(x->WaitUntilChanged(window, shot, before, &now)) << actions << " changed nothing";
    ASSERT_TRUE(x->WaitUntilDrawn(window, shot, 8));
  }
  fs::path home() const { return dir / "home"; }
  std::string Reply() const {
    std::ifstream in(reply_);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  fs::path reply_;
};

TEST_F(FileDialogWindow, OpenByTypedPathAndCancelByEscape) {
  const fs::path label = dir / "Sheet.lbl";
  testsupport::WriteFileBytes(label, {1, 2, 3});
  std::string window = Start("open", "Open");
  ASSERT_FALSE(window.empty()) << "the open chooser did not appear";
  KeysThatChangeTheWindow(window, "key ctrl+l");
  KeysThatChangeTheWindow(window, "type --delay 20 '" + label.string() + "'");
  Keys(window, "key Return");
  EXPECT_EQ(testsupport::WaitFor(program, kWindowDeadline), 0);
  EXPECT_EQ(Reply(), "good=1 replacing=0 path=" + label.string() + "\n");

  window = Start("open", "Open");
  ASSERT_FALSE(window.empty()) << "the open chooser did not appear";
  Keys(window, "key Escape");
  EXPECT_EQ(testsupport::WaitFor(program, kWindowDeadline), 1);
  EXPECT_EQ(Reply(), "good=0 replacing=0 path=\n");
}

TEST_F(FileDialogWindow, SaveAsByTypedPath) {
  const std::string window = Start("save-as Sheet.lbl", "Save the label as:");
  ASSERT_FALSE(window.empty()) << "the save-as chooser did not appear";
  const fs::path target = dir / "Sheet.lbl";
  Keys(window, "key ctrl+a type --delay 20 '" + target.string() + "'");
  Keys(window, "key Return");
  EXPECT_EQ(testsupport::WaitFor(program, kWindowDeadline), 0);
  EXPECT_EQ(Reply(), "good=1 replacing=0 path=" + target.string() + "\nkind=PUBL preview=0\n");
}

// The chooser's preview shows the selected image, fitted: a red area appears in the window.
TEST_F(FileDialogWindow, ImageChooserPreviewsTheSelection) {
  const PixelImage red{60, 40, std::vector<uint32_t>(2400, 0xFFFF0000)};
  const fs::path image = home() / "red.png";
  fs::create_directories(home());
  ASSERT_EQ(WritePng(image.string(), red), noErr);
  const std::string window = Start("image", "Select an Image for Import");
  ASSERT_FALSE(window.empty()) << "the image chooser did not appear";
  // The home folder (the test's): its one file is selected.
  Keys(window, "key alt+Home");

  long reds = 0;
  const bool seen = testsupport::WaitUntil(
      [&] {
        PixelImage screen;
        if (!x->Screenshot(window, dir / "chooser.xwd", &screen)) return false;
        reds = 0;
        for (uint32_t p : screen.pixels) reds += (p & 0xFFFFFF) == 0xFF0000;
        return reds > 12000;  // 160 by 106 once fitted
      },
      kWindowDeadline, std::chrono::milliseconds(250));
  EXPECT_TRUE(seen) << reds << " red pixels in the last screenshot";
  Keys(window, "key Escape");
  EXPECT_EQ(testsupport::WaitFor(program, kWindowDeadline), 1);
}

}  // namespace
