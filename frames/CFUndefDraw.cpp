// The frame base's screen side: scaled geometry, outlines and regions, drawing, handles and
// hit tests, moves, turns and the off-screen outline.
#include <algorithm>
#include <cmath>

#include "foundation/ColorPenState.h"
#include "foundation/ColorTables.h"
#include "foundation/ERectEdit.h"
#include "foundation/LineStyles.h"
#include "foundation/RectUtils.h"
#include "foundation/UText.h"
#include "frames/CFUndef.h"
#include "frames/MeasuringPort.h"
#include "frames/TextOnPath.h"
#include "platform/BigEndian.h"
#include "platform/GWorlds.h"
#include "platform/Memory.h"
#include "platform/Pictures.h"
#include "tools/CMoveRectTask.h"
#include "tools/CResizeRectTask.h"

namespace {

constexpr SInt16 kPatternList = 200;
// The mode PostScript printers are sent for a turned border (pattern copy elsewhere).
constexpr SInt16 kTurnedBorderPenMode = 23;
constexpr Pattern kDottedEdge{{0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA}};

void AddOffset(Point& p, const Point& offset) {
  p.v = SInt16(p.v + offset.v);
  p.h = SInt16(p.h + offset.h);
}

void SubtractOffset(Point& p, const Point& offset) {
  p.v = SInt16(p.v - offset.v);
  p.h = SInt16(p.h - offset.h);
}

// Appends the closed outline through four corners as four segments.
void AppendCorners(POLY& list, const Point (&corners)[4]) {
  for (int i = 0; i < 4; ++i) {
    list.points[list.count++] = corners[i];
    list.points[list.count++] = corners[(i + 1) % 4];
  }
}

bool HasRoomForOutline(const POLY& list, SInt16 capacity) {
  // Strictly less, so one place stays free after the outline: with a limit of 100, a list of 91
  // points is accepted and one of 92 refused.
  return list.count + 8 < std::min<SInt16>(capacity, kMaxPOLYPoints);
}

}  // namespace

// ---- Scale ----------------------------------------------------------------------------------

void CFUndef::GetScale(SInt16* numerator, SInt16* denominator) {
  // Without a document the scale is 1 to 1, in step with the scaling methods below, which then
  // leave their argument as it is.
  if (itsDocument) {
    itsDocument->GetScale(numerator, denominator);
  } else {
    *numerator = *denominator = 1;
  }
}

// A stored size zoomed in may pass 16 bits: it stops at their end.
SInt16 CFUndef::ScaleNum(SInt16 value) {
  // For example 20000 at double size would be 40000 and is held at 32767. The cast drops any
  // fraction.
  return itsDocument ? SInt16(std::clamp(itsDocument->ScaleNum(value), -32768.0, 32767.0)) : value;
}

void CFUndef::ScaleRect(Rect* rect) {
  if (itsDocument) itsDocument->ScaleRect(rect);
}

void CFUndef::UnscaleRect(Rect* rect) {
  if (itsDocument) itsDocument->UnscaleRect(rect);
}

void CFUndef::ScalePoint(Point* point) {
  if (itsDocument) itsDocument->ScalePoint(point);
}

void CFUndef::UnscalePoint(Point* point) {
  if (itsDocument) itsDocument->UnscalePoint(point);
}

void CFUndef::ScaleRect(ERect* rect) {
  for (Point& corner : rect->corners) ScalePoint(&corner);
}

void CFUndef::UnscaleRect(ERect* rect) {
  for (Point& corner : rect->corners) UnscalePoint(&corner);
}

// Each step feeds the next: the scaled geometry gives the corners, and these give the bounds. The
// three must stay in agreement, because drawing and hit tests read whichever suits them.
void CFUndef::ScaleFRI(UInt8 withClip) {
  ScaleScreenRI();
  RI2ERect(itsScreenRI, itsScreenERect);
  ERect2Rect(itsScreenERect, itsScreenRect);
  ScaledOutlines(withClip);
}

void CFUndef::ScaleScreenRI() {
  SInt16 numerator, denominator;
  GetScale(&numerator, &denominator);
  // Starts from the stored geometry at each call, so rounding from one zoom is not carried into
  // the next.
  itsScreenRI = itsFrameInfo.geometry;
  RI2ScaleRI(itsScreenRI, numerator, denominator);
}

// The clip is recorded when it is next asked for: a page's frames are often scaled more than
// once before they are drawn, and some are never drawn.
void CFUndef::ScaledOutlines(UInt8 withClip) {
  itsOutlineStale = 1;
  if (withClip) itsClipValid = 0;
}

// Shifts the stored origin itself, without marking: with a page origin of h 400, a frame at 500
// prints at 100 and the closing call brings it back to 500. Calls must therefore come in pairs
// with the same offset, or the frame stays displaced.
short CFUndef::SetPrinter(UInt8 printing, SInt16 mode, Point offset) {
  itsPrinting = printing;
  itsPrintMode = UInt8(mode);
  if (printing) {
    SubtractOffset(itsFrameInfo.geometry.origin, offset);
  } else {
    AddOffset(itsFrameInfo.geometry.origin, offset);
  }
  // The recorded clip is left alone; Draw takes no clip from it while printing, and the closing
  // call puts the origin back where it was.
  ScaleFRI(0);
  return 0;
}

