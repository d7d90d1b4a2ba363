// The text frame: its text area, the story calls it makes of its document, moves, copies and
// change marking. Drawing, the turned picture and printing are in CFTextDraw.cpp.
#include "frames/CFText.h"

#include "foundation/Geometry.h"
#include "frames/FrameKinds.h"
#include "platform/BigEndian.h"
#include "platform/Memory.h"
#include "platform/Sound.h"

namespace {

// A margin or pen cut to half the room when twice it exceeds the room plus one.
SInt16 Fitting(SInt16 inset, const Rect& room) {
  const SInt16 width = SInt16(room.right - room.left), height = SInt16(room.bottom - room.top);
  if (2 * inset > width + 1) inset = SInt16(width / 2);
  if (2 * inset > height + 1) inset = SInt16(height / 2);
  return inset;
}

Point Negated(Point p) { return Point{SInt16(-p.v), SInt16(-p.h)}; }

void Shift(SInt16& value, SInt16 by) { value = SInt16(value + by); }

// Moves every side inwards; unlike InsetRect a rectangle left without room stays where it is.
void Inset(Rect& r, SInt16 by) {
  Shift(r.top, by);
  Shift(r.left, by);
  Shift(r.bottom, SInt16(-by));
  Shift(r.right, SInt16(-by));
}

}  // namespace

CFText::CFText() { CFTextX(); }

void CFText::CFTextX() {
  itsFrameInfo.geometry.penWidth = 0;
  itsPlace.textMargin = 3;
}

CFText::~CFText() {
  DisposePixMapCache();
  ReleasePicture();
  if (itsDocument) itsDocument->ForgetTextFrame(*this);
}

SInt16 CFText::GetFrameType() { return kFrameText; }

// ---- The text area and what the engine asks ------------------------------------------------

void CFText::GetFillTextArea(Rect& area) {
  RI2Rect0(itsFrameInfo.geometry, area);
  Inset(area, Fitting(itsPlace.textMargin, area));
  const SInt16 pen = itsFrameInfo.geometry.penWidth;
  const Borders sides = itsFrameInfo.geometry.sides;
  if ((sides & kBorderAll) == kBorderAll) {
    Inset(area, Fitting(pen, area));
    return;
  }
  // Single sides move by the whole pen.
  if (sides & kBorderTop) Shift(area.top, pen);
  if (sides & kBorderRight) Shift(area.right, SInt16(-pen));
  if (sides & kBorderBottom) Shift(area.bottom, SInt16(-pen));
  if (sides & kBorderLeft) Shift(area.left, pen);
}

Rect CFText::GetFillTextArea() {
  Rect area;
  GetFillTextArea(area);
  return area;
}

Rect CFText::GetRect() {
  Rect bounds;
  GetRect(&bounds, 0, 0);
  return bounds;
}

void CFText::SetRect(const Rect& r) {
  Rect copy = r;
  CFRect::SetRect(&copy);
}

void CFText::GetTextParam(TLayPos& start, TLayPos& end) {
  if (itsDocument) {
    itsDocument->GetTextParam(GetFrameNumber(), start, end);
  } else {
    start = end = TLayPos();
  }
}

void CFText::SetTextParam(const TLayPos& end) {
  if (itsDocument) itsDocument->SetTextParam(GetFrameNumber(), end);
}

bool CFText::HasNextLinkFrame() {
  return itsDocument && itsDocument->HasNextLinkFrame(GetFrameNumber());
}

bool CFText::IsLinked() {
  return itsDocument && itsDocument->TestLinkTextOtherFrame(GetFrameNumber());
}

UInt8 CFText::IsRotated() { return IsLinked() ? 0 : 1; }

// ---- Change marking -------------------------------------------------------------------------

void CFText::InvalidText(UInt8 reflow) {
  CFRect::InvalidText(reflow);
  if (itsDocument) {
    itsDocument->SetTextInvalid(GetFrameNumber());
    itsDocument->MakeLayOutPoly(*this);
  }
  itsPictAngle = 0;
}

void CFText::SetWidth(SInt16 width) {
  CFRect::SetWidth(width);
  itsPictAngle = 0;
  if (itsDocument) itsDocument->SetTextInvalid(GetFrameNumber());
}

CUndefTask* CFText::ResizeTask(CUndefTool* tool, SInt16 handle) {
  CUndefTask* task = CFRect::ResizeTask(tool, handle);
  if (task) itsPictAngle = 0;
  return task;
}

void CFText::UnrotateText() {
  itsSavedAngle = 0;
  if (itsFrameInfo.geometry.angle == 0) return;
  Invalid(1, 0);
  if (itsDocument) itsDocument->SetTextInvalid(GetFrameNumber());
  itsSavedAngle = itsFrameInfo.geometry.angle;
  itsSavedWrapMode = itsPlace.wrapMode;
  itsFrameInfo.geometry.angle = 0;
  ScaleFRI(1);
  if (itsDocument) itsDocument->UpdateInvalidFrame(0, 0, 0);
}

