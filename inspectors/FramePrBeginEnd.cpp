/*
 * Carries frame properties between the arrow tool's selection and the dialog's records. A Begin
 * asks the tool for one FrameInfo and a set of bits for the whole selection, turns page
 * coordinates into distances from the document's zero point and keeps the bits as the record's
 * mask. An End reads that mask: it first rewrites each frame's own attribute block, then, where
 * the record has a place, moves, sizes or turns the frames through the tool. The text-around pair
 * has no mask and also works on the frame held by the text tool.
 */
#include "inspectors/FramePrBeginEnd.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "document/CTesseDoc.h"
#include "frames/CFPict.h"
#include "frames/CFUndef.h"
#include "frames/FrameKinds.h"
#include "tools/CFrameTool.h"

namespace {

// The arrow tool while it is current and holds a selection.
CFrameTool* SelectionTool(CTesseDoc* document) {
  // Null stands for no document, another current tool or an empty selection alike; callers only
  // need the one test, and may then use selected frame 0.
  if (!document || document->GetCurrentToolNumber() != kArrowTool) return nullptr;
  auto* tool = dynamic_cast<CFrameTool*>(document->GetTool(kArrowTool));
  return tool && tool->GetSelectedCount() > 0 ? tool : nullptr;
}

// The pointers are copied first, so a loop that changes frames runs over a fixed list and does not
// go back to the tool's selection.
std::vector<CFUndef*> Selected(CFrameTool& tool) {
  std::vector<CFUndef*> frames;
  for (SInt16 i = 0; i < tool.GetSelectedCount(); ++i) frames.push_back(tool.GetSelectedFrame(i));
  return frames;
}

FrameInfo InfoOf(CFUndef* frame) {
  FrameInfo info;
  frame->GetFrameInfo(info);
  return info;
}

// The place and option bytes every geometry record carries.
template <class Record>
void TakeGeometry(CTesseDoc* document, CFrameTool& tool, Record& record, FrameInfo& info) {
  // Places are shown relative to the document's zero point: a frame at 150 with the zero at 50 is
  // recorded as 100. ApplyGeometry adds the zero back.
  FBITS bits = 0;
  tool.GetFrameInfo(info, bits);
  record.x = info.geometry.origin.h - document->GetZeroH();
  record.y = info.geometry.origin.v - document->GetZeroV();
  record.angle = info.geometry.angle;
  record.printable = info.printable;
  record.locked = info.locked;
  record.visible = info.visible;
  // Only the low four bits hold the units; WriteOptions keeps the high four when it puts them
  // back.
  record.units = SInt16(info.units & 0x0F);
  record.mask = bits;
}

template <class Record>
void TakeSize(Record& record, const FrameInfo& info) {
  record.height = info.geometry.size.v;
  record.width = info.geometry.size.h;
}

// Marks every selected frame changed and lets `write` change its attribute block.
template <class Write>
void ForEachFrame(CFrameTool& tool, bool text, Write write) {
  // Each frame's own block is read, changed and stored again, so whatever `write` leaves alone
  // keeps that frame's value and not one taken from the rest of the selection.
  for (CFUndef* frame : Selected(tool)) {
    frame->Invalid(1, 0);
    if (text) frame->InvalidText(1);
    FrameInfo info = InfoOf(frame);
    write(frame, info);
    frame->SetFrameInfo(info);
  }
}

template <class Record>
void WriteOptions(FrameInfo& info, const Record& r) {
  // A clear bit leaves the frame's own option. For the units, 0x53 with new units 2 becomes 0x52.
  if (r.mask & kFBitPrintable) info.printable = r.printable;
  if (r.mask & kFBitLocked) info.locked = r.locked;
  if (r.mask & kFBitVisible) info.visible = r.visible;
  if (r.mask & kFBitUnits) info.units = UInt8((info.units & 0xF0) | (r.units & 0x0F));
}

// Position, size and angle through the arrow tool, in that order.
void ApplyGeometry(CTesseDoc* document, CFrameTool& tool, UInt32 mask, double x, double y,
                   const double* height, const double* width, double angle) {
  // The first argument chooses the value: 0 horizontal place, 1 vertical place, 2 width, 3 height,
  // 4 angle. The typed place is truncated before the zero is added, so that the fraction drops
  // toward the zero point: -10.7 with the zero at 50 gives 40, where truncating the sum would give
  // 39.
  if (mask & kFBitH) tool.SetFrameXYWH(0, WholePoints(std::trunc(x) + document->GetZeroH()), 0, 0);
  if (mask & kFBitV) tool.SetFrameXYWH(1, WholePoints(std::trunc(y) + document->GetZeroV()), 0, 0);
  // Groups and lines pass null sizes, so their size stays as it is even when the mask holds a size
  // bit.
  if (height && (mask & kFBitHeight)) tool.SetFrameXYWH(3, WholePoints(*height), 0, 0);
  if (width && (mask & kFBitWidth)) tool.SetFrameXYWH(2, WholePoints(*width), 0, 0);
  if (mask & kFBitAngle) tool.SetFrameXYWH(4, WholePoints(angle), 0, 0);
}

// Sets or clears one side and leaves the others: sides 15 with bit 4 switched off gives 11.
UInt8 SideBit(UInt8 sides, UInt8 bit, UInt8 on) { return on ? sides | bit : sides & ~bit; }

}  // namespace

