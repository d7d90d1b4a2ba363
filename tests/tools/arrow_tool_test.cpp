// The arrow tool on a real page in a headless window: clicks with each modifier, groups taken
// as a whole, the rubber band, the move tracker's outline and its undo, keys and deletion.
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "document/CCurrPage.h"
#include "document/CTesseView.h"
#include "document/TDocHeader.h"
#include "document/HostedDocumentFixture.h"
#include "framework/AlertPresenter.h"
#include "framework/CommandNumbers.h"
#include "framework/Pane.h"
#include "framework/Window.h"
#include "frames/CFUndef.h"
#include "frames/FrameKinds.h"
#include "platform/Files.h"
#include "platform/QuickDraw.h"
#include "tools/CFrameTool.h"
#include "tools/CRotateTool.h"
#include "tools/ToolFactory.h"

namespace {

class ArrowTool : public HostedDocument {
 protected:
  static void SetUpTestSuite() { ToolFactory::Install(); }
  static void TearDownTestSuite() { SetDocumentToolFactory(nullptr); }
  void SetUp() override {
    HostedDocument::SetUp();
    HeadlessAlerts().shown.clear();
    HeadlessAlerts().answers.clear();
    Pane::SetClickCount(0);  // no double click with the last test's click
    view = doc->GetPageView();
    ASSERT_NE(view, nullptr);
    a = PlaceFrame(kFrameRect, Rect{10, 10, 40, 60});
    b = PlaceFrame(kFrameRect, Rect{10, 80, 40, 130});
    c = PlaceFrame(kFrameRect, Rect{50, 10, 80, 60});
    // The frames lie near the working area's top-left, which the view shows.
    view->ScrollImageTo(0, 0, true);
    doc->UpdateInvalidFrame(0, 0, 0);
    host->GetWindow()->UpdatePort();
  }
  CFrameTool& Arrow() { return *static_cast<CFrameTool*>(doc->GetTool(kArrowTool)); }
  CCurrPage& Page() { return *doc->GetCurrPage(); }
  Rect PageRect(CFUndef* frame) {
    Rect r;
    frame->GetRect(&r, 0, 0);
    return r;
  }
  // The image point of a page point.
  Point ImageOf(Point page) {
    doc->ScalePoint(&page);
    return page;
  }
  Point GlobalOfImage(Point image) {
    const SPoint32 scroll = view->GetScrollPosition();
    return GlobalOf(view, SInt16(image.h - scroll.h), SInt16(image.v - scroll.v));
  }
  void Click(Point page, UInt16 modifiers = 0) {
    Headless().PostClick(GlobalOfImage(ImageOf(page)), modifiers);
    RunInput();
    clock_testing::AdvanceTicks(100);  // no double clicks between the cases
  }
  // A drag between page points through a few moves, the mouse moving at once; the keys of
  // `held` are down throughout.
  void Drag(Point from, Point to, UInt16 modifiers = 0, std::vector<UInt8> held = {}) {
    for (UInt8 code : held) Headless().PostKeyDown(0, code);
    const Point start = ImageOf(from), end = ImageOf(to);
    Headless().PostMouseDown(GlobalOfImage(start), modifiers);
    for (int i = 1; i <= 4; ++i)
      Headless().PostMouseMove(GlobalOfImage(Point{SInt16(start.v + (end.v - start.v) * i / 4),
                                                   SInt16(start.h + (end.h - start.h) * i / 4)}));
    Headless().PostMouseUp(GlobalOfImage(end), modifiers);
    for (UInt8 code : held) Headless().PostKeyUp(0, code);
    RunInput();
    clock_testing::AdvanceTicks(100);
  }
  void Key(UInt8 keyCode, UInt16 modifiers = 0) {
    EventRecord key;
    key.what = keyDown;
    key.message = UInt32(keyCode) << 8;
    key.modifiers = modifiers;
    doc->HandleKeyPress(key);
  }
  std::vector<CFUndef*> Selection() {
    std::vector<CFUndef*> frames;
    for (SInt16 i = 0; CFUndef* f = Arrow().GetSelectedFrame(i); ++i) frames.push_back(f);
    return frames;
  }

