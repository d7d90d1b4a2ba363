/*
 * Draws digits in pairs, the two digits of a pair sharing ten elements, between a start and an end
 * pattern. The digit string is completed first with check digit and padding, because the bearer
 * bars, text, loop and width all depend on its final, even length. The start, pair and end
 * routines share a position passed by reference and must run in that order.
 */
#include "barcode/Interleaved25.h"

#include "barcode/BarGeometry.h"
#include "barcode/Code39.h"

namespace {

// Five elements per digit; 1 = wide: ISO/IEC 16390 (Interleaved 2 of 5).
constexpr const char* kPatterns[10] = {"00110", "10001", "01001", "11000", "00101",
                                       "10100", "01100", "00011", "10010", "01010"};

int32_t ElementWidth(char wide, const TBarInfo& info) {
  return (wide == '1' ? 3 : 1) * info.narrowWidth;
}

void DrawStartCode(const TBarInfo& info, int32_t& x, int32_t bottom, BarSymbol& out) {
  for (int i = 0; i < 2; ++i) {
    out.VerticalLine(x, info.origin.v, bottom, info.narrowWidth);
    x += 2 * info.narrowWidth;
  }
}

// Both characters must be digits, as they index the table directly. Two of a digit's five elements
// are wide, so a digit takes 9 modules and a pair 18: "12" gives bars 3, 1, 1, 1, 3 and spaces 1,
// 3, 1, 1, 3.
void DrawIntLvBarSymbol(int32_t& x, char first, char second, const TBarInfo& info, int32_t bottom,
                        BarSymbol& out) {
  const char* bars = kPatterns[first - '0'];
  const char* spaces = kPatterns[second - '0'];
  for (int e = 0; e < 5; ++e) {
    int32_t bar = ElementWidth(bars[e], info);
    out.VerticalLine(x, info.origin.v, bottom, bar);
    x += bar + ElementWidth(spaces[e], info);
  }
}

void DrawEndCode(const TBarInfo& info, int32_t& x, int32_t bottom, BarSymbol& out) {
  int32_t m = info.narrowWidth;
  out.VerticalLine(x, info.origin.v, bottom, 3 * m);
  out.VerticalLine(x + 4 * m, info.origin.v, bottom, m);
  x += 5 * m;
}

void DrawBearers(const TBarInfo& info, size_t digits, BarSymbol& out) {
  int32_t m = info.narrowWidth, h = info.origin.h, v = info.origin.v;
  // The count must be the completed one, since 9 * (digits + 1) modules is the symbol's whole
  // width.
  int32_t left = h - m, right = h + 9 * m * (int32_t(digits) + 1) + m;
  int32_t lower = v + InchesToDots(info.barHeight) - 2 * m;
  if (info.showText) lower -= InchesToDots(info.textSize);
  out.HorizontalLine(left, right, v, 3 * m);
  out.HorizontalLine(left, right, lower, 3 * m);
}

}  // namespace

std::optional<std::string> Interleaved25Digits(const TBarInfo& info) {
  std::string digits = BarData(info);
  if (!AllDigits(digits)) return std::nullopt;
  if (info.checkChar) {
    // Weights run from the right, so a zero padded in front later does not disturb them. "1234"
    // sums to 12 + 3 + 6 + 1 = 22, gives check 8 and, being odd in length then, becomes "012348".
    int sum = 0, weight = 3;
    for (auto it = digits.rbegin(); it != digits.rend(); ++it, weight = 4 - weight)
      sum += (*it - '0') * weight;
    digits += char('0' + (10 - sum % 10) % 10);
  }
  if (digits.size() % 2) digits.insert(digits.begin(), '0');
  return digits;
}

bool DrawIntLvBarcode(const TBarInfo& info, BarSymbol& out) {
  std::optional<std::string> digits = Interleaved25Digits(info);
  if (!digits) return false;
  if (info.bearerBars) DrawBearers(info, digits->size(), out);
  int32_t m = info.narrowWidth, x = info.origin.h + m, bottom = LinearBarsBottom(info);
  DrawStartCode(info, x, bottom, out);
  if (info.showText) Draw39HRT(info, *digits, info.origin.h + 4 * m, 9 * m, out);
  for (size_t i = 0; i + 1 < digits->size(); i += 2)
    DrawIntLvBarSymbol(x, (*digits)[i], (*digits)[i + 1], info, bottom, out);
  DrawEndCode(info, x, bottom, out);
  // Start and end patterns take 4 and 5 modules, together one more digit's worth: six digits at 2
  // dots a module give 126 dots.
  out.width = 9 * int64_t(m) * int64_t(digits->size() + 1);
  return true;
}
