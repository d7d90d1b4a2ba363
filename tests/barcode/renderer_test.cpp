// The renderer in a port: text sizing, the placeholder and its rectangle, the turned
// rectangle, and what Draw leaves in the port and the record.
#include <cmath>

#include <gtest/gtest.h>

#include "BarTestSupport.h"
#include "barcode/BarCodeDrawing.h"
#include "barcode/BarRenderer.h"
#include "foundation/UText.h"
#include "platform/Fonts.h"
#include "platform/QuickDraw.h"

using bartest::Record;

namespace {

class RendererTest : public ::testing::Test {
 protected:
  void SetUp() override {
    port_ = NewImagePort(800, 600);
    ASSERT_TRUE(port_);
    SetPort(port_);
    TextFont(kFontLiberationSans);
    TextSize(12);
  }
  void TearDown() override { DisposePort(port_); }

  short PlaceholderWidth(const std::string& text) {
    Str255 s;
    StdToP(text, s);
    UText::Save();
    UText::TextAttr(9, 36, normal, false);
    short width = StringWidth(s);
    UText::Restore();
    return width;
  }
  int DarkPixels(const Rect& r) {
    int dark = 0;
    for (short v = r.top; v < r.bottom; ++v)
      for (short h = r.left; h < r.right; ++h) {
        RGBColor c;
        GetCPixel(h, v, &c);
        dark += c.red < 0x8000;
      }
    return dark;
  }