// ---- Bounds and outlines --------------------------------------------------------------------

void CFUndef::GetRect(Rect* rect, UInt8 scaled, UInt8 which) {
  const RectInfo& ri = which == 1   ? itsUndoInfo.geometry
                       : which == 2 ? itsMoveRI
                                    : itsFrameInfo.geometry;
  RI2Rect(ri, *rect);
  if (scaled) ScaleRect(rect);
}

void CFUndef::GetRect(ERect* rect, UInt8 scaled, UInt8 old) {
  RI2ERect(old ? itsUndoInfo.geometry : itsFrameInfo.geometry, *rect);
  if (scaled) ScaleRect(rect);
  rect->angle = itsFrameInfo.geometry.angle;
}

void CFUndef::GetRect(RectInfo& geometry, Rect& rect) { RI2Rect(geometry, rect); }

void CFUndef::GetInvalidRect(Rect* rect, UInt8 scaled, UInt8 which) {
  GetRect(rect, scaled, which);
}

void CFUndef::PathTextInvalidRect(Rect* rect, UInt8 scaled, UInt8 which) {
  GetRect(rect, 0, which);
  // Grown before scaling, so the margin zooms with the text: size 12 turns 10 to 50 into -2 to 62,
  // which at double size is -4 to 124.
  if (itsBezText.text && GetHandleSize(itsBezText.text) > 0)
    ::InsetRect(rect, SInt16(-itsBezText.size), SInt16(-itsBezText.size));
  if (scaled) ScaleRect(rect);
}

void CFUndef::RecordOutline(RgnHandle region, const RectInfo& geometry, const Rect& unturned,
                            Borders sides) {
  // Between OpenRgn and CloseRgn the lines are recorded, not painted, so a frame kind changes its
  // region by overriding DrawRgnBorder.
  OpenRgn();
  // The test is on the stored angle, whichever geometry was passed; unturned frames use the
  // rectangle the caller prepared.
  if (itsFrameInfo.geometry.angle == 0) {
    Rect rect = unturned;
    DrawRgnBorder(rect);
  } else {
    // Works on a copy with line style 1 and the given sides, so that neither the frame's style nor
    // its missing sides leave gaps in the region.
    RectInfo outline = geometry;
    outline.lineStyle = 1;
    outline.sides = sides;
    DrawRgnBorder(outline);
  }
  CloseRgn(region);
}

RgnHandle CFUndef::GetRgn(UInt8 scaled) {
  RgnHandle region = NewRgn();
  Rect unturned = itsScreenRect;
  if (!scaled) RI2Rect0(itsFrameInfo.geometry, unturned);
  RecordOutline(region, scaled ? itsScreenRI : itsFrameInfo.geometry, unturned, 15);
  return region;
}

void CFUndef::GetRgn(RgnHandle& region, UInt8 scaled) {
  Rect unturned = itsScreenRect;
  if (!scaled) RI2Rect0(itsFrameInfo.geometry, unturned);
  RecordOutline(region, scaled ? itsScreenRI : itsFrameInfo.geometry, unturned, kBorderAll);
}

void CFUndef::GetRgn1(RgnHandle& region) {
  // The region is recorded at the first request after itsClipValid was cleared; further requests
  // reuse it.
  if (!itsClipValid) {
    // Recorded with no port current, the outline would be an empty clip kept as valid.
    InAPort([&] { RecordOutline(itsClipRgn, itsScreenRI, itsScreenRect, kBorderAll); });
    itsClipValid = 1;
  }
  // Passing itsClipRgn itself just brings the cached region up to date, as PtInFrame and
  // DrawAroundBorder do. Any other region gets a copy the caller may change freely.
  if (region != itsClipRgn) CopyRgn(itsClipRgn, region);
}

void CFUndef::DrawRgnBorder(Rect& rect) { FrameRect(&rect); }

void CFUndef::DrawRgnBorder(RectInfo& geometry) {
  ERect corners;
  RI2ERect(geometry, corners);
  DrawRgnBorder(corners);
}

void CFUndef::DrawRgnBorder(ERect& rect) {
  // Starts at corner 0 and returns to it, since a region or polygon needs a closed line.
  MoveTo(rect.corners[0].h, rect.corners[0].v);
  for (int i : {1, 2, 3, 0}) LineTo(rect.corners[i].h, rect.corners[i].v);
}

PolyHandle CFUndef::GetPoly(RectInfo& geometry) {
  RectInfo shrunk = geometry;
  // Shrinks a copy, so the caller's geometry keeps its size. The sides are passed along because
  // only flagged ones carry a border.
  RI2SRIOffset(shrunk, shrunk.penWidth, shrunk.sides);
  ERect corners;
  if (itsFrameInfo.geometry.angle == 0) {
    RI2ERect0(shrunk, corners);
  } else {
    RI2ERect(shrunk, corners);
  }
  PolyHandle poly = OpenPoly();
  // OpenPoly collects these lines into the polygon, which the caller has to kill, as FillPolygon
  // does.
  DrawRgnBorder(corners);
  ClosePoly();
  return poly;
}

