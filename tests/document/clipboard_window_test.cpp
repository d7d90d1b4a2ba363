// End to end under a private X server: frames copied by one doc_commands reach the X clipboard
// as image/png when it is suspended, xclip reads a PNG the size of their union, and a second
// doc_commands pastes them as one picture frame of that size.
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "support/Xvfb.h"

namespace {

class ClipboardWindow : public testsupport::RealWindowTest {
 protected:
  void WritePage(const std::string& name, const std::string& frames) {
    std::ofstream(dir / name) << "format Shipping 288 144 12 10 0 0 1 1 1 0\npage 1\n" << frames;
  }
};

TEST_F(ClipboardWindow, CopiedFramesGoOutAsAPictureAndComeBackAsAPictureFrame) {
  if (!testsupport::HaveCommand("xclip")) GTEST_SKIP() << "xclip is not installed";
  // The union of (20, 20, 60, 140) and (30, 160, 110, 260): 90 points high, 240 wide.
  WritePage("frames.txt", "frame 1 20 20 60 140 pen=2\nframe 3 30 160 110 260 pen=1\n");
  WritePage("empty.txt", "");
  Launch("doc_commands", {(dir / "frames.txt").string(), "--select", "all", "--copy",
                          "--suspend", "--hold", "120"});
  std::string targets;
  ASSERT_TRUE(testsupport::WaitUntil(
      [&] {
        return x->Run("xclip -selection clipboard -t TARGETS -o", &targets) == 0 &&
               targets.find("image/png") != std::string::npos;
      },
      testsupport::kWindowDeadline))
      << "offered: " << targets;

  const std::string png = (dir / "clip.png").string();
  ASSERT_EQ(x->Run("xclip -selection clipboard -t image/png -o > " + testsupport::ShellQuote(png)),
            0);
  PixelImage image;
  ASSERT_EQ(ReadPng(png, &image), noErr);
  EXPECT_EQ(image.width, 240);
  EXPECT_EQ(image.height, 90);
  EXPECT_GT(testsupport::CountColours(image), 1u) << "the frames are drawn in it";

  std::string dump;
  ASSERT_EQ(x->Run(testsupport::ShellQuote(testsupport::ProgramPath("doc_commands").string()) +
                       " " + testsupport::ShellQuote((dir / "empty.txt").string()) +
                       " --resume --paste --dump",
                   &dump),
            0)
      << dump;
  std::istringstream lines(dump);
  std::string word;
  int frames = 0, order, number, kind, v, h, height = 0, width = 0;
  for (std::string line; std::getline(lines, line);) {
    std::istringstream words(line);
    if (words >> word && word == "frame" && words >> order >> number >> kind >> v >> h >> height >>
                                               width) {
      ++frames;
      EXPECT_EQ(kind, 7) << "a picture frame";
    }
  }
  EXPECT_EQ(frames, 1) << dump;
  EXPECT_EQ(height, 90);
  EXPECT_EQ(width, 240);
}

}  // namespace
