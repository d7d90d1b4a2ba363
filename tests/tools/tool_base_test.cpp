// The tool base on a real page in a headless window: the click protocol with a rectangle-making
// tool, the rubber-band tracker's constraints and exclusive-or feedback, the defaults and their
// status, and the one level of undo.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "document/CCurrPage.h"
#include "document/CTesseView.h"
#include "document/HostedDocumentFixture.h"
#include "framework/AlertPresenter.h"
#include "framework/Pane.h"
#include "framework/Window.h"
#include "frames/CFUndef.h"
#include "frames/FrameKinds.h"
#include "platform/QuickDraw.h"
#include "support/StandInTools.h"
#include "tools/CNewLineTask.h"
#include "tools/CUndefTask.h"
#include "tools/CUndefTool.h"

namespace {

// Key codes the tests post as real key events around a drag: Option decides whether the maker
// stays current afterwards, Shift constrains the shape being dragged.
constexpr UInt8 kOptionCode = 58, kShiftCode = 56;

// A creating tool of the plain protocol: rectangles with the base defaults.
class RectMaker : public CUndefTool {
 public:
  using CUndefTool::CUndefTool;
  // Same value as the slot the tool is made for, so the type the tool reports and the number it is
  // fetched under agree.
  SInt16 GetToolType() override { return 4; }
  SInt16 GetFrameType() override { return kFrameRect; }
};

constexpr SInt16 kMakerSlot = 4;

std::unique_ptr<DocumentTool> MakeBaseTestTool(CTesseDoc* document, SInt16 number) {
  if (number == kMakerSlot) return std::make_unique<RectMaker>(document);
  return testsupport::MakeStandInTool(document, number);
}

// The first byte is the length and the text has no terminator, so the length must be passed on; a
// zero length gives an empty string.
std::string PascalText(const unsigned char* text) {
  return std::string(reinterpret_cast<const char*>(text + 1), text[0]);
}

// Runs each test on a hosted document with the rectangle maker current. Tests think in image
// points taken from the visible corner, Drag turns these into queued input and runs it, and the
// results are read back as page rectangles, undo text or pixels. The tool factory is installed for
// the whole suite, before the first document is set up, and removed at the end so later suites
// don't inherit it.
class ToolBase : public HostedDocument {
 protected:
  static void SetUpTestSuite() { SetDocumentToolFactory(MakeBaseTestTool); }
  static void TearDownTestSuite() { SetDocumentToolFactory(nullptr); }
  void SetUp() override {
    HostedDocument::SetUp();
    // The alert list is shared, and a test below counts its entries exactly, so it has to start
    // empty.
    HeadlessAlerts().shown.clear();
    HeadlessAlerts().answers.clear();
    Pane::SetClickCount(0);  // no double click with the last test's click
    doc->SetCurrTool(kMakerSlot, 0);
    view = doc->GetPageView();
    ASSERT_NE(view, nullptr);
  }
  // The cast holds only because the suite's factory puts a RectMaker in this slot.
  RectMaker& Maker() { return *static_cast<RectMaker*>(doc->GetTool(kMakerSlot)); }
  CCurrPage& Page() { return *doc->GetCurrPage(); }

