// The renderer in a port: text sizing, the placeholder and its rectangle, what Draw leaves in
// the port and the record, and DrawBarCode's picture: its frame, its pixels upright and turned,
// the turned rectangle, and the beep when no picture can be opened.
#include <cmath>

#include <gtest/gtest.h>

#include "BarTestSupport.h"
#include "barcode/BarCodeDrawing.h"
#include "barcode/BarRenderer.h"
#include "foundation/UText.h"
#include "platform/Fonts.h"
#include "platform/Memory.h"
#include "platform/QuickDraw.h"
#include "platform/Regions.h"
#include "platform/Sound.h"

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
  static std::string PlaceholderText(const TBarInfo& info) {
    Str255 mark;
    GetBarMark(info.symbology, mark);
    return PToStd(mark) + "Incorrect Data";
  }
  // DrawBarCode at 288 and 72 dots per inch.
  PicHandle Render(TBarInfo& info, Rect* outRect) {
    RGBColor black{};
    return DrawBarCode(info, 288, 72, *outRect, black);
  }
  // The picture drawn on white at its own size with its top-left at (0, 0); its frame.
  Rect Show(PicHandle picture) {
    Rect all, frame;
    EraseRect(GetPortBounds(port_, &all));
    QDGetPictureBounds(picture, &frame);
    OffsetRect(&frame, short(-frame.left), short(-frame.top));
    DrawPicture(picture, &frame);
    return frame;
  }
  std::vector<bool> Dark(const Rect& r) {
    std::vector<bool> dark;
    for (short v = r.top; v < r.bottom; ++v)
      for (short h = r.left; h < r.right; ++h) {
        RGBColor c;
        GetCPixel(h, v, &c);
        dark.push_back(c.red < 0x8000);
      }
    return dark;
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
  EXPECT_EQ(r,
            (Rect{-4, -4, 4 + 36, short(4 + PlaceholderWidth("EAN-8 Incorrect Data") * 72 / 288)}));
  // Codes outside 1 to 15 keep the rectangle they have.
  TBarInfo none = Record(0, "1");
  none.symbolRect = {1, 2, 3, 4};
  EXPECT_EQ(GetBarRect(none, 288, 0), (Rect{1, 2, 3, 4}));
}

// A symbol whose picture would pass kMaxBarPixels, upright or turned, is refused like data
// that cannot be encoded: the placeholder takes its place, at the placeholder's size.
TEST_F(RendererTest, SymbolsTooLargeForAPictureGiveThePlaceholder) {
  struct Case {
    const char* what;
    TBarInfo info;
    double angle, height;
  } cases[] = {
      // 300 x (11 x 6 + 13) = 23700 dots wide: 6.8 million upright, 146 million turned.
      {"wide and turned", Record(kBarCode128, "Code", 300), 45, 1},
      {"wide and tall", Record(kBarCode39, "WIDE", 3000), 0, 100},
      // The EAN-13 family is sized by the data's length even when it cannot be drawn.
      {"sized by its length", Record(kBarUPC_A, "12", 32767), 0, 1},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.info.angle = c.angle;
    c.info.barHeight = c.height;
    BarSymbol symbol;
    EXPECT_FALSE(BuildBarSymbol(c.info, CurrentTextRoom(), symbol));
    EXPECT_TRUE(symbol.bars.empty());
    TBarInfo sizing = c.info;
    Rect r = GetBarRect(sizing, 288, 0);
    EXPECT_EQ(r.right - r.left, 32 + PlaceholderWidth(PlaceholderText(c.info)));
    Rect outRect, frame;
    PicHandle picture = Render(c.info, &outRect);
    ASSERT_NE(picture, nullptr);
    QDGetPictureBounds(picture, &frame);
    EXPECT_LE(double(frame.right - frame.left) * (frame.bottom - frame.top), kMaxBarPixels);
    KillPicture(picture);
  }
}

