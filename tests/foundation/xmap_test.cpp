/*
 * Checks the 2 by 2 maps that turn and stretch points and rectangles in 16.16 fixed point, where
 * fixed1 is 1.0. Angles are in degrees, and as v grows downwards a quarter turn takes (h, v) to
 * (v, -h). P takes v before h, like Point and Rect, while FixPoint lists h first.
 */
#include <gtest/gtest.h>

#include "Shorthand.h"
#include "foundation/XMap.h"
#include "platform/FixMath.h"

namespace {

XMap Turned(short degrees) {
  XMap m;
  RotateXMap(&m, Fixed(degrees) * fixed1);
  return m;
}

TEST(XMap, IdentityAndQuarterTurn) {
  InitXMap(nullptr);  // ignored
  XMap m;
  // Spoils the map, so that the identity found below must be InitXMap's work.
  m.b = 5;
  InitXMap(&m);
  EXPECT_TRUE(IdentityXMap(&m));
  EXPECT_EQ(DtrmXMap(&m), fixed1);
  EXPECT_EQ(Turned(90), (XMap{0, -fixed1, fixed1, 0}));

  short x = -5, y = 7;
  RotateShortPt(&m, &x, &y);
  EXPECT_EQ(x, -5);
  EXPECT_EQ(y, 7);

  const XMap quarter = Turned(90);
  x = 10, y = 0;
  RotateShortPt(&quarter, &x, &y);
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, -10);  // counter-clockwise on screen: right becomes up

  const XMap half{0x28000, 0, 0, 0x28000};  // 2.5
  // 2.5 and -2.5 both round away from zero, to 3 and -3.
  x = 1, y = -1;
  RotateShortPt(&half, &x, &y);
  EXPECT_EQ(x, 3);
  EXPECT_EQ(y, -3);
}

TEST(XMap, ConcatenationAppliesTheFirstMapFirst) {
  XMap m{2 * fixed1, 0, 0, fixed1};  // stretch horizontally
  const XMap quarter = Turned(90);
  ConcateXMap(&m, &quarter);
  // (1, 0) is stretched to (2, 0) and then turned to (0, -2). In the other order the stretch would
  // miss the turned point and give (0, -1).
  Fixed x = fixed1, y = 0;
  RotateFixPoint(&m, &x, &y);
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, -2 * fixed1);

  XMap stretched{2 * fixed1, 0, 0, fixed1};
  RotateXMap(&stretched, 90 * fixed1);  // not the identity: the turn is concatenated
  EXPECT_EQ(stretched, m);
}

TEST(XMap, InverseUndoesATurn) {
  for (short degrees : {30, 45, 135, -60}) {
    XMap m = Turned(degrees), inv = m;
    InvertXMap(&inv);
    ConcateXMap(&m, &inv);
    // The tolerance is 2 units of 1/65536, room for the rounding of the turn, the inverse and the
    // product.
    EXPECT_NEAR(m.a, fixed1, 2) << degrees;
    EXPECT_NEAR(m.d, fixed1, 2);
    EXPECT_NEAR(m.b, 0, 2);
    EXPECT_NEAR(m.c, 0, 2);
  }
  // The determinant is 0, so there is no inverse and the map must stay as it was.
  XMap flat{fixed1, fixed1, fixed1, fixed1};
  InvertXMap(&flat);
  EXPECT_EQ(flat, (XMap{fixed1, fixed1, fixed1, fixed1}));
}

TEST(XMap, RotateRectAndE_Rect) {
  const XMap quarter = Turned(90);
  Rect r{0, 0, 10, 20};
  Point c1, c3;
  // The rectangle is replaced by the bounds of its turned corners, and a null pointer skips a
  // corner that is not wanted. Corner 3 goes from h 20, v 10 to h 10, v -20.
  RotateRect(&quarter, &r, &c1, nullptr, &c3, nullptr);
  EXPECT_EQ(r, (Rect{-20, 0, 0, 10}));
  EXPECT_EQ(c1, P(0, 0));
  EXPECT_EQ(c3, P(-20, 10));
  RotateRect(nullptr, &r, nullptr, nullptr, nullptr, nullptr);  // ignored
  EXPECT_EQ(r, (Rect{-20, 0, 0, 10}));

  E_Rect er;
  const Rect source{10, 10, 20, 40};
  SetE_Rect(&er, &source, 30);
  EXPECT_EQ(er.source, source);
  EXPECT_EQ(er.angle, 30);
  EXPECT_EQ(er.map, Turned(30));
  // (h 40, v 10) turned by 30: h = 40·0.866 + 10·0.5 = 39.64, v = -40·0.5 + 10·0.866 = -11.34.
  EXPECT_EQ(er.corners[1], P(-11, 40));
  EXPECT_EQ(er.corners[0], P(4, 14));
  // The right edge comes from (h 40, v 20), turned to 44.64, and the bottom from (h 10, v 20),
  // turned to 12.32.
  EXPECT_EQ(er.bounds, (Rect{-11, 14, 12, 45}));

  Rect grow{0, 0, 5, 5};
  ExtendRect(&grow, P(-3, 9));
  EXPECT_EQ(grow, (Rect{-3, 0, 5, 9}));
}

TEST(XMap, FixedPointsTurnAboutAnOrigin) {
  FixPoint origin, p;
  Pt2FixPt(P(10, 10), origin);
  EXPECT_EQ(origin, (FixPoint{10 * fixed1, 10 * fixed1}));
  Pt2FixPt(P(10, 20), p);
  // The point lies 10 to the right of the origin; the turn puts it 10 above, at h 10, v 0.
  RotateFixPoints(origin, &p, 90 * fixed1, 1);
  EXPECT_EQ(p, (FixPoint{10 * fixed1, 0}));
  Pt2FixPt(P(-3, -4), p);
  EXPECT_EQ(p, (FixPoint{-4 * fixed1, -3 * fixed1}));
}

}  // namespace
