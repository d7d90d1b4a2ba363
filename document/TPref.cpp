/*
 * Writes and reads the 60-byte defaults record as a plain run of fields with no offsets or tags. A
 * field's place is fixed only by the order of the calls, so both functions must go through the
 * fields in the same order and with the same widths.
 */
#include "document/TPref.h"

namespace {

void PutColor(be::Writer& w, const RGBColor& c) {
  w.U16(c.red);
  w.U16(c.green);
  w.U16(c.blue);
}

RGBColor TakeColor(be::Reader& r) {
  RGBColor c;
  c.red = r.U16();
  c.green = r.U16();
  c.blue = r.U16();
  return c;
}

}  // namespace

void WriteTPref(be::Writer& w, const TPref& p) {
  // Eight words fill bytes 0 to 15, the two colours follow up to 27, and the next five words end
  // at 37.
  for (SInt16 v : {p.scrollStep, p.autosaveMinutes, p.smallCapsPercent, p.superscriptPercent,
                   p.subscriptPercent, p.rulerUnit, p.rulerSecond, p.dialogValue})
    w.S16(v);
  PutColor(w, p.dialogColor);
  PutColor(w, p.guideColor);
  for (SInt16 v :
       {p.justifyLastLine, p.lineBreaking, p.hyphenation, p.embedPictures, p.smartQuotes})
    w.S16(v);
  w.U8(p.guidesBehind);
  w.U8(p.reserved39);
  for (SInt16 v : {p.pasteboardWidthPercent, p.pasteboardHeightPercent, p.tabWidth}) w.S16(v);
  // These six bytes are 46 to 51, which puts dialogLong at 52.
  for (UInt8 v : {p.zoomPerPage, p.dialogByte47, p.dialogByte48, p.storePreview, p.dialogByte50,
                  p.reserved51})
    w.U8(v);
  w.S32(p.dialogLong);
  w.U16(p.dialogWord56);
  w.U16(p.dialogWord58);
}

bool ReadTPref(be::Reader& r, TPref* pref) {
  // The whole record is taken in one read, so short input is refused before any field is decoded
  // and the inner reader has all 60 bytes to work on.
  uint8_t raw[kTPrefRecordSize];
  if (!r.Bytes(raw, sizeof raw)) return false;
  be::Reader in(raw, sizeof raw);
  TPref p;
  // The list holds addresses so that the loop fills the fields themselves; a list of values would
  // only change copies.
  for (SInt16* v : {&p.scrollStep, &p.autosaveMinutes, &p.smallCapsPercent, &p.superscriptPercent,
                    &p.subscriptPercent, &p.rulerUnit, &p.rulerSecond, &p.dialogValue})
    *v = in.S16();
  p.dialogColor = TakeColor(in);
  p.guideColor = TakeColor(in);
  for (SInt16* v :
       {&p.justifyLastLine, &p.lineBreaking, &p.hyphenation, &p.embedPictures, &p.smartQuotes})
    *v = in.S16();
  p.guidesBehind = in.U8();
  p.reserved39 = in.U8();
  for (SInt16* v : {&p.pasteboardWidthPercent, &p.pasteboardHeightPercent, &p.tabWidth})
    *v = in.S16();
  for (UInt8* v : {&p.zoomPerPage, &p.dialogByte47, &p.dialogByte48, &p.storePreview,
                   &p.dialogByte50, &p.reserved51})
    *v = in.U8();
  p.dialogLong = in.S32();
  p.dialogWord56 = in.U16();
  p.dialogWord58 = in.U16();
  *pref = p;
  return true;
}
