// End to end under a private X server: show_document shows a label document in a real main
// window; the page outline must be drawn where the document says, and resizing the window
// while the zoom is fit must fit the zoom again.
#include <algorithm>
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
  ASSERT_TRUE(x->WaitUntilDrawn(window, dir / "document.xwd", 4, &image));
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
  ASSERT_TRUE(x->WaitUntilDrawn(window, dir / "document.xwd", 4, &image));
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

TEST_F(ShowDocument, ALabelFileOpensFittedInTheWindow) {
  const std::string file = (dir / "Rectangle.lbl").string();
  ASSERT_EQ(testsupport::RunCommand(std::string(LABELS_BIN_DIR "/label_file save ") +
                                    testsupport::TestData("pages/rectangle.txt").string() + " " +
                                    file),
            0);
  Launch("show_document", {file, "--log", (dir / "log.txt").string()});
  const std::string window = x->FindWindow("--pid " + std::to_string(program));
  ASSERT_FALSE(window.empty()) << "the window did not appear";
  PixelImage image;
  ASSERT_TRUE(x->WaitUntilDrawn(window, dir / "document.xwd", 4, &image));
  // The same page as its description gives, fitted the same way.
  EXPECT_TRUE(
      testsupport::WaitUntil([&] { return Log().find("zoom 0 237 100") != std::string::npos; },
                             testsupport::kWindowDeadline))
      << Log();
}

}  // namespace

