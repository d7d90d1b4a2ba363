// The arrow tool's commands on its selection: the attribute setters, position and size typed
// in, the common attributes that the inspectors and palettes show, and the barcode switch.
#include <algorithm>

#include "database/FieldCatalogue.h"
#include "document/CCurrPage.h"
#include "document/CGTxtMng.h"
#include "document/CTesseDoc.h"
#include "document/TMem.h"
#include "document/DocumentPalettes.h"
#include "framework/Commander.h"
#include "frames/CFField.h"
#include "frames/CFGroup.h"
#include "frames/CFPict.h"
#include "frames/CFText.h"
#include "frames/CFUndef.h"
#include "frames/CFiTunesList.h"
#include "frames/FrameKinds.h"
#include "platform/Memory.h"
#include "text/CLTxtMng.h"
#include "tools/CFrameTool.h"

namespace {

constexpr SInt16 kTextPanes = 131;  // 'SHOW' list of the text format bar's panes

// Marks `value` mixed (and clears `bit`) when `other` differs from it.
template <typename T, typename U>
void MarkMixed(T& value, U other, T mixed, FBITS& bits, FBITS bit) {
  if (value == T(other)) return;
  value = mixed;
  bits &= ~bit;
}

// Clears `bit` when the two differ.
template <typename T>
void ClearIfDiffer(const T& first, const T& second, FBITS& bits, FBITS bit) {
  if (!(first == second)) bits &= ~bit;
}

void ComparePictures(CFUndef* reference, CFUndef* frame, FBITS& bits) {
  auto* first = dynamic_cast<CFPict*>(reference);
  auto* other = dynamic_cast<CFPict*>(frame);
  if (!first || !other) return;
  const PictureBlock& a = first->GetPictureBlock();
  const PictureBlock& b = other->GetPictureBlock();
  ClearIfDiffer(a.pan.h, b.pan.h, bits, kFBitPanH);
  ClearIfDiffer(a.pan.v, b.pan.v, bits, kFBitPanV);
  ClearIfDiffer(a.angle, b.angle, bits, kFBitPictAngle);
  ClearIfDiffer(a.scaleH, b.scaleH, bits, kFBitScaleH);
  ClearIfDiffer(a.scaleV, b.scaleV, bits, kFBitScaleV);
  ClearIfDiffer(a.fit, b.fit, bits, kFBitFit);
  ClearIfDiffer(a.show, b.show, bits, kFBitShowPict);
  ClearIfDiffer(a.print, b.print, bits, kFBitPrintPict);
}

bool CarriesPathText(CFUndef* frame) {
  const Handle text = frame->GetBezTextInfo().text;
  return text && GetHandleSize(text) > 0;
}

// The text format bar's panes by the selection's common kind: 3 all but the last, 2 all but
// the last four, 1 all, 0 none.
SInt16 TextPanesMode(SInt16 kind, CFUndef* first) {
  if (const SInt8 panes = FrameKindTextPanes(kind)) return panes;
  return FrameKindHas(kind, kTraitPathText) && first && CarriesPathText(first) ? 1 : 0;
}

UInt8 AlignmentOf(CFUndef* frame) {
  if (auto* field = dynamic_cast<CFField*>(frame)) return UInt8(field->GetAlignment());
  if (auto* list = dynamic_cast<CFiTunesList*>(frame)) return UInt8(list->GetAlignment());
  return 0;
}

}  // namespace

// --- Attribute setters ---

void CFrameTool::ChangeSelection(const std::function<void(CFUndef*)>& set, bool text) {
  DrawSelected(0);
  for (CFUndef* frame : itsFrames) set(frame);
  Invalid(1, 1);
  DrawSelected(0);
  ChangeStatusTool1();
  if (text) ChangeStatusTool2();
  MakeUndo(kUndoChange);
}

void CFrameTool::SetColor(SInt16 value, SInt16 part) {
  ChangeSelection([=](CFUndef* f) { f->SetColor(value, UInt8(part)); }, true);
}

void CFrameTool::SetShade(SInt16 value, SInt16 part) {
  ChangeSelection([=](CFUndef* f) { f->SetShade(value, UInt8(part)); }, true);
}

void CFrameTool::SetPattern(SInt16 value, SInt16 part) {
  ChangeSelection([=](CFUndef* f) { f->SetPattern(value, UInt8(part)); }, false);
}

void CFrameTool::SetStyle(SInt16 style) {
  ChangeSelection([=](CFUndef* f) { f->SetStyle(style); }, false);
}

void CFrameTool::SetWidth(SInt16 width) {
  ChangeSelection([=](CFUndef* f) { f->SetWidth(width); }, false);
}

// A text frame chosen whole takes a character or paragraph setting over all its text.
void CFrameTool::FormatWholeText(const std::function<void(CLTxtMng&)>& apply) {
  CGTxtMng& blocks = *itsDoc->GetTextBlocks();
  CLTxtMng& story = blocks.GetLTxtMng();
  for (CFUndef* frame : itsFrames) {
    auto* text = dynamic_cast<CFText*>(frame);
    if (!text) continue;
    itsDoc->GetLayOutPoly(*text);
    story.SetTextRect(text->GetFillTextArea());
    story.SetFrameInWork(text);
    if (itsDoc->LoadStory(text->GetPlace().textNumber, kTMPinned) != 0) continue;
    blocks.SetSelAll(1);
    apply(story);
    blocks.SetSelAll(0);
  }
}

