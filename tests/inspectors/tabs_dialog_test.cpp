// The tabs dialog and its ruler on the real text tool and text engine: opening on a paragraph,
// adding up to sixteen stops, clicks and drags on the ruler (stops, indents, the right margin,
// a stop dragged off), the kind pop-up, OK into the frame the dialog was opened on, and the
// ruler's hit test at three zooms.
#include "TextDialogsFixture.h"
#include "inspectors/CDTabs.h"
#include "inspectors/CRuleView.h"
#include "platform/Sound.h"

namespace tabsdialogtest {

using texttest::TextDialogDocument;

constexpr CommandT kTabsCommand = 13204;
enum : PaneIDT { kOK = 1, kKind = 4, kPosition = 8, kRuler = 9, kAdd = 11, kDelete = 12, kClear = 14 };

class TabsDialog : public TextDialogDocument {
 protected:
  void SetUp() override {
    TextDialogDocument::SetUp();
    doc->GetPrefs().rulerUnit = 2;  // points
  }
  CDTabs* OpenTabs() {
    CDTabs* dialog = Open<CDTabs>(kTabsCommand);
    if (dialog) ruler = dialog->FindPane<CRuleView>(kRuler);
    return dialog;
  }
  void AddAt(CDTabs* dialog, SInt16 position) {
    TypeIn(dialog, kPosition, std::to_string(position));
    ClickControl(dialog, kAdd);
  }
  // The global point of a position on the ruler (points) at a height (pixels from its top).
  Point RulerPoint(Window* dialog, SInt16 position, SInt16 v) {
    SInt32 h = 0, top = 0;
    const SPoint32 scroll = ruler->GetScrollPosition();
    ruler->ImageToPortPoint(ruler->ViewX(position), scroll.v + v, h, top);
    Point p{SInt16(top), SInt16(h)};
    dialog->PortToGlobalPoint(p);
    return p;
  }
  // A press at one place of the ruler dragged in steps to another; `dv` pixels from its top.
  void DragRuler(Window* dialog, SInt16 from, SInt16 fromV, SInt16 to, SInt16 toV) {
    Headless().PostMouseDown(RulerPoint(dialog, from, fromV));
    for (int i = 1; i <= 4; ++i)
      Headless().PostMouseMove(RulerPoint(dialog, SInt16(from + (to - from) * i / 4),
                                          SInt16(fromV + (toV - fromV) * i / 4)));
    Headless().PostMouseUp(RulerPoint(dialog, to, toV));
    RunInput();
    clock_testing::AdvanceTicks(100);
  }
  void ClickRuler(Window* dialog, SInt16 position, SInt16 v) {
    Headless().PostClick(RulerPoint(dialog, position, v));
    RunInput();
    clock_testing::AdvanceTicks(100);
  }
  static std::vector<SInt16> Positions(const TTabSheet& tabs) {
    std::vector<SInt16> used;
    for (const TTabStop& stop : tabs.stops)
      if (stop.position >= 0) used.push_back(stop.position);
    return used;
  }

