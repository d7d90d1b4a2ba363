// The document's sixteen named colours. Frames, texts and barcodes name a colour by number 1 to
// 16 (the index plus 1, also the item of the colour menus) and draw it through this table at a
// shade. The table is the 608-byte block of the document file; the colour icons of the palettes
// and the four colour menus mirror it.
#pragma once
#include <array>
#include <cstddef>

#include "platform/BigEndian.h"
#include "platform/MacTypes.h"
#include "platform/QuickDraw.h"

// One colour and its name (at most 31 characters in a 32-byte slot): 38 bytes stored.
struct DocColor {
  RGBColor rgb{};
  Str31 name = {0};

  bool operator==(const DocColor& o) const;
};

constexpr size_t kDocColorRecordSize = 38;
constexpr SInt16 kDocColorCount = 16;
constexpr size_t kColorTableSize = kDocColorRecordSize * kDocColorCount;  // 608

void WriteDocColor(be::Writer& w, const DocColor& color);
// False (and *color unchanged) when the bytes run short or the name is longer than 31.
bool ReadDocColor(be::Reader& r, DocColor* color);

// Menus whose items 1 to 16 name the colours: border, fill, fill background, text.
enum : SInt16 {
  kBorderColorMenu = 206,
  kTextColorMenu = 212,
  kFillColorMenu = 219,
  kFillBackColorMenu = 220,
};
// The colour icons of a document: icon base + index.
constexpr SInt16 kDocumentIconBase = 470;
// The palette entry of a colour icon that draws its colour.
constexpr size_t kColorIconSwatchEntry = 1;

class CColor {
 public:
  explicit CColor(SInt16 iconBase);
  CColor(const CColor&) = delete;
  CColor& operator=(const CColor&) = delete;

  // The 608-byte table at a position of an open file (-1: the current mark); a table that does
  // not read whole changes nothing.
  OSErr Read(SInt16 refNum, SInt32 position);
  OSErr Write(SInt16 refNum, SInt32 position);
  void ReadTable(be::Reader& r, bool* ok);
  void WriteTable(be::Writer& w) const;

  // An index outside 0 to 15 reads (or writes) entry 15; GetRGBColor gives white for it.
  void GetDocColor(SInt16 index, DocColor* color) const;
  void GetRGBColor(SInt16 index, RGBColor* color) const;
  void SetRGBColor(SInt16 index, const RGBColor* color);
  void SetNameColor(SInt16 index, ConstStr255Param name);  // only 0 to 15
  void SetStdColor(SInt16 index, const DocColor* color);
  // -1: every entry from the standard table; else that one entry.
  void SetStdAllColor(SInt16 index);

  // The shaded colour as the port's foreground (with `remember` also kept as current) or
  // background; the background leaves greys as they are.
  void SetColor(SInt16 index, SInt16 shade, UInt8 remember);
  void SetBackColor(SInt16 index, SInt16 shade);
  SInt16 GetCurrentColor() const { return itsCurrColor; }
  SInt16 GetCurrentShade() const { return itsCurrShade; }

  // Recolours the in-memory colour icon and names the colour in the colour menus.
  void SetColorIcon(SInt16 index);
  void SetColorAllIcon();

  static const DocColor& StandardColor(SInt16 index);

 private:
  static SInt16 Clamped(SInt16 index) { return index >= 0 && index < kDocColorCount ? index : 15; }

  SInt16 itsIconBase;
  std::array<DocColor, kDocColorCount> itsColors;
  SInt16 itsCurrColor = 0;
  SInt16 itsCurrShade = 100;
};
