/*
 * Gives a new frame its starting geometry and turns the attribute block into big-endian bytes and
 * back. Writer and reader each spell out the same fields in the same order, so a field moved in
 * one must move in the other.
 */
#include "frames/FrameInfo.h"

#include "foundation/RectInfoRecord.h"

RectInfo DefaultFrameGeometry() {
  RectInfo ri;
  ri.penWidth = 1;
  ri.lineStyle = 1;
  ri.sides = kBorderAll;
  return ri;
}

void WriteFrameInfo(be::Writer& out, const FrameInfo& info) {
  WriteRectInfo(out, info.geometry);
  // These 12 bytes, the 12 bytes of words and the 16 bytes after them make 40 of the 62; the
  // geometry takes the other 22.
  for (UInt8 byte : {info.borderColor, info.borderShade, info.fillColor, info.fillShade,
                     info.fillBackColor, info.borderPattern, info.fillPattern, info.visible,
                     info.locked, info.printable, info.units, info.textPattern})
    out.U8(byte);
  for (SInt16 word :
       {info.textColor, info.textShade, info.font, info.size, info.face, info.fieldID})
    out.S16(word);
  out.U16(info.alignFrame1);
  out.U16(info.alignFrame2);
  out.S16(info.alignMode1);
  out.S16(info.alignMode2);
  out.F64(info.extra);
}

bool ReadFrameInfo(be::Reader& in, FrameInfo& info) {
  if (!in.ok() || in.remaining() < kFrameInfoSize) return false;
  // Filled first and copied out only at the end, so a failure half-way leaves `info` as it was.
  FrameInfo r;
  if (!ReadRectInfo(in, r.geometry)) return false;
  for (UInt8* byte : {&r.borderColor, &r.borderShade, &r.fillColor, &r.fillShade, &r.fillBackColor,
                      &r.borderPattern, &r.fillPattern, &r.visible, &r.locked, &r.printable,
                      &r.units, &r.textPattern})
    *byte = in.U8();
  for (SInt16* word : {&r.textColor, &r.textShade, &r.font, &r.size, &r.face, &r.fieldID})
    *word = in.S16();
  r.alignFrame1 = in.U16();
  r.alignFrame2 = in.U16();
  r.alignMode1 = in.S16();
  r.alignMode2 = in.S16();
  r.extra = in.F64();
  if (!in.ok()) return false;
  info = r;
  return true;
}
