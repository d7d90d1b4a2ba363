// The rulers and the corner box of the document pane on the headless window system: the unit
// cycle, the zero dragged from the corner box, guides dragged out of the rulers, and the mouse
// marks drawn in exclusive-or.
#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "HostedDocumentFixture.h"
#include "document/CHorizRule.h"
#include "document/CMidleRule.h"
#include "document/CTesseView.h"
#include "document/CVertRule.h"
#include "foundation/Numbers.h"

namespace {

class Rulers : public HostedDocument {
 protected:
  void SetUp() override {
    HostedDocument::SetUp();
    doc->SetViewScaleMode(kZoom100, false);
    host->GetWindow()->UpdatePort();
  }
  // The global point of a page point (points from the page's corner) at 100 %.
  Point OnPage(SInt16 h, SInt16 v) {
    const TDocState& s = doc->GetState();
    SInt32 portH = 0, portV = 0;
    doc->GetPageView()->ImageToPortPoint(s.rulerZeroH + h, s.rulerZeroV + v, portH, portV);
    Point p{SInt16(portV), SInt16(portH)};
    host->GetWindow()->PortToGlobalPoint(p);
    return p;
  }
  // Presses at `from`, moves through `path` a few ticks apart and releases at the last point.
  void Drag(Point from, const std::vector<Point>& path, UInt16 modifiers = 0) {
    // Past the double-click time: a drag never counts as a second click.
    UInt32 at = TickCount() + GetDblTime() + 1;
    Headless().PostMouseDown(from, modifiers, at);
    for (const Point& p : path) Headless().PostMouseMove(p, at += 3);
    Headless().PostMouseUp(path.back(), modifiers, at + 3);
    RunInput();
  }
  // The posted mouse-down as the event loop hands it to a tool, the window updated first.
  EventRecord TakeMouseDown() {
    host->GetWindow()->UpdatePort();
    EventRecord event{};
    for (int turns = 0; turns < 100; ++turns)
      if (WaitNextEvent(everyEvent, &event, 0, nullptr) && event.what == mouseDown) break;
    return event;
  }
  std::vector<TGuideLine> Guides() {
    std::vector<TGuideLine> found;
    for (SInt16 i = 0; i < CCurrPage::kGuideCapacity; ++i)
      if (doc->GetCurrPage()->GetGuide(0, i).orientation != 0)
        found.push_back(doc->GetCurrPage()->GetGuide(0, i));
    return found;
  }
  // Every pixel of a pane's frame, row by row.
  std::vector<UInt16> Pixels(const Pane* pane) {
    std::vector<UInt16> all;
    const SDimension16 size = pane->GetFrameSize();
    for (SInt16 v = 0; v < size.height; ++v)
      for (SInt16 h = 0; h < size.width; ++h) {
        const RGBColor c = PaneColor(pane, h, v);
        all.push_back(UInt16((c.red >> 11) << 10 | (c.green >> 11) << 5 | c.blue >> 11));
      }
    return all;
  }
};

TEST_F(Rulers, OptionClicksOnTheCornerBoxCycleTheUnitAndNameIt) {
  CMidleRule* box = doc->GetMidleRule();
  ASSERT_EQ(doc->GetPref().rulerUnit, kUnitInch);
  for (SInt16 unit : {kUnitPixel, kUnitCentimetre, kUnitPica, kUnitInch}) {
    Headless().PostClick(GlobalOf(box, 8, 8), optionKey);
    RunInput();
    host->GetWindow()->UpdatePort();
    EXPECT_EQ(doc->GetPref().rulerUnit, unit);
    EXPECT_EQ(doc->GetState().rulerUnit, unit);
    EXPECT_EQ(box->GetUnitShown(), unit);
  }
  struct Name {
    SInt16 unit;
    const char* name;
  };
  for (const Name& n : {Name{kUnitInch, "Inch"}, Name{kUnitPixel, "Pix"},
                        Name{kUnitCentimetre, " Cm"}, Name{kUnitPica, "Pic"}, Name{0, ""}})
    EXPECT_STREQ(CMidleRule::UnitName(n.unit), n.name);
  // The next drawing shows the crossed box again.
  doc->UpdateRule(4);
  host->GetWindow()->UpdatePort();
  EXPECT_EQ(box->GetUnitShown(), 0);
}

TEST_F(Rulers, TheCornerBoxDragsTheZeroAndAReleaseInsideItPutsItBack) {
  CMidleRule* box = doc->GetMidleRule();
  Drag(GlobalOf(box, 8, 8), {OnPage(10, 10), OnPage(30, 20), OnPage(50, 25)});
  SInt16 h, v;
  doc->GetRulerOffsets(h, v);
  EXPECT_EQ(h, 50);
  EXPECT_EQ(v, 25);
  EXPECT_EQ(doc->GetZeroH(), doc->GetState().rulerZeroH + 50);
  EXPECT_TRUE(doc->IsModified());
  const std::vector<UInt16> crossed = Pixels(doc->GetPageView());
  host->GetWindow()->UpdatePort();
  EXPECT_EQ(Pixels(doc->GetPageView()), crossed) << "the cross is gone after the release";

  Drag(GlobalOf(box, 8, 8), {OnPage(10, 10), GlobalOf(box, 4, 12)});
  doc->GetRulerOffsets(h, v);
  EXPECT_EQ(h, 0);
  EXPECT_EQ(v, 0);
}

TEST_F(Rulers, EachDragOutOfARulerAddsOneGuideWhereItWasReleased) {
  Drag(GlobalOf(doc->GetHorizRule(), 100, 8), {OnPage(20, 5), OnPage(40, 30), OnPage(60, 42)});
  Drag(GlobalOf(doc->GetVertRule(), 8, 100), {OnPage(5, 20), OnPage(77, 60)});
  Drag(GlobalOf(doc->GetHorizRule(), 200, 8), {OnPage(150, 90)});
  const std::vector<TGuideLine> guides = Guides();
  ASSERT_EQ(guides.size(), 3u);
  EXPECT_EQ(guides[0].orientation, kGuideHorizontal);
  EXPECT_EQ(guides[0].position, 42);
  EXPECT_EQ(guides[1].orientation, kGuideVertical);
  EXPECT_EQ(guides[1].position, 77);
  EXPECT_EQ(guides[2].orientation, kGuideHorizontal);
  EXPECT_EQ(guides[2].position, 90);
}

// A drag that starts on a guide of the page moves it through the ruler of its orientation;
// released beside the page it goes; a click beside every guide takes nothing.
TEST_F(Rulers, AGuideDraggedOnThePageMovesWhereItIsReleased) {
  struct Case {
    const char* what;
    UInt8 orientation;
    SInt16 position;
    Point pressed;  // page points (h, v written as OnPage takes them below)
    Point released;
    bool taken;
    SInt16 after;  // the guide's position afterwards; -1: no guide
  };
  const Case cases[] = {
      {"horizontal, grabbed 1 below", kGuideHorizontal, 40, {41, 50}, {70, 60}, true, 70},
      {"vertical, grabbed 2 right", kGuideVertical, 30, {80, 32}, {20, 90}, true, 90},
      {"3 away is beside it", kGuideHorizontal, 40, {43, 50}, {70, 60}, false, 40},
      {"released beside the page", kGuideVertical, 30, {50, 30}, {50, 260}, true, -1},
  };
  for (const Case& c : cases) {
    doc->GetCurrPage()->GuideSetting(0, 0);
    const TDocState& s = doc->GetState();
    const Point slot{s.pageSlot[0].top, s.pageSlot[0].left};
    const Point at = c.orientation == kGuideVertical
                         ? Point{SInt16(slot.v + 10), SInt16(slot.h + c.position)}
                         : Point{SInt16(slot.v + c.position), SInt16(slot.h + 10)};
    ASSERT_TRUE(doc->GetCurrPage()->AddGuideLine(c.orientation, at));
    Headless().PostMouseDown(OnPage(c.pressed.h, c.pressed.v));
    Headless().PostMouseMove(OnPage(c.released.h, c.released.v));
    Headless().PostMouseUp(OnPage(c.released.h, c.released.v));
    const EventRecord down = TakeMouseDown();
    ASSERT_EQ(down.what, mouseDown);
    EXPECT_EQ(doc->GetCurrPage()->TaskGuideLine(down), c.taken) << c.what;
    RunInput();
    const std::vector<TGuideLine> guides = Guides();
    if (c.after < 0) {
      EXPECT_TRUE(guides.empty()) << c.what;
      continue;
    }
    ASSERT_EQ(guides.size(), 1u) << c.what;
    EXPECT_EQ(guides[0].orientation, c.orientation) << c.what;
    EXPECT_EQ(guides[0].position, c.after) << c.what;
  }
}

// With all 40 entries of the page used, a dragged guide keeps its place in the table.
TEST_F(Rulers, AGuideDraggedOnAFullPageIsKept) {
  // Horizontal guides at 2, 4, ... 40 and vertical ones at 5, 10, ... 100 fill all 40 entries.
  doc->GetCurrPage()->GuideSetting(5, 2);
  ASSERT_EQ(Guides().size(), size_t(CCurrPage::kGuideCapacity));
  Headless().PostMouseDown(OnPage(101, 60));
  Headless().PostMouseMove(OnPage(150, 60));
  Headless().PostMouseUp(OnPage(150, 60));
  const EventRecord down = TakeMouseDown();
  ASSERT_EQ(down.what, mouseDown);
  EXPECT_TRUE(doc->GetCurrPage()->TaskGuideLine(down));
  RunInput();
  const std::vector<TGuideLine> guides = Guides();
  EXPECT_EQ(guides.size(), size_t(CCurrPage::kGuideCapacity));
  const auto vertical = [&](SInt16 position) {
    return std::count_if(guides.begin(), guides.end(), [&](const TGuideLine& g) {
      return g.orientation == kGuideVertical && g.position == position;
    });
  };
  EXPECT_EQ(vertical(150), 1);
  EXPECT_EQ(vertical(100), 0);
}

TEST_F(Rulers, MarksAreDrawnInExclusiveOrAndSurviveARedraw) {
  for (CRuler* ruler :
       {static_cast<CRuler*>(doc->GetHorizRule()), static_cast<CRuler*>(doc->GetVertRule())}) {
    Rect local;
    ruler->CalcLocalFrameRect(local);
    const SInt16 at = SInt16((ruler == doc->GetHorizRule() ? local.left : local.top) + 60);
    const std::vector<UInt16> plain = Pixels(ruler);
    ruler->DrawHair(at, 0);
    const std::vector<UInt16> marked = Pixels(ruler);
    EXPECT_NE(marked, plain);
    ruler->DrawHair(at, 0);  // already there: nothing drawn
    EXPECT_EQ(Pixels(ruler), marked);
    ruler->Refresh();
    host->GetWindow()->UpdatePort();
    EXPECT_TRUE(ruler->IsHairShown(0));
    EXPECT_EQ(Pixels(ruler), marked);
    ruler->DrawHair(kNoHair, 0);
    EXPECT_EQ(Pixels(ruler), plain);
  }
}

TEST_F(Rulers, TheMouseOverThePageMovesBothMarks) {
  Headless().PostMouseMove(OnPage(30, 40));
  RunInput();
  EventRecord moved{};
  moved.what = nullEvent;
  moved.where = OnPage(30, 40);
  AdjustCursor(moved);
  const TDocState& s = doc->GetState();
  EXPECT_EQ(doc->GetHorizRule()->GetHair(0), s.rulerZeroH + 30);
  EXPECT_EQ(doc->GetVertRule()->GetHair(0), s.rulerZeroV + 40);
  doc->SetViewScaleMode(kZoom50, false);  // a zoom takes the marks away
  EXPECT_FALSE(doc->GetHorizRule()->IsHairShown(0));
}

TEST_F(Rulers, HidingTheRulersGivesThePageViewTheirRoomAndShowingTakesItBack) {
  CTesseView* view = doc->GetPageView();
  Rect before;
  view->CalcPortFrameRect(before);
  doc->ShowHideRule();
  EXPECT_FALSE(doc->GetVertRule()->IsVisible());
  EXPECT_FALSE(doc->GetMidleRule()->IsVisible());
  Rect hidden;
  view->CalcPortFrameRect(hidden);
  EXPECT_EQ(hidden.left, before.left - 16);
  EXPECT_EQ(hidden.top, before.top - 16);
  EXPECT_EQ(hidden.right, before.right);
  EXPECT_EQ(hidden.bottom, before.bottom);
  doc->ShowHideRule();
  Rect after;
  view->CalcPortFrameRect(after);
  EXPECT_TRUE(EqualRect(&after, &before));
  EXPECT_TRUE(doc->GetHorizRule()->IsVisible());
}

}  // namespace
