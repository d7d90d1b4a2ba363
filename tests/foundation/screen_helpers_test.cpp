/*
 * Draws a small icon into a red port and reads single pixels back, so black, white and untouched
 * areas can be told apart. It covers plain, pen-mode and scaled drawing and the refusal of
 * unusable lists, then checks that the screen rectangle follows the window system's desktop.
 */
#include <gtest/gtest.h>

#include "Shorthand.h"
#include "foundation/ScreenHelpers.h"
#include "platform/HeadlessWindowSystem.h"
#include "platform/Memory.h"
#include "platform/QuickDraw.h"

namespace {

// A small-icon list with one icon: the top-left 2 x 2 corner and the bottom-right pixel set.
Handle CornerIcon() {
  Handle h = NewHandleClear(32);
  auto* bits = reinterpret_cast<uint8_t*>(*h);
  // Each row takes two bytes, so bytes 0 and 2 begin rows 0 and 1, and 0xC0 sets their two
  // leftmost pixels. Byte 31 ends row 15.
  bits[0] = bits[2] = 0xC0;
  bits[31] = 0x01;
  return h;
}

class SmallIcons : public ::testing::Test {
 protected:
  void SetUp() override {
    port = NewImagePort(64, 64);
    SetPort(port);
    RGBForeColor(&kRed);
    Rect all{0, 0, 64, 64};
    PaintRect(&all);
    ForeColor(blackColor);
    icon = CornerIcon();
  }
  void TearDown() override {
    DisposeHandle(icon);
    // The port is deselected before it is disposed, so the current port never refers to freed
    // memory.
    SetPort(nullptr);
    DisposePort(port);
  }
  static RGBColor At(short h, short v) {
    RGBColor c;
    GetCPixel(h, v, &c);
    return c;
  }
  GrafPtr port = nullptr;
  Handle icon = nullptr;
};

TEST_F(SmallIcons, DrawsTheIconAtAPointWithThePensMode) {
  EXPECT_EQ(DrawSICN(icon, 0, 10, 20, nullptr), noErr);
  EXPECT_EQ(At(10, 20), kBlack);
  EXPECT_EQ(At(11, 21), kBlack);
  EXPECT_EQ(At(12, 20), kWhite) << "the square is painted white first";
  EXPECT_EQ(At(25, 35), kBlack);
  EXPECT_EQ(At(24, 35), kWhite);
  EXPECT_EQ(At(26, 36), kRed) << "outside the 16 x 16 square";

  PenMode(patOr);  // white pixels leave the port alone
  EXPECT_EQ(DrawSICN(icon, 0, 40, 40, nullptr), noErr);
  EXPECT_EQ(At(40, 40), kBlack);
  EXPECT_EQ(At(45, 45), kRed);
}

TEST_F(SmallIcons, ScalesIntoAMovedRectangle) {
  Rect r{0, 0, 32, 32};
  EXPECT_EQ(DrawSICN(icon, 0, 4, 2, &r), noErr);  // (0,0,32,32) moved by h 4, v 2
  EXPECT_EQ(At(4, 2), kBlack);
  EXPECT_EQ(At(7, 5), kBlack) << "each icon pixel is 2 x 2";
  EXPECT_EQ(At(8, 6), kWhite);
  // The icon's last pixel, 15, doubles to 30 and 31, and the move by (4, 2) puts its far corner at
  // (35, 33).
  EXPECT_EQ(At(35, 33), kBlack);
  EXPECT_EQ(At(3, 2), kRed);
}

TEST_F(SmallIcons, AListTooShortForAnIconDrawsNothing) {
  // One byte less than the 32 that icon 0 needs.
  Handle shortList = NewHandleClear(31);
  EXPECT_EQ(DrawSICN(shortList, 0, 0, 0, nullptr), paramErr);
  EXPECT_EQ(DrawSICN(nullptr, 0, 0, 0, nullptr), paramErr);
  EXPECT_EQ(At(0, 0), kRed);
  DisposeHandle(shortList);
}

TEST(ScreenRect, IsTheMainScreensBounds) {
  Rect r;
  GetScreenRect(&r);
  EXPECT_EQ(r, Headless().desktop);
  Headless().desktop = Rect{0, 0, 900, 1440};
  GetScreenRect(&r);
  EXPECT_EQ(r, (Rect{0, 0, 900, 1440}));
}

}  // namespace
