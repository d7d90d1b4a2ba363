/*
 * Writes and reads the 34-byte print settings block, and compares two blocks by writing both and
 * matching the bytes.
 */
#include "document/TPrintSettings.h"

#include <cstring>

// The overlap is compared by its eight stored bytes, not as a number, and the reserved bytes count
// as well.
bool TPrintSettings::operator==(const TPrintSettings& o) const {
  std::vector<uint8_t> a, b;
  be::Writer wa(a), wb(b);
  WriteTPrintSettings(wa, *this);
  WriteTPrintSettings(wb, o);
  return a == b;
}

void WriteTPrintSettings(be::Writer& w, const TPrintSettings& s) {
  w.S16(s.value0);
  w.U8(s.byte2);
  w.U8(s.reserved3);
  w.S16(s.value4);
  w.U8(s.byte6);
  w.U8(s.byte7);
  w.U8(s.byte8);
  w.Bytes(s.reserved9, sizeof s.reserved9);
  w.S16(s.value12);
  // The double takes bytes 14 to 21 directly after value12, with no padding.
  w.F64(s.overlap);
  w.U8(s.tiling);
  w.Bytes(s.reserved23, sizeof s.reserved23);
}

bool ReadTPrintSettings(be::Reader& r, TPrintSettings* settings) {
  // The length is tested before the first read, so the field reads below cannot run short.
  if (r.remaining() < kTPrintSettingsRecordSize) return false;
  TPrintSettings s;
  s.value0 = r.S16();
  s.byte2 = r.U8();
  s.reserved3 = r.U8();
  s.value4 = r.S16();
  s.byte6 = r.U8();
  s.byte7 = r.U8();
  s.byte8 = r.U8();
  r.Bytes(s.reserved9, sizeof s.reserved9);
  s.value12 = r.S16();
  s.overlap = r.F64();
  s.tiling = r.U8();
  r.Bytes(s.reserved23, sizeof s.reserved23);
  *settings = s;
  return true;
}
