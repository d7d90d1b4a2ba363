// Scrollers with scroll bars, from layout 310 in tests/data/buttons_test.r: the borderless
// active scroller (15, over view 16) and the splitter scroller outside a database window (17,
// over view 18, a vertical bar only).
#include <gtest/gtest.h>

#include "ButtonsFixture.h"
#include "foundation/CScroller.h"
#include "foundation/LAScrollerNotBorder.h"
#include "framework/ThemeParts.h"

namespace {

class ScrollerTest : public ButtonWindowTest {
 protected:
  ScrollerTest() : ButtonWindowTest(310) {}

  // Drags from one point of a pane to another, in steps the headless mouse takes one per poll.
  void Drag(const Pane* pane, Point from, Point to) {
    FlushEvents(everyEvent, 0);
    const Point a = GlobalPoint(pane, from.h, from.v);
    const Point b = GlobalPoint(pane, to.h, to.v);
    Headless().PostMouseDown(a);
    Headless().PostMouseMove(b);
    Headless().PostMouseUp(b);
    EventRecord down;
    ASSERT_TRUE(WaitNextEvent(everyEvent, &down, 0, nullptr));
    window->ClickInContent(down);
  }
};

TEST_F(ScrollerTest, BarsSpanTheImageBeyondTheFrame) {
  auto* scroller = Find<LAScrollerNotBorder>(15);
  ASSERT_TRUE(scroller && scroller->GetScrollingView());
  ScrollBar* h = scroller->GetHorizontalBar();
  ScrollBar* v = scroller->GetVerticalBar();
  ASSERT_TRUE(h && v);
  EXPECT_EQ(h->GetMaxValue(), 400 - 104);
  EXPECT_EQ(v->GetMaxValue(), 300 - 84);
  // Along the right and bottom edges, short of the corner by the indents.
  EXPECT_EQ(v->GetFrameLocation().h, 120 - 16);
  EXPECT_EQ(v->GetFrameSize().height, 100 - 15);
  EXPECT_EQ(h->GetFrameLocation().v, 100 - 16);
  EXPECT_EQ(h->GetFrameSize().width, 120 - 15);

  scroller->ResizeFrameBy(20, 10, false);
  scroller->GetScrollingView()->ResizeFrameBy(20, 10, false);
  scroller->AdjustScrollBars();
  EXPECT_EQ(h->GetMaxValue(), 400 - 124);
  EXPECT_EQ(v->GetFrameLocation().h, 140 - 16);
}

TEST_F(ScrollerTest, ArrowsAndTrackScrollByLineAndPage) {
  auto* scroller = Find<LAScrollerNotBorder>(15);
  View* view = scroller->GetScrollingView();
  ScrollBar* v = scroller->GetVerticalBar();
  struct Case {
    SInt16 dv;  // in the vertical bar
    SInt32 top;
  } cases[] = {{75, 10}, {75, 20}, {5, 10}, {60, 10 + 74}, {5, 84 - 10}};
  for (const Case& c : cases) {
    ClickAt(v, 8, c.dv);
    EXPECT_EQ(view->GetScrollPosition().v, c.top) << "at " << c.dv;
    EXPECT_EQ(v->GetValue(), c.top);
  }
  for (int i = 0; i < 10; ++i) ClickAt(v, 8, 5);
  EXPECT_EQ(view->GetScrollPosition().v, 0);  // not above the top
}

TEST_F(ScrollerTest, ThumbDragScrollsTheImage) {
  auto* scroller = Find<LAScrollerNotBorder>(15);
  ScrollBar* h = scroller->GetHorizontalBar();
  Rect bar;
  h->CalcLocalFrameRect(bar);
  const Rect thumb = ScrollBarThumbRect(bar, 0, 0, h->GetMaxValue());
  // The whole travel: 105 - 48 = 57 pixels for 296 image pixels.
  Drag(h, Point{8, SInt16(thumb.left - bar.left + 8)},
       Point{8, SInt16(thumb.left - bar.left + 8 + 57)});
  EXPECT_EQ(h->GetValue(), 296);
  EXPECT_EQ(scroller->GetScrollingView()->GetScrollPosition().h, 296);
}

TEST_F(ScrollerTest, SplitterScrollerOutsideADatabaseWindowStillScrolls) {
  auto* scroller = Find<CScroller>(17);
  ASSERT_TRUE(scroller);
  EXPECT_FALSE(scroller->GetHorizontalBar());
  ScrollBar* v = scroller->GetVerticalBar();
  ASSERT_TRUE(v);
  EXPECT_EQ(v->GetMaxValue(), 400);
  ClickAt(v, 8, 90);
  EXPECT_EQ(scroller->GetScrollingView()->GetScrollPosition().v, 10);
}

TEST_F(ScrollerTest, BorderlessScrollerDrawsOnlyTheBarEdges) {
  auto* scroller = Find<LAScrollerNotBorder>(15);
  window->Refresh();
  window->UpdatePort();
  // No frame: the scrolling view draws nothing, so the window's white shows at the left edge.
  const RGBColor left = PixelAt(scroller, 0, 50);
  EXPECT_EQ(left.red, 0xFFFF);
  // Inactive: the bars are empty tracks, without a thumb.
  const Rect before = [&] {
    Rect r;
    scroller->GetVerticalBar()->CalcPortFrameRect(r);
    return r;
  }();
  window->Deactivate();
  window->UpdatePort();
  int dark = 0;
  for (SInt16 dv = 20; dv < before.bottom - before.top - 20; ++dv) {
    const RGBColor c = PixelAt(scroller->GetVerticalBar(), 8, dv);
    if (c.red < 0xC000) ++dark;
  }
  EXPECT_EQ(dark, 0);
}

}  // namespace
