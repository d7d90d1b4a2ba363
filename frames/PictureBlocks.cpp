/*
 * Converts a picture frame's two fixed-size blocks to and from big-endian bytes. Small helpers fix
 * the order inside rectangles and points, and each writer has a reader that takes the fields in
 * the same order, skipping the pad bytes the writer sets to zero. Both readers build a local block
 * and assign it only after their checks, so a failed read leaves the caller's block alone, though
 * the input may have advanced.
 */
#include "frames/PictureBlocks.h"

#include <cmath>

namespace {

void WriteRect(be::Writer& out, const Rect& r) {
  out.S16(r.top);
  out.S16(r.left);
  out.S16(r.bottom);
  out.S16(r.right);
}

// Vertical comes before horizontal, as in the top, left order of a rectangle.
void WritePoint(be::Writer& out, Point p) {
  out.S16(p.v);
  out.S16(p.h);
}

Rect ReadRect(be::Reader& in) {
  Rect r;
  r.top = in.S16();
  r.left = in.S16();
  r.bottom = in.S16();
  r.right = in.S16();
  return r;
}

Point ReadPoint(be::Reader& in) {
  Point p;
  p.v = in.S16();
  p.h = in.S16();
  return p;
}

// The fields before the file specification take 36 bytes; inside it the volume number (2) and
// directory id (4) come before the name.
constexpr size_t kNameAt = 36 + 6;  // the file name's length byte inside the picture block

}  // namespace

void WritePictureBlock(be::Writer& out, const PictureBlock& b) {
  out.U8(b.kind);
  out.U8(0);
  out.S32(b.size);
  WriteRect(out, b.pictRect);
  WritePoint(out, b.pan);
  out.U8(b.fit);
  out.U8(0);
  out.F32(b.scaleH);
  out.F32(b.scaleV);
  out.S16(b.angle);
  out.U8(b.embed);
  out.U8(0);
  out.U32(b.fileType);
  WriteFSSpec(out, b.file);
  out.U8(b.hasFile);
  out.U8(0);
  WriteRect(out, b.givenRect);
  out.U8(b.print);
  out.U8(b.show);
  out.U8(b.spare);
  out.U8(0);
}

void WriteRotationBlock(be::Writer& out, const RotationBlock& b) {
  WriteRect(out, b.bounds);
  WritePoint(out, b.offset);
  for (const Point& corner : b.corners.corners) WritePoint(out, corner);
  out.F32(b.corners.angle);
  out.U8(b.cached);
  out.U8(0);
  out.S32(b.cacheOffset);
  out.U8(b.rotatedCached);
  out.U8(0);
  out.S16(b.rotatedAngle);
  out.S32(b.rotatedSize);
  out.S32(b.rotatedCacheOffset);
  out.S16(b.spare);
  out.U8(b.redo);
  out.U8(0);
}

bool ReadPictureBlock(be::Reader& in, PictureBlock& block) {
  if (!in.ok() || in.remaining() < kPictureBlockSize) return false;
  uint8_t raw[kPictureBlockSize];
  // Copied out whole so that the name's length can be checked before ReadFSSpec parses it. The
  // input therefore moves on by 120 bytes even when the block is then refused.
  in.Bytes(raw, sizeof(raw));
  if (raw[kNameAt] > 63) return false;
  be::Reader r(raw, sizeof(raw));
  PictureBlock b;
  b.kind = r.U8();
  r.Skip(1);
  b.size = r.S32();
  b.pictRect = ReadRect(r);
  b.pan = ReadPoint(r);
  b.fit = r.U8();
  r.Skip(1);
  b.scaleH = r.F32();
  b.scaleV = r.F32();
  b.angle = r.S16();
  b.embed = r.U8();
  r.Skip(1);
  b.fileType = r.U32();
  b.file = ReadFSSpec(r);
  b.hasFile = r.U8();
  r.Skip(1);
  b.givenRect = ReadRect(r);
  b.print = r.U8();
  b.show = r.U8();
  b.spare = r.U8();
  r.Skip(1);
  // Four stored bytes can spell a NaN or an infinity, which must not reach the scaling arithmetic.
  if (!r.ok() || !std::isfinite(b.scaleH) || !std::isfinite(b.scaleV)) return false;
  block = b;
  return true;
}

bool ReadRotationBlock(be::Reader& in, RotationBlock& block) {
  if (!in.ok() || in.remaining() < kRotationBlockSize) return false;
  RotationBlock b;
  b.bounds = ReadRect(in);
  b.offset = ReadPoint(in);
  // The order of the corners is kept as stored; with the angle they fill 20 bytes, from offset 12
  // to 32.
  for (Point& corner : b.corners.corners) corner = ReadPoint(in);
  b.corners.angle = in.F32();
  b.cached = in.U8();
  in.Skip(1);
  b.cacheOffset = in.S32();
  b.rotatedCached = in.U8();
  in.Skip(1);
  b.rotatedAngle = in.S16();
  b.rotatedSize = in.S32();
  b.rotatedCacheOffset = in.S32();
  b.spare = in.S16();
  b.redo = in.U8();
  in.Skip(1);
  if (!in.ok() || !std::isfinite(b.corners.angle)) return false;
  block = b;
  return true;
}
