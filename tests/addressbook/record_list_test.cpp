// The database window's record list, counters and view over a fake document on a real engine
// and database file: the table's refreshes, clicks and marks, the list's preloading as the
// engine's record cache shows it, the counters' numbers, and what the view asks of its document.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <vector>

#include "addressbook/CQWBaseWnd.h"
#include "addressbook/CQWBrowser.h"
#include "addressbook/CQWShowCR.h"
#include "database/ActiveBase.h"
#include "foundation/CScroller.h"
#include "framework/ThemeParts.h"
#include "platform/Clock.h"
#include "support/FakeBaseWindow.h"
#include "support/HeadlessFixture.h"

namespace {

using basewindowtest::FakeBaseWindowDocument;
using basewindowtest::MessageLog;

class RecordList : public testsupport::HeadlessTest {
 protected:
  RecordList() : HeadlessTest("database_window_test.r") {}

  // The panes of layout 700 with the list showing `doc`'s records.
  void OpenWith(FakeBaseWindowDocument& doc) {
    window = Open(700);
    view = FindPane<CQWBaseWnd>(window, 7000);
    list = FindPane<CQWBrowser>(window, 2860);
    view->Show();
    list->SetDocument(&doc);
    list->SetBase(doc.GetBase());
    list->AddRecord(doc.GetRowCount());
    list->AddListener(&log);
  }

  // Paints the list's frame black straight into the window, past any update.
  void Blacken() {
    list->FocusDraw();
    Rect shown;
    list->CalcLocalFrameRect(shown);
    ForeColor(blackColor);
    PaintRect(&shown);
  }
  bool IsBlack(SInt16 dh, SInt16 dv) {
    const RGBColor c = PixelAt(window, list, dh, dv);
    return c.red == 0 && c.green == 0 && c.blue == 0;
  }

  // The record numbers in the engine's record cache.
  static std::set<SInt32> CachedNumbers(CQWBase& base) {
    std::set<SInt32> numbers;
    for (int slot = 0; slot < CRecordCache::kSlots; ++slot)
      if (base.GetCache().SlotNumber(slot) >= 0) numbers.insert(base.GetCache().SlotNumber(slot));
    return numbers;
  }

