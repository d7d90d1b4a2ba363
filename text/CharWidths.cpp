#include "text/CharWidths.h"

#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <tuple>

#include "platform/QuickDraw.h"

namespace {

using Key = std::tuple<short, short, short>;

struct LastTable {
  Key key{-1, -1, -1};
  const double* widths = nullptr;
};

}  // namespace

const double* CharWidthTable(short font, short size, short face) {
  static std::map<Key, std::unique_ptr<std::array<double, 256>>> tables;
  static LastTable last;
  const Key key{font, size, face};
  if (last.widths && last.key == key) return last.widths;
  auto& table = tables[key];
  if (!table) {
    double advances[256];
    GetCharAdvances(font, size, face, advances);
    table = std::make_unique<std::array<double, 256>>();
    for (int c = 0; c < 256; ++c)
      (*table)[size_t(c)] = IsInvisibleChar(UInt8(c)) ? 0 : std::lround(advances[c] * 10) / 10.0;
  }
  last = {key, table->data()};
  return last.widths;
}

double CharWidthDouble(char c) {
  GrafPtr port = nullptr;
  GetPort(&port);
  if (!port) return 0;
  return CharWidthTable(GetPortTextFont(port), GetPortTextSize(port),
                        GetPortTextFace(port))[UInt8(c)];
}

double TextWidthDouble(const char* text, long first, long count) {
  GrafPtr port = nullptr;
  GetPort(&port);
  if (!port) return 0;
  const double* widths =
      CharWidthTable(GetPortTextFont(port), GetPortTextSize(port), GetPortTextFace(port));
  double sum = 0;
  for (long i = first; i < first + count; ++i) sum += widths[UInt8(text[i])];
  return sum;
}
