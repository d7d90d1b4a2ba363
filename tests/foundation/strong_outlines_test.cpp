#include <gtest/gtest.h>

#include "DrawingCanvas.h"
#include "foundation/LineStyles.h"
#include "foundation/StrongOutlines.h"

namespace {

using Runs = std::vector<std::pair<int, int>>;

class StrongLine : public testing::Test {
 protected:
  DrawingCanvas canvas{120, 120};
};

TEST_F(StrongLine, LongDashesOnAHorizontalLine) {
  DrawStyleStrongLine(0, 10, 30, 10, kStyleLongDashes, 1, kNoUnderlay, 0, 0);
  // Dashes 0-8 and 12-20, then a segment from 20 to 29.
  EXPECT_EQ(canvas.RowRuns(10), (Runs{{0, 8}, {12, 29}}));
  EXPECT_TRUE(canvas.RowRuns(11).empty());
}

TEST_F(StrongLine, RoundDotsStepByWidthAndAHalfVerticallyAndTwiceHorizontally) {
  DrawStyleStrongLine(0, 10, 66, 10, kStyleRoundDots, 6, kNoUnderlay, 0, 0);
  const Runs row = canvas.RowRuns(13);
  ASSERT_EQ(row.size(), 6u);
  const int starts[] = {0, 12, 24, 36, 48, 60};  // five steps of 12, then one ending at the end
  for (int i = 0; i < 6; ++i) EXPECT_NEAR(row[i].first, starts[i], 1) << i;

  DrawStyleStrongLine(100, 0, 100, 50, kStyleRoundDots, 6, kNoUnderlay, 0, 0);
  const Runs column = canvas.ColumnRuns(103);
  ASSERT_EQ(column.size(), 6u);
  const int vStarts[] = {0, 9, 18, 27, 36, 44};
  for (int i = 0; i < 6; ++i) EXPECT_NEAR(column[i].first, vStarts[i], 1) << i;
}

TEST_F(StrongLine, StrokesOnEitherSideOfTheLine) {
  const struct {
    short style, width;
    Runs rows;
  } cases[] = {
      {kStyleSolid, 4, {{20, 23}}},
      {kStyleSolid, -4, {{16, 19}}},  // a negative pen leaves the line's own row out
      {kStyleDouble, 8, {{20, 21}, {26, 27}}},
      {kStyleDouble, -8, {{13, 14}, {19, 20}}},  // the line's row belongs to the first stroke
      {kStyleThinThickThin, 8, {{20, 20}, {23, 24}, {27, 27}}},
      {-1, 3, {{20, 22}}},  // style -1 counts as solid
  };
  for (const auto& c : cases) {
    const Rect all{0, 0, 120, 120};
    EraseRect(&all);
    DrawStyleStrongLine(10, 20, 60, 20, c.style, c.width, kNoUnderlay, 0, 0);
    EXPECT_EQ(canvas.ColumnRuns(30), c.rows) << "style " << c.style << " width " << c.width;
  }
}

TEST_F(StrongLine, JoinsShortenInnerStrokesAndVerticalDoublesReachOneFurther) {
  DrawStyleStrongLine(10, 20, 60, 20, kStyleDouble, 8, kNoUnderlay, 1, 1);
  EXPECT_EQ(canvas.RowRuns(20), (Runs{{10, 59}}));
  EXPECT_EQ(canvas.RowRuns(26), (Runs{{16, 53}}));  // the second stroke starts and ends 6 inside

  DrawStyleStrongLine(80, 10, 80, 60, kStyleDouble, 8, kNoUnderlay, 0, 0);
  EXPECT_EQ(canvas.ColumnRuns(80), (Runs{{10, 59}}));
  EXPECT_EQ(canvas.ColumnRuns(86), (Runs{{10, 60}}));
}

TEST_F(StrongLine, Underlays) {
  DrawStyleStrongLine(10, 20, 60, 20, kStyleDouble, 8, -3, 0, 0);  // light green alone
  EXPECT_FALSE(canvas.Black(30, 20));
  EXPECT_TRUE(canvas.Ink(30, 23));
  DrawStyleStrongLine(10, 40, 60, 40, kStyleDouble, 8, 33, 0, 0);  // white, then the line
  EXPECT_TRUE(canvas.Black(30, 40));
  EXPECT_FALSE(canvas.Ink(30, 43));
}

TEST(StrongRect, ConcentricStrokesAndSides) {
  DrawingCanvas canvas(100, 100);
  const Rect r{10, 10, 60, 80};
  FrameStyleStrongRect(&r, kStyleDouble, 8);
  // A 2-pixel frame, inset by 2 + 4, and another 2-pixel frame.
  EXPECT_EQ(canvas.RowRuns(35), (Runs{{10, 11}, {16, 17}, {72, 73}, {78, 79}}));
  EXPECT_EQ(canvas.ColumnRuns(40), (Runs{{10, 11}, {16, 17}, {52, 53}, {58, 59}}));

  const Rect all{0, 0, 100, 100};
  EraseRect(&all);
  DrawStyleStrongRect(&r, kBorderTop | kBorderRight, kStyleSolid, 3, kNoUnderlay);
  EXPECT_EQ(canvas.ColumnRuns(40), (Runs{{10, 12}}));
  EXPECT_EQ(canvas.RowRuns(35), (Runs{{77, 79}}));  // the right side drawn inward

  EraseRect(&all);
  DrawStyleStrongRect(&r, 255, kStyleShortDashes, 2, kNoUnderlay);
  EXPECT_GT(canvas.RowRuns(10).size(), 5u);
  EXPECT_GT(canvas.ColumnRuns(78).size(), 3u);
  EXPECT_FALSE(canvas.ReachesBorder(45, 35) && canvas.Ink(45, 35));

  // The white underlay clears the band under a double frame before its strokes are drawn.
  PaintRect(&all);
  DrawStyleStrongRect(&r, 255, kStyleDouble, 8, 205);
  EXPECT_EQ(canvas.RowRuns(35), (Runs{{0, 11}, {16, 73}, {78, 99}}));  // white in both gaps only

  EraseRect(&all);
  DrawStyleStrongRect(&r, 255, kStyleNone, 4, kNoUnderlay);
  FrameStyleStrongRect(&r, kStyleSolid, 0);
  EXPECT_EQ(canvas.InkCount(), 0);
}

TEST(StrongShapes, RoundedRectangleOvalAndArc) {
  DrawingCanvas canvas(200, 200);
  RectInfo ri;
  ri.origin = Point{10, 10};
  ri.size = Point{60, 100};
  ri.penWidth = 8;
  ri.lineStyle = kStyleDouble;
  FrameStyleStrongRRect(ri);
  EXPECT_EQ(canvas.ColumnRuns(60), (Runs{{10, 11}, {16, 17}, {62, 63}, {68, 69}}));
  EXPECT_FALSE(canvas.Ink(11, 11));  // rounded corner
  Point pen;
  GetPortPenSize(canvas.port(), &pen);
  EXPECT_EQ(pen, (Point{1, 1}));

  const Rect oval{100, 10, 160, 110};
  FrameStyleStrongOval(&oval, kStyleThinThick, 8);
  EXPECT_EQ(canvas.ColumnRuns(60).size(), 8u);  // the oval's top and bottom add two strokes each

  const Rect all{0, 0, 200, 200};
  EraseRect(&all);
  Rect quarter{20, 20, 60, 80};  // quarter 0: bottom-left of the full oval
  ArcInfo arc{};
  arc.penWidth = 4;
  arc.lineStyle = kStyleSolid;
  arc.arcAngle = 0;
  EXPECT_EQ(GetArcAngle(0, quarter, arc.startAngle, arc.arcAngle), 60);
  arc.bounds = quarter;
  FrameStyleStrongArc(arc);
  EXPECT_TRUE(canvas.Ink(21, 20));  // the arc starts at the left middle of the full oval
  EXPECT_EQ(canvas.RowRuns(58), (Runs{{64, 79}}));  // and ends at its bottom middle
  EXPECT_FALSE(canvas.Ink(130, 20));                // nothing on the other quarters
  EXPECT_FALSE(canvas.Ink(80, 2));
}

TEST(ArcQuarters, AnglesAndQuarters) {
  const struct {
    short quarter;
    Rect oval;
    short start;
  } cases[] = {{0, {-10, 20, 30, 100}, 180},
               {1, {-10, -20, 30, 60}, 90},
               {2, {10, -20, 50, 60}, 0},
               {3, {10, 20, 50, 100}, -90}};
  for (const auto& c : cases) {
    Rect r{30, 60, 10, 20};  // (top, left, bottom, right) not normalised
    short start = 1, arc = 1;
    EXPECT_EQ(GetArcAngle(c.quarter, r, start, arc), 40);
    EXPECT_EQ(r, c.oval) << c.quarter;
    EXPECT_EQ(start, c.start);
    EXPECT_EQ(arc, 90);
  }

  const struct {
    Rect r;
    short quarter;
  } drags[] = {{{50, 10, 20, 40}, 1},
               {{50, 40, 20, 10}, 2},
               {{20, 40, 50, 10}, 3},
               {{20, 10, 50, 40}, 0},
               {{20, 10, 20, 40}, 0}};
  for (const auto& d : drags) EXPECT_EQ(Rect2ArcQuarta(d.r), d.quarter);

  const struct {
    double angle;
    short quarter;
  } angles[] = {{0, 0}, {89.9, 0}, {90, 1}, {180, 2}, {270, 3}, {-90, 3}, {-0.5, 3}, {359, 3}};
  for (const auto& a : angles) EXPECT_EQ(Angle2ArcQuatra(a.angle), a.quarter) << a.angle;

  EXPECT_EQ(GetConerWidth(Rect{0, 0, 21, 50}), 10);
  EXPECT_EQ(GetConerWidth(Rect{0, 0, 60, 15}), 7);
}

}  // namespace
