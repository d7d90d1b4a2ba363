// The barcode renderer: the symbology dispatcher, the symbol rectangle, the size of the
// human-readable text and the placeholder for data that cannot be encoded. Symbols are drawn
// in dots of 288 per inch (gPrintRes) into the current port.
#pragma once
#include <optional>

#include "barcode/BarInfo.h"
#include "barcode/BarSymbol.h"

// The largest picture a symbol may make at 288 dots per inch, upright and turned by its angle:
// a symbol that would make a larger one is refused like data that cannot be encoded, so that a
// damaged record cannot take the memory and time of a huge picture.
constexpr double kMaxBarPixels = 1 << 24;

// Whether a picture `width` by `height` dots, upright and turned by `degrees`, keeps within
// kMaxBarPixels.
bool BarPictureFits(double width, double height, double degrees);

struct BarSymbology;

// A record's symbol built once, for its rectangles at any resolution and its drawing. The
// record is bounded (BoundedBarInfo). `valid` is false for data that cannot be encoded and for
// a symbol over kMaxBarPixels.
struct BarEncoding {
  const BarSymbology* symbology = nullptr;  // null for codes 0 and above 15
  TBarInfo info;
  BarTextRoom room;
  BarSymbol symbol;
  bool valid = false;
};

BarEncoding EncodeBar(const TBarInfo& record, const BarTextRoom& room);
// The symbol rectangle at `res` for a symbol that has a width; nothing when the placeholder is
// to be sized.
std::optional<Rect> EncodedBarRect(const BarEncoding& encoding, int16_t res);
// The symbol rectangle at `res` or the placeholder's, stored in `record`'s symbol rectangle.
Rect EncodedBarFrame(const BarEncoding& encoding, TBarInfo& record, short res, bool checkFont);
// Clips to `frame` and draws the symbol, or the placeholder box of `record` filling the frame:
// 1 when the symbol was drawn.
short DrawEncodedBar(const BarEncoding& encoding, const TBarInfo& record, const Rect& frame);

// The symbol of a record, without a port: false when the data cannot be encoded or the symbol
// is too large. Codes 0 and above 15 give an empty symbol.
bool BuildBarSymbol(const TBarInfo& info, const BarTextRoom& room, BarSymbol& out);
// The symbol rectangle at `res` for valid data; nothing when the placeholder is to be sized.
std::optional<Rect> BarSymbolRect(const TBarInfo& info, int16_t res, const BarTextRoom& room);

// Draws the symbol into the current port at the record's origin: 1 when the data could be
// encoded, 0 when not. The record is left unchanged.
short Draw(TBarInfo& info);
// The symbol rectangle at `res` with the margin all round, also stored in the record. With
// `checkFont` a missing placeholder font falls back to font 21.
Rect GetBarRect(TBarInfo& info, short res, uint8_t checkFont);
// Sets the record's text size, and the room of EAN/UPC digits, from the current port's font
// and text size; without a current port nothing changes.
void GetTextSize(TBarInfo& info);
// The room the last GetTextSize found.
BarTextRoom CurrentTextRoom();
// The symbology's name as the placeholder shows it ("EAN-8 "); empty for codes outside 1 to 15.
void GetBarMark(short code, Str255 name);
// The framed placeholder box naming the symbology, centred in `box`.
void DrawBarPlaceholder(const TBarInfo& info, const Rect& box);

// The record with every double in a range that converts to dots without overflow.
TBarInfo BoundedBarInfo(const TBarInfo& info);
// A record fit to take from outside bytes: a symbology of 1 to 15, a finite angle, and a bar
// height and text size from 0 to the largest that converts to dots.
bool IsSoundBarInfo(const TBarInfo& info);
