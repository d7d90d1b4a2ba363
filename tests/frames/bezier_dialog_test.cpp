// End to end under a private X server: bezier_dialog runs the text-on-curve dialog in a real
// window, driven by xdotool.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "support/Xvfb.h"

namespace {

using testsupport::kWindowDeadline;

class BezierDialog : public testsupport::RealWindowTest {
 protected:
  // Starts bezier_dialog with its output in a file; the window once it is drawn.
  std::string Start(const std::string& text) {
    out_ = dir / "out.txt";
    program = testsupport::Spawn({"sh", "-c",
                                  "exec '" + testsupport::ProgramPath("bezier_dialog").string() +
                                      "' '" + text + "' > '" + out_.string() + "'"},
                                 x->display());
    std::string window = x->FindWindow("--name '^Text on Curve$'");
    EXPECT_FALSE(window.empty()) << "the window did not appear; program said: " << Output()
                                 << " exit "
                                 << testsupport::WaitFor(program, std::chrono::milliseconds(100));
    if (window.empty()) return window;
    PixelImage image;
    EXPECT_TRUE(x->WaitUntilDrawn(window, dir / "dialog.xwd", 11, &image)) << "a blank window";
    EXPECT_GT(image.width, 300);
    EXPECT_TRUE(
        testsupport::WaitUntil([&] { return Output().find("pane 22 ") == 0; }, kWindowDeadline));
    return window;
  }
  std::string Output() const {
    std::ifstream in(out_);
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
  }
  // Sends xdotool actions to the window; "type" takes the rest of a command as its text, so it
  // goes last.
  void Keys(const std::string& window, const std::string& actions) {
    EXPECT_EQ(x->Run("xdotool windowfocus --sync " + window + " " + actions), 0) << actions;
  }
  // The result line once the program has ended.
  std::string Result(const std::string& window, const std::string& keys) {
    Keys(window, keys);
    EXPECT_EQ(testsupport::WaitFor(program, kWindowDeadline), 0);
    const std::string out = Output();
    const size_t at = out.find("result ");
    return at == std::string::npos ? out : out.substr(at);
  }

 private:
  std::filesystem::path out_;
};

TEST_F(BezierDialog, TypedTextAndReturnConfirmWithoutALineBreak) {
  const std::string window = Start("Hi");
  ASSERT_FALSE(window.empty());
  Keys(window, "type --delay 50 'abc'");
  EXPECT_EQ(Result(window, "key Return"), "result 900 size=12 text=4869616263\n");
}

TEST_F(BezierDialog, ASizeOf1000IsTakenAs400) {
  const std::string window = Start("Hi");
  ASSERT_FALSE(window.empty());
  int h = 0, v = 0;
  std::istringstream(Output().substr(8)) >> h >> v;
  Keys(window, "mousemove --sync " + std::to_string(h) + " " + std::to_string(v) +
                   " click 1 key End BackSpace BackSpace BackSpace BackSpace type --delay 50 1000");
  EXPECT_EQ(Result(window, "key Return"), "result 900 size=400 text=4869\n");
}

TEST_F(BezierDialog, EscapeCancels) {
  const std::string window = Start("Hi");
  ASSERT_FALSE(window.empty());
  EXPECT_EQ(Result(window, "key Escape"), "result 901\n");
}

}  // namespace
