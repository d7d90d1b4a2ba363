/*
 * Checks the arithmetic on ERect, a frame held as four corners and an angle. Handles 1 to 4 are
 * the corners clockwise from the top left, stored in corners[0] to corners[3], and 5 to 8 are the
 * middles of the top, right, bottom and left edges. FromRect() and AsRect() convert to and from
 * plain rectangles, so most results can be compared as top, left, bottom, right. Points are
 * written vertical first.
 */
#include <gtest/gtest.h>

#include "Shorthand.h"
#include "foundation/ERectEdit.h"

namespace {

ERect FromRect(short top, short left, short bottom, short right) {
  ERect er;
  Rect2ERect(Rect{top, left, bottom, right}, er);
  return er;
}

Rect AsRect(const ERect& er) {
  Rect r;
  ERect2Rect(er, r);
  return r;
}

TEST(ERectHandles, PointsOppositesAndOffsets) {
  ERect er = FromRect(0, 0, 10, 3);
  const Point expected[] = {P(0, 0), P(0, 0), P(0, 3),  P(10, 3), P(10, 0),
                            P(0, 1), P(5, 3), P(10, 1), P(5, 0),  P(0, 0)};
  for (short handle = 0; handle <= 9; ++handle) {
    // A value no handle yields, so a call that leaves the point alone would show. Handles 0 and 9
    // name no handle, and both give the first corner.
    Point p{99, 99};
    RptERect(er, handle, p);
    EXPECT_EQ(p, expected[handle]) << "handle " << handle;
  }
  // Middles are halved toward minus infinity.
  Point mid;
  // The middle of -3 and 0 is -1.5, which becomes -2; plain integer division would give -1.
  RptERect(FromRect(0, -3, 10, 0), 5, mid);
  EXPECT_EQ(mid, P(0, -2));

  // Corners pair as 1-3 and 2-4, edges as 5-7 and 6-8; numbers outside 1 to 8 give 0.
  const short opposite[] = {0, 3, 4, 1, 2, 7, 8, 5, 6, 0};
  for (short h = 0; h <= 9; ++h) EXPECT_EQ(OppositeHandle(h), opposite[h]);

  OffsetERect(er, 5, -2);
  EXPECT_EQ(AsRect(er), (Rect{-2, 5, 8, 8}));
  // Horizontal comes first: left and right move in by 1, to 6 and 7, top and bottom by 2, to 0 and
  // 6.
  InsetERect(er, 1, 2);
  EXPECT_EQ(er.corners[0], P(0, 6));
  EXPECT_EQ(er.corners[1], P(0, 7));
  EXPECT_EQ(er.corners[2], P(6, 7));
  EXPECT_EQ(er.corners[3], P(6, 6));
}

TEST(ERectHandles, RightERectRebuildsFromADiagonal) {
  ERect er = FromRect(10, 20, 50, 120);
  er.angle = 15;
  er.corners[2] = P(0, 0);  // corner 3 dragged past corner 1
  // Corner 1 at (10, 20) is kept as the other end of the diagonal. As corner 3 now lies above and
  // left of it, the corners are renumbered from the new top left.
  RightERect(er, 3);
  EXPECT_EQ(AsRect(FromRect(0, 0, 10, 20)), (Rect{0, 0, 10, 20}));
  EXPECT_EQ(er.corners[0], P(0, 0));
  EXPECT_EQ(er.corners[2], P(10, 20));
  EXPECT_EQ(er.angle, 15.0f);
}

TEST(SetERect, GrowsAwayFromEachAnchor) {
  const ERect reference = FromRect(10, 20, 50, 120);
  const Rect expected[9] = {{},
                            {10, 20, 30, 50},
                            {10, 90, 30, 120},
                            {30, 90, 50, 120},
                            {30, 20, 50, 50},
                            {10, 55, 30, 85},
                            {20, 90, 40, 120},
                            {30, 55, 50, 85},
                            {20, 20, 40, 50}};
  for (short anchor = 1; anchor <= 8; ++anchor) {
    ERect er = reference;
    // Width 30 and height 20 are laid out from the anchor, which keeps its place in the reference.
    // Anchor 5 keeps the top middle at 70, so the frame runs from 55 to 85.
    SetERect(er, anchor, 30, 20, 45, reference);
    EXPECT_EQ(er.angle, 45.0f);
    er.angle = 0;
    EXPECT_EQ(AsRect(er), expected[anchor]) << "anchor " << anchor;
  }
}

TEST(Inset1ERect, MovesOneHandleOfAnUnrotatedFrame) {
  struct Case {
    short handle, dh, dv;
    unsigned char mode;
    Rect expected;
  };
  // In proportional mode the offsets are compared with the frame's size of 100 by 40. For 10 and 1
  // the ratios are 0.1 and 0.025, so the height grows by 0.1 * 40 = 4; for 8 down, 0.2 leads and
  // the width grows by 20.
  const Case cases[] = {
      {3, 5, 7, kInsetFree, {10, 20, 57, 125}},
      {1, 150, 0, kInsetFree, {10, 120, 50, 170}},  // past the opposite corner: normalised
      {5, 5, -3, kInsetFree, {7, 20, 50, 120}},     // edges move one side only
      {6, 4, 9, kInsetFree, {10, 20, 50, 124}},
      {7, 4, 6, kInsetFree, {10, 20, 56, 120}},
      {8, -6, 9, kInsetFree, {10, 14, 50, 120}},
      {3, 10, 1, kInsetProportional, {10, 20, 54, 130}},  // the larger ratio leads
      {3, 1, 8, kInsetProportional, {10, 20, 58, 140}},
      {3, 10, 7, kInsetHorizontal, {10, 20, 50, 130}},
      {3, 10, 7, kInsetVertical, {10, 20, 57, 120}},
  };
  const ERect reference = FromRect(10, 20, 50, 120);
  for (const Case& c : cases) {
    ERect er = reference;
    Inset1ERect(er, c.dh, c.dv, c.handle, reference, c.mode);
    EXPECT_EQ(AsRect(er), c.expected) << "handle " << c.handle << " mode " << int(c.mode);
  }
}

TEST(Inset1ERect, ATurnedFrameIsResizedInItsOwnAxes) {
  RectInfo ri;
  ri.origin = P(100, 100);
  ri.size = P(40, 60);
  ri.angle = 90;
  ERect er;
  RI2ERect(ri, er);
  ASSERT_EQ(er.corners[2], P(40, 140));
  // Dragging corner 3 up on screen lengthens the frame's width, which points up.
  Inset1ERect(er, 0, -10, 3, er, kInsetFree);
  EXPECT_EQ(er.corners[0], P(100, 100));
  EXPECT_EQ(er.corners[1], P(30, 100));
  EXPECT_EQ(er.corners[2], P(30, 140));
  EXPECT_EQ(er.corners[3], P(100, 140));
  EXPECT_EQ(er.angle, 90.0f);
  RectInfo back;
  ERect2RI(er, back);
  EXPECT_EQ(back.size, P(40, 70));

  RI2ERect(ri, er);
  // Width loses 2 * 5 and height 2 * 3, giving 50 and 34.
  InsetERect(er, 5, 3);
  ERect2RI(er, back);
  EXPECT_EQ(back.size, P(34, 50));
  EXPECT_EQ(back.origin, P(95, 103));  // corner 1 moved inward along the frame's axes
}

TEST(ERect2ERectProp, KeepsTheFrameSquare) {
  const ERect reference = FromRect(0, 0, 40, 60);
  ERect er = reference;
  Point target = P(50, 80);
  // The target is 50 down and 80 across from the fixed corner, so both sides become 80.
  ERect2ERectProp(er, 3, target, reference);  // the larger extent wins
  EXPECT_EQ(AsRect(er), (Rect{0, 0, 80, 80}));

  er = reference;
  target = P(20, 90);
  ERect2ERectProp(er, 6, target, reference);  // from the left edge's middle
  // The width becomes 90, and the height grows to 90 evenly about the middle at 20, from -25 to
  // 65.
  EXPECT_EQ(AsRect(er), (Rect{-25, 0, 65, 90}));

  er = reference;
  target = P(-30, 10);
  ERect2ERectProp(er, 5, target, reference);  // from the bottom edge
  EXPECT_EQ(AsRect(er), (Rect{-30, -5, 40, 65}));
}

TEST(ERect2ERectProp, TurnsItsPointIntoTheFrameAxes) {
  ERect er = FromRect(100, 100, 140, 160);
  er.angle = 90;
  ERect02ERectCenter(er, er.corners[0]);  // a corner may be passed as the centre
  ASSERT_EQ(er.corners[2], P(40, 140));
  Point target = P(20, 150);
  ERect2ERectProp(er, 3, target, er);
  // The target is 80 up and 50 right of the centre. In the frame's axes up is along the width, so
  // it turns into 80 across and 50 down.
  EXPECT_EQ(target, P(150, 180));  // the point argument is turned in place
  RectInfo back;
  ERect2RI(er, back);
  EXPECT_EQ(back.size, P(80, 80));
  EXPECT_EQ(back.origin, P(100, 100));
  EXPECT_EQ(back.angle, 90.0f);
}

}  // namespace
