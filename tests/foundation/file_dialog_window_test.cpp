// The file dialogs in real GTK choosers under Xvfb, driven by xdotool: a typed path and Return
// choose, Escape cancels, and the image chooser previews the selected image.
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
  // Runs file_dialog with its reply going to a file.
  std::string Start(const std::string& args) {
    reply_ = dir / "reply.txt";
    program = testsupport::Spawn({"sh", "-c",
                                  "exec '" + testsupport::ProgramPath("file_dialog").string() +
                                      "' " + args + " > '" + reply_.string() + "'"},
                                 x->display());
    return x->FindWindow("--class file_dialog");
  }
  void Keys(const std::string& window, const std::string& actions) {
    ASSERT_EQ(x->Run("xdotool windowfocus --sync " + window + " " + actions), 0) << actions;
  }
  std::string Reply() {
    std::ifstream in(reply_);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  fs::path reply_;
};

TEST_F(FileDialogWindow, OpenByTypedPathAndCancelByEscape) {
  fs::path label = dir / "Sheet.lbl";
  testsupport::WriteFileBytes(label, {1, 2, 3});
  std::string window = Start("open");
  ASSERT_FALSE(window.empty());
  Keys(window, "key ctrl+l type --delay 20 '" + label.string() + "'");
  Keys(window, "key Return");
  EXPECT_EQ(testsupport::WaitFor(program, kWindowDeadline), 0);
  EXPECT_EQ(Reply(), "good=1 replacing=0 path=" + label.string() + "\n");

  window = Start("open");
  ASSERT_FALSE(window.empty());
  Keys(window, "key Escape");
  EXPECT_EQ(testsupport::WaitFor(program, kWindowDeadline), 1);
  EXPECT_EQ(Reply(), "good=0 replacing=0 path=\n");
}

TEST_F(FileDialogWindow, SaveAsByTypedPath) {
  std::string window = Start("save-as Sheet.lbl");
  ASSERT_FALSE(window.empty());
  fs::path target = dir / "Sheet.lbl";
  Keys(window, "key ctrl+a type --delay 20 '" + target.string() + "'");
  Keys(window, "key Return");
  EXPECT_EQ(testsupport::WaitFor(program, kWindowDeadline), 0);
  EXPECT_EQ(Reply(), "good=1 replacing=0 path=" + target.string() + "\nkind=PUBL preview=0\n");
}

// The chooser's preview shows the selected image, fitted: a red square appears in the window.
TEST_F(FileDialogWindow, ImageChooserPreviewsTheSelection) {
  PixelImage red{60, 40, std::vector<uint32_t>(2400, 0xFFFF0000)};
  fs::path image = dir / "red.png";
  ASSERT_EQ(WritePng(image.string(), red), noErr);
  std::string window = Start("image");
  ASSERT_FALSE(window.empty());
  Keys(window, "key ctrl+l type --delay 20 '" + dir.path().string() + "/'");
  Keys(window, "key Return");
  Keys(window, "key ctrl+l type --delay 20 '" + image.string() + "'");
  fs::path shot = dir / "chooser.png";
  long reds = 0;
  bool seen = testsupport::WaitUntil(
      [&] {
        PixelImage screen;
        if (x->Run("import -window " + window + " '" + shot.string() + "'") != 0 ||
            ReadPng(shot.string(), &screen) != noErr)
          return false;
        reds = 0;
        for (uint32_t p : screen.pixels) reds += (p & 0xFFFFFF) == 0xFF0000;
        return reds > 12000;  // 160 by 106 once fitted
      },
      kWindowDeadline, std::chrono::milliseconds(250));
  EXPECT_TRUE(seen) << reds << " red pixels; the last screenshot is " << shot;
  Keys(window, "key Escape");
  EXPECT_EQ(testsupport::WaitFor(program, kWindowDeadline), 1);
}

}  // namespace
