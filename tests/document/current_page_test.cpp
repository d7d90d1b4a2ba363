/*
 * Tests the page on show: its limited stacking list, its guide lines, and the way its frames are
 * stored and brought back. ShowPage loads a page and UnloadCurrPage parks it, after which the
 * tests look at the records left in the document's pages, frames and pasteboard. The list tests
 * use bare frames owned by the test, while the parking tests take theirs from the document's frame
 * store, so that they can be found again by number. Points and frame rectangles are in view
 * coordinates, so the tests add the page's origin to place something on the page.
 */
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "LabelDocumentFixture.h"
#include "frames/FrameKinds.h"
#include "platform/Files.h"
#include "support/PageDescription.h"
#include "support/TestSupport.h"

namespace {

using doctest::LabelDocumentTest;

// Compared with the text of the alerts shown, so it must match the program's message.
const std::string kPageFull = "The page cannot hold any more frames.";

// Gives access to the document's current page and holds the helpers for filling and reading it.
class CurrentPage : public LabelDocumentTest {
 protected:
  CCurrPage& page() { return doc->currPage; }
  // Loose frames the test owns, for the list operations.
  CFUndef* Loose() {
    // Held by pointer, so a frame keeps its address when the vector grows and the page's list
    // stays valid.
    loose.push_back(std::make_unique<CFUndef>());
    return loose.back().get();
  }
  // The frames from the bottom of the stack to the top.
  std::vector<CFUndef*> List() {
    std::vector<CFUndef*> out;
    for (SInt16 i = 0; i < page().GetFrameCount(); ++i) out.push_back(page().GetFrame(i));
    return out;
  }
  // One page of the given size, shown.
  void ShowOnePage(SInt16 width, SInt16 height) {
    // The size is set before the page is shown, since loading is what lays the page out. A slot id
    // of -1 means no page is in the slot.
    doc->SetPageSize(width, height);
    doc->pages.AddPage(0, 1, -2, 0);
    doc->ShowPage(1);
    ASSERT_NE(page().GetSlotPageId(0), -1);
  }
  std::vector<std::pair<int, int>> Guides() {
    std::vector<std::pair<int, int>> out;
    for (SInt16 i = 0; i < CCurrPage::kGuideCapacity; ++i) {
      // An orientation of 0 marks a free entry and is skipped, so the result lists just the guides
      // in use, in the order of their entries.
      const TGuideLine& g = page().GetGuide(0, i);
      if (g.orientation) out.emplace_back(g.orientation, g.position);
    }
    return out;
  }
  // The loose frames are destroyed before the document in the base class, so the page has to let
  // go of them first.
  void TearDown() override { page().UnloadCurrPage(); }

