/*
 * Previews an address block by writing the field names where the values would go. DrawSelf and
 * DrawQuickAddress both end in DrawInside, which saves the port's text, colour, pen and clip
 * settings, draws, and restores them. DrawPreview walks the fields in order with a running
 * position, after DrawPostnet has put sample bars on top when postal is on.
 */
#include "inspectors/CQAPane.h"

#include <string>

#include "database/FieldCatalogue.h"
#include "foundation/ColorPenState.h"
#include "foundation/UText.h"
#include "platform/MacRoman.h"
#include "platform/QuickDraw.h"
#include "platform/Regions.h"

namespace {

constexpr RGBColor kPreviewWhite = {0xFFFF, 0xFFFF, 0xFFFF};
constexpr RGBColor kPreviewBlue = {0, 0, 0xFFFF};
constexpr char kSampleDigits[] = "12345678912";
constexpr SInt16 kBarHeight = 5;
constexpr SInt16 kShortBarDrop = 3;
// The standard POSTNET code: five bars per digit, 1 a full bar.
constexpr UInt8 kPNbars[10][5] = {{1, 1, 0, 0, 0}, {0, 0, 0, 1, 1}, {0, 0, 1, 0, 1},
                                  {0, 0, 1, 1, 0}, {0, 1, 0, 0, 1}, {0, 1, 0, 1, 0},
                                  {0, 1, 1, 0, 0}, {1, 0, 0, 0, 1}, {1, 0, 0, 1, 0},
                                  {1, 0, 1, 0, 0}};

}  // namespace

CQAPane::CQAPane(LayoutStream& stream) : CThreeDPanel(stream) {
  StdToP(kSampleDigits, itsSampleBars.data);
  itsSampleBars.barHeight = kBarHeight;
  itsSampleBars.narrowWidth = 1;
  itsSampleBars.spaceWidth = 1;
}

void CQAPane::DrawSelf() {
  CThreeDPanel::DrawSelf();
  DrawInside();
}

// Takes the drawing focus itself, as no update has set it up, and leaves out the panel's own
// frame.
void CQAPane::DrawQuickAddress() {
  if (FocusDraw()) DrawInside();
}

void CQAPane::DrawInside() {
  Rect frame;
  if (!CalcLocalFrameRect(frame)) return;
  UText::Save();
  TColorPenState colors;
  GetColorAndPenState(&colors);
  RgnHandle clip = NewRgn();
  GetClip(clip);
  TextFont(3);
  TextSize(9);
  TextFace(0);
  PenNormal();
  RGBForeColor(&kPreviewBlue);
  RGBBackColor(&kPreviewWhite);
  InsetRect(&frame, 3, 3);
  ClipRect(&frame);
  EraseRect(&frame);
  DrawPreview();
  SetClip(clip);
  DisposeRgn(clip);
  SetColorAndPenState(&colors, true);
  UText::Restore();
}

void CQAPane::DrawPreview() {
  Rect area;
  if (!CalcLocalFrameRect(area)) return;
  InsetRect(&area, 10, 10);
  MoveTo(area.left, area.top);
  if (itsQuickAddress.postal) {
    itsSampleBars.origin = {area.top, area.left};
    DrawPostnet();
    area.top = SInt16(area.top + kBarHeight);
  }
  FontInfo info;
  GetFontInfo(&info);
  const SInt16 line = SInt16(info.ascent + info.descent + info.leading);
  SInt16 v = SInt16(area.top + line);
  SInt16 h = area.left;
  bool placed = false;
  for (short i = 0; i < kQuickAddressFields; ++i) {
    Str255 name;
    BaseFieldID2Name(QuickAddressFieldID(i), name, false, false);
    Str255 text;
    StdToP(PToStd(name) + " ", text);
    const bool startsLine = itsQuickAddress.newLine[i] != 0;
    if (itsQuickAddress.shown[i]) {
      if (startsLine) {
        // The first name placed stays on the first line even when its field is set to start one.
        if (placed) v = SInt16(v + line);
        h = area.left;
      }
      MoveTo(h, v);
      DrawString(text);
      h = SInt16(h + StringWidth(text));
      placed = true;
      continue;
    }
    // A hidden field that starts a line still takes that line unless skipEmpty is on. With field 1
    // hidden between fields 0 and 2, all starting lines, field 2 lands on the third line, or on
    // the second with skipEmpty.
    if (!itsQuickAddress.skipEmpty && startsLine) {
      if (i > 0) v = SInt16(v + line);
      h = area.left;
      placed = true;
    }
    if (!itsQuickAddress.closeUp) h = SInt16(h + StringWidth(text));
  }
}

void CQAPane::DrawPostnet() {
  const Point origin = itsSampleBars.origin;
  SInt16 h = origin.h;
  MoveTo(h, origin.v);
  LineTo(h, SInt16(origin.v + kBarHeight - 1));
  h = SInt16(h + 3);
  short sum = 0;
  for (short i = 1; i <= itsSampleBars.data[0]; ++i) {
    const unsigned char c = itsSampleBars.data[i];
    const short digit = c >= '0' && c <= '9' ? short(c - '0') : 0;
    sum = short(sum + digit);
    DrawPreviewBarSymbol(digit, h);
  }
  // The check digit brings the sum to a multiple of ten. The sample digits add up to 48, so it is
  // 2; the outer remainder turns 10 into 0 when the sum already is a multiple.
  const short check = short((10 - sum % 10) % 10);
  DrawPreviewBarSymbol(check, h);
  h = SInt16(h + 1);
  MoveTo(h, origin.v);
  LineTo(h, SInt16(origin.v + kBarHeight - 1));
  MoveTo(origin.h, origin.v);
}

// Draws one digit and moves h past it: five bars at a step of 2 and 1 extra make 11 pixels.
void CQAPane::DrawPreviewBarSymbol(short digit, SInt16& h) {
  const SInt16 top = itsSampleBars.origin.v;
  const SInt16 step = SInt16(itsSampleBars.narrowWidth + itsSampleBars.spaceWidth);
  for (UInt8 full : kPNbars[digit]) {
    MoveTo(h, SInt16(full ? top : top + kShortBarDrop));
    LineTo(h, SInt16(top + kBarHeight - 1));
    h = SInt16(h + step);
  }
  h = SInt16(h + 1);
}