bool IsRectangularKind(SInt16 kind) { return FrameKindHas(kind, kTraitRectangular); }

SInt16 WholePoints(double points) {
  // NaN and the infinities become 0. The clamp must come before the cast, since converting a
  // double outside the 16-bit range is undefined: 40000 gives 32767, and -3.9 gives -3.
  if (!std::isfinite(points)) return 0;
  return SInt16(std::trunc(std::clamp(points, -32768.0, 32767.0)));
}

// ---- Begin ----------------------------------------------------------------------------------

void DialogAllObjectInfoBegin(CTesseDoc* document, TFrameProp* prop) {
  // The selection's frame type decides which record is filled; at most one member of `prop` is
  // written, and the others keep what the caller put there.
  CFrameTool* tool = SelectionTool(document);
  if (!tool) return;
  switch (FrameKindPanel(tool->GetFrameType())) {
    case FramePanel::kPicture: DialogObjectInfoBegin(document, &prop->object); break;
    case FramePanel::kLine: DialogLineInfoBegin(document, &prop->line); break;
    case FramePanel::kTextBox: DialogTextBoxInfoBegin(document, &prop->textBox); break;
    case FramePanel::kGroup: DialogGroupInfoBegin(document, &prop->group); break;
    case FramePanel::kGraphics: DialogGraphicsInfoBegin(document, &prop->graphics); break;
  }
}

void DialogGraphicsInfoBegin(CTesseDoc* document, TGraphicsInfo* r) {
  CFrameTool* tool = SelectionTool(document);
  if (!tool) return;
  FrameInfo info;
  TakeGeometry(document, *tool, *r, info);
  TakeSize(*r, info);
  // One barcode-like frame anywhere in the selection is enough to set this.
  r->hasBarcode = 0;
  for (CFUndef* frame : Selected(*tool))
    if (FrameKindHas(frame->GetFrameType(), kTraitBarcodeLike)) r->hasBarcode = 1;
}

void DialogGroupInfoBegin(CTesseDoc* document, TGroupInfo* r) {
  CFrameTool* tool = SelectionTool(document);
  if (!tool) return;
  FrameInfo info;
  // No size is taken for a group, and DialogGroupInfoEnd applies none.
  TakeGeometry(document, *tool, *r, info);
}

void DialogLineInfoBegin(CTesseDoc* document, TLineInfo* r) {
  CFrameTool* tool = SelectionTool(document);
  if (!tool) return;
  FrameInfo info;
  FBITS bits = 0;
  tool->GetFrameInfo(info, bits);
  LineInfo line;
  // The shapes and the end point come from the first selected line alone; the start point and the
  // other values come from the tool's answer for the whole selection.
  RI2LI(InfoOf(tool->GetSelectedFrame(0)).geometry, line);
  // The record counts shapes from 1, as the menu items do: shape code 0 is item 1.
  // DialogLineInfoEnd subtracts the 1 again.
  r->startShape = SInt16(line.startShape + 1);
  r->endShape = SInt16(line.endShape + 1);
  r->startX = info.geometry.origin.h - document->GetZeroH();
  r->startY = info.geometry.origin.v - document->GetZeroV();
  r->endX = line.end.h - document->GetZeroH();
  r->endY = line.end.v - document->GetZeroV();
  r->lineStyle = info.geometry.lineStyle;
  r->pattern = info.borderPattern;
  r->color = info.borderColor;
  r->shade = info.borderShade;
  r->penWidth = info.geometry.penWidth;
  r->printable = info.printable;
  r->locked = info.locked;
  r->visible = info.visible;
  r->units = SInt16(info.units & 0x0F);
  r->document = document;
  r->count = tool->GetSelectedCount();
  r->mask = bits;
}

