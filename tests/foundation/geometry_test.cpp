#include <cmath>

#include <gtest/gtest.h>

#include "Shorthand.h"
#include "foundation/Geometry.h"
#include "platform/Sound.h"

namespace {

RectInfo Frame(short v, short h, short height, short width, float angle = 0) {
  RectInfo ri;
  ri.origin = P(v, h);
  ri.size = P(height, width);
  ri.angle = angle;
  return ri;
}

TEST(RotatePoint, ExactQuarterTurnsAndComputedOnes) {
  struct Case {
    double angle;
    Point centre, point, expected;
  };
  const Case cases[] = {
      {90, P(0, 0), P(0, 10), P(-10, 0)},    // right of the centre moves up
      {-90, P(0, 0), P(0, 10), P(10, 0)},    // whole part 270: exact values
      {90.7, P(0, 0), P(0, 10), P(-10, 0)},  // treated as exactly 90
      {180, P(1, 1), P(1, 11), P(1, -9)},
      {540, P(1, 1), P(1, 11), P(0, -9)},  // not caught: computed sine truncates 0.99… to 0
      {90, P(1, 1), P(-9, 1), P(1, -9)},
      {450, P(1, 1), P(-9, 1), P(0, -9)},
      {30, P(0, 0), P(0, 100), P(-49, 86)},  // -49.999… truncated toward zero
      {-30, P(0, 0), P(0, 100), P(49, 86)},
      {45, P(10, 10), P(10, 20), P(2, 17)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.angle);
    Point p = c.point;
    RotatePoint(&p, 1, c.centre, c.angle);
    EXPECT_EQ(p, c.expected);
  }
}

TEST(RotatePoint, RepeatedSmallTurnsDriftTowardTheCentre) {
  // Every turn truncates toward zero, so a point walked around in small steps spirals inward:
  // one degree at a time it ends on the centre; twelve turns of 30 lose 9 pixels.
  Point p = P(0, 100);
  for (int i = 0; i < 360; ++i) RotatePoint(&p, 1, P(0, 0), 1);
  EXPECT_EQ(p, P(0, 0));
  p = P(0, 100);
  for (int i = 0; i < 12; ++i) RotatePoint(&p, 1, P(0, 0), 30);
  EXPECT_EQ(p, P(0, 91));
  p = P(0, 100);
  for (int i = 0; i < 4; ++i) RotatePoint(&p, 1, P(0, 0), 90);
  EXPECT_EQ(p, P(0, 100));  // exact quarter turns do not drift
}

TEST(RotateRI, AngleKeepsWholeDegreesWithinPlusMinus359) {
  struct Case {
    float start;
    double turn;
    float expected;
  };
  const Case cases[] = {{350.6f, 30, 20}, {0, -400, -40}, {10.9f, 0.5, 10},
                        {359, 1, 0},      {-359, -1, 0},  {45, 45, 90}};
  for (const Case& c : cases) {
    RectInfo ri = Frame(0, 0, 10, 10, c.start);
    RotateRI(ri, c.turn, P(0, 0));
    EXPECT_EQ(ri.angle, c.expected) << c.start << " + " << c.turn;
  }
  // Fractions of a degree are lost every time: half-degree steps move neither the angle nor,
  // since their whole-degree part is 0, the origin.
  RectInfo ri = Frame(0, 100, 10, 10);
  for (int i = 0; i < 100; ++i) RotateRI(ri, 0.5, P(0, 0));
  EXPECT_EQ(ri.angle, 0.0f);
  EXPECT_EQ(ri.origin, P(0, 100));
  // Whole-degree steps turn the angle exactly, while the origin spirals into the centre.
  for (int i = 0; i < 360; ++i) RotateRI(ri, 1, P(0, 0));
  EXPECT_EQ(ri.angle, 0.0f);
  EXPECT_EQ(ri.origin, P(0, 0));
}

TEST(RectInfoCorners, TurnedAboutTheOriginWithTruncatedOffsets) {
  struct Case {
    float angle;
    Point c2, c3, c4;
  };
  const Case cases[] = {
      {0, P(10, 120), P(50, 120), P(50, 20)},
      {30, P(-39, 106), P(-5, 126), P(44, 39)},
      {45, P(-60, 90), P(-32, 118), P(38, 48)},
      {90, P(-90, 20), P(-90, 60), P(10, 60)},
      {135, P(-60, -50), P(-88, -22), P(-18, 48)},
      {180, P(10, -80), P(-30, -80), P(-30, 20)},
      {-30, P(59, 106), P(94, 86), P(44, 1)},
      // Quarter turns are exact: computed, cos 270 leaves 99.999... for corner 3's v.
      {270, P(110, 20), P(110, -20), P(10, -20)},
      {-90, P(110, 20), P(110, -20), P(10, -20)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.angle);
    ERect er;
    RI2ERect(Frame(10, 20, 40, 100, c.angle), er);
    EXPECT_EQ(er.corners[0], P(10, 20));
    EXPECT_EQ(er.corners[1], c.c2);
    EXPECT_EQ(er.corners[2], c.c3);
    EXPECT_EQ(er.corners[3], c.c4);
    EXPECT_EQ(er.angle, c.angle);
  }
}

// A stored angle may be any finite float: it turns as its remainder within one turn, and keeps
// its stored value. The remainders are fmod of the float's exact value (1e30f is
// 1000000015047466219876688855040, 120 past a whole number of turns).
TEST(RectInfoCorners, AnglesPastAWholeTurnTurnAsTheirRemainder) {
  const struct {
    float angle, remainder;
  } cases[] = {{390, 30}, {-630, 90}, {1e30f, 120}, {-1e30f, -120}, {360.0f * 1099511627776.0f, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.angle);
    ERect turned, within;
    RI2ERect(Frame(10, 20, 40, 100, c.angle), turned);
    RI2ERect(Frame(10, 20, 40, 100, c.remainder), within);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(turned.corners[i], within.corners[i]) << i;
    EXPECT_EQ(turned.angle, c.angle);
  }
}

TEST(RectInfoConversions, RectAndERectRoundTrips) {
  RectInfo ri;
  ri.penWidth = 3;
  ri.length = 7;
  Rect2RI(Rect{10, 20, 50, 120}, ri);
  EXPECT_EQ(ri.origin, P(10, 20));
  EXPECT_EQ(ri.size, P(40, 100));
  EXPECT_EQ(ri.sides, 255);
  EXPECT_EQ(ri.penWidth, 3);
  EXPECT_EQ(ri.length, 7);

  Rect r;
  RI2Rect0(Frame(10, 20, -5, -8), r);
  EXPECT_EQ(r, (Rect{10, 20, 5, 12}));  // not normalised
  RI2Rect(Frame(10, 20, -5, -8), r);
  EXPECT_EQ(r, (Rect{5, 12, 10, 20}));  // normalised
  RI2Rect(Frame(10, 20, 40, 100, 30), r);
  EXPECT_EQ(r, (Rect{-39, 20, 44, 126}));  // bounding box of the turned corners

  // Corner 1 and corner 2 at different heights: the bounding box even at angle 0.
  ERect skew;
  skew.corners[0] = P(0, 0);
  skew.corners[1] = P(-5, 10);
  skew.corners[2] = P(5, 15);
  skew.corners[3] = P(10, 5);
  ERect2Rect(skew, r);
  EXPECT_EQ(r, (Rect{-5, 0, 10, 15}));

  // Back from a turned ERect: lengths truncated by ERect2RI, rounded by ERect2Rect0.
  ERect er;
  RI2ERect(Frame(10, 20, 40, 100, 30), er);
  RectInfo back = Frame(0, 0, 0, 0);
  ERect2RI(er, back);
  EXPECT_EQ(back.origin, P(10, 20));
  EXPECT_EQ(back.size, P(39, 98));
  EXPECT_EQ(back.angle, 30.0f);
  ERect2Rect0(er, r);
  EXPECT_EQ(r, (Rect{10, 20, 49, 119}));
  EXPECT_EQ(er.corners[1], P(-39, 106));  // the argument is left alone
}

TEST(Lines, SetLIAndConversionsBetweenLineAndRectInfo) {
  LineInfo li;
  SetLI(P(100, 10), 50, 30, li);
  EXPECT_EQ(li.end, P(75, 53));
  SetLI(P(100, 10), 50, 90, li);
  EXPECT_EQ(li.end, P(50, 10));

  li = LineInfo{P(10, 10), P(40, 50), 2, 5, 4, 3};
  RectInfo ri;
  LI2RI(li, ri);
  EXPECT_EQ(ri.origin, P(10, 10));
  EXPECT_EQ(ri.size, P(30, 40));
  EXPECT_FLOAT_EQ(ri.length, 50);
  EXPECT_NEAR(ri.angle, -36.8699, 1e-3);
  EXPECT_EQ(ri.sides, 0x25);
  EXPECT_EQ(ri.penWidth, 4);
  EXPECT_EQ(ri.lineStyle, 3);
  LineInfo back;
  RI2LI(ri, back);
  EXPECT_EQ(back, li);

  // A quarter turn about the start keeps the length and turns the direction.
  RotateLI(ri, 90, P(10, 10));
  RI2LI(ri, back);
  EXPECT_EQ(back.end, P(-30, 40));
  EXPECT_FLOAT_EQ(ri.length, 50);
  EXPECT_NEAR(ri.angle, 53.1301, 1e-3);
}

TEST(Lines, DirectionsAndTheBeepForAZeroLength) {
  const struct {
    double dx, dy, angle;
  } cases[] = {{10, 0, 0},     {0, -10, 90},  {-10, 0, 180},   {0, 10, -90},
               {-10, 10, 225}, {10, -10, 45}, {-10, -10, 135}, {10, 10, -45}};
  for (const auto& c : cases) {
    double angle = 99;
    EXPECT_DOUBLE_EQ(GetAngleLen(c.dx, c.dy, &angle), std::hypot(c.dx, c.dy));
    EXPECT_NEAR(angle, c.angle, 1e-9) << c.dx << "," << c.dy;
  }
  const long beeps = SysBeepCount();
  double angle = 99;
  EXPECT_EQ(CalckAngle(P(3, 3), P(3, 3), &angle), 0);
  EXPECT_EQ(angle, 0);
  EXPECT_EQ(SysBeepCount(), beeps);  // CalckAngle is silent

  RectInfo ri = Frame(1, 1, 1, 1, 45);
  LI2RI(LineInfo{P(5, 5), P(5, 5)}, ri);
  EXPECT_EQ(SysBeepCount(), beeps + 1);
  EXPECT_EQ(ri.length, 0);
  EXPECT_EQ(ri.angle, 0);
}

TEST(Scaling, NumbersPenWidthAndOrigin) {
  EXPECT_EQ(ScaleLNum(-5, 1, 2), -2);  // toward zero
  EXPECT_EQ(ScaleLNum(7, 3, 2), 10);
  EXPECT_EQ(ScaleLNum(30000, 30000, 3), 300000000);  // the product does not overflow
  EXPECT_EQ(ScaleLNum(7, 1, 0), 7);                  // a zero denominator leaves the value
  EXPECT_FLOAT_EQ(ScaleFNum(10, 1, 4), 2.5f);

  const struct {
    short pen, num, den, expected;
  } pens[] = {{2, 1, 3, 1}, {0, 4, 1, 0}, {1, 1, 4, 1}, {6, 1, 2, 3}, {3, 4, 1, 12}};
  for (const auto& c : pens) {
    RectInfo ri = Frame(-5, 9, 10, 21);
    ri.penWidth = c.pen;
    RI2ScaleRI(ri, c.num, c.den);
    EXPECT_EQ(ri.penWidth, c.expected) << c.pen << " × " << c.num << "/" << c.den;
  }
  RectInfo ri = Frame(-5, 9, 10, 21, 30);
  ri.length = 3;
  ri.lineStyle = 4;
  ri.sides = 5;
  RI2ScaleRI(ri, 1, 2);
  EXPECT_EQ(ri.origin, P(-2, 4));
  EXPECT_EQ(ri.size, P(5, 10));
  EXPECT_FLOAT_EQ(ri.length, 1.5f);
  EXPECT_EQ(ri.angle, 30.0f);
  EXPECT_EQ(ri.lineStyle, 4);
  EXPECT_EQ(ri.sides, 5);
}

TEST(Insetting, InsetAndBorderShrinks) {
  RectInfo ri = Frame(10, 20, 30, 40);
  InsetRI(ri, 3, 2);
  EXPECT_EQ(ri.origin, P(12, 23));
  EXPECT_EQ(ri.size, P(26, 34));

  struct Case {
    short height, width, w;
    Borders sides;
    Point origin, size;
  };
  const Case cases[] = {
      {30, 12, 10, kBorderAll, P(6, 6), P(18, 0)},  // w limited to 6 by the width
      {8, 40, 10, kBorderAll, P(4, 4), P(0, 32)},   // and to 4 by the height
      {30, 40, 5, kBorderTop, P(5, 0), P(25, 40)},
      {30, 40, 5, kBorderRight, P(0, 0), P(30, 35)},
      {30, 40, 5, kBorderBottom | kBorderLeft, P(0, 5), P(25, 35)},
      {30, 40, 0, kBorderAll, P(0, 0), P(30, 40)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.width << "x" << c.height << " w " << c.w << " sides " << int(c.sides));
    RectInfo r = Frame(0, 0, c.height, c.width);
    RI2SRI(r, c.w, c.sides);
    EXPECT_EQ(r.origin, c.origin);
    EXPECT_EQ(r.size, c.size);
    RectInfo o = Frame(0, 0, c.height, c.width);
    RI2SRIOffset(o, c.w, c.sides);  // unrotated: the same
    EXPECT_EQ(o, r);
  }
  // Turned: the shift turns with the frame (computed sine and cosine, so -3.99… truncates to
  // -3) and the size grows back by up to 2.
  RectInfo turned = Frame(100, 100, 40, 60, 90);
  RI2SRIOffset(turned, 4, kBorderAll);
  EXPECT_EQ(turned.origin, P(97, 104));
  EXPECT_EQ(turned.size, P(34, 54));
  turned = Frame(100, 100, 40, 60, 90);
  RI2SRIOffset(turned, 1, kBorderTop);
  EXPECT_EQ(turned.origin, P(100, 101));
  EXPECT_EQ(turned.size, P(40, 61));
}

TEST(RectInfoSetters, EmptySetAndAngleRect) {
  RectInfo ri = Frame(1, 2, 3, 4, 5);
  ri.length = 6;
  ri.sides = 7;
  ri.pad = 9;
  EmptyRI(ri);
  RectInfo expected;
  expected.pad = 9;
  EXPECT_EQ(ri, expected);

  ri.length = 6;
  ri.sides = 7;
  SetRI(ri, P(5, 6), 30, 20, 45, 2, 3);
  EXPECT_EQ(ri.origin, P(5, 6));
  EXPECT_EQ(ri.size, P(20, 30));
  EXPECT_EQ(ri.angle, 45.0f);
  EXPECT_EQ(ri.penWidth, 2);
  EXPECT_EQ(ri.lineStyle, 3);
  EXPECT_EQ(ri.length, 6);
  EXPECT_EQ(ri.sides, 7);

  RectAlfa2RI(Rect{1, 2, 11, 22}, 12.5, ri);
  EXPECT_EQ(ri.angle, 12.5f);
  EXPECT_EQ(ri.sides, 255);
  EXPECT_EQ(ri.size, P(10, 20));
}

}  // namespace