TEST_F(RendererTest, PlaceholderNamesTheSymbology) {
  Str255 name;
  const std::pair<short, std::string> marks[] = {
      {1, "Postnet "}, {3, ""},       {6, "Interleaved "},
      {8, "Code128 "}, {14, "ISSN "}, {15, "Codabar "},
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
    PicHandle picture = Render(info, &outRect);
    ASSERT_NE(picture, nullptr);
    Rect frame = Show(picture);
    KillPicture(picture);
    std::string text = data == "AB*" ? "Code39 Incorrect Data" : "Code39 Counter Based";
    // The framed box, sized for the text of bad data, with the text centred inside it.
    EXPECT_EQ(frame.right, PlaceholderWidth("Code39 Incorrect Data") + 32) << data;
    short width = PlaceholderWidth(text);
    short left = short((frame.right - width) / 2);
    EXPECT_GT(DarkPixels(Rect{short(frame.bottom / 2 - 20), left, short(frame.bottom / 2 + 20),
                              short(left + width)}),
              200)
        << data;
    EXPECT_EQ(DarkPixels(Rect{0, 0, 1, frame.right}), frame.right);
    EXPECT_EQ(DarkPixels(Rect{0, 0, frame.bottom, 1}), frame.bottom);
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
  EXPECT_GT(DarkPixels(Rect{30, 40, 31, 48}),
            0);  // the first bar of the start symbol at the origin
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
  KillPicture(Render(info, &upright));
  EXPECT_EQ(upright, (Rect{100, 200, 100 + 36 + 8, 200 + 95 + 8}));
  EXPECT_EQ(info.symbolRect, (Rect{-4, -4, 36 + 4, 95 + 4}));  // unmoved, at 72
  info.angle = 90;
  KillPicture(Render(info, &turned));
  EXPECT_EQ(turned, (Rect{100 - 103, 200, 100, 200 + 44}));
  // Half a degree turns the rectangle but not the pixels.
  info.angle = 0.5;
  KillPicture(Render(info, &turned));
  EXPECT_EQ(turned.left, 200);
  // Corners are turned about the top-left and truncated toward zero.
  double c = std::cos(0.5 * M_PI / 180), s = std::sin(0.5 * M_PI / 180);
  EXPECT_EQ(turned.top, 100 + int(-103 * s));
  EXPECT_EQ(turned.bottom, 100 + int(44 * c));
  EXPECT_EQ(turned.right, 200 + int(103 * c + 44 * s));
}

// The picture's frame at 288 dots per inch for symbols and angles: upright pictures are the
// symbol rectangle drawn as shapes, turned ones a one-bit image of the turned frame's bounds.
TEST_F(RendererTest, PictureFrameFollowsTheSymbolAndTheAngle) {
  struct Case {
    TBarInfo info;
    double angle;
    bool swapped;  // width and height exchanged
  };
  TBarInfo ean = Record(kBarEAN_13, "590123412345", 4);
  ean.showText = 1;
  TBarInfo code39 = Record(kBarCode39, "CODE-39", 3);
  TBarInfo invalid = Record(kBarEAN_8, "12");
  TBarInfo postnet = Record(kBarPostnet, "12345");
  const Case cases[] = {
      {ean, 0, false},     {ean, 90, true},      {ean, 180, false},     {ean, 270, true},
      {ean, -90, true},    {ean, 450, true},     {ean, 0.5, false},     {code39, 90, true},
      {invalid, 0, false}, {invalid, 270, true}, {postnet, 180, false}, {postnet, -270, true},
  };
  for (const Case& c : cases) {
    TBarInfo info = c.info;
    info.angle = c.angle;
    SCOPED_TRACE(std::to_string(info.symbology) + " at " + std::to_string(c.angle));
    TBarInfo sizing = info;
    GetTextSize(sizing);
    Rect upright = GetBarRect(sizing, 288, 0);
    short w = short(upright.right - upright.left), h = short(upright.bottom - upright.top);
    Rect outRect;
    PicHandle picture = Render(info, &outRect);
    ASSERT_NE(picture, nullptr);
    Rect frame;
    QDGetPictureBounds(picture, &frame);
    EXPECT_EQ(frame, c.swapped ? (Rect{0, 0, w, h}) : (Rect{0, 0, h, w}));
    PictInfo pict;
    ASSERT_EQ(GetPictInfo(picture, &pict, 0, 0, 0, 0), noErr);
    EXPECT_EQ(pict.bitMapCount, c.angle == 0 ? 0 : 1);
    EXPECT_EQ(pict.depth, c.angle == 0 ? 0 : 1);
    KillPicture(picture);
  }
  // Other angles: the bounds of the turned frame, its corners truncated.
  TBarInfo info = ean;
  info.angle = 30;
  GetTextSize(info);
  Rect upright = GetBarRect(info, 288, 0);
  double w = upright.right - upright.left, h = upright.bottom - upright.top;
  double c = std::cos(M_PI / 6), s = std::sin(M_PI / 6);
  Rect outRect, frame;
  PicHandle picture = Render(info, &outRect);
  ASSERT_NE(picture, nullptr);
  QDGetPictureBounds(picture, &frame);
  EXPECT_NEAR(frame.right, w * c + h * s, 2);
  EXPECT_NEAR(frame.bottom, w * s + h * c, 2);
  KillPicture(picture);
}

// Replaying the upright picture gives exactly what drawing its content straight into the port
// gives, text included.
TEST_F(RendererTest, UprightPictureDrawsWhatDirectDrawingDraws) {
  TBarInfo ean = Record(kBarEAN_13, "590123412345", 4);
  ean.showText = ean.outerLeadingDigit = 1;
  TBarInfo code128 = Record(kBarCode128, "HI345678", 3);
  code128.showText = 1;
  TBarInfo interleaved = Record(kBarInterleaved25, "12345678", 4);
  interleaved.showText = interleaved.bearerBars = 1;
  for (const TBarInfo& record :
       {ean, code128, interleaved, Record(kBarEAN_8, "12"), Record(kBarCode39, "[Counter]")}) {
    for (bool antialias : {true, false}) {
      SCOPED_TRACE(std::to_string(record.symbology) +
                   (antialias ? " antialiased" : " whole pixels"));
      SetPortAntialias(port_, antialias);
      TBarInfo info = record;
      Rect outRect;
      PicHandle picture = Render(info, &outRect);
      ASSERT_NE(picture, nullptr);
      Rect frame = Show(picture);
      KillPicture(picture);
      std::vector<bool> replayed = Dark(frame);
      Rect all;
      EraseRect(GetPortBounds(port_, &all));
      TBarInfo copy = record;
      GetTextSize(copy);
      DrawBarCodeFrame(copy, 288, frame);
      ClipRect(&all);
      EXPECT_EQ(Dark(frame), replayed);
      EXPECT_GT(DarkPixels(frame), 100);
    }
  }
}

// Counter-clockwise: the upright pixel (x, v) lands at (v, w - 1 - x), except the first row and
// column of the upright image, which the one-bit turn leaves out (they are margin).
TEST_F(RendererTest, QuarterTurnMovesEveryPixelExactly) {
  TBarInfo info = Record(kBarCode39, "T", 2);
  info.barHeight = 0.25;
  Rect outRect;
  PicHandle picture = Render(info, &outRect);
  ASSERT_NE(picture, nullptr);
  Rect frame = Show(picture);
  KillPicture(picture);
  short w = frame.right, h = frame.bottom;
  std::vector<bool> upright = Dark(frame);
  info.angle = 90;
  picture = Render(info, &outRect);
  Rect turned = Show(picture);
  KillPicture(picture);
  ASSERT_EQ(turned, (Rect{0, 0, w, h}));
  int mismatches = 0;
  for (short v = 0; v < h; ++v)
    for (short x = 0; x < w; ++x) {
      RGBColor c;
      GetCPixel(v, short(w - 1 - x), &c);
      mismatches += (c.red < 0x8000) != upright[size_t(v) * w + x];
    }
  EXPECT_EQ(mismatches, 0);
  EXPECT_GT(DarkPixels(turned), 100);
}

// A turned picture covers only where the symbol is dark: its white leaves the port as it was.
TEST_F(RendererTest, TurnedPictureIsTransparent) {
  TBarInfo info = Record(kBarCode128, "HI345678", 3);
  info.angle = 90;
  Rect outRect, frame;
  PicHandle picture = Render(info, &outRect);
  ASSERT_NE(picture, nullptr);
  QDGetPictureBounds(picture, &frame);
  RGBColor red{0xFFFF, 0, 0};
  RGBForeColor(&red);
  PaintRect(&frame);
  ForeColor(blackColor);
  DrawPicture(picture, &frame);
  KillPicture(picture);
  int black = 0, kept = 0;
  for (short v = frame.top; v < frame.bottom; ++v)
    for (short h = frame.left; h < frame.right; ++h) {
      RGBColor c;
      GetCPixel(h, v, &c);
      black += c.red < 0x8000;
      kept += c == red;
    }
  EXPECT_GT(black, 100);
  EXPECT_EQ(black + kept, (frame.right - frame.left) * (frame.bottom - frame.top));
}

// Without memory for the pixel map the upright picture comes back with the upright rectangle.
TEST_F(RendererTest, TurnWithoutMemoryKeepsTheUprightPicture) {
  TBarInfo info = Record(kBarCode39, "AB", 2);
  info.barHeight = 4;
  info.angle = 90;
  info.origin = {10, 20};
  Rect outRect;
  SetAllocationLimitForTesting(16000);  // the picture's bytes fit, the pixel map's do not
  PicHandle picture = Render(info, &outRect);
  SetAllocationLimitForTesting(-1);
  ASSERT_NE(picture, nullptr);
  Rect frame;
  QDGetPictureBounds(picture, &frame);
  EXPECT_EQ(frame.bottom, 4 * 288 + 32);
  PictInfo pict;
  ASSERT_EQ(GetPictInfo(picture, &pict, 0, 0, 0, 0), noErr);
  EXPECT_EQ(pict.bitMapCount, 0);
  EXPECT_EQ(outRect.top, 10);
  EXPECT_EQ(outRect.bottom, 10 + 4 * 72 + 8);
  KillPicture(picture);
}

// Codes outside 1 to 15: an empty picture as large as the rectangle the record already has.
TEST_F(RendererTest, UnknownCodeGivesAnEmptyPictureOfTheRecordsRectangle) {
  TBarInfo info = Record(0, "123");
  info.symbolRect = {-16, -16, 100, 200};
  Rect outRect;
  PicHandle picture = Render(info, &outRect);
  ASSERT_NE(picture, nullptr);
  Rect frame = Show(picture);
  KillPicture(picture);
  EXPECT_EQ(frame, (Rect{0, 0, 116, 216}));
  EXPECT_EQ(DarkPixels(frame), 0);
}

// The port's clip comes back and the pen is normal after rendering; a port already recording a
// picture cannot open another: one beep, no picture, the rectangle untouched.
TEST_F(RendererTest, DrawBarCodeKeepsThePortAndBeepsWithoutAPicture) {
  Rect clip{5, 6, 70, 80};
  ClipRect(&clip);
  PenSize(3, 3);
  RgnHandle before = NewRgn(), after = NewRgn();
  GetClip(before);
  TBarInfo info = Record(kBarCode39, "AB", 2);
  Rect outRect;
  for (double angle : {0.0, 90.0}) {
    info.angle = angle;
    KillPicture(Render(info, &outRect));
    GetClip(after);
    EXPECT_TRUE(EqualRgn(before, after)) << angle;
    PenState pen;
    GetPenState(&pen);
    EXPECT_EQ(pen.pnSize, (Point{1, 1})) << angle;
  }

  Rect all;
  PicHandle outer = OpenPicture(GetPortBounds(port_, &all));
  ASSERT_NE(outer, nullptr);
  long beeps = SysBeepCount();
  Rect untouched{1, 2, 3, 4};
  outRect = untouched;
  EXPECT_EQ(Render(info, &outRect), nullptr);
  EXPECT_EQ(SysBeepCount(), beeps + 1);
  EXPECT_EQ(outRect, untouched);
  GetClip(after);
  EXPECT_TRUE(EqualRgn(before, after));
  ClosePicture();
  KillPicture(outer);
  DisposeRgn(before);
  DisposeRgn(after);
}

}  // namespace
