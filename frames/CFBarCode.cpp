/*
 * Shows a frame's data as a barcode or, when itsPlace.barcoded is off, as a line of text. The
 * frame size is measured, not dragged: ScaleFRI gets it from the data and font. On screen DrawBar
 * replays a recorded picture and records it again when itsBarInfo.rebuild is set, which the
 * setters, Undo and SetPrinter do. In print, DrawOffscreen either draws shapes on the page or goes
 * through an 8-bit world, which is turned and copied. Read gathers and checks a whole record
 * before it changes the frame.
 */
#include "frames/CFBarCode.h"

#include <algorithm>

#include "barcode/BarCodeDrawing.h"
#include "barcode/BarGeometry.h"
#include "barcode/BarRenderer.h"
#include "document/DocumentDialogs.h"
#include "foundation/ColorPenState.h"
#include "foundation/FileUtils.h"
#include "foundation/LineStyles.h"
#include "foundation/PixMapRotate.h"
#include "foundation/UPixMap.h"
#include "foundation/UText.h"
#include "frames/FrameKinds.h"
#include "frames/MeasuringPort.h"
#include "framework/CommandNumbers.h"
#include "platform/Events.h"
#include "platform/Memory.h"
#include "platform/Pictures.h"
#include "platform/QuickDraw.h"

namespace {

constexpr short kShiftKey = 56;
constexpr short kScreenRes = 72;
// Numerator and denominator of the enlargements tried in turn, largest first: on a 72 dpi frame
// they give 288, 108 and 72 dots per inch.
constexpr SInt16 kPrintScales[][2] = {{4, 1}, {3, 2}, {1, 1}};

// One 8-bit world serves every label of a print run: a symbol of the size of the last one
// reuses it, so that printing a sheet allocates no pixels per label. It goes when printing
// ends.
GWorldPtr gPrintWorld = nullptr;
// Meaningful only while gPrintWorld is not null.
Rect gPrintWorldBounds;

GWorldPtr PrintWorld(const Rect& bounds) {
  // A reused world still holds the last label, so the caller has to erase it.
  if (gPrintWorld && EqualRect(&gPrintWorldBounds, &bounds)) return gPrintWorld;
  // Disposed before the new one is made, so that two worlds are not held at once.
  if (gPrintWorld) DisposeGWorld(gPrintWorld);
  gPrintWorld = nullptr;
  if (NewGWorld(&gPrintWorld, 8, &bounds, nullptr, nullptr, 0) != noErr)
    return gPrintWorld = nullptr;
  gPrintWorldBounds = bounds;
  return gPrintWorld;
}

void ReleasePrintWorld() {
  if (gPrintWorld) DisposeGWorld(gPrintWorld);
  gPrintWorld = nullptr;
}

// Whole degrees to turn a pixel map by for a frame turned by `angle`.
short PixMapTurn(float angle) { return short(((360 - int(angle)) % 360 + 360) % 360); }

}  // namespace

CFBarCode::CFBarCode() {
  StdToP("12345678912", itsBarInfo.data);
  itsFrameInfo.font = 21;
  itsFrameInfo.size = 12;
  itsFrameInfo.face = 0;
  itsFrameInfo.geometry.penWidth = 0;
  itsPlace.textMargin = 3;
  itsPlace.barcoded = 1;
  itsPlace.handleCount = 4;
  itsPlace.resizable = 0;
  GetBarRect(itsBarInfo, kScreenRes, 0);
  // The undo copy starts equal to the record, so an Undo before any change swaps in the same data.
  itsUndoBarInfo = itsBarInfo;
  // Virtual calls do not reach a derived class during construction; the qualified name says which
  // version runs.
  CFBarCode::ScaleFRI(1);
}

CFBarCode::~CFBarCode() {
  KillBarPicture();
  if (itsBarWorld) DisposeGWorld(itsBarWorld);
}

SInt16 CFBarCode::GetFrameType() { return kFrameBarCode; }

// ---- The line and its room -------------------------------------------------------------------

short CFBarCode::GetTextString(UInt8* out) {
  // A Pascal string: byte 0 is the length, so length + 1 bytes are copied.
  std::copy_n(itsBarInfo.data, itsBarInfo.data[0] + 1, out);
  return 0;
}

