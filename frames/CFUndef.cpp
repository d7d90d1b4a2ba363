// The frame base: data, attribute setters, change marking, undo and the group-id stack.
// Drawing and geometry are in CFUndefDraw.cpp, the stored record in CFUndefRecord.cpp.
#include "frames/CFUndef.h"

#include <cstring>
#include <utility>

#include "document/DocumentDialogs.h"
#include "foundation/RectUtils.h"
#include "framework/CommandNumbers.h"
#include "platform/Fonts.h"
#include "platform/Memory.h"

CFUndef::CFUndef() { CFUndefX(); }

// Must run once per object, as the constructor does: it assigns over the region and the blocks
// without freeing what they held, so a second call would lose those handles.
void CFUndef::CFUndefX() {
  itsFrameInfo = FrameInfo();
  itsPlace = FramePlacement();
  itsUndoInfo = FrameInfo();
  itsScreenRI = itsMoveRI = itsFrameInfo.geometry;
  itsClipRgn = NewRgn();
  itsBezText = TBezTextInfo();
  GetFontName(itsBezText.font, itsBezText.fontName);
}

// The frame owns these four pieces, which is why CopyFrame duplicates the group stack instead of
// sharing its handle.
CFUndef::~CFUndef() {
  DisposeRgn(itsClipRgn);
  DisposeHandle(itsPlace.groups);
  DisposeHandle(itsPlace.layoutPolygon);
  DisposeHandle(itsBezText.text);
}

SInt16 CFUndef::GetFrameType() { return 0; }

// ---- Geometry setters ------------------------------------------------------------------------

void CFUndef::SetRect(Rect* rect) {
  RightRect(rect);
  // Marked before the write: the first mark of a step copies the attribute block for Undo, and
  // after the write it would copy the new rectangle instead of the old one.
  Invalid(1, 0);
  Rect2RI(*rect, itsFrameInfo.geometry);
  // Needed although Invalid drops the clip too: on a later change within the same step Invalid
  // returns at once, and then ScaleFRI(1) is what has the clip recorded again.
  ScaleFRI(1);
}

void CFUndef::SetRect(ERect* rect) {
  Invalid(1, 0);
  ERect2RI(*rect, itsFrameInfo.geometry);
  ScaleFRI(1);
}

void CFUndef::SetRect(RectInfo* geometry) {
  Invalid(1, 0);
  itsFrameInfo.geometry = *geometry;
  ScaleFRI(1);
}

void CFUndef::SetFrameXYWH(SInt16 which, SInt16 value) {
  Invalid(1, 0);
  RectInfo& ri = itsFrameInfo.geometry;
  switch (which) {
    case 0: ri.origin.h = value; break;
    case 1: ri.origin.v = value; break;
    case 2: ri.size.h = value; break;
    case 3: ri.size.v = value; break;
    // The remainder keeps its sign: 450 is stored as 90, and -90 stays -90. IsRotated tells
    // whether the frame may be turned, not whether it is.
    case 4: ri.angle = IsRotated() ? float(value % 360) : 0.0f; break;
    default: break;
  }
  ScaleFRI(1);
}

// ---- Flags and attribute setters ------------------------------------------------------------

void CFUndef::SetSelect(UInt8 selectable) { itsPlace.selectable = selectable; }

void CFUndef::SetSelected(UInt8 selected) {
  // An unselectable frame ignores 0 as well as 1, so a selection has to be cleared before
  // SetSelect(0) if the byte is to be reset.
  if (itsPlace.selectable) itsPlace.selected = selected;
}

void CFUndef::SetDraw(UInt8 drawn) { itsDrawn = drawn; }
UInt8 CFUndef::IsRotated() { return itsPlace.rotatable; }
void CFUndef::SetPenMode(UInt8 xorMode) { itsXorMode = xorMode; }

void CFUndef::SetBasePreview(UInt8 show) {
  itsPlace.showBaseValues = show;
  Invalid(1, 0);
  InvalidText(1);
  ScaleFRI(0);
}

void CFUndef::SetBarFlag(UInt8 barcoded) {
  Invalid(1, 0);
  itsPlace.barcoded = barcoded;
  ScaleFRI(0);
}

void CFUndef::SetFieldID(SInt16 field) {
  Invalid(1, 0);
  itsFrameInfo.fieldID = field;
  ScaleFRI(0);
}

// Colours change neither geometry nor clip, so nothing is rescaled. Fill and border numbers are
// cut to a byte (300 would be kept as 44); the text colour is not cut here.
void CFUndef::SetColor(SInt16 value, UInt8 part) {
  Invalid(1, 0);
  switch (part) {
    case 1: itsFrameInfo.fillColor = UInt8(value); break;
    case 2: itsFrameInfo.fillBackColor = UInt8(value); break;
    case 3: itsFrameInfo.textColor = value; break;
    default: itsFrameInfo.borderColor = UInt8(value); break;
  }
}

