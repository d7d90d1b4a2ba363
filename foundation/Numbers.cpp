/*
 * Turns numbers into length-prefixed strings and back without keeping state between calls. The
 * text writers build a std::string and copy it out at the end, while the bit functions work on the
 * characters directly. The readers take malformed text without reporting an error: they stop at or
 * skip what does not fit and return the number they have.
 */
#include "foundation/Numbers.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

#include "platform/MacRoman.h"

namespace {

bool IsDigit(UInt8 c) { return c >= '0' && c <= '9'; }

// The kept characters are gathered in a separate string and copied out last, so src and dst may be
// the same buffer.
void KeepOnly(ConstStr255Param src, StringPtr dst, short n, bool signsAndDot) {
  std::string kept;
  for (int i = 1; i <= src[0] && (n < 0 || int(kept.size()) < n); ++i) {
    const UInt8 c = src[i];
    if (IsDigit(c) || (signsAndDot && (c == '+' || c == '-' || c == '.'))) kept += char(c);
  }
  StdToP(kept, dst);
}

}  // namespace

void ZorStringToNum(ConstStr255Param s, SInt32* out) {
  int i = 1;
  bool negative = false;
  if (i <= s[0] && (s[i] == '-' || s[i] == '+')) negative = s[i++] == '-';
  int64_t value = 0;
  // The value is capped after each digit, so a long row of digits cannot overflow. The cap is one
  // above INT32_MAX so that -2147483648 can still be reached; the final clamp trims the positive
  // case.
  for (; i <= s[0] && IsDigit(s[i]); ++i)
    value = std::min<int64_t>(value * 10 + (s[i] - '0'), int64_t(INT32_MAX) + 1);
  if (negative) value = -value;
  *out = SInt32(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}

void StringToDouble(ConstStr255Param s, double* out) {
  bool negative = false, started = false, dotSeen = false;
  double integer = 0, fraction = 0;
  int fractionDigits = 0;
  for (int i = 1; i <= s[0]; ++i) {
    const UInt8 c = s[i];
    if (IsDigit(c)) {
      started = true;
      if (dotSeen) {
        // Fraction digits are collected as a whole number and divided down afterwards: "1.25"
        // gives integer 1, fraction 25 and two digits, so 25 becomes 0.25.
        fraction = fraction * 10 + (c - '0');
        ++fractionDigits;
      } else {
        integer = integer * 10 + (c - '0');
      }
    } else if (c == '.' && !dotSeen) {
      started = dotSeen = true;
    } else if (!started && (c == '-' || c == '+')) {
      // A later sign replaces an earlier one, so "-+5" reads 5; after the first digit or point,
      // signs are skipped.
      negative = c == '-';
    }
  }
  for (int i = 0; i < fractionDigits; ++i) fraction /= 10;
  const double value = integer + fraction;
  *out = negative ? -value : value;
}

void DoubleToString(double value, StringPtr out, short decimals) {
  decimals = std::clamp<short>(decimals, 0, 7);
  std::string text;
  if (value < 0) text = "-";
  // printf rounds to the nearest shown digit, carrying into the whole part when needed.
  char digits[400];
  // The buffer has room for the longest double, 309 whole digits, with point and decimals.
  std::snprintf(digits, sizeof digits, "%.*f", int(decimals), std::fabs(value));
  std::string shown = digits;
  const size_t dot = shown.find('.');
  // For example, 2.999 at two decimals prints as "3.00" and is cut to "3".
  if (dot != std::string::npos && shown.find_first_not_of('0', dot + 1) == std::string::npos)
    shown.erase(dot);
  StdToP(text + shown, out);
}

void GetOnlyNumeric(ConstStr255Param src, StringPtr dst, short n) { KeepOnly(src, dst, n, false); }

void GetOnlyNumeric2(ConstStr255Param src, StringPtr dst, short n) { KeepOnly(src, dst, n, true); }

void NumToStingAlp(short number, StringPtr out) {
  // Widened to int so that -32768 can be negated.
  int n = number;
  std::string text;
  if (n < 0) n = -n;
  if (n == 0) text = "0";
  // There is no zero digit, so a remainder of 0 stands for Z and the 1 is taken off before
  // dividing: 52 gives Z, then 51 / 26 = 1 gives A, hence "AZ".
  for (; n > 0; n = (n - 1) / 26) {
    const int r = n % 26;
    text.insert(text.begin(), char(r == 0 ? 'Z' : 'A' + r - 1));
  }
  if (number < 0) text.insert(text.begin(), '-');
  StdToP(text, out);
}

void NumToStingRom(short number, StringPtr out) {
  static const char* const kUnits[] = {"", "I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX"};
  static const char* const kTens[] = {"", "X", "XX", "XXX", "XL", "L", "LX", "LXX", "LXXX", "XC"};
  static const char* const kHundreds[] = {"",  "C",  "CC",  "CCC",  "CD",
                                          "D", "DC", "DCC", "DCCC", "CM"};
  static const char* const kThousands[] = {"", "M", "MM", "MMM", "MMMM", "", "", "", "", ""};
  int n = number;
  std::string text = number < 0 ? "-" : "";
  if (n < 0) n = -n;
  if (n == 0) {
    text = "0";
  } else {
    text += kThousands[n / 1000 % 10];
    text += kHundreds[n / 100 % 10];
    text += kTens[n / 10 % 10];
    text += kUnits[n % 10];
  }
  StdToP(text, out);
}

void Bits2StringBits(SInt32 value, short n, bool bit0First, StringPtr out) {
  const int count = std::clamp<int>(n, 0, 255);
  const uint32_t bits = uint32_t(value);
  for (int i = 0; i < count; ++i) {
    const int bit = bit0First ? i : count - 1 - i;
    // Positions from 32 up are written as "0", since shifting a 32-bit value that far is
    // undefined. The value 1 in four places is "1000" with bit 0 first, otherwise "0001".
    out[1 + i] = bit < 32 && (bits >> bit & 1) ? '1' : '0';
  }
  out[0] = UInt8(count);
}

void StringBits2Bits(ConstStr255Param s, short n, bool bit0First, SInt32* out) {
  const int count = std::clamp<int>(n, 0, s[0]);
  uint32_t bits = 0;
  for (int i = 0; i < count; ++i) {
    // Counts down from n, not from the clamped count, so a short string still begins at bit n - 1:
    // "11" with n = 4 sets bits 3 and 2, giving 12.
    const int bit = bit0First ? i : n - 1 - i;
    if (s[1 + i] == '1' && bit < 32) bits |= uint32_t(1) << bit;
  }
  *out = SInt32(bits);
}

double GetUnitsConst(short unit) {
  switch (unit) {
    case kUnitInch: return 72;
    case kUnitCentimetre: return 28.3168;
    case kUnitPica: return 12;
    default: return 1;  // pixels and unknown codes
  }
}