void CFBarCode::RefreshBarData() {
  Str255 line;
  // A nonzero answer from GetTextString raises rebuild, which makes DrawBar record the symbol
  // again.
  itsBarInfo.rebuild = UInt8(itsBarInfo.rebuild + GetTextString(line));
  std::copy_n(line, line[0] + 1, itsBarInfo.data);
}

// Changes the current port's text settings and foreground colour, so callers bracket it with
// UText::Save and UText::Restore. Mode srcOr paints only the glyphs and leaves what is behind
// them.
void CFBarCode::SetFrameText(bool scaled) {
  const FrameInfo& a = itsFrameInfo;
  // At the smallest zooms the size rounds to 0, which the port takes for 12 points.
  const SInt16 size = scaled ? std::max<SInt16>(1, ScaleNum(a.size)) : a.size;
  SetTextAttr(a.font, size, a.face, srcOr, nullptr, itsPrinting);
  _SetForeColor(a.borderColor, a.borderShade);
}

// The descent serves as side margin, once more for the slant of italics. With ascent 12, descent
// 3, leading 0 and a string 70 wide, lead becomes 1 and the rectangle is 12 + 3 + 2 = 17 high and
// 73 wide, or 76 in italic.
void CFBarCode::CalcDataRect(Rect& rect) {
  UText::Save();
  SetFrameText(false);
  Str255 line;
  GetTextString(line);
  FontInfo metrics;
  GetFontInfo(&metrics);
  const short lead = std::max<short>(metrics.leading, 1);
  short width = short(StringWidth(line) + metrics.descent);
  if (itsFrameInfo.face & italic) width = short(width + metrics.descent);
  rect = Rect{0, 0, short(metrics.ascent + metrics.descent + 2 * lead), width};
  UText::Restore();
}

Rect CFBarCode::BarRect() {
  UText::Save();
  SetFrameText(false);
  // Sizing is done on a copy and only symbolRect is kept, so measuring leaves the rest of the
  // record alone.
  TBarInfo sized = itsBarInfo;
  GetTextSize(sized);
  const Rect rect = GetBarRect(sized, kScreenRes, itsPrinting);
  itsBarInfo.symbolRect = sized.symbolRect;
  UText::Restore();
  return rect;
}

void CFBarCode::CalcFrameRect(Rect& rect) {
  if (itsPlace.barcoded)
    rect = BarRect();
  else
    CalcDataRect(rect);
  const SInt16 pen = itsFrameInfo.geometry.penWidth;
  // A negative inset grows the rectangle: a pen of 2 adds 4 to the width and to the height.
  InsetRect(&rect, short(-pen), short(-pen));
}

// The stored size is one more than the rectangle spans, so 17 high by 73 wide is kept as 18 by 74.
void CFBarCode::TakeSize(const Rect& rect) {
  itsFrameInfo.geometry.size =
      Point{short(rect.bottom - rect.top + 1), short(rect.right - rect.left + 1)};
}

void CFBarCode::ScaleFRI(UInt8 withClip) {
  Rect rect;
  // Font metrics come from the current port, so the measuring runs inside one. The size must be
  // stored before CFText scales the geometry.
  InAPort([&] { CalcFrameRect(rect); });
  TakeSize(rect);
  CFText::ScaleFRI(withClip);
}

// ---- Setters, undo, copies -------------------------------------------------------------------

void CFBarCode::SetColor(SInt16 value, UInt8 part) {
  InvalidText(1);
  CFText::SetColor(value, part);
  // Parts 1, 2 and 3 leave the recorded symbol valid; any other part forces a new one.
  if (part != 1 && part != 2 && part != 3) itsBarInfo.rebuild = 1;
}

void CFBarCode::SetShade(SInt16 value, UInt8 part) {
  InvalidText(1);
  CFText::SetShade(value, part);
  if (part != 1 && part != 3) itsBarInfo.rebuild = 1;
}

void CFBarCode::SetPattern(SInt16 value, UInt8 part) {
  CFText::SetPattern(value, part);
  if (part == 3) itsBarInfo.rebuild = 1;
}

void CFBarCode::SetWidth(SInt16 width) {
  CFRect::SetWidth(width);
  ForgetTurnedText();
  itsBarInfo.rebuild = 1;
}