  CTesseView* view = nullptr;
  CFUndef *a = nullptr, *b = nullptr, *c = nullptr;
};

TEST_F(ArrowTool, TheFactoryMakesTheArrowAndRotateTools) {
  ASSERT_NE(dynamic_cast<CFrameTool*>(doc->GetTool(kArrowTool)), nullptr);
  ASSERT_NE(dynamic_cast<CRotateTool*>(doc->GetTool(kRotateTool)), nullptr);
}

TEST_F(ArrowTool, ClicksSelectAndShiftTogglesFrames) {
  struct Step {
    const char* name;
    Point page;
    UInt16 modifiers;
    std::vector<CFUndef*> selection;
  };
  const std::vector<Step> steps = {
      {"click A", {20, 30}, 0, {a}},
      {"shift-click B adds it", {20, 100}, shiftKey, {a, b}},
      {"shift-click C adds it", {60, 30}, shiftKey, {a, b, c}},
      {"shift-click A removes it", {20, 30}, shiftKey, {b, c}},
      {"shift-click on nothing changes nothing", {90, 150}, shiftKey, {b, c}},
      {"click A replaces the selection", {20, 30}, 0, {a}},
      {"click on nothing empties it", {90, 150}, 0, {}},
  };
  for (const Step& step : steps) {
    Click(step.page, step.modifiers);
    EXPECT_EQ(Selection(), step.selection) << step.name;
    EXPECT_TRUE(ScreenIsClean(step.name));
  }
}

TEST_F(ArrowTool, AGroupIsSelectedAsAWhole) {
  Click({20, 30});
  Click({20, 100}, shiftKey);
  doc->Group();
  ASSERT_EQ(Arrow().GetSelectedGroupCount(), 1);
  Click({60, 30});
  EXPECT_EQ(Selection(), (std::vector<CFUndef*>{c}));
  EXPECT_EQ(Arrow().GetSelectedGroupCount(), 0);
  Click({20, 100});
  EXPECT_EQ(Selection(), (std::vector<CFUndef*>{a, b})) << "one member brings the whole group";
  EXPECT_EQ(Arrow().GetSelectedGroupCount(), 1);
  Click({20, 30}, shiftKey);
  EXPECT_TRUE(Selection().empty()) << "shift on a member takes the whole group off";
  EXPECT_EQ(Arrow().GetSelectedGroupCount(), 0);
  EXPECT_TRUE(ScreenIsClean("group"));
}

TEST_F(ArrowTool, TheRubberBandCatchesWhatItTouchesButNotUnselectableFrames) {
  c->SetSelect(0);
  Drag({5, 5}, {70, 70});
  EXPECT_EQ(Selection(), (std::vector<CFUndef*>{a})) << "C is not selectable, B is outside";
  Drag({5, 5}, {45, 90});
  EXPECT_EQ(Selection(), (std::vector<CFUndef*>{a, b}));
  EXPECT_EQ(Page().GetFrameCount(), 3) << "the band makes no frame";
  EXPECT_TRUE(ScreenIsClean("rubber band"));
}

TEST_F(ArrowTool, DraggingASelectionMovesItsOutlineThenTheFramesAndUndoes) {
  Click({20, 30});
  Click({20, 100}, shiftKey);
  Drag({20, 30}, {45, 60});
  EXPECT_EQ(PageRect(a), (Rect{35, 40, 65, 90}));
  EXPECT_EQ(PageRect(b), (Rect{35, 110, 65, 160}));
  EXPECT_EQ(PageRect(c), (Rect{50, 10, 80, 60})) << "unselected frames stay";
  EXPECT_EQ(Selection(), (std::vector<CFUndef*>{a, b}));
  EXPECT_TRUE(ScreenIsClean("move"));
  Str255 name;
  ASSERT_TRUE(Arrow().GetMenuStatus(name));
  EXPECT_EQ(std::string(reinterpret_cast<char*>(name + 1), name[0]), "Undo Move");
  doc->ObeyCommand(11, nullptr);
  EXPECT_EQ(PageRect(a), (Rect{10, 10, 40, 60}));
  EXPECT_EQ(PageRect(b), (Rect{10, 80, 40, 130}));
  EXPECT_TRUE(ScreenIsClean("undo"));
}

TEST_F(ArrowTool, AClickWithoutMovingMovesNothingAndRecordsNothing) {
  Click({20, 30});
  EXPECT_EQ(PageRect(a), (Rect{10, 10, 40, 60}));
  EXPECT_EQ(doc->GetUndoOwner(), nullptr);
}

TEST_F(ArrowTool, ArrowKeysMoveByOneOrTenAndNeverALockedFrame) {
  Key(124);
  EXPECT_EQ(PageRect(a), (Rect{10, 10, 40, 60})) << "nothing selected, nothing moves";
  Click({20, 30});
  Key(124);
  EXPECT_EQ(PageRect(a), (Rect{10, 11, 40, 61}));
  Key(125, shiftKey);
  EXPECT_EQ(PageRect(a), (Rect{20, 11, 50, 61}));
  Key(123, shiftKey);
  Key(126);
  EXPECT_EQ(PageRect(a), (Rect{19, 1, 49, 51}));
  EXPECT_TRUE(ScreenIsClean("keys"));
  FrameInfo info;
  b->GetFrameInfo(info);
  info.locked = 1;
  b->SetFrameInfo(info);
  Click({20, 100}, shiftKey);
  Key(124);
  EXPECT_EQ(PageRect(a), (Rect{19, 1, 49, 51})) << "a locked frame holds the whole selection";
  EXPECT_EQ(PageRect(b), (Rect{10, 80, 40, 130}));
}

TEST_F(ArrowTool, DeletingSeveralFramesAsksFirst) {
  Click({20, 30});
  Click({20, 100}, shiftKey);
  HeadlessAlerts().answers.push_back(2);
  Key(51);
  EXPECT_EQ(Page().GetFrameCount(), 3) << "cancelled";
  ASSERT_EQ(HeadlessAlerts().shown.size(), 1u);
  EXPECT_EQ(HeadlessAlerts().shown[0].alertId, 247);
  HeadlessAlerts().answers.push_back(1);
  Key(51);
  EXPECT_EQ(Page().GetFrameCount(), 1);
  EXPECT_EQ(Page().GetFrame(0), c);
  EXPECT_TRUE(Selection().empty());
  EXPECT_TRUE(ScreenIsClean("delete"));
}

float Angle(CFUndef* frame) {
  FrameInfo info;
  frame->GetFrameInfo(info);
  return info.geometry.angle;
}

TEST_F(ArrowTool, TheRotateToolTurnsTheHandedOverSelectionAndShiftPicksAnother) {
  constexpr UInt8 kShiftKeyCode = 56;
  Click({25, 35});
  doc->SetCurrTool(kRotateTool, 0);
  auto& rotate = *static_cast<CRotateTool*>(doc->GetTool(kRotateTool));
  ASSERT_EQ(rotate.GetSelectedCount(), 1);
  EXPECT_EQ(rotate.GetSelectedFrame(0), a) << "the arrow's selection is handed over";
  // Shift turns a line 3 right and 40 up into a vertical one: a quarter turn.
  Drag({25, 35}, {-15, 38}, 0, {kShiftKeyCode});
  EXPECT_FLOAT_EQ(Angle(a), 90.0f);
  EXPECT_EQ(PageRect(a), (Rect{0, 20, 50, 50})) << "turned about the click point";
  EXPECT_FLOAT_EQ(Angle(b), 0.0f);
  EXPECT_TRUE(ScreenIsClean("rotation"));
  Str255 name;
  ASSERT_TRUE(rotate.GetMenuStatus(name));
  EXPECT_EQ(std::string(reinterpret_cast<char*>(name + 1), name[0]), "Undo Rotate");
  Drag({25, 105}, {25, 105}, shiftKey);
  EXPECT_EQ(rotate.GetSelectedCount(), 1);
  EXPECT_EQ(rotate.GetSelectedFrame(0), b) << "Shift empties the selection and takes the frame";
  doc->ObeyCommand(11, nullptr);
  EXPECT_FLOAT_EQ(Angle(a), 0.0f) << "the undo record stays with the rotation";
}

// A zoom lays every frame out again between an edit and its Undo; the undo copies stay as the
// edit left them, so Undo still restores the frames.
TEST_F(ArrowTool, AZoomBetweenAnEditAndItsUndoLeavesTheUndoWhole) {
  constexpr UInt8 kShiftKeyCode = 56;
  Click({20, 30});
  Drag({20, 30}, {45, 60});
  doc->ObeyCommand(kCmdZoomIn, nullptr);
  doc->ObeyCommand(kCmdZoomOut, nullptr);
  doc->ObeyCommand(11, nullptr);
  EXPECT_EQ(PageRect(a), (Rect{10, 10, 40, 60})) << "the move is undone";

  Click({25, 35});
  doc->SetCurrTool(kRotateTool, 0);
  Drag({25, 35}, {-15, 38}, 0, {kShiftKeyCode});
  ASSERT_FLOAT_EQ(Angle(a), 90.0f);
  doc->ObeyCommand(kCmdZoomIn, nullptr);
  doc->ObeyCommand(11, nullptr);
  EXPECT_FLOAT_EQ(Angle(a), 0.0f) << "the rotation is undone";
  EXPECT_EQ(PageRect(a), (Rect{10, 10, 40, 60}));

  // A zoom before an edit leaves the edit its own undo copy.
  doc->SetCurrTool(kArrowTool, 0);
  doc->ObeyCommand(kCmdZoomIn, nullptr);
  doc->ObeyCommand(kCmdZoomOut, nullptr);
  Click({20, 30});
  Drag({20, 30}, {45, 60});
  ASSERT_NE(PageRect(a), (Rect{10, 10, 40, 60}));
  doc->ObeyCommand(11, nullptr);
  EXPECT_EQ(PageRect(a), (Rect{10, 10, 40, 60})) << "the move after the zoom is undone";
}

// A move draws again only the moved frame's old and new places: the frames away from them are
// not drawn over (a mark painted on the window beforehand stays), and the screen then equals
// a full redraw.
TEST_F(ArrowTool, AMoveDrawsOnlyTheMovedFramesPlaces) {
  const RGBColor mark{0xFFFF, 0, 0xFFFF};
  auto markWindow = [&] {
    host->GetWindow()->UpdatePort();
    ASSERT_TRUE(view->FocusDraw());
    Rect all;
    view->CalcLocalFrameRect(all);
    PenNormal();
    RGBForeColor(&mark);
    PaintRect(&all);
    ForeColor(blackColor);
  };
  auto colourAt = [&](Point page) {
    const Point image = ImageOf(page);
    const SPoint32 scroll = view->GetScrollPosition();
    return PaneColor(view, SInt16(image.h - scroll.h), SInt16(image.v - scroll.v));
  };
  auto marked = [&](const RGBColor& c) {
    return c.red == mark.red && c.green == mark.green && c.blue == mark.blue;
  };
  Click({20, 30});
  markWindow();
  Drag({20, 30}, {20, 45});
  host->GetWindow()->UpdatePort();
  ASSERT_EQ(PageRect(a), (Rect{10, 25, 40, 75}));
  EXPECT_FALSE(marked(colourAt({25, 50}))) << "the moved frame is drawn";
  EXPECT_FALSE(marked(colourAt({25, 15}))) << "its old place is drawn";
  EXPECT_TRUE(marked(colourAt({25, 105}))) << "frame b is not drawn again";
  EXPECT_TRUE(marked(colourAt({65, 35}))) << "frame c is not drawn again";
  view->Refresh();
  EXPECT_TRUE(ScreenIsClean("the move"));
}

// The arrow and rotate tools hand their selection over to each other. A frame one of them
// deletes is parked for Undo, and freed once another tool is chosen: the other selection
// tool must not hold it, or the page's unload at the next save draws its handles.
TEST_F(ArrowTool, AFrameDeletedByOneSelectionToolIsInNoOtherToolsSelection) {
  constexpr SInt16 kRectTool = 4;
  const struct {
    const char* route;
    Point at;  // on the frame the arrow selects first
    std::vector<SInt16> tools;  // chosen in turn after that; the last one deletes
  } cases[] = {
      {"the rotate tool deletes A", {20, 30}, {kRotateTool}},
      {"the arrow deletes B after the rotate tool", {20, 100}, {kRotateTool, kArrowTool}},
  };
  testsupport::TempDir folder;
  FSSpec spec;
  FSMakeFSSpecFromPath(folder / "Deleted.lbl", &spec);
  SInt16 left = 3;
  for (const auto& row : cases) {
    SCOPED_TRACE(row.route);
    Click(row.at);
    CFUndef* deleted = Selection().at(0);
    for (SInt16 tool : row.tools) doc->SetCurrTool(tool, 0);
    Key(51);
    ASSERT_EQ(Page().GetFrameCount(), --left);
    for (SInt16 tool : {kArrowTool, kRotateTool}) {
      auto& selecting = *static_cast<CFrameTool*>(doc->GetTool(tool));
      for (SInt16 i = 0; CFUndef* frame = selecting.GetSelectedFrame(i); ++i)
        EXPECT_NE(frame, deleted) << "tool " << tool << " still holds the deleted frame";
    }
    doc->SetCurrTool(kRectTool, 0);  // the deletion becomes final
    doc->DoAESave(spec, kLabelDocMagic);
    EXPECT_EQ(Page().GetFrameCount(), left);
    doc->SetCurrTool(kArrowTool, 0);
    EXPECT_TRUE(ScreenIsClean(row.route));
  }
}

// Duplicates of grouped frames: a group of their own, or none when the page has no room for
// another group frame; never the group of the frames they were copied from.
TEST_F(ArrowTool, DuplicatesOfAGroupFormANewGroupOrNone) {
  Click({20, 30});
  Click({20, 100}, shiftKey);
  doc->Group();
  const SInt32 original = a->GetGroup(-1);
  ASSERT_NE(original, 0);
  for (bool full : {false, true}) {
    SCOPED_TRACE(full ? "group list full" : "room for a group");
    if (full)
      while (doc->AddFrame(kFrameGroup)) {}
    CFUndef* sources[] = {a, b};
    doc->Dublicate(10, 10, sources, 2);
    const std::vector<CFUndef*> copies = Selection();
    ASSERT_EQ(copies.size(), 2u);
    const SInt32 made = copies[0]->GetGroup(-1);
    EXPECT_EQ(copies[1]->GetGroup(-1), made);
    EXPECT_EQ(made == 0, full);
    EXPECT_NE(made, original);
    EXPECT_EQ(Arrow().GetSelectedGroupCount(), full ? 0 : 1);
    EXPECT_EQ(a->GetGroup(-1), original) << "the sources keep their group";
    Click({15, 15});  // on A, beside the copies
    EXPECT_EQ(Selection(), (std::vector<CFUndef*>{a, b})) << "the group holds only its own";
  }
}

TEST_F(ArrowTool, AHandleDragResizesTheFrameAndShiftKeepsItSquare) {
  constexpr UInt8 kShiftKeyCode = 56;
  Click({20, 30});
  Drag({40, 60}, {40, 60});
  EXPECT_EQ(PageRect(a), (Rect{10, 10, 40, 60})) << "a release without movement changes nothing";
  Drag({40, 60}, {50, 80});
  EXPECT_EQ(PageRect(a), (Rect{10, 10, 50, 80}));
  EXPECT_EQ(Selection(), (std::vector<CFUndef*>{a}));
  Str255 name;
  ASSERT_TRUE(Arrow().GetMenuStatus(name));
  EXPECT_EQ(std::string(reinterpret_cast<char*>(name + 1), name[0]), "Undo Resize");
  EXPECT_TRUE(ScreenIsClean("resize"));
  Drag({50, 80}, {60, 85}, 0, {kShiftKeyCode});
  const Rect square = PageRect(a);
  EXPECT_EQ(square.bottom - square.top, square.right - square.left) << "Shift keeps it square";
  EXPECT_TRUE(ScreenIsClean("square resize"));
  doc->ObeyCommand(11, nullptr);
  EXPECT_EQ(PageRect(a), (Rect{10, 10, 50, 80}));
}

}  // namespace
