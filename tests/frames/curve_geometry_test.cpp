// The curve functions: halving for drawing and measuring, the transforms, insetting, the strokes
// and the point helpers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "foundation/DrawingCanvas.h"
#include "frames/TBezierComplex.h"
#include "platform/Memory.h"
#include "support/TestSupport.h"

namespace {

// The radius is 100 and the controls lie 100 * 4/3 * (sqrt(2) - 1) = 55.228 along the tangents,
// the usual cubic for a quarter circle. It strays from the true circle by less than 0.03.
const TPsCurve kQuarterCircle{{100, 0}, {100, 55.228}, {55.228, 100}, {0, 100}};

// A block of the segments; disposed with the fixture.
class Curves : public ::testing::Test {
 protected:
  // Disposes of each block Make returned, so a test must not dispose of one itself.
  ~Curves() override {
    for (TBezierComplex** c : made_) DisposeTBezierComplex(c);
  }
  // Records the block for the destructor before handing it out; the caller only borrows it.
  TBezierComplex** Make(const std::vector<TPsCurve>& segments) {
    TBezierComplex** curve = NewTBezierComplex(SInt16(segments.size()));
    for (size_t i = 0; i < segments.size(); ++i) SetTBezierSegment(curve, SInt16(i), segments[i]);
    made_.push_back(curve);
    return curve;
  }
  // Clockwise on screen round the square from (0, 0) to (100, 100), one straight side a
  // segment.
  TBezierComplex** Square() {
    // The modulo joins the last corner back to the first, which closes the square.
    const TdPoint c[] = {{0, 0}, {100, 0}, {100, 100}, {0, 100}};
    std::vector<TPsCurve> sides;
    for (int i = 0; i < 4; ++i) sides.push_back(StraightTPsCurve(c[i], c[(i + 1) % 4]));
    return Make(sides);
  }
  // Copies the segments out, so the list keeps the old values while the block is transformed.
  static std::vector<TPsCurve> Segments(TBezierComplex** curve) {
    std::vector<TPsCurve> s;
    for (SInt16 i = 0; i < GetTBezierCount(curve); ++i) s.push_back(GetTBezierSegment(curve, i));
    return s;
  }

