#include "frames/CFBezier.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "foundation/FileUtils.h"
#include "foundation/StyledRects.h"
#include "frames/FrameKinds.h"
#include "platform/BigEndian.h"
#include "platform/Files.h"
#include "platform/Memory.h"
#include "tools/CBezierTask.h"

namespace {

constexpr double kLowestCoord = -32768, kHighestCoord = 32767;

bool IsDrawableCoord(double x) {
  return std::isfinite(x) && x >= kLowestCoord && x <= kHighestCoord;
}

// The block's bytes as stored: the count, then the segments' coordinates, big-endian.
void WriteCurveBlock(be::Writer& out, TBezierComplex** curve) {
  const SInt16 count = GetTBezierCount(curve);
  out.S16(count);
  for (SInt16 i = 0; i < count; ++i) {
    const TPsCurve s = GetTBezierSegment(curve, i);
    for (const TdPoint& p : {s.start, s.control1, s.control2, s.end}) {
      out.F64(p.h);
      out.F64(p.v);
    }
  }
}

// The curve block of a stored length: none for 0, else a count of at least 1 that the length
// holds exactly and coordinates the drawing can take.
short ReadCurveBlock(SInt16 refNum, SInt32 length, SInt32 left, TBezierComplex**& curve) {
  curve = nullptr;
  if (length == 0) return noErr;
  if (length < TBezierComplexSize(1) || (length - 2) % kTPsCurveSize != 0 ||
      (length - 2) / kTPsCurveSize > 32767)
    return length > left ? eofErr : paramErr;
  if (length > left) return eofErr;
  const SInt16 count = SInt16((length - 2) / kTPsCurveSize);
  TBezierComplex** block = NewTBezierComplex(count);
  if (!block) return memFullErr;
  std::vector<uint8_t> bytes(static_cast<size_t>(length));
  OSErr err = ReadSome(refNum, bytes.data(), length);
  be::Reader in(bytes.data(), bytes.size());
  if (err == noErr && in.S16() != count) err = paramErr;
  for (SInt16 i = 0; err == noErr && i < count; ++i) {
    TPsCurve s;
    for (TdPoint* p : {&s.start, &s.control1, &s.control2, &s.end}) {
      p->h = in.F64();
      p->v = in.F64();
      if (!IsDrawableCoord(p->h) || !IsDrawableCoord(p->v)) err = paramErr;
    }
    SetTBezierSegment(block, i, s);
  }
  if (err != noErr) {
    DisposeTBezierComplex(block);
    return err;
  }
  curve = block;
  return noErr;
}

}  // namespace

CFBezier::CFBezier() {
  RectInfo& g = itsFrameInfo.geometry;
  g.penWidth = 1;
  g.lineStyle = 1;
  g.sides = kBorderAll;
  itsUndoInfo.geometry = itsScreenRI = itsMoveRI = g;
}

CFBezier::~CFBezier() {
  if (itsEditTask) itsEditTask->ForgetFrame();
  DisposeTBezierComplex(itsBezier);
  DisposeTBezierComplex(itsUndoBezier);
}

SInt16 CFBezier::GetFrameType() { return kFrameBezier; }

// ---- The curve and the frame's size ---------------------------------------------------------

void CFBezier::SetTBezier(TBezierComplex** curve) {
  if (!curve) return;
  DisposeTBezierComplex(itsBezier);
  itsBezier = CopyTBezierComplex(curve);
}

void CFBezier::CalcRect(short width, Rect& out) {
  if (!itsBezier) return;
  Rect bounds;
  if (!TracedBounds(itsBezier, bounds)) return;
  if (width != 0) {
    TBezierComplex** inset = CopyTBezierComplex(itsBezier);
    Rect insetBounds;
    if (inset) {
      InsetComplexCurve(inset, width);
      if (TracedBounds(inset, insetBounds)) UnionRect(&bounds, &insetBounds, &bounds);
      DisposeTBezierComplex(inset);
    }
  }
  ++bounds.right;
  ++bounds.bottom;
  itsBezierOffset = Point{SInt16(-bounds.top), SInt16(-bounds.left)};
  out = Rect{0, 0, SInt16(bounds.bottom - bounds.top), SInt16(bounds.right - bounds.left)};
}

void CFBezier::AdjustWidth() {
  Invalid(1, 0);
  RectInfo g = itsFrameInfo.geometry;
  Rect needed{0, 0, g.size.v, g.size.h};
  CalcRect(g.penWidth, needed);
  g.size = Point{needed.bottom, needed.right};
  itsWidthAdjusted = 1;
  CFUndef::SetRect(&g);
  ScaleItsBezier();
}

void CFBezier::SetWidth(SInt16 width) {
  Invalid(1, 0);
  itsFrameInfo.geometry.penWidth = width;
  AdjustWidth();
}

