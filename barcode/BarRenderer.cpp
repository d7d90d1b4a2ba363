/*
 * Turns a barcode record into bars, text and a rectangle by looking its code up in one table of
 * encoders and height functions. EncodeBar does this once, and the rectangle and drawing functions
 * read its result, so that they agree on one symbol. GetTextSize has to run before an encoding
 * that takes its room from CurrentTextRoom, because it leaves that room in two variables shared by
 * the whole program. Data that cannot be encoded gets a framed placeholder from DrawEncodedBar,
 * while Draw paints nothing for it.
 */
#include "barcode/BarRenderer.h"

#include <cmath>

#include "barcode/BarDraw.h"
#include "barcode/BarGeometry.h"
#include "barcode/Codabar.h"
#include "barcode/Code128.h"
#include "barcode/Code39.h"
#include "barcode/EanUpc.h"
#include "barcode/Interleaved25.h"
#include "barcode/Postal.h"
#include "foundation/TextCompare.h"
#include "foundation/UText.h"
#include "platform/QuickDraw.h"

namespace {

// Room above add-on bars and below data bars for EAN/UPC digits, inches; set by GetTextSize.
double gTop = 0;
// Both stay 0 until the first GetTextSize and then hold the room of the last record measured,
// whichever record is encoded next.
double gBottom = 0;

constexpr short kPlaceholderFont = 9;
// 36 dots, an eighth of an inch.
constexpr short kPlaceholderSize = gPrintRes / 8;
// About 113.8 inches, the most that still fits a 16-bit coordinate at 288 dots per inch.
constexpr double kMaxInches = 32767.0 / gPrintRes;

using BuildFunction = bool (*)(const TBarInfo&, const BarTextRoom&, BarSymbol&);
using HeightFunction = int64_t (*)(const TBarInfo&, int16_t res, const BarTextRoom&);

}  // namespace

// What the renderer knows of one symbology: its code, the name its placeholder shows, the
// encoder that builds its symbol (and its width) and the height of its rectangle at a
// resolution.
struct BarSymbology {
  int16_t code;
  // Ends in a blank where it is not empty, since the placeholder's wording is appended directly.
  const char* mark;
  BuildFunction build;
  // In units of the resolution passed in, unlike the symbol's width, which stays in dots of 288
  // per inch.
  HeightFunction height;
};

namespace {

int64_t BarsHeight(const TBarInfo& info, int16_t res, const BarTextRoom&) {
  return InchesToDots(info.barHeight, res);
}

// Each entry carries its own code and is found by it, so the order is free. The lambdas fit
// encoders with fewer parameters to the common signature; those for FIM and horizontal bars add
// the true, as these encoders report no failure.
constexpr BarSymbology kSymbologies[] = {
    {kBarPostnet, "Postnet ", [](auto& i, auto&, auto& o) { return DrawPNetBarcode(i, o); },
     [](auto&, int16_t res, auto&) { return PostNetHeight(res); }},
    {kBarFimA, "", [](auto& i, auto&, auto& o) { return DrawFIMBarCode(i, o), true; },
     [](auto&, int16_t res, auto&) { return FIMHeight(res); }},
    {kBarFimB, "", [](auto& i, auto&, auto& o) { return DrawFIMBarCode(i, o), true; },
     [](auto&, int16_t res, auto&) { return FIMHeight(res); }},
    {kBarFimC, "", [](auto& i, auto&, auto& o) { return DrawFIMBarCode(i, o), true; },
     [](auto&, int16_t res, auto&) { return FIMHeight(res); }},
    {kBarHorizontal, "", [](auto& i, auto&, auto& o) { return DrawHorBars(i, o), true; },
     BarsHeight},
    {kBarInterleaved25, "Interleaved ",
     [](auto& i, auto&, auto& o) { return DrawIntLvBarcode(i, o); }, BarsHeight},
    {kBarCode39, "Code39 ", [](auto& i, auto&, auto& o) { return DrawCode39(i, o); }, BarsHeight},
    {kBarCode128, "Code128 ", [](auto& i, auto&, auto& o) { return DrawCode128(i, o); },
     BarsHeight},
    {kBarUPC_A, "UPC-A ", DrawUPC_ABarCode, EanHeight},
    {kBarUPC_E, "UPC-E ", DrawUPC_EBarCode, EanHeight},
    {kBarEAN_13, "EAN-13 ", DrawEAN_13BarCode, EanHeight},
    {kBarEAN_8, "EAN-8 ", DrawEAN_8BarCode, EanHeight},
    {kBarISBN, "ISBN ", Draw_ISSN_ISN_BarCode, EanHeight},
    {kBarISSN, "ISSN ", Draw_ISSN_ISN_BarCode, EanHeight},
    {kBarCodabar, "Codabar ", [](auto& i, auto&, auto& o) { return DrawCodaBar(i, o); },
     BarsHeight},
};

const BarSymbology* Find(int16_t code) {
  for (const BarSymbology& s : kSymbologies)
    if (s.code == code) return &s;
  return nullptr;
}

// NaN needs its own test because clamp would pass it through, and converting it to an integer is
// undefined.
double Bounded(double inches, double limit) {
  return std::isnan(inches) ? 0.0 : std::clamp(inches, -limit, limit);
}

// "Incorrect Data", or "Counter Based" for the data a counter frame starts with.
std::string PlaceholderText(const TBarInfo& info, bool measuring) {
  Str255 name;
  GetBarMark(info.symbology, name);
  Str255 counter;
  StdToP("[Counter]", counter);
  // Measuring leaves the counter wording out, so the box is sized for "Incorrect Data" in both
  // cases.
  bool isCounter = !measuring && EqualString(info.data, counter, false, false);
  return PToStd(name) + (isCounter ? "Counter Based" : "Incorrect Data");
}

int32_t PlaceholderWidth(const TBarInfo& info, bool checkFont) {
  Str255 text;
  StdToP(PlaceholderText(info, true), text);
  UText::Save();
  UText::TextAttr(kPlaceholderFont, kPlaceholderSize, normal, checkFont);
  int32_t width = StringWidth(text);
  UText::Restore();
  return width;
}

}  // namespace

