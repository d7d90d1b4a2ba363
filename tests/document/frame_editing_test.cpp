// The document's frame editing: adding and deleting on the page, palette drops at a zoom,
// stacking, grouping, duplicating and replicating the arrow tool's selection.
#include <gtest/gtest.h>

#include <set>

#include "DocumentObjectFixture.h"
#include "foundation/DrawingCanvas.h"
#include "frames/CFUndef.h"
#include "frames/FrameKinds.h"
#include "platform/QuickDraw.h"
#include "support/StandInTools.h"

namespace {

using doctest::DocumentObjectTest;

class FrameEditing : public DocumentObjectTest {
 protected:
  static void SetUpTestSuite() { SetDocumentToolFactory(testsupport::MakeStandInTool); }
  static void TearDownTestSuite() { SetDocumentToolFactory(nullptr); }

  void SetUp() override {
    DocumentObjectTest::SetUp();
    SetUpWith(Format(400, 300));
    doc->SetDetachedViewFrame(Rect{0, 0, 600, 800});
  }
  testsupport::StandInTool& Arrow() { return testsupport::StandIn(*doc, kArrowTool); }
  // Takes top before left: Box(10, 50) covers 10 to 30 down and 50 to 80 across. The result of
  // AddFrame is used unchecked, so call this only while the page has room.
  CFUndef* Box(SInt16 top, SInt16 left, SInt16 height = 20, SInt16 width = 30) {
    CFUndef* f = doc->AddFrame(kFrameRect);
    Rect r{top, left, SInt16(top + height), SInt16(left + width)};
    f->SetRect(&r);
    f->ScaleFRI(1);
    return f;
  }
  static Rect Bounds(CFUndef* f) {
    Rect r;
    f->GetRect(&r, 0, 0);
    return r;
  }
  CCurrPage& Page() { return *doc->GetCurrPage(); }
};

TEST_F(FrameEditing, DuplicatingGroupedFramesSelectsCopiesInFreshGroups) {
  CFUndef* sources[] = {Box(10, 10), Box(40, 10), Box(70, 10)};
  Arrow().SelectPlaces({0, 1, 2});
  doc->Group();
  ASSERT_EQ(Page().GetGroupCount(), 1);
  const SInt32 oldGroup = Page().GetGroupAt(0)->GetFrameNumber();
  ASSERT_EQ(sources[0]->GetGroup(-1), oldGroup);

  // Selects the sources again, so the duplication does not depend on what Group() left selected.
  Arrow().SelectPlaces({0, 1, 2});
  doc->ObeyCommand(13104, nullptr);  // Duplicate: Replicate(10, 10, 1)
  ASSERT_EQ(Page().GetFrameCount(), 6);
  ASSERT_EQ(Arrow().selection.size(), 3u);
  // A set drops repeats, so a size of 1 after the loop proves that all three copies share one
  // group number.
  std::set<SInt32> newGroups;
  for (size_t i = 0; i < 3; ++i) {
    // The copies must be selected in the order of their sources. The second source, at top 40 and
    // left 10, is matched with a copy at top 50 and left 20.
    CFUndef* copy = Arrow().selection[i];
    EXPECT_NE(copy, sources[i]);
    const Rect was = Bounds(sources[i]), is = Bounds(copy);
    EXPECT_EQ(is.left, was.left + 10);
    EXPECT_EQ(is.top, was.top + 10);
    EXPECT_EQ(copy->GetCountGroup(), 1);
    newGroups.insert(copy->GetGroup(-1));
    EXPECT_EQ(sources[i]->GetGroup(-1), oldGroup) << "the sources keep their group";
  }
  ASSERT_EQ(newGroups.size(), 1u);
  EXPECT_NE(*newGroups.begin(), oldGroup);
  EXPECT_EQ(Page().GetGroupCount(), 2);
  EXPECT_NE(Page().GetGroupFrame(*newGroups.begin()), nullptr);
  EXPECT_TRUE(doc->IsModified());
}

TEST_F(FrameEditing, ReplicatingStepsEachCopyFurther) {
  CFUndef* source = Box(10, 50);
  Arrow().SelectPlaces({0});
  doc->Replicate(10, 0, 3);
  ASSERT_EQ(Page().GetFrameCount(), 4);
  // The source keeps place 0 and the copies follow in the order they were made, with left edges at
  // 60, 70 and 80.
  for (SInt16 k = 1; k <= 3; ++k) {
    const Rect r = Bounds(Page().GetFrame(k));
    EXPECT_EQ(r.left, 50 + 10 * k);
    EXPECT_EQ(r.top, 10);
  }
  EXPECT_EQ(Bounds(source).left, 50);
  ASSERT_EQ(Arrow().selection.size(), 1u);
  EXPECT_EQ(Arrow().selection[0], Page().GetFrame(3)) << "the last copies stay selected";
}

TEST_F(FrameEditing, StackingMovesTheSelectionInOrder) {
  CFUndef* a = Box(0, 0);
  CFUndef* b = Box(0, 40);
  CFUndef* c = Box(0, 80);
  Arrow().selection = {a, b};  // A selected first
  // The order goes from a, b, c to c, a, b: the selected frames move as a block and keep their own
  // order.
  doc->BringToFront();
  // B at place 0 of the front (the top), A just below it.
  EXPECT_EQ(Page().GetFrame(0), c);
  EXPECT_EQ(Page().GetFrame(1), a);
  EXPECT_EQ(Page().GetFrame(2), b);
  Arrow().selection = {a, b};
  doc->SendToBack();
  EXPECT_EQ(Page().GetFrame(0), a);
  EXPECT_EQ(Page().GetFrame(1), b);
  EXPECT_EQ(Page().GetFrame(2), c);
  Arrow().selection = {a};
  // One step forward only: a, b, c becomes b, a, c.
  doc->ShuffleForward();
  EXPECT_EQ(Page().GetFrame(1), a);
  // Nothing moves while another tool is current.
  doc->SetCurrTool(4, 0);
  // Selected again after the tool change, so an empty selection cannot be why nothing moves; a
  // move to the front would put A at place 2.
  Arrow().selection = {a};
  doc->BringToFront();
  EXPECT_EQ(Page().GetFrame(1), a);
}

TEST_F(FrameEditing, UngroupingDeletesTheGroupFrame) {
  CFUndef* a = Box(0, 0);
  CFUndef* b = Box(40, 0);
  Arrow().selection = {a, b};
  doc->Group();
  ASSERT_EQ(Page().GetGroupCount(), 1);
  // Starts as false, so a true value afterwards must come from the status call.
  Boolean enabled = false, usesMark = false;
  UInt16 mark = 0;
  Str255 name = {0};
  doc->FindCommandStatus(13108, enabled, usesMark, mark, name);
  EXPECT_TRUE(enabled);
  doc->ObeyCommand(13108, nullptr);
  EXPECT_EQ(Page().GetGroupCount(), 0);
  EXPECT_EQ(a->GetCountGroup(), 0);
  EXPECT_EQ(b->GetCountGroup(), 0);
}

TEST_F(FrameEditing, PaletteDropsTakeTheirSizeFromTheZoom) {
  struct Case {
    SInt16 numerator, denominator, kind;
    SInt16 height, width;  // points
  };
  // 80 x 50 pixels at 200 % are 40 x 25 points; memo frames are 128 points at any zoom.
  const Case cases[] = {
      {2, 1, kFrameRect, 25, 40},       {1, 1, kFrameOval, 50, 80},
      {1, 2, kFrameLine, 0, 160},       {2, 1, kFrameMemoText, 128, 128},
      {1, 2, kFrameMemoPict, 128, 128},
  };
  // Points are pixels times denominator over numerator, so the line dropped at 1/2 is 80 * 2 = 160
  // points long.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    doc->SetOtherZoom(c.numerator, c.denominator);
    CFUndef* f = doc->PlaceFrameInDoc(c.kind, Point{40, 40}, nullptr);
    ASSERT_NE(f, nullptr);
    FrameInfo info;
    f->GetFrameInfo(info);
    const RectInfo& ri = info.geometry;
    EXPECT_EQ(f->GetFrameType(), c.kind);
    // For a line only the length is compared; the height in its table row is not read.
    if (c.kind == kFrameLine) {
      EXPECT_EQ(ri.size.h, c.width);
    } else {
      EXPECT_EQ(ri.size.v, c.height);
      EXPECT_EQ(ri.size.h, c.width);
    }
  }
  FrameInfo info;
  Page().GetFrame(0)->GetFrameInfo(info);
  EXPECT_EQ(info.geometry.sides, 255) << "a dropped rectangle shows all four sides";
}

