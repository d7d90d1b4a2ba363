#include <cmath>

#include <gtest/gtest.h>

#include "DrawingCanvas.h"
#include "foundation/LineStyles.h"

namespace {

using Params = std::array<short, 5>;

Params Calk(short style, short width) {
  Params p;
  CalkLineParam(style, width, p.data());
  return p;
}

TEST(CalkLineParam, StrokesAndGapsOfEveryStyle) {
  const struct {
    short style, width;
    Params expected;
  } cases[] = {
      {1, 8, {8, -1, -1, -1, -1}},  {2, 8, {2, 4, 2, -1, -1}},     {3, 8, {1, 3, 4, -1, -1}},
      {4, 8, {4, 3, 1, -1, -1}},    {5, 8, {1, 2, 2, 2, 1}},       {6, 8, {2, 1, 1, 2, 2}},
      {7, 8, {8, -1, -1, -1, -1}},  {8, 3, {3, -1, -1, -1, -1}},   {9, 5, {5, -1, -1, -1, -1}},
      {2, 1, {1, 0, 1, -1, -1}},    {6, 1, {1, 0, 0, 1, 0}},       {4, 2, {1, 1, 0, -1, -1}},
      {2, -8, {2, 4, 2, -1, -1}},   {5, -8, {1, 2, 2, 2, 1}},      {3, 40, {3, 18, 19, -1, -1}},
      {5, 4, {1, 1, 1, 1, 0}},      {6, 20, {6, 3, 2, 3, 6}},      {1, 0, {-1, -1, -1, -1, -1}},
      {0, 8, {-1, -1, -1, -1, -1}}, {10, 8, {-1, -1, -1, -1, -1}}, {-2, 8, {-1, -1, -1, -1, -1}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Calk(c.style, c.width), c.expected) << "style " << c.style << " width " << c.width;
}

TEST(EndShapes, ArrowSizesAndSetbacks) {
  const struct {
    short width, arrow;
  } sizes[] = {{1, 8}, {2, 12}, {3, 12}, {4, 8}, {10, 20}, {20, 40}, {21, 31}, {30, 45}, {0, 0}};
  for (const auto& s : sizes) EXPECT_EQ(ArrowSize(s.width), s.arrow) << s.width;

  // How far the body stops short of the end point for each end shape, on a line 100 long of
  // width 6.
  const short setback[7] = {0, 2, 24, 24, 20, 20, 6};
  for (unsigned char code = 0; code <= 6; ++code) {
    LineInfo li{Point{50, 10}, Point{50, 110}, 0, code, 6, 1};
    Point body[kMaxAroundPoints];
    short n;
    CalckAroundPoint(li, 0, kAroundBody, body, &n, 0);
    ASSERT_EQ(n, 4);
    EXPECT_EQ(body[1].h, 110 - setback[code]) << "end code " << int(code);
    EXPECT_EQ(body[0].v, 48);  // vTop = v - hw + 1
    EXPECT_EQ(body[2].v, 53);  // vBot = v + hw
    li.startShape = code, li.endShape = 0;
    CalckAroundPoint(li, 0, kAroundBody, body, &n, 0);
    EXPECT_EQ(body[0].h, 10 + setback[code]) << "start code " << int(code);
  }
}

TEST(CalckAroundPoint, OutlinesOfEnds) {
  LineInfo li{Point{50, 10}, Point{50, 110}, kEndSweptArrow, kEndArrow, 6, 1};
  Point pts[kMaxAroundPoints];
  short n;
  CalckAroundPoint(li, 0, kAroundEnd, pts, &n, 0);
  // A = 12: the head's tip is the end point, its barbs A/2 beyond the body's edges.
  const Point end[] = {{48, 86}, {42, 86}, {50, 110}, {59, 86}, {53, 86}, {48, 86}};
  ASSERT_EQ(n, 6);
  for (int i = 0; i < n; ++i) EXPECT_EQ(pts[i], end[i]) << i;

  CalckAroundPoint(li, 0, kAroundStart, pts, &n, 0);
  const Point start[] = {{53, 34}, {59, 38}, {50, 10},
                         {42, 38}, {48, 34}, {53, 34}};  // barbs swept back by A/3
  ASSERT_EQ(n, 6);
  for (int i = 0; i < n; ++i) EXPECT_EQ(pts[i], start[i]) << i;

  CalckAroundPoint(li, 0, kAroundWhole, pts, &n, 0);
  EXPECT_EQ(n, 11);
  EXPECT_EQ(pts[10], pts[0]);

  // Plain: the body lies below the line and the ends are square.
  CalckAroundPoint(li, 1, kAroundBody, pts, &n, 0);
  EXPECT_EQ(pts[0], (Point{50, 10}));
  EXPECT_EQ(pts[2], (Point{56, 110}));
  // An inset narrows and shortens the line; a negative one grows it.
  CalckAroundPoint(LineInfo{Point{50, 10}, Point{50, 110}, 0, 0, 6, 1}, 0, kAroundBody, pts, &n,
                   -2);
  EXPECT_EQ(pts[0], (Point{46, 8}));
  EXPECT_EQ(pts[2], (Point{55, 112}));
  // Codes beyond the table are plain ends rather than reads past it.
  CalckAroundPoint(LineInfo{Point{50, 10}, Point{50, 110}, 0x0F, 0x0C, 6, 1}, 0, kAroundWhole, pts,
                   &n, 0);
  EXPECT_EQ(n, 5);
}

TEST(CalckAroundPoint, ArrowHeadPointsAlongTheLineAtEveryAngle) {
  for (int degrees = 0; degrees < 360; degrees += 15) {
    SCOPED_TRACE(degrees);
    const double a = degrees * M_PI / 180;
    LineInfo li{Point{200, 200},
                Point{short(200 - std::lround(120 * std::sin(a))),
                      short(200 + std::lround(120 * std::cos(a)))},
                0,
                kEndArrow,
                4,
                1};
    double angle;
    CalckAngle(li.start, li.end, &angle);
    Point pts[kMaxAroundPoints];
    short n;
    CalckAroundPoint(li, 0, kAroundEnd, pts, &n, 0);
    RotatePoint(pts, n, li.start, angle);
    const Point tip = pts[2];
    EXPECT_LE(std::abs(tip.h - li.end.h), 1);
    EXPECT_LE(std::abs(tip.v - li.end.v), 1);
    // The barbs lie symmetrically behind the tip: their middle is on the line (half a pixel off
    // it, as the body is), 2A back.
    const double midH = (pts[1].h + pts[3].h) / 2.0, midV = (pts[1].v + pts[3].v) / 2.0;
    const double backH = tip.h - midH, backV = tip.v - midV;
    EXPECT_NEAR(std::hypot(backH, backV), 2 * ArrowSize(4), 1.5);
    const double turn =
        std::atan2(-backV, backH) - std::atan2(-(li.end.v - li.start.v), li.end.h - li.start.h);
    EXPECT_NEAR(std::remainder(turn, 2 * M_PI), 0, 0.1);
    EXPECT_NEAR(std::hypot(pts[1].h - tip.h, pts[1].v - tip.v),
                std::hypot(pts[3].h - tip.h, pts[3].v - tip.v), 2.0);
  }
}

class StyledLine : public testing::Test {
 protected:
  DrawingCanvas canvas{240, 240};
};

TEST_F(StyledLine, DashesAreSpreadFromStartToEnd) {
  DrawStyleDiagonalLine(LineInfo{Point{50, 20}, Point{50, 60}, 0, 0, 4, kStyleShortDashes}, 0,
                        kNoUnderlay);
  // N = 6 elements 4 long, starting at 0, 7, 14, 21, 28 and 36 from the start.
  const std::vector<std::pair<int, int>> expected = {{20, 23}, {27, 30}, {34, 37},
                                                     {41, 44}, {48, 51}, {56, 59}};
  EXPECT_EQ(canvas.RowRuns(50), expected);
  EXPECT_EQ(canvas.ColumnRuns(21),
            (std::vector<std::pair<int, int>>{{49, 52}}));  // 4 rows, v - hw + 1 on
}

TEST_F(StyledLine, DoubleAndTripleLinesKeepTheirGapsAtEveryAngle) {
  const struct {
    short style, width;
    size_t strokes;
  } cases[] = {{kStyleDouble, 8, 2},
               {kStyleThinThickThin, 12, 3},
               {kStyleThickThinThick, 14, 3},
               {kStyleThinThick, 10, 2}};
  for (const auto& c : cases) {
    for (int degrees = 0; degrees < 360; degrees += 15) {
      SCOPED_TRACE(testing::Message() << "style " << c.style << " at " << degrees);
      EraseRect(&(const Rect&)Rect{0, 0, 240, 240});
      const double a = degrees * M_PI / 180, dh = std::cos(a), dv = -std::sin(a);
      const LineInfo li{
          Point{120, 120},
          Point{short(std::lround(120 + 100 * dv)), short(std::lround(120 + 100 * dh))},
          0,
          0,
          c.width,
          c.style};
      DrawStyleDiagonalLine(li, 0, kNoUnderlay);
      // Across the middle of the line, perpendicular to it.
      const auto runs =
          canvas.RunsAlong(120 + 50 * dh, 120 + 50 * dv, dv, -dh, -c.width - 2, c.width + 2);
      ASSERT_EQ(runs.size(), c.strokes);
      const double across = runs.back().second - runs.front().first;
      EXPECT_NEAR(across, c.width, 1.5);
    }
  }
}

TEST_F(StyledLine, NothingForAZeroWidthOrNoStyle) {
  for (short style : {0, 10, -1})
    DrawStyleDiagonalLine(LineInfo{Point{10, 10}, Point{100, 100}, 2, 2, 4, style}, 0, -3);
  DrawStyleDiagonalLine(LineInfo{Point{10, 10}, Point{100, 100}, 2, 2, 0, 1}, 0, -3);
  EXPECT_EQ(canvas.InkCount(), 0);
}

// The port keeps 8 bits a channel.
bool IsColour(const RGBColor& pixel, const RGBColor& colour) {
  return pixel.red >> 8 == colour.red >> 8 && pixel.green >> 8 == colour.green >> 8 &&
         pixel.blue >> 8 == colour.blue >> 8;
}

TEST_F(StyledLine, UnderlayColours) {
  const RGBColor green{0xEC77, 0xFFFF, 0xEC77};
  // -3: the light-green underlay alone, over the whole outline with its arrow head.
  DrawStyleDiagonalLine(LineInfo{Point{60, 20}, Point{60, 200}, 0, kEndArrow, 6, 1}, 0, -3);
  EXPECT_TRUE(IsColour(canvas.Pixel(100, 60), green));
  EXPECT_TRUE(IsColour(canvas.Pixel(190, 60), green));  // inside the head
  EXPECT_FALSE(canvas.Black(100, 60));
  // -2: the underlay, then the line over it in the port's colour; the pen comes back.
  PenSize(3, 3);
  DrawStyleDiagonalLine(LineInfo{Point{150, 20}, Point{150, 200}, 0, kEndArrow, 6, kStyleDouble}, 0,
                        -2);
  EXPECT_TRUE(canvas.Black(100, 148));
  EXPECT_TRUE(
      IsColour(canvas.Pixel(100, 150), green));  // the gap of the double line shows the underlay
  RGBColor fore;
  GetForeColor(&fore);
  EXPECT_EQ(fore, (RGBColor{0, 0, 0}));
}

TEST_F(StyledLine, EndShapesAreDrawnAtBothEnds) {
  DrawStyleDiagonalLine(LineInfo{Point{100, 40}, Point{100, 200}, kEndLargeDot, kEndBlock, 6, 1}, 0,
                        kNoUnderlay);
  // The block (A = 12, c = 4) reaches c beyond the body's edges, up to the end point.
  EXPECT_TRUE(canvas.Ink(195, 94));
  EXPECT_FALSE(canvas.Ink(195, 92));
  EXPECT_TRUE(canvas.Ink(199, 100));
  // The large dot spans w - 1 before and w after its centre, which is the body's start (hFrom =
  // 46).
  EXPECT_EQ(canvas.ColumnRuns(46), (std::vector<std::pair<int, int>>{{95, 105}}));
}

TEST(PolygonHelpers, BoundsAndFlatPolygons) {
  const Point pts[] = {{5, 9}, {-3, 4}, {12, 7}, {0, 20}};
  Rect r;
  GeneratePolyFrame(pts, 4, &r);
  EXPECT_EQ(r, (Rect{-3, 4, 12, 20}));

  DrawingCanvas canvas(40, 40);
  PenSize(4, 4);
  // A flat polygon (first and fourth points equal) is framed with a 1 × 1 pen, then the pen comes
  // back.
  const Point flat[] = {{10, 5}, {10, 30}, {10, 30}, {10, 5}};
  FillingPoly(flat, 4, 1);
  EXPECT_EQ(canvas.RowRuns(10), (std::vector<std::pair<int, int>>{{5, 30}}));
  EXPECT_FALSE(canvas.Ink(10, 11));
  Point size;
  GetPortPenSize(canvas.port(), &size);
  EXPECT_EQ(size, (Point{4, 4}));
  // Otherwise it is painted, and the pen stays 1 × 1.
  const Point square[] = {{20, 5}, {20, 15}, {30, 15}, {30, 5}};
  FillingPoly(square, 4, 1);
  EXPECT_TRUE(canvas.Ink(10, 25));
  GetPortPenSize(canvas.port(), &size);
  EXPECT_EQ(size, (Point{1, 1}));
}

}  // namespace