// ---- Text-wrap outlines ---------------------------------------------------------------------

short CFUndef::GetPOLY(POLY& list, SInt16 capacity) {
  switch (itsPlace.wrapMode) {
    case 1: GetBoundPOLY(list, capacity); break;
    case 2: GetActualPOLY(list, capacity); break;
    default: break;
  }
  // Looks at the whole list, so points that were there before the call also give 1.
  return list.count > 0 ? 1 : 0;
}

short CFUndef::GetBoundPOLY(POLY& list, SInt16 capacity) {
  if (!HasRoomForOutline(list, capacity)) return 0;
  Rect r;
  GetRect(&r, 0, 0);
  const SInt16 d = itsPlace.wrapDistance;
  // The upright bounds are used even for a turned frame. With a distance of 3, top 10, left 10,
  // bottom 50, right 80 become 7, 7, 53, 83.
  r = Rect{SInt16(r.top - d), SInt16(r.left - d), SInt16(r.bottom + d), SInt16(r.right + d)};
  const Point corners[4] = {
      {r.top, r.left}, {r.top, r.right}, {r.bottom, r.right}, {r.bottom, r.left}};
  AppendCorners(list, corners);
  return 1;
}

short CFUndef::GetActualPOLY(POLY& list, SInt16 capacity) {
  if (!HasRoomForOutline(list, capacity)) return 0;
  ERect grown;
  RI2ERect(itsFrameInfo.geometry, grown);
  // A negative inset moves the corners outward. They keep the frame's turn, so text follows the
  // slanted sides and not the upright bounds.
  InsetERect(grown, SInt16(-itsPlace.wrapDistance), SInt16(-itsPlace.wrapDistance));
  AppendCorners(list, grown.corners);
  return 1;
}

short CFUndef::MakeActualPOLY(POLY&, SInt16, UInt8) {
  // Nothing is cached for a four-cornered outline: GetActualPOLY works it out from the geometry at
  // each call, so clearing the stale mark is enough.
  itsOutlineStale = 0;
  return 1;
}

// ---- Hit tests ------------------------------------------------------------------------------

short CFUndef::PtInFrame(Point& point) {
  if (!itsPlace.selectable) return 0;
  // Unturned, the screen rectangle answers without a region; turned, its bounds would take in
  // empty corners, so the outline's region is asked.
  if (itsFrameInfo.geometry.angle == 0) return PtInRect(point, &itsScreenRect) ? 1 : 0;
  GetRgn1(itsClipRgn);
  return PtInRgn(point, itsClipRgn) ? 1 : 0;
}

SInt16 CFUndef::PtinResizeRect(Point& point) {
  if (itsFrameInfo.locked || !itsPlace.selectable || !itsPlace.resizable || InGroup()) return 0;
  // Where handles overlap on a small frame, the lowest number wins.
  for (SInt16 n = 1; n <= itsPlace.handleCount; ++n) {
    Point handle;
    Rect rect;
    GetResizePoint(&handle, n);
    // The base's 4-pixel square is then grown by 2 on each side to be easier to hit: around h 100
    // it spans 96 to 104, and as the right edge does not count, 96 to 103 are accepted.
    GetResizeRect(handle, &rect);
    ::InsetRect(&rect, -2, -2);
    if (PtInRect(point, &rect)) return n;
  }
  return 0;
}

short CFUndef::PtinBoundingRect(Point& point) {
  if (itsFrameInfo.locked || !itsPlace.selectable || !itsPlace.resizable || InGroup()) return 0;
  Rect bounds;
  GetRect(&bounds, 1, 0);
  // Inside the bounds but outside this inner rectangle is the band. A frame less than 8 pixels
  // wide or high has an empty inner rectangle, so all of it counts as band.
  Rect inside = bounds;
  ::InsetRect(&inside, 4, 4);
  return PtInRect(point, &bounds) && !PtInRect(point, &inside) ? 1 : 0;
}

// ---- Drawing --------------------------------------------------------------------------------

void CFUndef::_SetForeColor(SInt16 color, SInt16 shade) {
  // The document is given the stored number less one, so a stored 1 asks for 0. Without a document
  // the port keeps its colour.
  if (itsDocument) itsDocument->SetColor(SInt16(color - 1), shade, 1);
}

void CFUndef::_SetBackColor(SInt16 color, SInt16 shade) {
  if (itsDocument) itsDocument->SetBackColor(SInt16(color - 1), shade);
}

void CFUndef::_SetPattern(SInt16 index) {
  Pattern pattern;
  // Preset to black, so that PenPat gets a defined pattern even if the list fills nothing in.
  GetQDGlobalsBlack(&pattern);
  GetIndPattern(&pattern, kPatternList, index);
  PenPat(&pattern);
}

// Callers name the mode they need for normal drawing; the xor-mode byte overrides it here, in one
// place.
void CFUndef::_SetPenMode(SInt16 mode) { PenMode(itsXorMode ? SInt16(patXor) : mode); }