void DialogObjectInfoBegin(CTesseDoc* document, TObjectInfo* r) {
  CFrameTool* tool = SelectionTool(document);
  if (!tool) return;
  auto* picture = dynamic_cast<CFPict*>(tool->GetSelectedFrame(0));
  // Only the first selected frame is tested; when it is not a picture, the record stays untouched.
  if (!picture || !FrameKindHas(picture->GetFrameType(), kTraitPicture)) return;
  FrameInfo info;
  TakeGeometry(document, *tool, *r, info);
  TakeSize(*r, info);
  // The picture's own values are those of the first frame, whatever the other selected pictures
  // hold.
  const PictureBlock& block = picture->GetPictureBlock();
  r->panH = block.pan.h;
  r->panV = block.pan.v;
  r->pictAngle = block.angle;
  r->scaleH = block.scaleH;
  r->scaleV = block.scaleV;
  r->fit = block.fit;
  r->show = block.show;
  r->print = block.print;
}

void DialogTextBoxInfoBegin(CTesseDoc* document, TTextBoxInfo* r) {
  CFrameTool* tool = SelectionTool(document);
  if (!tool) return;
  FrameInfo info;
  TakeGeometry(document, *tool, *r, info);
  TakeSize(*r, info);
  const FramePlacement& place = tool->GetSelectedFrame(0)->GetPlace();
  r->inset = place.textMargin;
  // The frame stores the opposite switch, so the value is turned round here and again in
  // DialogTextBoxInfoEnd.
  r->wrapAround = place.ignoreWrap ? 0 : 1;
}

void DialogFrameInfoBegin(CTesseDoc* document, TFrameInfo* r) {
  CFrameTool* tool = SelectionTool(document);
  if (!tool) return;
  FrameInfo info;
  FBITS bits = 0;
  const SInt16 kind = tool->GetFrameInfo(info, bits);
  // One bit for each side: 1 top, 2 right, 4 bottom, 8 left. Lines use the same byte for their end
  // shapes instead.
  const UInt8 sides = info.geometry.sides;
  r->lineStyle = info.geometry.lineStyle;
  r->borderColor = info.borderColor;
  r->penWidth = info.geometry.penWidth;
  r->borderShade = info.borderShade;
  r->top = sides & 1 ? 1 : 0;
  r->right = sides & 2 ? 1 : 0;
  r->bottom = sides & 4 ? 1 : 0;
  r->left = sides & 8 ? 1 : 0;
  r->fillPattern = info.fillPattern;
  r->fillColor = info.fillColor;
  r->backColor = info.fillBackColor;
  r->fillShade = info.fillShade;
  r->borderPattern = info.borderPattern;
  // Set only when the background colour's bit is present and that colour is not "none"; a
  // selection without the bit shows as not filled.
  r->filled = (bits & kFBitBackColor) && info.fillBackColor != kNoFillBack ? 1 : 0;
  r->rectangular = IsRectangularKind(kind) ? 1 : 0;
  r->document = document;
  r->mask = bits;
}