  // The global point of a point of the view's image.
  Point GlobalOfImage(SInt16 h, SInt16 v) {
    // Image points include the scroll and the view's own points don't: image h 150 at scroll 100
    // is 50 from the view's left edge.
    const SPoint32 scroll = view->GetScrollPosition();
    return GlobalOf(view, SInt16(h - scroll.h), SInt16(v - scroll.v));
  }
  // The image point of a point `dh`, `dv` from the view's visible top-left.
  Point Visible(SInt16 dh, SInt16 dv) {
    // Adding the scroll here cancels its subtraction in GlobalOfImage, so an offset hits the same
    // spot of the window at whatever scroll the view starts. The Point is filled v first, though
    // the parameters come h first.
    const SPoint32 scroll = view->GetScrollPosition();
    return Point{SInt16(dv + scroll.v), SInt16(dh + scroll.h)};
  }
  // Drags in the page view from `from` to `to` (image points) through `steps` moves, with the
  // keys of `held` down from before the click to after the release.
  void Drag(Point from, Point to, std::vector<UInt8> held = {}, int steps = 4) {
    for (UInt8 code : held) Headless().PostKeyDown(0, code);
    Headless().PostMouseDown(GlobalOfImage(from.h, from.v));
    for (int i = 1; i <= steps; ++i) {
      // Each step is computed from the start, multiplying before dividing, so rounding never
      // builds up and the last move lands exactly on `to`: 15 over 6 steps gives 2, 5, 7, 10, 12,
      // 15.
      const SInt16 h = SInt16(from.h + (to.h - from.h) * i / steps);
      const SInt16 v = SInt16(from.v + (to.v - from.v) * i / steps);
      Headless().PostMouseMove(GlobalOfImage(h, v));
    }
    Headless().PostMouseUp(GlobalOfImage(to.h, to.v));
    for (UInt8 code : held) Headless().PostKeyUp(0, code);
    RunInput();
  }
  Rect FrameRect(SInt16 place) {
    FrameInfo info;
    Page().GetFrame(place)->GetFrameInfo(info);
    const RectInfo& g = info.geometry;
    return Rect{g.origin.v, g.origin.h, SInt16(g.origin.v + g.size.v),
                SInt16(g.origin.h + g.size.h)};
  }
  // The page rectangle a view rectangle stands for.
  Rect PageRectOf(Rect viewRect) {
    // UnscaleRect works in place, here on the by-value copy, so the caller's rectangle is
    // untouched.
    doc->UnscaleRect(&viewRect);
    return viewRect;
  }
  // Folds the enabled flag and the name of command 11 into one string, so one comparison checks
  // both; the mark is ignored.
  std::string UndoText() {
    Boolean enabled = false, usesMark = false;
    UInt16 mark = 0;
    Str255 name{};
    doc->FindCommandStatus(11, enabled, usesMark, mark, name);
    return std::string(enabled ? "" : "(off) ") + PascalText(name);
  }
  std::vector<RGBColor> ViewPixels() const { return PanePixels(view); }
  std::vector<RGBColor> FreshRedraw() {
    view->Refresh();
    host->GetWindow()->UpdatePort();
    return ViewPixels();
  }