void CFUndef::SetShade(SInt16 value, UInt8 part) {
  Invalid(1, 0);
  // Part 2 has no case here and so reaches the border's shade; Fill draws the background colour at
  // a fixed 100.
  switch (part) {
    case 1: itsFrameInfo.fillShade = UInt8(value); break;
    case 3: itsFrameInfo.textShade = value; break;
    default: itsFrameInfo.borderShade = UInt8(value); break;
  }
}

void CFUndef::SetPattern(SInt16 value, UInt8 part) {
  Invalid(1, 0);
  switch (part) {
    case 1: itsFrameInfo.fillPattern = UInt8(value); break;
    case 3: itsFrameInfo.textPattern = UInt8(value); break;
    default: itsFrameInfo.borderPattern = UInt8(value); break;
  }
}

void CFUndef::SetStyle(SInt16 style) {
  Invalid(1, 0);
  itsFrameInfo.geometry.lineStyle = style;
  ScaleFRI(1);
}

void CFUndef::SetWidth(SInt16 width) {
  Invalid(1, 0);
  itsFrameInfo.geometry.penWidth = width;
  ScaleFRI(1);
}

void CFUndef::SetFont(SInt16 font) {
  Invalid(1, 0);
  itsFrameInfo.font = font;
  itsBezText.font = font;
  ScaleFRI(1);
}

void CFUndef::SetSize(SInt16 size) {
  Invalid(1, 0);
  itsFrameInfo.size = size;
  itsBezText.size = size;
  ScaleFRI(1);
}

void CFUndef::SetFontStyle(SInt16 face, UInt8) {
  Invalid(1, 0);
  itsFrameInfo.face = face;
  ScaleFRI(1);
}

// Style sheets and paragraph settings live in the text engine; the base only marks.
void CFUndef::SetSheet(SInt32) { Invalid(1, 0); }
void CFUndef::SetAligment(SInt16) { Invalid(1, 0); }
void CFUndef::SetLeading(SInt16) { Invalid(1, 0); }
void CFUndef::SetTracking(SInt16) { Invalid(1, 0); }

// Sets only the modified byte: no undo copy is taken and no redraw is asked for. The number is cut
// to 16 bits.
void CFUndef::SetTextNumber(SInt32 number) {
  itsPlace.textNumber = SInt16(number);
  itsModified = 1;
}

void CFUndef::SetUnits(SInt16 units) {
  // Replaces the low four bits and keeps the high four: with 0x25 stored, a call with 0x13 gives
  // 0x23.
  itsFrameInfo.units = UInt8((itsFrameInfo.units & 0xF0) | (units & 0x0F));
}

// Writes into the attribute block without marking, so a caller that wants Undo to bring the old
// alignment back has to call Invalid first.
void CFUndef::SetAlignAttr(UInt16 frame1, UInt16 frame2, SInt16 mode1, SInt16 mode2) {
  if (mode1 == 0 && mode2 == 0) frame1 = frame2 = 0;
  itsFrameInfo.alignFrame1 = frame1;
  itsFrameInfo.alignFrame2 = frame2;
  itsFrameInfo.alignMode1 = mode1;
  itsFrameInfo.alignMode2 = mode2;
}

void CFUndef::GetAlignAttr(UInt16& frame1, UInt16& frame2, SInt16& mode1, SInt16& mode2) {
  frame1 = itsFrameInfo.alignFrame1;
  frame2 = itsFrameInfo.alignFrame2;
  mode1 = itsFrameInfo.alignMode1;
  mode2 = itsFrameInfo.alignMode2;
}

void CFUndef::ResetAlignAttr() {
  if ((itsFrameInfo.alignFrame1 || itsFrameInfo.alignFrame2) && itsDocument)
    itsDocument->ResetAlignAllFrame(itsFrameInfo.alignFrame1, itsFrameInfo.alignFrame2);
}

void CFUndef::SetOrder(SInt16 order, UInt8 which) {
  SInt16& field = which == 0 ? itsPlace.order : itsPlace.order2;
  // Compared before the write, so that giving a frame the order it already has does not count as a
  // modification.
  if (field != order) itsModified = 1;
  field = order;
}

void CFUndef::SetPageParam(SInt32 page, UInt8 placement) {
  if (itsPlace.page != page || itsPlace.placement != placement) itsModified = 1;
  itsPlace.page = page;
  itsPlace.placement = placement;
}

// ---- Exchange -------------------------------------------------------------------------------

