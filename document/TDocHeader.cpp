/*
 * Writes and reads the header field by field in one fixed order. The two functions mirror each
 * other: a field moved or resized in one must change in the other, and the gaps must keep the
 * total at 86 bytes.
 */
#include "document/TDocHeader.h"

void WriteTDocHeader(be::Writer& w, const TDocHeader& h) {
  w.U32(h.magic);
  w.U32(h.creator);
  w.U32(h.fileType);
  w.S32(h.version);
  w.S32(h.length);
  w.U8(h.complete);
  // This byte after the one-byte flag puts colorOffset at byte 22.
  w.Zeros(1);
  w.S32(h.colorOffset);
  w.Zeros(8);
  w.S32(h.pageOffset);
  w.S32(h.pageLength);
  w.Zeros(8);
  w.S32(h.frameArrayOffset);
  w.S32(h.frameArraySize);
  w.S32(h.textArrayOffset);
  w.S32(h.textArraySize);
  w.Zeros(4);
  for (SInt32 v : {h.pageCount, h.frameCount, h.textCount, h.last}) w.S32(v);
}

bool ReadTDocHeader(be::Reader& r, TDocHeader* header) {
  // One check up front covers all the reads below.
  if (r.remaining() < kTDocHeaderSize) return false;
  TDocHeader h;
  h.magic = r.U32();
  h.creator = r.U32();
  h.fileType = r.U32();
  h.version = r.S32();
  h.length = r.S32();
  h.complete = r.U8();
  r.Skip(1);
  h.colorOffset = r.S32();
  r.Skip(8);
  h.pageOffset = r.S32();
  h.pageLength = r.S32();
  r.Skip(8);
  h.frameArrayOffset = r.S32();
  h.frameArraySize = r.S32();
  h.textArrayOffset = r.S32();
  h.textArraySize = r.S32();
  r.Skip(4);
  for (SInt32* v : {&h.pageCount, &h.frameCount, &h.textCount, &h.last}) *v = r.S32();
  *header = h;
  return true;
}
