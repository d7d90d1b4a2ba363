// Pixel-map rotation against ImageMagick's quarter turns and an independent reference at 30°.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "foundation/PixMapRotate.h"
#include "foundation/UPixMap.h"
#include "foundation/UZorGWorld.h"
#include "platform/Memory.h"
#include "support/TestSupport.h"

namespace {

// Pixels as 8-bit RGB rows (a binary PPM body).
std::string Colours(PixMapHandle pm) {
  Rect b;
  GetPixBounds(pm, &b);
  std::string out;
  for (int v = 0; v < b.bottom - b.top; ++v)
    for (int h = 0; h < b.right - b.left; ++h) {
      RGBColor c = GetPixMapColor(pm, h, v);
      out += char(c.red >> 8), out += char(c.green >> 8), out += char(c.blue >> 8);
    }
  return out;
}

std::string Ppm(PixMapHandle pm) {
  Rect b;
  GetPixBounds(pm, &b);
  return "P6\n" + std::to_string(b.right - b.left) + " " + std::to_string(b.bottom - b.top) +
         "\n255\n" + Colours(pm);
}

PixMapHandle RandomPixMap(short depth, short width, short height, unsigned seed) {
  CTabHandle table = GetCTable(8);
  Rect r{0, 0, height, width};
  PixMapHandle pm = UPixMap::EmptyPixMap(&r, depth, table);
  DisposeCTable(table);
  std::mt19937 rng(seed);
  for (int v = 0; v < height; ++v)
    for (int h = 0; h < width; ++h) {
      if (depth == 8)
        GetPixBaseAddr(pm)[v * GetPixRowBytes(pm) + h] = char(rng() & 0xFF);
      else
        SetPixMapColor(
            pm, h, v,
            RGBColor{uint16_t(rng() & 0xFF00), uint16_t(rng() & 0xFF00), uint16_t(rng() & 0xFF00)});
    }
  return pm;
}

class RotationTest : public ::testing::Test {
 protected:
  // ImageMagick's turn of the same pixels, clockwise by `angle`.
  std::string MagickTurn(PixMapHandle pm, int angle) {
    testsupport::WriteFileBytes(dir_ / "in.ppm", Bytes(Ppm(pm)));
    std::string out;
    EXPECT_EQ(
        testsupport::RunCommand("convert " + (dir_ / "in.ppm").string() + " -rotate " +
                                    std::to_string(angle) + " ppm:" + (dir_ / "out.ppm").string(),
                                &out),
        0)
        << out;
    std::vector<uint8_t> bytes = testsupport::ReadFileBytes(dir_ / "out.ppm");
    return std::string(bytes.begin(), bytes.end());
  }
  static std::vector<uint8_t> Bytes(const std::string& s) {
    return std::vector<uint8_t>(s.begin(), s.end());
  }