void CFBarCode::SetFont(SInt16 font) {
  CFText::SetFont(font);
  itsBarInfo.rebuild = 1;
}

void CFBarCode::SetSize(SInt16 size) {
  CFText::SetSize(size);
  itsBarInfo.rebuild = 1;
}

void CFBarCode::SetFontStyle(SInt16 face, UInt8 plain) {
  CFText::SetFontStyle(face, plain);
  itsBarInfo.rebuild = 1;
}

void CFBarCode::SetBarCodeInfo(TBarInfo* info) {
  // Comes before the assignment, so that the undo copy takes the old record. ScaleFRI follows it
  // because new data changes the frame's size.
  Invalid(1, 0);
  itsBarInfo = *info;
  itsBarInfo.rebuild = 1;
  ScaleFRI(1);
}

short CFBarCode::SetPrinter(UInt8 printing, SInt16 mode, Point offset) {
  const short result = CFText::SetPrinter(printing, mode, offset);
  // Marked both when printing starts and when it ends, since the symbol is measured with
  // itsPrinting.
  itsBarInfo.rebuild = 1;
  if (!printing) ReleasePrintWorld();
  return result;
}

SInt32 CFBarCode::FrameDialog(void* unused) {
  // With Shift held, the text frame's own dialog opens instead of the barcode settings.
  if (KeyIsDown(kShiftKey)) return CFText::FrameDialog(unused);
  if (!itsPlace.barcoded) return 0;
  MessageT result = 0;
  DocumentDialogs::Start(kCmdBarcodeSettings, itsDocument ? itsDocument->GetTesseDoc() : nullptr,
                         &result);
  return result;
}

void CFBarCode::Invalid(UInt8 mark, UInt8 keepClip) {
  // Once the frame counts as changed, further marking calls stop here, so the undo copy keeps the
  // state from before the first change.
  if (mark && itsChanged) return;
  if (mark) itsUndoBarInfo = itsBarInfo;
  CFText::Invalid(mark, keepClip);
}

void CFBarCode::Undo() {
  // A swap rather than a copy, so a second Undo brings the undone state back.
  std::swap(itsBarInfo, itsUndoBarInfo);
  itsBarInfo.rebuild = 1;
  CFText::Undo();
}

short CFBarCode::CopyFrame(CFUndef* other) {
  // A frame of another kind has no bar record and gets only what CFRect copies.
  if (auto* to = dynamic_cast<CFBarCode*>(other)) {
    to->itsBarInfo = itsBarInfo;
    to->itsBarInfo.rebuild = 1;
  }
  return CFRect::CopyFrame(other);
}

short CFBarCode::CopyClipboard(SInt16 refNum, Point& origin) {
  return CFRect::CopyClipboard(refNum, origin);
}

short CFBarCode::PasteClipboard(SInt16 refNum, Point& origin) {
  return CFRect::PasteClipboard(refNum, origin);
}

void CFBarCode::InvalidText(UInt8 reflow) {
  CFRect::InvalidText(reflow);
  ForgetTurnedText();
}

void CFBarCode::MoveRI2FRI(UInt8 mark) { CFRect::MoveRI2FRI(mark); }

// ---- Stored record ---------------------------------------------------------------------------

SInt32 CFBarCode::GetSize() { return CFText::GetSize() + SInt32(kBarInfoSize); }

// The tail has to come to kBarInfoSize bytes, the amount that GetSize adds and ReadTail asks for.
void CFBarCode::WriteTail(std::vector<uint8_t>& out) { WriteBarInfo(itsBarInfo, out); }

short CFBarCode::Write(SInt16 refNum, SInt32 position) {
  // The base record goes first; the tail is then written without a position of its own, straight
  // after it.
  const short err = CFText::Write(refNum, position);
  if (err != noErr) return err;
  std::vector<uint8_t> tail;
  WriteTail(tail);
  return WriteSome(refNum, tail.data(), SInt32(tail.size()));
}

// Refuses before reading when the file is too short, and lowers left only on success, so left
// stays the count of unread bytes.
short CFBarCode::ReadTailBytes(SInt16 refNum, SInt32& left, uint8_t* bytes, SInt32 count) {
  if (left < count) return eofErr;
  const short err = ReadSome(refNum, bytes, count);
  if (err == noErr) left -= count;
  return err;
}

