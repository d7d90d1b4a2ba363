/*
 * Checks the ruler's tick spacing and label rhythm, then the drawn ticks by reading ink back from
 * a canvas. The drawing tests mostly rebuild the expected tick positions from the zero point and
 * compare them with a single row or column, chosen so that only ticks of a certain length reach
 * it. The ruler calls name no canvas, so a canvas has to be created before the drawing it is meant
 * to receive.
 */
#include <cmath>
#include <set>

#include <gtest/gtest.h>

#include "DrawingCanvas.h"
#include "foundation/RulerScale.h"
#include "platform/Fonts.h"

namespace {

// Spacing times label rhythm is the distance between two numbers, and it spans whole units: inches
// at zoom 0.25 give 2.25 * 16 = 36 pixels, two inches of 72 * 0.25 = 18.
TEST(RulerStep, SpacingAndLabelRhythmByUnitAndZoom) {
  const struct {
    short unit;
    float zoom, spacing;
    short every, unitValue;
  } cases[] = {
      {kUnitInch, 1, 4.5f, 16, 72},
      {kUnitInch, 2, 4.5f, 32, 72},
      {kUnitInch, 0.5f, 2.25f, 16, 72},
      {kUnitInch, 0.25f, 2.25f, 16, 72},
      {kUnitInch, 4, 9, 32, 72},
      {kUnitPixel, 1, 5, 5, 1},
      {kUnitPixel, 0.5f, 5, 5, 1},
      {kUnitPixel, 0.25f, 2.5f, 10, 1},
      {kUnitPixel, 0.22f, 2.2f, 20, 1},
      {kUnitPixel, 0.2f, 4, 10, 1},
      {kUnitPixel, 0.1f, 4, 10, 1},
      {kUnitPixel, 4, 20, 5, 1},
      {kUnitCentimetre, 0.5f, 2.8f, 10, 28},
      {kUnitCentimetre, 1, 2.8f, 10, 28},
      {kUnitCentimetre, 0.25f, 7, 10, 28},
      {kUnitCentimetre, 4, 11.2f, 10, 28},
      {kUnitPica, 1, 4, 9, 12},
      {kUnitPica, 4, 16.0f / 3, 18, 12},
      {kUnitPica, 0.25f, 3, 9, 12},
      {kUnitPica, 0.1f, 2.4f, 9, 12},
      {kUnitPica, 0.05f, 1.8f, 9, 12},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "unit " << c.unit << " zoom " << c.zoom);
    const RulerStep step = GetRulerStep(c.unit, c.zoom);
    EXPECT_FLOAT_EQ(step.spacing, c.spacing);
    EXPECT_EQ(step.labelEvery, c.every);
    EXPECT_EQ(step.unitValue, c.unitValue);
  }
  EXPECT_EQ(GetRulerStep(0, 1).spacing, 0);
  EXPECT_EQ(GetRulerStep(5, 1).spacing, 0);
}

class Ruler : public testing::Test {
 protected:
  Ruler() {
    TextFont(kFontDejaVuSans);
    TextSize(9);
  }
  std::set<int> InkColumns(int v) const {
    std::set<int> columns;
    for (auto [a, b] : canvas.RowRuns(v))
      for (int h = a; h <= b; ++h) columns.insert(h);
    return columns;
  }
  DrawingCanvas canvas{300, 24};
};

