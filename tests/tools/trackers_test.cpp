// The mouse trackers on a real page in a headless window, driven by scripted mouse events on
// the virtual clock: the placement trackers, a line's end handles, the page drag, one frame's
// move, the selection's outline and live moves, a picture's resize, auto-scroll, guide
// snapping, the rulers' marks and the cursors. After every drag the window must equal a fresh
// redraw of the page.
#include <algorithm>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "document/CCurrPage.h"
#include "document/CHorizRule.h"
#include "document/CRuler.h"
#include "document/CTesseView.h"
#include "document/HostedDocumentFixture.h"
#include "foundation/AppCursors.h"
#include "framework/AlertPresenter.h"
#include "framework/Pane.h"
#include "framework/Window.h"
#include "frames/CFLine.h"
#include "frames/CFPict.h"
#include "frames/CFUndef.h"
#include "frames/FrameKinds.h"
#include "platform/QuickDraw.h"
#include "tools/CBarCodeTask.h"
#include "tools/CFrameTool.h"
#include "tools/CFrameToolMoveTask.h"
#include "tools/CMemoPictTask.h"
#include "tools/CUndefTask.h"
#include "tools/CUndefTool.h"
#include "tools/ToolFactory.h"

namespace {

constexpr UInt8 kTrackShiftCode = 56, kTrackCommandCode = 55, kTrackOptionCode = 58,
                kTrackControlCode = 59;

// A creating tool of rectangles that is not the text tool.
class PlainToolStandIn : public CUndefTool {
 public:
  using CUndefTool::CUndefTool;
  SInt16 GetToolType() override { return 4; }
  SInt16 GetFrameType() override { return kFrameRect; }
};

// A tool that reports itself as the text tool, for the text frame's smallest drag.
class TextToolStandIn : public CUndefTool {
 public:
  using CUndefTool::CUndefTool;
  SInt16 GetToolType() override { return kTextTool; }
  SInt16 GetFrameType() override { return kFrameText; }
};

// Records the rulers' marks at every step of a selection move.
class MarkRecordingMoveTask : public CFrameToolMoveTask {
 public:
  MarkRecordingMoveTask(CFrameTool* tool, CTesseDoc* document)
      : CFrameToolMoveTask(tool), doc_(document) {}
  std::vector<SInt16> lefts, rights;

 protected:
  void KeepTrack(Point& now, Point old, Point start, SInt16 move, UInt8 draw) override {
    CFrameToolMoveTask::KeepTrack(now, old, start, move, draw);
    if (!draw) return;
    lefts.push_back(doc_->GetHorizRule()->GetHair(0));
    rights.push_back(doc_->GetHorizRule()->GetHair(1));
  }

