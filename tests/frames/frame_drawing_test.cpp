#include <gtest/gtest.h>

#include "foundation/DrawingCanvas.h"
#include "foundation/UText.h"
#include "frames/CFUndef.h"
#include "frames/FrameTestSupport.h"
#include "platform/PngIO.h"

namespace {

using frametest::DrawFrames;
using frametest::ExpectNear;
using frametest::Frame;
using frametest::InkBounds;
using testsupport::FakeFrameDocument;
using testsupport::RunCommand;

constexpr RGBColor kWhite{0xFFFF, 0xFFFF, 0xFFFF};
constexpr RGBColor kBlack{0, 0, 0};
constexpr RGBColor kOrange{0xFFFF, 0x6488, 0x028C};  // document colour 3
constexpr RGBColor kBlue{0x0000, 0x0000, 0xD400};    // document colour 7

// Pixels come back with 8 bits a channel.
bool SameColor(const RGBColor& a, const RGBColor& b) {
  return a.red >> 8 == b.red >> 8 && a.green >> 8 == b.green >> 8 && a.blue >> 8 == b.blue >> 8;
}

class FrameDrawing : public ::testing::Test {
 protected:
  DrawingCanvas canvas{200, 200};
  FakeFrameDocument document;

  std::vector<RGBColor> Snapshot() const {
    std::vector<RGBColor> pixels;
    for (int v = 0; v < 200; ++v)
      for (int h = 0; h < 200; ++h) pixels.push_back(canvas.Pixel(h, v));
    return pixels;
  }
};

TEST_F(FrameDrawing, SelectTwiceLeavesTheImageAsItWas) {
  auto frame = Frame("0 x=40 y=40 w=60 h=50 back=3 fill=3", document);
  frame->GetPlace().selected = 1;
  frame->Draw(0);
  const auto drawn = Snapshot();
  frame->Select(0);
  EXPECT_NE(Snapshot(), drawn);
  EXPECT_NE(canvas.Pixel(40, 40), canvas.Pixel(50, 50)) << "a handle at the top-left corner";
  frame->Select(0);
  EXPECT_EQ(Snapshot(), drawn);
}

TEST_F(FrameDrawing, HandlesOnlyForSelectedFramesOutsideGroups) {
  const struct {
    const char* frame;
    UInt8 selected;
    bool handles;
  } cases[] = {
      {"0 x=40 y=40 w=60 h=50", 1, true},
      {"0 x=40 y=40 w=60 h=50", 0, false},
      {"0 x=40 y=40 w=60 h=50 groups=5", 1, false},  // the group frame draws them
  };
  for (auto c : cases) {
    auto frame = Frame(c.frame, document);
    frame->GetPlace().selected = c.selected;
    const auto before = Snapshot();
    frame->Select(0);
    EXPECT_EQ(Snapshot() != before, c.handles) << c.frame << " selected " << int(c.selected);
    frame->Select(0);
  }
}

TEST_F(FrameDrawing, LockedFramesShowGreyHandles) {
  auto frame = Frame("0 x=40 y=40 w=60 h=50 locked=1", document);
  frame->GetPlace().selected = 1;
  frame->Select(0);
  int inverted = 0;
  for (int v = 38; v < 42; ++v)
    for (int h = 38; h < 42; ++h) inverted += canvas.Pixel(h, v) == kBlack;
  EXPECT_EQ(inverted, 8) << "half of the 4 x 4 handle: the grey pattern";
}

// A hairline is drawn 2 pixels wide while guides are shown and the zoom is above one half.
// With guides the dotted edge lies over the outer pixels, black on every other row, so the
// width is read over two rows.
TEST_F(FrameDrawing, BorderWidthByZoomAndGuides) {
  const struct {
    SInt16 numerator, denominator;
    bool guides;
    int width;
  } cases[] = {
      {2, 1, false, 2},  // the pen scales with the zoom
      {3, 4, true, 2},   // 75 % with guides
      {3, 4, false, 1},
      {1, 2, true, 1},  // 50 % is not above one half
  };
  for (auto c : cases) {
    DrawingCanvas fresh(200, 200);
    document.SetScale(c.numerator, c.denominator);
    document.guidesShown = c.guides;
    auto frame = Frame("0 x=40 y=40 w=80 h=80 pen=1 back=255 fpat=2", document);
    frame->Draw(0);
    Rect screen;
    frame->GetRect(&screen, 1, 0);
    int width = 0;
    for (int h = screen.left; h < screen.left + 4; ++h)
      width +=
          fresh.Pixel(h, screen.top + 20) == kBlack || fresh.Pixel(h, screen.top + 21) == kBlack;
    EXPECT_EQ(width, c.width) << c.numerator << "/" << c.denominator << " guides " << c.guides;
  }
}

TEST_F(FrameDrawing, FillAndBorderPatterns) {
  const struct Case {
    const char* frame;
    RGBColor edge;    // on the border band
    RGBColor inside;  // in the middle
    const char* why;
  } cases[] = {
      {"0 x=20 y=20 w=50 h=50 pen=3 back=255 bpat=2 fpat=2", kWhite, kWhite,
       "no border and no fill without a background colour"},
      {"0 x=20 y=20 w=50 h=50 pen=3 back=3 bpat=2 fpat=2", kWhite, kOrange,
       "the empty pattern in pattern copy paints the border white"},
      {"0 x=20 y=20 w=50 h=50 pen=3 back=7 fill=7 fpat=4", kBlack, kBlue,
       "a fill colour equal to the background paints only the background"},
  };
  for (const Case& c : cases) {
    DrawingCanvas fresh(200, 200);
    auto frame = Frame(c.frame, document);
    frame->Draw(0);
    EXPECT_TRUE(SameColor(fresh.Pixel(21, 45), c.edge)) << c.why;
    for (int h : {44, 45}) EXPECT_TRUE(SameColor(fresh.Pixel(h, 45), c.inside)) << c.why;
  }

  // The grey fill pattern over a background colour: both colours alternate.
  DrawingCanvas fresh(200, 200);
  Frame("0 x=20 y=20 w=50 h=50 pen=0 back=3 fill=7 fpat=4", document)->Draw(0);
  EXPECT_NE(fresh.Pixel(44, 45), fresh.Pixel(45, 45));
  for (int h : {44, 45}) {
    const RGBColor c = fresh.Pixel(h, 45);
    EXPECT_TRUE(SameColor(c, kOrange) || SameColor(c, kBlue));
  }
}

TEST_F(FrameDrawing, EdgeOutlineWithGuidesAndItsRepaint) {
  document.guidesShown = true;
  auto frame = Frame("0 x=20 y=20 w=50 h=50 pen=0 back=255 fpat=2", document);
  frame->Draw(0);
  EXPECT_EQ(canvas.Pixel(40, 20), canvas.Pixel(42, 20)) << "a dotted outline, every other pixel";
  EXPECT_NE(canvas.Pixel(40, 20), canvas.Pixel(41, 20));

  document.guidesShown = false;
  frame->DrawActive(0, 1, 0);  // without guides and without pen: the ring is redrawn later
  Rect ring;
  GetRegionBounds(document.invalidated, &ring);
  EXPECT_EQ(ring, (Rect{20, 20, 70, 70}));
  EXPECT_FALSE(PtInRgn(Point{45, 45}, document.invalidated));
}

// A kind that draws its outline off-screen: a frame of the pen inside the four-times geometry.
class OffscreenBox : public CFUndef {
 public:
  void DrawOffscreenBorder(RectInfo& geometry, SInt32) override {
    Rect r;
    RI2Rect(geometry, r);
    FrameRect(&r);
  }
};

TEST_F(FrameDrawing, OffscreenOutlineIsReducedIntoTheFrame) {
  OffscreenBox frame;
  frame.SetDocument(&document);
  RectInfo geometry = DefaultFrameGeometry();
  geometry.origin = Point{20, 30};
  geometry.size = Point{40, 60};
  geometry.penWidth = 2;
  frame.DrawOffscreen(geometry, 0);
  for (int v = 0; v < 200; ++v) {
    for (int h = 0; h < 200; ++h) {
      const bool edge =
          h >= 30 && h < 90 && v >= 20 && v < 60 && (h < 32 || h >= 88 || v < 22 || v >= 58);
      const bool inside = h >= 32 && h < 88 && v >= 22 && v < 58;
      if (edge) {
        ASSERT_TRUE(canvas.Black(h, v)) << h << "," << v;
      } else if (!inside) {
        ASSERT_FALSE(canvas.Ink(h, v)) << h << "," << v;
      }
    }
  }
  EXPECT_FALSE(canvas.Ink(60, 40)) << "the middle stays clear";
}

// ---- draw_frames ----------------------------------------------------------------------------

TEST(DrawFrames, DrawsAtTheZoomAndAnswersHits) {
  testsupport::TempDir dir;
  int status;
  const std::string out = DrawFrames(
      "--zoom 2/1 --page 100,80 --hit 30,30 --hit 20,20 --hit 5,5 " + (dir / "out.png").string() +
          " '0 x=10 y=10 w=30 h=20 pen=1 fill=7' '0 x=60 y=10 w=5 h=5'",
      &status);
  ASSERT_EQ(status, 0) << out;
  EXPECT_EQ(out,
            "hit 30,30 1 in=1 handle=0 edge=0\n"
            "hit 30,30 2 in=0 handle=0 edge=0\n"
            "hit 20,20 1 in=1 handle=1 edge=1\n"
            "hit 20,20 2 in=0 handle=0 edge=0\n"
            "hit 5,5 1 in=0 handle=0 edge=0\n"
            "hit 5,5 2 in=0 handle=0 edge=0\n");
  PixelImage image;
  ASSERT_EQ(ReadPng((dir / "out.png").string(), &image), noErr);
  EXPECT_EQ(image.width, 200);
  EXPECT_EQ(image.height, 160);
  EXPECT_EQ(image.at(40, 40), 0xFF0000D4u) << "document colour 7 inside";
  EXPECT_EQ(image.at(21, 30), 0xFF000000u) << "the 2-pixel border";
  EXPECT_EQ(image.at(5, 5), 0xFFFFFFFFu);

  EXPECT_NE(DrawFrames("2>&1 " + (dir / "bad.png").string() + " '8 x=1'", &status).find("kind 8"),
            std::string::npos);
  EXPECT_EQ(status, 2);
}

// Printed into PostScript in both print modes, the frames land where the screen shows them.
TEST(DrawFrames, PostScriptMatchesTheScreen) {
  if (!testsupport::HaveCommand("gs")) GTEST_SKIP() << "Ghostscript is not installed";
  testsupport::TempDir dir;
  const std::string frames =
      " '0 x=20 y=30 w=60 h=40 pen=2 fill=16' '0 x=100 y=60 w=40 h=30 angle=30 pen=1 fill=6'";
  for (const char* mode : {"1", "3"}) {
    int status;
    const std::string ps = (dir / "out.ps").string();
    const std::string out = DrawFrames("--page 200,150 --ps " + ps + " --mode " + mode + " " +
                                           (dir / "screen.png").string() + frames,
                                       &status);
    ASSERT_EQ(status, 0) << out;
    std::string gsOutput;
    ASSERT_EQ(RunCommand("gs -dSAFER -dBATCH -dNOPAUSE -sDEVICE=png16m -r72 -sOutputFile=" +
                             (dir / "paper.png").string() + " " + ps,
                         &gsOutput),
              0)
        << gsOutput;
    PixelImage screen, paper;
    ASSERT_EQ(ReadPng((dir / "screen.png").string(), &screen), noErr);
    ASSERT_EQ(ReadPng((dir / "paper.png").string(), &paper), noErr);
    ASSERT_EQ(paper.width, 200) << mode;
    ASSERT_EQ(paper.height, 150) << mode;
    const Rect ink = InkBounds(screen);
    ASSERT_LT(ink.left, ink.right) << "the screen shows the frames";
    ExpectNear(InkBounds(paper), ink, 2, std::string("mode ") + mode);
  }
}

Point StoredSize(CFUndef& frame) {
  FrameInfo info;
  frame.GetFrameInfo(info);
  return info.geometry.size;
}

// The line height of font 21 at 12 points, the record frames' own.
SInt16 LineHeightAt12() {
  UText::Save();
  SetTextAttr(21, 12, 0, srcOr, nullptr, false);
  FontInfo m;
  GetFontInfo(&m);
  UText::Restore();
  return SInt16(m.ascent + m.descent + m.leading);
}

// The record frames that size themselves to their text (address block, merge field, track
// block) keep at every zoom the size they take at 100 % with no port current, as in a file
// opened without a window, and their text, drawn in the zoom's font, stays inside the frame
// down to its last line: placed by the zoomed font's own metrics, the last line of a block at
// 50 % once fell below the frame and was clipped.
TEST(RecordFramesAtAZoom, KeepTheirSizeAndDrawTheirLastLineInside) {
  const char* kFrames[] = {"13 x=20 y=30 pt=12", "14 x=20 y=30 field=5", "17 x=20 y=30 pt=12"};
  const struct {
    SInt16 n, d;
    bool legible;  // below a point a size the text is left undrawn
  } kZooms[] = {{1, 2, true}, {1, 4, true}, {3, 4, true}, {2, 1, true}, {7, 100, false}};
  for (const char* keys : kFrames) {
    Point atFull;
    {
      FakeFrameDocument document;
      auto frame = Frame(keys, document);
      atFull = StoredSize(*frame);
    }
    for (const auto& [n, d, legible] : kZooms) {
      SCOPED_TRACE(std::string(keys) + " at " + std::to_string(n) + "/" + std::to_string(d));
      DrawingCanvas canvas(600, 600);
      FakeFrameDocument document;
      document.SetScale(n, d);
      auto frame = Frame(keys, document);
      frame->ScaleFRI(1);
      EXPECT_EQ(StoredSize(*frame).h, atFull.h);
      EXPECT_EQ(StoredSize(*frame).v, atFull.v);
      if (!legible) continue;
      frame->Draw(0);
      Rect screen;
      frame->GetRect(&screen, 1, 0);
      const Rect ink = canvas.InkBounds();
      ASSERT_GT(ink.bottom, 0) << "nothing drawn";
      EXPECT_GE(ink.top, screen.top);
      EXPECT_GE(ink.left, screen.left);
      EXPECT_LE(ink.bottom, screen.bottom);
      EXPECT_LE(ink.right, screen.right);
      // The last line is drawn: ink within its line's height of the frame's bottom.
      EXPECT_GT(ink.bottom, screen.bottom - LineHeightAt12() * n / d - 1);
    }
  }
}

}  // namespace