void CFUndef::GetFrameInfo(FrameInfo& info) { info = itsFrameInfo; }
void CFUndef::SetFrameInfo(FrameInfo& info) { itsFrameInfo = info; }
void CFUndef::SetBarCodeInfo(TBarInfo*) {}
void CFUndef::SetCounterInfo(TCounter*) {}
void CFUndef::SetQuickAddressInfo(TQuickAddress*) {}
// No frame kind fills the tools' status records.
void CFUndef::GetStatusTool1(StatusTool1&) {}
void CFUndef::GetStatusTool2(StatusTool2&) {}
void CFUndef::ResetFrameForCopyPrint(SInt16) {}

// The frame-properties dialog opens on command 13101; 0 when no inspectors are installed.
SInt32 CFUndef::FrameDialog(void*) {
  MessageT result = 0;
  DocumentDialogs::Start(kCmdFrameProperties, itsDocument ? itsDocument->GetTesseDoc() : nullptr,
                         &result);
  return result;
}

short CFUndef::MouseDown() { return 0; }

// ---- Change marking and undo ----------------------------------------------------------------

void CFUndef::Invalid(UInt8 mark, UInt8 keepClip) {
  if (!mark) {
    // Ending a step in which something changed asks for one more redraw and, unless the clip is
    // kept, drops a clip that moves and turns had left as it was. Without a change nothing is
    // touched.
    if (itsChanged) {
      itsRedraw = 2;
      if (!keepClip) itsClipValid = 0;
    }
    itsChanged = 0;
    return;
  }
  if (itsChanged) return;  // the undo copy keeps the state before the step's first change
  InvalidKeepingUndo(keepClip);
  itsUndoInfo = itsFrameInfo;
  // These five settings lie in the placement block, which is not copied whole. Undo swaps the same
  // five, so another undoable placement field needs a line in both methods.
  itsUndoWrapMode = itsPlace.wrapMode;
  itsUndoIgnoreWrap = itsPlace.ignoreWrap;
  itsUndoWrapDistance = itsPlace.wrapDistance;
  itsUndoTextMargin = itsPlace.textMargin;
  itsUndoBarcoded = itsPlace.barcoded;
}

void CFUndef::InvalidKeepingUndo(UInt8 keepClip) {
  if (itsChanged) return;
  const UInt8 clipValid = itsClipValid;
  InvalidLayout();
  // A kept clip stays as it was recorded: valid only once it has been.
  if (keepClip) itsClipValid = clipValid;
  // From here until Invalid(0, ...) clears the mark, Invalid(1, ...) returns early, so the undo
  // copy of the earlier step survives.
  itsChanged = 1;
}

void CFUndef::InvalidLayout() {
  itsRedraw = 2;
  itsClipValid = 0;
  itsModified = 1;
  itsOutlineStale = 1;
}

UInt8 CFUndef::IsInvalid() { return itsChanged; }

void CFUndef::InvalidText(UInt8) {
  itsModified = 1;
  itsRedraw = 2;
}

void CFUndef::ClearText() {
  itsPlace.textNumber = 0;
  itsModified = 1;
}

void CFUndef::Undo() {
  // Swapping rather than copying makes a second Undo a redo: with width 100 changed to 200, the
  // first call brings back 100 and leaves 200 in the copy, and the next exchanges them again.
  std::swap(itsFrameInfo, itsUndoInfo);
  std::swap(itsPlace.wrapMode, itsUndoWrapMode);
  std::swap(itsPlace.ignoreWrap, itsUndoIgnoreWrap);
  std::swap(itsPlace.wrapDistance, itsUndoWrapDistance);
  std::swap(itsPlace.textMargin, itsUndoTextMargin);
  std::swap(itsPlace.barcoded, itsUndoBarcoded);
  itsRedraw = 2;
  // Set directly, not through Invalid, which on an unmarked frame would overwrite the swapped copy
  // with the values just restored.
  itsChanged = 1;
  itsModified = 1;
  itsOutlineStale = 1;
  ScaleFRI(1);
  InvalidText(1);
}

// ---- Group-id stack -------------------------------------------------------------------------

namespace {

constexpr Size kGroupIdSize = 4;

// No range check: the place must lie between 0 and count - 1. The handle is dereferenced at each
// call because resizing may move its block.
SInt32 GroupAt(Handle groups, SInt16 place) {
  SInt32 id;
  std::memcpy(&id, *groups + place * kGroupIdSize, kGroupIdSize);
  return id;
}

}  // namespace