TBarInfo BoundedBarInfo(const TBarInfo& info) {
  TBarInfo copy = info;
  copy.barHeight = Bounded(info.barHeight, kMaxInches);
  copy.textSize = Bounded(info.textSize, kMaxInches);
  // The remainder keeps the sign: -450 degrees becomes -90.
  copy.angle = std::isfinite(info.angle) ? std::fmod(info.angle, 360.0) : 0.0;
  return copy;
}

bool IsSoundBarInfo(const TBarInfo& info) {
  auto inches = [](double v) { return v >= 0 && v <= kMaxInches; };  // false for NaN
  return Find(info.symbology) && std::isfinite(info.angle) && inches(info.barHeight) &&
         inches(info.textSize);
}

// Works in doubles, so that huge sizes cannot overflow. 4000 by 4000 dots is 16,000,000 and fits
// upright, but at 45 degrees the bounding box holds about 32,000,000, over the limit of
// 16,777,216. A NaN fails the comparison and so does not fit.
bool BarPictureFits(double width, double height, double degrees) {
  double w = std::abs(width), h = std::abs(height);
  double rad = degrees * M_PI / 180, c = std::abs(std::cos(rad)), s = std::abs(std::sin(rad));
  return w * h <= kMaxBarPixels && (w * c + h * s) * (w * s + h * c) <= kMaxBarPixels;
}

BarEncoding EncodeBar(const TBarInfo& record, const BarTextRoom& room) {
  BarEncoding e{Find(record.symbology), BoundedBarInfo(record), room, {}};
  if (!e.symbology) {
    e.valid = true;  // codes 0 and above 15: an empty symbol
    return e;
  }
  e.valid = e.symbology->build(e.info, room, e.symbol);
  // The size is tested even when the encoder failed, as the width may be set all the same.
  if (e.symbol.width &&
      !BarPictureFits(double(*e.symbol.width), double(e.symbology->height(e.info, gPrintRes, room)),
                      e.info.angle)) {
    // Clearing the symbol also clears its width, which makes EncodedBarRect return nothing and the
    // frame take the placeholder's size.
    e.symbol = BarSymbol{};
    e.valid = false;
  }
  return e;
}

std::optional<Rect> EncodedBarRect(const BarEncoding& e, int16_t res) {
  // With no table entry there is no height to compute, so the rectangle already in the record
  // stands.
  if (!e.symbology) return e.info.symbolRect;
  if (!e.symbol.width) return std::nullopt;
  return SymbolRect(res, *e.symbol.width, e.symbology->height(e.info, res, e.room));
}

