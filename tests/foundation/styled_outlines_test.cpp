#include <cmath>

#include <gtest/gtest.h>

#include "DrawingCanvas.h"
#include "foundation/ColorPenState.h"
#include "foundation/LineStyles.h"
#include "foundation/StyledOvals.h"
#include "foundation/StyledRects.h"

namespace {

RectInfo OutlinedFrame(short v, short h, short height, short width, float angle, short pen,
                       short style, unsigned char sides = 255) {
  RectInfo ri;
  ri.origin = Point{v, h};
  ri.size = Point{height, width};
  ri.angle = angle;
  ri.penWidth = pen;
  ri.lineStyle = style;
  ri.sides = sides;
  return ri;
}

// The centre of the frame's turned rectangle.
std::pair<double, double> TurnedCentre(const RectInfo& ri) {
  const double a = ri.angle * M_PI / 180, s = std::sin(a), c = std::cos(a);
  const double w = ri.size.h / 2.0, h = ri.size.v / 2.0;
  return {ri.origin.h + c * w + s * h, ri.origin.v + c * h - s * w};
}

class Outline : public testing::Test {
 protected:
  void Clear() {
    const Rect all{0, 0, 300, 300};
    EraseRect(&all);
  }
  // Centroid of the ink.
  std::pair<double, double> InkCentre() const {
    double sh = 0, sv = 0;
    int n = 0;
    for (int v = 0; v < 300; ++v)
      for (int h = 0; h < 300; ++h)
        if (canvas.Ink(h, v)) sh += h, sv += v, ++n;
    return {sh / n, sv / n};
  }
  DrawingCanvas canvas{300, 300};
};

TEST_F(Outline, TurnedRectangleStaysClosedAndEvenAtEveryAngle) {
  // Turned corners are truncated, so a band may be a pixel thinner or thicker; gaps of three
  // pixels or more survive that at every angle.
  const struct {
    short style, width;
    size_t strokes;
  } cases[] = {{kStyleSolid, 9, 1}, {kStyleDouble, 9, 2}, {kStyleThickThinThick, 16, 3}};
  for (const auto& c : cases) {
    for (int degrees = 0; degrees < 360; degrees += 15) {
      SCOPED_TRACE(testing::Message() << "style " << c.style << " at " << degrees);
      Clear();
      RectInfo ri = OutlinedFrame(150, 150, 60, 90, float(degrees), c.width, c.style);
      DrawStyledRect(ri);
      const auto [ch, cv] = TurnedCentre(ri);
      EXPECT_FALSE(canvas.ReachesBorder(int(ch), int(cv)));
      // Every side shows the same strokes, from its edge inward, the pen width in all.
      const double a = degrees * M_PI / 180, s = std::sin(a), co = std::cos(a);
      const double mid[4][2] = {{0, 45}, {30, 90}, {60, 45}, {30, 0}};  // (v, h) in the frame
      const double inward[4][2] = {{1, 0}, {0, -1}, {-1, 0}, {0, 1}};
      for (int side = 0; side < 4; ++side) {
        const double mh = 150 + co * mid[side][1] + s * mid[side][0],
                     mv = 150 + co * mid[side][0] - s * mid[side][1];
        const double nh = co * inward[side][1] + s * inward[side][0],
                     nv = co * inward[side][0] - s * inward[side][1];
        const auto runs = canvas.RunsAlong(mh, mv, nh, nv, -4, c.width + 6);
        ASSERT_EQ(runs.size(), c.strokes) << "side " << side;
        EXPECT_NEAR(runs.front().first, 0, 1.5) << "side " << side;
        EXPECT_NEAR(runs.back().second, c.width, 1.75) << "side " << side;
      }
    }
  }
}

TEST_F(Outline, DoubleRectangleBandsAtThirtyDegrees) {
  RectInfo ri = OutlinedFrame(200, 60, 80, 160, 30, 8, kStyleDouble);
  DrawStyledRect(ri);
  // Across the middle of the top side, inward: two 2-pixel bands with a 4-pixel gap.
  const double a = M_PI / 6, dh = std::cos(a), dv = -std::sin(a);
  const auto runs = canvas.RunsAlong(60 + 80 * dh, 200 + 80 * dv, -dv, dh, -4, 14);
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_NEAR(runs[0].second - runs[0].first, 1.5, 1.0);
  EXPECT_NEAR(runs[1].first - runs[0].second, 4.5, 1.0);
  EXPECT_NEAR(runs[1].first, 6, 1.0);
}

TEST_F(Outline, SomeSides) {
  RectInfo none = OutlinedFrame(100, 100, 60, 80, 30, 0, kStyleSolid);
  DrawStyledRect(none);
  EXPECT_EQ(canvas.InkCount(), 0);

  // Top and bottom only: two lines, nothing on the left and right.
  RectInfo topBottom =
      OutlinedFrame(100, 100, 60, 80, 0, 4, kStyleSolid, kBorderTop | kBorderBottom);
  DrawStyledRect(topBottom);
  EXPECT_EQ(canvas.ColumnRuns(140), (std::vector<std::pair<int, int>>{{100, 103}, {156, 159}}));
  EXPECT_TRUE(canvas.RowRuns(130).empty());

  // Top and right: one six-point polygon per stroke.
  Point pts[10];
  const RectInfo outer = OutlinedFrame(0, 0, 40, 60, 0, 4, 1);
  RectInfo inner = outer;
  RI2SRI(inner, 4, kBorderTop | kBorderRight);
  CalckStyleRectRgn(inner, outer, kBorderTop | kBorderRight, 2, pts, Point{0, 0});
  const Point topRight[] = {{0, 0}, {0, 60}, {40, 60}, {40, 56}, {4, 56}, {4, 0}};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(pts[i], topRight[i]) << i;
  // Right and bottom: the walk starts at corner 2.
  inner = outer;
  RI2SRI(inner, 4, kBorderRight | kBorderBottom);
  CalckStyleRectRgn(inner, outer, kBorderRight | kBorderBottom, 2, pts, Point{0, 0});
  const Point rightBottom[] = {{0, 60}, {40, 60}, {40, 0}, {36, 0}, {36, 56}, {0, 56}};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(pts[i], rightBottom[i]) << i;

  Clear();
  RectInfo threeSides =
      OutlinedFrame(100, 100, 60, 80, 0, 8, kStyleDouble, kBorderLeft | kBorderTop | kBorderRight);
  DrawStyledRect(threeSides);
  EXPECT_EQ(canvas.ColumnRuns(140), (std::vector<std::pair<int, int>>{{100, 101}, {106, 107}}));
  EXPECT_EQ(canvas.RowRuns(140),
            (std::vector<std::pair<int, int>>{{100, 101}, {106, 107}, {172, 173}, {178, 179}}));
}

TEST_F(Outline, UnderlaysOfOvalsAndRoundedRectangles) {
  const RGBColor ovalGreen{0xEF00, 0xFFFF, 0xFF00}, white{0xFFFF, 0xFFFF, 0xFFFF};
  auto same = [](const RGBColor& a, const RGBColor& b) {
    return a.red >> 8 == b.red >> 8 && a.green >> 8 == b.green >> 8 && a.blue >> 8 == b.blue >> 8;
  };
  const struct {
    long code;
    RGBColor under;
    bool outline;
  } cases[] = {
      {-2, white, false}, {-4, ovalGreen, false}, {-3, ovalGreen, true}, {33, {0, 0, 0}, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    const Rect all{0, 0, 300, 300};
    Pattern gray;
    FillRect(&all, GetQDGlobalsGray(&gray));
    RectInfo ri = OutlinedFrame(50, 50, 100, 200, 20, 10, kStyleDouble);
    DrawStyledOval(ri, 1, c.code);
    // The underlay covers the gap of the double stroke; the strokes come only with an outline.
    const double a = 20 * M_PI / 180;
    const auto [ch, cv] = TurnedCentre(ri);
    const double gapH = ch - 45 * std::sin(a), gapV = cv - 45 * std::cos(a);  // 5 inside the top
    EXPECT_TRUE(same(canvas.Pixel(int(gapH), int(gapV)), c.under));
    const double edgeH = ch - 49.5 * std::sin(a), edgeV = cv - 49.5 * std::cos(a);
    EXPECT_EQ(canvas.Black(int(edgeH), int(edgeV)), c.outline);
  }
}

TEST(RghtERect, SquaresUpQuarterTurns) {
  ERect er;
  er.corners[0] = Point{10, 10}, er.corners[1] = Point{9, 60}, er.corners[2] = Point{40, 61},
  er.corners[3] = Point{41, 11};
  ERect turned = er;
  RghtERect(turned);
  EXPECT_EQ(turned.corners[0], (Point{9, 11}));
  EXPECT_EQ(turned.corners[1], (Point{9, 61}));
  EXPECT_EQ(turned.corners[2], (Point{41, 61}));
  EXPECT_EQ(turned.corners[3], (Point{41, 11}));
  turned = er;
  turned.angle = 30;
  RghtERect(turned);
  EXPECT_EQ(turned, (ERect{{er.corners[0], er.corners[1], er.corners[2], er.corners[3]}, 30}));
}

TEST_F(Outline, RoundedRectangles) {
  RectInfo ri = OutlinedFrame(40, 40, 80, 120, 0, 2, kStyleSolid);
  DrawRoundCornRect(&ri, kNoUnderlay);
  EXPECT_FALSE(canvas.Ink(41, 41));  // a rounded corner (radius 20)
  EXPECT_TRUE(canvas.Ink(100, 40));  // the straight top edge
  EXPECT_FALSE(canvas.ReachesBorder(100, 80));

  // An inset that leaves no radius gives a plain rectangle with square corners.
  Clear();
  PenSize(1, 1);
  BuildRCRectRgn(&ri, 21);
  EXPECT_TRUE(canvas.Ink(61, 61));
  EXPECT_TRUE(canvas.Ink(139, 99));
  Clear();
  BuildRCRectRgn(&ri, 5);
  EXPECT_FALSE(canvas.Ink(45, 45));

  // Turned at every angle the outline stays closed around its centre.
  for (int degrees = 0; degrees < 360; degrees += 30) {
    SCOPED_TRACE(degrees);
    Clear();
    RectInfo turned = OutlinedFrame(150, 150, 60, 100, float(degrees), 5, kStyleThinThickThin);
    DrawRoundCornRect(&turned, kNoUnderlay);
    const auto [ch, cv] = TurnedCentre(turned);
    EXPECT_FALSE(canvas.ReachesBorder(int(ch), int(cv)));
    const auto [ih, iv] = InkCentre();
    EXPECT_NEAR(ih, ch, 2.5);
    EXPECT_NEAR(iv, cv, 2.5);
  }
}

TEST_F(Outline, OvalsAtEveryAngle) {
  for (int degrees = 0; degrees < 360; degrees += 30) {
    SCOPED_TRACE(degrees);
    Clear();
    RectInfo ri = OutlinedFrame(150, 150, 70, 110, float(degrees), 8, kStyleDouble);
    DrawStyledOval(ri, 1, kNoUnderlay);
    const auto [ch, cv] = TurnedCentre(ri);
    EXPECT_FALSE(canvas.ReachesBorder(int(ch), int(cv)));
    const auto [ih, iv] = InkCentre();
    EXPECT_NEAR(ih, ch, 2.5);
    EXPECT_NEAR(iv, cv, 2.5);
    // Two bands across the oval's turned width direction.
    const double a = degrees * M_PI / 180;
    const auto runs = canvas.RunsAlong(ch, cv, std::cos(a), -std::sin(a), 0, 70);
    EXPECT_EQ(runs.size(), 2u);
  }
}

TEST_F(Outline, ArcBands) {
  // A band as thick as the arc's smaller side is a pie slice through the oval's centre (corner 2).
  RectInfo pie = OutlinedFrame(50, 50, 60, 80, 0, 60, kStyleSolid);
  FillingArc(&pie, 60, Point{50, 50});
  EXPECT_TRUE(canvas.Ink(127, 52));
  EXPECT_TRUE(canvas.Ink(100, 90));
  Clear();
  RectInfo band = OutlinedFrame(50, 50, 60, 80, 0, 6, kStyleSolid);
  DrawStyledOval(band, 0, kNoUnderlay);
  EXPECT_FALSE(canvas.Ink(127, 52));
  // Quarter 1 runs from corner 1 to corner 3, bulging toward corner 4.
  EXPECT_TRUE(canvas.Ink(51, 51));
  EXPECT_TRUE(canvas.Ink(128, 108));
  EXPECT_FALSE(canvas.Ink(60, 105));
}

TEST(FRI2SmRect, ShrinkModes) {
  const struct {
    short mode;
    Point origin, size;
  } cases[] = {{1, {13, 12}, {34, 56}},  {0, {10, 12}, {37, 58}},  {-1, {10, 12}, {37, 58}},
               {-2, {10, 10}, {37, 58}}, {-3, {13, 10}, {37, 58}}, {-4, {13, 12}, {37, 58}},
               {-5, {10, 10}, {40, 60}}};
  for (const auto& c : cases) {
    RectInfo ri = OutlinedFrame(10, 10, 40, 60, 0, 1, 1);
    FRI2SmRect(&ri, 2, 3, c.mode);
    EXPECT_EQ(ri.origin, c.origin) << c.mode;
    EXPECT_EQ(ri.size, c.size) << c.mode;
  }
}

TEST(BezierQuarter, FlatEnoughCurvesAreOneLine) {
  DrawingCanvas canvas(100, 100);
  auto pointsOf = [](FixPoint s, FixPoint c, FixPoint e) {
    PolyHandle poly = OpenPoly();
    const FixPoint pts[3] = {s, c, e};
    DrawStyledArc(pts, FixPoint{0, 0}, 0);
    ClosePoly();
    const int n = PolyPointCount(poly);
    KillPoly(poly);
    return n;
  };
  const Fixed one = 0x10000;
  // The first point twice (the zero-length line), then the end: ends 4 pixels apart.
  EXPECT_EQ(pointsOf({10 * one, 10 * one}, {12 * one, 10 * one}, {12 * one, 12 * one}), 3);
  EXPECT_GT(pointsOf({10 * one, 10 * one}, {40 * one, 10 * one}, {40 * one, 40 * one}), 6);

  // A whole oval recorded as a polygon spans its rectangle.
  RectInfo ri = OutlinedFrame(20, 10, 50, 70, 0, 1, 1);
  PolyHandle poly = OpenPoly();
  RotateOval(&ri, 0, 0, ri.origin);
  ClosePoly();
  EXPECT_EQ((**poly).polyBBox, (Rect{20, 10, 70, 80}));
  KillPoly(poly);

  // Fixed pen moves round halves away from zero.
  FixMoveTo(0x28000, -0x28000);
  Point pen;
  GetPen(&pen);
  EXPECT_EQ(pen, (Point{-3, 3}));
}

TEST(ColorPenState, SavesAndRestoresTheDrawingState) {
  DrawingCanvas canvas(10, 10);
  const RGBColor red{0xFFFF, 0, 0}, blue{0, 0, 0xFFFF};
  RGBForeColor(&red);
  RGBBackColor(&blue);
  PenSize(3, 4);
  PenMode(patXor);
  MoveTo(5, 6);
  TextMode(srcCopy);
  Pattern gray;
  PenPat(GetQDGlobalsGray(&gray));
  TColorPenState state;
  GetColorAndPenState(&state);

  PenNormal();
  ForeColor(greenColor);
  BackColor(whiteColor);
  TextMode(srcOr);
  SetColorAndPenState(&state, true);

  RGBColor c;
  GetForeColor(&c);
  EXPECT_EQ(c, red);
  GetBackColor(&c);
  EXPECT_EQ(c, blue);
  PenState pen;
  GetPenState(&pen);
  EXPECT_EQ(pen.pnSize, (Point{4, 3}));
  EXPECT_EQ(pen.pnMode, patXor);
  EXPECT_EQ(pen.pnLoc, (Point{6, 5}));
  EXPECT_EQ(pen.pnPat, gray);
  EXPECT_EQ(GetPortTextMode(canvas.port()), srcCopy);
  EXPECT_EQ(state.penPixPat, nullptr);
  EXPECT_EQ(state.backPixPat, nullptr);
}

}  // namespace
