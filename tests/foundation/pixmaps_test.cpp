// Pixel map blocks, colour-table helpers, picture conversions and the shared off-screen world.
#include <gtest/gtest.h>

#include "Shorthand.h"
#include "foundation/ColorTables.h"
#include "foundation/UPixMap.h"
#include "foundation/UZorGWorld.h"
#include "platform/Memory.h"

namespace {

TEST(EmptyPixMapTest, RowBytesAndHeaderByDepth) {
  CTabHandle table = GetCTable(8);
  Rect r{0, 0, 40, 100};
  struct Case {
    short depth;
    long rowBytes;
    short pixelType, cmpCount, cmpSize;
  } cases[] = {{1, 13, 0, 1, 1},
               {2, 28, 0, 1, 2},
               {8, 101, 0, 1, 8},
               {16, 202, 16, 3, 5},
               {32, 400, 16, 3, 8}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.depth);
    PixMapHandle pm = UPixMap::EmptyPixMap(&r, c.depth, table);
    ASSERT_NE(pm, nullptr);
    EXPECT_EQ(GetHandleSize(reinterpret_cast<Handle>(pm)), 50 + c.rowBytes * 41);
    PixMapHeader h = GetPixMapHeader(pm);
    EXPECT_EQ(h.rowBytes, int16_t(0x8000 | c.rowBytes));
    EXPECT_EQ(h.bounds, r);
    EXPECT_EQ(h.pixelType, c.pixelType);
    EXPECT_EQ(h.pixelSize, c.depth);
    EXPECT_EQ(h.cmpCount, c.cmpCount);
    EXPECT_EQ(h.cmpSize, c.cmpSize);
    EXPECT_EQ(h.hRes, 72 << 16);
    CTabHandle own = GetPixMapCTable(pm);
    ASSERT_NE(own, nullptr);
    EXPECT_NE(own, table);  // a copy
    if (c.depth >= 16) {
      EXPECT_EQ((**own).ctSeed, c.cmpSize * 3);
      EXPECT_EQ(GetHandleSize(reinterpret_cast<Handle>(own)), 8);
    } else {
      EXPECT_EQ(GetHandleSize(reinterpret_cast<Handle>(own)),
                GetHandleSize(reinterpret_cast<Handle>(table)));
    }
    EXPECT_TRUE(UPixMap::IsCorrectPixMap(pm));
    UPixMap::KillPixMap(pm);
    EXPECT_EQ(pm, nullptr);
  }
  Rect wide{0, 0, 1, 16383}, empty{5, 5, 5, 9};
  EXPECT_EQ(UPixMap::EmptyPixMap(&r, 3, table), nullptr);
  EXPECT_EQ(UPixMap::EmptyPixMap(&wide, 8, table), nullptr);  // 16384 row bytes
  EXPECT_EQ(UPixMap::EmptyPixMap(&empty, 8, table), nullptr);
  EXPECT_EQ(UPixMap::EmptyPixMap(&r, 8, nullptr), nullptr);  // an indexed map needs its table
  DisposeCTable(table);
}

TEST(ColorTableTest, EmptyTablesByCount) {
  for (long count : {1L, 3L, 15L, 255L}) {
    CTabHandle t = EmptCTab(count, 0, 0);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(GetHandleSize(reinterpret_cast<Handle>(t)), count * 8 + 24);
    EXPECT_EQ((**t).ctSize, count);
    EXPECT_GT((**t).ctSeed, 0);
    EXPECT_EQ((**t).ctTable[count].value, count);
    EXPECT_EQ((**t).ctTable[count].rgb, kBlack);
    DisposeCTable(t);
  }
  CTabHandle header = EmptCTab(0, 24, 0);
  EXPECT_EQ(GetHandleSize(reinterpret_cast<Handle>(header)), 8);
  EXPECT_EQ((**header).ctSeed, 24);
  DisposeCTable(header);
  EXPECT_EQ(EmptCTab(2, 0, 0), nullptr);
  EXPECT_EQ(MakeCTabCopy(nullptr), nullptr);
  EXPECT_EQ(UpgradeCTab(nullptr), nullptr);
}

