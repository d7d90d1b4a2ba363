// Text along a path: where each character goes, the angle of the tangent, the side of the path
// the glyphs fall on, and the frames that draw their path text.
#include <gtest/gtest.h>

#include <string>

#include "foundation/DrawingCanvas.h"
#include "frames/FrameTestSupport.h"
#include "frames/TextOnPath.h"
#include "platform/Fonts.h"
#include "platform/Memory.h"

namespace {

class TextOnPath : public ::testing::Test {
 protected:
  TextOnPath() : canvas(300, 300) {
    TextFont(kFontLiberationSans);
    TextSize(20);
    GetFontName(kFontLiberationSans, info.fontName);
  }
  ~TextOnPath() override {
    DisposeHandle(info.text);
    for (TBezierComplex** p : paths_) DisposeTBezierComplex(p);
  }
  void SetText(const std::string& text) {
    DisposeHandle(info.text);
    info.text = nullptr;
    PtrToHand(text.data(), &info.text, Size(text.size()));
  }
  TBezierComplex** Path(const std::vector<TPsCurve>& segments) {
    TBezierComplex** p = NewTBezierComplex(SInt16(segments.size()));
    for (size_t i = 0; i < segments.size(); ++i) SetTBezierSegment(p, SInt16(i), segments[i]);
    paths_.push_back(p);
    return p;
  }
  TBezierComplex** Line(double h0, double v0, double h1, double v1) {
    return Path({StraightTPsCurve(TdPoint{h0, v0}, TdPoint{h1, v1})});
  }
  std::vector<PathGlyph> Place(const std::string& text, TBezierComplex** path) {
    SetText(text);
    return PlaceTextOnPath(info, long(text.size()), path);
  }

  DrawingCanvas canvas;
  TBezTextInfo info;