  CRuleView* ruler = nullptr;
};

TEST_F(TabsDialog, OpensWithoutStopsTheFirstAddSetsTheFlagOKStoresOnlyTheStops) {
  FrameWith("a\tb");
  CDTabs* dialog = OpenTabs();
  ASSERT_NE(dialog, nullptr);
  ASSERT_NE(ruler, nullptr);
  EXPECT_EQ(dialog->State().count, 0);
  EXPECT_EQ(dialog->State().tabs.tabsSet, 0);
  EXPECT_EQ(FieldText(dialog, 6), "None");
  EXPECT_GT(dialog->State().width, 100);
  EXPECT_EQ(dialog->State().rightMargin, dialog->State().width);
  AddAt(dialog, 36);
  EXPECT_EQ(dialog->State().count, 1);
  EXPECT_EQ(dialog->State().tabs.tabsSet, 1);
  AddAt(dialog, 38);
  EXPECT_EQ(dialog->State().count, 1) << "within 5 pixels of a stop: not added";
  AddAt(dialog, 0);
  AddAt(dialog, dialog->State().width);
  EXPECT_EQ(dialog->State().count, 1) << "at 0 and at the text width: not added";
  const TParagraph before = Paragraph();
  ClickControl(dialog, kOK);
  EXPECT_FALSE(IsOpen(dialog));
  EXPECT_EQ(Positions(StoredTabs()), std::vector<SInt16>{36});
  EXPECT_EQ(Paragraph(), before) << "the indents were not touched";
}

TEST_F(TabsDialog, AtSixteenStopsAddBeepsAndFreeStopsNeverCount) {
  FrameWith("a\tb");
  CDTabs* dialog = OpenTabs();
  // Free stops lie at -1, within 5 pixels of 2: they are no stop to delete.
  TypeIn(dialog, kPosition, "2");
  ClickControl(dialog, kDelete);
  EXPECT_EQ(dialog->State().count, 0);
  EXPECT_EQ(dialog->IsInterval(2), -1);
  for (SInt16 i = 0; i < 16; ++i) AddAt(dialog, SInt16(6 + 7 * i));
  ASSERT_EQ(dialog->State().count, 16);
  const long beeps = SysBeepCount();
  const TTabSheet full = dialog->State().tabs;
  AddAt(dialog, 125);
  EXPECT_EQ(SysBeepCount(), beeps + 1);
  EXPECT_EQ(dialog->State().tabs, full) << "nothing added, nothing overwritten";
  TypeIn(dialog, kPosition, "13");
  ClickControl(dialog, kDelete);
  EXPECT_EQ(dialog->State().count, 15);
  AddAt(dialog, 125);
  EXPECT_EQ(dialog->State().count, 16) << "the freed slot takes the new stop";
  ClickControl(dialog, kClear);
  EXPECT_EQ(dialog->State().count, 0);
  EXPECT_EQ(dialog->State().tabs.tabsSet, 0);
}

TEST_F(TabsDialog, ClicksAddOrSelectStopsAndTheKindPopupChangesTheSelectedOne) {
  FrameWith("a\tb");
  CDTabs* dialog = OpenTabs();
  ClickRuler(dialog, 40, 8);
  ASSERT_EQ(Positions(dialog->State().tabs), std::vector<SInt16>{40}) << "a click adds a stop";
  EXPECT_EQ(ruler->GetSelected(), kRuleNothing);
  ClickRuler(dialog, 43, 8);
  EXPECT_EQ(dialog->State().count, 1) << "3 pixels from the stop: it is selected, not added";
  const SInt16 index = ruler->GetSelected();
  ASSERT_GE(index, 0);
  EXPECT_EQ(std::stod(FieldText(dialog, kPosition)), 40);
  dialog->FindPaneByID(kKind)->SetValue(3);  // centre
  EXPECT_EQ(dialog->State().tabs.stops[size_t(index)].kind & 7, 2);
  EXPECT_EQ(dialog->State().tabs.stops[size_t(index)].position, 40) << "the field's position";
}

TEST_F(TabsDialog, DragsMoveStopsAndIndentsAStopDraggedOffGoes) {
  FrameWith("a\tb");
  CDTabs* dialog = OpenTabs();
  TTabsState& state = dialog->State();
  AddAt(dialog, 60);
  DragRuler(dialog, 60, 8, 80, 8);
  EXPECT_EQ(Positions(state.tabs), std::vector<SInt16>{80}) << "moved with the mouse";
  DragRuler(dialog, 80, 8, 80, -11);
  EXPECT_EQ(state.count, 0) << "released 11 pixels above the ruler: removed";

  // The left indent's marker lies in the lower half, from its position to 7 points right.
  state.firstIndent = 10;
  DragRuler(dialog, 2, 14, 30, 14);
  EXPECT_EQ(state.leftIndent, 30);
  EXPECT_EQ(state.firstIndent, 10 + 30) << "the first line follows by the same amount";
  DragRuler(dialog, 31, 14, SInt16(state.width + 20), 14);
  EXPECT_EQ(state.leftIndent, state.rightMargin) << "not past the right margin";
  EXPECT_LE(state.firstIndent, state.rightMargin);

  // The right margin's marker lies 8 points left of it; dragged left of both indents it pulls
  // them back to it.
  const SInt16 right = state.rightMargin;
  DragRuler(dialog, SInt16(right - 3), 8, 20, 8);
  ASSERT_GT(right, 20);
  EXPECT_EQ(state.rightMargin, 20) << "the margin follows the mouse";
  EXPECT_EQ(state.firstIndent, 20);
  EXPECT_EQ(state.leftIndent, 20);
}

TEST_F(TabsDialog, CheckClickAtThreeZooms) {
  FrameWith("a\tb");
  const struct Zoom {
    SInt16 mode;
    SInt16 pointsPer8Pixels;  // UnscaleHor(8)
  } zooms[] = {{kZoom50, 16}, {kZoom100, 8}, {kZoom200, 4}};
  for (const Zoom& z : zooms) {
    SCOPED_TRACE(z.mode);
    doc->SetViewScaleMode(z.mode, false);
    CDTabs* dialog = OpenTabs();
    ASSERT_NE(dialog, nullptr);
    TTabsState& state = dialog->State();
    state.firstIndent = 20;
    state.leftIndent = 40;
    state.rightMargin = 100;
    TypeIn(dialog, kPosition, "70");
    ClickControl(dialog, kAdd);
    const SInt16 stop = dialog->IsInterval(70);
    ASSERT_GE(stop, 0);
    const SInt16 near = doc->UnscaleHor(5), seven = doc->UnscaleHor(7);
    ASSERT_EQ(doc->UnscaleHor(8), z.pointsPer8Pixels);
    const struct Hit {
      SInt16 x, y, item;
    } hits[] = {
        {SInt16(100 - 1), 4, kRuleRightMargin},
        {SInt16(100 - z.pointsPer8Pixels), 4, kRuleEmptyPlace},
        {SInt16(20 + 1), 4, kRuleFirstIndent},
        {SInt16(20 + seven - 1), 4, kRuleFirstIndent},
        {20, 4, kRuleEmptyPlace},  // the marker starts right of its position
        {SInt16(20 + 1), 14, kRuleEmptyPlace},  // the lower half is the left indent's
        {SInt16(40 + 1), 14, kRuleLeftIndent},
        {SInt16(40 + 1), 4, kRuleEmptyPlace},
        {SInt16(70 + near), 30, stop},
        {SInt16(70 - near), 30, stop},
        {SInt16(70 + near + 1), 30, kRuleEmptyPlace},
    };
    for (const Hit& h : hits) EXPECT_EQ(ruler->CheckClick(h.x, h.y), h.item) << h.x << "," << h.y;
    dialog->DoClose();
  }
}

// OK stores into the frame the dialog was opened on, never into whatever story is bound.
TEST_F(TabsDialog, OKAfterTheTextToolMovedOnBeepsAndStoresNothing) {
  FrameWith("a\tb");
  CDTabs* dialog = OpenTabs();
  AddAt(dialog, 36);
  FrameWith("c\td", Rect{70, 10, 90, 150});
  const long beeps = SysBeepCount();
  ClickControl(dialog, kOK);
  EXPECT_EQ(SysBeepCount(), beeps + 1);
  EXPECT_TRUE(IsOpen(dialog));
  EXPECT_TRUE(Positions(StoredTabs()).empty()) << "the other frame has no stops";
  doc->SetCurrTool(kArrowTool, 0);
  ClickControl(dialog, kOK);
  EXPECT_TRUE(IsOpen(dialog)) << "no frame edited";
}

}  // namespace