short CFUndef::SetClipFrame(RgnHandle& saved) {
  RgnHandle visible = nullptr;
  if (!itsDocument || !itsDocument->MakeFrameClipRgn(this, visible, 1) || !visible) {
    DisposeRgn(visible);
    // Null tells the caller that there is no clip to put back.
    saved = nullptr;
    return 0;
  }
  saved = NewRgn();
  GetClip(saved);
  // Intersected with the port's own clip, so drawing never spreads beyond the area the caller had
  // already limited.
  SectRgn(visible, saved, visible);
  SetClip(visible);
  // SetClip copies the region into the port, so this one can go.
  DisposeRgn(visible);
  return 1;
}

void CFUndef::Draw(UInt8 clipMode) {
  if (!itsDrawn || !itsFrameInfo.visible || (itsPrinting && !itsFrameInfo.printable)) return;
  itsDrawMode = clipMode;
  RgnHandle saved = nullptr;
  if (!itsPrinting) {
    if (clipMode) {
      // No clip has been changed when the page refuses, so leaving at once needs no clean-up.
      if (!SetClipFrame(saved)) return;
    } else {
      saved = NewRgn();
      GetClip(saved);
      RgnHandle clip = NewRgn();
      // Taken as a copy, because the inset and the intersection below would otherwise spoil the
      // cached region.
      GetRgn1(clip);
      // Turned, the outline routines round the corners their own way and a 1-pixel pen hangs
      // below and right of its lines, outside the region they enclose: a pixel of slack
      // keeps the border's edges.
      if (itsFrameInfo.geometry.angle != 0) InsetRgn(clip, -1, -1);
      SectRgn(clip, saved, clip);
      // A frame outside the area being drawn again costs nothing: a drag or a typed key
      // redraws a few frames of a page of hundreds.
      const bool hidden = EmptyRgn(clip);
      if (!hidden) SetClip(clip);
      DisposeRgn(clip);
      if (hidden) return DisposeRgn(saved);
    }
  }
  // Later parts cover earlier ones: contents lie on the fill, and the border is drawn over the
  // edges of both.
  Fill();
  Contents();
  Border();
  // Repeats the edge in the state DrawActive last stored; clip 0, because the clip is already set
  // here.
  DrawActive(itsActive, 0, 0);
  // Null while printing, where the port's clip was never touched.
  if (saved) {
    SetClip(saved);
    DisposeRgn(saved);
  }
}

// Makes none of Draw's tests and sets no clip, so the caller has to prepare the port and decide
// whether the frame is to be seen.
void CFUndef::DrawSimple() {
  Fill();
  Contents();
  Border();
}

void CFUndef::Fill() {
  const FrameInfo& a = itsFrameInfo;
  // One pass without erasing: _SetPenMode turns the copy mode into exclusive-or, so drawing the
  // same fill again removes it, which an erased background would prevent.
  if (itsXorMode) {
    _SetForeColor(a.fillColor, a.fillShade);
    _SetPattern(a.fillPattern);
    _SetPenMode(patCopy);
    DrawFill(0);
    return;
  }
  const bool hasBack = a.fillBackColor != kNoFillBack;
  if (hasBack) {
    _SetPenMode(patCopy);
    _SetBackColor(a.fillBackColor, 100);
    // The background colour goes down first, as an erase; the pattern follows in a second pass
    // over it.
    DrawFill(1);
    BackColor(whiteColor);
  }
  // Nothing more to draw when the pattern is empty or both colours have the same number.
  if (a.fillBackColor == a.fillColor || a.fillPattern == kEmptyPattern) return;
  if (hasBack) {
    _SetPenMode(patCopy);
    _SetBackColor(a.fillBackColor, 100);
  } else {
    // Without a background colour only the pattern's set bits are laid down, so whatever lies
    // behind the frame shows between them.
    _SetPenMode(patOr);
  }
  _SetForeColor(a.fillColor, a.fillShade);
  _SetPattern(a.fillPattern);
  DrawFill(0);
  BackColor(whiteColor);
  _SetPenMode(patCopy);
}

void CFUndef::Border() {
  const FrameInfo& a = itsFrameInfo;
  if (a.borderPattern == kEmptyPattern && a.fillBackColor == kNoFillBack) return;
  _SetForeColor(a.borderColor, a.borderShade);
  _SetPattern(a.borderPattern);
  BackColor(whiteColor);
  _SetPenMode(a.fillBackColor != kNoFillBack ? patCopy : patOr);
  // Kept to be put back after drawing: GetFillArea and GetPoly read the same field, and a width of
  // 2 left in it would shrink the next fill.
  const SInt16 width = itsScreenRI.penWidth;
  // The test below works in whole percent: a scale of 3 to 4 gives 75 and widens the hairline to
  // 2, while 1 to 2 gives exactly 50 and leaves it at 1.
  SInt16 numerator, denominator;
  GetScale(&numerator, &denominator);
  // A hairline stays visible over the guides once the zoom passes one half.
  if (!itsPrinting && width == 1 && itsDocument && itsDocument->IsGuidesShown() &&
      denominator != 0 && numerator * 100 / denominator > 50)
    itsScreenRI.penWidth = 2;
  PenSize(itsScreenRI.penWidth, itsScreenRI.penWidth);
  DrawBorder(itsScreenRI.penWidth);
  itsScreenRI.penWidth = width;
}