void CFText::RotateText() {
  if (itsSavedAngle != 0) {
    // A fresh undo copy: the unturned state was only for editing.
    Invalid(0, 0);
    Invalid(1, 0);
    itsFrameInfo.geometry.angle = itsSavedAngle;
    itsPlace.wrapMode = itsSavedWrapMode;
    ScaleFRI(1);
    itsPictAngle = 0;
  } else {
    Invalid(1, 0);
  }
  if (!itsDocument) return;
  itsDocument->SetTextInvalid(GetFrameNumber());
  itsDocument->UpdateInvalidFrame(0, 0, 0);
}

// ---- Moves ----------------------------------------------------------------------------------

void CFText::OffsetTextLayout(Point& d, short sign) {
  const Point by = sign < 0 ? Negated(d) : d;
  LineRecords& lines = itsTextData.lines;
  for (SInt32 i = 1; i <= lines.GetCount(); ++i) {
    TTextLayout line;
    lines.FetchItemAt(i, line);
    Shift(line.leftV, by.v);
    Shift(line.leftH, by.h);
    Shift(line.rightV, by.v);
    Shift(line.rightH, by.h);
    lines.SetItemAt(i, line);
  }
}

void CFText::OffsetFrame(Point& offset, UInt8 forward, UInt8 remember) {
  Point& remembered = itsPlace.rememberedOffset;
  if (remember == 1 && forward == 1 && (remembered.v != 0 || remembered.h != 0))
    OffsetTextLayout(remembered, -1);
  CFRect::OffsetFrame(offset, forward, remember);
  const Point by = forward == 1 ? offset : Negated(offset);
  Point d = by;
  OffsetTextLayout(d, 1);
  Handle polygon = itsPlace.layoutPolygon;
  if (!polygon) return;
  const Size size = GetHandleSize(polygon);
  auto* bytes = reinterpret_cast<uint8_t*>(*polygon);
  const SInt16 fits = size < 6 ? SInt16(0) : SInt16((size - 6) / 4 + 1);
  if (size >= 2 && be::GetS16(bytes) != fits) {
    SysBeep(1);
    be::PutU16(bytes, UInt16(fits));
  }
  for (SInt16 i = 0; i < fits; ++i) {
    uint8_t* point = bytes + 2 + 4 * i;
    be::PutU16(point, UInt16(be::GetS16(point) + by.v));
    be::PutU16(point + 2, UInt16(be::GetS16(point + 2) + by.h));
  }
}

void CFText::MoveRI2FRI(UInt8 mark) {
  if (itsFrameInfo.locked) return;
  Point d{SInt16(itsMoveRI.origin.v - itsFrameInfo.geometry.origin.v),
          SInt16(itsMoveRI.origin.h - itsFrameInfo.geometry.origin.h)};
  OffsetTextLayout(d, 1);
  CFRect::MoveRI2FRI(mark);
  if (itsDocument) itsDocument->SetTextRect(GetFillTextArea());
}

short CFText::SetPrinter(UInt8 printing, SInt16 mode, Point offset) {
  const short result = CFRect::SetPrinter(printing, mode, offset);
  OffsetTextLayout(offset, printing ? -1 : 1);
  return result;
}

// ---- Copies ---------------------------------------------------------------------------------

short CFText::CopyFrame(CFUndef* other) {
  const short result = CFRect::CopyFrame(other);
  if (!itsDocument) return result;
  TLayPos start, end;
  GetTextParam(start, end);
  const UInt16 text = itsDocument->DublicateText(TextNumber(), start.parag);
  other->SetTextNumber(text);
  itsDocument->SetTextNumber(other->GetFrameNumber(), text);
  itsDocument->SetTextInvalid(GetFrameNumber());
  return result;
}

short CFText::CopyClipboard(SInt16 refNum, Point& origin) {
  const short result = CFRect::CopyClipboard(refNum, origin);
  if (!itsDocument) return result;
  return short(result + itsDocument->CopyStoryClipboard(refNum, TextNumber()));
}

// The story follows the record in the stream, so it is read only after a record that was.
short CFText::PasteClipboard(SInt16 refNum, Point& origin) {
  const short result = CFRect::PasteClipboard(refNum, origin);
  if (result != noErr || !itsDocument) return result;
  UInt16 text = 0;
  const short story = itsDocument->PasteStoryClipboard(refNum, text);
  if (text != 0) {
    SetTextNumber(text);
    itsDocument->SetTextNumber(GetFrameNumber(), text);
    itsDocument->SetTextInvalid(GetFrameNumber());
  }
  return short(result + story);
}
