// The barcode settings record carried by every barcode-type frame and read by the renderer.
#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/MacTypes.h"

// Symbology codes of TBarInfo::symbology.
enum EBarCodeType : int16_t {
  kBarPostnet = 1,
  kBarFimA = 2,
  kBarFimB = 3,
  kBarFimC = 4,
  kBarHorizontal = 5,
  kBarInterleaved25 = 6,
  kBarCode39 = 7,
  kBarCode128 = 8,
  kBarUPC_A = 9,
  kBarUPC_E = 10,
  kBarEAN_13 = 11,
  kBarEAN_8 = 12,
  kBarISBN = 13,
  kBarISSN = 14,
  kBarCodabar = 15,
};

struct TBarInfo {
  Str255 data = {0};        // Mac Roman text to encode
  double barHeight = 1.0;   // inches
  int16_t narrowWidth = 4;  // bar module, dots at 288 per inch
  int16_t spaceWidth = 4;   // EAN/UPC narrow space, dots
  int16_t charGap = 4;      // Code 39 gap between characters, dots
  double angle = 0.0;       // degrees, counter-clockwise
  int16_t symbology = kBarPostnet;
  uint8_t showText = 1;
  uint8_t outerLeadingDigit = 1;
  uint8_t outerCheckDigit = 1;
  uint8_t showStartStop = 1;
  uint8_t checkChar = 1;
  uint8_t bearerBars = 0;
  uint8_t rebuild = 0;        // the frame's; the renderer ignores it
  uint8_t isbnPrefix = 0;     // ISBN: 0 "977", 1 "978", 2 "979"
  Rect symbolRect;            // written by GetBarRect
  Point origin;               // top-left of the symbol in the drawing
  double textSize = 1.0 / 6;  // inches
};

constexpr size_t kBarInfoSize = 308;

// Field by field, big-endian, exactly kBarInfoSize bytes.
void WriteBarInfo(const TBarInfo& info, std::vector<uint8_t>& out);
// Reads kBarInfoSize bytes from the front of `bytes`; nothing when they are too few.
std::optional<TBarInfo> ReadBarInfo(std::span<const uint8_t> bytes);
