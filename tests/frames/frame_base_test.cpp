/*
 * Exercises the frame base class CFUndef, from its group stack, undo and alignment to turning,
 * wrap outlines, hit tests and copying. The fixture turns a description string into a frame tied
 * to one fake document, which supplies the zoom and the swap file. Tests call setters, then read
 * the outcome from a FrameInfo copy or through GetPlace, a live reference into the frame. The
 * allocation limit and the dialog starters outlive a frame, so the tests that use them set them to
 * a known state themselves.
 */
#include <gtest/gtest.h>

#include "document/CPastBoard.h"
#include "document/DocumentDialogs.h"
#include "foundation/DrawingCanvas.h"
#include "frames/CFUndef.h"
#include "frames/FrameTestSupport.h"
#include "platform/Memory.h"
#include "tools/CMoveRectTask.h"
#include "tools/CResizeRectTask.h"

static_assert(PastBoardFrame<CFUndef>, "the pasteboard keeps frames of the base class");

namespace {

using frametest::Frame;
using testsupport::FakeFrameDocument;

// A whole-pixel port for the region and polygon calls, and a document at zoom 1/1.
class FrameBase : public ::testing::Test {
 protected:
  DrawingCanvas canvas{400, 400};
  FakeFrameDocument document;

  std::unique_ptr<CFUndef> Make(const std::string& description) {
    return Frame(description, document);
  }
  static FrameInfo Info(CFUndef& frame) {
    FrameInfo info;
    frame.GetFrameInfo(info);
    return info;
  }
};

TEST_F(FrameBase, GroupStack) {
  auto frame = Make("0 groups=7,12");
  // Place -1 is the top of the stack, here 12. Places past the end give the top as well, while -2
  // gives 0.
  const struct {
    SInt16 place;
    SInt32 id;
  } reads[] = {{-2, 0}, {-1, 12}, {0, 7}, {1, 12}, {5, 12}};
  for (auto r : reads) EXPECT_EQ(frame->GetGroup(r.place), r.id) << r.place;
  EXPECT_EQ(frame->GetCountGroup(), 2);

  // Answers whether the id was found. 99 is not on the stack, so 3 is not added; a new id of 0
  // takes the old one off, leaving 7 alone.
  EXPECT_EQ(frame->ChangeGroup(99, 3), 0);
  EXPECT_EQ(frame->ChangeGroup(12, 0), 1);
  EXPECT_EQ(frame->GetCountGroup(), 1);
  EXPECT_EQ(frame->GetGroup(-1), 7);
  frame->UnGroup();
  EXPECT_EQ(frame->GetPlace().groups, nullptr);
  EXPECT_EQ(frame->GetGroup(-1), 0);
  EXPECT_EQ(frame->ChangeGroup(7, 8), 0) << "no stack";

  auto renamed = Make("0 groups=5,6,5");
  // Both places holding the id change: 5,6,5 becomes 9,6,9. Removing 9 then takes both away and
  // moves 6 to place 0.
  EXPECT_EQ(renamed->ChangeGroup(5, 9), 1);
  EXPECT_EQ(renamed->GetGroup(0), 9);
  EXPECT_EQ(renamed->GetGroup(2), 9);
  EXPECT_EQ(renamed->ChangeGroup(9, 0), 1);
  EXPECT_EQ(renamed->GetCountGroup(), 1);
  EXPECT_EQ(renamed->GetGroup(0), 6);
  EXPECT_EQ(renamed->SetGroup(0), noErr);
  EXPECT_EQ(renamed->GetCountGroup(), 1) << "group 0 is no group";
}

TEST_F(FrameBase, SetGroupShortOfMemoryKeepsTheStack) {
  auto frame = Make("0");
  // The cases build on each other: the first fails to create a stack, SetGroup(33) at the end of
  // the loop then creates it, and the second fails to grow it and must still find 33 there.
  const struct {
    long limit;
    SInt16 countBefore;
  } cases[] = {{3, 0}, {6, 1}};  // a new 4-byte stack, then growing it to 8
  for (auto c : cases) {
    SetAllocationLimitForTesting(c.limit);
    EXPECT_EQ(frame->SetGroup(40), memFullErr);
    SetAllocationLimitForTesting(-1);
    EXPECT_EQ(frame->GetCountGroup(), c.countBefore);
    if (c.countBefore) {
      EXPECT_EQ(frame->GetGroup(0), 33);
    }
    ASSERT_EQ(frame->SetGroup(33), noErr);
  }
}

// One editing step of two setters and the inspector's placement bytes is one undo step; a
// second Undo redoes it.
TEST_F(FrameBase, UndoSwapsTheWholeStep) {
  auto frame = Make("0 w=20 h=20");
  ASSERT_EQ(frame->IsInvalid(), 0);
  frame->SetWidth(4);
  // The reference is read again after both Undo calls, so Undo has to swap the contents in place.
  // These bytes are written after SetWidth, and the same Undo brings them back with the pen width.
  FramePlacement& place = frame->GetPlace();
  place.wrapMode = 0;
  place.ignoreWrap = 1;
  place.wrapDistance = 9;
  frame->SetColor(5, 1);

  frame->Undo();
  EXPECT_EQ(Info(*frame).geometry.penWidth, 1);
  EXPECT_EQ(Info(*frame).fillColor, 1);
  EXPECT_EQ(place.wrapMode, 1);
  EXPECT_EQ(place.ignoreWrap, 0);
  EXPECT_EQ(place.wrapDistance, 3);
  EXPECT_EQ(frame->IsInvalid(), 1);

  frame->Undo();
  EXPECT_EQ(Info(*frame).geometry.penWidth, 4);
  EXPECT_EQ(Info(*frame).fillColor, 5);
  EXPECT_EQ(place.wrapMode, 0);
  EXPECT_EQ(place.ignoreWrap, 1);
  EXPECT_EQ(place.wrapDistance, 9);
}

TEST_F(FrameBase, AngleSetterTakesTheRemainderOnRotatableFrames) {
  const struct {
    UInt8 rotatable;
    SInt16 value;
    float angle;  // the remainder of truncating division by 360
  } cases[] = {{1, 370, 10}, {1, -370, -10}, {1, 359, 359}, {0, 370, 0}, {0, -370, 0}};
  for (auto c : cases) {
    auto frame = Make("0 angle=45");
    frame->GetPlace().rotatable = c.rotatable;
    // Selector 4 is the angle. -370 gives -10, not 350, because the division truncates toward
    // zero. A frame that cannot rotate ends at 0, not at its old 45: the angle is reset, not left
    // alone.
    frame->SetFrameXYWH(4, c.value);
    EXPECT_EQ(Info(*frame).geometry.angle, c.angle) << c.value << " rotatable " << int(c.rotatable);
  }
}

TEST_F(FrameBase, AlignmentSelectionOrderAndUnits) {
  auto frame = Make("0");
  UInt16 f1, f2;
  SInt16 m1, m2;
  // With both modes 0 the frame numbers 5 and 6 are not kept; one nonzero mode is enough to keep
  // both, as the next call shows.
  frame->SetAlignAttr(5, 6, 0, 0);
  frame->GetAlignAttr(f1, f2, m1, m2);
  EXPECT_EQ((std::vector<int>{f1, f2, m1, m2}), (std::vector<int>{0, 0, 0, 0}));
  frame->SetAlignAttr(5, 6, 2, 0);
  frame->GetAlignAttr(f1, f2, m1, m2);
  EXPECT_EQ((std::vector<int>{f1, f2, m1, m2}), (std::vector<int>{5, 6, 2, 0}));

  auto aligned = Make("0");
  aligned->SetAlignAttr(5, 0, 1, 0);
  // The call is not given the other frame: that one is reached through the shared document, and
  // cleared because it is aligned to 5.
  frame->ResetAlignAttr();  // asks the page to clear the frames aligned to 5 or 6
  aligned->GetAlignAttr(f1, f2, m1, m2);
  EXPECT_EQ(f1, 0);
  EXPECT_EQ(m1, 0);

  frame->SetSelect(0);
  frame->SetSelected(1);
  EXPECT_EQ(frame->GetPlace().selected, 0) << "an unselectable frame is never selected";

  // The round trip through the swap file leaves the frame unmodified after the setters above, so
  // IsModified below reports only on SetOrder and SetPageParam.
  ASSERT_EQ(frame->SaveSwap(document.swap.GetRefNum(), 0), noErr);
  ASSERT_EQ(frame->LoadSwap(document.swap.GetRefNum(), 0), noErr);
  frame->SetOrder(0, 0);
  frame->SetPageParam(0, 0);
  EXPECT_EQ(frame->IsModified(), 0) << "the same order and page change nothing";
  frame->SetOrder(4, 1);
  EXPECT_EQ(frame->IsModified(), 1);

  FrameInfo info = Info(*frame);
  info.units = 0xA3;
  frame->SetFrameInfo(info);
  // Only the low four bits are taken: the 4 of 0x14 replaces the 3 of 0xA3, and the 1 is dropped.
  frame->SetUnits(0x14);
  EXPECT_EQ(Info(*frame).units, 0xA4) << "the high four bits stay";
}

TEST_F(FrameBase, FrameDialogRunsTheStarterOfItsCommand) {
  auto frame = Make("0");
  DocumentDialogs::AddStarter(13101, {});  // whatever an earlier test of this program installed
  EXPECT_EQ(frame->FrameDialog(nullptr), 0) << "no inspectors installed";
  // Static because the starter is a lambda without captures, which could not reach an ordinary
  // local.
  static int runs = 0;
  DocumentDialogs::AddStarter(13101, [](CTesseDoc*) {
    ++runs;
    return MessageT(900);
  });
  EXPECT_EQ(frame->FrameDialog(nullptr), 900);
  EXPECT_EQ(runs, 1);
}

TEST_F(FrameBase, TrackersCarryTheFrameHandleAndKind) {
  auto frame = Make("0 w=20 h=20");
  std::unique_ptr<CUndefTask> resize(frame->ResizeTask(nullptr, 3));
  auto* resizeTask = dynamic_cast<CResizeRectTask*>(resize.get());
  ASSERT_NE(resizeTask, nullptr);
  EXPECT_EQ(resizeTask->GetFrame(), frame.get());
  EXPECT_EQ(resizeTask->GetHandle(), 3);
  EXPECT_EQ(resizeTask->GetShapeKind(), 0);
  EXPECT_EQ(resizeTask->GetKind(), 2);
  EXPECT_EQ(resizeTask->GetTestMouse(), 1);
  std::unique_ptr<CUndefTask> move(frame->MoveTask(nullptr));
  ASSERT_NE(dynamic_cast<CMoveRectTask*>(move.get()), nullptr);
  EXPECT_EQ(move->GetFrame(), frame.get());
  EXPECT_EQ(move->GetKind(), 3);
}

TEST_F(FrameBase, LockedFrameStaysPut) {
  auto frame = Make("0 x=10 y=10 w=20 h=20 locked=1");
  const FrameInfo before = Info(*frame);
  EXPECT_EQ(frame->ResizeTask(nullptr, 1), nullptr);
  EXPECT_EQ(frame->MoveTask(nullptr), nullptr);
  Point corner{10, 10};
  EXPECT_EQ(frame->PtinResizeRect(corner), 0);
  Point offset{5, 5}, centre{20, 20};
  Rect limits{0, 0, 400, 400};
  // Has to come before CorrectMove below, which sets the same offset to 0; a move by 0 would prove
  // nothing about the lock.
  frame->Move(offset, 0, 0);
  frame->Rotate(30, centre, 0);
  EXPECT_EQ(Info(*frame), before);
  frame->CorrectMove(offset, limits, 0, 0);
  EXPECT_EQ(offset, (Point{0, 0}));

  Point paste{5, 6};
  frame->Move(paste, 0, 1);
  EXPECT_EQ(Info(*frame).geometry.origin, (Point{15, 16})) << "the lock may be ignored";
  frame->Undo();
  EXPECT_EQ(Info(*frame).locked, 1) << "the undo copy keeps the lock";
}

// The limits are 0..200 both ways; the frames turn about their centre (100, 100).
TEST_F(FrameBase, CorrectRotateLimitsTheTurn) {
  const struct Case {
    const char* frame;
    double request;
    short found;
    double angle;
    const char* why;
  } cases[] = {
      {"0 x=80 y=80 w=40 h=40", 30.7, 1, 30, "fits at once: the request truncated"},
      {"0 x=25 y=25 w=150 h=150", 30.7, 1, 26,
       "half-width 75(cos a + sin a): 100.29 at 26 degrees, truncated to 100; 100.87 at 27"},
      {"0 x=0 y=0 w=200 h=200", 30.7, 0, 0, "fits at no angle from 30 down to 1"},
      {"0 x=0 y=0 w=200 h=200 angle=45", 30.7, 0, 0,
       "below the frame's angle it steps away from 0: one turn, then gives up"},
      {"0 x=80 y=80 w=40 h=40 locked=1", 30.7, 0, 0, "locked"},
  };
  for (const Case& c : cases) {
    auto frame = Make(c.frame);
    Point centre{100, 100};
    Rect limits{0, 0, 200, 200};
    // In and out: the call overwrites it with the angle found, or with 0 when it answers 0. It
    // tries whole degrees from 30 downwards; the 200 x 200 frame still needs a half-width of
    // 100(cos 1 + sin 1) = 101.7 at 1 degree, over the 100 available.
    double angle = c.request;
    EXPECT_EQ(frame->CorrectRotate(angle, centre, limits, 0), c.found) << c.why;
    EXPECT_EQ(angle, c.angle) << c.why;
  }
  auto fixed = Make("0 x=80 y=80 w=40 h=40");
  fixed->GetPlace().rotatable = 0;
  Point centre{100, 100};
  Rect limits{0, 0, 200, 200};
  double angle = 30.7;
  EXPECT_EQ(fixed->CorrectRotate(angle, centre, limits, 0), 0);
  EXPECT_EQ(angle, 0) << "not rotatable";
}

TEST_F(FrameBase, WrapOutlines) {
  auto bound = Make("0 x=10 y=20 w=30 h=40");  // wrap mode 1, distance 3
  POLY list;
  EXPECT_EQ(bound->GetPOLY(list, kMaxPOLYPoints), 1);
  ASSERT_EQ(list.count, 8);
  const Point grown[] = {{17, 7}, {17, 43}, {63, 43}, {63, 7}};  // (v, h) grown by 3
  for (int i = 0; i < 4; ++i) {
    // Each side is stored as its own pair of end points, so a corner appears twice and four sides
    // take eight places. The remainder joins the last side to the first corner.
    EXPECT_EQ(list.points[2 * i], grown[i]) << i;
    EXPECT_EQ(list.points[2 * i + 1], grown[(i + 1) % 4]) << i;
  }

  // The outline goes in only while count + 8 stays below the capacity: 591 + 8 = 599 passes, 592 +
  // 8 = 600 does not. The answer tells whether the list holds points, so it can be 1 when nothing
  // was added.
  const struct {
    UInt8 wrapMode;
    SInt16 countBefore;
    SInt16 capacity;
    short result;
    SInt16 countAfter;
  } cases[] = {
      {0, 0, 600, 0, 0},      // wrap mode 0 adds nothing: empty stays empty
      {0, 4, 600, 1, 4},      // ... and answers whether the list already held points
      {1, 591, 600, 1, 599},  // nine free places take the outline
      {1, 592, 600, 1, 592},  // eight do not
      {2, 592, 600, 1, 592}, {2, 0, 600, 1, 8},
  };
  for (auto c : cases) {
    auto frame = Make("0 x=10 y=20 w=30 h=40 angle=30");
    frame->GetPlace().wrapMode = c.wrapMode;
    POLY l;
    l.count = c.countBefore;
    EXPECT_EQ(frame->GetPOLY(l, c.capacity), c.result) << int(c.wrapMode) << " " << c.countBefore;
    EXPECT_EQ(l.count, c.countAfter) << int(c.wrapMode) << " " << c.countBefore;
  }
}

TEST_F(FrameBase, FillAreaLeavesThePenOnTheFlaggedSides) {
  // In the first case the reduced pen of 3 applies to the height as well, though 20 has room for
  // two pens of 5: the top is 10 + 3 = 13 and the bottom 30 - 3 = 27.
  const struct Case {
    const char* frame;
    SInt16 zoom;
    Rect area;
    const char* why;
  } cases[] = {
      {"0 x=10 y=10 w=6 h=20 pen=5", 1, {13, 13, 27, 13}, "2 x 5 > 6 + 1: w = 6 / 2 = 3; empty"},
      {"0 x=10 y=10 w=6 h=20 pen=5 sides=1", 1, {13, 10, 30, 16}, "top only"},
      {"0 x=10 y=10 w=6 h=20 pen=5 sides=10", 1, {10, 13, 30, 13}, "right and left"},
      {"0 x=10 y=10 w=40 h=20 pen=2", 1, {12, 12, 28, 48}, "inset by the pen"},
      {"0 x=10 y=10 w=40 h=20 pen=2", 2, {24, 24, 56, 96}, "zoom 2/1 doubles the pen too"},
  };
  for (const Case& c : cases) {
    document.SetScale(c.zoom, 1);
    auto frame = Make(c.frame);
    Rect area;
    frame->GetFillArea(area);
    EXPECT_EQ(area, c.area) << c.why;
  }
}

TEST_F(FrameBase, HitTests) {
  document.SetScale(2, 1);
  auto frame = Make("0 x=10 y=10 w=50 h=30");  // (20, 20) to (120, 80) on screen
  // Handles reach past the frame, the edge does not: (19, 70) is a pixel above the top and finds
  // handle 5 but neither inside nor edge. The edge is a band within the outline: h 117 is 3 from
  // the right side at 120 and counts, 115 is 5 away and does not.
  const struct {
    Point point;  // v, h
    short in;
    SInt16 handle;
    short edge;
  } cases[] = {
      {{50, 70}, 1, 0, 0},  {{20, 20}, 1, 1, 1},  {{19, 70}, 0, 5, 0},  {{22, 70}, 1, 5, 1},
      {{79, 119}, 1, 3, 1}, {{35, 117}, 1, 0, 1}, {{35, 115}, 1, 0, 0}, {{50, 121}, 0, 6, 0},
  };
  for (auto c : cases) {
    Point p = c.point;
    EXPECT_EQ(frame->PtInFrame(p), c.in) << p.v << "," << p.h;
    EXPECT_EQ(frame->PtinResizeRect(p), c.handle) << p.v << "," << p.h;
    EXPECT_EQ(frame->PtinBoundingRect(p), c.edge) << p.v << "," << p.h;
  }
  frame->SetGroup(4);
  Point corner{20, 20};
  EXPECT_EQ(frame->PtinResizeRect(corner), 0) << "the group frame takes handle hits";
  EXPECT_EQ(frame->PtinBoundingRect(corner), 0);

  // On screen (200, 200) turned 45 degrees up about its top-left: centre (256, 200) (h, v).
  auto turned = Make("0 x=100 y=100 w=40 h=40 angle=45");
  // The side is 80 on screen, so the centre lies half a diagonal, 56.6, right of the corner. The
  // second point is 5 right of the corner, where the square reaches only 5 up, but 50 above it.
  Point centre{200, 256}, farCorner{150, 205};
  EXPECT_EQ(turned->PtInFrame(centre), 1);
  EXPECT_EQ(turned->PtInFrame(farCorner), 0) << "inside the bounds, outside the turned square";
}

TEST_F(FrameBase, CopyFrameCopiesAttributesAndGroupsOnly) {
  auto source = Make("0 x=5 y=6 w=7 h=8 fill=9 groups=3,4 pathtext=abc");
  source->GetPlace().wrapDistance = 11;
  source->GetPlace().selected = 1;
  source->SetTextNumber(6);
  auto target = Make("0");
  target->SetFrameNumber(21);
  EXPECT_EQ(source->CopyFrame(target.get()), 0);
  EXPECT_EQ(Info(*target), Info(*source));
  EXPECT_EQ(target->GetPlace().wrapDistance, 11);
  EXPECT_EQ(target->GetGroup(1), 4);
  // With one shared stack, UnGroup on either frame would change the other.
  EXPECT_NE(target->GetPlace().groups, source->GetPlace().groups) << "a stack of its own";
  EXPECT_EQ(target->GetBezTextInfo().text, nullptr);
  EXPECT_EQ(target->GetPlace().textNumber, -1);
  EXPECT_EQ(target->GetPlace().selected, 0);
  EXPECT_EQ(target->GetFrameNumber(), 21);
  EXPECT_EQ(target->IsInvalid(), 1);
}

TEST_F(FrameBase, ScreenGeometryFollowsZoomAndPrinting) {
  document.SetScale(2, 1);
  auto frame = Make("0 x=10 y=20 w=30 h=40");
  Rect screen;
  // The second argument chooses zoomed coordinates: 1 doubles the frame, 0 further down leaves it
  // at 20..60 by 10..40. While printing, the origin is taken off: 20 - 5 = 15 and 10 - 4 = 6.
  frame->GetRect(&screen, 1, 0);
  EXPECT_EQ(screen, (Rect{40, 20, 120, 80}));
  frame->SetPrinter(1, 3, Point{5, 4});
  frame->GetRect(&screen, 0, 0);
  EXPECT_EQ(screen, (Rect{15, 6, 55, 36})) << "the page origin moves it back while printing";
  frame->SetPrinter(0, 0, Point{5, 4});
  frame->GetRect(&screen, 0, 0);
  EXPECT_EQ(screen, (Rect{20, 10, 60, 40}));

  // OffsetFrame remembers the last offset and takes it back before the next one.
  Point shift{0, 100}, again{0, 50};
  // From h 10 the first call gives 110; the second takes back 100 and adds 50, giving 60. With a
  // second argument of 0 the last offset is taken back and none is added, which returns the frame
  // to 10.
  frame->OffsetFrame(shift, 1, 1);
  frame->OffsetFrame(again, 1, 1);
  EXPECT_EQ(Info(*frame).geometry.origin, (Point{20, 60}));
  frame->OffsetFrame(again, 0, 1);
  EXPECT_EQ(Info(*frame).geometry.origin, (Point{20, 10}));
  EXPECT_EQ(frame->GetPlace().rememberedOffset, (Point{0, 0}));
}

}  // namespace