  std::vector<std::unique_ptr<CFUndef>> loose;
};

TEST_F(CurrentPage, InsertFrameClampsItsIndex) {
  CFUndef *a = Loose(), *b = Loose(), *c = Loose(), *d = Loose();
  ASSERT_EQ(page().AddFrame(a), 1);
  ASSERT_EQ(page().AddFrame(b), 1);
  // A negative index is raised to 0 and puts the frame at the bottom; an index equal to the count,
  // as below, appends it at the top.
  EXPECT_EQ(page().InsertFrame(c, -3), 1);
  EXPECT_EQ(List(), (std::vector<CFUndef*>{c, a, b}));
  EXPECT_EQ(page().InsertFrame(d, page().GetFrameCount()), 1);
  EXPECT_EQ(List(), (std::vector<CFUndef*>{c, a, b, d}));
  EXPECT_EQ(page().InsertFrame(nullptr, 0), 0);
  // Adding a frame that is already listed reports success, but the list does not grow: the count
  // stays at 4.
  EXPECT_EQ(page().AddFrame(a), 1);  // already there
  EXPECT_EQ(page().GetFrameCount(), 4);
}

TEST_F(CurrentPage, The450thFrameIsRefusedWithOneAlertPerLoad) {
  AlertsSaying(kPageFull);
  // Fills the list to one below its capacity, the most it accepts.
  for (int i = 0; i < CCurrPage::kFrameCapacity - 1; ++i) ASSERT_EQ(page().AddFrame(Loose()), 1);
  EXPECT_EQ(page().AddFrame(Loose()), 0);
  EXPECT_EQ(page().InsertFrame(Loose(), 0), 0);
  // Two frames were refused, one by each way of adding, yet the user sees a single alert.
  EXPECT_EQ(AlertsSaying(kPageFull), 1);
  EXPECT_EQ(page().GetFrameCount(), CCurrPage::kFrameCapacity - 1);
}

TEST_F(CurrentPage, StackingMovesKeepTheTopFrames) {
  CFUndef *a = Loose(), *b = Loose(), *c = Loose(), *d = Loose();
  for (CFUndef* f : {a, b, c, d}) page().AddFrame(f);
  // The second argument is the number of top frames that keep their place. With 0 the frame goes
  // to the very top; with 1, below, b stops just under a.
  page().FrameToFront(a, 0);
  EXPECT_EQ(List(), (std::vector<CFUndef*>{b, c, d, a}));
  page().FrameToFront(b, 1);
  EXPECT_EQ(List(), (std::vector<CFUndef*>{c, d, b, a}));
  page().FrameToBack(b, 0);
  EXPECT_EQ(List(), (std::vector<CFUndef*>{b, c, d, a}));
  // c is at index 1 and the call only moves frames down, so a destination of 3 does nothing.
  page().FrameToBack(c, 3);  // above its own place: unchanged
  EXPECT_EQ(List(), (std::vector<CFUndef*>{b, c, d, a}));
  // c passes one frame, d. A further step would pass a, which the 1 protects, so the next call
  // changes nothing.
  page().FrameShuffleForward(c, 1);
  EXPECT_EQ(List(), (std::vector<CFUndef*>{b, d, c, a}));
  page().FrameShuffleForward(c, 1);  // would pass into the kept top frame
  EXPECT_EQ(List(), (std::vector<CFUndef*>{b, d, c, a}));
  page().FrameToFront(Loose(), 0);  // not in the list
  EXPECT_EQ(List(), (std::vector<CFUndef*>{b, d, c, a}));
}

TEST_F(CurrentPage, GuideGrids) {
  struct Case {
    // Size first, then the spacing of vertical and of horizontal guides; a spacing of 0 makes
    // none. On the 40 x 100 page a spacing of 18 gives verticals at 18 and 36 and horizontals at
    // 18 to 90. The two kinds alternate, horizontal first, until the shorter one runs out.
    SInt16 width, height, vertical, horizontal;
    std::vector<std::pair<int, int>> expected;  // (orientation, position); 1 vertical
  } cases[] = {
      {200, 100, 0, 18, {{2, 18}, {2, 36}, {2, 54}, {2, 72}, {2, 90}}},
      {40, 100, 18, 18, {{2, 18}, {1, 18}, {2, 36}, {1, 36}, {2, 54}, {2, 72}, {2, 90}}},
      {200, 100, 0, 0, {}},
  };
  ShowOnePage(10, 10);
  for (const Case& c : cases) {
    // A page already on show is not loaded again, so it is parked first; ShowPage then loads it at
    // the new size.
    page().UnloadCurrPage();
    doc->SetPageSize(c.width, c.height);
    doc->ShowPage(1);
    page().GuideSetting(c.vertical, c.horizontal);
    EXPECT_EQ(Guides(), c.expected) << c.width << "x" << c.height;
  }
  // The page is still 100 high from the last case, so a line at each point would need more entries
  // than there are.
  page().GuideSetting(0, 1);  // one a point: the 40 entries fill up
  EXPECT_EQ(Guides().size(), 40u);
}

TEST_F(CurrentPage, GuideSpacingAndSnapping) {
  ShowOnePage(200, 100);
  const Point o = page().GetPageOrigin(0);
  SInt16 v = -1, h = -1;
  page().GetGuideHV(v, h);
  EXPECT_EQ(v, 0);
  EXPECT_EQ(h, 0);
  // The guide stores its distance from the page's origin, not the view coordinate. Alone, at 50,
  // it makes the spacing 50.
  ASSERT_TRUE(page().AddGuideLine(2, Point{SInt16(o.v + 50), SInt16(o.h + 5)}));
  page().GetGuideHV(v, h);
  EXPECT_EQ(h, 50);
  ASSERT_TRUE(page().AddGuideLine(2, Point{SInt16(o.v + 60), SInt16(o.h + 5)}));
  ASSERT_TRUE(page().AddGuideLine(1, Point{SInt16(o.v + 5), SInt16(o.h + 30)}));
  page().GetGuideHV(v, h);
  // The guides at 50 and 60 leave a smallest gap of 10. The single vertical guide gives its own
  // distance, 30.
  EXPECT_EQ(h, 10);
  EXPECT_EQ(v, 30);
  EXPECT_TRUE(doc->modified);
  EXPECT_FALSE(page().AddGuideLine(2, Point{SInt16(o.v - 5), o.h}));  // on no page

  Point snapped;
  // Each axis snaps on its own: 63 goes to the horizontal guide at 60 and 33 to the vertical one
  // at 30, both 3 away.
  EXPECT_TRUE(page().SnapGuideLinePoint(Point{SInt16(o.v + 63), SInt16(o.h + 33)}, snapped));
  EXPECT_EQ(snapped.v, o.v + 60);
  EXPECT_EQ(snapped.h, o.h + 30);
  SInt16 slot = -1, index = -1;
  // 52 is 2 away from the guide at 50 and 8 from the one at 60, so the first is found and deleted.
  // The spacing then becomes 60, the distance of the one left.
  ASSERT_TRUE(page().FindGuideLine(Point{SInt16(o.v + 52), o.h}, slot, index, 2, 3));
  page().DeleteGuideLine(slot, index);
  page().GetGuideHV(v, h);
  EXPECT_EQ(h, 60);
}

// Parking divides the page's frames: one half on the page stays there, one wholly beside it
// goes to the pasteboard with its view coordinates; both come back on the next load.
TEST_F(CurrentPage, ParkingDividesFramesBetweenPageAndPasteboard) {
  ShowOnePage(200, 100);
  const Point o = page().GetPageOrigin(0);
  auto make = [&](SInt16 top, SInt16 left, SInt16 bottom, SInt16 right) {
    CFUndef* f = doc->frames.NewFrame(kFrameRect, 1);
    Rect r{SInt16(o.v + top), SInt16(o.h + left), SInt16(o.v + bottom), SInt16(o.h + right)};
    f->SetRect(&r);
    page().AddFrame(f);
    // The number is returned, not the pointer, because parking unloads the frame and a pointer
    // would dangle.
    return f->GetFrameNumber();
  };
  // From -20 to 20 across: half of its width lies on the page. The other frame ends 40 points left
  // of the page's edge.
  const UInt16 half = make(10, -20, 30, 20);
  const UInt16 beside = make(10, -80, 30, -40);
  page().UnloadCurrPage();

  EXPECT_EQ(Atr(half).place, kPlaceOnPage);
  EXPECT_EQ(Atr(half).pageId, 1);
  // A frame parked on its page is dropped from memory and remains as its record.
  EXPECT_EQ(doc->frames.GetCFUndef(half), nullptr);
  EXPECT_EQ(Atr(beside).place, kPlacePastBoard);
  ASSERT_EQ(doc->pastBoard.GetFrameCount(), 1);
  Rect r;
  doc->pastBoard.GetFrame(0)->GetRect(&r, 0, 0);
  EXPECT_EQ(r.left, o.h - 80);
  EXPECT_EQ(r.top, o.v + 10);
  TPageAtr record;
  doc->pages.GetPageStruct(0, record);
  // Only the frame on the page is counted in the page's record, not the one moved to the
  // pasteboard.
  EXPECT_EQ(record.frameCount, 1);

  doc->ShowPage(1);
  ASSERT_EQ(page().GetFrameCount(), 2);
  EXPECT_EQ(page().GetFrame(0)->GetFrameNumber(), beside);  // the pasteboard lies below
  page().GetFrame(1)->GetRect(&r, 0, 0);
  // The half frame comes back at its old place in the view, its overhang intact.
  EXPECT_EQ(r.left, o.h - 20);
}

TEST_F(CurrentPage, AnEmptyPageParksWithNoFramesAndLoadsEmpty) {
  ShowOnePage(200, 100);
  page().UnloadCurrPage();
  TPageAtr record;
  doc->pages.GetPageStruct(0, record);
  EXPECT_EQ(record.frameCount, 0);
  doc->ShowPage(1);
  EXPECT_EQ(page().GetFrameCount(), 0);
  EXPECT_EQ(page().GetGroupCount(), 0);
  // Asking for the page that is already shown returns 0.
  EXPECT_EQ(page().SetPage2CurrPage(1, kNoPageNumber, 0), 0);  // already shown
}

// A page of 300 frames of mixed kinds, angles, pens and stacking, two beside the page and a
// group, parked and loaded ten times: every stored record comes back byte for byte, in its
// stacking order, on its page or the pasteboard.
TEST_F(CurrentPage, ThreeHundredFramesSurviveTenLoads) {
  std::string description = "pages 2\nsize 300 200\npage 1\n";
  const int kinds[] = {1, 2, 3, 4, 6};
  for (int i = 0; i < 298; ++i) {
    // Frames turn about their top-left corner: kept far enough inside to stay on the page.
    const int top = 60 + (i * 7) % 100, left = 60 + (i * 13) % 200;
    description += "frame " + std::to_string(kinds[i % 5]) + " " + std::to_string(top) + " " +
                   std::to_string(left) + " " + std::to_string(top + 20 + i % 30) + " " +
                   std::to_string(left + 15 + i % 40) + " angle=" + std::to_string((i * 37) % 360) +
                   " pen=" + std::to_string(i % 4) + " border=" + std::to_string(1 + i % 16) +
                   " fill=" + std::to_string(1 + (i * 5) % 16) + "\n";
  }
  // These two lie wholly beside the 300-point page, one ending at -50 and one starting at 320, and
  // so belong to the pasteboard.
  description += "frame 3 10 -90 40 -50\nframe 1 50 320 80 360 pen=2\nguide h 40\npage 2\n";
  std::string error;
  ASSERT_TRUE(testsupport::BuildPageModel(description, *doc, &error)) << error;
  // One group of three frames of page 1, and a reordering.
  doc->ShowPage(1);
  CFUndef* group = doc->frames.NewFrame(kFrameGroup, 1);
  // The group goes into the page's separate list of groups, so it does not add to the frame count.
  page().AddGroupFrame(group);
  for (SInt16 i = 5; i < 8; ++i) page().GetFrame(i)->SetGroup(group->GetFrameNumber());
  page().FrameToFront(page().GetFrame(3), 0);
  page().FrameToBack(page().GetFrame(250), 0);

  auto snapshot = [&] {
    // Parks the page first, so that the records compared are those of the stored state.
    page().UnloadCurrPage();
    std::vector<std::vector<uint8_t>> records;
    testsupport::TempDir dir;
    const auto path = dir.path() / "record";
    for (SInt32 i = 0; i < doc->frames.GetCount(); ++i) {
      TMem head;
      doc->frames.GetItem(i, head);
      // The pasteboard's frames stay loaded after parking and are still pointed to, so only frames
      // loaded here are unloaded again.
      const bool wasLoaded = doc->frames.GetCFUndef(head.number) != nullptr;
      CFUndef* frame = doc->frames.LoadFrame(head.number, 0);
      // Emptied for each frame, so no bytes of a longer record before it are left behind.
      testsupport::WriteFileBytes(path, {});
      FSSpec spec;
      FSMakeFSSpecFromPath(path, &spec);
      SInt16 refNum = 0;
      FSpOpenDF(&spec, fsRdWrPerm, &refNum);
      frame->Write(refNum, 0);
      FSClose(refNum);
      records.push_back(testsupport::ReadFileBytes(path));
      if (!wasLoaded) doc->frames.UnloadData(head.number);
    }
    return records;
  };
  const auto lines = testsupport::DescribeFrames(*doc);
  const auto first = snapshot();
  // 298 frames on the page, 2 beside it and the group.
  ASSERT_EQ(first.size(), 301u);
  EXPECT_EQ(doc->pastBoard.GetFrameCount(), 2);
  for (int cycle = 0; cycle < 10; ++cycle) {
    doc->ShowPage(1);
    ASSERT_EQ(page().GetFrameCount(), 300) << cycle;
    EXPECT_EQ(page().GetGroupCount(), 1);
    doc->ShowPage(2);
    EXPECT_EQ(page().GetFrameCount(), 2);  // only the pasteboard's
    EXPECT_EQ(snapshot(), first) << cycle;
  }
  EXPECT_EQ(testsupport::DescribeFrames(*doc), lines);
  TPageAtr record;
  doc->pages.GetPageStruct(0, record);
  EXPECT_EQ(record.frameCount, 298);
  EXPECT_EQ(record.guides[0].position, 40);
}

TEST_F(CurrentPage, PageModelPrintsEveryFrameInOrder) {
  testsupport::TempDir dir;
  const auto path = dir.path() / "model.txt";
  // The pages are described out of order on purpose: the output lists page 1 first. Each output
  // line gives page, place in the stack, kind, top, left, height, width and angle, with page 0 for
  // the pasteboard. The line from (5, 5) to (25, 45) is 20 high and 40 wide, hence its angle of
  // -26.5651 degrees.
  const std::string description =
      "# two pages\npages 2\nsize 200 100\npage 2\nframe 1 10 20 30 60\n"
      "frame 3 0 0 50 50 angle=30 pen=2 border=3 fill=5\npage 1\nframe 4 5 5 25 45\n"
      "frame 2 10 -60 20 -20\nguide v 40\n";
  testsupport::WriteFileBytes(path, std::vector<uint8_t>(description.begin(), description.end()));
  std::string out;
  ASSERT_EQ(testsupport::RunCommand(testsupport::ProgramPath("page_model").string() + " " +
                                        path.string() + " --cycles 2",
                                    &out),
            0);
  // Only its frame lines: a sanitizer build adds its report to the output.
  std::istringstream lines(out);
  std::string line, frames;
  while (std::getline(lines, line))
    if (line.rfind("frame ", 0) == 0) frames += line + "\n";
  EXPECT_EQ(frames,
            "frame 1 0 4 5 5 20 40 -26.5651\n"  // a line keeps its direction as its angle
            "frame 2 0 1 10 20 20 40 0\n"
            "frame 2 1 3 0 0 50 50 30\n"
            "frame 0 0 2 10 -60 10 40 0\n");
}

}  // namespace