void CFUndef::Contents() {
  // Saved around the call so that colours and pen settings left by a kind's own contents do not
  // reach the border.
  TColorPenState state;
  GetColorAndPenState(&state);
  _SetForeColor(itsFrameInfo.textColor, itsFrameInfo.textShade);
  _SetPattern(itsFrameInfo.textPattern);
  DrawContents();
  SetColorAndPenState(&state, true);
}

void CFUndef::DrawBorder(SInt16) { FrameRect(&itsScreenRect); }

long CFUndef::BorderUnderlay() const {
  return itsFrameInfo.fillBackColor != kNoFillBack && !itsXorMode ? long(whiteColor) : kNoUnderlay;
}

SInt16 CFUndef::ScaledPenWidth() {
  const SInt16 stored = itsFrameInfo.geometry.penWidth;
  // A stored width of 1 at a quarter of the size would come out as 0 and vanish, so it is raised
  // to 1.
  return stored == 0 ? SInt16(0) : std::max<SInt16>(1, ScaleNum(stored));
}

bool CFUndef::PrintsOnPage() const {
  GrafPtr port;
  // The answer depends on the port current at the moment of the call, so the page's port has to be
  // set first.
  GetPort(&port);
  return itsPrinting && IsPagePort(port);
}

void CFUndef::DrawInRotationComments(bool border, const std::function<void()>& draw) {
  DrawInRotationComments(border ? kTurnedBorderPenMode : SInt16(-1), draw);
}

void CFUndef::DrawInRotationComments(SInt16 penMode, const std::function<void()>& draw) {
  PenState pen;
  GetPenState(&pen);
  // Makes the one-point line below leave no ink. The size is not put back before `draw` runs, so
  // `draw` has to set its own pen size.
  PenSize(0, 0);
  Handle rotation = NewHandleClear(8), centre = NewHandleClear(8);
  if (rotation && centre) {
    // Whole degrees, clockwise on the page: the frame's angle turns counter-clockwise.
    const long degrees = -TruncToLong(itsFrameInfo.geometry.angle);
    // Bytes 0 and 1 stay zero, 2 and 3 hold the degrees and 4 to 7 the same angle as a 16.16 fixed
    // number, high byte first on any machine. An angle of 30.7 is sent as -30: 0xFFE2, then
    // 0xFFE20000.
    auto* record = reinterpret_cast<uint8_t*>(*rotation);
    be::PutU16(record + 2, uint16_t(degrees));
    be::PutU32(record + 4, uint32_t(degrees * 65536));
    const Point at = itsScreenRI.origin;
    // Puts the pen's position into the output. The centre record that follows is all zeros,
    // meaning no offset from this point, so the turn is about the screen origin. The centre has to
    // be sent before the rotation begins.
    MoveTo(at.h, at.v);
    LineTo(at.h, at.v);
    PicComment(picRotationCenter, 8, centre);
    PicComment(picRotationBegin, 8, rotation);
    if (penMode >= 0) PenMode(penMode);
    draw();
    PenMode(pen.pnMode);
    PicComment(picRotationEnd, 0, nullptr);
  }
  DisposeHandle(rotation);
  DisposeHandle(centre);
  SetPenState(&pen);
}

void CFUndef::DrawFill(UInt8 erase) {
  TColorPenState state;
  GetColorAndPenState(&state);
  Pattern white;
  // Erasing paints the background pattern; white has no set bits, so the whole area takes the
  // background colour that Fill has set.
  BackPat(GetQDGlobalsWhite(&white));
  if (itsFrameInfo.geometry.angle == 0) {
    Rect area;
    GetFillArea(area);
    if (erase) {
      EraseRect(&area);
    } else {
      PaintRect(&area);
    }
  } else {
    DrawFillPolygon(erase);
  }
  SetColorAndPenState(&state, true);
}

void CFUndef::DrawFillPolygon(UInt8 erase) {
  PolyHandle area = nullptr;
  GetFillArea(area);
  FillPolygon(area, erase);
}

void CFUndef::FillPolygon(PolyHandle area, UInt8 erase) {
  if (!area) return;
  if (erase) {
    ErasePoly(area);
  } else {
    PaintPoly(area);
  }
  KillPoly(area);
}

void CFUndef::GetFillArea(Rect& area) {
  area = itsScreenRect;
  SInt16 w = itsScreenRI.penWidth;
  const SInt16 width = SInt16(area.right - area.left), height = SInt16(area.bottom - area.top);
  // A pen too thick for the frame is held to half its size: width 10 and pen 6 give 12 > 11, so 5
  // is used, and left and right edges meet instead of crossing.
  if (2 * w > width + 1) w = SInt16(width / 2);
  if (2 * w > height + 1) w = SInt16(height / 2);
  // A side without a border is not moved in, so the fill reaches the frame's edge there.
  const Borders sides = itsFrameInfo.geometry.sides;
  if (sides & kBorderTop) area.top = SInt16(area.top + w);
  if (sides & kBorderRight) area.right = SInt16(area.right - w);
  if (sides & kBorderBottom) area.bottom = SInt16(area.bottom - w);
  if (sides & kBorderLeft) area.left = SInt16(area.left + w);
}