 private:
  CTesseDoc* doc_;
};

class TrackerPage : public HostedDocument {
 protected:
  static void SetUpTestSuite() {
    ToolFactory::Install();
    InitCurs();
  }
  static void TearDownTestSuite() { SetDocumentToolFactory(nullptr); }
  void SetUp() override {
    HostedDocument::SetUp();
    HeadlessAlerts().shown.clear();
    HeadlessAlerts().answers.clear();
    Pane::SetClickCount(0);
    view = doc->GetPageView();
    ASSERT_NE(view, nullptr);
    view->ScrollImageTo(0, 0, true);
    host->GetWindow()->UpdatePort();
  }
  CFrameTool& Arrow() { return *static_cast<CFrameTool*>(doc->GetTool(kArrowTool)); }
  CCurrPage& Page() { return *doc->GetCurrPage(); }
  Rect PageRect(CFUndef* frame) {
    Rect r;
    frame->GetRect(&r, 0, 0);
    return r;
  }
  Point ImageOf(Point page) {
    doc->ScalePoint(&page);
    return page;
  }
  Point GlobalOfImage(Point image) {
    const SPoint32 scroll = view->GetScrollPosition();
    return GlobalOf(view, SInt16(image.h - scroll.h), SInt16(image.v - scroll.v));
  }
  // Posts a drag between image points: the button is held still for `still` ticks, then the
  // mouse moves in `steps` steps and rests `rest` ticks before the release.
  void PostDrag(Point from, Point to, UInt16 modifiers = 0, UInt32 still = 0, int steps = 4,
                UInt32 rest = 0) {
    UInt32 at = TickCount() + 1;
    Headless().PostMouseDown(GlobalOfImage(from), modifiers, at);
    at += still;
    for (int i = 1; i <= steps; ++i)
      Headless().PostMouseMove(GlobalOfImage(Point{SInt16(from.v + (to.v - from.v) * i / steps),
                                                   SInt16(from.h + (to.h - from.h) * i / steps)}),
                               ++at);
    Headless().PostMouseUp(GlobalOfImage(to), modifiers, at + 1 + rest);
  }
  // A drag through the event loop (the current tool's click), keys of `held` down throughout.
  void Drag(Point from, Point to, UInt16 modifiers = 0, std::vector<UInt8> held = {},
            UInt32 still = 0) {
    for (UInt8 code : held) Headless().PostKeyDown(0, code);
    PostDrag(from, to, modifiers, still);
    for (UInt8 code : held) Headless().PostKeyUp(0, code);
    RunInput();
    clock_testing::AdvanceTicks(100);
  }
  // Runs a tracker made by the test on a posted drag; the keys of `held` stay down.
  void Track(CUndefTask& task, Point from, Point to, std::vector<UInt8> held = {},
             UInt32 still = 0, int steps = 4, UInt32 rest = 0) {
    Headless().Reset();
    for (UInt8 code : held) Headless().PostKeyDown(0, code);
    PostDrag(from, to, 0, still, steps, rest);
    for (UInt8 code : held) Headless().PostKeyUp(0, code);
    EventRecord e;
    while (WaitNextEvent(everyEvent, &e, 5, nullptr) && e.what != mouseDown) {}
    view->FocusDraw();
    task.TrackMouse(from);
    while (Headless().PendingInput() > 0) WaitNextEvent(everyEvent, &e, 5, nullptr);
  }
  void Select(std::vector<CFUndef*> frames) {
    Arrow().Unselect(1);
    for (CFUndef* f : frames) Arrow().SetSelected(f, 0);
    Arrow().Select();
  }
  std::vector<CFUndef*> Selection() {
    std::vector<CFUndef*> frames;
    for (SInt16 i = 0; CFUndef* f = Arrow().GetSelectedFrame(i); ++i) frames.push_back(f);
    return frames;
  }
  static bool ShowsCursor(CursHandle cursor) {
    const auto& shown = Headless().CurrentCursor();
    return shown && cursor && shown->argb == CursorImageOf(**cursor).argb;
  }
  std::string UndoName() {
    Str255 name{};
    DocumentTool* owner = doc->GetUndoOwner();
    if (!owner || !owner->GetMenuStatus(name)) return "";
    return std::string(reinterpret_cast<char*>(name + 1), name[0]);
  }