  testsupport::TempDir dir_;
};

TEST_F(RotationTest, QuarterTurnsMatchImageMagick) {
  if (!testsupport::HaveCommand("convert")) GTEST_SKIP() << "ImageMagick is not installed";
  PixMapHandle indexed = RandomPixMap(8, 13, 7, 1);
  PixMapHandle direct = RandomPixMap(32, 11, 6, 2);
  for (short angle : {90, 180, 270}) {
    SCOPED_TRACE(angle);
    PixMapHandle turned = RotatePixMap_8(indexed, angle);
    ASSERT_NE(turned, nullptr);
    EXPECT_TRUE(Ppm(turned) == MagickTurn(indexed, angle));
    UPixMap::KillPixMap(turned);

    GWorldPtr world = RotatePixMap_Direct(direct, angle);
    ASSERT_NE(world, nullptr);
    EXPECT_EQ(UZorGWorld::sMacGWorld, world);
    EXPECT_TRUE(Ppm(GetGWorldPixMap(world)) == MagickTurn(direct, angle));
    UZorGWorld::DeleteGWorld(world);
    EXPECT_EQ(UZorGWorld::sMacGWorld, nullptr);  // no dangling shared world
  }
  UPixMap::KillPixMap(indexed);
  UPixMap::KillPixMap(direct);
}

TEST_F(RotationTest, NoTurnCopies) {
  PixMapHandle src = RandomPixMap(8, 9, 5, 3);
  PixMapHandle same = RotatePixMap_8(src, 0);
  EXPECT_EQ(Colours(same), Colours(src));
  UPixMap::KillPixMap(same);
  PixMapHandle turned = RotatePixMap_8(src, 90);
  Rect b;
  GetPixBounds(turned, &b);
  EXPECT_EQ(b, (Rect{0, 0, 9, 5}));
  UPixMap::KillPixMap(turned);
  UPixMap::KillPixMap(src);

  // One bit: every pixel but the first row and column.
  Rect r{0, 0, 6, 10};
  CTabHandle table = GetCTable(1);
  PixMapHandle bits = UPixMap::EmptyPixMap(&r, 1, table);
  DisposeCTable(table);
  for (int v = 0; v < 6; ++v)
    for (int h = 0; h < 10; ++h)
      if ((h + v) % 3 == 0) SetPixMapColor(bits, h, v, RGBColor{});
  PixMapHandle copy = RotatePixMap_1(bits, 0);
  for (int v = 0; v < 6; ++v)
    for (int h = 0; h < 10; ++h) {
      bool black = (h + v) % 3 == 0 && h > 0 && v > 0;
      EXPECT_EQ(GetPixMapColor(copy, h, v) == RGBColor{}, black) << h << "," << v;
    }
  UPixMap::KillPixMap(copy);
  UPixMap::KillPixMap(bits);
}

// A 48 x 32 picture of 4-pixel squares in a grey ramp table, turned by 30° clockwise, against
// the source pixel under each destination pixel's centre (nearest) and the bilinear mix there.
TEST_F(RotationTest, ThirtyDegreesStayCloseToTheReference) {
  constexpr int kW = 48, kH = 32;
  CTabHandle greys = reinterpret_cast<CTabHandle>(NewHandleClear(8 + 8 * 256));
  (**greys).ctSeed = GetCTSeed();
  (**greys).ctSize = 255;
  for (int i = 0; i < 256; ++i)
    (**greys).ctTable[i] =
        ColorSpec{int16_t(i), {uint16_t(i * 0x101), uint16_t(i * 0x101), uint16_t(i * 0x101)}};
  Rect r{0, 0, kH, kW};
  PixMapHandle src = UPixMap::EmptyPixMap(&r, 8, greys);
  auto value = [](int h, int v) { return ((h / 4) * 37 + (v / 4) * 71) % 256; };
  for (int v = 0; v < kH; ++v)
    for (int h = 0; h < kW; ++h)
      GetPixBaseAddr(src)[v * GetPixRowBytes(src) + h] = char(value(h, v));

  // The turn, computed here: counter-clockwise by 330° about the top-left corner.
  const double a = 330 * M_PI / 180, s = std::sin(a), c = std::cos(a);
  double minH = 0, minV = 0;
  for (auto [dh, dv] : {std::pair{kW, 0}, {kW, kH}, {0, kH}}) {
    minH = std::min(minH, std::trunc(c * dh + s * dv));
    minV = std::min(minV, std::trunc(c * dv - s * dh));
  }
  struct Result {
    int compared = 0, nearestMisses = 0;
    double tentError = 0;
  } result;
  PixMapHandle nearest = RotatePixMap_8(src, 30), tent = RotatePixMapTent_8(src, 30);
  ASSERT_NE(nearest, nullptr);
  ASSERT_NE(tent, nullptr);
  Rect nb, tb;
  EXPECT_EQ(*GetPixBounds(nearest, &nb), *GetPixBounds(tent, &tb));
  for (int y = 0; y < nb.bottom; ++y)
    for (int x = 0; x < nb.right; ++x) {
      double th = x + minH + 0.5, tv = y + minV + 0.5;
      double sh = c * th - s * tv, sv = s * th + c * tv;
      if (sh < 1 || sv < 1 || sh > kW - 1 || sv > kH - 1) continue;  // edges: either may differ
      ++result.compared;
      // Nearest: the value of a source pixel within two pixels of the exact position.
      int got = uint8_t(GetPixBaseAddr(nearest)[y * GetPixRowBytes(nearest) + x]);
      bool near = false;
      for (int dv = -2; dv <= 2; ++dv)
        for (int dh = -2; dh <= 2; ++dh)
          near |= got ==
                  value(std::clamp(int(sh) + dh, 0, kW - 1), std::clamp(int(sv) + dv, 0, kH - 1));
      result.nearestMisses += !near;
      double fx = sh - 0.5 - std::floor(sh - 0.5), fy = sv - 0.5 - std::floor(sv - 0.5);
      int x0 = int(std::floor(sh - 0.5)), y0 = int(std::floor(sv - 0.5));
      auto at = [&](int h, int v) {
        return value(std::clamp(h, 0, kW - 1), std::clamp(v, 0, kH - 1));
      };
      double mix = (1 - fx) * (1 - fy) * at(x0, y0) + fx * (1 - fy) * at(x0 + 1, y0) +
                   (1 - fx) * fy * at(x0, y0 + 1) + fx * fy * at(x0 + 1, y0 + 1);
      result.tentError += std::abs(GetPixMapColor(tent, x, y).red / 257.0 - mix);
    }
  ASSERT_GT(result.compared, kW * kH / 2);
  // Nearest: the walks take a step of more than one pixel along a slant and skip surplus
  // source rows and columns evenly, so a pixel may come from up to two pixels away.
  EXPECT_EQ(result.nearestMisses, 0);
  // Bilinear: the 4-bit inverse table has 16 greys, so each pixel is within about 9 levels.
  EXPECT_LT(result.tentError / result.compared, 10.0);
  UPixMap::KillPixMap(nearest);
  UPixMap::KillPixMap(tent);
  UPixMap::KillPixMap(src);
  DisposeCTable(greys);
}

TEST_F(RotationTest, TentReadsOnlyTheTableItHas) {
  CTabHandle small = GetCTable(1);  // two entries, not 256
  Rect r{0, 0, 6, 6};
  PixMapHandle src = UPixMap::EmptyPixMap(&r, 8, small);
  DisposeCTable(small);
  GetPixBaseAddr(src)[2 * GetPixRowBytes(src) + 2] = 1;
  PixMapHandle turned = RotatePixMapTent_8(src, 45);
  ASSERT_NE(turned, nullptr);
  Rect b;
  GetPixBounds(turned, &b);
  for (int v = 0; v < b.bottom; ++v)
    for (int h = 0; h < b.right; ++h)
      EXPECT_LT(uint8_t(GetPixBaseAddr(turned)[v * GetPixRowBytes(turned) + h]), 2);
  UPixMap::KillPixMap(turned);
  UPixMap::KillPixMap(src);
}

TEST_F(RotationTest, WrongDepthsAreRefused) {
  PixMapHandle direct = RandomPixMap(32, 4, 4, 5);
  EXPECT_EQ(RotatePixMap_8(direct, 90), nullptr);
  EXPECT_EQ(RotatePixMap_1(direct, 90), nullptr);
  EXPECT_EQ(RotatePixMapTent_8(direct, 90), nullptr);
  PixMapHandle indexed = RandomPixMap(8, 4, 4, 6);
  EXPECT_EQ(RotatePixMap_Direct(indexed, 90), nullptr);
  UPixMap::KillPixMap(direct);
  UPixMap::KillPixMap(indexed);
}

}  // namespace
