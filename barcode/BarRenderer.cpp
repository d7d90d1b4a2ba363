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
double gBottom = 0;

constexpr const char* kBarMarks[15] = {"Postnet ",     "",        "",         "",       "",
                                       "Interleaved ", "Code39 ", "Code128 ", "UPC-A ", "UPC-E ",
                                       "EAN-13 ",      "EAN-8 ",  "ISBN ",    "ISSN ",  "Codabar "};
constexpr short kPlaceholderFont = 9;
constexpr short kPlaceholderSize = gPrintRes / 8;
constexpr double kMaxInches = 32767.0 / gPrintRes;

bool KnownSymbology(int16_t code) { return code >= kBarPostnet && code <= kBarCodabar; }

double Bounded(double inches, double limit) {
  return std::isnan(inches) ? 0.0 : std::clamp(inches, -limit, limit);
}

// "Incorrect Data", or "Counter Based" for the data a counter frame starts with.
std::string PlaceholderText(const TBarInfo& info, bool measuring) {
  Str255 name;
  GetBarMark(info.symbology, name);
  Str255 counter;
  StdToP("[Counter]", counter);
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
  copy.angle = std::isfinite(info.angle) ? std::fmod(info.angle, 360.0) : 0.0;
  return copy;
}

bool BuildBarSymbol(const TBarInfo& record, const BarTextRoom& room, BarSymbol& out) {
  TBarInfo info = BoundedBarInfo(record);
  switch (info.symbology) {
    case kBarPostnet: return DrawPNetBarcode(info, out);
    case kBarFimA:
    case kBarFimB:
    case kBarFimC: DrawFIMBarCode(info, out); return true;
    case kBarHorizontal: DrawHorBars(info, out); return true;
    case kBarInterleaved25: return DrawIntLvBarcode(info, out);
    case kBarCode39: return DrawCode39(info, out);
    case kBarCode128: return DrawCode128(info, out);
    case kBarUPC_A: return DrawUPC_ABarCode(info, room, out);
    case kBarUPC_E: return DrawUPC_EBarCode(info, room, out);
    case kBarEAN_13: return DrawEAN_13BarCode(info, room, out);
    case kBarEAN_8: return DrawEAN_8BarCode(info, room, out);
    case kBarISBN:
    case kBarISSN: return Draw_ISSN_ISN_BarCode(info, room, out);
    case kBarCodabar: return DrawCodaBar(info, out);
    default: return true;
  }
}

std::optional<Rect> BarSymbolRect(const TBarInfo& record, int16_t res, const BarTextRoom& room) {
  TBarInfo info = BoundedBarInfo(record);
  switch (info.symbology) {
    case kBarPostnet: return GetPostNetRect(info, res);
    case kBarFimA:
    case kBarFimB:
    case kBarFimC: return GetFIMRect(res);
    case kBarHorizontal: return GetHorBarsRect(info, res);
    case kBarInterleaved25: return GetInt2_5Rect(info, res);
    case kBarCode39: return GetCode39Rect(info, res);
    case kBarCode128: return GetCode128Rect(info, res);
    case kBarUPC_E: return GetUPC_ERect(info, res, room);
    case kBarEAN_8: return GetEAN_8Rect(info, res, room);
    case kBarCodabar: return GetCodaBarRect(info, res);
    case kBarUPC_A:
    case kBarEAN_13:
    case kBarISBN:
    case kBarISSN: return GetUPC_ARect(info, res, room);
    default: return info.symbolRect;
  }
}

short Draw(TBarInfo& info) {
  BarSymbol symbol;
  if (!BuildBarSymbol(info, CurrentTextRoom(), symbol)) return 0;
  DrawBarSymbol(symbol);
  return 1;
}

Rect GetBarRect(TBarInfo& info, short res, uint8_t checkFont) {
  if (!KnownSymbology(info.symbology)) return info.symbolRect;
  std::optional<Rect> rect = BarSymbolRect(info, res, CurrentTextRoom());
  if (!rect) {
    TBarInfo bounded = BoundedBarInfo(info);
    rect = SymbolRect(res, PlaceholderWidth(info, checkFont), InchesToDots(bounded.barHeight, res));
  }
  info.symbolRect = *rect;
  return *rect;
}

void GetTextSize(TBarInfo& info) {
  GrafPtr port;
  GetPort(&port);
  short portSize = GetPortTextSize(port);
  double b = portSize / 72.0;
  double barHeight = BoundedBarInfo(info).barHeight;
  FontInfo metrics;
  TextSize(short(InchesToDots(b)));
  GetFontInfo(&metrics);
  double d = b >= barHeight / 2 ? barHeight / 2 : b;
  // Shrink until the widest character fits 28 bar modules; one dot is as small as text gets.
  const double oneDot = 1.0 / gPrintRes;
  while (metrics.widMax > info.narrowWidth * 7 * gPrintRes / 72 && d > oneDot) {
    d = std::max(d - 10.0 / gPrintRes, oneDot);
    TextSize(short(InchesToDots(d)));
    GetFontInfo(&metrics);
  }
  gTop = 5 * (metrics.ascent + metrics.descent) * 0.25 / gPrintRes;
  gBottom = 5 * metrics.ascent * 0.125 / gPrintRes;
  info.textSize = d;
  TextSize(portSize);
}

BarTextRoom CurrentTextRoom() { return BarTextRoom{gTop, gBottom}; }

void GetBarMark(short code, Str255 name) {
  StdToP(KnownSymbology(code) ? kBarMarks[code - 1] : "", name);
}

void DrawBarPlaceholder(const TBarInfo& info, const Rect& box) {
  Str255 text;
  StdToP(PlaceholderText(info, false), text);
  UText::Save();
  UText::TextAttr(kPlaceholderFont, kPlaceholderSize, normal, false);
  short width = StringWidth(text);
  MoveTo(short(box.left + (box.right - box.left - width) / 2),
         short(box.top + (box.bottom - box.top - kPlaceholderSize) / 2 + kPlaceholderSize));
  DrawString(text);
  FrameRect(&box);
  UText::Restore();
}