namespace {

// show_document --trace: the panes on screen, then a line per change. The test clicks the next
// arrow, Option-clicks the corner box and drags a guide out of the horizontal ruler, checks the
// trace and a screenshot, and quits with Ctrl+Q, which stores the view state.
class ShowDocumentTrace : public testsupport::RealWindowTest {
 protected:
  struct Box {
    int x = 0, y = 0, w = 0, h = 0;
    std::string Middle() const {
      return std::to_string(x + w / 2) + " " + std::to_string(y + h / 2);
    }
  };
  // Starts the program with its preferences in the test's folder; its window once drawn.
  std::string Start() {
    trace_ = dir / "trace.txt";
    program = testsupport::Spawn(
        {"sh", "-c",
         "XDG_CONFIG_HOME='" + (dir / "config").string() + "' exec '" +
             testsupport::ProgramPath("show_document").string() + "' '" +
             testsupport::TestData("pages/three_pages.txt").string() + "' --trace > '" +
             trace_.string() + "'"},
        x->display());
    const std::string window = x->FindWindow("--pid " + std::to_string(program));
    EXPECT_FALSE(window.empty()) << "the window did not appear; program said: " << Trace();
    if (!window.empty()) {
      EXPECT_TRUE(Saw("zoom Fit")) << Trace();
    }
    return window;
  }
  std::string Trace() const {
    std::ifstream in(trace_);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  bool Saw(const std::string& line) const {
    return testsupport::WaitUntil(
        [&] { return Trace().find("\n" + line + "\n") != std::string::npos; },
        testsupport::kWindowDeadline);
  }
  // The first line starting with `key`, its four numbers.
  Box BoxOf(const std::string& key) const {
    std::istringstream lines(Trace());
    std::string line;
    Box b;
    while (std::getline(lines, line))
      if (line.rfind(key + " ", 0) == 0) {
        std::istringstream(line.substr(key.size())) >> b.x >> b.y >> b.w >> b.h;
        break;
      }
    return b;
  }
  void Do(const std::string& actions) { EXPECT_EQ(x->Run("xdotool " + actions), 0) << actions; }

 private:
  std::filesystem::path trace_;
};

// Dark pixels (ticks, numbers, text, arrows) inside a box of the screenshot.
int DarkPixels(const PixelImage& image, int left, int top, int width, int height) {
  int dark = 0;
  for (int y = std::max(top, 0); y < std::min(top + height, image.height); ++y)
    for (int x = std::max(left, 0); x < std::min(left + width, image.width); ++x) {
      const uint32_t p = image.at(x, y);
      if (((p >> 16) & 0xFF) < 80 && ((p >> 8) & 0xFF) < 80 && (p & 0xFF) < 80) ++dark;
    }
  return dark;
}

TEST_F(ShowDocumentTrace, TheBarsAreDrawnAndTracedAndQuittingStoresTheView) {
  const std::string window = Start();
  ASSERT_FALSE(window.empty());
  EXPECT_NE(Trace().find("title Shipping\n"), std::string::npos) << Trace();
  EXPECT_TRUE(Saw("caption pg.1 of 3")) << Trace();
  EXPECT_TRUE(Saw("unit 1"));
  EXPECT_TRUE(Saw("rulers 1"));
  EXPECT_TRUE(Saw("zero 0 0"));
  const Box view = BoxOf("pane TSVw"), hRule = BoxOf("pane MhVw"), vRule = BoxOf("pane MvVw"),
            box = BoxOf("pane MmPn"), caption = BoxOf("pane bt4"), next = BoxOf("pane bt11"),
            page = BoxOf("page");
  for (const Box& b : {view, hRule, vRule, box, caption, next, BoxOf("pane bt2"),
                       BoxOf("pane bt10"), page})
    EXPECT_GT(b.w * b.h, 0) << Trace();
  // The rulers run along the page view's top and left; the bottom bar lies below it.
  EXPECT_EQ(hRule.y + hRule.h, view.y);
  EXPECT_EQ(vRule.x + vRule.w, view.x);
  EXPECT_EQ(caption.y, view.y + view.h);

  PixelImage image;
  ASSERT_TRUE(x->WaitUntilDrawn(window, dir / "document.xwd", 4, &image));
  std::string geometry;
  ASSERT_EQ(x->Run("xdotool getwindowgeometry --shell " + window, &geometry), 0);
  int wx = 0, wy = 0;
  std::istringstream fields(geometry);
  for (std::string line; std::getline(fields, line);) {
    if (line.rfind("X=", 0) == 0) wx = std::stoi(line.substr(2));
    if (line.rfind("Y=", 0) == 0) wy = std::stoi(line.substr(2));
  }
  for (const auto& [name, b] : {std::pair{"horizontal ruler", hRule},
                                std::pair{"vertical ruler", vRule}, std::pair{"caption", caption},
                                std::pair{"next arrow", next}})
    EXPECT_GT(DarkPixels(image, b.x - wx, b.y - wy, b.w, b.h), 10) << name << " not drawn";

  Do("mousemove --sync " + next.Middle() + " click 1");
  EXPECT_TRUE(Saw("caption pg.2 of 3")) << Trace();
  Do("mousemove --sync " + box.Middle() + " keydown alt click 1 keyup alt");
  EXPECT_TRUE(Saw("unit 2")) << Trace();

  // Out of the horizontal ruler and down onto the page, released 70 pixels below its top edge.
  const int h = page.x + page.w / 3;
  Do("mousemove --sync " + std::to_string(h) + " " + std::to_string(hRule.y + 8) +
     " mousedown 1 mousemove --sync " + std::to_string(h) + " " + std::to_string(page.y + 30) +
     " mousemove --sync " + std::to_string(h) + " " + std::to_string(page.y + 70) + " mouseup 1");
  ASSERT_TRUE(testsupport::WaitUntil(
      [&] { return Trace().find("\nguide 2 ") != std::string::npos; }, testsupport::kWindowDeadline))
      << Trace();
  int position = 0;
  std::istringstream(Trace().substr(Trace().find("\nguide 2 ") + 9)) >> position;
  const int expected = 70 * 144 / page.h;  // the page is 144 points high
  EXPECT_NEAR(position, expected, 1);
  EXPECT_EQ(Trace().find("\nguide 1 "), std::string::npos) << "one guide only";

  Do("windowfocus --sync " + window + " key ctrl+q");
  EXPECT_EQ(testsupport::WaitFor(program, testsupport::kWindowDeadline), 0);
  program = -1;
  std::string stored;
  ASSERT_EQ(testsupport::RunCommand(
                "python3 " + testsupport::TestData("prefs_view_state.py").string() + " '" +
                    (dir / "config" / "moravella-labels" / "._MoravellaLabels.Prefs").string() +
                    "' LABL Shipping",
                &stored),
            0)
      << stored;
  EXPECT_NE(stored.find(" page 2 "), std::string::npos) << stored;
  EXPECT_NE(stored.find(" mode 0 "), std::string::npos) << stored;
  EXPECT_NE(stored.find(" zero 0 0 "), std::string::npos) << stored;
  EXPECT_NE(stored.find(" rulers 1\n"), std::string::npos) << stored;
}

}  // namespace