void CFUndef::GetFillArea(PolyHandle& area) { area = GetPoly(itsScreenRI); }

// The text along the outline, in the border colour, at the zoom; the kinds with content of
// their own draw that instead.
void CFUndef::DrawContents() {
  if (itsXorMode || !itsBezText.text) return;
  TBezierComplex** path = PrepareTBezier();
  if (!path) return;
  SInt16 numerator, denominator;
  GetScale(&numerator, &denominator);
  // Equal numbers need no scaling, and a denominator of 0 must not reach the division below.
  const bool scaled = numerator != denominator && denominator != 0;
  if (scaled) ScaleComplexBezier(path, numerator, denominator);
  if (itsDocument)
    itsDocument->GetRGBColor(SInt16(itsFrameInfo.borderColor - 1), &itsBezText.color);
  // Shade and colour are taken from the border at each drawing, so the text follows a changed
  // border colour without a setter of its own.
  itsBezText.shade = itsFrameInfo.borderShade;
  UText::Save();
  // Multiplied before dividing, as a long: size 10 at 3 to 4 gives 7, the fraction being dropped.
  const SInt16 size =
      scaled ? SInt16(long(itsBezText.size) * numerator / denominator) : itsBezText.size;
  TextFont(itsBezText.font);
  TextSize(size);
  TextFace(StyleParameter(itsBezText.face));
  Rect view;
  // Stays null when printing, where the whole path is wanted; on screen the visible part is passed
  // along.
  Rect* clip = nullptr;
  if (!itsPrinting && itsDocument) {
    itsDocument->GetViewFrame(&view);
    clip = &view;
  }
  DrawTextOnPath(itsBezText, GetHandleSize(itsBezText.text), path, clip);
  DisposeTBezierComplex(path);
  UText::Restore();
}

TBezierComplex** CFUndef::PrepareTBezier() { return nullptr; }

// ---- Handles and edges ----------------------------------------------------------------------

void CFUndef::Select(UInt8 onlyWhenDrawn) {
  if (!itsDrawn && onlyWhenDrawn == 1) return;
  if (itsPrinting || !itsPlace.selected || !itsPlace.selectable || InGroup()) return;
  // Starts from a normal pen so that both calls of a pair draw the same pixels. The lock, the
  // selection and the geometry must not change between them either, or traces of the handles
  // remain.
  PenNormal();
  ForeColor(blackColor);
  PenSize(1, 1);
  Pattern grey;
  if (itsFrameInfo.locked) PenPat(GetQDGlobalsGray(&grey));
  PenMode(patXor);
  DrawSelect();
  PenNormal();
}

void CFUndef::DrawSelect() {
  for (SInt16 n = 1; n <= itsPlace.handleCount; ++n) {
    Point handle;
    Rect rect;
    GetResizePoint(&handle, n);
    GetResizeRect(handle, &rect);
    PaintRect(&rect);
  }
}

void CFUndef::GetResizePoint(Point* point, SInt16 handle) {
  ERect corners;
  // The corners are already in screen pixels, which keeps the handle squares the same size at any
  // zoom.
  GetRect(&corners, 1, 0);
  RptERect(corners, handle, *point);
}

void CFUndef::GetResizeRect(Point point, Rect* rect) {
  *rect = Rect{SInt16(point.v - 2), SInt16(point.h - 2), SInt16(point.v + 2), SInt16(point.h + 2)};
}

void CFUndef::DrawAroundBorder() {
  GetRgn1(itsClipRgn);
  FrameRgn(itsClipRgn);
}

