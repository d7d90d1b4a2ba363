/*
 * Packs the address settings into 24 single bytes and unpacks them again, and maps an address
 * field to its catalogue id.
 */
#include "frames/TQuickAddress.h"

#include <algorithm>

#include "database/FieldCatalogue.h"

short QuickAddressFieldID(short i) { return short(order2FieldID(SInt32(i + 2), kViewCatalogue)); }

void WriteQuickAddress(const TQuickAddress& r, std::vector<uint8_t>& out) {
  out.push_back(r.closeUp);
  out.push_back(r.skipEmpty);
  out.insert(out.end(), std::begin(r.shown), std::end(r.shown));
  out.insert(out.end(), std::begin(r.newLine), std::end(r.newLine));
  out.push_back(r.postal);
  out.push_back(r.pad);
}

std::optional<TQuickAddress> ReadQuickAddress(std::span<const uint8_t> bytes) {
  if (bytes.size() < kQuickAddressSize) return std::nullopt;
  TQuickAddress r;
  r.closeUp = bytes[0];
  r.skipEmpty = bytes[1];
  std::copy_n(bytes.begin() + 2, kQuickAddressFields, r.shown);
  // Offsets mirror the order of the writer: shown fills bytes 2 to 11, newLine 12 to 21, then
  // postal and pad.
  std::copy_n(bytes.begin() + 12, kQuickAddressFields, r.newLine);
  r.postal = bytes[22];
  r.pad = bytes[23];
  return r;
}