TEST_F(Ruler, InchTicksOnBothSidesOfTheZeroPoint) {
  DrawScaleHor(0, 0, 300, 20, 50, kUnitInch, 1, 1);
  // A tick every 4.5 pixels counted outward from the zero point at 50, every one 2 pixels high at
  // this zoom, every 8th 4 pixels, and one more pixel at the numbered 16th.
  std::set<int> all{50}, tall{50}, labelled{50};
  for (int k = 1; k < 60; ++k) {
    // The half pixel points outward on each side before truncation, so the sides are not mirror
    // images: k = 2 gives 59 on the right, 9 away, but 40 on the left, 10 away.
    for (int h : {int(std::trunc(50.5 + 4.5 * k)), int(std::trunc(49.5 - 4.5 * k))}) {
      if (h < 0 || h >= 300) continue;
      all.insert(h);
      if (k % 8 == 0) tall.insert(h);
      if (k % 16 == 0) labelled.insert(h);
    }
  }
  EXPECT_EQ(InkColumns(19), all);
  // The ticks stand on row 19, so a 4-pixel tick tops out at row 16 and a numbered one at row 15.
  EXPECT_EQ(InkColumns(16), tall);
  EXPECT_EQ(InkColumns(15), labelled);
  // Numbers stand above the numbered ticks: 1 inch either side of the zero point.
  bool text = false;
  for (int v = 0; v < 14; ++v) text = text || canvas.Ink(122, v) || canvas.Ink(123, v);
  EXPECT_TRUE(text);
}

TEST_F(Ruler, PixelTicksAtQuarterZoomAndUnknownUnits) {
  DrawScaleHor(0, 0, 300, 20, 0, kUnitPixel, 1, 4);
  std::set<int> all{0}, tall{0};
  for (int k = 1; k < 200; ++k) {
    const int h = int(std::trunc(0.5 + 2.5 * k));
    if (h >= 300) break;
    all.insert(h);
    if (k % 5 == 0) tall.insert(h);
  }
  EXPECT_EQ(InkColumns(19), all);
  EXPECT_EQ(InkColumns(17), tall);

  for (short unit : {0, 5}) {
    const Rect r{0, 0, 24, 300};
    // Clears the previous ruler, whose ticks would otherwise be counted as ink of this unit.
    EraseRect(&r);
    DrawScaleHor(0, 0, 300, 20, 100, unit, 1, 1);
    EXPECT_EQ(InkColumns(19), (std::set<int>{100}));  // the zero mark and its "0" only
    for (int v = 0; v < 24; ++v)
      for (auto [a, b] : canvas.RowRuns(v)) EXPECT_TRUE(a >= 94 && b <= 106) << v;
  }
}

TEST_F(Ruler, NoTicksPastAnEndOnTheZeroPoint) {
  DrawScaleHor(100, 0, 200, 20, 100, kUnitCentimetre, 1, 2);  // zero at 50, left end at 100
  EXPECT_EQ(*InkColumns(19).begin(), 50);
  DrawingCanvas other(300, 24);
  // Here the left end is the zero point itself. The bound of 44 leaves 6 pixels for the left half
  // of the centred "0".
  DrawScaleHor(50, 0, 250, 20, 50, kUnitCentimetre, 1, 1);
  for (int v = 0; v < 24; ++v)
    for (auto [a, b] : other.RowRuns(v)) EXPECT_GE(a, 44) << v;
}

TEST(VerticalRuler, TicksGrowLeftFromTheRightEdge) {
  DrawingCanvas canvas(24, 200);
  TextSize(9);
  DrawScaleVer(0, 0, 20, 200, 20, kUnitPica, 1, 1);
  // Picas at 1/1: a tick every 4 pixels, every 3rd 4 pixels long, counted from the zero at 20.
  std::set<int> rows{20}, tall{20};
  for (int k = 1; k < 60; ++k) {
    // Truncation goes toward zero, so k = 5 turns 19.5 - 20 = -0.5 into row 0, which passes the
    // range check and is an expected tick.
    for (int v : {int(std::trunc(20.5 + 4 * k)), int(std::trunc(19.5 - 4 * k))}) {
      if (v < 0 || v >= 200) continue;
      rows.insert(v);
      if (k % 3 == 0) tall.insert(v);
    }
  }
  std::set<int> inked, inkedTall;
  for (auto [a, b] : canvas.ColumnRuns(19))
    for (int v = a; v <= b; ++v) inked.insert(v);
  for (auto [a, b] : canvas.ColumnRuns(17))
    for (int v = a; v <= b; ++v) inkedTall.insert(v);
  EXPECT_EQ(inked, rows);
  // Checked one way only: each long tick must reach column 17, while other ink there is accepted.
  for (int v : tall) EXPECT_TRUE(inkedTall.count(v)) << v;
}

}  // namespace
