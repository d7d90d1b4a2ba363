/*
 * Converts data to a Code 39 character string, draws each character as nine bars and spaces, and
 * supplies the text row and bar bottom that other linear symbologies share. The string is settled
 * first, so data outside the set leaves the output untouched. Bars, text and width then all work
 * from that one string, stars and check character included, and so agree on the count.
 */
#include "barcode/Code39.h"

#include <cstring>

#include "barcode/BarGeometry.h"

namespace {

// Table order; a character's check value is its place in kValueOrder. The patterns and the
// check values are those of ISO/IEC 16388 (Code 39).
constexpr char kTableOrder[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. *$/+%";
// Leaves out the star, so a star in the data finds no value, and the characters after it rank one
// lower than in kTableOrder: "$" is 39 here and 40 there.
constexpr char kValueOrder[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%";
// Bar, space, bar, space, bar, space, bar, space, bar; 1 = wide.
constexpr const char* kCode39Patterns[44] = {
    "000110100", "100100001", "001100001", "101100000", "000110001", "100110000", "001110000",
    "000100101", "100100100", "001100100", "100001001", "001001001", "101001000", "000011001",
    "100011000", "001011000", "000001101", "100001100", "001001100", "000011100", "100000011",
    "001000011", "101000010", "000010011", "100010010", "001010010", "000000111", "100000110",
    "001000110", "000010110", "110000001", "011000001", "111000000", "010010001", "110010000",
    "011010000", "010000101", "110000100", "011000100", "010010100", "010101000", "010100010",
    "010001010", "000101010"};

int IndexIn(const char* table, char c) {
  // strchr would match a zero character to the table's terminator and give an index past the last
  // character, so zero is refused first.
  const char* p = c ? std::strchr(table, c) : nullptr;
  return p ? int(p - table) : -1;
}

void DrawCode39Symbol(int32_t& x, char c, const TBarInfo& info, int32_t bottom, BarSymbol& out) {
  // The index is not tested for -1, so c must be in kTableOrder; Code39Characters lets only such
  // characters through.
  const char* pattern = kCode39Patterns[IndexIn(kTableOrder, c)];
  for (int e = 0; e < 9; ++e) {
    int32_t width = (pattern[e] == '1' ? 2 : 1) * info.narrowWidth;
    if (e % 2 == 0) out.VerticalLine(x, info.origin.v, bottom, width);
    x += width;
  }
  x += info.charGap;
}

}  // namespace

int32_t LinearBarsBottom(const TBarInfo& info) {
  int32_t bottom = info.origin.v + InchesToDots(info.barHeight);
  return info.showText ? bottom - InchesToDots(info.textSize) : bottom;
}

std::optional<std::string> Code39Characters(const TBarInfo& info) {
  std::string text;
  int sum = 0;
  for (char c : BarData(info)) {
    if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    // A star inside the data would read as the end of the symbol.
    int value = IndexIn(kValueOrder, c);
    if (value < 0) return std::nullopt;
    sum += value;
    text += c;
  }
  // "AB" sums to 10 + 11 = 21, which is "L", so the result is "*ABL*".
  if (info.checkChar) text += kValueOrder[sum % 43];
  return "*" + text + "*";
}

bool DrawCode39(const TBarInfo& info, BarSymbol& out) {
  std::optional<std::string> text = Code39Characters(info);
  if (!text) return false;
  int32_t n = int32_t(text->size());
  if (info.showText) {
    // The two stars make n at least 2, so the division cannot meet zero.
    int32_t cell = (info.charGap + 12 * info.narrowWidth * n) / n + 3;
    Draw39HRT(info, *text, info.origin.h, cell, out);
  }
  int32_t x = info.origin.h, bottom = LinearBarsBottom(info);
  for (char c : *text) DrawCode39Symbol(x, c, info, bottom, out);
  // Six narrow elements and three wide ones of two modules make 12 modules a character. The gap
  // after the last character is not counted, hence n - 1.
  out.width = info.charGap * int64_t(n - 1) + 12 * int64_t(info.narrowWidth) * n;
  return true;
}

void Draw39HRT(const TBarInfo& info, const std::string& text, int32_t start, int32_t cell,
               BarSymbol& out) {
  int32_t baseline = info.origin.v + InchesToDots(info.barHeight);
  int32_t size = InchesToDots(info.textSize);
  for (size_t i = 0; i < text.size(); ++i) {
    bool end = i == 0 || i + 1 == text.size();
    if (!end || info.showStartStop)
      out.Text(text.substr(i, 1), start + int32_t(i) * cell, cell, baseline, size);
  }
}
