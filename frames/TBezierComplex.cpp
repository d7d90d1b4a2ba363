#include "frames/TBezierComplex.h"

#include <cstring>

#include "platform/Memory.h"

namespace {

Handle AsHandle(TBezierComplex** curve) { return reinterpret_cast<Handle>(curve); }

bool HoldsSegment(TBezierComplex** curve, SInt16 index) {
  return curve && index >= 0 && index < GetTBezierCount(curve) &&
         GetHandleSize(AsHandle(curve)) >= TBezierComplexSize(SInt16(index + 1));
}

char* SegmentBytes(TBezierComplex** curve, SInt16 index) {
  return *AsHandle(curve) + TBezierComplexSize(index);
}

}  // namespace

TBezierComplex** NewTBezierComplex(SInt16 count) {
  if (count < 0) return nullptr;
  Handle block = NewHandleClear(TBezierComplexSize(count));
  if (!block) return nullptr;
  std::memcpy(*block, &count, sizeof count);
  return reinterpret_cast<TBezierComplex**>(block);
}

SInt16 GetTBezierCount(TBezierComplex** curve) {
  if (!curve || GetHandleSize(AsHandle(curve)) < 2) return 0;
  SInt16 count;
  std::memcpy(&count, *AsHandle(curve), sizeof count);
  return count;
}

TPsCurve GetTBezierSegment(TBezierComplex** curve, SInt16 index) {
  TPsCurve segment;
  if (!HoldsSegment(curve, index)) return segment;
  const char* bytes = SegmentBytes(curve, index);
  TdPoint* points[4] = {&segment.start, &segment.control1, &segment.control2, &segment.end};
  for (TdPoint* p : points) {
    std::memcpy(&p->h, bytes, 8);
    std::memcpy(&p->v, bytes + 8, 8);
    bytes += 16;
  }
  return segment;
}

void SetTBezierSegment(TBezierComplex** curve, SInt16 index, const TPsCurve& segment) {
  if (!HoldsSegment(curve, index)) return;
  char* bytes = SegmentBytes(curve, index);
  const TdPoint* points[4] = {&segment.start, &segment.control1, &segment.control2, &segment.end};
  for (const TdPoint* p : points) {
    std::memcpy(bytes, &p->h, 8);
    std::memcpy(bytes + 8, &p->v, 8);
    bytes += 16;
  }
}

TPsCurve StraightTPsCurve(const TdPoint& a, const TdPoint& b) {
  const double dh = (b.h - a.h) / 3, dv = (b.v - a.v) / 3;
  return TPsCurve{a, {a.h + dh, a.v + dv}, {b.h - dh, b.v - dv}, b};
}

TdPoint ToTdPoint(const Point& p) { return TdPoint{double(p.h), double(p.v)}; }