 private:
  std::vector<TBezierComplex**> made_;
};

// The points FramePsCurve puts down, recorded as a polygon from the segment's start.
std::vector<Point> Flattened(TPsCurve segment) {
  // A polygon is recorded through the current port, so a canvas must exist even though its pixels
  // are not looked at.
  DrawingCanvas canvas(10, 10);
  PolyHandle poly = OpenPoly();
  // A start far off the plane stops at its edge, as the pen does.
  auto pen = [](double c) { return short(std::clamp(c, -32768.0, 32767.0)); };
  // Becomes the polygon's first point; each line drawn afterwards adds one more, so a single line
  // gives two points.
  MoveTo(pen(segment.start.h), pen(segment.start.v));
  FramePsCurve(&segment, 0);
  ClosePoly();
  // Copied out before KillPoly frees the polygon that holds them.
  std::vector<Point> points((**poly).polyPoints, (**poly).polyPoints + PolyPointCount(poly));
  KillPoly(poly);
  return points;
}

// For results that pass through sines, square roots or divisions, where exact equality of doubles
// would be too strict.
void ExpectPointNear(const TdPoint& a, const TdPoint& b, const char* what) {
  EXPECT_NEAR(a.h, b.h, 1e-9) << what;
  EXPECT_NEAR(a.v, b.v, 1e-9) << what;
}

// ---- Length and flattening ------------------------------------------------------------------

TEST_F(Curves, QuarterCircleMeasuresItsArc) {
  TPsCurve arc = kQuarterCircle;
  // A true quarter circle of this radius measures 157.08; the cubic bulges slightly outside it and
  // comes to 157.10.
  EXPECT_NEAR(GetCurveLength(&arc), 157.10, 0.005);
  std::string out;
  ASSERT_EQ(testsupport::RunCommand(testsupport::ProgramPath("curve_length").string() +
                                        " 100,0 100,55.228 55.228,100 0,100",
                                    &out),
            0);
  // Compares three decimals only, so the program is free to print more.
  EXPECT_EQ(out.substr(0, 7), "157.100") << out;
}

// Four points on one line: one line drawn, the chord measured, whatever the controls do.
TEST_F(Curves, FlatSegmentIsOneLineAndItsChord) {
  const TPsCurve cases[] = {
      {{0, 50}, {-80, 50}, {300, 50}, {100, 50}},  // horizontal, controls overshooting
      {{20, 0}, {20, 90}, {20, -40}, {20, 60}},    // vertical
      {{0, 0}, {3, 1}, {1, 3}, {4, 4}},            // ends closer than the drawing threshold
  };
  // Two points mean one line from start to end: the controls at -80 and 300 leave no trace in the
  // horizontal case.
  for (TPsCurve c : cases) {
    const std::vector<Point> points = Flattened(c);
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(points[1], (Point{short(c.end.v), short(c.end.h)}));
  }
  // Only the first two are measured. Their lengths are the distance between the ends, 100 and 60,
  // and not the longer way past the controls.
  TPsCurve horizontal = cases[0], vertical = cases[1];
  EXPECT_DOUBLE_EQ(GetCurveLength(&horizontal), 100);
  EXPECT_DOUBLE_EQ(GetCurveLength(&vertical), 60);
}

// The arc goes 100 across and 100 down. With whole coordinates each piece covers at most 11 of
// those 200, so at least 19 lines are needed.
TEST_F(Curves, CurvedSegmentIsHalvedUntilItsPiecesAreShort) {
  const std::vector<Point> points = Flattened(kQuarterCircle);
  ASSERT_GT(points.size(), 8u);
  for (size_t i = 1; i < points.size(); ++i) {
    EXPECT_LT(std::abs(points[i].h - points[i - 1].h) + std::abs(points[i].v - points[i - 1].v),
              12);
    // The 1.5 allows for drawing at whole coordinates; the curve itself is far closer to the
    // circle.
    EXPECT_NEAR(std::hypot(points[i].h, points[i].v), 100, 1.5) << "on the circle";
  }
}

// Coordinates that never come close by halving stop at the depth limit, as chords.
TEST_F(Curves, HalvingEndsForCoordinatesThatNeverComeClose) {
  // A comparison with a NaN is false, so a test for closeness can never succeed on one. Values
  // near 1e300 would come close only after about a thousand halvings.
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const TPsCurve cases[] = {
      {{0, 0}, {nan, 5}, {7, nan}, {nan, nan}},
      {{0, 0}, {inf, 1}, {2, -inf}, {30, 40}},
      {{-1e300, 0}, {1e300, 1e300}, {0, -1e300}, {1e300, 5}},
  };
  for (TPsCurve c : cases) {
    // Sixteen levels of halving give at most 65536 lines, plus the starting point.
    EXPECT_LE(Flattened(c).size(), size_t(1 << 16) + 1);
    GetCurveLength(&c);  // returns
  }
}

// ---- Transforms -----------------------------------------------------------------------------

TEST_F(Curves, ScaleRotateOffsetAndReverse) {
  TBezierComplex** curve = Make({kQuarterCircle});
  // The argument types choose the overload: two shorts are a numerator and a denominator for both
  // axes, two doubles are separate factors across and down. So 3 over 3 changes nothing, 1.0 and
  // 2.0 double 55.228 to 110.456, and 1 over 2 then halves both coordinates.
  ScaleComplexBezier(curve, short(3), short(3));
  EXPECT_EQ(GetTBezierSegment(curve, 0), kQuarterCircle);
  ScaleComplexBezier(curve, 1.0, 2.0);
  EXPECT_EQ(GetTBezierSegment(curve, 0).control1, (TdPoint{100, 110.456}));
  ScaleComplexBezier(curve, short(1), short(2));
  EXPECT_EQ(GetTBezierSegment(curve, 0).control1, (TdPoint{50, 55.228}));

  // All four points coincide, so checking one of them is enough. Vertical values grow downwards,
  // so a positive quarter turn takes (10, 0) up to (0, -10).
  TBezierComplex** point = Make({{{10, 0}, {10, 0}, {10, 0}, {10, 0}}});
  RotateComplexBezier(point, Point{0, 0}, 90);
  ExpectPointNear(GetTBezierSegment(point, 0).start, TdPoint{0, -10}, "upwards on screen");
  RotateComplexBezier(point, Point{-10, 0}, 0);
  ExpectPointNear(GetTBezierSegment(point, 0).end, TdPoint{0, -10}, "0 degrees change nothing");

  // The scalings above doubled the end's v to 200 and halved it to 100 again; moving by 5 across
  // and -7 down gives (5, 93).
  OffsetComplexBezier(curve, 5, -7);
  EXPECT_EQ(GetTBezierSegment(curve, 0).end, (TdPoint{5, 93}));
  TPsCurve back = kQuarterCircle;
  ReverseCurve(back);
  EXPECT_EQ(back, (TPsCurve{kQuarterCircle.end, kQuarterCircle.control2, kQuarterCircle.control1,
                            kQuarterCircle.start}));
}

TEST_F(Curves, PointHelpers) {
  TdPoint ends[2] = {{0, 0}, {90, 30}}, out[2];
  // Turns the single control of a quadratic curve into the two of a cubic, each two thirds of the
  // way from an end to it: (0, 0) gives (20, 40), and (90, 30) gives (50, 50).
  QdToPScriptPoints(TdPoint{30, 60}, ends, out);
  EXPECT_EQ(out[0], (TdPoint{20, 40}));
  EXPECT_EQ(out[1], (TdPoint{50, 50}));

  // The first argument is replaced by the average; the second is only read.
  TdPoint a{2, 4};
  AveragePoints(a, TdPoint{4, 10});
  EXPECT_EQ(a, (TdPoint{3, 7}));

  TPsCurve c{{1.9, -2.7}, {3, 4}, {5, 6}, {7, 8}};
  // Indexes 0 to 3 run from start to end. Any value already in p must survive an index outside
  // them, hence the marker values.
  TdPoint p{-1, -1};
  GetCurvePoint(c, 4, p);
  EXPECT_EQ(p, (TdPoint{-1, -1})) << "no point 4";
  GetCurvePoint(c, 2, p);
  EXPECT_EQ(p, (TdPoint{5, 6}));
  Point q;
  GetCurvePoint(c, 0, q);
  EXPECT_EQ(q, (Point{-2, 1})) << "truncated toward zero";
}

// De Casteljau at one half: out takes the first half, the array the second.
TEST_F(Curves, PointsToCurveSplitsAtTheMiddle) {
  TdPoint pts[4] = {{0, 0}, {0, 100}, {100, 100}, {100, 0}};
  TPsCurve out;
  // A nonzero flag copies the four points unsplit and leaves the array whole, so the next call can
  // still split it.
  PointsToCurve(pts, out, 1);
  EXPECT_EQ(out, (TPsCurve{{0, 0}, {0, 100}, {100, 100}, {100, 0}}));
  PointsToCurve(pts, out, 0);
  // The midpoints are (0, 50), (50, 100) and (100, 50), theirs are (25, 75) and (75, 75), and the
  // last is (50, 75). That point ends the first half and begins the second, so the halves join
  // exactly.
  EXPECT_EQ(out, (TPsCurve{{0, 0}, {0, 50}, {25, 75}, {50, 75}}));
  EXPECT_EQ(pts[0], (TdPoint{50, 75}));
  EXPECT_EQ(pts[1], (TdPoint{75, 75}));
  EXPECT_EQ(pts[2], (TdPoint{100, 50}));
  EXPECT_EQ(pts[3], (TdPoint{100, 0}));
}

// ---- Insetting ------------------------------------------------------------------------------

TEST_F(Curves, InsetMovesAClockwiseCurveInwards) {
  TBezierComplex** square = Square();
  const std::vector<TPsCurve> before = Segments(square);
  // Distances of 1, 0 and -1 leave the curve where it is; moving begins at 2.
  for (short d : {1, -1, 0}) {
    InsetComplexCurve(square, d);
    EXPECT_EQ(Segments(square), before) << d;
  }
  // Each side's inward normal: top down, right left, bottom up, left right.
  const TdPoint inwards[] = {{0, 1}, {-1, 0}, {0, -1}, {1, 0}};
  // A positive distance goes inwards and a negative one outwards, by the full amount. Each side
  // moves along its own normal, so the corners come apart: at 2 the top side ends at (100, 2)
  // while the right side starts at (98, 0).
  for (short d : {2, -3}) {
    TBezierComplex** moved = Square();
    InsetComplexCurve(moved, d);
    const std::vector<TPsCurve> after = Segments(moved);
    for (int i = 0; i < 4; ++i) {
      const TdPoint shift{inwards[i].h * d, inwards[i].v * d};
      const TdPoint* was = &before[i].start;
      const TdPoint* now = &after[i].start;
      for (int k = 0; k < 4; ++k)
        ExpectPointNear(now[k], TdPoint{was[k].h + shift.h, was[k].v + shift.v}, "moved");
    }
  }
}

// A zero-length direction takes the vector found before it.
TEST_F(Curves, InsetCarriesTheLastVectorOverADegenerateDirection) {
  // The curve runs to the right, so its inward vector points down. The last direction has no
  // length and reuses that vector, which puts the end at v = 4; without it the end would stay at
  // 0.
  TBezierComplex** curve = Make({{{0, 0}, {50, 0}, {100, 0}, {100, 0}}});  // control2 on the end
  InsetComplexCurve(curve, 4);
  const TPsCurve s = GetTBezierSegment(curve, 0);
  ExpectPointNear(s.end, TdPoint{100, 4}, "end: control2 to end has no length");
  TPsCurve single{{0, 0}, {0, 0}, {0, 0}, {0, 0}};
  InsetCurve(&single, 5);
  EXPECT_EQ(single, (TPsCurve{})) << "no direction at all: nothing moves";
}

// ---- Strokes --------------------------------------------------------------------------------

TEST_F(Curves, FillWidthOneOutlinesAndWiderPaintsARibbonInside) {
  {
    DrawingCanvas canvas(120, 120);
    TBezierComplex** square = Square();
    OffsetComplexBezier(square, 10, 10);
    const std::vector<TPsCurve> before = Segments(square);
    // Width 1 draws the bare outline and leaves the block alone, unlike the wider stroke below.
    FillComplexCurve(square, 1);
    EXPECT_EQ(Segments(square), before);
    EXPECT_TRUE(canvas.Ink(60, 10));
    EXPECT_FALSE(canvas.Ink(60, 12));
  }
  DrawingCanvas canvas(120, 120);
  TBezierComplex** square = Square();
  OffsetComplexBezier(square, 10, 10);
  // A second square, inset separately, shows where the stroke leaves the block. A wider
  // FillComplexCurve moves the curve it is given, so a caller that needs the original must pass a
  // copy.
  TBezierComplex** expected = Square();
  OffsetComplexBezier(expected, 10, 10);
  InsetComplexCurve(expected, 4);
  FillComplexCurve(square, 4);
  EXPECT_EQ(Segments(square), Segments(expected)) << "left inset by the width";
  // The square spans 10 to 110. A pixel lies below and to the right of its coordinate, so four
  // pixels inside the edges are 10 to 13 and 106 to 109.
  EXPECT_EQ(canvas.ColumnRuns(60), (std::vector<std::pair<int, int>>{{10, 13}, {106, 109}}));
  EXPECT_EQ(canvas.RowRuns(60), (std::vector<std::pair<int, int>>{{10, 13}, {106, 109}}));
}

// Double lines: two strokes one inside the other, the block untouched.
TEST_F(Curves, StyledStrokesLieInwardsAndLeaveTheBlock) {
  DrawingCanvas canvas(140, 140);
  TBezierComplex** square = Square();
  const std::vector<TPsCurve> before = Segments(square);
  // An unusual pen size, so that a pen left changed by the drawing would be noticed.
  PenSize(5, 5);
  DrawStyledBezier(square, Point{20, 20}, 9, 2);
  EXPECT_EQ(Segments(square), before);
  PenState pen;
  GetPenState(&pen);
  EXPECT_EQ(pen.pnSize, (Point{5, 5})) << "the pen is given back";
  // The column crosses the top and the bottom side, with two strokes on each. The square is placed
  // at 20 to 120, so the first pixel is 20 and the last 119: nothing falls outside the curve.
  const auto runs = canvas.ColumnRuns(70);
  ASSERT_EQ(runs.size(), 4u) << "two strokes on each side";
  EXPECT_EQ(runs.front().first, 20);
  EXPECT_EQ(runs.back().second, 119);
  EXPECT_GT(runs[1].first, runs[0].second + 1) << "a gap between the strokes";
  DrawStyledBezier(nullptr, Point{0, 0}, 3, 1);  // nothing, no crash
}

TEST_F(Curves, HandlesOfASegment) {
  DrawingCanvas canvas(100, 100);
  TPsCurve c{{10, 10}, {30, 80}, {70, 80}, {90, 10}};
  // The flags are combined as bits, and only the handles asked for appear. The start is inked at
  // its own point, while control2 is a frame with a blank centre; the end and control1 stay blank.
  DrawCurveControlPoints(&c, kCurveStartHandle | kCurveControl2Handle);
  EXPECT_TRUE(canvas.Ink(10, 10));
  EXPECT_TRUE(canvas.Ink(71, 80)) << "a framed square";
  EXPECT_FALSE(canvas.Ink(70, 80)) << "its inside stays";
  EXPECT_FALSE(canvas.Ink(90, 10));
  EXPECT_FALSE(canvas.Ink(28, 78));
}

}  // namespace
