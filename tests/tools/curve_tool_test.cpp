// The curve tool on a real page in a headless window: a new curve built click by click (the
// expected segments computed here from the click points alone), its undo while it is built, the
// ways of leaving it, and the editing of a curve frame's points with the overlay in
// exclusive-or.
#include <cmath>
#include <vector>

#include "RealToolsFixture.h"
#include "document/DocumentTool.h"
#include "frames/CFBezier.h"
#include "frames/FrameKinds.h"
#include "tools/CBezierTask.h"
#include "tools/CBezierTool.h"
#include "tools/CFrameTool.h"

namespace {

TdPoint Dp(Point p) { return TdPoint{double(p.h), double(p.v)}; }
TdPoint Third(TdPoint a, TdPoint b) { return TdPoint{(a.h + 2 * b.h) / 3, (a.v + 2 * b.v) / 3}; }
TdPoint Mid(TdPoint a, TdPoint b) { return TdPoint{(a.h + b.h) / 2, (a.v + b.v) / 2}; }

// De Casteljau's halves of a cubic at t = 1/2.
void Halve(const TPsCurve& c, TPsCurve& first, TPsCurve& second) {
  const TdPoint a = Mid(c.start, c.control1), b = Mid(c.control1, c.control2),
                d = Mid(c.control2, c.end), ab = Mid(a, b), bd = Mid(b, d), m = Mid(ab, bd);
  first = TPsCurve{c.start, a, ab, m};
  second = TPsCurve{m, bd, d, c.end};
}

std::vector<TPsCurve> Segments(TBezierComplex** curve) {
  std::vector<TPsCurve> out;
  for (SInt16 i = 0; i < GetTBezierCount(curve); ++i) out.push_back(GetTBezierSegment(curve, i));
  return out;
}

class CurveTool : public realtools::RealTools {
 protected:
  void SetUp() override {
    RealTools::SetUp();
    doc->SetCurrTool(kCurveTool, 0);
  }
  CBezierTool& Tool() { return ToolAt<CBezierTool>(kCurveTool); }
  CBezierTask* Task() { return Tool().GetTask(); }
  // Two clicks posted together: the second is a double click.
  void DoubleClickAt(Point image) {
    clock_testing::AdvanceTicks(100);
    MoveTo(image);
    Headless().PostClick(GlobalOfImage(image));
    Headless().PostClick(GlobalOfImage(image));
    RunInput();
  }
  // The curve of a frame in page units, as the page draws it unturned.
  static std::vector<TPsCurve> PageCurve(CFBezier& frame) {
    TBezierComplex** page = frame.PrepareTBezier();
    std::vector<TPsCurve> out = Segments(page);
    DisposeTBezierComplex(page);
    return out;
  }
};

// Three clicks S, B, P and a double click at Q: the first half of the cubic of the quadratic
// S, B, P; its other half ending at Q, halved again.
TEST_F(CurveTool, ThreeClicksAndADoubleClickMakeThreeSegments) {
  const Point s = Visible(40, 120), b = Visible(90, 30), p = Visible(160, 110),
              q = Visible(220, 60);
  ClickAt(s);
  ClickAt(b);
  ClickAt(p);
  DoubleClickAt(q);
  EXPECT_EQ(doc->GetCurrentToolNumber(), kArrowTool);
  ASSERT_EQ(Page().GetFrameCount(), 1);
  auto* frame = dynamic_cast<CFBezier*>(LastFrame());
  ASSERT_NE(frame, nullptr);

  const TPsCurve cubic{Dp(s), Third(Dp(s), Dp(b)), Third(Dp(p), Dp(b)), Dp(p)};
  TPsCurve first, rest, second, third;
  Halve(cubic, first, rest);
  rest.end = Dp(q);
  Halve(rest, second, third);
  const std::vector<TPsCurve> expected = {first, second, third};
  EXPECT_EQ(PageCurve(*frame), expected);
  EXPECT_EQ(third.end, Dp(q));

  // The origin is the curve's traced box; the stored points are relative to it.
  TBezierComplex** absolute = NewTBezierComplex(3);
  for (SInt16 i = 0; i < 3; ++i) SetTBezierSegment(absolute, i, expected[size_t(i)]);
  Rect box;
  ASSERT_TRUE(TracedBounds(absolute, box));
  OffsetComplexBezier(absolute, SInt16(-box.left), SInt16(-box.top));
  EXPECT_EQ(GeometryOf(*frame).origin, (Point{box.top, box.left}));
  EXPECT_EQ(Segments(frame->GetTBezier()), Segments(absolute));
  DisposeTBezierComplex(absolute);
  EXPECT_TRUE(ScreenIsClean("no overlay is left"));
}

TEST_F(CurveTool, ADoubleClickAfterOnePointCountsAsAClick) {
  ClickAt(Visible(40, 40));
  DoubleClickAt(Visible(100, 40));
  ASSERT_NE(Task(), nullptr);
  EXPECT_EQ(doc->GetCurrentToolNumber(), kCurveTool);
  EXPECT_EQ(Task()->GetState(), CBezierTask::kHasSegments);
  EXPECT_EQ(GetTBezierCount(Task()->GetCurve()), 1);
  DoubleClickAt(Visible(150, 90));
  EXPECT_EQ(doc->GetCurrentToolNumber(), kArrowTool);
  EXPECT_EQ(Page().GetFrameCount(), 1);
}

TEST_F(CurveTool, ADoubleClickWithoutACurveChoosesTheArrow) {
  Pane::SetClickCount(2);
  EventRecord click{};
  click.what = mouseDown;
  click.where = GlobalOfImage(Visible(50, 50));
  Tool().DoClick(click);
  EXPECT_EQ(doc->GetCurrentToolNumber(), kArrowTool);
  EXPECT_EQ(Page().GetFrameCount(), 0);
}

// Undo while a curve is built takes back the last click exactly, screen included; Redo puts
// it back.
TEST_F(CurveTool, UndoDuringConstructionRestoresThePreviousState) {
  ClickAt(Visible(40, 120));
  ClickAt(Visible(90, 30));
  ClickAt(Visible(160, 110));
  const Point r = Visible(220, 60);
  MoveTo(r);
  const CBezierTask::Snapshot before = Task()->TakeSnapshot();
  const std::vector<RGBColor> shownBefore = ViewPixels();
  Headless().PostClick(GlobalOfImage(r));
  RunInput();
  const CBezierTask::Snapshot after = Task()->TakeSnapshot();
  ASSERT_EQ(after.segments.size(), 2u);
  const std::vector<RGBColor> shownAfter = ViewPixels();
  EXPECT_EQ(UndoText(), "Undo Edit");

  doc->ObeyCommand(11, nullptr);
  const CBezierTask::Snapshot undone = Task()->TakeSnapshot();
  EXPECT_EQ(undone.segments, before.segments);
  EXPECT_EQ(undone.state, before.state);
  EXPECT_EQ(undone.last, before.last);
  EXPECT_TRUE(std::equal(undone.pending, undone.pending + 4, before.pending));
  EXPECT_EQ(ViewPixels(), shownBefore);
  EXPECT_EQ(UndoText(), "Redo Edit");

  doc->ObeyCommand(11, nullptr);
  EXPECT_EQ(Task()->TakeSnapshot().segments, after.segments);
  EXPECT_EQ(ViewPixels(), shownAfter);
}

// Leaving mid-piece commits the pending piece whole, ending at the last click, wherever the
// mouse went; leaving after one click makes nothing.
TEST_F(CurveTool, LeavingEndsAtTheLastClickAndAfterOneClickMakesNothing) {
  const Point p = Visible(160, 110);
  ClickAt(Visible(40, 120));
  ClickAt(Visible(90, 30));
  ClickAt(p);
  MoveTo(Visible(5, 5));
  doc->SetCurrTool(4, 0);
  ASSERT_EQ(Page().GetFrameCount(), 1);
  const std::vector<TPsCurve> curve = PageCurve(*dynamic_cast<CFBezier*>(LastFrame()));
  ASSERT_EQ(curve.size(), 2u);
  EXPECT_EQ(curve.back().end, Dp(p));
  EXPECT_TRUE(ScreenIsClean("the last action"));

  doc->SetCurrTool(kCurveTool, 0);
  ClickAt(Visible(200, 40));
  MoveTo(Visible(240, 90));
  doc->SetCurrTool(4, 0);
  EXPECT_EQ(Page().GetFrameCount(), 1);
  EXPECT_TRUE(ScreenIsClean("the last action"));
}

// The mouse far outside the view at 25% keeps its place on the side it was when the view
// zooms to 200%: eight times its coordinate is past a 16-bit point, so it stops at the edge.
TEST_F(CurveTool, AZoomKeepsAFarMouseOnItsSide) {
  doc->SetViewScaleMode(kZoom25, false);
  ClickAt(Visible(40, 40));
  MoveTo(Visible(-5000, 40));
  ASSERT_NE(Task(), nullptr);
  ASSERT_LT(Task()->GetLastMouse().h, -4096);
  doc->SetViewScaleMode(kZoom200, false);
  EXPECT_EQ(Task()->GetLastMouse().h, -32768);
}

// A curve frame of two segments meeting at a joint, selected by the arrow tool, then taken up
// by the curve tool.
class CurveEditing : public CurveTool {
 protected:
  void SetUp() override {
    RealTools::SetUp();
    frame = dynamic_cast<CFBezier*>(doc->AddFrame(kFrameBezier));
    ASSERT_NE(frame, nullptr);
    TBezierComplex** curve = NewTBezierComplex(2);
    SetTBezierSegment(curve, 0, TPsCurve{{0, 40}, {20, 10}, {40, 10}, {60, 40}});
    SetTBezierSegment(curve, 1, TPsCurve{{60, 40}, {80, 70}, {100, 70}, {120, 40}});
    frame->SetTBezier(curve);
    DisposeTBezierComplex(curve);
    const Point corner = Visible(60, 60);
    Point origin = corner;
    doc->UnscalePoint(&origin);
    RectInfo g = GeometryOf(*frame);
    g.origin = origin;
    g.size = Point{60, 120};
    frame->SetRect(&g);
    frame->Invalid(1, 0);
    doc->UpdateInvalidFrame(0, 0, 0);
    auto& arrow = ToolAt<CFrameTool>(kArrowTool);
    arrow.SetSelected(frame, 1);
    arrow.Select();
    Update();
    doc->SetCurrTool(kCurveTool, 0);
    ASSERT_NE(Task(), nullptr);
  }
  // A point of the task's curve as a whole view image point.
  Point At(SInt16 segment, SInt16 part) {
    TPsCurve s = GetTBezierSegment(Task()->GetCurve(), segment);
    Point p;
    GetCurvePoint(s, part, p);
    return p;
  }
  TPsCurve Seg(SInt16 i) { return GetTBezierSegment(Task()->GetCurve(), i); }
  bool Black(Point image) {
    const SPoint32 scroll = view->GetScrollPosition();
    const RGBColor c = PaneColor(view, SInt16(image.h - scroll.h), SInt16(image.v - scroll.v));
    return c.red == 0 && c.green == 0 && c.blue == 0;
  }