void CFrameTool::SetFont(SInt16 font) {
  FormatWholeText([=](CLTxtMng& story) { story.SetFont(font); });
  ChangeSelection([=](CFUndef* f) { f->SetFont(font); }, true);
}

void CFrameTool::SetSize(SInt16 size) {
  FormatWholeText([=](CLTxtMng& story) { story.SetSize(size); });
  ChangeSelection([=](CFUndef* f) { f->SetSize(size); }, true);
}

void CFrameTool::SetFontStyle(SInt16 face, UInt8 plain, SInt16 changed) {
  FormatWholeText([=](CLTxtMng& story) { story.SetFontStyle(changed, plain); });
  ChangeSelection([=](CFUndef* f) { f->SetFontStyle(face, plain); }, true);
}

void CFrameTool::InsertField(SInt16 item) {
  const SInt16 field = SInt16(MenuItem2FieldID(item, 0, kViewMerge));
  DrawSelected(0);
  for (CFUndef* frame : itsFrames) frame->SetFieldID(field);
  Invalid(1, 1);
  DrawSelected(0);
  ChangeStatusTool2();
}

void CFrameTool::SetAligment(SInt16 code) {
  if (!itsFrames.empty()) {
    itsReference = std::clamp<SInt16>(itsReference, 0, SInt16(itsFrames.size() - 1));
    const SInt16 kind = GetFrameType();
    if (FrameKindHas(kind, kTraitOwnAlignment)) {
      itsFrames[size_t(itsReference)]->SetAligment(code);
      for (CFUndef* frame : itsFrames) frame->SetAligment(code);
    }
    if (FrameKindHas(kind, kTraitTextBox)) {
      FormatWholeText([=](CLTxtMng& story) { story.SetAligment(code); });
      Invalid(1, 1);
    }
  }
  CUndefTool::SetAligment(code);
}

void CFrameTool::MakeObjectBarcode() {
  DrawSelected(0);
  for (CFUndef* frame : itsFrames) frame->SetBarFlag(frame->GetPlace().barcoded ? 0 : 1);
  Invalid(1, 1);
  DrawSelected(0);
  MakeUndo(kUndoChange);
}

bool CFrameTool::IsHasBarcode() {
  return std::all_of(itsFrames.begin(), itsFrames.end(),
                     [](CFUndef* f) { return f->GetPlace().barcoded != 0; });
}

// --- Position and size typed in ---

void CFrameTool::SetFrameXYWH(SInt16 which, SInt16 value, UInt8 update, UInt8 redraw) {
  if (update && redraw) DrawSelected(0);
  const bool one = itsFrames.size() == 1;
  if (!one) MakeGroupRI();
  if (which <= 1) {
    Point origin = itsBounds.origin;
    if (one) {
      FrameInfo info;
      itsFrames.front()->GetFrameInfo(info);
      origin = info.geometry.origin;
    }
    Point offset = which == 0 ? Point{0, SInt16(value - origin.h)}
                              : Point{SInt16(value - origin.v), 0};
    CorrectMove(offset, 0, 1);
    Move(offset, 0, 1);
    ScaleFRI(1);
  } else {
    for (CFUndef* frame : itsFrames) frame->SetFrameXYWH(which, value);
    if (!one)
      for (CFUndef* selected : itsGroups)
        if (auto* group = dynamic_cast<CFGroup*>(selected)) group->MakeGroupRI();
  }
  if (update) {
    Invalid(1, 1);
    if (redraw) DrawSelected(0);
    ChangeStatusTool1();
  }
  MakeUndo(kUndoChange);
}

// --- Common attributes ---

SInt16 CFrameTool::GetFrameInfo(FrameInfo& info, FBITS& bits) {
  bits = kFBitsAll;
  if (itsFrames.empty()) {
    info = itsDefaults;
    return 0;
  }
  itsReference = std::clamp<SInt16>(itsReference, 0, SInt16(itsFrames.size() - 1));
  CFUndef* reference = itsFrames[size_t(itsReference)];
  const SInt16 kind = GetFrameType();
  reference->GetFrameInfo(info);
  if (itsFrames.size() == 1) return kind;
  // Positions are never mixed: several frames show where their bounds begin.
  MakeGroupRI();
  info.geometry.origin = itsBounds.origin;
  for (CFUndef* frame : itsFrames) {
    CompareWithInfo(frame, kind, info, bits);
    const FramePlacement& own = reference->GetPlace();
    const FramePlacement& other = frame->GetPlace();
    ClearIfDiffer(own.textMargin, other.textMargin, bits, kFBitTextInset);
    ClearIfDiffer(own.ignoreWrap, other.ignoreWrap, bits, kFBitNoWrap);
    if (FrameKindHas(kind, kTraitTakesPicture)) ComparePictures(reference, frame, bits);
  }
  return kind;
}

