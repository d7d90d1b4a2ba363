/*
 * Lays out, measures and draws a block of address fields, with a POSTNET symbol above it when the
 * frame is barcoded and the postal data has a fitting length. Measuring and drawing take the same
 * rules, field texts and unzoomed font metrics, so the two must be changed together. Font calls
 * act on the current port, so each pass saves the text state, sets the frame's font and restores
 * it at the end. Settings changes go through Invalid first, which keeps the copy that Undo swaps
 * back.
 */
#include "frames/CFQuickAddress.h"

#include <algorithm>

#include "barcode/BarRenderer.h"
#include "database/FieldCatalogue.h"
#include "database/MergeContext.h"
#include "document/DocumentDialogs.h"
#include "foundation/UText.h"
#include "frames/FieldBlock.h"
#include "frames/FrameKinds.h"
#include "frames/MeasuringPort.h"
#include "framework/CommandNumbers.h"
#include "platform/Events.h"
#include "platform/MacRoman.h"

namespace {

constexpr short kAddressShiftKey = 56;
constexpr const char* kDesignPostalData = "123456789";

bool IsPostalLength(UInt8 length) { return length == 5 || length == 9 || length == 11; }

// Measures in the current port's font, so SetFrameText must have run before a layout uses this.
SInt16 MacRomanWidth(const std::string& text) {
  return text.empty() ? SInt16(0) : SInt16(TextWidth(text.data(), 0, short(text.size())));
}

FieldBlockRules RulesOf(const TQuickAddress& r) {
  return FieldBlockRules{r.closeUp != 0, r.skipEmpty != 0, r.shown, r.newLine};
}

}  // namespace

CFQuickAddress::CFQuickAddress() {
  itsBarInfo.symbology = kBarPostnet;
  itsUndoBarInfo = itsBarInfo;
  itsUndoQuickAddress = itsQuickAddress;
  CFQuickAddress::ScaleFRI(1);
}

SInt16 CFQuickAddress::GetFrameType() { return kFrameQuickAddress; }

// ---- The postal data and the fields ----------------------------------------------------------

short CFQuickAddress::GetTextString(UInt8* out) {
  if (!ShowsValues()) {
    StdToP(kDesignPostalData, out);
    return 0;
  }
  const MergeContext merge = GetMergeContext();
  merge.GetField(kFieldPostnet, out);
  // A nine-character code takes the delivery point behind it: 9 plus 2 characters gives 11, still
  // a length HasSymbol accepts. A five-character code stays as it is. The cap of 255 - 9 = 246
  // keeps the joined string within a Str255.
  if (out[0] == 9) {
    Str255 point;
    merge.GetField(kFieldDeliveryPoint, point);
    const UInt8 taken = UInt8(std::min<int>(point[0], 255 - out[0]));
    std::copy_n(point + 1, taken, out + 1 + out[0]);
    out[0] = UInt8(out[0] + taken);
  }
  return 0;
}

bool CFQuickAddress::HasSymbol() {
  Str255 data;
  GetTextString(data);
  return itsPlace.barcoded && IsPostalLength(data[0]);
}

std::vector<std::string> CFQuickAddress::FieldTexts() {
  std::vector<std::string> texts;
  const MergeContext merge = GetMergeContext();
  for (short i = 0; i < kQuickAddressFields; ++i) {
    Str255 value;
    if (ShowsValues())
      merge.GetField(QuickAddressFieldID(i), value);
    else
      BaseFieldID2Name(QuickAddressFieldID(i), value, true, false);
    texts.push_back(FieldBlockText(value));
  }
  return texts;
}

Rect CFQuickAddress::SymbolRectAt(short resolution) {
  itsBarInfo.symbology = kBarPostnet;
  RefreshBarData();
  // The text size is worked out in a copy, while the symbology and the refreshed data stay in
  // itsBarInfo.
  TBarInfo sized = itsBarInfo;
  GetTextSize(sized);
  return GetBarRect(sized, resolution, itsPrinting);
}

// ---- Measuring and drawing ---------------------------------------------------------------------

