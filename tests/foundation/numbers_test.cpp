/*
 * Checks conversions between numbers and Pascal strings (decimals, integers, letters, Roman
 * numerals, bit strings) and the points in a unit. PasText makes the Pascal input, results land in
 * a Str255, and P2S turns them into std::string for comparison. Two tests feed a conversion's
 * output to its inverse, so DoubleToString must stay in step with StringToDouble, and
 * Bits2StringBits with StringBits2Bits.
 */
#include <string>

#include <gtest/gtest.h>

#include "Shorthand.h"
#include "foundation/Numbers.h"
#include "platform/MacRoman.h"

namespace {

// A Str255 decays to a pointer, and EXPECT_EQ on two pointers would compare addresses instead of
// text.
std::string P2S(const unsigned char* p) { return PToStd(p); }

// A fraction whose shown digits are all zero goes together with its point, so 2.001 at 2 decimals
// is "2"; otherwise trailing zeros stay, as in "2.500". The minus stays even when nothing else is
// left, giving "-0".
TEST(Numbers, DoubleToStringRoundsToTheLastShownDigit) {
  const struct {
    double value;
    short decimals;
    const char* expected;
  } cases[] = {
      {3.14159, 2, "3.14"},
      {3.0, 2, "3"},
      {-0.001, 2, "-0"},
      {2.5, 3, "2.500"},
      {2.0625, 2, "2.06"},
      {2.001, 2, "2"},
      {2.3, 1, "2.3"},  // truncation showed 2.2
      {0.7, 1, "0.7"},
      {2.999, 2, "3"},  // the carry reaches the whole part
      {9.96, 1, "10"},
      {1.05, 1, "1.1"},  // 1.05 is a little above its decimal, so it rounds up
      {2.7, 0, "3"},
      {-12.345678, 4, "-12.3457"},
      {0.123456789, 9, "0.1234568"},  // decimals above 7 act as 7
      {5.5, -3, "6"},                 // below 0 act as 0
      {123456789.0, 2, "123456789"},
      {0.0, 3, "0"},
  };
  for (const auto& c : cases) {
    Str255 out;
    DoubleToString(c.value, out, c.decimals);
    EXPECT_EQ(P2S(out), c.expected) << c.value << " with " << c.decimals;
  }
}

// Text is compared with text because rounding loses part of v: 28.3168 at 1 decimal shows 28.3,
// which reads back as 28.3 and must show the same again.
TEST(Numbers, DecimalTextReadsBackToTheValueItShows) {
  for (double v : {2.3, 0.1, 17.75, 28.3168, 1234.5678, 0.07}) {
    for (short decimals = 1; decimals <= 4; ++decimals) {
      Str255 text;
      DoubleToString(v, text, decimals);
      double back = 0;
      StringToDouble(text, &back);
      Str255 again;
      DoubleToString(back, again, decimals);
      EXPECT_EQ(P2S(again), P2S(text)) << v << " with " << decimals;
    }
  }
}

// Characters that do not fit are passed over and reading goes on: "1a2" is 12, and the second
// point of "1.2.3" is dropped. Before the digits the last sign wins, so "+-3" is -3; after them it
// is ignored.
TEST(Numbers, StringToDoubleSkipsWhatIsNotANumber) {
  const struct {
    const char* text;
    double expected;
  } cases[] = {
      {"-12.5", -12.5}, {"1.2.3", 1.23}, {"+-3", -3}, {"-+3", 3},  {".", 0},      {"", 0},
      {"1a2", 12},      {"x-4", -4},     {"4-", 4},   {".5", 0.5}, {"12 cm", 12},
  };
  for (const auto& c : cases) {
    // No row expects 99, so a call that never writes its result fails even where 0 is right.
    double out = 99;
    StringToDouble(PasText(c.text).s, &out);
    EXPECT_DOUBLE_EQ(out, c.expected) << c.text;
  }
}

// Here reading ends at the first character that does not belong, so "12ab34" is 12 and "--5" is 0.
// Values out of range are held at the 32-bit limit.
TEST(Numbers, ZorStringToNumReadsSignsAndLeavesTheStringAlone) {
  const struct {
    const char* text;
    SInt32 expected;
  } cases[] = {
      {"42", 42},
      {"-5", -5},
      {"+7", 7},
      {"12ab34", 12},
      {"", 0},
      {"abc", 0},
      {"-", 0},
      {"--5", 0},
      {"99999999999", INT32_MAX},
      {"-2147483648", INT32_MIN},
  };
  for (const auto& c : cases) {
    PasText s(c.text);
    SInt32 out = 1234;
    ZorStringToNum(s.s, &out);
    EXPECT_EQ(out, c.expected) << c.text;
    EXPECT_EQ(P2S(s.s), c.text);
  }
}

// The last argument caps the characters kept: -1 sets no cap and 0 keeps nothing. GetOnlyNumeric2
// also keeps signs and points wherever they stand.
TEST(Numbers, GetOnlyNumericKeepsDigitsAndOptionallySigns) {
  Str255 out;
  GetOnlyNumeric(PasText("(555) 123-4567").s, out, -1);
  EXPECT_EQ(P2S(out), "5551234567");
  GetOnlyNumeric(PasText("(555) 123-4567").s, out, 5);
  EXPECT_EQ(P2S(out), "55512");
  GetOnlyNumeric2(PasText("x -1.5e+2").s, out, -1);
  EXPECT_EQ(P2S(out), "-1.5+2");
  GetOnlyNumeric2(PasText("-1.5").s, out, 0);
  EXPECT_EQ(P2S(out), "");
}

// Letters count in base 26 without a zero digit: 27 is 1 * 26 + 1, "AA", and 702 is 26 * 26 + 26,
// "ZZ". The -32768 row matters because its magnitude does not fit in a short.
TEST(Numbers, LettersAndRomanNumerals) {
  const struct {
    short number;
    const char* letters;
    const char* roman;
  } cases[] = {
      {0, "0", "0"},
      {1, "A", "I"},
      {4, "D", "IV"},
      {9, "I", "IX"},
      {26, "Z", "XXVI"},
      {27, "AA", "XXVII"},
      {52, "AZ", "LII"},
      {53, "BA", "LIII"},
      {702, "ZZ", "DCCII"},
      {703, "AAA", "DCCIII"},
      {-28, "-AB", "-XXVIII"},
      {1994, "BXR", "MCMXCIV"},
      {4999, "GJG", "MMMMCMXCIX"},
      {5000, "GJH", ""},
      {12345, "RFU", "MMCCCXLV"},
      {-32768, "-AVLH", "-MMDCCLXVIII"},
  };
  for (const auto& c : cases) {
    Str255 out;
    NumToStingAlp(c.number, out);
    EXPECT_EQ(P2S(out), c.letters) << c.number;
    NumToStingRom(c.number, out);
    EXPECT_EQ(P2S(out), c.roman) << c.number;
  }
}

// With bit0First the lowest bit is the leftmost character, so 5 in 4 places is "1010", otherwise
// "0101". Places beyond 32 are zeros: in 34 places bit 31 is the third character.
TEST(Numbers, BitStringsRoundTripInBothOrders) {
  const struct {
    SInt32 value;
    short n;
    bool bit0First;
    const char* text;
  } cases[] = {
      {5, 4, true, "1010"},
      {5, 4, false, "0101"},
      {0x2001, 14, true, "10000000000001"},
      {-1, 3, false, "111"},
      {0, 0, true, ""},
      {SInt32(0x80000000u), 34, false, "0010000000000000000000000000000000"},
  };
  for (const auto& c : cases) {
    Str255 out;
    Bits2StringBits(c.value, c.n, c.bit0First, out);
    EXPECT_EQ(P2S(out), c.text) << c.value;
    SInt32 back = 77;
    StringBits2Bits(out, c.n, c.bit0First, &back);
    // Only the low n bits survive the trip, so -1 in 3 places comes back as 7. From 32 places on
    // the value is taken whole, since shifting a 32-bit 1 that far is undefined.
    const SInt32 expected = c.n >= 32 ? c.value : SInt32(uint32_t(c.value) & ((1u << c.n) - 1));
    EXPECT_EQ(back, expected) << c.text;
  }
  SInt32 v = 0;
  StringBits2Bits(PasText("1x1").s, 14, true,
                  &v);  // only "1" sets a bit; a short string reads what it has
  EXPECT_EQ(v, 5);
  // Two of the four characters are read, hence 3 and not 15.
  StringBits2Bits(PasText("1111").s, 2, false, &v);
  EXPECT_EQ(v, 3);
}

// Codes without a unit, here 0 and 7, give 1, so scaling by the result changes nothing.
TEST(Numbers, PointsPerUnit) {
  EXPECT_EQ(GetUnitsConst(kUnitInch), 72);
  EXPECT_EQ(GetUnitsConst(kUnitPixel), 1);
  EXPECT_EQ(GetUnitsConst(kUnitCentimetre), 28.3168);
  EXPECT_EQ(GetUnitsConst(kUnitPica), 12);
  EXPECT_EQ(GetUnitsConst(7), 1);
  EXPECT_EQ(GetUnitsConst(0), 1);
}

}  // namespace
