/*
 * Paints a finished symbol into the current port, bars first and text after. Text is placed only
 * here because its width depends on the port's font.
 */
#include "barcode/BarDraw.h"

#include "barcode/BarGeometry.h"
#include "platform/QuickDraw.h"

namespace {

// Text wider than its cell sticks out on both sides when centred. A cell at 100, 28 wide, with
// text 20 wide gives 104.
int32_t TextLeft(const BarText& text, int32_t width) {
  switch (text.anchor) {
    case TextAnchor::kLeft: return int32_t(text.cellLeft);
    case TextAnchor::kRight: return int32_t(text.cellLeft) - width;
    default: return int32_t(text.cellLeft + (text.cellWidth - width) / 2);
  }
}

}  // namespace

void DrawBarSymbol(const BarSymbol& symbol) {
  for (const BarBox& box : symbol.bars) {
    Rect r{ClampToShort(box.top), ClampToShort(box.left), ClampToShort(box.bottom),
           ClampToShort(box.right)};
    PaintRect(&r);
  }
  if (symbol.texts.empty()) return;
  GrafPtr port;
  GetPort(&port);
  short portSize = GetPortTextSize(port);
  for (const BarText& text : symbol.texts) {
    Str255 s;
    StdToP(text.text, s);
    // The size must be set before StringWidth, which measures at the port's current size.
    TextSize(ClampToShort(text.size));
    MoveTo(ClampToShort(TextLeft(text, StringWidth(s))), ClampToShort(text.baseline));
    DrawString(s);
  }
  TextSize(portSize);
}