void CFBezier::ScaleItsBezier() {
  if (itsFirstScale) {
    // Only keeps the size; a pen change that came with it has nothing left to skip.
    itsUndoInfo = itsFrameInfo;
    itsFirstScale = 0;
    itsWidthAdjusted = 0;
    return;
  }
  if (itsWidthAdjusted) {
    itsWidthAdjusted = 0;
    return;
  }
  const Point now = itsFrameInfo.geometry.size, was = itsUndoInfo.geometry.size;
  if (was.h == 0 || was.v == 0) return;
  ScaleComplexBezier(itsBezier, double(now.h) / was.h, double(now.v) / was.v);
  if (itsEditTask) itsEditTask->ScaleItsBezier();
}

void CFBezier::SetRect(Rect* rect) {
  CFUndef::SetRect(rect);
  ScaleItsBezier();
  Rect needed{0, 0, SInt16(rect->bottom - rect->top), SInt16(rect->right - rect->left)};
  CalcRect(itsFrameInfo.geometry.penWidth, needed);
  Rect placed{rect->top, rect->left, SInt16(rect->top + needed.bottom),
              SInt16(rect->left + needed.right)};
  CFUndef::SetRect(&placed);
}

void CFBezier::SetRect(RectInfo* geometry) {
  CFUndef::SetRect(geometry);
  ScaleItsBezier();
  Rect needed{0, 0, geometry->size.v, geometry->size.h};
  CalcRect(itsFrameInfo.geometry.penWidth, needed);
  RectInfo placed = *geometry;
  placed.size = Point{needed.bottom, needed.right};
  CFUndef::SetRect(&placed);
}

void CFBezier::SetRect(ERect* rect) {
  RectInfo geometry = itsFrameInfo.geometry;
  ERect2RI(*rect, geometry);
  SetRect(&geometry);
}

void CFBezier::GetInvalidRect(Rect* rect, UInt8 scaled, UInt8 which) {
  PathTextInvalidRect(rect, scaled, which);
}

TBezierComplex** CFBezier::PrepareTBezier() {
  TBezierComplex** path = CopyTBezierComplex(itsBezier);
  if (!path) return nullptr;
  const RectInfo& g = itsFrameInfo.geometry;
  OffsetComplexBezier(path, itsBezierOffset.h, itsBezierOffset.v);
  RotateComplexBezier(path, Point{0, 0}, g.angle);
  OffsetComplexBezier(path, g.origin.h, g.origin.v);
  return path;
}

// ---- Drawing --------------------------------------------------------------------------------

TBezierComplex** CFBezier::ScreenCurve(double angle, Point origin, bool move) {
  TBezierComplex** curve = CopyTBezierComplex(itsBezier);
  if (!curve) return nullptr;
  SInt16 numerator, denominator;
  GetScale(&numerator, &denominator);
  const bool scaled = numerator != denominator;
  if (scaled) ScaleComplexBezier(curve, numerator, denominator);
  Point offset = itsBezierOffset;
  if (scaled) ScalePoint(&offset);
  OffsetComplexBezier(curve, offset.h, offset.v);
  RotateComplexBezier(curve, Point{0, 0}, angle);
  if (move) OffsetComplexBezier(curve, origin.h, origin.v);
  return curve;
}

void CFBezier::DrawBorder(SInt16 penWidth) {
  if (!itsBezier) return;
  const SInt16 stroke = penWidth > 0 ? SInt16(penWidth - 1) : penWidth;
  SInt16 numerator, denominator;
  GetScale(&numerator, &denominator);
  if (itsScreenRI.angle == 0 && numerator == denominator && itsBezierOffset == Point{0, 0}) {
    DrawStyledBezier(itsBezier, itsFrameInfo.geometry.origin, stroke,
                     itsFrameInfo.geometry.lineStyle);
    return;
  }
  TBezierComplex** curve = ScreenCurve(itsScreenRI.angle, itsScreenRI.origin, false);
  DrawStyledBezier(curve, itsScreenRI.origin, stroke, itsScreenRI.lineStyle);
  DisposeTBezierComplex(curve);
}

PolyHandle CFBezier::GetPoly(RectInfo& geometry) {
  if (!itsBezier) return nullptr;
  TBezierComplex** curve = ScreenCurve(geometry.angle, geometry.origin, true);
  TBezierComplex** inset = CopyTBezierComplex(curve);
  PolyHandle poly = nullptr;
  if (inset) {
    InsetComplexCurve(inset, itsScreenRI.penWidth);
    poly = OpenPoly();
    if (poly) {
      OutlineStyledBezier(inset, Point{0, 0});
      ClosePoly();
    }
  }
  DisposeTBezierComplex(inset);
  DisposeTBezierComplex(curve);
  return poly;
}

void CFBezier::DrawFill(UInt8 erase) {
  if (!itsBezier) return;
  if (PageTurnsShapes() && itsFrameInfo.geometry.angle != 0) {
    DrawInRotationComments(false, [&] {
      RectInfo unturned = itsScreenRI;
      unturned.angle = 0;
      FillPolygon(GetPoly(unturned), erase);
    });
    return;
  }
  Pattern white;
  BackPat(GetQDGlobalsWhite(&white));
  DrawFillPolygon(erase);
}