void DialogFillInfoBegin(CTesseDoc* document, TFillInfo* r) {
  CFrameTool* tool = SelectionTool(document);
  if (!tool) return;
  FrameInfo info;
  FBITS bits = 0;
  tool->GetFrameInfo(info, bits);
  r->fillPattern = info.fillPattern;
  r->fillColor = info.fillColor;
  r->fillShade = info.fillShade;
  r->document = document;
  const bool common = bits & kFBitBackColor;
  r->filled = common && info.fillBackColor != kNoFillBack ? 1 : 0;
  // Without a fill the record offers colour 1, so that kNoFillBack is not handed on as a colour.
  r->backColor = r->filled ? info.fillBackColor : 1;
  // In this record kFBitVisible does not mean the frame's visibility: it says that `filled` holds
  // for the whole selection. DialogFillInfoEnd reads it the same way.
  bits = common ? bits | kFBitVisible : bits & ~kFBitVisible;
  if (!common) {
    const std::vector<CFUndef*> frames = Selected(*tool);
    const bool anyNone = std::any_of(frames.begin(), frames.end(), [](CFUndef* frame) {
      return InfoOf(frame).fillBackColor == kNoFillBack;
    });
    // The colours differ but every frame has one, so "filled" is still a common answer.
    // Backgrounds 3 and 5 give filled 1 with the switch bit set and the colour bit clear; 3 and
    // none give filled 0 with both clear, and the End then leaves the backgrounds alone.
    if (!anyNone) {
      r->filled = 1;
      bits |= kFBitVisible;
    }
  }
  r->mask = bits;
}

void DialogTextAroundBegin(CTesseDoc* document, TTextAround* r) {
  CFUndef* frame = nullptr;
  if (CFrameTool* tool = SelectionTool(document))
    frame = tool->GetSelectedFrame(0);
  else if (document && document->GetCurrentToolNumber() == kTextTool && document->GetCurrentTool())
    frame = document->GetCurrentTool()->GetFrame();
  // With neither a selection nor a frame in the text tool the record keeps its contents.
  if (!frame) return;
  r->distance = frame->GetPlace().wrapDistance;
  r->mode = frame->GetPlace().wrapMode;
}

// ---- End ------------------------------------------------------------------------------------

bool DialogGraphicsInfoEnd(CTesseDoc* document, TGraphicsInfo* r) {
  CFrameTool* tool = SelectionTool(document);
  // The bool Ends return true even with nothing selected, so the result does not tell whether a
  // frame changed.
  if (!tool) return true;
  ForEachFrame(*tool, false, [&](CFUndef*, FrameInfo& info) { WriteOptions(info, *r); });
  ApplyGeometry(document, *tool, r->mask, r->x, r->y, &r->height, &r->width, r->angle);
  return true;
}

bool DialogGroupInfoEnd(CTesseDoc* document, TGroupInfo* r) {
  CFrameTool* tool = SelectionTool(document);
  if (!tool) return true;
  // True has InvalidText called on each frame as well, which the graphics, line, picture and fill
  // Ends do not ask for.
  ForEachFrame(*tool, true, [&](CFUndef*, FrameInfo& info) { WriteOptions(info, *r); });
  ApplyGeometry(document, *tool, r->mask, r->x, r->y, nullptr, nullptr, r->angle);
  return true;
}

bool DialogLineInfoEnd(CTesseDoc* document, TLineInfo* r) {
  CFrameTool* tool = SelectionTool(document);
  if (!tool) return true;
  const UInt32 m = r->mask;
  // A single line takes both typed end points; several lines share only a start place, set through
  // the tool below.
  const bool single = tool->GetSelectedCount() == 1;
  ForEachFrame(*tool, false, [&](CFUndef* f, FrameInfo& info) {
    WriteOptions(info, *r);
    RectInfo& g = info.geometry;
    // A line keeps its end shape in the low four bits of `sides` and its start shape in the high
    // four, and the right and left side bits of the mask stand for them. Start item 3 and end item
    // 2 give 0x21.
    if (m & kFBitRightSide) g.sides = UInt8((g.sides & 0xF0) | ((r->endShape - 1) & 0x0F));
    if (m & kFBitLeftSide) g.sides = UInt8((g.sides & 0x0F) | (((r->startShape - 1) & 0x0F) << 4));
    if (m & kFBitPenWidth) g.penWidth = r->penWidth;
    if (m & kFBitLineStyle) g.lineStyle = r->lineStyle;
    // A line's colour, shade and pattern are written to border and fill alike, so the two stay
    // equal; the Begin reads the border's.
    if (m & kFBitBorderColor) info.borderColor = info.fillColor = UInt8(r->color);
    if (m & kFBitBorderShade) info.borderShade = info.fillShade = UInt8(r->shade);
    if (m & kFBitBorderPattern) info.borderPattern = info.fillPattern = UInt8(r->pattern);
    // Any one of the four bits rewrites both points, so the record must hold a valid start and end
    // even if just one was typed. RI2LI runs after the shapes are stored and so picks up the new
    // ones.
    if (single && (m & (kFBitH | kFBitV | kFBitHeight | kFBitWidth))) {
      LineInfo line;
      RI2LI(g, line);
      // A Point lists its vertical part first, hence Y before X.
      line.start = {WholePoints(std::trunc(r->startY) + document->GetZeroV()),
                    WholePoints(std::trunc(r->startX) + document->GetZeroH())};
      line.end = {WholePoints(std::trunc(r->endY) + document->GetZeroV()),
                  WholePoints(std::trunc(r->endX) + document->GetZeroH())};
      LI2RI(line, g);
    }
  });
  for (CFUndef* frame : Selected(*tool)) frame->ScaleFRI(1);
  // Only the place bits are let through, so the null sizes and the angle 0 are never applied.
  if (!single)
    ApplyGeometry(document, *tool, m & (kFBitH | kFBitV), r->startX, r->startY, nullptr, nullptr,
                  0);
  return true;
}

