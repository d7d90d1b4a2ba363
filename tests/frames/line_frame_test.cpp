// The line frame: its stored line, setters, handles, outline, wrap outline, drawing, turning,
// its tracker and its path for text along it.
#include <gtest/gtest.h>

#include <cmath>

#include "foundation/DrawingCanvas.h"
#include "foundation/LineStyles.h"
#include "frames/CFLine.h"
#include "frames/FrameTestSupport.h"
#include "frames/TBezierComplex.h"
#include "platform/Memory.h"
#include "tools/CResizeLineTask.h"

namespace {

using frametest::Frame;
using testsupport::FakeFrameDocument;

class LineFrame : public ::testing::Test {
 protected:
  DrawingCanvas canvas{300, 300};
  FakeFrameDocument document;

  std::unique_ptr<CFLine> Line(const std::string& keys) {
    std::unique_ptr<CFUndef> frame = Frame("4 " + keys, document);
    return std::unique_ptr<CFLine>(static_cast<CFLine*>(frame.release()));
  }
  static RectInfo Stored(CFUndef& frame) {
    FrameInfo info;
    frame.GetFrameInfo(info);
    return info.geometry;
  }
};

TEST_F(LineFrame, NewLineHasTwoHandlesAndNoEndShapes) {
  CFLine line;
  EXPECT_EQ(line.GetPlace().handleCount, 2);
  EXPECT_EQ(Stored(line).sides, 0) << "both end shapes plain";
  EXPECT_EQ(Stored(line).penWidth, 1);
  EXPECT_EQ(Stored(line).lineStyle, 1);
  EXPECT_EQ(line.GetSize(), kFrameRecordBaseSize);
}

// The rectangle is not normalised: the line runs from its top-left to its bottom-right as given.
TEST_F(LineFrame, SetRectKeepsTheDirectionGiven) {
  auto line = Line("ends=2,5 pen=3");
  Rect r{50, 60, 10, 20};
  line->SetRect(&r);
  Rect points;
  line->GetPointRect(&points);
  EXPECT_EQ(points, (Rect{50, 60, 10, 20}));
  const RectInfo g = Stored(*line);
  EXPECT_EQ(g.origin, (Point{50, 60}));
  EXPECT_EQ(g.size, (Point{-40, -40}));
  EXPECT_NEAR(g.length, 40 * std::sqrt(2.0), 1e-4);
  EXPECT_NEAR(g.angle, 135, 1e-4) << "up and to the left";
  EXPECT_EQ(g.sides, 0x25) << "the end shapes stay";
  EXPECT_EQ(g.penWidth, 3);
  EXPECT_EQ(line->IsInvalid(), 1);
}

TEST_F(LineFrame, LengthAndAngleSettersKeepTheStart) {
  const struct {
    SInt16 which, value;
    Point start, end;  // (v, h) afterwards
  } cases[] = {
      {0, 10, {20, 10}, {20, 50}},   // start h; length and direction kept
      {1, 5, {5, 30}, {5, 70}},      // start v
      {2, 50, {20, 30}, {20, 80}},   // length 50 from 30 to 80 along the same direction
      {3, 90, {20, 30}, {-20, 30}},  // straight up
      {4, 90, {20, 30}, {-20, 30}}, {7, 99, {20, 30}, {20, 70}},  // nothing
  };
  for (auto c : cases) {
    auto line = Line("x=30 y=20 x2=70 y2=20");
    line->SetFrameXYWH(c.which, c.value);
    Rect points;
    line->GetPointRect(&points);
    EXPECT_EQ((Point{points.top, points.left}), c.start) << c.which << " " << c.value;
    EXPECT_EQ((Point{points.bottom, points.right}), c.end) << c.which << " " << c.value;
    EXPECT_EQ(line->IsInvalid(), 1);
  }
}

TEST_F(LineFrame, HandlesAreTheEndsOnScreen) {
  document.SetScale(2, 1);
  auto line = Line("x=10 y=20 x2=40 y2=5");
  const struct {
    SInt16 handle;
    Point point;
  } cases[] = {{1, {40, 20}}, {2, {10, 80}}, {3, {-7, -7}}, {0, {-7, -7}}};
  for (auto c : cases) {
    Point p{-7, -7};
    line->GetResizePoint(&p, c.handle);
    EXPECT_EQ(p, c.point) << "handle " << c.handle;
  }
}

// The stored pen at the zoom, never thinner than 1 pixel.
TEST_F(LineFrame, PenWidthFollowsTheZoomButStaysVisible) {
  const struct {
    SInt16 numerator, denominator, pen;
    int pixels;
  } cases[] = {{1, 4, 1, 1}, {1, 4, 8, 2}, {1, 1, 3, 3}, {2, 1, 3, 6}};
  for (auto c : cases) {
    DrawingCanvas fresh(300, 300);
    document.SetScale(c.numerator, c.denominator);
    auto line = Line("x=40 y=60 x2=140 y2=60 pen=" + std::to_string(c.pen));
    line->Draw(0);
    Rect screen;
    line->GetRect(&screen, 1, 0);
    const int h = (screen.left + screen.right) / 2;
    const auto runs = fresh.ColumnRuns(h);
    ASSERT_EQ(runs.size(), 1u) << c.numerator << "/" << c.denominator << " pen " << c.pen;
    EXPECT_EQ(runs[0].second - runs[0].first + 1, c.pixels)
        << c.numerator << "/" << c.denominator << " pen " << c.pen;
  }
}

// A locked line does not turn; the rotatable byte does not stop it.
TEST_F(LineFrame, LockNotRotatableByteStopsTheTurn) {
  const struct {
    const char* keys;
    UInt8 rotatable;
    Point end;
  } cases[] = {
      {"x=0 y=100 x2=100 y2=100", 1, {0, 0}},
      {"x=0 y=100 x2=100 y2=100", 0, {0, 0}},
      {"x=0 y=100 x2=100 y2=100 locked=1", 1, {100, 100}},
  };
  for (auto c : cases) {
    auto line = Line(c.keys);
    line->GetPlace().rotatable = c.rotatable;
    Point centre{100, 0};
    line->Rotate(90, centre, 0);
    Rect points;
    line->GetPointRect(&points);
    EXPECT_EQ((Point{points.bottom, points.right}), c.end) << c.keys << " " << int(c.rotatable);
  }
  auto line = Line("x=0 y=100 x2=100 y2=100");
  Point centre{100, 0};
  line->FRI2MoveRI(0);
  line->Rotate(90, centre, 2);
  Rect tracked, stored;
  line->GetRect(&tracked, 0, 2);
  line->GetRect(&stored, 0, 0);
  EXPECT_NE(tracked, stored) << "mode 2 turns the tracking line only";
}

TEST_F(LineFrame, ResizeTaskDragsOneEnd) {
  auto line = Line("x2=50 y2=50");
  std::unique_ptr<CUndefTask> task(line->ResizeTask(nullptr, 2));
  ASSERT_NE(dynamic_cast<CResizeLineTask*>(task.get()), nullptr);
  EXPECT_EQ(task->GetKind(), 2);
  EXPECT_EQ(task->GetFeedbackOnMove(), 1);
  EXPECT_EQ(task->GetFrame(), line.get());
  EXPECT_EQ(task->GetHandle(), 2);
  EXPECT_EQ(Line("x2=50 y2=50 locked=1")->ResizeTask(nullptr, 1), nullptr);
}

// The region is the outline of the line 4 pixels wider than its pen: a point just off a
// 2-pixel line hits, one 8 pixels off it does not; the bounds hold the arrow head.
TEST_F(LineFrame, RegionAndBoundsFollowTheOutline) {
  auto line = Line("x=50 y=50 x2=150 y2=150 ends=0,2 pen=2");
  const struct {
    Point point;
    short in;
  } hits[] = {{{100, 100}, 1}, {{99, 101}, 1}, {{94, 106}, 0}, {{60, 140}, 0}};
  for (auto h : hits) {
    Point p = h.point;
    EXPECT_EQ(line->PtInFrame(p), h.in) << p.h << "," << p.v;
  }
  line->GetPlace().selectable = 0;
  Point on{100, 100};
  EXPECT_EQ(line->PtInFrame(on), 0);

  Rect bounds;
  line->GetRect(&bounds, 0, 0);
  EXPECT_LE(bounds.left, 50);
  EXPECT_LE(bounds.top, 50);
  EXPECT_GE(bounds.right, 149) << "the outline reaches the end";
  EXPECT_GE(bounds.bottom, 149);

  // Level, the arrow's barbs stand out above and below a 2-pixel pen.
  Rect arrowed, plain;
  Line("x=50 y=100 x2=150 y2=100 pen=2 ends=0,2")->GetRect(&arrowed, 0, 0);
  Line("x=50 y=100 x2=150 y2=100 pen=2")->GetRect(&plain, 0, 0);
  EXPECT_LT(arrowed.top, plain.top);
  EXPECT_GT(arrowed.bottom, plain.bottom);
  EXPECT_EQ(arrowed.left, plain.left);
}

// With path text the redraw rectangle is larger by the text's size on every side.
TEST_F(LineFrame, RedrawRectangleMakesRoomForThePathText) {
  auto line = Line("x=50 y=50 x2=150 y2=80");
  Rect bounds, redraw;
  line->GetRect(&bounds, 0, 0);
  line->GetInvalidRect(&redraw, 0, 0);
  EXPECT_EQ(redraw, bounds) << "no path text";
  auto withText = Line("x=50 y=50 x2=150 y2=80 pathtext=Hello pathsize=14");
  withText->GetInvalidRect(&redraw, 0, 0);
  EXPECT_EQ(redraw, (Rect{SInt16(bounds.top - 14), SInt16(bounds.left - 14),
                          SInt16(bounds.bottom + 14), SInt16(bounds.right + 14)}));
  document.SetScale(2, 1);
  withText->ScaleFRI(1);
  withText->GetInvalidRect(&redraw, 1, 0);
  EXPECT_EQ(redraw, (Rect{SInt16(2 * (bounds.top - 14)), SInt16(2 * (bounds.left - 14)),
                          SInt16(2 * (bounds.bottom + 14)), SInt16(2 * (bounds.right + 14))}))
      << "grown before it is scaled";
}

// n outline points give n segments, the last back to the first; a list without room for them
// is left as it was.
TEST_F(LineFrame, WrapOutlineIsTheGrownOutline) {
  auto line = Line("x=50 y=50 x2=150 y2=50 pen=4");
  POLY list;
  ASSERT_EQ(line->GetActualPOLY(list, kMaxPOLYPoints), 1);
  const int n = list.count / 2;
  ASSERT_GE(n, 4);
  for (int i = 0; i < n; ++i)
    EXPECT_EQ(list.points[2 * i + 1], list.points[(2 * i + 2) % list.count]);
  Rect outline;
  GeneratePolyFrame(list.points, list.count, &outline);
  EXPECT_LE(outline.left, 50 - 3) << "grown by the wrap distance";
  EXPECT_GE(outline.right, 150 + 3);

  for (int spare : {2 * n, 2 * n - 1}) {
    POLY full;
    full.count = SInt16(kMaxPOLYPoints - spare);
    EXPECT_EQ(line->GetActualPOLY(full, kMaxPOLYPoints), 0) << spare;
    EXPECT_EQ(full.count, kMaxPOLYPoints - spare);
  }
  POLY roomy;
  roomy.count = SInt16(kMaxPOLYPoints - 2 * n - 1);
  EXPECT_EQ(line->GetActualPOLY(roomy, kMaxPOLYPoints), 1);

  POLY bound;
  line->GetPlace().wrapMode = 1;
  ASSERT_EQ(line->GetPOLY(bound, kMaxPOLYPoints), 1);
  EXPECT_EQ(bound.count, 8) << "the bounds of the outline, four edges";
}

TEST_F(LineFrame, PathRunsFromStartToEnd) {
  auto line = Line("x=10 y=20 x2=70 y2=50 pathtext=ab");
  TBezierComplex** path = line->PrepareTBezier();
  ASSERT_NE(path, nullptr);
  EXPECT_EQ(GetHandleSize(reinterpret_cast<Handle>(path)), 66) << "2 + 64";
  ASSERT_EQ(GetTBezierCount(path), 1);
  EXPECT_EQ(GetTBezierSegment(path, 0), (TPsCurve{{10, 20}, {30, 30}, {50, 40}, {70, 50}}));
  DisposeHandle(reinterpret_cast<Handle>(path));
}

// Drawn with its end shapes in the border colour, over its fill background colour; the dotted
// feedback traces the outline of the tracking line.
TEST_F(LineFrame, DrawsItsStyleAndEndShapes) {
  auto line = Line("x=40 y=100 x2=240 y2=100 pen=6 style=2 ends=2,2 border=16");
  line->Draw(0);
  const auto runs = canvas.ColumnRuns(140);
  EXPECT_EQ(runs.size(), 2u) << "a double line";
  EXPECT_TRUE(canvas.Ink(238, 100)) << "the arrow head at the end";
  EXPECT_TRUE(canvas.Ink(42, 100)) << "and at the start";

  DrawingCanvas feedback(300, 300);
  line->FRI2MoveRI(0);
  line->DrawDotted();
  const int drawn = feedback.InkCount();
  EXPECT_GT(drawn, 0);
  EXPECT_FALSE(feedback.Ink(140, 100)) << "an outline, not the line";
  line->DrawDotted();
  EXPECT_EQ(feedback.InkCount(), 0) << "exclusive-or: twice removes it";
}

}  // namespace
