// A style sheet and its parts: the character values (in the order of a style run's values),
// the paragraph values, the rules above and below a paragraph and the tab stops. Each record
// has a stored image of its exact size, written field by field, big-endian, 2-byte packed;
// `TTabSheet` is also the tab block inside a paragraph block.
#pragma once
#include <array>
#include <cstdint>

#include "platform/MacTypes.h"

struct TChars {
  SInt16 superSub = 0;  // -1 superscript, 1 subscript, 0 none
  SInt16 smallCaps = 0;
  SInt16 font = 0;
  SInt16 size = 0;
  SInt16 face = 0;
  SInt16 color = 0;  // document colour number
  SInt16 shade = 0;  // percent
  SInt16 kerning = 0;
  SInt16 tracking = 0;
  SInt16 baseline = 0;
  SInt16 effect1 = 0;
  SInt16 effect2 = 0;
  friend bool operator==(const TChars&, const TChars&) = default;
};

struct TParagraph {
  SInt16 leftIndent = 0;  // of every line after the first
  SInt16 rightIndent = 0;
  SInt16 firstIndent = 0;
  SInt16 leading = 0;      // 0 automatic
  SInt16 stepLeading = 0;  // 3 one and a half lines, 4 double
  SInt16 spaceBefore = 0;
  SInt16 spaceAfter = 0;
  UInt8 keepWithNext = 0;
  UInt8 keepTogether = 0;
  SInt16 alignment = 1;  // 1 left, 2 centre, 3 right, 4 and 5 justified
  friend bool operator==(const TParagraph&, const TParagraph&) = default;
};

struct TRulers {
  UInt8 on = 0;
  SInt16 widthMode = 2;  // 2 the extent of the text of the first or last line
  float leftOffset = 0;
  float rightOffset = 0;
  SInt16 position = 0;  // percent of the space before or after
  SInt16 lineStyle = 0;
  SInt16 penWidth = 0;
  SInt16 color = 0;  // 1-based document colour number
  SInt16 shade = 100;
  friend bool operator==(const TRulers&, const TRulers&) = default;
};

struct TTabStop {
  SInt16 position = -1;  // points; -1 unused
  UInt8 kind = 0;        // low three bits: 0 left, 1 right, 2 centre
  UInt8 fill = 0;        // Mac Roman; 0 none
  friend bool operator==(const TTabStop&, const TTabStop&) = default;
};

struct TTabSheet {
  UInt8 tabsSet = 0;  // the stops replace the default tab spacing
  UInt8 reserved = 0;
  std::array<TTabStop, 16> stops{};
  friend bool operator==(const TTabSheet&, const TTabSheet&) = default;
};

struct TSheetStruct {
  Str31 name = {0};
  SInt32 number = 0;
  TChars chars;
  TParagraph parag;
  TRulers above;
  TRulers below;
  TTabSheet tabs;
  Str31 nextName = {0};
};

constexpr SInt32 kTCharsSize = 24;
constexpr SInt32 kTParagraphSize = 18;
constexpr SInt32 kTRulersSize = 22;
constexpr SInt32 kTTabSheetSize = 66;
constexpr SInt32 kTSheetStructSize = 220;

void WriteTTabSheet(uint8_t* image, const TTabSheet& tabs);
TTabSheet ReadTTabSheet(const uint8_t* image);
void WriteTSheetStruct(uint8_t* image, const TSheetStruct& sheet);
TSheetStruct ReadTSheetStruct(const uint8_t* image);