  CFBezier* frame = nullptr;
};

TEST_F(CurveEditing, ChoosingTheToolHidesTheFrameAndShowsItsPoints) {
  EXPECT_EQ(Task()->GetEditedFrame(), frame);
  EXPECT_EQ(Task()->GetState(), CBezierTask::kHasSegments);
  Update();
  const Point joint = At(0, 3), control = At(0, 1);
  EXPECT_TRUE(Black(Point{SInt16(joint.v + 2), SInt16(joint.h - 2)})) << "an oval on the joint";
  EXPECT_TRUE(Black(Point{SInt16(control.v - 2), SInt16(control.h - 2)})) << "a square's corner";
  EXPECT_FALSE(Black(control)) << "the square is framed";
  EXPECT_TRUE(ScreenIsClean("the page's redraw puts the overlay back"));
}

TEST_F(CurveEditing, TheLaterPointWinsAHit) {
  SInt16 segment = -9, part = -9;
  const Point joint = At(0, 3);
  Task()->FindCurve(joint, segment, part);
  EXPECT_EQ(segment, 0) << "a joint is the earlier segment's end";
  EXPECT_EQ(part, 3);
  Task()->FindCurve(At(0, 0), segment, part);
  EXPECT_EQ(segment, 0);
  EXPECT_EQ(part, 0);
  Task()->FindCurve(Point{SInt16(joint.v + 30), joint.h}, segment, part);
  EXPECT_EQ(segment, -1);
  EXPECT_EQ(part, -1);
}

TEST_F(CurveEditing, DraggingAJointMovesBothNeighbouringControls) {
  const TPsCurve a = Seg(0), b = Seg(1);
  const Point joint = At(0, 3);
  DragImage(joint, Point{SInt16(joint.v + 8), SInt16(joint.h + 12)});
  EXPECT_EQ(Seg(0).end, (TdPoint{a.end.h + 12, a.end.v + 8}));
  EXPECT_EQ(Seg(0).control2, (TdPoint{a.control2.h + 12, a.control2.v + 8}));
  EXPECT_EQ(Seg(1).start, Seg(0).end);
  EXPECT_EQ(Seg(1).control1, (TdPoint{b.control1.h + 12, b.control1.v + 8}));
  EXPECT_EQ(Seg(0).control1, a.control1);
  EXPECT_TRUE(ScreenIsClean("the last action"));
}

// Dragging the second segment's first control point turns the first segment's handle at the
// joint to the opposite side, keeping its length.
TEST_F(CurveEditing, DraggingAControlSwingsTheOppositeHandle) {
  const TPsCurve a = Seg(0);
  const double length = std::hypot(a.control2.h - a.end.h, a.control2.v - a.end.v);
  const Point control = At(1, 1), joint = At(0, 3);
  const Point to{SInt16(joint.v), SInt16(joint.h + 30)};
  DragImage(control, to);
  EXPECT_EQ(Seg(1).control1, Dp(to));
  const TdPoint handle{Seg(0).control2.h - Seg(0).end.h, Seg(0).control2.v - Seg(0).end.v};
  EXPECT_NEAR(std::hypot(handle.h, handle.v), length, 1e-9);
  EXPECT_NEAR(handle.h, -length, 1e-9) << "straight away from the mouse";
  EXPECT_NEAR(handle.v, 0, 1e-9);
  EXPECT_TRUE(ScreenIsClean("the last action"));
}

TEST_F(CurveEditing, AZeroLengthHandleStaysAtItsJoint) {
  // Leave, give the first segment a handle of length 0 at the joint, take the curve up again.
  doc->SetCurrTool(kArrowTool, 0);
  TBezierComplex** curve = CopyTBezierComplex(frame->GetTBezier());
  TPsCurve first = GetTBezierSegment(curve, 0);
  first.control2 = first.end;
  SetTBezierSegment(curve, 0, first);
  frame->SetTBezier(curve);
  DisposeTBezierComplex(curve);
  ASSERT_EQ(ToolAt<CFrameTool>(kArrowTool).GetSelectedFrame(0), frame) << "the arrow took it";
  doc->SetCurrTool(kCurveTool, 0);
  ASSERT_NE(Task(), nullptr);
  const Point control = At(1, 1);
  DragImage(control, Point{SInt16(control.v + 10), SInt16(control.h - 15)});
  EXPECT_EQ(Seg(0).control2, Seg(0).end);
}

TEST_F(CurveEditing, UndoAndRedoOfAnEdit) {
  const std::vector<TPsCurve> before = Segments(Task()->GetCurve());
  const Point joint = At(0, 3);
  DragImage(joint, Point{SInt16(joint.v + 10), SInt16(joint.h + 10)});
  const std::vector<TPsCurve> after = Segments(Task()->GetCurve());
  ASSERT_NE(after, before);
  doc->ObeyCommand(11, nullptr);
  EXPECT_EQ(Segments(Task()->GetCurve()), before);
  EXPECT_TRUE(ScreenIsClean("the last action"));
  doc->ObeyCommand(11, nullptr);
  EXPECT_EQ(Segments(Task()->GetCurve()), after);
}

TEST_F(CurveEditing, AZoomChangeRescalesTheOverlay) {
  const TPsCurve a = Seg(0);
  Point origin = GeometryOf(*frame).origin;
  doc->SetViewScaleMode(kZoom200, false);
  Update();
  Point scaled = origin;
  doc->ScalePoint(&scaled);
  EXPECT_EQ(Seg(0).end.h, 2 * (a.end.h - origin.h) + scaled.h);
  EXPECT_TRUE(ScreenIsClean("the last action"));
}

TEST_F(CurveEditing, LeavingGivesTheFrameItsNewShapeAndCleansTheView) {
  const Point joint = At(0, 3);
  DragImage(joint, Point{SInt16(joint.v + 10), SInt16(joint.h + 6)});
  const std::vector<TPsCurve> edited = Segments(Task()->GetCurve());
  doc->SetCurrTool(4, 0);
  EXPECT_EQ(Tool().GetTask(), nullptr);
  std::vector<TPsCurve> page = PageCurve(*frame);
  ASSERT_EQ(page.size(), edited.size());
  EXPECT_EQ(page[0].end, edited[0].end) << "at 100 % the page points are the view's";
  EXPECT_TRUE(ScreenIsClean("the last action"));
}

}  // namespace