short CFUndef::SetGroup(SInt32 group) {
  // An id of 0 is never pushed, since GetGroup returns 0 for no group and ChangeGroup takes a new
  // id of 0 as removal.
  if (group == 0) return noErr;
  if (!itsPlace.groups) {
    Handle groups = NewHandle(kGroupIdSize);
    if (!groups) return memFullErr;
    std::memcpy(*groups, &group, kGroupIdSize);
    itsPlace.groups = groups;
  } else {
    // The old size is the offset of the new id: two ids take 8 bytes, the handle grows to 12 and
    // the id goes to byte 8.
    const Size size = GetHandleSize(itsPlace.groups);
    SetHandleSize(itsPlace.groups, size + kGroupIdSize);
    if (MemError() != noErr) return memFullErr;
    std::memcpy(*itsPlace.groups + size, &group, kGroupIdSize);
  }
  itsModified = 1;
  return noErr;
}

SInt16 CFUndef::GetCountGroup() {
  return itsPlace.groups ? SInt16(GetHandleSize(itsPlace.groups) / kGroupIdSize) : 0;
}

SInt32 CFUndef::GetGroup(SInt16 place) {
  const SInt16 count = GetCountGroup();
  if (count == 0 || place < -1) return 0;
  // With three ids, both -1 and 7 become place 2.
  if (place == -1 || place > count - 1) place = SInt16(count - 1);
  return GroupAt(itsPlace.groups, place);
}

void CFUndef::UnGroup() {
  const SInt16 count = GetCountGroup();
  if (count == 0) return;
  if (count == 1) {
    // The last id takes the handle with it: InGroup tests the pointer alone, so an empty stack
    // must be null and not a handle of size 0.
    DisposeHandle(itsPlace.groups);
    itsPlace.groups = nullptr;
  } else {
    SetHandleSize(itsPlace.groups, (count - 1) * kGroupIdSize);  // shrinking cannot fail
  }
  itsModified = 1;
}

short CFUndef::ChangeGroup(SInt32 oldGroup, SInt32 newGroup) {
  if (!itsPlace.groups) return 0;
  short found = 0;
  SInt16 count = GetCountGroup();
  for (SInt16 i = 0; i < count;) {
    if (GroupAt(itsPlace.groups, i) != oldGroup) {
      ++i;
      continue;
    }
    found = 1;
    if (newGroup != 0) {
      std::memcpy(*itsPlace.groups + i * kGroupIdSize, &newGroup, kGroupIdSize);
      ++i;
      continue;
    }
    // The following ids slide down and i stays, so that the one now at this place is tested too.
    // Removing 5 from 5, 7, 5 gives 7, 5, then 7, with count going from 3 to 1.
    BlockMove(*itsPlace.groups + (i + 1) * kGroupIdSize, *itsPlace.groups + i * kGroupIdSize,
              (count - i - 1) * kGroupIdSize);
    --count;
  }
  if (count == 0) {
    DisposeHandle(itsPlace.groups);
    itsPlace.groups = nullptr;
  } else {
    SetHandleSize(itsPlace.groups, count * kGroupIdSize);
  }
  itsModified = 1;
  return found;
}

// ---- Copying --------------------------------------------------------------------------------

short CFUndef::CopyFrame(CFUndef* other) {
  other->itsFrameInfo = itsFrameInfo;
  // Only the settings listed are copied; page, order, frame number, selection and text number stay
  // the other frame's own.
  FramePlacement& to = other->itsPlace;
  to.rotatable = itsPlace.rotatable;
  to.wrapMode = itsPlace.wrapMode;
  to.ignoreWrap = itsPlace.ignoreWrap;
  to.wrapDistance = itsPlace.wrapDistance;
  to.textMargin = itsPlace.textMargin;
  to.showBaseValues = itsPlace.showBaseValues;
  to.barcoded = itsPlace.barcoded;
  // The other frame's stack is freed before this one's is read, so the two must be different
  // frames.
  DisposeHandle(to.groups);
  to.groups = itsPlace.groups;
  // Until HandToHand replaces the handle with a duplicate, both frames point at the same one. On
  // failure the pointer is cleared, or both destructors would free it; the rest of the copy still
  // goes through and the error is returned.
  const OSErr copied = to.groups ? HandToHand(&to.groups) : OSErr(noErr);
  if (copied != noErr) to.groups = nullptr;
  other->ScaleFRI(1);
  // The values are already in, unlike in the setters, so an other frame not yet marked gets an
  // undo copy of the copied attributes.
  other->Invalid(1, 0);
  other->InvalidText(1);
  return copied;
}

Handle CFUndef::GetPict(SInt32* type) {
  static constexpr char kFlavour[] = "Tesselink Data";
  *type = SInt32(FourCC("TEXT"));
  Handle text = nullptr;
  // The size leaves out the closing zero, so the handle holds 14 bytes of plain text. The caller
  // owns it.
  if (PtrToHand(kFlavour, &text, Size(sizeof(kFlavour) - 1)) != noErr) return nullptr;
  return text;
}
