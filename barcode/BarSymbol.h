// What a symbology encoder produces: the symbol's bars and its human-readable text, in dots of
// 288 per inch, ready for the one drawing routine. Encoders never touch a port.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// A painted box, half-open: [left, right) x [top, bottom).
struct BarBox {
  int32_t left = 0, top = 0, right = 0, bottom = 0;
  friend bool operator==(const BarBox&, const BarBox&) = default;
};

enum class TextAnchor : uint8_t {
  kCentre,  // centred in the cell
  kLeft,    // left edge at the cell's start
  kRight,   // right edge at the cell's start
};

// One piece of human-readable text. Its left edge is only known once the drawing routine
// has measured it in the port's font.
struct BarText {
  std::string text;  // Mac Roman
  double cellLeft = 0;
  double cellWidth = 0;
  int32_t baseline = 0;
  int32_t size = 0;  // dots
  TextAnchor anchor = TextAnchor::kCentre;
};

// Room the text of an EAN/UPC symbol takes, in inches (set by GetTextSize).
struct BarTextRoom {
  double top = 0;     // above the bars of an add-on, for its digits
  double bottom = 0;  // below the data bars, for the main digits
};

struct BarSymbol {
  std::vector<BarBox> bars;
  std::vector<BarText> texts;
  // The symbol's width in dots, which sizes its rectangle. POSTNET and the EAN-13 family
  // give it from the data's length alone, so it is set even for data they cannot encode;
  // unset, the rectangle is the placeholder's.
  std::optional<int64_t> width;

  // A classic line from (x, top) to (x, bottom) with a pen `width` wide and one dot high.
  void VerticalLine(int32_t x, int32_t top, int32_t bottom, int32_t width) {
    if (width > 0 && bottom >= top) bars.push_back({x, top, x + width, bottom + 1});
  }
  // A classic line from (left, y) to (right, y) with a pen one dot wide and `height` high.
  void HorizontalLine(int32_t left, int32_t right, int32_t y, int32_t height) {
    if (height > 0 && right >= left) bars.push_back({left, y, right + 1, y + height});
  }
  void Text(std::string text, double cellLeft, double cellWidth, int32_t baseline, int32_t size,
            TextAnchor anchor = TextAnchor::kCentre) {
    texts.push_back({std::move(text), cellLeft, cellWidth, baseline, size, anchor});
  }
};