// Compares one frame's block with `info`, marking each attribute in which they differ.
void CFrameTool::CompareWithInfo(CFUndef* frame, SInt16 kind, FrameInfo& info, FBITS& bits) {
  FrameInfo f;
  frame->GetFrameInfo(f);
  RectInfo& g = info.geometry;
  const bool line = FrameKindHas(kind, kTraitLine);
  MarkMixed(g.size.v, f.geometry.size.v, kMixedValue, bits, kFBitHeight);
  MarkMixed(g.size.h, f.geometry.size.h, kMixedValue, bits, kFBitWidth);
  MarkMixed(g.angle, f.geometry.angle, line ? kMixedLineAngle : kMixedAngle, bits, kFBitAngle);
  if (line) MarkMixed(g.length, f.geometry.length, kMixedLineAngle, bits, kFBitLength);
  MarkMixed(g.penWidth, f.geometry.penWidth, int16_t(kMixedPen), bits, kFBitPenWidth);
  MarkMixed(g.lineStyle, f.geometry.lineStyle, int16_t(kMixedPen), bits, kFBitLineStyle);
  MarkMixed(g.sides, f.geometry.sides, uint8_t(0), bits, kFBitSides);
  MarkMixed(info.borderColor, f.borderColor, kMixedByte, bits, kFBitBorderColor);
  MarkMixed(info.borderShade, f.borderShade, kMixedByte, bits, kFBitBorderShade);
  MarkMixed(info.fillColor, f.fillColor, kMixedByte, bits, kFBitFillColor);
  MarkMixed(info.fillShade, f.fillShade, kMixedByte, bits, kFBitFillShade);
  MarkMixed(info.fillBackColor, f.fillBackColor, kMixedByte, bits, kFBitBackColor);
  MarkMixed(info.borderPattern, f.borderPattern, kMixedByte, bits, kFBitBorderPattern);
  MarkMixed(info.fillPattern, f.fillPattern, kMixedByte, bits, kFBitFillPattern);
  MarkMixed(info.visible, f.visible, kMixedFlag, bits, kFBitVisible);
  MarkMixed(info.locked, f.locked, kMixedFlag, bits, kFBitLocked);
  MarkMixed(info.printable, f.printable, kMixedFlag, bits, kFBitPrintable);
  // Frames in different units show the document's ruler unit; the bit stays set.
  if ((info.units & 0x0F) != (f.units & 0x0F)) info.units = UInt8(itsDoc->GetPref().rulerUnit);
  FBITS unused = 0;
  MarkMixed(info.textColor, f.textColor, kMixedValue, unused, 0);
  MarkMixed(info.textShade, f.textShade, kMixedValue, unused, 0);
  MarkMixed(info.font, f.font, kMixedValue, unused, 0);
  MarkMixed(info.size, f.size, kMixedValue, unused, 0);
  MarkMixed(info.face, f.face, kMixedValue, unused, 0);
  MarkMixed(info.fieldID, f.fieldID, kMixedValue, unused, 0);
}

void CFrameTool::GetStatusTool1(StatusTool1& status) {
  if (itsFrames.empty()) {
    CUndefTool::GetStatusTool1(status);
    return;
  }
  FrameInfo info;
  FBITS bits;
  const SInt16 kind = GetFrameInfo(info, bits);
  const RectInfo& g = info.geometry;
  status = StatusTool1{};
  status.borderColor = info.borderColor;
  status.borderShade = info.borderShade;
  status.borderPattern = info.borderPattern;
  status.fillColor = info.fillColor;
  status.fillShade = info.fillShade;
  status.fillPattern = info.fillPattern;
  status.backColor = info.fillBackColor;
  status.textColor = info.textColor;
  status.textShade = info.textShade;
  status.lineStyle = g.lineStyle;
  status.penWidth = g.penWidth;
  status.fieldItem = SInt16(FieldID2MenuItem(info.fieldID, 0, kViewMerge));
  status.x = g.origin.h;
  status.y = g.origin.v;
  const bool line = FrameKindHas(kind, kTraitLine);
  status.w = line ? g.length : g.size.h;
  status.h = line ? g.angle : g.size.v;
  status.geometryKind = line ? 1 : 0;
}

void CFrameTool::GetStatusTool2(StatusTool2& status) {
  CUndefTool::GetStatusTool2(status);
  SInt16 mode = 0;
  if (!itsFrames.empty()) {
    FrameInfo info;
    FBITS bits;
    const SInt16 kind = GetFrameInfo(info, bits);
    status.font = info.font;
    status.size = info.size;
    status.face = info.face;
    mode = TextPanesMode(kind, itsFrames.front());
    if (mode == 3) status.alignment = AlignmentOf(itsFrames[size_t(itsReference)]);
  }
  if (DocumentPalettes* palettes = GetDocumentPalettes()) palettes->EnableDIsable(kTextPanes, mode);
  Commander::SetUpdateCommandStatus(true);
}