  Window* window = nullptr;
  CQWBaseWnd* view = nullptr;
  CQWBrowser* list = nullptr;
  MessageLog log;
};

TEST_F(RecordList, AnEmptyListRefreshesNothingAndPagesByAtLeastOneRecord) {
  FakeBaseWindowDocument doc(0);
  OpenWith(doc);
  window->UpdatePort();
  list->RefreshCol(1);
  EXPECT_FALSE(window->NeedsUpdate());
  EXPECT_EQ(list->GetSelectedRecord(), -1);
  EXPECT_EQ(list->GetScreenRecord(), 9);  // 160 / 16 rows, less one
  list->ResizeFrameTo(160, 20, false);    // shorter than two rows
  EXPECT_EQ(list->GetScreenRecord(), 1);
}

TEST_F(RecordList, RefreshColRedrawsEveryShownRowTheLastIncluded) {
  FakeBaseWindowDocument doc(3);
  OpenWith(doc);
  window->UpdatePort();
  Blacken();
  list->RefreshCol(1);
  window->UpdatePort();
  EXPECT_FALSE(IsBlack(150, 3 * 16 - 2)) << "row 3, the last";
  EXPECT_FALSE(IsBlack(150, 1));
  EXPECT_TRUE(IsBlack(150, 3 * 16 + 4)) << "below the rows";
}

TEST_F(RecordList, ATripleClickTellsOfOneClickAndOneDoubleClick) {
  FakeBaseWindowDocument doc(5);
  OpenWith(doc);
  const Point row2 = GlobalCenter(list, 0, -80 + 16 + 8);
  for (int i = 0; i < 3; ++i) Headless().PostClick(row2);
  RunScript();
  EXPECT_EQ(log.messages, (std::vector<MessageT>{msg_TableClick, msg_TableDoubleClick}));
  EXPECT_EQ(list->GetSelectedRecord(), 1);
}

TEST_F(RecordList, DraggingOverRowsSelectsAndReportsEachNewRow) {
  FakeBaseWindowDocument doc(8);
  OpenWith(doc);
  Headless().PostMouseDown(GlobalCenter(list, 0, -80 + 8));
  for (int row = 2; row <= 4; ++row)
    Headless().PostMouseMove(GlobalCenter(list, 0, -80 + row * 16 - 8));
  Headless().PostMouseUp(GlobalCenter(list, 0, -80 + 4 * 16 - 8));
  RunScript();
  // Rows 2, 3 and 4 by the drag, then the click itself.
  EXPECT_EQ(log.messages, std::vector<MessageT>(4, msg_TableClick));
  EXPECT_EQ(list->GetSelectedRecord(), 3);
}

TEST_F(RecordList, HilitingTwiceLeavesTheSelectedCellAsItWas) {
  FakeBaseWindowDocument doc(4);
  OpenWith(doc);
  list->SelectRecord(1);
  window->UpdatePort();
  const RGBColor before = PixelAt(window, list, 150, 16 + 8);
  list->HiliteCell({2, 1});
  const RGBColor once = PixelAt(window, list, 150, 16 + 8);
  list->HiliteCell({2, 1});
  const RGBColor twice = PixelAt(window, list, 150, 16 + 8);
  EXPECT_NE(once.red, before.red);
  EXPECT_EQ(twice.red, before.red);
  EXPECT_EQ(twice.blue, before.blue);
}

TEST_F(RecordList, ScrollToRecordBringsARowIntoViewOnlyWhenHidden) {
  FakeBaseWindowDocument doc(30);
  OpenWith(doc);
  EXPECT_FALSE(list->ScrollToCell({5, 1}, false));
  list->ScrollToRecord(19, false);  // row 20's bottom meets the frame's bottom
  EXPECT_EQ(list->GetScrollPosition().v, 20 * 16 - 160);
  list->ScrollToRecord(2, false);  // row 3's top meets the frame's top
  EXPECT_EQ(list->GetScrollPosition().v, 2 * 16);
}

// A list of 4,200 records of 16 pixels reaches 67,200 pixels down, past 16-bit coordinates
// (32,767, and 65,535 where they would wrap round to small numbers again). Scrolled to its end,
// its last ten rows show in its 160-pixel frame: each is drawn where it shows (the frame painted
// black first is drawn over, row by row), the selected row is marked there, and a click on a
// row picks the record under the mouse.
TEST_F(RecordList, RowsPastSixteenBitCoordinatesAreDrawnAndHitWhereTheyShow) {
  constexpr SInt32 kRecords = 4200;
  FakeBaseWindowDocument doc(kRecords);
  OpenWith(doc);
  window->UpdatePort();
  list->ScrollToRecord(kRecords - 1, false);
  ASSERT_EQ(list->GetScrollPosition().v, kRecords * 16 - 160);
  constexpr SInt32 kFirstShown = kRecords - 10;  // the record at the frame's top
  list->SelectRecord(kFirstShown + 7);
  Blacken();
  list->Refresh();
  window->UpdatePort();
  for (int row = 0; row < 10; ++row)
    EXPECT_EQ(IsBlack(150, SInt16(row * 16 + 8)), row == 7)
        << "shown row " << row << (row == 7 ? ", selected" : "");
  Headless().PostClick(GlobalCenter(list, 0, -80 + 2 * 16 + 8));
  RunScript();
  EXPECT_EQ(list->GetSelectedRecord(), kFirstShown + 2);
  EXPECT_EQ(log.messages, std::vector<MessageT>{msg_TableClick});
}

struct PreloadCase {
  int records;
  SInt16 shownRows;
  SInt32 lastCached;  // the highest record number in the cache after the first draw
};

class RecordListPreload : public RecordList, public ::testing::WithParamInterface<PreloadCase> {};

TEST_P(RecordListPreload, TheFirstDrawPreloadsAroundTheShownRows) {
  const PreloadCase c = GetParam();
  FakeBaseWindowDocument doc(c.records);
  doc.db.Close();
  ASSERT_TRUE(doc.db.Open());
  ASSERT_LE(CachedNumbers(*doc.GetBase()).size(), 1u);  // the record current at opening
  window = Open(700);
  list = FindPane<CQWBrowser>(window, 2860);
  FindPane<View>(window, 3861)->ResizeFrameTo(176, SInt16(c.shownRows * 16), false);
  list->ResizeFrameTo(160, SInt16(c.shownRows * 16), false);
  list->SetDocument(&doc);
  list->SetBase(doc.GetBase());
  list->AddRecord(doc.GetRowCount());
  FindPane<CQWBaseWnd>(window, 7000)->Show();
  window->UpdatePort();
  std::set<SInt32> expected;
  for (SInt32 n = 0; n <= c.lastCached; ++n) expected.insert(n);
  EXPECT_EQ(CachedNumbers(*doc.GetBase()), expected);
}

// 40 rows fit the 40-record cache: only the drawn rows are read. With 41 rows the window
// preloaded runs from 20 before the last shown row, 38 on: 9 - 20 + 38 = 27 and 20 - 20 + 38.
INSTANTIATE_TEST_SUITE_P(Rows, RecordListPreload,
                         ::testing::Values(PreloadCase{40, 10, 9}, PreloadCase{41, 10, 27},
                                           PreloadCase{41, 21, 38}));

TEST_F(RecordList, CountersShowTheWorkRecordTheFileAndTheSelection) {
  FakeBaseWindowDocument doc(6);
  OpenWith(doc);
  auto* cr = FindPane<CQWShowCR>(window, 4851);
  auto* ar = FindPane<CQWShowCR>(window, 4852);
  auto* fr = FindPane<CQWShowCR>(window, 4853);
  for (CQWShowCR* counter : {cr, ar, fr}) counter->SetDocument(&doc);
  CQWBase& base = *doc.GetBase();
  base.Read_n(2, true, true);
  base.Delete(true);
  base.Read_n(3, true, true);
  base.Read_n(1, true, false);
  EXPECT_EQ(cr->GetNumber(), 4);  // the work record, row 3 from 0
  EXPECT_EQ(ar->GetNumber(), 5);  // 6 records, one deleted
  EXPECT_EQ(fr->GetNumber(), base.GetNumRecords());
  cr->ForceDraw(true);
  EXPECT_EQ(cr->GetNumber(), 4) << "the current record counts only while drawn";
}

TEST_F(RecordList, TheViewHandsItsDocumentThePalettesAndStoresTheRecordWhenLeft) {
  FakeBaseWindowDocument doc(2);
  OpenWith(doc);
  view->Hide();
  view->SetDocument(&doc);
  doc.calls.clear();
  view->Show();
  EXPECT_EQ(UActiveBase::sActiveBase, &doc);
  ASSERT_FALSE(doc.calls.empty());
  EXPECT_EQ(doc.calls.front(), "ChangeStatusTool 0");
  doc.calls.clear();
  view->Hide();
  EXPECT_EQ(doc.calls, (std::vector<std::string>{"UpdateRecord 0", "CloseFindDialog"}));
  Str255 name = {5, 'P', 'e', 'o', 'p', 'l'};
  view->SetDescriptor(name);
  Str255 back;
  EXPECT_EQ(std::string(reinterpret_cast<char*>(back + 1), view->GetDescriptor(back)[0]), "Peopl");
  delete window;
  window = nullptr;
  EXPECT_EQ(UActiveBase::sActiveBase, nullptr);
}

TEST_F(RecordList, TheListsSplitterScrollerFindsTheViewAsItsHost) {
  FakeBaseWindowDocument doc(2);
  OpenWith(doc);
  Rect strip;
  ASSERT_TRUE(FindPane<CScroller>(window, 3861)->CalcSplitterRect(strip));
  EXPECT_EQ(strip.left, 180);  // right of pane 101
  Rect bounds{0, 0, 400, 600};
  EXPECT_FALSE(view->CalcStandardBounds(bounds));
  view->DoSetBounds(bounds);
  view->CalcLocalFrameRect(bounds);
  EXPECT_TRUE(view->CalcStandardBounds(bounds));
  EXPECT_EQ(view->GetFrameSize().width, 600);
}

// Dragging the scroll bar's thumb scrolls the list while the button is held, and the window
// shows each place as the mouse reaches it, not only once the button is let go.
TEST_F(RecordList, TheListFollowsTheThumbWhileItIsDragged) {
  FakeBaseWindowDocument doc(100);
  OpenWith(doc);
  window->UpdatePort();
  ScrollBar* bar = FindPane<CScroller>(window, 3861)->GetVerticalBar();
  ASSERT_TRUE(bar);
  EXPECT_EQ(bar->GetMaxValue(), 100 * 16 - 160);  // the rows less the shown ten
  // The list's pixels as the window shows them: the left part of every row, text included.
  auto shown = [&] {
    std::vector<UInt16> pixels;
    for (SInt16 v = 0; v < 160; ++v)
      for (SInt16 h = 2; h < 70; h += 2) pixels.push_back(PixelAt(window, list, h, v).red);
    return pixels;
  };
  // At each change of the bar: where the list is scrolled to, and what the window shows then.
  struct Watch : Listener {
    std::function<void()> seen;
    void ListenToMessage(MessageT, void*) override { seen(); }
  } watch;
  std::vector<SInt32> tops;
  std::vector<std::vector<UInt16>> pictures;
  watch.seen = [&] {
    tops.push_back(list->GetScrollPosition().v);
    pictures.push_back(shown());
  };
  bar->AddListener(&watch);

  Rect frame;
  bar->CalcLocalFrameRect(frame);
  const Rect thumb = ScrollBarThumbRect(frame, 0, 0, bar->GetMaxValue());
  Point grab{SInt16((thumb.top + thumb.bottom) / 2), SInt16((thumb.left + thumb.right) / 2)};
  bar->LocalToPortPoint(grab);
  window->PortToGlobalPoint(grab);
  Headless().PostMouseDown(grab);
  for (SInt16 dv : {10, 20, 30}) Headless().PostMouseMove({SInt16(grab.v + dv), grab.h});
  Headless().PostMouseUp({SInt16(grab.v + 30), grab.h});
  RunScript();

  ASSERT_EQ(tops.size(), 3u);  // one place for each move, none more at the release
  EXPECT_LT(0, tops[0]);
  EXPECT_LT(tops[0], tops[1]);
  EXPECT_LT(tops[1], tops[2]);
  EXPECT_EQ(bar->GetValue(), tops[2]);
  // While the button was still down the window showed the list at the first places: what a
  // full redraw at those places shows.
  for (size_t i : {0u, 1u}) {
    list->ScrollImageTo(0, tops[i], true);
    window->UpdatePort();
    EXPECT_EQ(pictures[i + 1], shown()) << "place " << i;
    EXPECT_NE(pictures[i + 1], pictures[i]) << "place " << i;
  }
}

}  // namespace