void CFUndef::DrawActive(UInt8 active, UInt8 repaint, UInt8 clip) {
  if (itsPrinting || !itsFrameInfo.visible || !itsDocument) return;
  if (!itsDocument->IsBackgroundPageShown() && itsPlace.placement == 1) return;
  const bool showEdge = itsDocument->IsGuidesShown() || active == 1;
  RgnHandle saved = nullptr;
  if (clip == 1 && !SetClipFrame(saved)) return;
  // Reached when the edge has just gone out of view: the line is painted over in the frame's own
  // colours, in the same two layers as Fill, and then the border is restored.
  if (repaint == 1 && !showEdge) {
    PenNormal();
    if (itsFrameInfo.fillBackColor != kNoFillBack) {
      _SetForeColor(itsFrameInfo.fillBackColor, 100);
      DrawAroundBorder();
    }
    PenMode(patOr);
    _SetForeColor(itsFrameInfo.fillColor, itsFrameInfo.fillShade);
    _SetPattern(itsFrameInfo.fillPattern);
    DrawAroundBorder();
    if (itsFrameInfo.geometry.penWidth != 0) {
      Border();
    } else {
      // The 2-pixel ring inside the outline is redrawn by the next update.
      RgnHandle ring = NewRgn(), inner = NewRgn();
      // A copy, because the inset below moves the corners and the screen corners must stay as they
      // are.
      ERect corners = itsScreenERect;
      OpenRgn();
      DrawRgnBorder(corners);
      CloseRgn(ring);
      InsetERect(corners, 2, 2);
      OpenRgn();
      DrawRgnBorder(corners);
      CloseRgn(inner);
      DiffRgn(ring, inner, ring);
      itsDocument->InvalViewRgn(ring);
      DisposeRgn(inner);
      DisposeRgn(ring);
    }
  }
  RGBColor fore;
  GetForeColor(&fore);
  PenNormal();
  PenSize(1, 1);
  ForeColor(blackColor);
  // An inactive edge is dotted; an active one keeps the solid pattern from PenNormal.
  if (active == 0) PenPat(&kDottedEdge);
  if (showEdge) DrawAroundBorder();
  // Remembered so that the next Draw repeats the same edge. The early returns above leave the
  // earlier state in place.
  itsActive = active;
  RGBForeColor(&fore);
  if (saved) {
    SetClip(saved);
    DisposeRgn(saved);
  }
}

void CFUndef::DrawDotted() {
  PenNormal();
  // Drawn twice with the same tracking geometry, the outline disappears, so a tracker has to draw
  // it again before it changes itsMoveRI.
  PenMode(patXor);
  RectInfo outline = itsMoveRI;
  outline.lineStyle = 1;
  SInt16 numerator, denominator;
  GetScale(&numerator, &denominator);
  RI2ScaleRI(outline, numerator, denominator);
  DrawDottedBorder(outline);
}

void CFUndef::DrawDottedBorder(RectInfo& geometry) {
  Rect bounds;
  GetRect(geometry, bounds);
  FrameRect(&bounds);
}

// ---- Moves and turns ------------------------------------------------------------------------

void CFUndef::FRI2MoveRI(UInt8 mark) {
  itsMoveRI = itsFrameInfo.geometry;
  if (mark == 1) {
    Invalid(1, 1);
  } else {
    // For tracking alone, the outline shows all sides, even those without a border.
    itsMoveRI.sides = kBorderAll;
  }
}

void CFUndef::MoveRI2FRI(UInt8 mark) {
  Invalid(1, mark == 1 ? 1 : 0);
  // The tracking copy may have had all its sides switched on by FRI2MoveRI, so the stored flags
  // are kept across the assignment.
  const UInt8 sides = itsFrameInfo.geometry.sides;
  itsFrameInfo.geometry = itsMoveRI;
  itsFrameInfo.geometry.sides = sides;
  // With mark 1 the recorded clip stays as it was; Invalid(0, 0) at the end of the step has it
  // recorded again.
  ScaleFRI(mark == 1 ? 0 : 1);
}

// The lock is tested, not cleared for the call, so that the undo copy keeps it.
void CFUndef::Move(Point& offset, UInt8 mode, UInt8 ignoreLock) {
  if (itsFrameInfo.locked && !ignoreLock) return;
  if (mode == 0) {
    // Keeps the clip, so a run of moves does not record a region for each; the closing Invalid(0,
    // 0) drops it.
    Invalid(1, 1);
    AddOffset(itsFrameInfo.geometry.origin, offset);
    ScaleFRI(0);
  } else if (mode == 2) {
    AddOffset(itsMoveRI.origin, offset);
  }
}

void CFUndef::CorrectMove(Point& offset, Rect& limits, UInt8 which, UInt8 ignoreLock) {
  Rect bounds;
  GetRect(&bounds, 0, which);
  TestOffsetRect(&offset, &bounds, &limits);
  // Tested last, so a locked frame gets an offset of zero whatever the limits allowed.
  if (!ignoreLock && itsFrameInfo.locked) offset = Point();
}

void CFUndef::Rotate(double angle, Point& centre, UInt8 mode) {
  if (itsFrameInfo.locked || !itsPlace.rotatable) return;
  if (mode == 0) {
    Invalid(1, 1);
    RotateRI(itsFrameInfo.geometry, angle, centre);
    ScaleFRI(0);
  } else if (mode == 2) {
    RotateRI(itsMoveRI, angle, centre);
  }
}

// Steps toward 0 from the request, or away from it when the request is below the frame's angle;
// one whole turn is the most it tries.
short CFUndef::CorrectRotate(double& angle, Point& centre, Rect& limits, UInt8 mode) {
  if (itsFrameInfo.locked || !itsPlace.rotatable) {
    angle = 0;
    return 0;
  }
  const RectInfo& chosen = mode == 2 ? itsMoveRI : itsFrameInfo.geometry;
  // Whole degrees only: a request of 50.8 is tried as 50, and the angle handed back is whole too.
  long n = TruncToLong(angle);
  // From a frame at 0, a request of 50 tries 50, 49 and so on down to 1. From a frame at 20, a
  // request of 5 goes up: 5, 6, 7.
  const long step = angle > chosen.angle ? -1 : 1;
  for (int tried = 0; tried < 360; ++tried) {
    angle = double(n);
    // Each try turns a fresh copy, so rounding does not add up and the frame itself is not
    // changed.
    RectInfo turned = chosen;
    RotateRI(turned, double(n), centre);
    Rect bounds;
    RI2Rect(turned, bounds);
    if (TestInsideRect(&bounds, &limits)) return 1;
    n += step;
    // Arriving at 0 means that no turn on the way fitted; it is reported as 0 with the angle 0.
    if (n == 0) break;
  }
  angle = 0;
  return 0;
}