TEST(ColorTableTest, TwoColourTableFollowsTheForeground) {
  GrafPtr port = NewImagePort(2, 2);
  SetPort(port);
  for (auto [fore, second] : {std::pair{kRed, kRed}, {kWhite, RGBColor{0xFF00, 0xFFFF, 0xFF00}}}) {
    RGBForeColor(&fore);
    CTabHandle t = MakeBiCTab();
    EXPECT_EQ((**t).ctSize, 1);
    EXPECT_EQ((**t).ctTable[0].rgb, kWhite);
    EXPECT_EQ((**t).ctTable[1].rgb, second);
    DisposeCTable(t);
  }
  DisposePort(port);
}

TEST(ColorTableTest, UpgradeKeepsColoursAndNeverOverfills) {
  CTabHandle three = EmptCTab(3, 0, 0);
  (**three).ctTable[0].rgb = kWhite;
  (**three).ctTable[1].rgb = kBlack;
  (**three).ctTable[2].rgb = kRed;
  (**three).ctSize = 2;
  CTabHandle up = UpgradeCTab(three);
  EXPECT_EQ((**up).ctSize, 255);
  EXPECT_EQ((**up).ctTable[0].rgb, kWhite);
  EXPECT_EQ((**up).ctTable[1].rgb, kRed);
  EXPECT_EQ((**up).ctTable[2].rgb, kBlack);
  EXPECT_EQ((**up).ctTable[255].rgb, kBlack);
  EXPECT_NE((**up).ctSeed, (**three).ctSeed);
  DisposeCTable(up);
  DisposeCTable(three);

  // 256 colours, none black or white: only 255 fit after white.
  CTabHandle full = EmptCTab(255, 0, 0);
  for (int i = 0; i < 256; ++i)
    (**full).ctTable[i].rgb = RGBColor{uint16_t(0x100 + i), 0x1000, 0x2000};
  up = UpgradeCTab(full);
  EXPECT_EQ(GetHandleSize(reinterpret_cast<Handle>(up)), 255 * 8 + 24);
  EXPECT_EQ((**up).ctTable[255].rgb, (RGBColor{0x100 + 254, 0x1000, 0x2000}));
  DisposeCTable(up);
  DisposeCTable(full);
}

// A picture of red and black on white, drawn directly into a port for comparison.
class PictureConversionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    port_ = NewImagePort(20, 12);
    SetPort(port_);
    SetPortAntialias(port_, false);
    Rect frame{0, 0, 12, 20}, red{2, 2, 8, 9}, black{4, 12, 10, 18};
    picture_ = OpenPicture(&frame);
    RGBForeColor(&kRed);
    PaintRect(&red);
    ForeColor(blackColor);
    PaintRect(&black);
    ClosePicture();
  }
  void TearDown() override {
    KillPicture(picture_);
    DisposePort(port_);
  }
  static bool SamePixels(PixMapHandle pm, PicHandle picture) {
    Rect b;
    GetPixBounds(pm, &b);
    GrafPtr port = NewImagePort(short(b.right - b.left), short(b.bottom - b.top));
    SetPort(port);
    SetPortAntialias(port, false);
    DrawPicture(picture, &b);
    bool same = true;
    for (int v = b.top; v < b.bottom; ++v)
      for (int h = b.left; h < b.right; ++h) {
        RGBColor c;
        GetCPixel(short(h), short(v), &c);
        same &= c == GetPixMapColor(pm, h - b.left, v - b.top);
      }
    DisposePort(port);
    return same;
  }

  GrafPtr port_ = nullptr;
  PicHandle picture_ = nullptr;
};

TEST_F(PictureConversionTest, PictureToPixMapChoosesDepthFromColours) {
  PixMapHandle pm = UPixMap::Pict2PixMap(picture_);
  ASSERT_NE(pm, nullptr);
  EXPECT_EQ(GetPixDepth(pm), 2);  // red and black, drawn on white
  EXPECT_TRUE(SamePixels(pm, picture_));
  UPixMap::KillPixMap(pm);

  Rect twice{0, 0, 24, 40};
  pm = UPixMap::Pict2PixMap2(picture_, &twice);
  ASSERT_NE(pm, nullptr);
  EXPECT_EQ(GetPixDepth(pm), 2);  // 2 + 2 colours
  EXPECT_EQ(GetPixMapColor(pm, 5, 5), kRed);
  UPixMap::KillPixMap(pm);
}

