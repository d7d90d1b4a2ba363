#include "barcode/BarDraw.h"

#include "barcode/BarBitmap.h"
#include "barcode/BarGeometry.h"
#include "platform/QuickDraw.h"

namespace {

// The symbol box in port coordinates after the turn.
Rect TurnedBox(const BarBox& box, const BarTurn& turn) {
  int32_t pv = turn.pivot.v, ph = turn.pivot.h;
  int32_t l = box.left - ph, t = box.top - pv, r = box.right - ph, b = box.bottom - pv;
  int32_t left = l, top = t, right = r, bottom = b;
  switch (((turn.quarters % 4) + 4) % 4) {
    case 1: left = t, right = b, top = -r, bottom = -l; break;
    case 2: left = -r, right = -l, top = -b, bottom = -t; break;
    case 3: left = -b, right = -t, top = l, bottom = r; break;
    default: break;
  }
  return Rect{ClampToShort(top + pv), ClampToShort(left + ph), ClampToShort(bottom + pv), ClampToShort(right + ph)};
}

int32_t TextLeft(const BarText& text, int32_t width) {
  switch (text.anchor) {
    case TextAnchor::kLeft: return int32_t(text.cellLeft);
    case TextAnchor::kRight: return int32_t(text.cellLeft) - width;
    default: return int32_t(text.cellLeft + (text.cellWidth - width) / 2);
  }
}

// Text at a turn: drawn upright into a scratch image in the port's font, then painted turned.
void DrawTurnedText(const Str255 s, int32_t left, int32_t baseline, const BarTurn& turn) {
  GrafPtr port;
  GetPort(&port);
  short font = GetPortTextFont(port), size = GetPortTextSize(port);
  Style face = GetPortTextFace(port);
  FontInfo metrics;
  GetFontInfo(&metrics);
  short width = StringWidth(s), height = short(metrics.ascent + metrics.descent);
  GrafPtr scratch = NewImagePort(std::max<short>(width, 1), std::max<short>(height, 1));
  if (!scratch) return;
  SetPort(scratch);
  SetPortAntialias(scratch, false);
  TextFont(font), TextSize(size), TextFace(face);
  MoveTo(0, metrics.ascent);
  DrawString(s);
  Rect all{0, 0, height, width};
  BarBitmap bitmap = CaptureDarkPixels(scratch, all);
  SetPort(port);
  DisposePort(scratch);
  // The scratch image's top-left is the text's top-left in symbol dots.
  double pivotX = turn.pivot.h - left, pivotY = turn.pivot.v - (baseline - metrics.ascent);
  PaintTurnedBitmap(bitmap, pivotX, pivotY, turn.pivot, 90.0 * turn.quarters);
}

void DrawBarText(const BarText& text, const BarTurn& turn) {
  Str255 s;
  StdToP(text.text, s);
  TextSize(short(text.size));
  int32_t left = TextLeft(text, StringWidth(s));
  if (turn.quarters % 4 == 0) {
    MoveTo(ClampToShort(left), ClampToShort(text.baseline));
    DrawString(s);
  } else {
    DrawTurnedText(s, left, text.baseline, turn);
  }
}

}  // namespace

void DrawBarSymbol(const BarSymbol& symbol, const BarTurn& turn) {
  for (const BarBox& box : symbol.bars) {
    Rect r = TurnedBox(box, turn);
    PaintRect(&r);
  }
  if (symbol.texts.empty()) return;
  GrafPtr port;
  GetPort(&port);
  short size = GetPortTextSize(port);
  for (const BarText& text : symbol.texts) DrawBarText(text, turn);
  TextSize(size);
}
