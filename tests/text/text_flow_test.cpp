#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "platform/BigEndian.h"
#include "platform/Memory.h"
#include "text/LayoutFixture.h"
#include "text/LayoutPolygon.h"

namespace {

class TextFlowTest : public LayoutTest {
 protected:
  // The free piece of a band of `height` whose baseline is `v`, across the frame.
  TLine Piece(SInt16 v, SInt16 height, const std::vector<Rect>& obstacles) {
    host.doc.obstacles = obstacles;
    Lay("a");
    TLine line{v, host.frame.rect.left, v, host.frame.rect.right}, piece;
    story().OneTextLine(height, &line, &piece, 0xFFFF);
    moved_ = line.startV;
    return piece;
  }
  SInt16 moved_ = 0;
};

// Zoomed in eight times, a frame far out on the pasteboard passes 16 bits of view coordinates:
// its corners stop at the edge (8 x -14504 = -116032) instead of wrapping to the other side.
TEST_F(TextFlowTest, ZoomedPointsFarOutStopAtTheEdgeOfTheView) {
  host.doc.numerator = 8;
  Rect r{-14504, -200, 100, 5000};
  host.doc.ScaleRect(&r);
  EXPECT_EQ(r, (Rect{-32768, -1600, 800, 32767}));
  Point p{4100, -4100};
  host.doc.ScalePoint(&p);
  EXPECT_EQ(p, (Point{32767, -32768}));

  host.doc.numerator = 1;
  host.doc.denominator = 8;
  p = Point{4100, -4100};
  host.doc.UnscalePoint(&p);
  EXPECT_EQ(p, (Point{32767, -32768}));
}

TEST_F(TextFlowTest, FreePiecesOfABand) {
  Frame(Rect{0, 0, 200, 200});
  struct Case {
    const char* what;
    std::vector<Rect> obstacles;
    SInt16 v;
    TLine piece;
  } cases[] = {
      {"no obstacle: the whole band", {}, 50, {50, 0, 50, 200}},
      {"an obstacle in the middle: the wider side", {{40, 60, 80, 110}}, 50, {50, 110, 50, 200}},
      {"equal sides: the left one", {{40, 80, 80, 120}}, 50, {50, 0, 50, 80}},
      {"an obstacle below the band leaves it free", {{60, 80, 80, 120}}, 50, {50, 0, 50, 200}},
      // The band reaches 11 points above its baseline; an outline ending inside it blocks it.
      {"an obstacle touching the band's top blocks it", {{20, 80, 45, 120}}, 50, {50, 0, 50, 80}},
      {"crossings outside the band are clamped to its ends",
       {{40, -50, 80, 30}},
       50,
       {50, 30, 50, 200}},
      {"two obstacles: the widest of three pieces",
       {{40, 30, 80, 50}, {40, 150, 80, 170}},
       50,
       {50, 50, 50, 150}},
  };
  for (const Case& c : cases) EXPECT_EQ(Piece(c.v, 12, c.obstacles), c.piece) << c.what;
}

TEST_F(TextFlowTest, ABlockedBandMovesDownByHalfItsHeight) {
  Frame(Rect{0, 0, 200, 200});
  // Blocked from 40 to 80: the band moves down 6 points at a time (12 / 2) until its top
  // clears the obstacle (its top 11 points above the baseline lies below 80); a band of 4
  // points moves by 3 (at least 6 / 2) until its top, 3 above the baseline, does.
  EXPECT_EQ(Piece(50, 12, {{40, -10, 80, 210}}), (TLine{92, 0, 92, 200}));
  EXPECT_EQ(moved_, 92);
  EXPECT_EQ(Piece(50, 4, {{40, -10, 80, 210}}), (TLine{86, 0, 86, 200}));
  // Nothing free down to the frame's bottom: the empty piece there.
  const TLine none = Piece(50, 12, {{40, -10, 300, 210}});
  EXPECT_FALSE(none.startH < none.endH);
  EXPECT_GE(none.startV + 1, 200);
}

TEST_F(TextFlowTest, AFrameThatIgnoresOtherFramesUsesTheWholeBand) {
  Frame(Rect{0, 0, 200, 200});
  host.frame.ignoresOthers = true;
  EXPECT_EQ(Piece(50, 12, {{40, 60, 80, 110}}), (TLine{50, 0, 50, 200}));
}

TEST_F(TextFlowTest, TheStoredPolygonAndClip) {
  Frame(Rect{0, 0, 200, 200});
  TextFrameData& data = host.frame.data;
  LayoutContext& context = story().GetLayoutContext();
  MakeLayOutPoly(host.frame, host.doc, context);
  EXPECT_EQ(data.Polygon(), nullptr) << "no obstacle, no polygon";
  EXPECT_EQ(data.polygonChanged, 1);

  host.doc.obstacles = {{40, 60, 80, 110}};
  MakeLayOutPoly(host.frame, host.doc, context);
  ASSERT_NE(data.Polygon(), nullptr);
  EXPECT_EQ(GetHandleSize(data.Polygon()), 2 + 8 * 4);
  EXPECT_EQ(be::GetS16(reinterpret_cast<const uint8_t*>(*data.Polygon())), 8);
  EXPECT_EQ(data.polygonChanged, 1);
  EXPECT_TRUE(PtInRgn(Point{50, 20}, data.textClip));
  EXPECT_FALSE(PtInRgn(Point{50, 80}, data.textClip)) << "the obstacle is out of the clip";
  MakeLayOutPoly(host.frame, host.doc, context);
  EXPECT_EQ(data.polygonChanged, 0) << "the same polygon again";
  host.frame.origin = Point{1, 1};
  MakeLayOutPoly(host.frame, host.doc, context);
  EXPECT_EQ(data.polygonChanged, 1) << "the frame moved since its undo copy";
  host.frame.origin = Point{};
  // At the zoom 2 / 1 the clip is in view pixels.
  host.doc.numerator = 2;
  MakeLayOutPoly(host.frame, host.doc, context);
  EXPECT_FALSE(PtInRgn(Point{100, 160}, data.textClip));
  EXPECT_TRUE(PtInRgn(Point{100, 300}, data.textClip));
}

TEST_F(TextFlowTest, AStoredPolygonThatDoesNotFitIsNotUsed) {
  LayoutContext& context = story().GetLayoutContext();
  struct Case {
    const char* what;
    SInt16 count;
    Size bytes;
    SInt16 used;
  } cases[] = {
      {"sound", 8, 2 + 8 * 4, 8},
      {"more points than the buffer holds", 700, 2 + 700 * 4, 0},
      {"more points than the block holds", 9, 2 + 8 * 4, 0},
      {"a negative count", -1, 2 + 8 * 4, 0},
  };
  for (const Case& c : cases) {
    Handle block = NewHandleClear(c.bytes);
    be::PutU16(reinterpret_cast<uint8_t*>(*block), UInt16(c.count));
    if (host.frame.data.Polygon()) DisposeHandle(host.frame.data.Polygon());
    host.frame.data.Polygon() = block;
    GetLayOutPoly(host.frame, context);
    EXPECT_EQ(context.polygon.count, c.used) << c.what;
  }
}

TEST_F(TextFlowTest, ATurnedFramesPolygonIsTurnedBack) {
  // A frame turned 30 degrees about its origin (100, 50) with an unturned obstacle: its
  // corners come back turned by -30 degrees about the origin.
  host.frame.rect = Rect{50, 100, 250, 300};
  host.frame.origin = Point{50, 100};
  host.frame.angle = 30;
  host.doc.obstacles = {{100, 150, 140, 250}};
  LayoutContext& context = story().GetLayoutContext();
  MakeLayOutPoly(host.frame, host.doc, context);
  GetLayOutPoly(host.frame, context);
  ASSERT_EQ(context.polygon.count, 8);
  const double a = -30 * M_PI / 180, s = std::sin(a), c = std::cos(a);
  const Point corners[4] = {{100, 150}, {100, 250}, {140, 250}, {140, 150}};
  for (int i = 0; i < 4; ++i) {
    const double dh = corners[i].h - 100, dv = corners[i].v - 50;
    const Point& p = context.polygon.points[2 * i];
    EXPECT_NEAR(p.h, 100 + c * dh + s * dv, 1) << i;
    EXPECT_NEAR(p.v, 50 + c * dv - s * dh, 1) << i;
  }
}

TEST_F(TextFlowTest, ARoundLabelBoundsAPlaylistFrame) {
  Frame(Rect{0, 0, 200, 200});
  host.frame.roundLabelList = true;
  host.doc.roundLabel = true;
  host.doc.label = Rect{0, 0, 200, 200};
  const auto lines = Lay("aa bb cc dd ee ff gg hh ii jj kk ll mm nn oo pp qq rr ss tt uu vv ww");
  ASSERT_NE(host.frame.data.Polygon(), nullptr) << "the circles count as an obstacle";
  ASSERT_GE(lines.size(), 3u);
  // Near the top the lines keep clear of the ring between the circles.
  for (size_t i = 0; i < 3; ++i) EXPECT_LT(lines[i].rightH - lines[i].leftH, 160) << i;
}

}  // namespace
