/*
 * Stores and reads the 140-byte view-state record in a fixed field order, which both functions
 * must keep alike. The unused stretches are written and read as raw bytes, so they survive a round
 * trip. The test for an empty record builds on the writer.
 */
#include "document/TPrefGlobal.h"

#include <algorithm>

void WriteTPrefGlobal(be::Writer& w, const TPrefGlobal& p) {
  for (SInt16 v : {p.page, p.zoomNumerator, p.zoomDenominator}) w.S16(v);
  w.Bytes(p.unused6.data(), p.unused6.size());
  w.S16(p.pageViewByte);
  w.Bytes(p.unused14.data(), p.unused14.size());
  for (SInt16 v : {p.windowBounds.top, p.windowBounds.left, p.windowBounds.bottom,
                   p.windowBounds.right, p.scrollV, p.scrollH, p.zeroV, p.zeroH})
    w.S16(v);
  // The name takes its full 64 bytes, 34 to 97, whatever its length, so that rulersShown stays at
  // 98.
  w.PString(p.name, sizeof p.name);
  w.S16(p.rulersShown);
  w.S16(p.zoomMode);
  w.Bytes(p.unused102.data(), p.unused102.size());
}

bool ReadTPrefGlobal(be::Reader& r, TPrefGlobal* record) {
  uint8_t raw[kTPrefGlobalSize];
  if (!r.Bytes(raw, sizeof raw)) return false;
  be::Reader in(raw, sizeof raw);
  // Fields are decoded into a local record, and the caller's is replaced only once all of them are
  // in.
  TPrefGlobal p;
  for (SInt16* v : {&p.page, &p.zoomNumerator, &p.zoomDenominator}) *v = in.S16();
  in.Bytes(p.unused6.data(), p.unused6.size());
  p.pageViewByte = in.S16();
  in.Bytes(p.unused14.data(), p.unused14.size());
  for (SInt16* v : {&p.windowBounds.top, &p.windowBounds.left, &p.windowBounds.bottom,
                    &p.windowBounds.right, &p.scrollV, &p.scrollH, &p.zeroV, &p.zeroH})
    *v = in.S16();
  in.PString(p.name, sizeof p.name);
  p.rulersShown = in.S16();
  p.zoomMode = in.S16();
  in.Bytes(p.unused102.data(), p.unused102.size());
  *record = p;
  return true;
}

// Looks at the stored form, so a nonzero byte in an unused stretch also makes the record count as
// filled.
bool IsEmptyTPrefGlobal(const TPrefGlobal& record) {
  std::vector<uint8_t> bytes;
  be::Writer w(bytes);
  WriteTPrefGlobal(w, record);
  return std::all_of(bytes.begin(), bytes.end(), [](uint8_t b) { return b == 0; });
}
