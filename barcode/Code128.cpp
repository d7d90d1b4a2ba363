/*
 * Turns a length-prefixed byte string into Code 128 bars, with a row of text under them if asked.
 * The bytes first become a complete list of symbol values, so invalid data is refused before
 * anything is drawn. The list then goes through one drawing routine, symbol by symbol, followed by
 * the stop symbol and its closing bar. A horizontal position passed by reference runs through
 * these steps, so they must be called from left to right.
 */
#include "barcode/Code128.h"

#include "barcode/BarGeometry.h"
#include "barcode/Code39.h"

namespace {

// Bar, space, bar, space, bar, space widths in modules of the values 0 to 106: ISO/IEC 15417
// (Code 128), table 1.
constexpr const char* kCode128Patterns[107] = {
    "212222", "222122", "222221", "121223", "121322", "131222", "122213", "122312", "132212",
    "221213", "221312", "231212", "112232", "122132", "122231", "113222", "123122", "123221",
    "223211", "221132", "221231", "213212", "223112", "312131", "311222", "321122", "321221",
    "312212", "322112", "322211", "212123", "212321", "232121", "111323", "131123", "131321",
    "112313", "132113", "132311", "211313", "231113", "231311", "112133", "112331", "132131",
    "113123", "113321", "133121", "313121", "211331", "231131", "213113", "213311", "213131",
    "311123", "311321", "331121", "312113", "312311", "332111", "314111", "221411", "431111",
    "111224", "111422", "121124", "121421", "141122", "141221", "112214", "112412", "122114",
    "122411", "142112", "142211", "241211", "221114", "413111", "241112", "134111", "111242",
    "121142", "121241", "114212", "124112", "124211", "411212", "421112", "421211", "212141",
    "214121", "412121", "111143", "111341", "131141", "114113", "114311", "411113", "411311",
    "113141", "114131", "311141", "411131", "211412", "211214", "211232", "233111"};

// Less 32, these bytes are the symbol values 99 to 101 and 103 to 105, so a set change needs no
// table of its own.
constexpr uint8_t kCodeC = 131, kCodeB = 132, kCodeA = 133, kStartA = 135, kStartB = 136,
                  kStartC = 137;
constexpr int kStopValue = 106;

bool IsDigit(uint8_t b) { return b >= '0' && b <= '9'; }

// Even elements are bars; odd ones only move x. The six widths of a pattern add up to 11 modules,
// the figure the width formulas count per symbol.
void DrawCode128Symbol(int32_t& x, int value, const TBarInfo& info, int32_t bottom,
                       BarSymbol& out) {
  const char* widths = kCode128Patterns[value];
  for (int e = 0; e < 6; ++e) {
    int32_t width = (widths[e] - '0') * info.narrowWidth;
    if (e % 2 == 0) out.VerticalLine(x, info.origin.v, bottom, width);
    x += width;
  }
}

// The final bar that completes the stop symbol.
void DrawTrailSymbol(int32_t& x, const TBarInfo& info, int32_t bottom, BarSymbol& out) {
  out.VerticalLine(x, info.origin.v, bottom, 2 * info.narrowWidth);
  x += 2 * info.narrowWidth;
}

void DrawCode128_HRT(const TBarInfo& info, size_t symbolCount, BarSymbol& out) {
  const unsigned char* data = info.data;
  int32_t symbolWidth = info.narrowWidth * (11 * int32_t(symbolCount) + 13);
  // Needs at least one data byte, which DrawCode128 ensures by returning early on empty data.
  // Function and code-set bytes take a cell too.
  int32_t cell = symbolWidth / data[0];
  int32_t baseline = info.origin.v + InchesToDots(info.barHeight);
  for (int i = 0; i < data[0]; ++i)
    out.Text(std::string(1, char(data[i + 1])), info.origin.h + i * cell, cell, baseline,
             InchesToDots(info.textSize));
}

}  // namespace

std::optional<std::vector<int>> InputStr2BarStr(const TBarInfo& info) {
  std::vector<uint8_t> bytes{kStartB};
  bytes.insert(bytes.end(), info.data + 1, info.data + 1 + info.data[0]);
  enum class Set { kNone, kA, kB, kC } set = Set::kNone;
  std::vector<int> values;
  for (size_t i = 0; i < bytes.size(); ++i) {
    uint8_t b = bytes[i];
    int value;
    // A switch byte is taken here only when it changes the set. Repeated in set A or B it falls
    // through to the plain b - 32, so 132 in set B still gives value 100; repeated in set C it is
    // refused as a non-digit.
    if ((b == kCodeC || b == kStartC) && set != Set::kC) {
      set = Set::kC, value = b - 32;
    } else if ((b == kCodeA || b == kStartA) && set != Set::kA) {
      set = Set::kA, value = b - 32;
    } else if ((b == kCodeB || b == kStartB) && set != Set::kB) {
      set = Set::kB, value = b - 32;
    } else if (set == Set::kC) {
      // Set C holds only digit pairs; anything else would be read as other digits.
      if (!IsDigit(b) || i + 1 >= bytes.size() || !IsDigit(bytes[i + 1])) return std::nullopt;
      value = 10 * (b - '0') + (bytes[++i] - '0');
    } else if (set == Set::kA && b < 32) {
      value = b + 64;
    } else {
      value = b - 32;
    }
    // In set B a control byte comes out negative, and bytes from 138 up reach the stop value or
    // beyond; either refuses the whole string.
    if (value < 0 || value >= kStopValue) return std::nullopt;
    values.push_back(value);
  }
  int32_t sum = values[0];
  for (size_t i = 1; i < values.size(); ++i) sum = (sum + values[i] * int32_t(i)) % 103;
  // The remainder is taken again because the loop does not run for a lone start symbol, which
  // leaves 104. For the data "A" the values are 104 and 33, so the check is 137 % 103 = 34.
  values.push_back(sum % 103);
  return values;
}

namespace {

// An empty text is sized as the start symbol before the stop, and drawn as the placeholder.
int64_t Code128Width(const TBarInfo& info, size_t symbols) {
  return info.narrowWidth * (11 * int64_t(symbols) + 13);
}

}  // namespace

bool DrawCode128(const TBarInfo& info, BarSymbol& out) {
  if (info.data[0] == 0) {
    out.width = Code128Width(info, 1);
    return false;
  }
  std::optional<std::vector<int>> values = InputStr2BarStr(info);
  if (!values) return false;
  int32_t x = info.origin.h, bottom = LinearBarsBottom(info);
  for (int value : *values) DrawCode128Symbol(x, value, info, bottom, out);
  DrawCode128Symbol(x, kStopValue, info, bottom, out);
  DrawTrailSymbol(x, info, bottom, out);
  if (info.showText) DrawCode128_HRT(info, values->size(), out);
  // The count includes the start and check symbols. "A" gives three values and 11 * 3 + 13 = 46
  // modules, the 13 being the stop symbol's 11 and the final bar's 2.
  out.width = Code128Width(info, values->size());
  return true;
}
