/*
 * Stores a barcode record as a fixed run of bytes and reads it back. Writer and reader go through
 * the fields in the same order with the same widths, so a change to one needs the same change in
 * the other and in kBarInfoSize.
 */
#include "barcode/BarInfo.h"

#include "platform/BigEndian.h"

void WriteBarInfo(const TBarInfo& info, std::vector<uint8_t>& out) {
  be::Writer w(out);
  // The text takes its full 256 bytes whatever its length; the numbers after it take the other 52.
  w.PString(info.data, sizeof(info.data));
  w.F64(info.barHeight);
  w.S16(info.narrowWidth);
  w.S16(info.spaceWidth);
  w.S16(info.charGap);
  w.F64(info.angle);
  w.S16(info.symbology);
  w.U8(info.showText);
  w.U8(info.outerLeadingDigit);
  w.U8(info.outerCheckDigit);
  w.U8(info.showStartStop);
  w.U8(info.checkChar);
  w.U8(info.bearerBars);
  w.U8(info.rebuild);
  w.U8(info.isbnPrefix);
  w.S16(info.symbolRect.top);
  w.S16(info.symbolRect.left);
  w.S16(info.symbolRect.bottom);
  w.S16(info.symbolRect.right);
  w.S16(info.origin.v);
  w.S16(info.origin.h);
  w.F64(info.textSize);
}

// Bytes beyond the record are ignored. Field values are taken as they come, with no range check
// here; IsSoundBarInfo does that.
std::optional<TBarInfo> ReadBarInfo(std::span<const uint8_t> bytes) {
  if (bytes.size() < kBarInfoSize) return std::nullopt;
  be::Reader r(bytes.data(), kBarInfoSize);
  TBarInfo info;
  r.PString(info.data, sizeof(info.data));
  info.barHeight = r.F64();
  info.narrowWidth = r.S16();
  info.spaceWidth = r.S16();
  info.charGap = r.S16();
  info.angle = r.F64();
  info.symbology = r.S16();
  info.showText = r.U8();
  info.outerLeadingDigit = r.U8();
  info.outerCheckDigit = r.U8();
  info.showStartStop = r.U8();
  info.checkChar = r.U8();
  info.bearerBars = r.U8();
  info.rebuild = r.U8();
  info.isbnPrefix = r.U8();
  info.symbolRect.top = r.S16();
  info.symbolRect.left = r.S16();
  info.symbolRect.bottom = r.S16();
  info.symbolRect.right = r.S16();
  info.origin.v = r.S16();
  info.origin.h = r.S16();
  info.textSize = r.F64();
  if (!r.ok()) return std::nullopt;
  return info;
}