// Measured at the frame's own size, as the stored size is: measured at the zoom and scaled back,
// the size would follow the zoom, and at the smallest zooms the font rounds to no size at all.
void CFQuickAddress::CalcFrameRect(Rect& rect) {
  UText::Save();
  SetFrameText(false);
  FontInfo m;
  GetFontInfo(&m);
  const SInt16 lineHeight = SInt16(m.leading + m.ascent + m.descent);
  // The descent serves as margin on both axes. With ascent 9, descent 3, no leading and a symbol
  // 100 wide and 10 high, start becomes 103 across and 3 + 10 + 12 = 25 down.
  Point start{m.descent, m.descent};
  if (itsQuickAddress.postal && HasSymbol()) {
    const Rect symbol = SymbolRectAt(72);
    start.h = SInt16(start.h + symbol.right - symbol.left);
    start.v = SInt16(start.v + symbol.bottom - symbol.top);
  }
  start.v = SInt16(start.v + lineHeight);
  Point size =
      MeasureFieldBlock(RulesOf(itsQuickAddress), FieldTexts(), MacRomanWidth, lineHeight, start);
  UText::Restore();
  // Slanted letters lean past their measured width, so italic adds half the point size: 6 at 12
  // point.
  if (itsFrameInfo.face & italic) size.h = SInt16(size.h + itsFrameInfo.size / 2);
  const SInt16 pen = itsFrameInfo.geometry.penWidth;
  rect = Rect{0, 0, size.v, size.h};
  // The negative inset grows the rectangle by the pen on every side. A 40 by 100 block with pen 1
  // becomes -1, -1, 41, 101, which MeasuredSize reports as 43 by 103.
  InsetRect(&rect, SInt16(-pen), SInt16(-pen));
}

Point CFQuickAddress::MeasuredSize() {
  Rect rect;
  InAPort([&] { CalcFrameRect(rect); });
  return Point{SInt16(rect.bottom - rect.top + 1), SInt16(rect.right - rect.left + 1)};
}

// The block grows with its size, so the largest size that fits is found by halving.
SInt16 CFQuickAddress::LargestSizeWithin(Point room, SInt16 smallest, SInt16 largest) {
  const SInt16 kept = itsFrameInfo.size;
  auto fits = [&](SInt16 size) {
    itsFrameInfo.size = size;
    const Point need = MeasuredSize();
    return need.v <= room.v && need.h <= room.h;
  };
  // The smallest size is returned untested when nothing larger fits. From 6 to 12 with 9 as the
  // true answer, the loop tries 9 (fits), 11 and 10 (too large), then returns 9.
  SInt16 found = smallest;
  SInt16 low = SInt16(smallest + 1), high = largest;
  while (low <= high) {
    const SInt16 middle = SInt16(low + (high - low) / 2);
    if (fits(middle)) {
      found = middle;
      low = SInt16(middle + 1);
    } else {
      high = SInt16(middle - 1);
    }
  }
  // Each trial writes its size into the frame, so the kept size must go back before returning.
  itsFrameInfo.size = kept;
  return found;
}

void CFQuickAddress::DrawContents() {
  itsBarInfo.symbology = kBarPostnet;
  if (itsPlace.barcoded) {
    RefreshBarData();
    itsBarInfo.rebuild = 1;
    if (IsPostalLength(itsBarInfo.data[0])) {
      if (itsPrinting)
        DrawOffscreen(itsScreenRI, 0);
      else
        DrawBar();
    }
  }
  // DrawText reads this flag to leave room for the symbol, so it has to be set first.
  itsQuickAddress.postal = itsPlace.barcoded;
  DrawText();
}