// The placeholder's text width is measured in dots and scaled by SymbolRect like a symbol's width,
// while its height follows the bar height.
Rect EncodedBarFrame(const BarEncoding& e, TBarInfo& record, short res, bool checkFont) {
  std::optional<Rect> rect = EncodedBarRect(e, res);
  if (!rect)
    rect =
        SymbolRect(res, PlaceholderWidth(record, checkFont), InchesToDots(e.info.barHeight, res));
  record.symbolRect = *rect;
  return *rect;
}

// The clip stays changed afterwards, so a caller that needs the old one must save it. Bars are
// already at the origin the record had when it was encoded; moving the record later does not move
// them.
short DrawEncodedBar(const BarEncoding& e, const TBarInfo& record, const Rect& frame) {
  ClipRect(&frame);
  if (!e.valid) {
    DrawBarPlaceholder(record, frame);
    return 0;
  }
  DrawBarSymbol(e.symbol);
  return 1;
}

bool BuildBarSymbol(const TBarInfo& record, const BarTextRoom& room, BarSymbol& out) {
  BarEncoding e = EncodeBar(record, room);
  out = std::move(e.symbol);
  return e.valid;
}

std::optional<Rect> BarSymbolRect(const TBarInfo& record, int16_t res, const BarTextRoom& room) {
  return EncodedBarRect(EncodeBar(record, room), res);
}

// Leaves the clip alone.
short Draw(TBarInfo& info) {
  BarEncoding e = EncodeBar(info, CurrentTextRoom());
  if (!e.valid) return 0;
  DrawBarSymbol(e.symbol);
  return 1;
}

Rect GetBarRect(TBarInfo& info, short res, uint8_t checkFont) {
  // An unknown code returns before anything is encoded or stored.
  if (!Find(info.symbology)) return info.symbolRect;
  return EncodedBarFrame(EncodeBar(info, CurrentTextRoom()), info, res, checkFont != 0);
}

void GetTextSize(TBarInfo& info) {
  GrafPtr port;
  GetPort(&port);
  if (!port) return;  // nothing to measure with: the record keeps its text size
  short portSize = GetPortTextSize(port);
  // Points to inches: a text size of 18 gives 0.25, which is 72 dots.
  double b = portSize / 72.0;
  double barHeight = BoundedBarInfo(info).barHeight;
  FontInfo metrics;
  TextSize(short(InchesToDots(b)));
  GetFontInfo(&metrics);
  // Text may take at most half the bar height.
  double d = b >= barHeight / 2 ? barHeight / 2 : b;
  // Shrink until the widest character fits 28 bar modules; one dot is as small as text gets.
  const double oneDot = 1.0 / gPrintRes;
  // The limit works out as 28 times the narrow width, 112 dots for a width of 4. Each step takes
  // off 10 dots, and the floor of one dot ends the loop even when the narrow width is 0 or
  // negative.
  while (metrics.widMax > info.narrowWidth * 7 * gPrintRes / 72 && d > oneDot) {
    d = std::max(d - 10.0 / gPrintRes, oneDot);
    TextSize(short(InchesToDots(d)));
    GetFontInfo(&metrics);
  }
  // The factors come to 5/4 of ascent plus descent above, and 5/8 of the ascent below.
  gTop = 5 * (metrics.ascent + metrics.descent) * 0.25 / gPrintRes;
  gBottom = 5 * metrics.ascent * 0.125 / gPrintRes;
  info.textSize = d;
  TextSize(portSize);
}

BarTextRoom CurrentTextRoom() { return BarTextRoom{gTop, gBottom}; }

void GetBarMark(short code, Str255 name) {
  const BarSymbology* s = Find(code);
  StdToP(s ? s->mark : "", name);
}

void DrawBarPlaceholder(const TBarInfo& info, const Rect& box) {
  Str255 text;
  StdToP(PlaceholderText(info, false), text);
  UText::Save();
  UText::TextAttr(kPlaceholderFont, kPlaceholderSize, normal, false);
  short width = StringWidth(text);
  // MoveTo sets the baseline, hence the text size added after centring: in a box 100 high it lies
  // (100 - 36) / 2 + 36 = 68 below the top.
  MoveTo(short(box.left + (box.right - box.left - width) / 2),
         short(box.top + (box.bottom - box.top - kPlaceholderSize) / 2 + kPlaceholderSize));
  DrawString(text);
  FrameRect(&box);
  UText::Restore();
}
