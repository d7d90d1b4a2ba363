#include <cmath>

#include <gtest/gtest.h>

#include "platform/FixMath.h"

namespace {

constexpr Fixed kMaxFixed = 0x7FFFFFFF;
constexpr Fixed kMinFixed = int32_t(0x80000000);

TEST(FixMath, MultiplyAndDivideRoundHalvesAwayFromZeroAndSaturate) {
  struct Case {
    Fixed a, b, product, quotient;
  };
  const Case cases[] = {
      {0x18000, 0x20000, 0x30000, 0xC000},  // 1.5 × 2, 1.5 / 2
      {1, 0x8000, 1, 2},                    // half a raw unit rounds up
      {-1, 0x8000, -1, -2},                 // and down for negatives
      {0x10000, 0x30000, 0x30000, 0x5555},  // 1 / 3 to nearest
      {-0x10000, 0x30000, -0x30000, -0x5555},
      {0x7FFF0000, 0x20000, kMaxFixed, 0x3FFF8000},  // product saturates
      {0x7FFF0000, -0x20000, kMinFixed, -0x3FFF8000},
      {0x10000, 0, 0, kMaxFixed},  // division by zero saturates with the sign
      {-0x10000, 0, 0, kMinFixed},
      {0x7FFF0000, 0x100, 0x7FFF00, kMaxFixed},  // quotient saturates
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.a << " op " << c.b);
    EXPECT_EQ(FixMul(c.a, c.b), c.product);
    EXPECT_EQ(FixDiv(c.a, c.b), c.quotient);
  }
}

TEST(FixMath, RatioRoundAndDoubleConversions) {
  EXPECT_EQ(FixRatio(7, 16), 0x7000);
  EXPECT_EQ(FixRatio(1, 3), 0x5555);
  EXPECT_EQ(FixRatio(2, 3), 0xAAAB);
  EXPECT_EQ(FixRatio(-2, 3), -0xAAAB);
  EXPECT_EQ(FixRatio(5, 0), kMaxFixed);
  EXPECT_EQ(FixRatio(-5, 0), kMinFixed);

  const struct {
    Fixed x;
    short rounded;
  } rounds[] = {{0x28000, 3}, {-0x28000, -3}, {0x27FFF, 2}, {-0x27FFF, -2},
                {0x18000, 2}, {-0x8000, -1},  {0x7FFF, 0}};
  for (const auto& r : rounds) EXPECT_EQ(FixRound(r.x), r.rounded) << r.x;

  EXPECT_EQ(X2Fix(2.5), 0x28000);
  EXPECT_EQ(X2Fix(-1.0 / 131072), -1);  // half a raw unit, away from zero
  EXPECT_EQ(X2Fix(1e12), kMaxFixed);
  EXPECT_EQ(X2Fix(-1e12), kMinFixed);
  EXPECT_EQ(X2Fix(std::nan("")), 0);
  EXPECT_DOUBLE_EQ(Fix2X(0x18000), 1.5);
  EXPECT_DOUBLE_EQ(Fix2X(-0x4000), -0.25);
}

TEST(FixMath, FractionsAndTrigonometry) {
  EXPECT_EQ(FracMul(fract1, fract1), fract1);
  EXPECT_EQ(FracMul(0x20000, fract1 / 2), 0x10000);  // Fixed × Fract gives Fixed
  EXPECT_EQ(FracMul(-fract1, fract1 / 2), -fract1 / 2);
  EXPECT_EQ(Frac2Fix(fract1), fixed1);
  EXPECT_EQ(Frac2Fix(0x2000), 1);  // half a Fixed unit rounds up
  EXPECT_EQ(Frac2Fix(-0x2000), -1);
  EXPECT_EQ(Frac2Fix(0x1FFF), 0);

  EXPECT_EQ(FracSin(0), 0);
  EXPECT_EQ(FracCos(0), fract1);
  // Degrees become radians through the 2.30 constant for π/180, as the rotation maps do.
  const Fixed rightAngle = FracMul(90 * fixed1, 18740330);
  EXPECT_NEAR(rightAngle, X2Fix(M_PI / 2), 1);
  EXPECT_NEAR(FracSin(rightAngle), fract1, 1 << 15);
  EXPECT_NEAR(FracCos(rightAngle), 0, 1 << 15);
  for (int degrees = -180; degrees <= 180; degrees += 15) {
    const Fixed radians = X2Fix(degrees * M_PI / 180);
    EXPECT_NEAR(FracSin(radians), std::sin(Fix2X(radians)) * fract1, 1.0) << degrees;
    EXPECT_NEAR(FracCos(radians), std::cos(Fix2X(radians)) * fract1, 1.0) << degrees;
  }
}

}  // namespace