// Laid out at the frame's own size, as it is measured, and each field drawn in the zoom's font
// where that layout puts it on screen: the zoomed font's metrics round apart from the frame's,
// and a block laid out with them would not fit the frame at every zoom.
short CFQuickAddress::DrawText() {
  UText::Save();
  SetFrameText(false);
  FontInfo m;
  GetFontInfo(&m);
  const SInt16 pen = itsFrameInfo.geometry.penWidth;
  SInt16 top = pen;
  if (itsQuickAddress.postal && HasSymbol()) {
    const Rect symbol = SymbolRectAt(72);
    top = SInt16(top + symbol.bottom - symbol.top);
  }
  // Positions are collected before the zoomed font is set, because MacRomanWidth would otherwise
  // measure with the wrong font.
  std::vector<std::pair<std::string, Point>> placed;
  LayOutFieldBlock(RulesOf(itsQuickAddress), FieldTexts(), MacRomanWidth,
                   SInt16(m.leading + m.ascent + m.descent), SInt16(pen + m.descent),
                   SInt16(top + m.leading + m.ascent),
                   [&](const std::string& text, Point at) { placed.emplace_back(text, at); });
  SetFrameText(true);
  PenState penState;
  GetPenState(&penState);
  // With an empty pen, Line(0, 0) leaves no mark; the caller's pen state is put back after the
  // loop.
  PenSize(0, 0);
  const Point origin = itsScreenRI.origin;
  for (const auto& [text, at] : placed) {
    const SInt16 h = SInt16(origin.h + ScaleNum(at.h)), v = SInt16(origin.v + ScaleNum(at.v));
    MoveTo(h, v);
    Line(0, 0);
    MoveTo(h, v);
    if (!text.empty()) ::DrawText(text.data(), 0, short(text.size()));
  }
  SetPenState(&penState);
  UText::Restore();
  return 0;
}

// ---- Settings, undo, copies --------------------------------------------------------------------

void CFQuickAddress::SetQuickAddressInfo(TQuickAddress* info) {
  // Must come before the assignment, or the undo copy would hold the new settings. The pad byte
  // keeps its present value whatever info carries.
  Invalid(1, 0);
  const UInt8 pad = itsQuickAddress.pad;
  itsQuickAddress = *info;
  itsQuickAddress.pad = pad;
  ScaleFRI(1);
}

SInt32 CFQuickAddress::FrameDialog(void* unused) {
  if (KeyIsDown(kAddressShiftKey)) return CFUndef::FrameDialog(unused);
  MessageT result = 0;
  DocumentDialogs::Start(kCmdAddressBlockSettings,
                         itsDocument ? itsDocument->GetTesseDoc() : nullptr, &result);
  return result;
}

void CFQuickAddress::Invalid(UInt8 mark, UInt8 keepClip) {
  // Once the frame counts as changed, a further marking call stops here, so the undo copy keeps
  // the settings from before the first change.
  if (mark && itsChanged) return;
  if (mark) itsUndoQuickAddress = itsQuickAddress;
  CFBarCode::Invalid(mark, keepClip);
}

void CFQuickAddress::Undo() {
  // Swapping rather than copying lets a second Undo bring the change back.
  std::swap(itsQuickAddress, itsUndoQuickAddress);
  CFBarCode::Undo();
}

short CFQuickAddress::CopyFrame(CFUndef* other) {
  // A target of another class gets just what the base class copies.
  if (auto* to = dynamic_cast<CFQuickAddress*>(other)) to->itsQuickAddress = itsQuickAddress;
  return CFBarCode::CopyFrame(other);
}

// ---- Stored record -----------------------------------------------------------------------------

SInt32 CFQuickAddress::GetSize() { return CFBarCode::GetSize() + SInt32(kQuickAddressSize); }

void CFQuickAddress::WriteTail(std::vector<uint8_t>& out) {
  // The base class's bytes go first; ReadTail takes them in the same order.
  CFBarCode::WriteTail(out);
  WriteQuickAddress(itsQuickAddress, out);
}

short CFQuickAddress::ReadTail(SInt16 refNum, SInt32& left, std::vector<TailTake>& takes) {
  short err = CFBarCode::ReadTail(refNum, left, takes);
  uint8_t bytes[kQuickAddressSize];
  if (err == noErr) err = ReadTailBytes(refNum, left, bytes, SInt32(kQuickAddressSize));
  if (err != noErr) return err;
  // The settings are held by value and assigned when the queued step runs, so a read that fails
  // here leaves itsQuickAddress untouched.
  takes.push_back([this, r = *ReadQuickAddress(bytes)] { itsQuickAddress = r; });
  return noErr;
}