// A merge field takes the size of the line it shows, its bracketed name, wherever it is made:
// a drop without a port to measure in, as when the drag's window has just gone, gives the
// size it has in a window.
TEST_F(FrameEditing, ADroppedMergeFieldTakesTheSizeOfItsBracketedName) {
  const SInt16 placement[2] = {5, 1};  // the fifth field of field view 3; no database is open
  GrafPtr kept;
  GetPort(&kept);
  SetPort(nullptr);
  CFUndef* f = doc->PlaceFrameInDoc(kFrameField, Point{40, 40}, placement);
  // The port goes back before the assertion, which would leave the test at once on failure and
  // keep the null port for whatever runs next.
  SetPort(kept);
  ASSERT_NE(f, nullptr);
  const auto size = [f] {
    FrameInfo info;
    f->GetFrameInfo(info);
    return info.geometry.size;
  };
  const Point dropped = size();
  EXPECT_GT(dropped.v, 12) << "a line of 12-point text";
  EXPECT_GT(dropped.h, 30) << "a bracketed field name";
  DrawingCanvas canvas{100, 100};
  f->ScaleFRI(1);
  EXPECT_EQ(size(), dropped);
}

TEST_F(FrameEditing, AFullPageGivesNoFrame) {
  // The page takes one frame fewer than kFrameCapacity. The assertion also ends the loop if a
  // frame is refused early, when the count would stop growing.
  while (Page().GetFrameCount() < CCurrPage::kFrameCapacity - 1)
    ASSERT_NE(doc->AddFrame(kFrameRect), nullptr);
  // Cleared after the filling, so the later check sees only what the two refused calls do.
  doc->SetModified(false);
  EXPECT_EQ(doc->AddFrame(kFrameRect), nullptr);
  EXPECT_EQ(doc->PlaceFrameInDoc(kFrameRect, Point{0, 0}, nullptr), nullptr);
  EXPECT_FALSE(doc->IsModified());
  EXPECT_EQ(doc->DeleteFrame(nullptr), 0);
  EXPECT_EQ(doc->DeleteFrame(Page().GetFrame(0)), 1);
  // One below the full count of kFrameCapacity - 1, so deleting null removed nothing.
  EXPECT_EQ(Page().GetFrameCount(), CCurrPage::kFrameCapacity - 2);
}

}  // namespace