short CFBarCode::ReadTail(SInt16 refNum, SInt32& left, std::vector<TailTake>& takes) {
  uint8_t bytes[kBarInfoSize];
  const short err = ReadTailBytes(refNum, left, bytes, SInt32(kBarInfoSize));
  if (err != noErr) return err;
  const std::optional<TBarInfo> info = ReadBarInfo(bytes);
  if (!info || !IsSoundBarInfo(*info)) return paramErr;
  // The record is captured by value and assigned only when Read runs the list, so a later failure
  // leaves the frame untouched.
  takes.push_back([this, bar = *info] { itsBarInfo = bar; });
  return noErr;
}

// Works in two phases. Everything that can fail comes first and fills only local variables; from
// TakeBaseRecord on nothing is tested and the frame takes it all. A failure after the base record
// was read must drop that record.
short CFBarCode::Read(SInt16 refNum, SInt32 position) {
  BaseRecord record;
  short err = ReadBaseRecord(refNum, position, record);
  if (err != noErr) return err;
  SInt32 mark = 0, end = 0;
  // Asked after the base record is read, so mark is where the tail starts and end - mark is what
  // is left for it.
  err = GetFPos(refNum, &mark);
  if (err == noErr) err = GetEOF(refNum, &end);
  SInt32 left = end - mark;
  std::vector<TailTake> takes;
  if (err == noErr) err = ReadTail(refNum, left, takes);
  if (err != noErr) {
    DropBaseRecord(record);
    return err;
  }
  TakeBaseRecord(record);
  for (const TailTake& take : takes) take();
  // The recorded picture shows the old data; without it DrawBar has to record a new one.
  KillBarPicture();
  itsOutlineStale = 1;
  return noErr;
}

// ---- Drawing ---------------------------------------------------------------------------------

void CFBarCode::KillBarPicture() {
  if (itsBarPict) KillPicture(itsBarPict);
  itsBarPict = nullptr;
}

void CFBarCode::DrawContents() {
  if (!itsPlace.barcoded) return DrawLine();
  if (itsPrinting) return DrawOffscreen(itsScreenRI, 0);
  DrawBar();
}

void CFBarCode::DrawLine() {
  // On paper the line is made once a draw: a printing counter advances with it.
  if (!itsPrinting && GetPictureAngle() != 0) {
    Str255 line;
    GetTextString(line);
    // The length byte is compared along with the text. A line unlike the one last shown makes the
    // stored turned text useless.
    if (!std::equal(line, line + line[0] + 1, itsBarInfo.data)) ForgetTurnedText();
  }
  CFText::DrawContents();
}

// The pen is placed by the line's metrics at the frame's own size, as the frame is measured, and
// the line drawn in the zoom's font: placed by the zoomed font's metrics, which round apart
// from the frame's, the line overhangs the frame at some zooms.
short CFBarCode::DrawText() {
  UText::Save();
  SetFrameText(false);
  FontInfo metrics;
  GetFontInfo(&metrics);
  const SInt16 pen = itsFrameInfo.geometry.penWidth;
  const RectInfo& g = itsScreenRI;
  // Half the descent on the left centres the line in the margin CalcDataRect allowed. With pen 1,
  // ascent 12, descent 3 and leading 0, the offsets before scaling are 1 + 1 = 2 across and 1 + 12
  // + 1 = 14 down.
  const short h = short(g.origin.h + ScaleNum(SInt16(pen + metrics.descent / 2)));
  const short v = short(
      g.origin.v + ScaleNum(SInt16(pen + metrics.ascent + std::max<short>(metrics.leading, 1))));
  SetFrameText(true);
  MoveTo(h, v);
  if (itsPrinting) {
    PenState pen;
    GetPenState(&pen);
    // A pen of size 0 leaves no mark. The pen state is put back and the pen moved again, so the
    // text still starts at (h, v).
    PenSize(0, 0);
    Line(0, 0);
    SetPenState(&pen);
    MoveTo(h, v);
  }
  // The record's data is the line last shown, drawn as text or as a symbol.
  RefreshBarData();
  if (itsBarInfo.data[0]) DrawString(itsBarInfo.data);
  UText::Restore();
  return 0;
}