 private:
  std::vector<TBezierComplex**> paths_;
};

TEST_F(TextOnPath, TangentAngles) {
  const struct {
    TPsCurve segment;
    double t, h, v, degrees;
  } cases[] = {
      {StraightTPsCurve({0, 0}, {90, 0}), 0.5, 45, 0, 0},
      {StraightTPsCurve({90, 0}, {0, 0}), 0.5, 45, 0, 180},
      {StraightTPsCurve({0, 0}, {0, 90}), 1.0 / 3, 0, 30, 270},  // downwards on screen
      {StraightTPsCurve({0, 90}, {0, 0}), 0, 0, 90, 90},
      {StraightTPsCurve({0, 0}, {60, 60}), 0.5, 30, 30, -45},
      {StraightTPsCurve({0, 60}, {60, 0}), 0.5, 30, 30, 45},
      {StraightTPsCurve({60, 0}, {0, 60}), 0.5, 30, 30, 225},
      {StraightTPsCurve({60, 60}, {0, 0}), 0.5, 30, 30, 135},
  };
  for (const auto& c : cases) {
    TPsCurve s = c.segment;
    FixPoint point;
    long angle = 0;
    EXPECT_EQ(GetCurvePointAngle(&s, c.t, point, angle), angle);
    EXPECT_NEAR(Fix2X(angle), c.degrees, 1e-3);
    EXPECT_NEAR(Fix2X(point.h), c.h, 1e-3);
    EXPECT_NEAR(Fix2X(point.v), c.v, 1e-3);
  }
}

TEST_F(TextOnPath, CumulativeLengths) {
  TBezierComplex** path = Path({StraightTPsCurve({0, 0}, {30, 40}),
                                StraightTPsCurve({30, 40}, {30, 60}),
                                {{100, 0}, {100, 55.228}, {55.228, 100}, {0, 100}}});
  long sums[3];
  CalcComplexCurveLengths(path, sums);
  EXPECT_NEAR(Fix2X(sums[0]), 50, 1e-4);
  EXPECT_NEAR(Fix2X(sums[1]), 70, 1e-4);
  EXPECT_NEAR(Fix2X(sums[2]), 227.10, 0.005);
}

// Upright on a rightward path, each character at the width of those before it.
TEST_F(TextOnPath, AdvancesAreTheCharacterWidths) {
  const std::string text = "Wavy lines";
  const auto glyphs = Place(text, Line(10, 100, 290, 100));
  ASSERT_EQ(glyphs.size(), text.size());
  for (size_t i = 0; i < glyphs.size(); ++i) {
    EXPECT_EQ(glyphs[i].at, (Point{100, SInt16(10 + TextWidth(text.data(), 0, short(i)))})) << i;
    EXPECT_EQ(glyphs[i].degrees, 0);
  }
}

TEST_F(TextOnPath, TextStopsAtThePathsEnd) {
  const std::string text = "MMMMMMMMMM";
  const short w = CharWidth('M');
  const auto glyphs = Place(text, Line(0, 50, 3 * w + 1, 50));
  EXPECT_EQ(glyphs.size(), 4u) << "distances 0, w, 2w and 3w lie before the end";
  EXPECT_TRUE(Place(text, Line(0, 0, 0, 0)).empty()) << "a path of no length";
  EXPECT_TRUE(Place("", Line(0, 50, 100, 50)).empty());
  EXPECT_TRUE(PlaceTextOnPath(info, 3, nullptr).empty());
}

// Across a join each glyph lies on the segment that holds its distance.
TEST_F(TextOnPath, TextIsCarriedAcrossJoins) {
  const std::string text = "iiiiiiiiiiiiiiiiiiii";
  const short w = CharWidth('i');
  TBezierComplex** path = Path({StraightTPsCurve({0, 0}, {double(5 * w), 0}),
                                StraightTPsCurve({double(5 * w), 0}, {double(5 * w), 200})});
  const auto glyphs = Place(text, path);
  ASSERT_EQ(glyphs.size(), text.size());
  for (size_t i = 0; i < glyphs.size(); ++i) {
    const short distance = TextWidth(text.data(), 0, short(i));
    if (distance < 5 * w) {
      EXPECT_EQ(glyphs[i].at, (Point{0, distance})) << i;
      EXPECT_EQ(glyphs[i].degrees, 0) << i;
    } else {
      EXPECT_EQ(glyphs[i].at, (Point{SInt16(distance - 5 * w), SInt16(5 * w)})) << i;
      EXPECT_EQ(glyphs[i].degrees, 270) << i;
    }
  }
}

// On a segment whose controls bunch at its end the spacing follows the parameter: t is the
// distance over the segment's length, not the point that far along the curve.
TEST_F(TextOnPath, SpacingFollowsTheParameter) {
  TBezierComplex** path = Path({{{0, 0}, {200, 0}, {200, 0}, {200, 0}}});
  const std::string text = "nnnnn";
  const auto glyphs = Place(text, path);
  ASSERT_EQ(glyphs.size(), text.size());
  for (size_t i = 1; i < glyphs.size(); ++i) {
    const double t = TextWidth(text.data(), 0, short(i)) / 200.0;
    const double x = 200 * (3 * t - 3 * t * t + t * t * t);
    EXPECT_EQ(glyphs[i].at.h, SInt16(x)) << i;
    EXPECT_GT(glyphs[i].at.h, TextWidth(text.data(), 0, short(i))) << "ahead of the arc length";
  }
}

// Glyphs fall on the side of the path the text's top faces: right of a downward path on
// screen, left of an upward one, above a rightward one.
TEST_F(TextOnPath, GlyphsFallOnTheirSideOfThePath) {
  const struct {
    double h0, v0, h1, v1;
    const char* side;
  } cases[] = {
      {150, 20, 150, 280, "right"},
      {150, 280, 150, 20, "left"},
      {20, 150, 280, 150, "above"},
  };
  for (const auto& c : cases) {
    Rect all{0, 0, 300, 300};
    EraseRect(&all);
    SetText("HHHHH");
    DrawTextOnPath(info, 5, Line(c.h0, c.v0, c.h1, c.v1), nullptr);
    const Rect ink = canvas.InkBounds();
    ASSERT_LT(ink.left, ink.right) << c.side;
    const std::string side = c.side;
    if (side == "right") {
      EXPECT_GE(ink.left, 150);
      EXPECT_GT(ink.right, 160);
      EXPECT_GE(ink.top, 20) << "the text runs down from the start";
    } else if (side == "left") {
      EXPECT_LE(ink.right, 151);
      EXPECT_LT(ink.left, 140);
      EXPECT_LE(ink.bottom, 281) << "the text runs up from the start";
    } else {
      EXPECT_LE(ink.bottom, 151);
      EXPECT_LT(ink.top, 140);
      EXPECT_GE(ink.left, 20);
    }
  }
}

TEST_F(TextOnPath, ClipRectangleBoundsTheGlyphs) {
  SetText("HHHHHHHHHH");
  Rect clip{0, 0, 100, 300};  // rows above the text
  DrawTextOnPath(info, 10, Line(20, 150, 280, 150), &clip);
  EXPECT_EQ(canvas.InkCount(), 0);
  Rect after;
  RgnHandle now = NewRgn();
  GetClip(now);
  GetRegionBounds(now, &after);
  DisposeRgn(now);
  EXPECT_GE(after.bottom, 300) << "the port's clip is given back";
}

// The shape frames and the curve draw their path text along their outline, in the border
// colour, at the zoom.
TEST(PathTextFrames, ShapesDrawTheirPathText) {
  testsupport::FakeFrameDocument document;
  const struct {
    const char* without;
    const char* with;
  } cases[] = {
      {"1 x=40 y=40 w=200 h=120 pen=1", "1 x=40 y=40 w=200 h=120 pen=1 pathtext=Rectangles"},
      {"3 x=40 y=40 w=200 h=120 pen=1", "3 x=40 y=40 w=200 h=120 pen=1 pathtext=Ovals"},
      {"4 x=40 y=150 x2=260 y2=150 pen=1", "4 x=40 y=150 x2=260 y2=150 pen=1 pathtext=Lines"},
      {"16 x=40 y=150 curve=0,0,60,-80,160,80,220,0",
       "16 x=40 y=150 curve=0,0,60,-80,160,80,220,0 pathtext=Curves"},
  };
  for (SInt16 zoom : {1, 2}) {
    document.SetScale(zoom, 1);
    for (const auto& c : cases) {
      DrawingCanvas plain(600, 600);
      frametest::Frame(c.without, document)->Draw(0);
      const int before = plain.InkCount();
      DrawingCanvas texted(600, 600);
      frametest::Frame(c.with, document)->Draw(0);
      EXPECT_GT(texted.InkCount(), before + 40 * zoom) << c.with << " at " << zoom;
    }
  }
}

}  // namespace