  CTesseView* view = nullptr;
};

TEST_F(ToolBase, DragsTooSmallMakeNothingAndReversedDragsArePositive) {
  struct Case {
    const char* name;
    Point from, to;
    int frames;
  };
  const Case cases[] = {
      {"click without drag", Visible(60, 60), Visible(60, 60), 0},
      {"three by three", Visible(60, 60), Visible(63, 63), 0},
      {"bottom-right to top-left", Visible(140, 100), Visible(80, 60), 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one page, so each is judged by the change in the frame count.
    const SInt16 before = Page().GetFrameCount();
    const std::string undoBefore = UndoText();
    // Option keeps the maker current; without it, the case after a successful drag would run with
    // the arrow.
    Drag(c.from, c.to, {kOptionCode});
    ASSERT_EQ(Page().GetFrameCount() - before, c.frames);
    if (c.frames == 0) {
      EXPECT_EQ(UndoText(), undoBefore);
      continue;
    }
    // A new frame takes the last place on the page.
    const Rect made = FrameRect(SInt16(Page().GetFrameCount() - 1));
    const Point topLeft = Visible(80, 60), bottomRight = Visible(140, 100);
    EXPECT_EQ(made, PageRectOf(Rect{topLeft.v, topLeft.h, bottomRight.v, bottomRight.h}));
    EXPECT_EQ(UndoText(), "Undo New Frame");
  }
}

TEST_F(ToolBase, OptionKeepsTheToolAndOtherwiseTheArrowTakesOver) {
  Drag(Visible(40, 40), Visible(90, 80), {kOptionCode});
  EXPECT_EQ(doc->GetCurrentToolNumber(), kMakerSlot);
  Drag(Visible(40, 100), Visible(90, 130), {kOptionCode});
  EXPECT_EQ(Page().GetFrameCount(), 2);
  EXPECT_EQ(doc->GetUndoOwner(), &Maker());
  // Without Option, the finished frame hands over to the arrow, yet the maker still remembers that
  // frame by its number.
  Drag(Visible(100, 40), Visible(140, 80));
  EXPECT_EQ(Page().GetFrameCount(), 3);
  EXPECT_EQ(doc->GetCurrentToolNumber(), kArrowTool);
  EXPECT_EQ(Maker().GetRememberedFrame(), Page().GetFrame(2)->GetFrameNumber());
  doc->SetCurrTool(kMakerSlot, 0);
  EXPECT_EQ(UndoText(), "(off) Can't Undo") << "choosing a tool gives the record up";
  EXPECT_EQ(Maker().GetRememberedFrame(), 0);
}

TEST_F(ToolBase, AFullPageWarnsOnceAndMakesNothing) {
  // One below the capacity is already full for the tool.
  while (Page().GetFrameCount() < CCurrPage::kFrameCapacity - 1)
    ASSERT_NE(doc->AddFrame(kFrameRect), nullptr);
  const SInt16 full = Page().GetFrameCount();
  Drag(Visible(60, 60), Visible(62, 62), {kOptionCode});
  EXPECT_TRUE(HeadlessAlerts().shown.empty()) << "too small a drag never asks for room";
  Drag(Visible(60, 60), Visible(90, 90), {kOptionCode});
  // The second refused drag must not add another alert, hence exactly one below.
  Drag(Visible(60, 60), Visible(90, 90), {kOptionCode});
  EXPECT_EQ(Page().GetFrameCount(), full);
  ASSERT_EQ(HeadlessAlerts().shown.size(), 1u);
  EXPECT_EQ(HeadlessAlerts().shown[0].alertId, 2062);
  EXPECT_EQ(UndoText(), "(off) Can't Undo");
}

TEST_F(ToolBase, UndoOfACreationDeletesTheFrameWithoutRedo) {
  Drag(Visible(40, 40), Visible(90, 80), {kOptionCode});
  ASSERT_EQ(Page().GetFrameCount(), 1);
  doc->ObeyCommand(11, nullptr);
  EXPECT_EQ(Page().GetFrameCount(), 0);
  // The tool must also let go of the frame, or it would keep a pointer to a deleted one.
  EXPECT_EQ(Maker().GetFrame(), nullptr);
  EXPECT_EQ(UndoText(), "(off) Can't Undo");
  EXPECT_TRUE(ScreenIsClean("the last action"));
}

TEST_F(ToolBase, DefaultsReachTheStatusAndTheNextFrame) {
  Maker().SetColor(5, 2);
  const StatusTool1& status = doc->GetFrameStatus();
  EXPECT_EQ(status.backColor, 5);
  EXPECT_EQ(status.fillColor, 1);
  EXPECT_EQ(status.borderColor, 16);
  // Attributes never set show as unset in the status, and reach the new frame as kUnsetAttribute.
  EXPECT_EQ(status.fieldItem, kUnsetStatus);
  Maker().SetSize(14);
  EXPECT_EQ(doc->GetTextStatus().size, 14);
  EXPECT_EQ(doc->GetTextStatus().font, kUnsetStatus);
  Drag(Visible(40, 40), Visible(90, 80), {kOptionCode});
  FrameInfo info;
  Page().GetFrame(0)->GetFrameInfo(info);
  EXPECT_EQ(info.fillBackColor, 5);
  EXPECT_EQ(info.fillColor, 1);
  EXPECT_EQ(info.size, 14);
  EXPECT_EQ(info.font, kUnsetAttribute);
  EXPECT_EQ(info.face, kUnsetAttribute);
  EXPECT_EQ(info.fieldID, kUnsetAttribute);
  EXPECT_EQ(info.geometry.penWidth, 0);
}

TEST_F(ToolBase, AnOriginSetterMovesWithinTheAreaAndUndoesAndRedoes) {
  Drag(Visible(40, 40), Visible(90, 80), {kOptionCode});
  const Rect made = FrameRect(0);
  Maker().SetFrameXYWH(0, SInt16(made.left + 60), 0, 1);
  EXPECT_EQ(FrameRect(0).left, made.left + 60);
  EXPECT_EQ(Maker().GetUndoKind(), kUndoChange);
  EXPECT_EQ(UndoText(), "Undo Change");
  Rect area;
  doc->GetPanoramaBound(&area);
  // Far beyond the page, so the move is cut short where the frame's right edge meets the area's.
  Maker().SetFrameXYWH(0, 30000, 0, 1);
  EXPECT_EQ(FrameRect(0).right, area.right) << "the working area ends the move";
  // Command 11 alternates between undo and redo. Only the latest setter is recorded, so undo
  // returns to the first move's place, not to where the frame was created.
  doc->ObeyCommand(11, nullptr);
  EXPECT_EQ(FrameRect(0).left, made.left + 60);
  EXPECT_EQ(UndoText(), "Redo Change");
  doc->ObeyCommand(11, nullptr);
  EXPECT_EQ(FrameRect(0).right, area.right);
  EXPECT_EQ(UndoText(), "Undo Change");
}

TEST_F(ToolBase, ShiftSquaresTheDragAndNoFeedbackIsLeftBehind) {
  const std::vector<RGBColor> clean = FreshRedraw();
  Drag(Visible(10, 10), Visible(40, 25), {kShiftCode, kOptionCode}, 6);
  ASSERT_EQ(Page().GetFrameCount(), 1);
  const Point from = Visible(10, 10);
  EXPECT_EQ(FrameRect(0), PageRectOf(Rect{from.v, from.h, SInt16(from.v + 30), SInt16(from.h + 30)}))
      << "(10, 10) to (40, 25) gives 30 by 30";
  EXPECT_TRUE(ScreenIsClean("the last action"));
  // Guards the check above, which a page that drew nothing could also pass.
  EXPECT_NE(ViewPixels(), clean) << "the new frame is drawn";
}

// The tracker alone, with the working area's edges at hand.
TEST_F(ToolBase, TheSquareShrinksToStayInTheWorkingArea) {
  Rect area;
  doc->GetPanoramaBound(&area);
  doc->ScaleRect(&area);
  host->GetWindow()->UpdatePort();
  // Scrolls to the right end so the area's edge, where the drag happens, is in view.
  view->ScrollImageTo(area.right, 0, true);
  host->GetWindow()->UpdatePort();
  const SInt16 h = SInt16(area.right - 10);
  Headless().PostKeyDown(0, kShiftCode);
  Headless().PostMouseDown(GlobalOfImage(h, 20));
  Headless().PostMouseMove(GlobalOfImage(SInt16(h + 5), 40));
  Headless().PostMouseMove(GlobalOfImage(SInt16(h + 40), 50));
  Headless().PostMouseUp(GlobalOfImage(SInt16(h + 40), 50));
  EventRecord e;
  // Takes events up to and including the click, leaving the moves and the release for TrackMouse,
  // which starts after the click.
  while (Headless().NextEvent(&e, 0) && e.what != mouseDown) {}
  CUndefTask task(&Maker(), 1, 1);
  task.TrackMouse(Point{20, h});
  // No key-up was posted, so the reset also releases Shift.
  Headless().Reset();
  // The drag is 40 by 30, but only 10 remain to the area's right edge, so both sides shrink to 10:
  // 20 to 30 down, h to h + 10 across.
  EXPECT_EQ(task.GetResult(), (Rect{20, h, 30, area.right}));
  EXPECT_TRUE(task.WasDragged());
}

// A line with Shift: each case drags from (100, 60) by (h, v) and names where the end lands.
TEST_F(ToolBase, ShiftTurnsALineHorizontalVerticalOrDiagonal) {
  struct Case {
    SInt16 h, v;
    SInt16 endH, endV;
  };
  const Case cases[] = {
      {20, 9, 20, 0},     // the run more than twice the drop: horizontal
      {20, 11, 20, 20},   // otherwise diagonal, both offsets the larger one
      {-20, 11, -20, 20}, {5, -20, 0, -20},  // the drop more than twice the run: vertical
      {0, 0, 0, 0},
  };
  const Point start = Visible(60, 100);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.h << ", " << c.v);
    // Drops the Shift and any events left from the case before.
    Headless().Reset();
    Headless().PostKeyDown(0, kShiftCode);
    Headless().PostMouseDown(GlobalOfImage(start.h, start.v));
    Headless().PostMouseMove(GlobalOfImage(SInt16(start.h + c.h), SInt16(start.v + c.v)));
    Headless().PostMouseUp(GlobalOfImage(SInt16(start.h + c.h), SInt16(start.v + c.v)));
    EventRecord e;
    while (Headless().NextEvent(&e, 0) && e.what != mouseDown) {}
    CNewLineTask task(&Maker(), 1, 1);
    task.TrackMouse(start);
    // The result keeps start and end as dragged, unsorted: for (-20, 11) the right lies 20 left of
    // the left. Each offset keeps its own sign when the larger length is applied to both.
    EXPECT_EQ(task.GetResult(), (Rect{start.v, start.h, SInt16(start.v + c.endV),
                                      SInt16(start.h + c.endH)}));
  }
  Headless().Reset();
  EXPECT_TRUE(ScreenIsClean("every line was erased"));
}

}  // namespace