TEST_F(PictureConversionTest, PixMapToPictureAndBack) {
  PixMapHandle pm = UPixMap::Pict2PixMap(picture_);
  PicHandle again = UPixMap::PixMap2Pict(pm, srcCopy);
  ASSERT_NE(again, nullptr);
  PictInfo info;
  ASSERT_EQ(GetPictInfo(again, &info, 0, 0, 0, 0), noErr);
  EXPECT_EQ(info.depth, 2);
  EXPECT_TRUE(SamePixels(pm, again));
  Rect big{0, 0, 36, 60};
  PicHandle scaled = UPixMap::Pict2Pict(picture_, &big, transparent);
  ASSERT_NE(scaled, nullptr);
  Rect frame;
  EXPECT_EQ(*QDGetPictureBounds(scaled, &frame), big);
  KillPicture(scaled);
  KillPicture(again);
  UPixMap::KillPixMap(pm);
  EXPECT_EQ(UPixMap::PixMap2Pict(nullptr, srcCopy), nullptr);
}

TEST_F(PictureConversionTest, OwnPortDrawsIntoTheBlockAndRestores) {
  CTabHandle table = GetCTable(8);
  Rect r{0, 0, 6, 6};
  {
    UPixMap pix(&r, 8, table);
    pix.SetOffscreenCGrafPort();
    ASSERT_NE(pix.GetPort(), nullptr);
    ASSERT_NE(pix.GetDevice(), nullptr);
    EXPECT_EQ(GetGDevice(), pix.GetDevice());
    Rect inner{1, 1, 3, 3};
    PaintRect(&inner);
    pix.RestoreScreenCGrafPort();
    GrafPtr now;
    GetPort(&now);
    EXPECT_EQ(now, port_);
    EXPECT_EQ(GetPixMapColor(pix.GetPixMap(), 2, 2), kBlack);
    EXPECT_EQ(GetPixMapColor(pix.GetPixMap(), 4, 4), kWhite);
  }
  DisposeCTable(table);
}

TEST(ZorGWorldTest, SharedWorldIsClearedWhenItsOwnerDeletesIt) {
  GrafPtr window = NewImagePort(30, 30);
  SetPort(window);
  Rect r{10, 10, 20, 30};
  GWorldPtr first = UZorGWorld::ZorNewGWorld(r, 8, 0, nullptr, nullptr);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(UZorGWorld::sMacGWorld, first);
  GrafPtr now;
  GetPort(&now);
  EXPECT_EQ(now, window);
  GWorldPtr second = UZorGWorld::ZorNewGWorld(r, 32, useTempMem, nullptr, nullptr);
  EXPECT_EQ(UZorGWorld::sMacGWorld, second);
  UZorGWorld::DeleteGWorld(first);  // still the caller's, and not the shared one
  EXPECT_EQ(first, nullptr);
  EXPECT_EQ(UZorGWorld::sMacGWorld, second);

  UZorGWorld::BeginDrawing();
  EXPECT_TRUE(UZorGWorld::sBeginDrawing);
  Rect ink{12, 12, 15, 16};
  PaintRect(&ink);
  UZorGWorld::EndDrawing();
  GetPort(&now);
  EXPECT_EQ(now, window);
  PicHandle picture = UZorGWorld::Convert2Pict();
  ASSERT_NE(picture, nullptr);
  Rect frame;
  EXPECT_EQ(*QDGetPictureBounds(picture, &frame), r);
  Rect dst{0, 0, 10, 20};
  UZorGWorld::CopyImage1(second, dst, srcCopy);
  RGBColor c;
  GetCPixel(3, 3, &c);
  EXPECT_EQ(c, kBlack);
  GetCPixel(1, 1, &c);
  EXPECT_EQ(c, kWhite);
  KillPicture(picture);

  UZorGWorld::DeleteGWorld(second);
  EXPECT_EQ(UZorGWorld::sMacGWorld, nullptr);
  EXPECT_EQ(UZorGWorld::Convert2Pict(), nullptr);
  DisposePort(window);
}

}  // namespace
