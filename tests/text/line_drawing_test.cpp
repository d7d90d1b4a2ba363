#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/PngIO.h"
#include "support/ImageCompare.h"
#include "support/TestSupport.h"
#include "text/AddStruct.h"
#include "text/LayoutFixture.h"

namespace {

// Lines drawn into an image port a pixel a point, the text rectangle at its top-left.
class LineDrawingTest : public LayoutTest {
 protected:
  void SetUp() override {
    LayoutTest::SetUp();
    image_ = NewImagePort(200, 100);
    SetPortAntialias(image_, false);  // pure colours to look for
  }
  void TearDown() override {
    SetPort(port);
    DisposePort(image_);
    LayoutTest::TearDown();
  }
  // Lays the paragraphs out, then draws them into a white image; the image's pixels.
  std::vector<RGBColor> Draw(const std::vector<ParagSpec>& paragraphs) {
    Lay(paragraphs);
    return Redraw();
  }
  std::vector<RGBColor> Redraw() {
    SetPort(image_);
    const Rect all{0, 0, 100, 200};
    EraseRect(&all);
    story().DrawLayOut(&host.frame, 1);
    return Pixels();
  }
  std::vector<RGBColor> Pixels() {
    SetPort(image_);
    std::vector<RGBColor> out;
    for (short v = 0; v < 100; ++v)
      for (short h = 0; h < 200; ++h) {
        RGBColor c;
        GetCPixel(h, v, &c);
        out.push_back(c);
      }
    SetPort(port);
    return out;
  }
  static bool IsWhite(const RGBColor& c) {
    return c.red == 0xFFFF && c.green == 0xFFFF && c.blue == 0xFFFF;
  }
  // The columns holding any pixel that is not white, between rows top and bottom.
  static std::vector<bool> InkedColumns(const std::vector<RGBColor>& pixels, int top, int bottom) {
    std::vector<bool> inked(200, false);
    for (int v = top; v < bottom; ++v)
      for (int h = 0; h < 200; ++h)
        if (!IsWhite(pixels[size_t(v * 200 + h)])) inked[size_t(h)] = true;
    return inked;
  }