void CFBarCode::DrawBar() {
  // The world serves only the XOR mode. The first normal draw drops it, so the next XOR run starts
  // from a fresh image.
  if (itsBarWorld && !itsXorMode) {
    DisposeGWorld(itsBarWorld);
    itsBarWorld = nullptr;
  }
  UText::Save();
  SetFrameText(false);
  // Must come before the rebuild test below, because it may raise rebuild.
  RefreshBarData();
  const RectInfo& g = itsFrameInfo.geometry;
  const bool rebuild = itsBarAngle != g.angle || itsBarInfo.rebuild || !itsBarPict;
  // The symbol's corner lies inside the pen, and is then turned about the frame's origin like the
  // frame itself.
  itsBarInfo.origin = Point{short(g.origin.v + g.penWidth), short(g.origin.h + g.penWidth)};
  itsBarInfo.angle = g.angle;
  RotatePoint(&itsBarInfo.origin, 1, g.origin, g.angle);
  RGBColor color{0, 0, 0};
  // The stored colour counts from 1, so 1 asks for entry 0. Without a document the bars stay
  // black.
  if (itsDocument) itsDocument->GetRGBColor(SInt16(itsFrameInfo.fillColor - 1), &color);
  if (rebuild) {
    KillBarPicture();
    Rect placed;
    itsBarPict = DrawBarCode(itsBarInfo, gPrintRes, kScreenRes, placed, color);
  }
  if (itsBarPict) {
    TBarInfo sized = itsBarInfo;
    GetTextSize(sized);
    Rect symbol = GetBarRect(sized, kScreenRes, itsPrinting);
    // Shifts the measured rectangle so that its top-left lands on the origin: left 10 with an
    // origin at h 103 moves it by 93.
    OffsetRect(&symbol, short(itsBarInfo.origin.h - symbol.left),
               short(itsBarInfo.origin.v - symbol.top));
    // A turned symbol needs the upright box around it as the picture's frame. It is kept unscaled;
    // only the copy below follows the zoom.
    itsBarPlace = g.angle != 0 ? TurnedBounds(symbol, g.angle) : symbol;
    Rect scaled = itsBarPlace;
    ScaleRect(&scaled);
    if (!itsXorMode) {
      DrawPicture(itsBarPict, &scaled);
    } else {
      const Rect local{0, 0, short(scaled.bottom - scaled.top), short(scaled.right - scaled.left)};
      // Made on the first XOR draw and used again by the following ones, which saves replaying the
      // picture each time.
      if (!itsBarWorld && NewGWorld(&itsBarWorld, 8, &local, nullptr, nullptr, 0) == noErr) {
        CGrafPtr port;
        GDHandle device;
        GetGWorld(&port, &device);
        SetGWorld(itsBarWorld, nullptr);
        DrawPicture(itsBarPict, &local);
        SetGWorld(port, device);
      }
      if (itsBarWorld) {
        CGrafPtr port;
        GDHandle device;
        GetGWorld(&port, &device);
        // Copying the same image to the same place a second time with XOR restores what was there.
        CopyBits(GetGWorldPixMap(itsBarWorld), port, &local, &scaled, srcXor, nullptr);
      }
    }
  }
  // Cleared only now that the picture matches the record; the angle is noted for the next rebuild
  // test.
  itsBarInfo.rebuild = 0;
  itsBarAngle = g.angle;
  UText::Restore();
}

