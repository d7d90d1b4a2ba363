#include <gtest/gtest.h>

#include "Shorthand.h"
#include "foundation/RectUtils.h"

namespace {

TEST(RectUtils, TestMinRectJudgesWidthAloneUnlessBoth) {
  struct Case {
    short width, height;
    bool withoutBoth, withBoth;
  } cases[] = {
      {100, 1, false, false},
      {1, 100, true, false},
      {1, 1, true, true},
      {4, 4, false, false},
  };
  for (const auto& c : cases) {
    Rect r = R(10, 20, short(10 + c.height), short(20 + c.width));
    EXPECT_EQ(TestMinRect(&r, 4, 4, false, nullptr), c.withoutBoth) << c.width << "x" << c.height;
    EXPECT_EQ(TestMinRect(&r, 4, 4, true, nullptr), c.withBoth) << c.width << "x" << c.height;
  }
  Rect out, r = R(11, 21, 10, 20);  // reversed edges are ordered first
  EXPECT_TRUE(TestMinRect(&r, 4, 4, true, &out));
  EXPECT_EQ(out, R(10, 20, 14, 24));
  r = R(0, 0, 1, 100);
  TestMinRect(&r, 4, 4, false, &out);  // the height still widens the out rectangle
  EXPECT_EQ(out, R(0, 0, 4, 100));
}

TEST(RectUtils, TestOffsetRectKeepsTheMoveInsideTheBounds) {
  Rect bounds = R(0, 0, 100, 100), r = R(10, 10, 20, 20);
  struct Case {
    Point in, out;
  } cases[] = {
      {{0, -50}, {0, -10}},
      {{-50, 0}, {-10, 0}},
      {{500, 500}, {80, 80}},
      {{5, -5}, {5, -5}},
  };
  for (const auto& c : cases) {
    Point p = c.in;
    TestOffsetRect(&p, &r, &bounds);
    EXPECT_EQ(p, c.out) << c.in.v << "," << c.in.h;
  }
}

TEST(RectUtils, SmallHelpers) {
  Rect a = R(10, 20, 30, 40), b = R(5, 25, 35, 30), out;
  MakeMaxRect(&a, &b, &out);
  EXPECT_EQ(out, R(5, 20, 35, 40));
  Rect inner = R(12, 22, 20, 30), outside = R(0, 0, 15, 25);
  EXPECT_TRUE(TestInsideRect(&inner, &a));
  EXPECT_FALSE(TestInsideRect(&outside, &a));
  Rect flat = R(5, 5, 5, 9);
  InsetNullRect(&flat);
  EXPECT_EQ(flat, R(5, 5, 6, 9));
  Rect point = R(5, 5, 5, 5);
  InsetNullRect(&point);
  EXPECT_EQ(point, R(5, 5, 6, 6));
  Rect reversed = R(30, 40, 10, 20);
  RightRect(&reversed);
  EXPECT_EQ(reversed, R(10, 20, 30, 40));
  OffsetRectToNull(&reversed);
  EXPECT_EQ(reversed, R(0, 0, 20, 20));
}

TEST(RectUtils, ShadingMovesColoursTowardWhite) {
  struct Case {
    RGBColor in;
    short percent;
    RGBColor out;
  } cases[] = {
      {{65535, 0, 0}, 100, {65535, 0, 0}},
      {{65535, 0, 0}, 50, {65535, 32785, 32785}},          // saturation 65535 -> 655 * 50
      {{30000, 30000, 30000}, 50, {47750, 47750, 47750}},  // grey: value + 355 * 50
      {{0, 0, 0}, 70, {19650, 19650, 19650}},
      {{0, 65535, 0}, 0, {65535, 65535, 65535}},
  };
  for (const auto& c : cases) {
    RGBColor color = c.in;
    RGB2ShadeRGB(&color, c.percent);
    EXPECT_EQ(color, c.out) << c.in.red << " " << c.in.green << " " << c.in.blue << " at "
                            << c.percent;
  }
  RGBColor blue = {0, 0, 40000};
  RGB2ShadeRGB(&blue, 70);  // keeps its hue and value
  EXPECT_EQ(blue.blue, 40000);
  EXPECT_EQ(blue.red, blue.green);
  EXPECT_GT(blue.red, 0);
}

TEST(RectUtils, ClipRectIsTheCurrentPortsClip) {
  GrafPtr port = NewImagePort(50, 40);
  ASSERT_NE(port, nullptr);
  SetPort(port);
  Rect clip = R(3, 4, 20, 30), got;
  ClipRect(&clip);
  GetClipRect(&got);
  EXPECT_EQ(got, clip);
  DisposePort(port);
}

}  // namespace