  GrafPtr image_ = nullptr;
};

TEST_F(LineDrawingTest, TheOverflowMarkDrawnTwiceVanishes) {
  Frame(Rect{0, 0, 30, 200});
  const auto blank = Draw({ParagSpec{"one"}, ParagSpec{"two"}, ParagSpec{"three"}});
  // No lines drawn (first after last): the overflow mark alone, exclusive-or.
  SetPort(image_);
  const Rect all{0, 0, 100, 200};
  EraseRect(&all);
  story().ShowTextLayout(2, 1, 0, 0, 0);
  const auto marked = Pixels();
  EXPECT_FALSE(IsWhite(marked[size_t((30 - 8) * 200 + (200 - 8 - 4))])) << "the oval's left edge";
  SetPort(image_);
  story().ShowTextLayout(2, 1, 0, 0, 0);
  const auto twice = Pixels();
  for (size_t i = 0; i < twice.size(); ++i) ASSERT_TRUE(IsWhite(twice[i])) << i;
  // No mark where the story ends in the frame, in a frame that has a next one, or in print.
  struct Case {
    const char* what;
    SInt16 bottom;
    bool hasNext, printing;
  } cases[] = {{"the story fits", 100, false, false},
               {"a next frame takes the rest", 30, true, false},
               {"printed", 30, false, true}};
  for (const Case& c : cases) {
    Frame(Rect{0, 0, c.bottom, 200});
    host.frame.hasNext = c.hasNext;
    host.frame.printing = c.printing;
    Lay({ParagSpec{"one"}, ParagSpec{"two"}, ParagSpec{"three"}});
    SetPort(image_);
    EraseRect(&all);
    story().ShowTextLayout(2, 1, 0, 0, 0);
    const auto pixels = Pixels();
    for (size_t i = 0; i < pixels.size(); ++i)
      ASSERT_TRUE(IsWhite(pixels[i])) << c.what << " " << i;
  }
}

TEST_F(LineDrawingTest, MissingGlyphCharactersDrawNothing) {
  // Codes 0, 3 and 13 measure 0 and are never drawn: the lines look as without them.
  const auto plain = Draw({ParagSpec{"abcd"}});
  EXPECT_EQ(Draw({ParagSpec{std::string("ab\3cd", 5)}}), plain);
  ParagSpec tracked{std::string("ab\3cd", 5)};
  tracked.runs = {StoredRun{0, 5, 0x02, {0}}};  // drawn character by character
  ParagSpec trackedPlain{"abcd"};
  trackedPlain.runs = {StoredRun{0, 4, 0x02, {0}}};
  EXPECT_EQ(Draw({tracked}), Draw({trackedPlain}));
}

TTabSheet LeftStop(SInt16 position, UInt8 fill) {
  TTabSheet tabs;
  tabs.tabsSet = 1;
  tabs.stops[0] = TTabStop{position, 0, fill};
  return tabs;
}

TEST_F(LineDrawingTest, TabLeaders) {
  // Dots run from the text before the tab to the stop; a fill character of no width draws
  // nothing (and ends).
  const int text = int(Width("ab")) + 1, stop = 120;
  for (auto [fill, leader] :
       {std::pair{UInt8('.'), true}, {UInt8(13), false}, {UInt8(' '), false}}) {
    ParagSpec p{"ab\tcd"};
    p.tabs = true;
    p.tabBlock = LeftStop(stop, fill);
    const auto inked = InkedColumns(Draw({p}), 0, 16);
    int dots = 0;
    for (int h = text + 1; h < stop - 2; ++h) dots += inked[size_t(h)];
    EXPECT_EQ(dots > 20, leader) << int(fill) << ": " << dots;
    EXPECT_TRUE(inked[size_t(stop + 2)]) << int(fill) << ": the text after the tab";
  }
}

TEST_F(LineDrawingTest, ShadowEffects) {
  // "I" in 40 points: effect 1 puts a gray copy one point down and right of the black text,
  // effect 2 one point up and left.
  for (auto [effect, dh] : {std::pair{1, 1}, {2, -1}}) {
    ParagSpec p{"I"};
    p.runs = {StoredRun{0, 2, UInt16(0x40 | (effect == 1 ? 0x2000 : 0x1000)), {40, 1}}};
    const auto pixels = Draw({p});
    int blackRight = -1, grayRight = -1;
    for (int v = 0; v < 100; ++v)
      for (int h = 0; h < 200; ++h) {
        const RGBColor& c = pixels[size_t(v * 200 + h)];
        if (c.red >> 8 == 0 && c.green >> 8 == 0) blackRight = std::max(blackRight, h);
        if (c.red >> 8 == 0x80 && c.green >> 8 == 0x80) grayRight = std::max(grayRight, h);
      }
    ASSERT_GE(blackRight, 0) << effect;
    ASSERT_GE(grayRight, 0) << effect;
    if (dh > 0) {
      EXPECT_EQ(grayRight, blackRight + 1) << effect;
    }
    if (dh < 0) {
      EXPECT_LT(grayRight, blackRight) << effect;
    }
  }
}

TEST_F(LineDrawingTest, AHyphenEndsAHyphenatedLine) {
  Frame(Rect{0, 0, 100, 200});
  ParagSpec p{"ab"};
  Lay({p});
  TTextLayout line = host.Lines()[0];
  const auto without = InkedColumns(Redraw(), 0, 16);
  line.hyphenated = 1;
  host.frame.data.lines.SetItemAt(1, line);
  const auto with = InkedColumns(Redraw(), 0, 16);
  const int after = int(Width("ab")) + 1;
  EXPECT_FALSE(without[size_t(after + 1)]);
  EXPECT_TRUE(with[size_t(after + 1)]);
}

TEST_F(LineDrawingTest, JustifiedLinesSpreadTheirRoom) {
  // The first line of a justified paragraph reaches the right end; its last line does not
  // (alignment 5, the preference's default).
  Normal([](TSheetStruct& s) { s.parag.alignment = 4; });
  Frame(Rect{0, 0, 100, 150});
  const auto pixels = Draw({ParagSpec{"aa bb cc dd ee ff gg hh ii jj kk ll mm"}});
  const auto lines = host.Lines();
  ASSERT_GE(lines.size(), 2u);
  const auto first = InkedColumns(pixels, 0, lines[0].leftV + 2);
  const auto last = InkedColumns(pixels, lines.back().leftV - 10, lines.back().leftV + 2);
  int firstRight = 0, lastRight = 0;
  for (int h = 0; h < 200; ++h) {
    if (first[size_t(h)]) firstRight = h;
    if (last[size_t(h)]) lastRight = h;
  }
  EXPECT_GE(firstRight, 146);
  EXPECT_LT(lastRight, 140);
}

TEST_F(LineDrawingTest, AJustifiedStyledLineWithATabAndASelectionKeepsItsLook) {
  // Justified text after a dotted left tab at 90, with a bold run, a 16-point run, a red
  // tracked run and a shadowed one, and a selection across the first two lines; checked by eye
  // once and kept as a golden image.
  Normal([](TSheetStruct& s) { s.parag.alignment = 4; });
  Frame(Rect{0, 0, 100, 200});
  ParagSpec p{"Tab\tleaders and words in bold, large and red type spread over three lines."};
  p.tabs = true;
  p.tabBlock = LeftStop(90, '.');
  p.runs = {StoredRun{25, 29, kRunFace, {1}}, StoredRun{31, 36, kRunSize, {16}},
            StoredRun{41, 44, UInt16(kRunColor | kRunTracking), {4, 2}},
            StoredRun{45, 49, kRunEffect1, {1}}};
  const auto drawn = Draw({p});
  const auto lines = host.Lines();
  ASSERT_GE(lines.size(), 3u);
  SetPort(image_);
  host.Select(TLayPos{0, 2}, TLayPos{0, UInt16(lines[1].first + 5)});
  const auto pixels = Pixels();
  ASSERT_NE(pixels, drawn) << "the selection is highlighted";
  PixelImage image{200, 100, {}};
  for (const RGBColor& c : pixels)
    image.pixels.push_back(0xFF000000u | UInt32(c.red >> 8) << 16 | UInt32(c.green >> 8) << 8 |
                           UInt32(c.blue >> 8));
  testsupport::TempDir dir;
  const auto png = dir / "mixed_line.png";
  ASSERT_EQ(WritePng(png.string(), image), noErr);
  EXPECT_TRUE(
      testsupport::PngMatchesGolden(png, testsupport::TestData("golden/text/mixed_line.png")));
}

TEST_F(LineDrawingTest, ClearingBelowTheLastLineKeepsTheRoomOfItsRuleBelow) {
  Frame(Rect{0, 0, 100, 200});
  struct Case {
    const char* what;
    bool rule;
    SInt16 spaceAfter;
    int kept;  // points kept below the last line's descent
  } cases[] = {
      {"no rule: cleared from the descent on", false, 6, 0},
      {"a rule below keeps the space after", true, 6, 6},
      {"or the rule's width when that is larger", true, 2, 4},
  };
  for (const Case& c : cases) {
    Normal([&](TSheetStruct& s) {
      s.below.on = c.rule ? 1 : 0;
      s.below.penWidth = 4;
      s.parag.spaceAfter = c.spaceAfter;
    });
    const auto lines = Lay("ab");
    ASSERT_EQ(lines.size(), 1u) << c.what;
    SetPort(image_);
    const Rect all{0, 0, 100, 200};
    PaintRect(&all);
    story().ClearFreeSpace(0);
    const auto pixels = Pixels();
    const int cleared = lines[0].leftV + lines[0].descent + c.kept;
    EXPECT_FALSE(IsWhite(pixels[size_t((cleared - 1) * 200 + 150)])) << c.what;
    EXPECT_TRUE(IsWhite(pixels[size_t(cleared * 200 + 150)])) << c.what;
    EXPECT_TRUE(IsWhite(pixels[size_t(99 * 200 + 150)])) << c.what;
  }
}

}  // namespace
