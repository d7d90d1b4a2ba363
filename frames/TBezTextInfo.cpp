/*
 * Stores and loads the text settings as a fixed big-endian record, so writer and reader must keep
 * the same field order and widths.
 */
#include "frames/TBezTextInfo.h"

void WriteBezTextInfo(be::Writer& out, const TBezTextInfo& info) {
  out.S16(info.font);
  out.S16(info.face);
  out.S16(info.size);
  out.PString(info.fontName, sizeof(info.fontName));
  out.U16(info.color.red);
  out.U16(info.color.green);
  out.U16(info.color.blue);
  out.S16(info.shade);
  // Fills the record to 274 bytes: 6 + 256 + 6 + 2 + 4.
  out.U32(0);
}

bool ReadBezTextInfo(be::Reader& in, TBezTextInfo& info) {
  if (!in.ok() || in.remaining() < kBezTextInfoSize) return false;
  TBezTextInfo r;
  r.font = in.S16();
  r.face = in.S16();
  r.size = in.S16();
  in.PString(r.fontName, sizeof(r.fontName));
  r.color.red = in.U16();
  r.color.green = in.U16();
  r.color.blue = in.U16();
  r.shade = in.S16();
  in.Skip(4);
  // Keeps the caller's handle through the whole-struct assignment below.
  r.text = info.text;
  info = r;
  return in.ok();
}
