// The symbology encoders without a port: patterns checked against zint, check characters,
// invalid data and the rectangles that must hold every drawn bar.
#include <cmath>

#include <gtest/gtest.h>

#include "BarTestSupport.h"
#include "barcode/BarRenderer.h"
#include "barcode/Codabar.h"
#include "barcode/Code128.h"
#include "barcode/Code39.h"
#include "barcode/EanUpc.h"
#include "barcode/Interleaved25.h"
#include "barcode/Postal.h"

using bartest::Modules;
using bartest::Record;
using bartest::ZintModules;

namespace {

// A refused record is reported with its data but does not stop the test, and the symbol comes back
// as the encoder left it. Callers that index into bars or texts therefore assert the size first.
// The default room is empty, which suits the tests that compare bars alone.
BarSymbol Build(const TBarInfo& info, BarTextRoom room = {}) {
  BarSymbol symbol;
  EXPECT_TRUE(BuildBarSymbol(info, room, symbol)) << PToStd(info.data);
  return symbol;
}

// data and zintArgs must describe the same symbol in two notations: our add-on digits follow the
// main number directly, while zint wants them after a plus sign. zintArgs is quoted as for a
// shell, hence the '\'' sequence around the apostrophe in the Code 128 row.
struct ZintCase {
  int16_t symbology;
  std::string data;
  bool check;
  std::string zintArgs;
  int leadingModules;  // light modules in front of our first bar (Interleaved 2 of 5)
};

class ZintPatternTest : public ::testing::TestWithParam<ZintCase> {};

TEST_P(ZintPatternTest, BarsAndSpacesMatchZint) {
  // GTEST_SKIP returns from the test body, so a machine without zint reports these cases as
  // skipped and not as failed.
  if (!testsupport::HaveCommand("zint")) GTEST_SKIP() << "zint is not installed";
  const ZintCase& c = GetParam();
  TBarInfo info = Record(c.symbology, c.data, 3);
  info.checkChar = c.check;
  info.origin = {10, 20};
  // The last argument is the module width and must equal the 3 given to Record. Reading starts at
  // the symbol's origin plus the light modules, so an Interleaved 2 of 5 case begins 3 dots
  // further right, at its first bar.
  std::string ours = Modules(Build(info), info.origin.h + 3 * c.leadingModules, 3);
  EXPECT_EQ(ours, ZintModules(c.zintArgs)) << c.data;
}

std::vector<ZintCase> ZintCases() {
  // Retail data leaves out the check digit, which the encoder adds: 12 digits for EAN-13, then 2
  // or 5 for an add-on. ISSN takes 9 digits and puts 977 in front. Interleaved 2 of 5 needs an
  // even count, so "123" is compared with 0123; with a check digit it already has four digits and
  // gets no zero.
  std::vector<ZintCase> cases = {
      {kBarEAN_13, "590123412345", false, "-b 13 -d 590123412345", 0},
      {kBarEAN_13, "59012341234512", false, "-b 13 -d 590123412345+12 --addongap=10", 0},
      {kBarEAN_13, "59012341234599", false, "-b 13 -d 590123412345+99 --addongap=10", 0},
      {kBarEAN_13, "59012341234552495", false, "-b 13 -d 590123412345+52495 --addongap=10", 0},
      {kBarEAN_8, "9638507", false, "-b 10 -d 9638507", 0},
      {kBarUPC_A, "03600029145", false, "-b 34 -d 03600029145", 0},
      {kBarUPC_A, "0360002914590210", false, "-b 34 -d 03600029145+90210 --addongap=10", 0},
      {kBarUPC_E, "12345601", false, "-b 37 -d 123456+01 --addongap=10", 0},
      {kBarISSN, "123456700", false, "-b 13 -d 977123456700", 0},
      {kBarCode39, "ABC-12 $/+%.", false, "-b 8 -d 'ABC-12 $/+%.'", 0},
      {kBarCode39, "DEFGHIJKLMNOPQRSTUVWXYZ3456789", true,
       "-b 8 --vers=1 -d DEFGHIJKLMNOPQRSTUVWXYZ3456789", 0},
      {kBarCode128, "HI345678", false, "-b 60 -d HI345678", 0},
      {kBarCode128, " !\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ", false,
       "-b 60 -d ' !\"#$%&'\\''()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ'", 0},
      {kBarCode128, "[\\]^_`abcdefghijklmnopqrstuvwxyz{|}~", false,
       "-b 60 -d '[\\]^_`abcdefghijklmnopqrstuvwxyz{|}~'", 0},
      {kBarInterleaved25, "1234567890", false, "-b 3 -d 1234567890", 1},
      {kBarInterleaved25, "123", false, "-b 3 -d 0123", 1},
      {kBarInterleaved25, "123", true, "-b 3 --vers=1 -d 123", 1},
  };
  // Every leading digit's parity pattern of EAN-13, and every UPC-E parity and expansion rule.
  for (char d = '0'; d <= '9'; ++d) {
    // The std::string has to come first in the sum. Adding d to the bare literal would move a
    // pointer by the character code instead of appending the digit.
    cases.push_back({kBarEAN_13, std::string(1, d) + "12345678901", false,
                     std::string("-b 13 -d ") + d + "12345678901", 0});
    cases.push_back(
        {kBarUPC_E, std::string("65432") + d, false, std::string("-b 37 -d 65432") + d, 0});
  }
  return cases;
}

// The cases are named by their index in the vector, so a row inserted in the middle renumbers the
// later ones. A test filter that picks a case by number then picks another one.
INSTANTIATE_TEST_SUITE_P(Symbologies, ZintPatternTest, ::testing::ValuesIn(ZintCases()));

TEST(PostalTest, PostnetBarsMatchZintRows) {
  if (!testsupport::HaveCommand("zint")) GTEST_SKIP() << "zint is not installed";
  for (std::string data : {"12345", "123456789", "12345678901"}) {
    TBarInfo info = Record(kBarPostnet, data, 10);  // the record's module is ignored
    info.barHeight = 2;
    BarSymbol symbol = Build(info);
    // Five bars for each digit and for the added check digit, plus a frame bar at both ends:
    // "12345" gives 5 * 6 + 2 = 32.
    ASSERT_EQ(symbol.bars.size(), 5 * (data.size() + 1) + 2);
    std::string full, all;
    for (const BarBox& bar : symbol.bars) {
      EXPECT_EQ(bar.right - bar.left, 6);
      // The height is fixed: the 2 inches set above would be 576 dots, yet the bars stay at 36 and
      // the pen.
      EXPECT_EQ(bar.bottom, 36 + 1);  // a line from v to v + 36 with a one-dot pen
      // Bars stand 13 dots apart and zint's rows have a space column after each bar, so the bar at
      // 39 is number 3 and goes to column 6.
      size_t i = size_t(bar.left / 13) * 2;
      // This relies on the bars coming from left to right, as a resize to a smaller i + 1 would
      // cut off columns already filled. Both rows grow together: full marks the tall bars, which
      // start at the top, and all marks tall and short ones.
      full.resize(i + 1, '0'), all.resize(i + 1, '0');
      all[i] = '1';
      if (bar.top == 0) full[i] = '1';
    }
    EXPECT_EQ(bartest::Trimmed(full), ZintModules("-b 40 -d " + data, 0)) << data;
    EXPECT_EQ(all, ZintModules("-b 40 -d " + data, 1)) << data;
  }
}

TEST(PostalTest, FimBarsStandOnTheSixteenthInchGrid) {
  const std::pair<int16_t, std::string> marks[] = {
      {kBarFimA, "A"}, {kBarFimB, "B"}, {kBarFimC, "C"}};
  for (const auto& [code, letter] : marks) {
    BarSymbol symbol = Build(Record(code, ""));
    std::string ours;
    for (const BarBox& bar : symbol.bars) {
      EXPECT_EQ(bar.right - bar.left, 8);
      EXPECT_EQ(bar.bottom - bar.top, 182 + 1);
      // 1/16 inch is 18 dots at 288; zint draws the grid at two modules a step.
      size_t i = size_t(std::lround(bar.left / 18.0)) * 2;
      // Rounding to the nearest step is needed because the positions are not exact multiples of
      // 18: the bar at 53 is 2.94 steps and belongs to step 3, where an integer division would
      // give 2.
      ours.resize(i + 1, '0');
      ours[i] = '1';
    }
    // Without zint the loop still checks the bar sizes, and the positions of mark C are compared
    // below.
    if (testsupport::HaveCommand("zint")) {
      EXPECT_EQ(ours, ZintModules("-b 49 -d " + letter)) << letter;
    }
  }
  BarSymbol c = Build(Record(kBarFimC, ""));
  std::vector<int32_t> lefts;
  for (const BarBox& bar : c.bars) lefts.push_back(bar.left);
  // The 1/300 inch positions are scaled by 288 / 300 and cut, not rounded: 56 becomes 53.76 and
  // then 53, 131 becomes 125.76 and then 125.
  EXPECT_EQ(lefts,
            (std::vector<int32_t>{0, 18, 53, 90, 125, 144}));  // 0 19 56 94 131 150 of 1/300 inch
}

TEST(PostalTest, HorizontalBarsSpreadOverTheBarHeight) {
  TBarInfo info = Record(kBarHorizontal, "");
  info.barHeight = 1.0;
  BarSymbol symbol = Build(info);
  std::vector<int32_t> tops;
  for (const BarBox& bar : symbol.bars) {
    tops.push_back(bar.top);
    EXPECT_EQ(bar.bottom - bar.top, 20);
    EXPECT_EQ(bar.right - bar.left, 289);
  }
  // One inch is 288 dots. Eight bars of 20 dots at a step of 38 end at 266 + 20 = 286, within that
  // height.
  EXPECT_EQ(tops, (std::vector<int32_t>{0, 38, 76, 114, 152, 190, 228, 266}));
  // So low that one bar fits: one bar at the top, no division by zero.
  info.barHeight = 0.05;
  symbol = Build(info);
  // 0.05 inch is 14 dots, less than the 20 of a single bar. The assertion protects the access to
  // bars[0] below.
  ASSERT_EQ(symbol.bars.size(), 1u);
  EXPECT_EQ(symbol.bars[0].top, 0);
}

TEST(CheckCharacterTest, RetailCheckDigits) {
  // The second argument is the weight of the first digit; the weights then alternate between 1 and
  // 3. Here the sum is 83, and 7 brings it to 90. The 11 and 7 digit numbers start with 3, so that
  // the last digit weighs 3 in all three.
  EXPECT_EQ(EanCheckDigit("590123412345", 1), '7');
  EXPECT_EQ(EanCheckDigit("03600029145", 3), '2');
  EXPECT_EQ(EanCheckDigit("9638507", 3), '4');
  // Each UPC-E expansion rule by the last digit.
  EXPECT_EQ(ExpandUPC_E("123450"), "01200000345");
  // For 0 to 2 the last digit moves behind the first two, followed by four zeros and the other
  // three digits: 0, 12, 2, 0000, 345.
  EXPECT_EQ(ExpandUPC_E("123452"), "01220000345");
  // A 3 keeps three digits in front of five zeros, a 4 keeps four, and 5 to 9 keep all five and
  // stay at the end after four zeros.
  EXPECT_EQ(ExpandUPC_E("123453"), "01230000045");
  EXPECT_EQ(ExpandUPC_E("123454"), "01234000005");
  EXPECT_EQ(ExpandUPC_E("123457"), "01234500007");
}

// Lower case is folded to capitals, and the stars are added around the data without counting in
// the check sum. A is 10, so ABC gives 10 + 11 + 12 = 33, which is X.
TEST(CheckCharacterTest, Code39) {
  TBarInfo info = Record(kBarCode39, "abc");
  EXPECT_EQ(Code39Characters(info), "*ABC*");
  info.checkChar = 1;
  EXPECT_EQ(Code39Characters(info), "*ABCX*");
  StdToP("Z", info.data);  // 35
  EXPECT_EQ(Code39Characters(info), "*ZZ*");
  StdToP("+", info.data);  // 41: a plus sign, not a percent sign
  EXPECT_EQ(Code39Characters(info), "*++*");
}

TEST(CheckCharacterTest, Code128SymbolValues) {
  TBarInfo info = Record(kBarCode128, "HI345678");
  // 104 starts set B, where a character's value is its code less 32: H is 72 - 32 = 40. The six
  // digits stay single symbols in set B, since a change to set C has to be requested in the data.
  std::vector<int> expected = {104, 40, 41, 19, 20, 21, 22, 23, 24};
  int sum = 104;
  // The start symbol counts once and the others by their position, which gives 953 here and the
  // check symbol 953 % 103 = 26.
  for (size_t i = 1; i < expected.size(); ++i) sum += expected[i] * int(i);
  expected.push_back(sum % 103);
  EXPECT_EQ(InputStr2BarStr(info), expected);
  // Code C (byte 131) and two digit pairs; the check symbol is always there.
  StdToP(
      "\x83"
      "1234",
      info.data);
  // The symbol still starts with 104, and the change to set C is a symbol of its own, 99, with
  // weight 1. The digit pairs follow with weights 2 and 3, so the check symbol is 329 % 103 = 20.
  EXPECT_EQ(InputStr2BarStr(info),
            (std::vector<int>{104, 99, 12, 34, (104 + 99 + 2 * 12 + 3 * 34) % 103}));
  // Back to set A for a control character, then set B.
  StdToP("A\x85\x01\x84z", info.data);
  // Seven symbols: start, A, the change to set A, the control character, the change to set B, z
  // and the check symbol.
  EXPECT_EQ(InputStr2BarStr(info)->size(), 7u);
  // Set A places control characters after its 64 printable ones, so code 1 has the value 1 + 64 =
  // 65.
  EXPECT_EQ((*InputStr2BarStr(info))[3], 65);
}

TEST(CheckCharacterTest, CodabarCheckDigitStaysInsideTheStopCharacter) {
  TBarInfo info = Record(kBarCodabar, "A1234B");
  info.checkChar = 1;
  // The sum is of the character codes, start and stop included: 65 + 49 + 50 + 51 + 52 + 66 = 333.
  // The check digit brings it to the next multiple of ten.
  EXPECT_EQ(CodabarCharacters(info), "A12347B");  // 333: check 7, before the stop B
  StdToP("1234", info.data);
  EXPECT_EQ(CodabarCharacters(info), "12348");  // 202: appended at the end
  StdToP("a1234d", info.data);
  // Lower case letters count with their own codes, 97 and 100. Folding them to capitals first
  // would give 335 and the check digit 5.
  EXPECT_EQ(CodabarCharacters(info), "a12341d");  // 399
}

TEST(CheckCharacterTest, Interleaved25) {
  TBarInfo info = Record(kBarInterleaved25, "123");
  EXPECT_EQ(Interleaved25Digits(info), "0123");
  info.checkChar = 1;
  // Weights 3, 1, 3 give 3 + 2 + 9 = 14, so the check digit is 6. It makes the count even, and no
  // zero goes in front.
  EXPECT_EQ(Interleaved25Digits(info), "1236");
}

TEST(InvalidDataTest, GivesNoSymbol) {
  struct Case {
    int16_t symbology;
    std::string data;
    uint8_t isbnPrefix = 0;
  };
  // Most rows miss by one step: a digit too many or too few, a character outside the set, an ISBN
  // prefix past 2, or set C data that is not whole digit pairs. The "\x83" literals are split
  // because a hex escape would otherwise take in the digits behind it.
  const Case cases[] = {
      {kBarEAN_13, "12345678901"},
      {kBarEAN_13, "12345678901a"},
      {kBarUPC_A, "123456789012"},
      {kBarUPC_E, "1234567"},
      {kBarEAN_8, "12345678"},
      {kBarISBN, "123456789", 3},
      {kBarISBN, "12345678"},
      {kBarCode39, "AB*C"},
      {kBarCode39, "a_b"},
      {kBarCode128, ""},
      {kBarCode128, "AB\x8a"},
      {kBarCode128, "\x01"},
      {kBarCode128,
       "\x83"
       "123"},
      {kBarCode128,
       "\x83"
       "12\x83"},
      {kBarCode128,
       "\x83"
       "1A"},
      {kBarCodabar, "A12E"},
      {kBarInterleaved25, "12a"},
      {kBarPostnet, "12345678"},
      {kBarPostnet, "1234a"},
  };
  for (const Case& c : cases) {
    TBarInfo info = Record(c.symbology, c.data);
    info.isbnPrefix = c.isbnPrefix;
    BarSymbol symbol;
    EXPECT_FALSE(BuildBarSymbol(info, {}, symbol)) << c.symbology << " " << c.data;
    // A refusal must also leave the symbol without bars, so that a caller cannot draw half of one.
    EXPECT_TRUE(symbol.bars.empty());
  }
  // Codes outside 1 to 15 draw nothing and count as drawn.
  for (int16_t code : {0, 16, -1}) {
    BarSymbol symbol;
    EXPECT_TRUE(BuildBarSymbol(Record(code, "1"), {}, symbol));
    EXPECT_TRUE(symbol.bars.empty());
  }
}

// Records from a damaged file: every byte value in the data, extreme doubles and modules. Run
// under the sanitizers, this catches reads past the tables and overflowing conversions.
TEST(InvalidDataTest, DamagedRecordsAreHandledSafely) {
  std::string everyByte;
  // The 255 bytes from 1 to 255 just fill a Pascal string. Zero is left out here and comes up as
  // the first byte in the inner loop.
  for (int b = 1; b < 256; ++b) everyByte += char(b);
  const double doubles[] = {std::nan(""), 1e300, -1e300, 0.0};
  const int16_t modules[] = {-5, 0, 32767};
  for (int16_t code = 0; code <= 16; ++code)
    for (double d : doubles)
      for (int16_t m : modules) {
        TBarInfo info = Record(code, everyByte, m);
        info.barHeight = info.textSize = d;
        info.showText = info.checkChar = info.bearerBars = 1;
        info.isbnPrefix = 255;
        BarSymbol symbol;
        // The results are ignored on purpose, since either answer is acceptable for such records;
        // the test is about getting through the calls.
        BuildBarSymbol(info, {d, d}, symbol);
        BarSymbolRect(info, 288, {d, d});
        for (int b = 0; b < 256; b += 3) {
          // One odd byte and eleven digits make 12 characters, the length EAN-13 takes, so the
          // byte gets past a length check and reaches the digit handling.
          StdToP(std::string(1, char(b)) + "12345678901", info.data);
          BuildBarSymbol(info, {}, symbol);
        }
      }
}

TEST(InvalidDataTest, IsbnPrefixChoosesTheFirstThreeDigits) {
  for (uint8_t prefix : {0, 1, 2}) {
    TBarInfo isbn = Record(kBarISBN, "123456789");
    isbn.isbnPrefix = prefix;
    // The prefix picks the third digit: 1 gives '8' and so "978123456789". Comparing whole
    // patterns also proves that the check digit counts the prefix.
    TBarInfo ean = Record(kBarEAN_13, std::string("97") + char('7' + prefix) + "123456789");
    EXPECT_EQ(Modules(Build(isbn), 0, 4), Modules(Build(ean), 0, 4));
  }
  TBarInfo issn = Record(kBarISSN, "123456789");
  issn.isbnPrefix = 2;  // ignored: ISSN is always 977
  EXPECT_EQ(Modules(Build(issn), 0, 4), Modules(Build(Record(kBarEAN_13, "977123456789")), 0, 4));
}

// Rectangles at 288 dots per inch, margin 16.
struct RectCase {
  int16_t symbology;
  std::string data;
  uint8_t text, leading, checkOutside, check;
  int32_t width;  // dots without the margins
};

TEST(SymbolRectTest, WidthsFollowTheSymbology) {
  const BarTextRoom room{0.1, 0.05};
  // Widths are modules times 4 dots. An EAN-13 has 95 modules, an outside digit adds 10, and
  // add-ons take 32 or 57; with an add-on the outside check digit gets no extra room. Code 39
  // "ABC" with its check has six characters of 12 modules and five gaps. Refused data can have a
  // rectangle too: empty Code 128 gets 11 + 13 modules, and Postnet "1234" the width of a
  // five-digit code.
  const RectCase cases[] = {
      {kBarEAN_13, "590123412345", 0, 1, 1, 0, 95 * 4},
      {kBarEAN_13, "590123412345", 1, 1, 1, 0, 105 * 4},
      {kBarEAN_13, "59012341234512", 1, 0, 0, 0, (95 + 32) * 4},
      {kBarEAN_13, "59012341234512345", 0, 0, 0, 0, (95 + 57) * 4},
      {kBarUPC_A, "03600029145", 1, 1, 1, 0, 115 * 4},
      {kBarUPC_A, "0360002914512", 1, 1, 1, 0, (105 + 32) * 4},
      {kBarISBN, "123456789", 1, 1, 1, 0, 105 * 4},
      {kBarUPC_E, "123456", 1, 1, 1, 0, 71 * 4},
      {kBarUPC_E, "12345612", 1, 1, 1, 0, (61 + 32) * 4},
      {kBarUPC_E, "12345612345", 0, 0, 0, 0, (51 + 57) * 4},
      {kBarEAN_8, "1234567", 1, 0, 0, 0, 67 * 4},
      {kBarEAN_8, "123456712", 0, 0, 0, 0, 99 * 4},
      {kBarEAN_8, "123456712345", 0, 0, 0, 0, 124 * 4},
      {kBarCode39, "ABC", 0, 0, 0, 1, 4 * 5 + 12 * 4 * 6},
      {kBarCode128, "HI345678", 0, 0, 0, 0, 4 * (11 * 10 + 13)},
      {kBarCode128,
       "\x83"
       "1234",
       0, 0, 0, 0, 4 * (11 * 5 + 13)},
      {kBarCode128, "", 0, 0, 0, 0, 4 * (11 + 13)},
      {kBarInterleaved25, "123", 0, 0, 0, 0, 9 * 4 * 5},
      {kBarInterleaved25, "123", 0, 0, 0, 1, 9 * 4 * 5},
      {kBarCodabar, "1234", 0, 0, 0, 0, 12 * 4 * 4},
      {kBarCodabar, "A1234B", 0, 0, 0, 1, (14 + 12 * 5 + 14) * 4},
      {kBarCodabar, "1:2/3.4+", 0, 0, 0, 0, (12 * 4 + 14 * 4) * 4},
      {kBarPostnet, "123456789", 0, 0, 0, 0, 5 * 10 * 13 + 7 + 12},
      {kBarPostnet, "1234", 0, 0, 0, 0, 5 * 6 * 13 + 7 + 12},
      {kBarFimA, "", 0, 0, 0, 0, 152},
      {kBarHorizontal, "", 0, 0, 0, 0, 288},
  };
  for (const RectCase& c : cases) {
    TBarInfo info = Record(c.symbology, c.data);
    info.showText = c.text, info.outerLeadingDigit = c.leading,
    info.outerCheckDigit = c.checkOutside;
    info.checkChar = c.check;
    std::optional<Rect> r = BarSymbolRect(info, 288, room);
    ASSERT_TRUE(r) << c.data;
    EXPECT_EQ(r->left, -16);
    EXPECT_EQ(r->top, -16);
    // The right edge includes the margin, which is taken off so that the table can hold plain
    // symbol widths.
    EXPECT_EQ(r->right - 16, c.width) << c.symbology << " " << c.data;
  }
}

TEST(SymbolRectTest, HeightsAndResolution) {
  TBarInfo info = Record(kBarEAN_13, "590123412345");
  info.barHeight = 0.5;
  // The order is top, left, bottom, right: 0.5 inch is 144 dots and 95 modules of 4 make 380. At
  // 72 dots per inch the margin and both sizes shrink to a quarter.
  EXPECT_EQ(*BarSymbolRect(info, 288, {}), (Rect{-16, -16, 16 + 144, 16 + 380}));
  EXPECT_EQ(*BarSymbolRect(info, 72, {}), (Rect{-4, -4, 4 + 36, 4 + 95}));
  info.showText = 1;
  // With text shown, the second room value is added below the bars: 0.25 inch is 72 dots.
  EXPECT_EQ(BarSymbolRect(info, 288, {0.1, 0.25})->bottom, 16 + 144 + 72);
  info = Record(kBarPostnet, "12345");
  info.barHeight = 2;
  EXPECT_EQ(BarSymbolRect(info, 288, {})->bottom, 16 + 36);
  info = Record(kBarFimB, "");
  EXPECT_EQ(BarSymbolRect(info, 288, {})->bottom, 16 + 182);
  // Invalid data of the length-only rectangle still has one; others leave it to the placeholder.
  EXPECT_TRUE(BarSymbolRect(Record(kBarUPC_A, "12"), 288, {}));
  EXPECT_FALSE(BarSymbolRect(Record(kBarEAN_8, "12"), 288, {}));
  EXPECT_FALSE(BarSymbolRect(Record(kBarCode128, "\xff"), 288, {}));
  TBarInfo unknown = Record(0, "1");
  unknown.symbolRect = {1, 2, 3, 4};
  // For a code that is not drawn, the rectangle stored in the record comes back unchanged, without
  // margin or scaling.
  EXPECT_EQ(BarSymbolRect(unknown, 288, {}), unknown.symbolRect);
}

// Every bar and text cell of a valid symbol lies inside its rectangle, so that nothing is clipped.
TEST(SymbolRectTest, HoldsEveryBar) {
  const BarTextRoom room{0.08, 0.04};
  const std::pair<int16_t, std::string> symbols[] = {
      {kBarEAN_13, "59012341234552495"},
      {kBarUPC_A, "0360002914512"},
      {kBarUPC_E, "12345612345"},
      {kBarEAN_8, "963850712"},
      {kBarISBN, "12345678912"},
      {kBarCode39, "CODE 39"},
      {kBarCode128,
       "Hello \x83"
       "1234"},
      {kBarCodabar, "A1:2/3.4+5B"},
      {kBarCodabar, "C1D"},
      {kBarInterleaved25, "12345"},
      {kBarPostnet, "12345678901"},
      {kBarFimB, ""},
      {kBarHorizontal, ""},
  };
  for (const auto& [code, data] : symbols) {
    // The options are switched together because they move or add bars: an outside leading digit
    // shifts the bars right, and the rectangle has to grow by the same amount.
    for (uint8_t flags : {0, 1}) {
      TBarInfo info = Record(code, data);
      info.showText = info.checkChar = info.outerLeadingDigit = info.outerCheckDigit = flags;
      info.bearerBars = flags;
      info.textSize = 0.1;
      BarSymbol symbol = Build(info, room);
      Rect r = *BarSymbolRect(info, 288, room);
      for (const BarBox& bar : symbol.bars) {
        EXPECT_GE(bar.left, r.left) << code << " " << data;
        EXPECT_LE(bar.right, r.right) << code << " " << data;
        EXPECT_GE(bar.top, r.top) << code << " " << data;
        EXPECT_LE(bar.bottom, r.bottom) << code << " " << data;
      }
    }
  }
}

TEST(HumanReadableTest, Ean13DigitsStandInTheirCells) {
  TBarInfo info = Record(kBarEAN_13, "590123412345");
  info.showText = info.outerLeadingDigit = 1;
  info.textSize = 0.125;
  info.barHeight = 1;
  BarSymbol symbol = Build(info, {0.1, 0.05});
  ASSERT_EQ(symbol.texts.size(), 13u);
  std::string digits;
  for (const BarText& t : symbol.texts) digits += t.text;
  EXPECT_EQ(digits, "9012341234575");  // two groups of six, then the leading digit outside
  // 40 is the ten-module shift for the outside digit, and the first group begins 4 modules into
  // the bars. Six digits share 41 modules, so a cell is 164 / 6 = 27 dots wide, cut to whole dots.
  EXPECT_EQ(symbol.texts[0].cellLeft, 40 + 4 * 4);
  EXPECT_EQ(symbol.texts[0].cellWidth, 41 * 4 / 6);
  EXPECT_EQ(symbol.texts[6].cellLeft, 40 + 51 * 4);
  // The baseline lies half the text size below the bar height: 288 * 1.0625 = 306.
  EXPECT_EQ(symbol.texts[0].baseline, int(288 * (1 + 0.0625)));
  EXPECT_EQ(symbol.texts[0].size, 36);
  EXPECT_EQ(symbol.texts[12].anchor, TextAnchor::kLeft);
  EXPECT_EQ(symbol.texts[12].cellLeft, 0);
  // The data bars make room for the digits; the guards run the full height.
  int32_t guardBottom = symbol.bars.front().bottom, shortest = guardBottom;
  for (const BarBox& bar : symbol.bars) shortest = std::min(shortest, bar.bottom);
  EXPECT_EQ(guardBottom, 288 + 1);
  // The second room value shortens the data bars by 14.4 dots. The difference is cut to 273 and
  // the pen adds one.
  EXPECT_EQ(shortest, int(288 - 0.05 * 288) + 1);
  EXPECT_EQ(symbol.bars.front().left, 40);  // shifted by ten modules for the outside digit
}

TEST(HumanReadableTest, UpcOutsideDigitsAreSmaller) {
  TBarInfo info = Record(kBarUPC_A, "03600029145");
  info.showText = info.outerLeadingDigit = info.outerCheckDigit = 1;
  info.textSize = 0.125;
  BarSymbol symbol = Build(info, {0.1, 0.05});
  ASSERT_EQ(symbol.texts.size(), 12u);
  const BarText& check = symbol.texts.back();
  EXPECT_EQ(check.text, "2");
  EXPECT_EQ(check.anchor, TextAnchor::kRight);
  // The cell position is the right edge of the whole symbol, 115 modules or 460 dots, and the
  // right anchor makes the digit end there.
  EXPECT_EQ(check.cellLeft, 40 + 105 * 4);
  EXPECT_EQ(check.size, int(0.8 * 36));
}

TEST(HumanReadableTest, StartAndStopCharactersOnlyWhenAsked) {
  TBarInfo info = Record(kBarInterleaved25, "123");
  info.showText = 1;
  info.showStartStop = 0;
  info.textSize = 0.1;
  std::string shown;
  // The loop keeps the temporary symbol alive because the range is a direct member of it. Taking
  // texts through a function that returns a reference would leave it dangling before C++23.
  for (const BarText& t : Build(info).texts) shown += t.text;
  EXPECT_EQ(shown, "12");
  info.showStartStop = 1;
  shown.clear();
  for (const BarText& t : Build(info).texts) shown += t.text;
  EXPECT_EQ(shown, "0123");
  // Bars leave the text size free at the bottom; the text stands on the bar height.
  BarSymbol symbol = Build(info);
  // 0.1 inch is 28 dots after cutting. The room is empty here, so the space comes from textSize,
  // unlike the EAN digits above, whose bars are shortened by the room value.
  EXPECT_EQ(symbol.bars[0].bottom, 288 - 28 + 1);
  EXPECT_EQ(symbol.texts[0].baseline, 288);
}

}  // namespace
