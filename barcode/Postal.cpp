#include "barcode/Postal.h"

#include <span>

#include "barcode/BarGeometry.h"

namespace {

// Full (1) and half (0) bars of each digit, weights 7, 4, 2, 1, 0. POSTNET and the FIM patterns
// below are those of USPS Publication 25 (Designing Letter and Reply Mail).
constexpr const char* kPostnetPatterns[10] = {"11000", "00011", "00101", "00110", "01001",
                                              "01010", "01100", "10001", "10010", "10100"};
constexpr int32_t kPostnetPitch = PixNumInBarWidth + PixNumInSpWidth;
constexpr int32_t kHalfBarTop = 21;

// FIM bar positions in 1/300 inch.
constexpr int kFimA[] = {0, 19, 75, 131, 150};
constexpr int kFimB[] = {0, 38, 56, 94, 112, 150};
constexpr int kFimC[] = {0, 19, 56, 94, 131, 150};
constexpr double kFimWidth = 0.53, kFimHeight = 0.6333333333333333;

bool ValidPostnet(const std::string& data) {
  size_t n = data.size();
  return (n == 5 || n == 9 || n == 11) && AllDigits(data);
}

void DrawPNetBarSymbol(int32_t& x, int digit, int32_t v, BarSymbol& out) {
  for (const char* bar = kPostnetPatterns[digit]; *bar; ++bar) {
    out.VerticalLine(x, *bar == '1' ? v : v + kHalfBarTop, v + PixNumInHeight, PixNumInBarWidth);
    x += kPostnetPitch;
  }
}

}  // namespace

bool DrawPNetBarcode(const TBarInfo& info, BarSymbol& out) {
  std::string data = BarData(info);
  // Sized by the length alone: five digits unless nine or eleven are given.
  int32_t n = data.size() == 9 || data.size() == 11 ? int32_t(data.size()) : 5;
  out.width = 5 * (n + 1) * kPostnetPitch + PixNumInSpWidth + 2 * PixNumInBarWidth;
  if (!ValidPostnet(data)) return false;
  int32_t v = info.origin.v, x = info.origin.h;
  out.VerticalLine(x, v, v + PixNumInHeight, PixNumInBarWidth);
  x += kPostnetPitch;
  int sum = 0;
  for (char c : data) {
    DrawPNetBarSymbol(x, c - '0', v, out);
    sum += c - '0';
  }
  DrawPNetBarSymbol(x, (10 - sum % 10) % 10, v, out);
  out.VerticalLine(x, v, v + PixNumInHeight, PixNumInBarWidth);
  return true;
}

int64_t PostNetHeight(int16_t res) { return int64_t(PixNumInHeight) * res / gPrintRes; }

void DrawFIMBarCode(const TBarInfo& info, BarSymbol& out) {
  std::span<const int> positions = info.symbology == kBarFimA   ? std::span<const int>(kFimA)
                                   : info.symbology == kBarFimB ? std::span<const int>(kFimB)
                                                                : std::span<const int>(kFimC);
  int32_t v = info.origin.v;
  for (int p : positions)
    out.VerticalLine(int32_t(info.origin.h + gPrintRes * p / 300.0), v,
                     v + InchesToDots(kFimHeight), InchesToDots(0.03));
  out.width = InchesToDots(kFimWidth);
}

int64_t FIMHeight(int16_t res) { return InchesToDots(kFimHeight, res); }

void DrawHorBars(const TBarInfo& info, BarSymbol& out) {
  const double d = gPrintRes / 14.0;
  const double B = info.barHeight * gPrintRes;
  // (d + B) / 2d + 0.5, written so that a whole number of bars comes out exact.
  int count = int(B * 14 / (2.0 * gPrintRes) + 1.0);
  // One bar needs no step between bars.
  double step = count > 1 ? (B - d) / (count - 1) : 0;
  double y = info.origin.v;
  for (int i = 0; i < count; ++i, y = int32_t(y + step))
    out.HorizontalLine(info.origin.h, info.origin.h + gPrintRes, int32_t(y), int32_t(d));
  out.width = gPrintRes;
}