bool DialogObjectInfoEnd(CTesseDoc* document, TObjectInfo* r) {
  CFrameTool* tool = SelectionTool(document);
  if (!tool) return true;
  const UInt32 m = r->mask;
  ForEachFrame(*tool, false, [&](CFUndef*, FrameInfo& info) { WriteOptions(info, *r); });
  for (CFUndef* frame : Selected(*tool)) {
    auto* picture = dynamic_cast<CFPict*>(frame);
    // Other frames in a mixed selection are skipped here but still take the options above and the
    // geometry below.
    if (!picture) continue;
    // This is a reference to the picture's own block, so the assignments take effect at once, with
    // no store call.
    PictureBlock& block = picture->GetPictureBlock();
    if (m & kFBitPanH) block.pan.h = WholePoints(r->panH);
    if (m & kFBitPanV) block.pan.v = WholePoints(r->panV);
    if (m & kFBitPictAngle) block.angle = WholePoints(r->pictAngle);
    if (m & kFBitScaleH) block.scaleH = float(r->scaleH);
    if (m & kFBitScaleV) block.scaleV = float(r->scaleV);
    if (m & kFBitShowPict) block.show = r->show;
    if (m & kFBitPrintPict) block.print = r->print;
    // The fit goes through SetScale, after typed scales are already in the block.
    if (m & kFBitFit) picture->SetScale(r->fit);
    // A change of pan, show or print alone does not call SetViewChanged.
    if (m & (kFBitFit | kFBitScaleH | kFBitScaleV | kFBitAngle | kFBitPictAngle))
      picture->SetViewChanged();
  }
  ApplyGeometry(document, *tool, m, r->x, r->y, &r->height, &r->width, r->angle);
  return true;
}

bool DialogTextBoxInfoEnd(CTesseDoc* document, TTextBoxInfo* r) {
  CFrameTool* tool = SelectionTool(document);
  if (!tool) return true;
  ForEachFrame(*tool, true, [&](CFUndef* f, FrameInfo& info) {
    WriteOptions(info, *r);
    // Inset and wrap lie in the frame's placement and not in FrameInfo, so they are changed
    // directly on the frame.
    FramePlacement& place = f->GetPlace();
    if (r->mask & kFBitTextInset) place.textMargin = WholePoints(r->inset);
    if (r->mask & kFBitNoWrap) place.ignoreWrap = r->wrapAround ? 0 : 1;
  });
  ApplyGeometry(document, *tool, r->mask, r->x, r->y, &r->height, &r->width, r->angle);
  return true;
}

