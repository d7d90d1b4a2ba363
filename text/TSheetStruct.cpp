/*
 * Converts style sheets and tab blocks between their structs and flat big-endian images. The image
 * carries no field names or tags, so each Put overload and its matching Get function must list the
 * same fields in the same order and width. The two public writers build the bytes in a vector and
 * then copy them to the caller's memory, while the readers work on the image directly.
 */
#include "text/TSheetStruct.h"

#include <cstring>
#include <vector>

#include "platform/BigEndian.h"

namespace {

void Put(be::Writer& w, const TChars& c) {
  for (SInt16 v : {c.superSub, c.smallCaps, c.font, c.size, c.face, c.color, c.shade, c.kerning,
                   c.tracking, c.baseline, c.effect1, c.effect2})
    w.S16(v);
}

TChars GetChars(be::Reader& r) {
  TChars c;
  // The pointers follow the order in Put; swapping two of them would exchange their values without
  // any error.
  for (SInt16* v : {&c.superSub, &c.smallCaps, &c.font, &c.size, &c.face, &c.color, &c.shade,
                    &c.kerning, &c.tracking, &c.baseline, &c.effect1, &c.effect2})
    *v = r.S16();
  return c;
}

void Put(be::Writer& w, const TParagraph& p) {
  for (SInt16 v : {p.leftIndent, p.rightIndent, p.firstIndent, p.leading, p.stepLeading,
                   p.spaceBefore, p.spaceAfter})
    w.S16(v);
  // The two flag bytes fill one word: after seven words they lie at offsets 14 and 15, which keeps
  // the alignment at the even offset 16.
  w.U8(p.keepWithNext);
  w.U8(p.keepTogether);
  w.S16(p.alignment);
}

TParagraph GetParag(be::Reader& r) {
  TParagraph p;
  for (SInt16* v : {&p.leftIndent, &p.rightIndent, &p.firstIndent, &p.leading, &p.stepLeading,
                    &p.spaceBefore, &p.spaceAfter})
    *v = r.S16();
  p.keepWithNext = r.U8();
  p.keepTogether = r.U8();
  p.alignment = r.S16();
  return p;
}

// The byte after `on` pads the following word to an even offset.
void Put(be::Writer& w, const TRulers& rule) {
  w.U8(rule.on);
  w.U8(0);
  w.S16(rule.widthMode);
  w.F32(rule.leftOffset);
  w.F32(rule.rightOffset);
  for (SInt16 v : {rule.position, rule.lineStyle, rule.penWidth, rule.color, rule.shade}) w.S16(v);
}

TRulers GetRulers(be::Reader& r) {
  TRulers rule;
  rule.on = r.U8();
  // Steps over the pad byte; without this, widthMode would take it as its high byte and all later
  // fields would be read one byte early.
  r.Skip(1);
  rule.widthMode = r.S16();
  rule.leftOffset = r.F32();
  rule.rightOffset = r.F32();
  for (SInt16* v : {&rule.position, &rule.lineStyle, &rule.penWidth, &rule.color, &rule.shade})
    *v = r.S16();
  return rule;
}

void Put(be::Writer& w, const TTabSheet& tabs) {
  w.U8(tabs.tabsSet);
  w.U8(tabs.reserved);
  // All slots are stored, set or not, so the block has the same size for any number of tabs.
  for (const TTabStop& stop : tabs.stops) {
    w.S16(stop.position);
    w.U8(stop.kind);
    w.U8(stop.fill);
  }
}

TTabSheet GetTabs(be::Reader& r) {
  TTabSheet tabs;
  tabs.tabsSet = r.U8();
  tabs.reserved = r.U8();
  for (TTabStop& stop : tabs.stops) {
    stop.position = r.S16();
    stop.kind = r.U8();
    stop.fill = r.U8();
  }
  return tabs;
}

// Copies as many bytes as were written, so image must have room for the whole structure.
void CopyOut(uint8_t* image, const std::vector<uint8_t>& bytes) {
  std::memcpy(image, bytes.data(), bytes.size());
}

}  // namespace

void WriteTTabSheet(uint8_t* image, const TTabSheet& tabs) {
  std::vector<uint8_t> bytes;
  be::Writer w(bytes);
  Put(w, tabs);
  CopyOut(image, bytes);
}

TTabSheet ReadTTabSheet(const uint8_t* image) {
  be::Reader r(image, kTTabSheetSize);
  return GetTabs(r);
}

void WriteTSheetStruct(uint8_t* image, const TSheetStruct& sheet) {
  std::vector<uint8_t> bytes;
  be::Writer w(bytes);
  w.PString(sheet.name, sizeof(Str31));
  w.S32(sheet.number);
  Put(w, sheet.chars);
  Put(w, sheet.parag);
  Put(w, sheet.above);
  Put(w, sheet.below);
  Put(w, sheet.tabs);
  w.PString(sheet.nextName, sizeof(Str31));
  CopyOut(image, bytes);
}

// Reads in the order of WriteTSheetStruct; the rule above comes before the rule below, and since
// both have the same layout, a swap would go unnoticed.
TSheetStruct ReadTSheetStruct(const uint8_t* image) {
  be::Reader r(image, kTSheetStructSize);
  TSheetStruct sheet;
  r.PString(sheet.name, sizeof(Str31));
  sheet.number = r.S32();
  sheet.chars = GetChars(r);
  sheet.parag = GetParag(r);
  sheet.above = GetRulers(r);
  sheet.below = GetRulers(r);
  sheet.tabs = GetTabs(r);
  r.PString(sheet.nextName, sizeof(Str31));
  return sheet;
}
