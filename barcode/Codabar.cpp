#include "barcode/Codabar.h"

#include <cstring>

#include "barcode/BarGeometry.h"
#include "barcode/Code39.h"

namespace {

constexpr char kOrder[] = "0123456789-$:/.+ABCD";
// Bar, space, bar, space, bar, space, bar; 1 = wide. A narrow gap follows every character.
// The character set of ANSI/AIM BC3 (USS-Codabar).
constexpr const char* kPatterns[20] = {"0000011", "0000110", "0001001", "1100000", "0010010",
                                       "1000010", "0100001", "0100100", "0110000", "1001000",
                                       "0001100", "0011000", "1000101", "1010001", "1010100",
                                       "0010101", "0011010", "0101001", "0001011", "0001110"};

int CodabarIndex(char c) {
  if (c >= 'a' && c <= 'd') c = char(c - 'a' + 'A');
  const char* p = c ? std::strchr(kOrder, c) : nullptr;
  return p ? int(p - kOrder) : -1;
}

bool IsStopLetter(char c) { return CodabarIndex(c) >= 16; }

// Width of one character with its gap, in modules.
int32_t CharacterModules(char c) {
  const char* pattern = kPatterns[CodabarIndex(c)];
  return 8 + 2 * int32_t(std::count(pattern, pattern + 7, '1'));
}

void DrawCodabarSymbol(int32_t& x, int index, const TBarInfo& info, int32_t bottom,
                       BarSymbol& out) {
  const char* pattern = kPatterns[index];
  for (int e = 0; e < 8; ++e) {
    int32_t width = (e < 7 && pattern[e] == '1' ? 3 : 1) * info.narrowWidth;
    if (e % 2 == 0) out.VerticalLine(x, info.origin.v, bottom, width);
    x += width;
  }
}

}  // namespace

std::optional<std::string> CodabarCharacters(const TBarInfo& info) {
  std::string text = BarData(info);
  int sum = 0;
  for (char c : text) {
    if (CodabarIndex(c) < 0) return std::nullopt;
    sum += uint8_t(c);
  }
  if (info.checkChar) {
    char check = char('0' + (10 - sum % 10) % 10);
    size_t at = text.size() >= 2 && IsStopLetter(text.back()) ? text.size() - 1 : text.size();
    text.insert(text.begin() + at, check);
  }
  return text;
}

bool DrawCodaBar(const TBarInfo& info, BarSymbol& out) {
  std::optional<std::string> text = CodabarCharacters(info);
  if (!text) return false;
  if (info.showText) Draw39HRT(info, *text, info.origin.h, 12 * info.narrowWidth, out);
  int32_t x = info.origin.h, bottom = LinearBarsBottom(info);
  for (char c : *text) DrawCodabarSymbol(x, CodabarIndex(c), info, bottom, out);
  // As wide as the characters really are: ":/.+" and A to D take 14 modules, the others 12.
  int64_t modules = 0;
  for (char c : *text) modules += CharacterModules(c);
  out.width = modules * info.narrowWidth;
  return true;
}