void CFBezier::DrawDottedBorder(RectInfo& geometry) {
  RectInfo outline = geometry;
  outline.penWidth = 1;
  DrawStyledRect(outline);
}

void CFBezier::DrawAroundBorder() {}

// ---- Text wrap ------------------------------------------------------------------------------

short CFBezier::GetActualPOLY(POLY& list, SInt16 capacity) {
  if (list.count + 80 >= capacity) return 0;
  TBezierComplex** inner = PrepareTBezier();
  TBezierComplex** outer = CopyTBezierComplex(inner);
  PolyHandle ring = nullptr;
  if (outer) {
    const SInt16 distance = itsPlace.wrapDistance;
    InsetComplexCurve(outer, SInt16(-distance));
    InsetComplexCurve(inner, SInt16(itsFrameInfo.geometry.penWidth + distance));
    ring = OpenPoly();
    if (ring) {
      OutlineRibbon(outer, inner);
      ClosePoly();
    }
  }
  DisposeTBezierComplex(inner);
  DisposeTBezierComplex(outer);
  return AddToActualPoly(list, capacity, ring);
}

short CFBezier::AddToActualPoly(POLY& list, SInt16 capacity, PolyHandle ring) {
  if (!ring) return 0;
  const int n = PolyPointCount(ring);
  const int step = n > 40 ? n / 40 + 1 : 1;
  // Pairs from the last point backwards by the step, and one closing back to the last point.
  const int pairs = n > 0 ? (n - 1) / step + 1 : 0;
  const int room = std::min<int>(capacity, kMaxPOLYPoints);
  if (list.count + 2 * (n / step) >= capacity || list.count + 2 * pairs > room) {
    KillPoly(ring);
    return 0;
  }
  const Point* points = (**ring).polyPoints;
  int i = n - 1;
  for (; i - step >= 0; i -= step) {
    list.points[list.count++] = points[i];
    list.points[list.count++] = points[i - step];
  }
  if (n > 0) {
    list.points[list.count++] = points[i];
    list.points[list.count++] = points[n - 1];
  }
  KillPoly(ring);
  return 1;
}

// ---- Stored record --------------------------------------------------------------------------

SInt32 CFBezier::GetSize() {
  return CFUndef::GetSize() + 4 +
         (itsBezier ? GetHandleSize(reinterpret_cast<Handle>(itsBezier)) : 0);
}

short CFBezier::Write(SInt16 refNum, SInt32 position) {
  const short err = CFUndef::Write(refNum, position);
  if (err != noErr) return err;
  std::vector<uint8_t> tail;
  be::Writer out(tail);
  out.S32(itsBezier ? SInt32(TBezierComplexSize(GetTBezierCount(itsBezier))) : 0);
  if (itsBezier) WriteCurveBlock(out, itsBezier);
  return WriteSome(refNum, tail.data(), SInt32(tail.size()));
}

short CFBezier::Read(SInt16 refNum, SInt32 position) {
  BaseRecord base;
  short err = ReadBaseRecord(refNum, position, base);
  if (err != noErr) return err;
  SInt32 mark = 0, end = 0;
  err = GetFPos(refNum, &mark);
  if (err == noErr) err = GetEOF(refNum, &end);
  uint8_t lengthBytes[4];
  if (err == noErr) err = end - mark < 4 ? short(eofErr) : ReadSome(refNum, lengthBytes, 4);
  TBezierComplex** curve = nullptr;
  if (err == noErr) err = ReadCurveBlock(refNum, be::GetS32(lengthBytes), end - mark - 4, curve);
  if (err != noErr) {
    DropBaseRecord(base);
    return err;
  }
  TakeBaseRecord(base);
  DisposeTBezierComplex(itsBezier);
  itsBezier = curve;
  AdjustWidth();
  return noErr;
}

// ---- Undo and copies ------------------------------------------------------------------------

void CFBezier::Invalid(UInt8 mark, UInt8 keepClip) {
  if (mark && !IsInvalid()) {
    DisposeTBezierComplex(itsUndoBezier);
    itsUndoBezier = CopyTBezierComplex(itsBezier);
  }
  CFUndef::Invalid(mark, keepClip);
}

void CFBezier::Undo() {
  std::swap(itsBezier, itsUndoBezier);
  CFUndef::Undo();
  // The offset belongs to the curve that is back.
  Rect unused;
  CalcRect(itsFrameInfo.geometry.penWidth, unused);
}

void CFBezier::ScaleFRI(UInt8 withClip) {
  CFUndef::ScaleFRI(withClip);
  if (itsEditTask) itsEditTask->ScaleItsBezier();
}

short CFBezier::CopyFrame(CFUndef* other) {
  if (auto* to = dynamic_cast<CFBezier*>(other)) {
    DisposeTBezierComplex(to->itsBezier);
    to->itsBezier = CopyTBezierComplex(itsBezier);
  }
  return CFUndef::CopyFrame(other);
}
