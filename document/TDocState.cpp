/*
 * Converts the document state to and from a fixed-size big-endian record, and compares two states
 * through that same encoding. Reader and writer must keep the same field order and widths.
 * Reserved fields are carried through rather than zeroed, so their values survive a read followed
 * by a write.
 */
#include "document/TDocState.h"

#include <vector>

namespace {

void PutRect(be::Writer& w, const Rect& r) {
  for (SInt16 v : {r.top, r.left, r.bottom, r.right}) w.S16(v);
}

Rect TakeRect(be::Reader& r) {
  Rect out;
  for (int16_t* v : {&out.top, &out.left, &out.bottom, &out.right}) *v = r.S16();
  return out;
}

}  // namespace

// States that differ only in a reserved field are unequal, and a field left out of WriteTDocState
// would be ignored here.
bool TDocState::operator==(const TDocState& o) const {
  // Every field is stored, so equal records are equal bytes.
  std::vector<uint8_t> a, b;
  be::Writer wa(a), wb(b);
  WriteTDocState(wa, *this);
  WriteTDocState(wb, o);
  return a == b;
}

void WriteTDocState(be::Writer& w, const TDocState& s) {
  w.S16(s.pageWidth);
  w.S16(s.pageHeight);
  PutRect(w, s.deadZone);
  w.S16(s.firstPageNumber);
  w.S16(s.initialPageCount);
  for (UInt8 v : {s.reserved16, s.facingPages, s.reserved18, s.reserved19}) w.U8(v);
  w.S16(s.reserved20);
  w.S16(s.reserved22);
  w.U8(s.reserved24);
  w.U8(s.reserved25);
  for (SInt16 v : {s.rulerUnit, s.workingWidth, s.workingHeight, s.rulerZeroV, s.rulerZeroH})
    w.S16(v);
  PutRect(w, s.pageSlot[0]);
  PutRect(w, s.pageSlot[1]);
  // The name fills 64 bytes at offset 52, whatever its length, so columns starts at byte 116.
  w.PString(s.name, 64);
  for (SInt16 v : {s.columns, s.rows, s.verticalGap, s.horizontalGap, s.leftMargin, s.topMargin,
                   s.shape, s.cornerRadius})
    w.S16(v);
  w.Bytes(s.reserved132, sizeof s.reserved132);
}

bool ReadTDocState(be::Reader& r, TDocState* state) {
  uint8_t raw[kTDocStateRecordSize];
  // The whole record is taken from r first, so a record refused for its name has still been
  // consumed.
  if (!r.Bytes(raw, sizeof raw)) return false;
  // Byte 52 is the name's length; with it, 63 characters fill the 64-byte field, and a larger
  // value would point past it. *state stays unchanged on refusal.
  if (raw[52] > 63) return false;
  be::Reader in(raw, sizeof raw);
  TDocState s;
  s.pageWidth = in.S16();
  s.pageHeight = in.S16();
  s.deadZone = TakeRect(in);
  s.firstPageNumber = in.S16();
  s.initialPageCount = in.S16();
  for (UInt8* v : {&s.reserved16, &s.facingPages, &s.reserved18, &s.reserved19}) *v = in.U8();
  s.reserved20 = in.S16();
  s.reserved22 = in.S16();
  s.reserved24 = in.U8();
  s.reserved25 = in.U8();
  for (SInt16* v : {&s.rulerUnit, &s.workingWidth, &s.workingHeight, &s.rulerZeroV, &s.rulerZeroH})
    *v = in.S16();
  s.pageSlot[0] = TakeRect(in);
  s.pageSlot[1] = TakeRect(in);
  in.Bytes(s.name, 64);
  for (SInt16* v : {&s.columns, &s.rows, &s.verticalGap, &s.horizontalGap, &s.leftMargin,
                    &s.topMargin, &s.shape, &s.cornerRadius})
    *v = in.S16();
  in.Bytes(s.reserved132, sizeof s.reserved132);
  *state = s;
  return true;
}
