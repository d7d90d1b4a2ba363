/*
 * Stores and restores the fields of a RectInfo in one fixed order, so a change to either function
 * must be made in the other and in kRectInfoSize.
 */
#include "foundation/RectInfoRecord.h"

#include <cmath>

void WriteRectInfo(be::Writer& out, const RectInfo& ri) {
  out.S16(ri.origin.v);
  out.S16(ri.origin.h);
  out.S16(ri.size.v);
  out.S16(ri.size.h);
  out.F32(ri.angle);
  out.F32(ri.length);
  out.S16(ri.penWidth);
  out.S16(ri.lineStyle);
  out.U8(ri.sides);
  out.U8(ri.pad);
}

bool ReadRectInfo(be::Reader& in, RectInfo& ri) {
  // A short record is refused before anything is read, a non-finite float only after all 22 bytes.
  if (!in.ok() || in.remaining() < kRectInfoSize) return false;
  RectInfo r;
  r.origin.v = in.S16();
  r.origin.h = in.S16();
  r.size.v = in.S16();
  r.size.h = in.S16();
  r.angle = in.F32();
  r.length = in.F32();
  r.penWidth = in.S16();
  r.lineStyle = in.S16();
  r.sides = in.U8();
  r.pad = in.U8();
  if (!in.ok() || !std::isfinite(r.angle) || !std::isfinite(r.length)) return false;
  ri = r;
  return true;
}
