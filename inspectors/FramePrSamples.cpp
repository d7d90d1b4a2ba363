/*
 * Draws the dialog's previews with QuickDraw, working straight on the current port's pen and
 * colours. A sample saves that state, clears its ground to white, then sets pattern and colour and
 * strokes or paints, so each step relies on what the one before it left in the port. The border
 * and line samples also write a replaced pattern number back into the record passed in, while the
 * fill sample leaves its record alone.
 */
#include "inspectors/FramePrSamples.h"

#include <algorithm>
#include <cstdlib>

#include "document/CTesseDoc.h"
#include "foundation/LineStyles.h"
#include "foundation/StrongOutlines.h"
#include "inspectors/CPatTable.h"

namespace {

// Saves the pen and both colours, restores them on leaving.
class SavedPen {
 public:
  SavedPen() {
    GetPenState(&pen_);
    GetForeColor(&fore_);
    GetBackColor(&back_);
  }
  ~SavedPen() {
    SetPenState(&pen_);
    RGBForeColor(&fore_);
    RGBBackColor(&back_);
  }
  SavedPen(const SavedPen&) = delete;
  SavedPen& operator=(const SavedPen&) = delete;

 private:
  PenState pen_;
  RGBColor fore_, back_;
};

// Under patOr a pattern's clear bits leave what is already drawn, so a fill that needs a
// background colour must erase with it first; PenNormal ends this mode.
void UsePattern(SInt16 pattern) {
  Pattern pat;
  GetIndPattern(&pat, kFramePatternList, pattern);
  PenPat(&pat);
  PenMode(patOr);
}

// Document colours are indexed from 0, so number 16 reads entry 15; a number outside 1 to 16, or
// no document, gives white instead.
void UseBackColor(CTesseDoc* document, SInt16 color) {
  if (document && color >= 1 && color <= 16) {
    document->GetColors().SetBackColor(SInt16(color - 1), 100);
  } else {
    BackColor(whiteColor);
  }
}

// White ground, the grey shadow rectangle framed in black, in the pane inset by 3.
Rect SampleGround(Rect pane) {
  InsetRect(&pane, 3, 3);
  BackColor(whiteColor);
  EraseRect(&pane);
  Rect shadow{SInt16(pane.top + 35), SInt16(pane.left + 70), SInt16(pane.bottom - 5),
              SInt16(pane.right - 5)};
  const RGBColor grey{0xC000, 0xC000, 0xC000};
  RGBForeColor(&grey);
  PaintRect(&shadow);
  ForeColor(blackColor);
  PenSize(2, 2);
  FrameRect(&shadow);
  PenNormal();
  return pane;
}

}  // namespace

void UseFrameColor(CTesseDoc* document, SInt16 color, SInt16 shade) {
  if (document && color >= 1 && color <= 16)
    document->GetColors().SetColor(SInt16(color - 1), std::clamp<SInt16>(shade, 0, 100), 0);
  else
    ForeColor(blackColor);
}

void DrawColorSwatch(CTesseDoc* document, SInt16 color, SInt16 shade, Rect pane) {
  SavedPen saved;
  PenNormal();
  InsetRect(&pane, 3, 3);
  UseFrameColor(document, color, shade);
  PaintRect(&pane);
}

SInt16 SamplePattern(SInt16 pattern, SInt16 otherwise) {
  return pattern >= 1 && pattern <= kFramePatternCount ? pattern : otherwise;
}

void DrawBorderSample(TFrameInfo& info, Rect pane) {
  SavedPen saved;
  PenNormal();
  // The sign is dropped before the cap: -30 and 30 both give 20, and -4 gives 4.
  const short w = short(std::min(std::abs(int(info.penWidth)), 20));
  const Rect ground = SampleGround(pane);
  Rect r{SInt16(ground.top + 5), SInt16(ground.left + 5), SInt16(ground.bottom - 15),
         SInt16(ground.right - 35)};
  // The background is still white here, so this clears the part of the shadow under the rectangle;
  // unfilled, the shadow shows through.
  if (info.filled) EraseRect(&r);
  info.borderPattern = SamplePattern(info.borderPattern, 1);
  UseFrameColor(info.document, info.borderColor, info.borderShade);
  UsePattern(info.borderPattern);
  const short style = info.lineStyle;
  if (info.top) {
    DrawStyleStrongLine(r.left, r.top, r.right, r.top, style, w, kNoUnderlay, info.left,
                        info.right);
    r.top = SInt16(r.top + w);
  }
  if (info.bottom) {
    // The width is negative for the bottom and right sides, in step with r giving up w at that
    // edge; r ends as the inside left to fill.
    DrawStyleStrongLine(r.left, r.bottom, r.right, r.bottom, style, short(-w), kNoUnderlay,
                        info.left, info.right);
    r.bottom = SInt16(r.bottom - w);
  }
  // Gives the upright sides back the height r lost: with the top at 10 and w at 4, r.top is now 14
  // and the sides start at 10 again. A side not drawn took nothing and adds 0.
  const short up = info.top ? w : 0, down = info.bottom ? w : 0;
  if (info.left) {
    DrawStyleStrongLine(r.left, short(r.top - up), r.left, short(r.bottom + down), style, w,
                        kNoUnderlay, info.top, info.bottom);
    r.left = SInt16(r.left + w);
  }
  if (info.right) {
    DrawStyleStrongLine(r.right, short(r.top - up), r.right, short(r.bottom + down), style,
                        short(-w), kNoUnderlay, info.top, info.bottom);
    r.right = SInt16(r.right - w);
  }
  UsePattern(SamplePattern(info.fillPattern, 2));
  UseFrameColor(info.document, info.fillColor, info.fillShade);
  if (info.filled) {
    UseBackColor(info.document, info.backColor);
    EraseRect(&r);
  }
  PaintRect(&r);
}

void DrawFillSample(const TFillInfo& info, SInt16 pattern, Rect pane) {
  SavedPen saved;
  PenNormal();
  const Rect ground = SampleGround(pane);
  Rect r{SInt16(ground.top + 5), SInt16(ground.left + 5), SInt16(ground.bottom - 15),
         SInt16(ground.right - 50)};
  UsePattern(SamplePattern(pattern, 2));
  UseFrameColor(info.document, info.fillColor, info.fillShade);
  if (info.filled) {
    UseBackColor(info.document, info.backColor);
    EraseRect(&r);
  }
  PaintRect(&r);
  // Drops the fill's pattern and patOr mode, which would otherwise break up the black outline.
  PenNormal();
  ForeColor(blackColor);
  PenSize(2, 2);
  FrameRect(&r);
}

void DrawLineSample(TLineInfo& info, Rect pane) {
  SavedPen saved;
  PenNormal();
  InsetRect(&pane, 3, 3);
  BackColor(whiteColor);
  EraseRect(&pane);
  LineInfo line;
  const SInt16 v = SInt16((pane.top + pane.bottom) / 2);
  line.start = {v, SInt16(pane.left + 7)};
  line.end = {v, SInt16(pane.right - 7)};
  line.penWidth = 10;
  line.lineStyle = info.lineStyle;
  // Menu item 1 is stored code 0; an item of 0 is held at 0, since -1 as a UInt8 would become 255.
  line.startShape = UInt8(std::max(info.startShape - 1, 0));
  line.endShape = UInt8(std::max(info.endShape - 1, 0));
  info.pattern = SamplePattern(info.pattern, 2);
  UseFrameColor(info.document, info.color, info.shade);
  UsePattern(info.pattern);
  DrawStyleDiagonalLine(line, 0, kNoUnderlay);
}