  GrafPtr port_ = nullptr;
};

TEST_F(RendererTest, TextSizeFollowsThePortAndTheBarHeight) {
  TBarInfo info = Record(kBarEAN_13, "590123412345", 4);
  info.barHeight = 1;
  GetTextSize(info);
  EXPECT_DOUBLE_EQ(info.textSize, 12 / 72.0);
  EXPECT_EQ(GetPortTextSize(port_), 12);  // restored
  BarTextRoom room = CurrentTextRoom();
  EXPECT_GT(room.top, room.bottom);
  EXPECT_GT(room.bottom, 0);
  // A port size above twice the bar height in points: half the bar height.
  info.barHeight = 0.2;
  info.narrowWidth = 20;
  TextSize(40);
  GetTextSize(info);
  EXPECT_DOUBLE_EQ(info.textSize, 0.1);
  // Narrow modules shrink the text until its widest character fits 28 of them.
  info.barHeight = 1;
  info.narrowWidth = 1;
  TextSize(12);
  GetTextSize(info);
  EXPECT_LT(info.textSize, 12 / 72.0);
  TextSize(short(info.textSize * 288));
  FontInfo metrics;
  GetFontInfo(&metrics);
  EXPECT_LE(metrics.widMax, 28);
}

TEST_F(RendererTest, TextSizeOfAZeroModuleStopsAtOneDot) {
  TBarInfo info = Record(kBarCode39, "A", 0);
  GetTextSize(info);
  EXPECT_DOUBLE_EQ(info.textSize, 1.0 / 288);
}

TEST_F(RendererTest, PlaceholderRectangleFitsItsText) {
  TBarInfo info = Record(kBarEAN_8, "12", 4);
  info.barHeight = 0.5;
  Rect r = GetBarRect(info, 288, 0);
  EXPECT_EQ(r, (Rect{-16, -16, 16 + 144, short(16 + PlaceholderWidth("EAN-8 Incorrect Data"))}));
  EXPECT_EQ(info.symbolRect, r);
  r = GetBarRect(info, 72, 0);
  EXPECT_EQ(r, (Rect{-4, -4, 4 + 36, short(4 + PlaceholderWidth("EAN-8 Incorrect Data") * 72 / 288)}));
  // Codes outside 1 to 15 keep the rectangle they have.
  TBarInfo none = Record(0, "1");
  none.symbolRect = {1, 2, 3, 4};
  EXPECT_EQ(GetBarRect(none, 288, 0), (Rect{1, 2, 3, 4}));
}

TEST_F(RendererTest, PlaceholderNamesTheSymbology) {
  Str255 name;
  const std::pair<short, std::string> marks[] = {{1, "Postnet "}, {3, ""},         {6, "Interleaved "},
                                                 {8, "Code128 "}, {14, "ISSN "},   {15, "Codabar "},
                                                 {0, ""},         {16, ""}};
  for (const auto& [code, text] : marks) {
    GetBarMark(code, name);
    EXPECT_EQ(PToStd(name), text) << code;
  }
  // "[Counter]" in any case reads "Counter Based"; other bad data "Incorrect Data".
  for (std::string data : {"[Counter]", "[counter]", "AB*"}) {
    TBarInfo info = Record(kBarCode39, data);
    info.origin = {20, 20};
    Rect outRect;
    EraseRect(&(*GetPortBounds(port_, &outRect)));
    EXPECT_EQ(DrawBarCodeInPort(info, 288, 72, Point{0, 0}, outRect), 0);
    std::string text = data == "AB*" ? "Code39 Incorrect Data" : "Code39 Counter Based";
    Rect frame = GetBarRect(info, 288, 0);
    OffsetRect(&frame, short(-frame.left), short(-frame.top));
    // The framed box with the text centred inside it.
    short width = PlaceholderWidth(text);
    short left = short((frame.right - width) / 2);
    EXPECT_GT(DarkPixels(Rect{short(frame.bottom / 2 - 20), left, short(frame.bottom / 2 + 20), short(left + width)}), 200)
        << data;
    EXPECT_GT(DarkPixels(Rect{0, 0, 1, frame.right}), frame.right - 2);
  }
}

TEST_F(RendererTest, DrawLeavesTheRecordAndThePortSettings) {
  TBarInfo info = Record(kBarCode128, "HI345678");
  info.showText = 1;
  info.origin = {30, 40};
  GetTextSize(info);
  std::vector<uint8_t> before, after;
  WriteBarInfo(info, before);
  EXPECT_EQ(Draw(info), 1);
  WriteBarInfo(info, after);
  EXPECT_EQ(before, after);
  EXPECT_EQ(GetPortTextSize(port_), 12);
  EXPECT_GT(DarkPixels(Rect{30, 40, 31, 48}), 0);  // the first bar of the start symbol at the origin
  StdToP("\xff", info.data);
  EXPECT_EQ(Draw(info), 0);
  info.symbology = 0;
  EXPECT_EQ(Draw(info), 1);
}

TEST_F(RendererTest, TurnedRectangleIsTheBoundsOfTheTurnedSymbol) {
  TBarInfo info = Record(kBarEAN_13, "590123412345", 4);
  info.barHeight = 0.5;
  info.origin = {100, 200};
  Rect upright, turned;
  DrawBarCodeInPort(info, 288, 72, Point{0, 0}, upright);
  EXPECT_EQ(upright, (Rect{100, 200, 100 + 36 + 8, 200 + 95 + 8}));
  info.angle = 90;
  DrawBarCodeInPort(info, 288, 72, Point{0, 0}, turned);
  EXPECT_EQ(turned, (Rect{100 - 103, 200, 100, 200 + 44}));
  // Half a degree turns the rectangle but not the pixels.
  info.angle = 0.5;
  DrawBarCodeInPort(info, 288, 72, Point{0, 0}, turned);
  EXPECT_EQ(turned.left, 200);
  // Corners are turned about the top-left and truncated toward zero.
  double c = std::cos(0.5 * M_PI / 180), s = std::sin(0.5 * M_PI / 180);
  EXPECT_EQ(turned.top, 100 + int(-103 * s));
  EXPECT_EQ(turned.bottom, 100 + int(44 * c));
  EXPECT_EQ(turned.right, 200 + int(103 * c + 44 * s));
}

TEST_F(RendererTest, QuarterTurnMovesEveryPixelExactly) {
  TBarInfo info = Record(kBarCode39, "T", 2);
  info.barHeight = 0.25;
  Rect outRect, frame = GetBarRect(info, 288, 0);
  short w = short(frame.right - frame.left), h = short(frame.bottom - frame.top);
  DrawBarCodeInPort(info, 288, 72, Point{0, 0}, outRect);
  std::vector<bool> upright;
  for (short v = 0; v < h; ++v)
    for (short x = 0; x < w; ++x) {
      RGBColor c;
      GetCPixel(x, v, &c);
      upright.push_back(c.red < 0x8000);
    }
  Rect all;
  EraseRect(GetPortBounds(port_, &all));
  info.angle = 90;
  DrawBarCodeInPort(info, 288, 72, Point{0, 0}, outRect);
  // Counter-clockwise: the upright pixel (x, v) lands at (v, w - 1 - x).
  int mismatches = 0;
  for (short v = 0; v < h; ++v)
    for (short x = 0; x < w; ++x) {
      RGBColor c;
      GetCPixel(v, short(w - 1 - x), &c);
      mismatches += (c.red < 0x8000) != upright[size_t(v) * w + x];
    }
  EXPECT_EQ(mismatches, 0);
}

}  // namespace