bool DialogFrameInfoEnd(CTesseDoc* document, TFrameInfo* r) {
  CFrameTool* tool = SelectionTool(document);
  if (!tool) return true;
  const UInt32 m = r->mask;
  ForEachFrame(*tool, true, [&](CFUndef*, FrameInfo& info) {
    RectInfo& g = info.geometry;
    if (m & kFBitLineStyle) g.lineStyle = r->lineStyle;
    if (m & kFBitBorderColor) info.borderColor = UInt8(r->borderColor);
    if (m & kFBitBorderShade) info.borderShade = UInt8(r->borderShade);
    // Each side has its own mask bit, so a side on which the selected frames differ can stay as it
    // is while the others change.
    if (m & kFBitTopSide) g.sides = SideBit(g.sides, 1, r->top);
    if (m & kFBitBottomSide) g.sides = SideBit(g.sides, 4, r->bottom);
    if (m & kFBitLeftSide) g.sides = SideBit(g.sides, 8, r->left);
    if (m & kFBitRightSide) g.sides = SideBit(g.sides, 2, r->right);
    if (m & kFBitBorderPattern) info.borderPattern = UInt8(r->borderPattern);
  });
  for (CFUndef* frame : Selected(*tool)) {
    if (m & kFBitPenWidth) {
      // The handles are redrawn at the new width.
      frame->Select(0);
      // The pen width is set by the frame itself and not through the block, in a second pass after
      // all blocks are stored.
      frame->SetWidth(r->penWidth);
      frame->Select(0);
    }
    frame->ScaleFRI(0);
  }
  return true;
}

bool DialogFillInfoEnd(CTesseDoc* document, TFillInfo* r) {
  CFrameTool* tool = SelectionTool(document);
  if (!tool) return true;
  const UInt32 m = r->mask;
  ForEachFrame(*tool, false, [&](CFUndef* f, FrameInfo& info) {
    // For these kinds the border follows the fill's colour and shade, so both must be written
    // together.
    if (FrameKindHas(f->GetFrameType(), kTraitFillColoursBorder)) {
      if (m & kFBitFillColor) info.borderColor = UInt8(r->fillColor);
      if (m & kFBitFillShade) info.borderShade = UInt8(r->fillShade);
    }
    if (m & kFBitFillPattern) info.fillPattern = UInt8(r->fillPattern);
    if (m & kFBitFillColor) info.fillColor = UInt8(r->fillColor);
    if (m & kFBitFillShade) info.fillShade = UInt8(r->fillShade);
    // Here the bit says that the fill switch applies. Switched on without a common colour, only
    // frames lacking a background get colour 1: backgrounds 3 and none become 3 and 1.
    if (m & kFBitVisible) {
      if (!r->filled)
        info.fillBackColor = kNoFillBack;
      else if (m & kFBitBackColor)
        info.fillBackColor = UInt8(r->backColor);
      else if (info.fillBackColor == kNoFillBack)
        info.fillBackColor = 1;
    } else if ((m & kFBitBackColor) && info.fillBackColor != kNoFillBack) {
      // With no common switch, a new colour goes only to frames that have a background; the empty
      // ones stay empty.
      info.fillBackColor = UInt8(r->backColor);
    }
  });
  return true;
}

CFUndef* DialogTextAroundEnd(CTesseDoc* document, TTextAround* r) {
  // The arrow tool's selection comes first; otherwise the frame in the text tool is the only one
  // changed. An empty list returns null.
  std::vector<CFUndef*> frames;
  if (CFrameTool* tool = SelectionTool(document))
    frames = Selected(*tool);
  else if (document && document->GetCurrentToolNumber() == kTextTool && document->GetCurrentTool())
    if (CFUndef* edited = document->GetCurrentTool()->GetFrame()) frames.push_back(edited);
  CFUndef* last = nullptr;
  for (CFUndef* frame : frames) {
    frame->Invalid(1, 0);
    FramePlacement& place = frame->GetPlace();
    place.wrapDistance = r->distance;
    place.wrapMode = UInt8(r->mode);
    // In mode 2 a frame that can take a picture also loses its background colour and fill pattern.
    if (r->mode == 2 && FrameKindHas(frame->GetFrameType(), kTraitTakesPicture)) {
      FrameInfo info = InfoOf(frame);
      info.fillBackColor = kNoFillBack;
      info.fillPattern = kEmptyPattern;
      frame->SetFrameInfo(info);
    }
    last = frame;
  }
  // The document is notified once, after the loop, and only when a frame was changed.
  if (last) document->Notify(nullptr);
  return last;
}