  CTesseView* view = nullptr;
};

// A placement ignores the drag's length and the zoom: the barcode's 19 by 23 pixels and the
// record picture's 128 points at the zoom sit with their top-left at the release point.
TEST_F(TrackerPage, PlacementsTakeTheirSizeAtTheReleasePoint) {
  PlainToolStandIn placer(doc.get());
  struct Case {
    const char* name;
    SInt16 zoomMode;
    bool memo;
    Point to;  // the click is at (h 100, v 50)
    std::vector<UInt8> held;
    Rect result;
  };
  const Case cases[] = {
      // The Part's example "(100, 50)" is (h, v): (50, 100, 50 + 23, 100 + 19).
      {"barcode click", 4, false, {50, 100}, {}, {50, 100, 73, 119}},
      {"barcode click at 50 %", 2, false, {50, 100}, {}, {50, 100, 73, 119}},
      {"barcode dragged", 4, false, {70, 130}, {}, {70, 130, 93, 149}},
      // Shift squares (30, 10) on its larger side: the release point becomes (80, 130).
      {"barcode squared", 4, false, {60, 130}, {kTrackShiftCode}, {80, 130, 103, 149}},
      {"record picture at 100 %", 4, true, {50, 100}, {}, {50, 100, 178, 228}},
      {"record picture at 50 %", 2, true, {50, 100}, {}, {50, 100, 114, 164}},
      {"record picture at 75 %", 3, true, {50, 100}, {}, {50, 100, 146, 196}},  // 96
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    doc->SetViewScaleMode(c.zoomMode, false);
    view->ScrollImageTo(0, 0, true);
    host->GetWindow()->UpdatePort();
    std::unique_ptr<CUndefTask> task;
    if (c.memo)
      task = std::make_unique<CMemoPictTask>(&placer);
    else
      task = std::make_unique<CBarCodeTask>(&placer);
    Track(*task, Point{50, 100}, c.to, c.held);
    EXPECT_EQ(task->GetResult(), c.result);
    EXPECT_TRUE(ScreenIsClean(c.name));
  }
}

// The text tool's drag is never shorter than 18 by 22 points at the zoom.
TEST_F(TrackerPage, TheTextToolsDragIsWidenedToItsSmallestFrame) {
  TextToolStandIn text(doc.get());
  for (SInt16 mode : {SInt16(4), SInt16(5)}) {
    doc->SetViewScaleMode(mode, false);
    view->ScrollImageTo(0, 0, true);
    host->GetWindow()->UpdatePort();
    CUndefTask task(&text, kUndoCreate, 1);
    Track(task, Point{60, 60}, Point{65, 65});
    const SInt16 k = mode == 5 ? 2 : 1;  // 200 %
    EXPECT_EQ(task.GetResult(), (Rect{60, 60, SInt16(60 + 22 * k), SInt16(60 + 18 * k)}))
        << "zoom mode " << mode;
    EXPECT_TRUE(ScreenIsClean("text drag"));
  }
}

// Past the visible area's right edge the view scrolls one unit per step while the mouse
// rests there, and stops once the point under the mouse has reached the working area's end.
TEST_F(TrackerPage, AutoScrollStepsOneUnitAndStopsAtTheWorkingAreasEnd) {
  PlainToolStandIn tool(doc.get());
  doc->SetViewScaleMode(5, false);  // 200 %: an image wider than the view
  Rect area;
  doc->GetPanoramaBound(&area);
  doc->ScaleRect(&area);
  const SInt32 unit = view->GetScrollUnit().h;
  ASSERT_GT(unit, 0);
  struct Case {
    UInt32 rest;
    SInt32 steps;  // of scrolling
  };
  // The mouse 5 pixels past the view's right edge lies at x0 in the image at scroll 0; the
  // step onto it scrolls, and each tick of rest scrolls once more while the point under the
  // mouse (x0 + k units) still changes, which it does while below the area's right edge R:
  // 1 + ceil((R - x0) / unit) steps in all, unless the image's end comes first.
  std::vector<Case> cases = {{0, 1}, {2, 3}, {5000, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rest);
    view->ScrollImageTo(0, 0, true);
    host->GetWindow()->UpdatePort();
    Rect frame;
    view->CalcLocalFrameRect(frame);
    const SInt32 x0 = frame.right + 5;
    ASSERT_LT(x0 + 3 * unit, area.right) << "the image must be wider than the view";
    const SInt32 steps = c.steps ? c.steps : 1 + (area.right - x0 + unit - 1) / unit;
    CUndefTask task(&tool, kUndoCreate, 1);
    Track(task, Point{40, 40}, Point{40, SInt16(x0)}, {}, 0, 1, c.rest);
    const SInt32 last = view->GetImageSize().width - view->GetFrameSize().width;
    EXPECT_EQ(view->GetScrollPosition().h, std::min(steps * unit, last));
    EXPECT_EQ(task.GetMovement(), 3) << "moved and scrolled";
    if (c.rest == 5000) {
      EXPECT_EQ(task.GetResult().right, area.right);
    }
    EXPECT_TRUE(ScreenIsClean("auto-scroll"));
  }
}

// Drags that scroll the view redraw it at once under the drag; handles hidden for the drag
// stay hidden in that redraw, so nothing is left over once the drag ends.
TEST_F(TrackerPage, DragsPastTheEdgeRedrawTheScrolledViewCleanly) {
  doc->SetViewScaleMode(5, false);
  view->ScrollImageTo(0, 0, true);
  host->GetWindow()->UpdatePort();
  Rect frame;
  view->CalcLocalFrameRect(frame);
  struct Case {
    const char* name;
    Point grab;  // page points on the frame (10, 10, 40, 60)
    UInt32 still;
  };
  const Case cases[] = {
      {"outline move", {25, 30}, 0},
      {"live move", {25, 30}, 40},
      {"resize by the right edge", {25, 60}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    view->ScrollImageTo(0, 0, true);
    host->GetWindow()->UpdatePort();
    CFUndef* a = PlaceFrame(kFrameRect, Rect{10, 10, 40, 60});
    Select({a});
    const Point from = ImageOf(c.grab);
    Headless().Reset();
    PostDrag(from, Point{from.v, SInt16(frame.right + 5)}, 0, c.still, 2, 3);
    RunInput();
    clock_testing::AdvanceTicks(100);  // no double click with the next case
    EXPECT_GT(view->GetScrollPosition().h, 0) << "scrolled";
    EXPECT_GT(PageRect(a).right, 60);
    EXPECT_TRUE(ScreenIsClean(c.name));
    Arrow().Unselect(1);
    doc->DeleteFrame(a);
    doc->InvalidPage();
  }
}

// A point within 9 points of a guide lands on it (18 in the 25 % view); the snapping holds
// for a new frame's corner and for a moved selection's edges.
TEST_F(TrackerPage, PointsAndMovedEdgesSnapToGuides) {
  Rect paper;
  doc->GetBoundPG(&paper, 0);
  const SInt16 guideH = SInt16(paper.left + 100), guideV = SInt16(paper.top + 60);
  ASSERT_TRUE(Page().AddGuideLine(kGuideVertical, Point{SInt16(paper.top + 5), guideH}));
  ASSERT_TRUE(Page().AddGuideLine(kGuideHorizontal, Point{guideV, SInt16(paper.left + 5)}));
  doc->ObeyCommand(13405, nullptr);
  ASSERT_TRUE(doc->IsSnapToGuides());
  PlainToolStandIn tool(doc.get());
  struct Case {
    SInt16 zoomMode;
    SInt16 offH, offV;  // the release point's distance from the guides, in points
    bool snapsH, snapsV;
  };
  const Case cases[] = {
      {4, 5, -8, true, true},  {4, 9, 12, false, false},  {4, -3, 0, true, true},
      {1, 15, 17, true, true}, {1, 22, 23, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "zoom " << c.zoomMode << " at " << c.offH << ", " << c.offV);
    doc->SetViewScaleMode(c.zoomMode, false);
    view->ScrollImageTo(0, 0, true);
    host->GetWindow()->UpdatePort();
    const Point release = ImageOf(Point{SInt16(guideV + c.offV), SInt16(guideH + c.offH)});
    CUndefTask task(&tool, kUndoCreate, 1);
    Track(task, ImageOf(Point{SInt16(paper.top + 2), SInt16(paper.left + 2)}), release);
    // A guide's pixel at the zoom, back in points.
    Point guide{guideV, guideH}, corner{task.GetResult().bottom, task.GetResult().right};
    doc->ScalePoint(&guide);
    doc->UnscalePoint(&guide);
    doc->UnscalePoint(&corner);
    EXPECT_EQ(corner.h == guide.h, c.snapsH) << corner.h;
    EXPECT_EQ(corner.v == guide.v, c.snapsV) << corner.v;
    EXPECT_TRUE(ScreenIsClean("snapped band"));
  }
  doc->SetViewScaleMode(4, false);
  view->ScrollImageTo(0, 0, true);
  host->GetWindow()->UpdatePort();
  // A frame 40 wide whose right edge is dragged to 6 points short of the vertical guide.
  CFUndef* frame = PlaceFrame(kFrameRect, Rect{SInt16(paper.top + 10), SInt16(paper.left + 10),
                                             SInt16(paper.top + 30), SInt16(paper.left + 50)});
  Select({frame});
  const Point grab = ImageOf(Point{SInt16(paper.top + 20), SInt16(paper.left + 30)});
  Drag(grab, Point{grab.v, SInt16(grab.h + 44)});
  EXPECT_EQ(PageRect(frame).right, guideH) << "the right edge lands on the guide";
  EXPECT_EQ(PageRect(frame).top, paper.top + 10) << "no horizontal guide within reach";
  EXPECT_TRUE(ScreenIsClean("snapped move"));
}

// The move tracker: moving at once drags outlines and moves the frames at the release; held
// still for 30 ticks first, the frames themselves follow the mouse. Both land in one place.
TEST_F(TrackerPage, OutlineAndLiveMovesEndAlikeAndLeaveNothingBehind) {
  CFUndef* a = PlaceFrame(kFrameRect, Rect{10, 10, 40, 60});
  CFUndef* b = PlaceFrame(kFrameOval, Rect{10, 80, 40, 130});
  CFUndef* c = PlaceFrame(kFrameRect, Rect{50, 10, 80, 60});
  struct Case {
    const char* name;
    UInt32 still;
    bool live;
  };
  const Case cases[] = {{"outline", 0, false}, {"held 20 ticks", 20, false}, {"live", 40, true}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    Select({a, b});
    const Rect was = PageRect(a);
    CFrameToolMoveTask task(&Arrow());
    const Point from = ImageOf(Point{SInt16(was.top + 10), SInt16(was.left + 20)});
    Track(task, from, Point{SInt16(from.v + 15), SInt16(from.h + 20)}, {}, k.still);
    EXPECT_EQ(task.IsLiveMove(), k.live);
    EXPECT_EQ(PageRect(a), (Rect{SInt16(was.top + 15), SInt16(was.left + 20),
                                 SInt16(was.bottom + 15), SInt16(was.right + 20)}));
    EXPECT_EQ(PageRect(c), (Rect{50, 10, 80, 60})) << "unselected frames stay";
    EXPECT_EQ(task.GetMovement() & 1, 1);
    EXPECT_TRUE(ShowsCursor(gFrameMoveCurs));
    doc->UpdateInvalidFrame(0, 0, 0);
    EXPECT_TRUE(ScreenIsClean(k.name));
    EXPECT_EQ(Selection(), (std::vector<CFUndef*>{a, b}));
  }
}

// Through the arrow tool: a still button before the drag gives a live move, undone as one.
TEST_F(TrackerPage, ALiveMoveThroughTheArrowToolUndoesAsOne) {
  CFUndef* a = PlaceFrame(kFrameRect, Rect{10, 10, 40, 60});
  Drag(ImageOf(Point{20, 30}), ImageOf(Point{40, 70}), 0, {}, 40);
  EXPECT_EQ(PageRect(a), (Rect{30, 50, 60, 100}));
  EXPECT_EQ(UndoName(), "Undo Move");
  EXPECT_TRUE(ScreenIsClean("live move"));
  doc->ObeyCommand(11, nullptr);
  EXPECT_EQ(PageRect(a), (Rect{10, 10, 40, 60}));
  EXPECT_TRUE(ScreenIsClean("undo"));
}

// The rulers follow the selection's bounds during the move and lose their marks after it.
TEST_F(TrackerPage, TheRulersShowTheMovedBoundsUntilTheRelease) {
  ASSERT_NE(doc->GetHorizRule(), nullptr);
  if (!doc->IsRulersShown()) doc->ShowHideRule();
  ASSERT_TRUE(doc->IsRulersShown());
  host->GetWindow()->UpdatePort();
  CFUndef* a = PlaceFrame(kFrameRect, Rect{10, 10, 40, 60});
  Select({a});
  MarkRecordingMoveTask task(&Arrow(), doc.get());
  Track(task, ImageOf(Point{20, 30}), ImageOf(Point{20, 70}));
  ASSERT_FALSE(task.lefts.empty());
  EXPECT_EQ(task.lefts.back(), ImageOf(Point{0, 50}).h) << "10 + 40";
  EXPECT_EQ(task.rights.back(), ImageOf(Point{0, 100}).h) << "60 + 40";
  EXPECT_EQ(doc->GetHorizRule()->GetHair(0), kNoHair);
  EXPECT_EQ(doc->GetHorizRule()->GetHair(1), kNoHair);
  doc->UpdateInvalidFrame(0, 0, 0);
  EXPECT_TRUE(ScreenIsClean("rulers"));
}

// One frame dragged by its own tracker stays inside the working area.
TEST_F(TrackerPage, OneFramesMoveStaysInTheWorkingArea) {
  CFUndef* a = PlaceFrame(kFrameRect, Rect{10, 10, 40, 60});
  struct Case {
    const char* name;
    Point by;  // image pixels
    Rect result;
  };
  const Case cases[] = {
      {"within", {12, 25}, {22, 35, 52, 85}},
      {"past the top-left", {-100, -100}, {0, 0, 30, 50}},
      {"no movement", {0, 0}, {0, 0, 30, 50}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<CUndefTask> task(a->MoveTask(&Arrow()));
    ASSERT_NE(task, nullptr);
    Rect r = PageRect(a);
    const Point from = ImageOf(Point{SInt16(r.top + 5), SInt16(r.left + 5)});
    Track(*task, from, Point{SInt16(from.v + c.by.v), SInt16(from.h + c.by.h)});
    EXPECT_EQ(PageRect(a), c.result);
    doc->UpdateInvalidFrame(0, 0, 0);
    EXPECT_TRUE(ScreenIsClean(c.name));
  }
}

// A line's end handles: the other end stays, Shift levels the dragged end, one Undo.
TEST_F(TrackerPage, ALinesEndHandleMovesThatEndOnly) {
  CFUndef* line = PlaceFrame(kFrameLine, Rect{20, 20, 60, 100});
  auto Ends = [&] {
    Rect ends;
    static_cast<CFLine*>(line)->GetPointRect(&ends);
    return ends;
  };
  Select({line});
  struct Case {
    const char* name;
    Point grab, to;
    std::vector<UInt8> held;
    Rect ends;
  };
  const Case cases[] = {
      {"the end", {60, 100}, {80, 140}, {}, {20, 20, 80, 140}},
      {"the start", {20, 20}, {10, 30}, {}, {10, 30, 80, 140}},
      // From the end (80, 140): 30 across and 4 down is levelled.
      {"the start with Shift", {10, 30}, {84, 110}, {kTrackShiftCode}, {80, 110, 80, 140}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Drag(ImageOf(c.grab), ImageOf(c.to), 0, c.held);
    EXPECT_EQ(Ends(), c.ends);
    EXPECT_EQ(UndoName(), "Undo Resize");
    EXPECT_EQ(Selection(), (std::vector<CFUndef*>{line}));
    EXPECT_TRUE(ScreenIsClean(c.name));
  }
  doc->ObeyCommand(11, nullptr);
  EXPECT_EQ(Ends(), (Rect{10, 30, 80, 140}));
  EXPECT_TRUE(ScreenIsClean("undo"));
}

// Option and Control drag the page: the image follows the mouse, the frames stay.
TEST_F(TrackerPage, OptionControlDragsThePage) {
  doc->SetViewScaleMode(5, false);  // 200 %: an image wider than the view
  CFUndef* a = PlaceFrame(kFrameRect, Rect{10, 10, 40, 60});
  Select({a});
  const SInt32 last = view->GetImageSize().width - view->GetFrameSize().width;
  view->ScrollImageTo(last / 2, 0, true);
  host->GetWindow()->UpdatePort();
  const SPoint32 before = view->GetScrollPosition();
  ASSERT_GT(before.h, 30);
  Drag(Point{80, SInt16(before.h + 200)}, Point{80, SInt16(before.h + 170)},
       optionKey | controlKey, {kTrackOptionCode, kTrackControlCode});
  EXPECT_EQ(view->GetScrollPosition().h, before.h + 30) << "dragged 30 left";
  EXPECT_EQ(view->GetScrollPosition().v, before.v);
  EXPECT_EQ(PageRect(a), (Rect{10, 10, 40, 60}));
  EXPECT_EQ(Selection(), (std::vector<CFUndef*>{a}));
  EXPECT_TRUE(ScreenIsClean("page drag"));
}

// A picture's handle: without Command the frame crops and the content keeps its place on the
// page; with Command the picture scales with the frame.
TEST_F(TrackerPage, APicturesHandleCropsOrWithCommandScales) {
  const Rect frameRect{20, 20, 120, 220};  // 200 wide, 100 high
  struct Case {
    const char* name;
    Point grab, to;
    std::vector<UInt8> held;
    float scaleH, scaleV;
    Point pan;
  };
  const Case cases[] = {
      {"bottom-right, plain", {120, 220}, {140, 270}, {}, 100, 100, {0, 0}},
      // The top-left corner moves by (10, 30): the picture pans back by as much.
      {"top-left, plain", {20, 20}, {30, 50}, {}, 100, 100, {-10, -30}},
      // 50 wider of 200 and 20 higher of 100: 25 % and 20 % more.
      {"bottom-right, Command", {120, 220}, {140, 270}, {kTrackCommandCode}, 125, 120, {0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* picture = static_cast<CFPict*>(PlaceFrame(kFramePict, frameRect));
    const Rect drawn{0, 0, 50, 50};
    PicHandle content = OpenPicture(&drawn);
    PaintOval(&drawn);
    ClosePicture();
    picture->SetPictHandle(content, 1);
    Select({picture});
    const PictureBlock before = picture->GetPictureBlock();
    Drag(ImageOf(c.grab), ImageOf(c.to), 0, c.held);
    const PictureBlock& after = picture->GetPictureBlock();
    EXPECT_FLOAT_EQ(after.scaleH, before.scaleH * c.scaleH / 100);
    EXPECT_FLOAT_EQ(after.scaleV, before.scaleV * c.scaleV / 100);
    EXPECT_EQ(after.pan.h - before.pan.h, c.pan.h);
    EXPECT_EQ(after.pan.v - before.pan.v, c.pan.v);
    EXPECT_EQ(UndoName(), "Undo Resize");
    EXPECT_TRUE(ScreenIsClean(c.name));
    Arrow().Unselect(1);
    doc->DeleteFrame(picture);
    doc->InvalidPage();
  }
}

// The arrow tool's cursor by what lies under the mouse and the keys held.
TEST_F(TrackerPage, TheArrowsCursorFollowsWhatIsUnderTheMouse) {
  CFUndef* a = PlaceFrame(kFrameRect, Rect{10, 10, 40, 60});
  CFUndef* locked = PlaceFrame(kFrameRect, Rect{10, 80, 40, 130});
  FrameInfo info;
  locked->GetFrameInfo(info);
  info.locked = 1;
  locked->SetFrameInfo(info);
  Select({a, locked});
  struct Case {
    const char* name;
    Point page;
    std::vector<UInt8> held;
    CursHandle cursor;
  };
  const Case cases[] = {
      {"on nothing", {70, 150}, {}, gFrameArrowCurs},
      {"inside a selected frame", {20, 30}, {}, gFrameMoveCurs},
      {"inside a locked one", {20, 100}, {}, gFrameCursLock},
      {"on a handle", {40, 60}, {}, gFrameResizeCurs},
      {"Control and Option", {20, 30}, {kTrackControlCode, kTrackOptionCode}, gFrameInsideCurs},
  };
  for (const Case& c : cases) {
    Headless().Reset();
    for (UInt8 code : c.held) Headless().PostKeyDown(0, code);
    EventRecord e;
    while (WaitNextEvent(everyEvent, &e, 0, nullptr)) {}
    EXPECT_EQ(Arrow().GetCurrCursor(ImageOf(c.page)), *c.cursor) << c.name;
  }
  Headless().Reset();
  // A selection that holds a locked frame makes no move tracker and shows the lock.
  EXPECT_EQ(Arrow().NewTask(kUndoMove), nullptr);
  EXPECT_TRUE(ShowsCursor(gFrameCursLock));
}

}  // namespace