void CFUndef::OffsetFrame(Point& offset, UInt8 forward, UInt8 remember) {
  Point& origin = itsFrameInfo.geometry.origin;
  if (remember == 1) {
    if (forward == 1) {
      // Takes the earlier offset back before the new one is added, so repeated calls do not pile
      // up: from h 100, forward by 20 gives 120, then forward by 30 gives 120 - 20 + 30 = 130, and
      // back by 30 returns to 100. Nothing is marked or rescaled here.
      SubtractOffset(origin, itsPlace.rememberedOffset);
      itsPlace.rememberedOffset = offset;
    } else {
      itsPlace.rememberedOffset = Point();
    }
  }
  if (forward == 1) {
    AddOffset(origin, offset);
  } else {
    SubtractOffset(origin, offset);
  }
}

CUndefTask* CFUndef::ResizeTask(CUndefTool* tool, SInt16 handle) {
  if (itsFrameInfo.locked) return nullptr;
  auto* task = new CResizeRectTask(tool, 2, 1);
  task->SetFrame(this);
  task->SetHandle(handle);
  // The kind comes from the virtual GetFrameType, so one tracker class serves the derived frames.
  task->SetShapeKind(GetFrameType());
  return task;
}

CUndefTask* CFUndef::MoveTask(CUndefTool* tool) {
  if (itsFrameInfo.locked) return nullptr;
  auto* task = new CMoveRectTask(tool, 3, 1);
  task->SetFrame(this);
  task->SetShapeKind(GetFrameType());
  return task;
}

// ---- Off-screen outline ---------------------------------------------------------------------

void CFUndef::DrawOffscreen(RectInfo& geometry, SInt32 mode) {
  TColorPenState state;
  GetColorAndPenState(&state);
  PenNormal();
  const bool postScript = itsPrintMode == 3;
  // Ordinary printing copies with white left out; the screen and PostScript combine the black
  // pixels with what is there.
  short transfer = itsPrinting && !postScript ? transparent : srcOr;
  if (mode == whiteColor) {
    ForeColor(whiteColor);
    Pattern white;
    PenPat(GetQDGlobalsWhite(&white));
    if (!postScript) {
      // With this mode the black pixels of the one-bit image clear the target instead of darkening
      // it, which is how a white outline is made; hence the black foreground.
      transfer = srcBic;
      ForeColor(blackColor);
    }
    mode = -4;
  } else {
    _SetForeColor(itsFrameInfo.borderColor, itsFrameInfo.borderShade);
    _SetPattern(itsFrameInfo.borderPattern);
  }
  RectInfo large = geometry;
  RI2ScaleRI(large, 4, 1);
  ERect largeCorners;
  RI2ERect(large, largeCorners);
  Rect largeBounds;
  // The world has to hold the turned outline, so its bounds come from the enlarged corners and not
  // from the unturned rectangle.
  GeneratePolyFrame(largeCorners.corners, 4, &largeBounds);
  CTabHandle table = MakeBiCTab();
  GWorldPtr world = nullptr;
  if (table && NewGWorld(&world, 1, &largeBounds, table, nullptr, 0) == noErr) {
    CGrafPtr port;
    GDHandle device;
    // The port and device are kept to be set again before CopyBits, which draws into that port.
    GetGWorld(&port, &device);
    SetGWorld(world, nullptr);
    BackColor(whiteColor);
    EraseRect(&largeBounds);
    // Colour and pattern belong to a port, so those set above do not apply in the new world and
    // are set again.
    _SetForeColor(itsFrameInfo.borderColor, itsFrameInfo.borderShade);
    _SetPattern(itsFrameInfo.borderPattern);
    PenSize(large.penWidth, large.penWidth);
    DrawOffscreenBorder(large, mode);
    SetGWorld(port, device);
    ERect corners;
    RI2ERect(geometry, corners);
    Rect bounds;
    GeneratePolyFrame(corners.corners, 4, &bounds);
    // The two rectangles differ by a factor of four, so CopyBits does the reduction: an image of
    // 400 by 200 lands on 100 by 50.
    CopyBits(world, port, &largeBounds, &bounds, transfer, nullptr);
    DisposeGWorld(world);
  }
  // Freed whether or not the world could be made; without either of them the outline is skipped
  // and the port's state is still restored.
  if (table) DisposeCTable(table);
  SetColorAndPenState(&state, true);
}

void CFUndef::DrawOffscreenBorder(RectInfo&, SInt32) {}