void CFBarCode::DrawOffscreen(RectInfo& geometry, SInt32 mode) {
  if (PrintsOnPage()) return DrawBarOnPage(geometry, mode);
  for (const auto& scale : kPrintScales) {
    // The frame unturned at the scale, its top-left at (0, 0) so that the world fits it.
    RectInfo large = itsFrameInfo.geometry;
    large.origin = Point{0, 0};
    large.angle = 0;
    RI2ScaleRI(large, scale[0], scale[1]);
    Rect bounds;
    RI2Rect0(large, bounds);
    // An empty frame or a failed allocation moves on to the next smaller scale.
    GWorldPtr world = EmptyRect(&bounds) ? nullptr : PrintWorld(bounds);
    if (!world) continue;
    CGrafPtr port;
    GDHandle device;
    GetGWorld(&port, &device);
    SetGWorld(world, nullptr);
    SetPortAntialias(world, false);  // two colours, so that paper gets a one-bit mask
    BackColor(whiteColor);
    EraseRect(&bounds);
    TColorPenState state;
    GetColorAndPenState(&state);
    _SetForeColor(itsFrameInfo.borderColor, itsFrameInfo.borderShade);
    _SetPattern(itsFrameInfo.textPattern);
    DrawOffscreenBorder(large, mode);
    // The colours and pen belong to the world's port, so they are put back before the port is
    // switched.
    SetColorAndPenState(&state, true);
    SetGWorld(port, device);
    // Upright, the world's image is copied as it is; turned, its pixel map is turned first.
    const short turn = PixMapTurn(itsFrameInfo.geometry.angle);
    // A frame angle of 30 gives a turn of 330, and 0 gives 0, which skips the turning. When
    // turning fails, the next smaller scale is tried.
    PixMapHandle turned = turn ? RotatePixMapTent_8(GetGWorldPixMap(world), turn) : nullptr;
    if (turn && !turned) continue;
    ERect corners;
    RI2ERect(geometry, corners);
    Rect to;
    // The target is the upright box around the turned frame's corners on the page; CopyBits fits
    // the enlarged image into it.
    GeneratePolyFrame(corners.corners, 4, &to);
    RgnHandle clip = GetRgn(1);
    if (turned) {
      Rect from;
      GetPixBounds(turned, &from);
      // Transparent mode skips the white background, so what lies under the frame shows between
      // the bars.
      CopyBits(turned, port, &from, &to, transparent, clip);
      // The turned map is made for this one copy and goes now, while the world stays for the next
      // label.
      UPixMap::KillPixMap(turned);
    } else {
      CopyBits(world, port, &bounds, &to, transparent, clip);
    }
    DisposeRgn(clip);
    return;
  }
}

// The symbol is drawn as into the world, at 288 dots per inch from the frame's top-left, and
// the page reduces it four times and turns it about that corner: its bars stay shapes and its
// text stays text that can be found and copied.
void CFBarCode::DrawBarOnPage(RectInfo& geometry, SInt32 mode) {
  constexpr short kFine = 4;  // 288 dots per inch on a page of 72
  RectInfo large = itsFrameInfo.geometry;
  large.angle = 0;
  RI2ScaleRI(large, kFine, 1);
  // Set after the scaling, which would have enlarged the origin too; the corner must stay at its
  // place on the page.
  large.origin = geometry.origin;
  RgnHandle saved = NewRgn();
  GetClip(saved);
  RgnHandle clip = GetRgn(1);
  // Keeps drawing inside both the frame's region and the clip already in force.
  SectRgn(clip, saved, clip);
  SetClip(clip);
  TColorPenState state;
  GetColorAndPenState(&state);
  _SetForeColor(itsFrameInfo.borderColor, itsFrameInfo.borderShade);
  _SetPattern(itsFrameInfo.textPattern);
  SetRotationScale(1.0 / kFine);
  DrawInRotationComments(SInt16(-1), [&] { DrawOffscreenBorder(large, mode); });
  // The scale outlasts the drawing, so it is set back to 1 before any other shape is turned.
  SetRotationScale(1);
  SetColorAndPenState(&state, true);
  SetClip(saved);
  DisposeRgn(saved);
  DisposeRgn(clip);
}

void CFBarCode::DrawOffscreenBorder(RectInfo& geometry, SInt32) {
  UText::Save();
  SetFrameText(false);
  RefreshBarData();
  // Written into the record itself, unlike in BarRect, because Draw reads it from there. It needs
  // the frame's own font, so it precedes the enlarged one set below.
  GetTextSize(itsBarInfo);
  const FrameInfo& a = itsFrameInfo;
  SetTextAttr(a.font, short(gPrintRes * itsBarInfo.textSize), a.face, srcOr, nullptr, true);
  // The margin is an eighteenth of an inch inside the pen: 16 dots at 288 dots per inch, or 4
  // points.
  const short inset = short(geometry.penWidth + gPrintRes / 18);
  itsBarInfo.origin = Point{short(geometry.origin.v + inset), short(geometry.origin.h + inset)};
  ::Draw(itsBarInfo);
  UText::Restore();
}
