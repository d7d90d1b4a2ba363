// The layout the address block and the track block share, with every character one unit wide
// and lines 10 units apart: where each shown field is drawn and how large the block is.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "frames/FieldBlock.h"

namespace {

constexpr SInt16 kLine = 10;

// Counts characters, including the blank that FieldBlockText appends: "Ann " is 4 wide and "Co "
// 3, which is why the text after "Co " is drawn at 3.
SInt16 UnitWidth(const std::string& text) { return SInt16(text.size()); }

struct BlockCase {
  const char* what;
  bool closeUp, skipEmpty;
  // One flag per entry of values. The rules receive bare pointers to these vectors and no length,
  // so keep them as long as values.
  std::vector<UInt8> shown, newLine;
  std::vector<std::string> values;
  // Compared as a whole vector, so the order of drawing counts too. Points are v first: {20, 3} is
  // the third line, 3 units in.
  std::vector<std::pair<std::string, Point>> drawn;  // non-empty texts, at (v, h)
  Point size;                                        // height, width from (10, 0)
};

// Takes the values through Pascal strings, the form FieldBlockText reads, so the cases are laid
// out with its trailing blanks.
std::vector<std::string> Texts(const std::vector<std::string>& values) {
  std::vector<std::string> texts;
  for (const std::string& v : values) {
    Str255 p;
    // The length byte goes first and the characters follow without a terminator, so a value may
    // have at most 255 of them.
    p[0] = UInt8(v.size());
    std::copy(v.begin(), v.end(), p + 1);
    texts.push_back(FieldBlockText(p));
  }
  return texts;
}

class FieldBlockLayout : public ::testing::TestWithParam<BlockCase> {};

TEST_P(FieldBlockLayout, DrawsAndMeasuresAsTheFlagsSay) {
  const BlockCase& c = GetParam();
  const FieldBlockRules rules{c.closeUp, c.skipEmpty, c.shown.data(), c.newLine.data()};
  const std::vector<std::string> texts = Texts(c.values);
  std::vector<std::pair<std::string, Point>> drawn;
  // Empty texts are dropped here, so a case lists only visible fields and does not depend on
  // whether the layout reports the empty ones.
  LayOutFieldBlock(rules, texts, UnitWidth, kLine, 0, 0, [&](const std::string& t, Point at) {
    if (!t.empty()) drawn.emplace_back(t, at);
  });
  EXPECT_EQ(drawn, c.drawn) << c.what;
  // The start lies one line height down, so the height already counts the first line: one line
  // measures 10, three measure 30. The width is that of the widest line, in the first case 6 for
  // "Title " against 3 + 2 for the last line.
  const Point size = MeasureFieldBlock(rules, texts, UnitWidth, kLine, Point{kLine, 0});
  EXPECT_EQ(size.v, c.size.v) << c.what;
  EXPECT_EQ(size.h, c.size.h) << c.what;
}

// Four fields each: close-up, skip-empty, shown and new-line flags, values, what is drawn where,
// and the size measured.
INSTANTIATE_TEST_SUITE_P(
    FieldBlockCases, FieldBlockLayout,
    ::testing::Values(
        BlockCase{"all shown: three lines",
                  true,
                  true,
                  {1, 1, 1, 1},
                  {1, 1, 1, 0},
                  {"Ann", "Title", "Co", "X"},
                  {{"Ann ", {0, 0}}, {"Title ", {10, 0}}, {"Co ", {20, 0}}, {"X ", {20, 3}}},
                  {30, 6}},
        BlockCase{"skip-empty: an empty second field leaves no empty line",
                  true,
                  true,
                  {1, 1, 1, 1},
                  {1, 1, 1, 0},
                  {"Ann", "", "Co", "X"},
                  {{"Ann ", {0, 0}}, {"Co ", {10, 0}}, {"X ", {10, 3}}},
                  {20, 5}},
        BlockCase{"skip-empty clear: the empty field's line stays, so the lines below keep "
                  "their places",
                  true,
                  false,
                  {1, 1, 1, 1},
                  {1, 1, 1, 0},
                  {"Ann", "", "Co", "X"},
                  {{"Ann ", {0, 0}}, {"Co ", {20, 0}}, {"X ", {20, 3}}},
                  {30, 5}},
        BlockCase{"close-up clear: a hidden field leaves a gap of its own width",
                  false,
                  true,
                  {1, 0, 1, 1},
                  {1, 0, 0, 0},
                  {"Ann", "Lee", "Co", "X"},
                  {{"Ann ", {0, 0}}, {"Co ", {0, 8}}, {"X ", {0, 11}}},
                  {10, 13}},  // 4 + 4 + 3 + 2
        BlockCase{"close-up set: a hidden field takes no room",
                  true,
                  true,
                  {1, 0, 1, 1},
                  {1, 0, 0, 0},
                  {"Ann", "Lee", "Co", "X"},
                  {{"Ann ", {0, 0}}, {"Co ", {0, 4}}, {"X ", {0, 7}}},
                  {10, 9}},
        BlockCase{"skip-empty: empty first fields, the next line still starts below the first "
                  "shown one",
                  true,
                  true,
                  {1, 1, 1, 1},
                  {1, 0, 1, 0},
                  {"", "Lee", "Co", "X"},
                  {{"Lee ", {0, 0}}, {"Co ", {10, 0}}, {"X ", {10, 3}}},
                  {20, 5}},
        BlockCase{"skip-empty clear: a hidden field with a new line still breaks it",
                  true,
                  false,
                  {1, 1, 0, 1},
                  {1, 0, 1, 0},
                  {"Ann", "Lee", "Co", "X"},
                  {{"Ann ", {0, 0}}, {"Lee ", {0, 4}}, {"X ", {10, 0}}},
                  {20, 8}}));

// An empty value stays empty, 254 characters grow to the 255 a Str255 can hold, and 255 come back
// without a blank.
TEST(FieldBlockText, AppendsTheBlankOnlyWhileTheStringHasRoom) {
  const struct {
    size_t length;
    size_t shown;
  } cases[] = {{0, 0}, {1, 2}, {254, 255}, {255, 255}};
  for (const auto& c : cases) {
    Str255 value;
    value[0] = UInt8(c.length);
    // At length 255 the fill ends exactly on the last byte of the 256-byte Str255.
    std::fill(value + 1, value + 1 + c.length, 'a');
    const std::string text = FieldBlockText(value);
    EXPECT_EQ(text.size(), c.shown) << c.length;
    // Skips lengths 0 and 255, which gain no blank; back() on the empty string would be undefined.
    if (c.shown > c.length) {
      EXPECT_EQ(text.back(), ' ') << c.length;
    }
  }
}

}  // namespace
