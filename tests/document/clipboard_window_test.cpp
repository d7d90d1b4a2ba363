// End to end under a private X server: frames copied by one doc_commands reach the X clipboard
// as image/png when it is suspended, xclip reads a PNG the size of their union, and a second
// doc_commands pastes them as one picture frame of that size.
#include <array>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/Xvfb.h"

namespace {

class ClipboardWindow : public testsupport::RealWindowTest {
 protected:
  void WritePage(const std::string& name, const std::string& frames) {
    std::ofstream(dir / name) << "format Shipping 288 144 12 10 0 0 1 1 1 0\npage 1\n" << frames;
  }
  // The frames that doc_commands pastes into an empty page from the X clipboard: kind, height
  // and width of each.
  std::vector<std::array<int, 3>> PastedFrames() {
    WritePage("empty.txt", "");
    std::string dump;
    const int status = x->Run(
        testsupport::ShellQuote(testsupport::ProgramPath("doc_commands").string()) + " " +
            testsupport::ShellQuote((dir / "empty.txt").string()) + " --resume --paste --dump",
        &dump);
    EXPECT_EQ(status, 0) << dump;
    std::vector<std::array<int, 3>> frames;
    std::istringstream lines(dump);
    for (std::string line; std::getline(lines, line);) {
      std::istringstream words(line);
      std::string word;
      int order, number, kind, v, h, height, width;
      if (words >> word && word == "frame" &&
          words >> order >> number >> kind >> v >> h >> height >> width)
        frames.push_back({kind, height, width});
    }
    return frames;
  }
};

TEST_F(ClipboardWindow, CopiedFramesGoOutAsAPictureAndComeBackAsAPictureFrame) {
  if (!testsupport::HaveCommand("xclip")) GTEST_SKIP() << "xclip is not installed";
  // The union of (20, 20, 60, 140) and (30, 160, 110, 260): 90 points high, 240 wide.
  WritePage("frames.txt", "frame 1 20 20 60 140 pen=2\nframe 3 30 160 110 260 pen=1\n");
  Launch("doc_commands", {(dir / "frames.txt").string(), "--select", "all", "--copy", "--suspend",
                          "--hold", "120"});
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

  const auto frames = PastedFrames();
  ASSERT_EQ(frames.size(), 1u);
  EXPECT_EQ(frames[0], (std::array<int, 3>{7, 90, 240})) << "one picture frame of the union";
}

TEST_F(ClipboardWindow, LosingTheFocusToAnotherProgramOffersTheCopiedFrames) {
  if (!testsupport::HaveCommand("xclip")) GTEST_SKIP() << "xclip is not installed";
  WritePage("frames.txt", "frame 1 20 20 60 140 pen=2\n");
  WritePage("other.txt", "");
  Launch("doc_commands",
         {(dir / "frames.txt").string(), "--select", "all", "--copy", "--hold", "120"});
  ASSERT_FALSE(x->FindWindow("--pid " + std::to_string(program)).empty());
  std::string targets;
  x->Run("xclip -selection clipboard -t TARGETS -o", &targets);
  EXPECT_EQ(targets.find("image/png"), std::string::npos) << "copied, not yet exported";
  // Another program's window takes the focus: the first is suspended and exports its frames.
  const pid_t other = testsupport::Spawn({testsupport::ProgramPath("doc_commands").string(),
                                          (dir / "other.txt").string(), "--hold", "120"},
                                         x->display());
  const bool offered = testsupport::WaitUntil(
      [&] {
        return x->Run("xclip -selection clipboard -t TARGETS -o", &targets) == 0 &&
               targets.find("image/png") != std::string::npos;
      },
      testsupport::kWindowDeadline);
  testsupport::Stop(other);
  EXPECT_TRUE(offered) << "offered: " << targets;
}

TEST_F(ClipboardWindow, AnotherProgramsImageAndTextPasteAsFrames) {
  if (!testsupport::HaveCommand("xclip")) GTEST_SKIP() << "xclip is not installed";
  PixelImage image;
  image.width = 33;
  image.height = 21;
  image.pixels.assign(size_t(33 * 21), 0xFF2060C0u);
  const std::string png = (dir / "theirs.png").string();
  ASSERT_EQ(WritePng(png, image), noErr);
  // xclip stays behind to serve the selection: its output is not waited for.
  ASSERT_EQ(x->Run("xclip -selection clipboard -t image/png -i " + testsupport::ShellQuote(png) +
                   " >/dev/null 2>&1"),
            0);
  auto frames = PastedFrames();
  ASSERT_EQ(frames.size(), 1u);
  EXPECT_EQ(frames[0], (std::array<int, 3>{7, 21, 33})) << "a picture of its pixels";

  // Two UTF-8 lines, the longest 6 characters: (1 break + 2) x 12 = 36 points high.
  const std::string text = (dir / "theirs.txt").string();
  std::ofstream(text) << "Stra\xC3\x9F"
                         "e\nzweite";
  ASSERT_EQ(
      x->Run("xclip -selection clipboard -i " + testsupport::ShellQuote(text) + " >/dev/null 2>&1"),
      0);
  frames = PastedFrames();
  ASSERT_EQ(frames.size(), 1u);
  EXPECT_EQ(frames[0][0], 5) << "a text frame";
  EXPECT_EQ(frames[0][1], 36);
}

}  // namespace
