// End to end under a private X server: show_document shows a label document in a real main
// window; the page outline must be drawn where the document says, and resizing the window
// while the zoom is fit must fit the zoom again.
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "support/Xvfb.h"

namespace {

class ShowDocument : public testsupport::RealWindowTest {
 protected:
  std::string Log() const {
    std::ifstream in(dir / "log.txt");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  // The last "page" line of the log: top, left, bottom, right.
  bool LastPage(int rect[4]) const {
    std::istringstream lines(Log());
    std::string line;
    bool found = false;
    while (std::getline(lines, line)) {
      std::istringstream words(line);
      std::string key;
      if (words >> key && key == "page" && words >> rect[0] >> rect[1] >> rect[2] >> rect[3])
        found = true;
    }
    return found;
  }
};

bool IsDark(uint32_t argb) {
  const int r = (argb >> 16) & 0xFF, g = (argb >> 8) & 0xFF, b = argb & 0xFF;
  return r < 100 && g < 100 && b < 100;
}

bool IsRed(uint32_t argb) {
  const int r = (argb >> 16) & 0xFF, g = (argb >> 8) & 0xFF, b = argb & 0xFF;
  return r > 180 && g < 90 && b < 90;
}

TEST_F(ShowDocument, ThePageIsDrawnWhereTheDocumentSaysAndAResizeRefits) {
  Launch("show_document", {testsupport::TestData("pages/rectangle.txt").string(), "--log",
                           (dir / "log.txt").string()});
  const std::string window = x->FindWindow("--pid " + std::to_string(program));
  ASSERT_FALSE(window.empty()) << "the window did not appear";
  PixelImage image;
  ASSERT_TRUE(x->WaitUntilDrawn(window, dir / "document.png", 4, &image));
  EXPECT_GE(image.width, 700);
  EXPECT_GE(image.height, 500);

  // 288 x 144 points fitted into the page view of 684 x 468 (700 x 500 less the rulers and the
  // bottom bar): 684 / 288 = 237 % across, 325 % down.
  EXPECT_NE(Log().find("zoom 0 237 100"), std::string::npos) << Log();
  int page[4] = {};
  ASSERT_TRUE(LastPage(page)) << Log();
  // The red outline: along the left edge a quarter down, and along the top a quarter across
  // (the guides cross it at the middles); none above the page.
  auto redNear = [&](int h, int v, bool across) {
    for (int d = -2; d <= 2; ++d) {
      const int x0 = across ? h + d : h, y0 = across ? v : v + d;
      if (x0 >= 0 && y0 >= 0 && x0 < image.width && y0 < image.height && IsRed(image.at(x0, y0)))
        return true;
    }
    return false;
  };
  EXPECT_TRUE(redNear(page[1], page[0] + (page[2] - page[0]) / 4, true));
  EXPECT_TRUE(redNear(page[1] + (page[3] - page[1]) / 4, page[0], false));
  EXPECT_FALSE(redNear(page[1] + (page[3] - page[1]) / 4, page[0] / 2, false));

  // 500 x 400, a view of 484 x 368: 484 / 288 = 168 % across, 255 % down.
  ASSERT_EQ(x->Run("xdotool windowsize --sync " + window + " 500 400"), 0);
  EXPECT_TRUE(
      testsupport::WaitUntil([&] { return Log().find("zoom 0 168 100") != std::string::npos; },
                             testsupport::kWindowDeadline))
      << Log();
}

// The document is the text engine's document: the story of a text frame shows in the window,
// inside its frame (20, 20, 80, 268 on the page), and nowhere between the frames.
TEST_F(ShowDocument, AStoryShowsInsideItsFrame) {
  Launch("show_document", {testsupport::TestData("pages/text.txt").string(), "--log",
                           (dir / "log.txt").string()});
  const std::string window = x->FindWindow("--pid " + std::to_string(program));
  ASSERT_FALSE(window.empty()) << "the window did not appear";
  PixelImage image;
  ASSERT_TRUE(x->WaitUntilDrawn(window, dir / "document.png", 4, &image));
  int page[4] = {};
  ASSERT_TRUE(LastPage(page)) << Log();
  // Page points to window pixels: the page is 288 x 144 points wide and high.
  const double scale = (page[3] - page[1]) / 288.0;
  auto darkIn = [&](int top, int left, int bottom, int right) {
    int dark = 0;
    for (int v = page[0] + int(top * scale); v < page[0] + int(bottom * scale); ++v)
      for (int h = page[1] + int(left * scale); h < page[1] + int(right * scale); ++h)
        if (h >= 0 && v >= 0 && h < image.width && v < image.height) dark += IsDark(image.at(h, v));
    return dark;
  };
  EXPECT_GT(darkIn(24, 24, 76, 264), 200) << Log();
  EXPECT_EQ(darkIn(84, 24, 96, 264), 0) << Log();
}

}  // namespace
