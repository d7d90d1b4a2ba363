#include "frames/CFField.h"

#include "database/FieldCatalogue.h"
#include "database/MusicFields.h"
#include "foundation/ColorPenState.h"
#include "foundation/Numbers.h"
#include "frames/FrameKinds.h"
#include "platform/MacRoman.h"

namespace {

constexpr SInt16 kFirstMusicField = 200;

SInt32 SoundAlignment(SInt32 alignment) {
  return alignment >= CFField::kGrowRight && alignment <= CFField::kKeepRight ? alignment
                                                                              : CFField::kGrowRight;
}

}  // namespace

CFField::CFField() {
  itsPlace.barcoded = 0;
  itsBarInfo.symbology = kBarPostnet;
  itsUndoBarInfo = itsBarInfo;
  CFField::ScaleFRI(1);
}

SInt16 CFField::GetFrameType() { return kFrameField; }

short CFField::GetTextString(UInt8* out) {
  const SInt16 id = itsFrameInfo.fieldID;
  out[0] = 0;
  if (itsPrinting || itsPlace.showBaseValues) {
    const MergeContext merge = GetMergeContext();
    if (id < kFirstMusicField)
      merge.GetField(id, out);
    else
      merge.GetTrackField(id, out);
    if (id == kFieldZipCode && merge.ZipDigitsOnly()) {
      Str255 digits;
      GetOnlyNumeric(out, digits, -1);
      std::copy_n(digits, digits[0] + 1, out);
    }
    return 0;
  }
  if (id < kFirstMusicField)
    BaseFieldID2Name(id, out, true, true);
  else
    iBaseFieldID2Name(id, out, 0, 1);
  if (itsPlace.barcoded && out[0]) {
    out[1] = ' ';
    StdToP("[Barcoded" + PToStd(out), out);
  }
  return 0;
}

void CFField::CalcFrameRect(Rect& rect) {
  if (itsPlace.barcoded && (itsPrinting || itsPlace.showBaseValues)) {
    Str255 line;
    GetTextString(line);
    std::copy_n(line, line[0] + 1, itsBarInfo.data);
    rect = BarRect();
  } else {
    CalcDataRect(rect);
  }
  if (itsAlignment == kGrowRight) return;
  // The design name's rectangle: the bracketed name as text.
  const UInt8 barcoded = itsPlace.barcoded, showing = itsPlace.showBaseValues,
              printing = itsPrinting;
  itsPlace.barcoded = itsPlace.showBaseValues = itsPrinting = 0;
  Rect design;
  CalcDataRect(design);
  itsPlace.barcoded = barcoded;
  itsPlace.showBaseValues = showing;
  itsPrinting = printing;
  OffsetRect(&rect, short(design.right - rect.right), 0);
}

void CFField::Draw(UInt8 clipMode) {
  if (!itsDrawn || !itsFrameInfo.visible || (itsPrinting && !itsFrameInfo.printable)) return;
  itsDrawMode = clipMode;
  RgnHandle saved = nullptr;
  const bool clipped = clipMode && !itsPrinting;
  if (clipped && !SetClipFrame(saved)) return;
  const bool adapt = itsPrinting && itsAlignment != kGrowRight;
  const FrameInfo kept = itsFrameInfo;
  if (adapt) {
    Rect value;
    CalcFrameRect(value);
    RectInfo& g = itsFrameInfo.geometry;
    const short width = short(value.right - value.left + 1);
    g.size = Point{short(value.bottom - value.top + 1), width};
    if (itsAlignment == kKeepRight)
      g.origin.h = short(g.origin.h + value.left);
    else if (itsAlignment == kKeepCentre)  // half the difference of the two widths
      g.origin.h = short(g.origin.h + short((value.right + 1 - width) / 2.0));
    ScaleFRI(0);
  }
  Fill();
  Contents();
  Border();
  DrawActive(itsActive, 0, 0);
  if (adapt) {
    itsFrameInfo = kept;
    ScaleFRI(0);
  }
  if (clipped) {
    SetClip(saved);
    DisposeRgn(saved);
  }
}

void CFField::DrawContents() {
  if (itsPlace.barcoded && itsPrinting) return DrawOffscreen(itsScreenRI, 0);
  if (itsPlace.barcoded && itsPlace.showBaseValues) {
    itsBarInfo.rebuild = 1;  // the value changes from label to label
    return DrawBar();
  }
  DrawLine();
}

short CFField::DrawText() {
  TColorPenState state;
  GetColorAndPenState(&state);
  PenNormal();
  CFBarCode::DrawText();
  SetColorAndPenState(&state, true);
  return 0;
}

void CFField::RefreshField() {
  RefreshBarData();
  itsBarInfo.rebuild = 1;
  ScaleFRI(0);
}

void CFField::SetFieldID(SInt16 field) {
  CFBarCode::SetFieldID(field);
  RefreshField();
}

void CFField::SetBasePreview(UInt8 show) {
  CFBarCode::SetBasePreview(show);
  RefreshField();
}

void CFField::SetColor(SInt16 value, UInt8 part) {
  Invalid(1, 0);
  switch (part) {
    case 1: itsFrameInfo.fillColor = UInt8(value); break;
    case 2: itsFrameInfo.fillBackColor = UInt8(value); break;
    default:
      itsFrameInfo.textColor = value;
      itsFrameInfo.borderColor = UInt8(value);
      break;
  }
}

void CFField::SetAligment(SInt16 alignment) {
  itsAlignment = SoundAlignment(alignment);
  Invalid(1, 0);
}

SInt32 CFField::FrameDialog(void* unused) {
  const SInt32 result = CFUndef::FrameDialog(unused);
  if (itsFrameInfo.textColor != itsFrameInfo.borderColor)
    itsFrameInfo.textColor = itsFrameInfo.borderColor;
  return result;
}

short CFField::CopyFrame(CFUndef* other) {
  const short result = CFBarCode::CopyFrame(other);
  if (auto* to = dynamic_cast<CFField*>(other)) to->itsAlignment = itsAlignment;
  return result;
}

SInt32 CFField::GetSize() { return CFBarCode::GetSize() + 4; }

void CFField::WriteTail(std::vector<uint8_t>& out) {
  CFBarCode::WriteTail(out);
  be::Writer(out).S32(itsAlignment);
}

short CFField::ReadTail(SInt16 refNum, SInt32& left, std::vector<TailTake>& takes) {
  short err = CFBarCode::ReadTail(refNum, left, takes);
  uint8_t bytes[4];
  if (err == noErr) err = ReadTailBytes(refNum, left, bytes, 4);
  if (err != noErr) return err;
  takes.push_back([this, a = SoundAlignment(be::GetS32(bytes))] { itsAlignment = a; });
  return noErr;
}
