/*
 * Keeps a document's colour table, stores it as fixed-size records and applies its entries to
 * drawing, icons and menus. The table starts as a copy of the built-in one, and ReadTable replaces
 * it in one step once a whole table has been decoded. Drawing takes the entry through GetRGBColor,
 * shades it and hands it to the port. The constructor and ReadTable push names and colours out to
 * the icons and menus; the setters change the table alone, so a caller that edits an entry has to
 * call SetColorIcon or SetColorAllIcon afterwards to bring those in line.
 */
#include "document/CColor.h"

#include <cstring>
#include <vector>

#include "foundation/RectUtils.h"
#include "platform/Files.h"
#include "platform/Icons.h"
#include "platform/Menus.h"

namespace {

struct StandardEntry {
  const char* name;
  RGBColor rgb;
};

constexpr StandardEntry kStandard[kDocColorCount] = {
    {"White", {0xFFFF, 0xFFFF, 0xFFFF}},      {"Yellow", {0xFC00, 0xF37D, 0x052F}},
    {"Orange", {0xFFFF, 0x6488, 0x028C}},     {"Red", {0xDD6B, 0x08C2, 0x06A2}},
    {"Magenta", {0xF2D7, 0x0856, 0x84EC}},    {"Dark Blue", {0x46E3, 0x0000, 0xA53E}},
    {"Blue", {0x0000, 0x0000, 0xD400}},       {"Cyan", {0x0241, 0xAB54, 0xEAFF}},
    {"Green", {0x1F21, 0xB793, 0x1431}},      {"Dark Green", {0x0000, 0x64AF, 0x11B0}},
    {"Brown", {0x6988, 0x2C9D, 0x0524}},      {"Light Brown", {0x90D7, 0x7160, 0x3A34}},
    {"Light Gray", {0xC000, 0xC000, 0xC000}}, {"Gray", {0x8000, 0x8000, 0x8000}},
    {"Dark Gray", {0x4000, 0x4000, 0x4000}},  {"Black", {0x0000, 0x0000, 0x0000}},
};

const std::array<DocColor, kDocColorCount>& StandardTable() {
  // Built on the first call and shared from then on. The C names become Pascal strings here:
  // "White" gives the length byte 5 and its five letters, without the terminator, and the rest of
  // the slot stays zero from DocColor's initializer.
  static const std::array<DocColor, kDocColorCount> table = [] {
    std::array<DocColor, kDocColorCount> t;
    for (size_t i = 0; i < t.size(); ++i) {
      t[i].rgb = kStandard[i].rgb;
      t[i].name[0] = UInt8(std::strlen(kStandard[i].name));
      std::memcpy(t[i].name + 1, kStandard[i].name, t[i].name[0]);
    }
    return t;
  }();
  return table;
}

constexpr SInt16 kColorMenus[] = {kBorderColorMenu, kFillColorMenu, kFillBackColorMenu,
                                  kTextColorMenu};

}  // namespace

bool DocColor::operator==(const DocColor& o) const {
  // Compares the length byte and that many characters, so leftovers of a longer earlier name
  // behind the current one do not make two equal colours differ.
  return rgb == o.rgb && std::memcmp(name, o.name, size_t(name[0]) + 1) == 0;
}

void WriteDocColor(be::Writer& w, const DocColor& c) {
  w.U16(c.rgb.red);
  w.U16(c.rgb.green);
  w.U16(c.rgb.blue);
  w.PString(c.name, 32);
}

bool ReadDocColor(be::Reader& r, DocColor* color) {
  uint8_t raw[kDocColorRecordSize];
  // Byte 6 is the name's length, right after the three 16-bit components. Testing it before
  // decoding keeps a length that would overrun Str31 out of the table.
  if (!r.Bytes(raw, sizeof raw) || raw[6] > 31) return false;
  be::Reader in(raw, sizeof raw);
  DocColor c;
  c.rgb.red = in.U16();
  c.rgb.green = in.U16();
  c.rgb.blue = in.U16();
  in.Bytes(c.name, 32);
  *color = c;
  return true;
}

CColor::CColor(SInt16 iconBase) : itsIconBase(iconBase), itsColors(StandardTable()) {
  SetColorAllIcon();
}

const DocColor& CColor::StandardColor(SInt16 index) {
  return StandardTable()[size_t(Clamped(index))];
}

void CColor::ReadTable(be::Reader& r, bool* ok) {
  std::array<DocColor, kDocColorCount> read;
  *ok = true;
  // Goes on after a bad record, so that a wrong name length in one of them still leaves the reader
  // behind the whole table when the bytes suffice.
  for (DocColor& c : read)
    if (!ReadDocColor(r, &c)) *ok = false;
  if (!*ok) return;
  itsColors = read;
  SetColorAllIcon();
}

void CColor::WriteTable(be::Writer& w) const {
  for (const DocColor& c : itsColors) WriteDocColor(w, c);
}

OSErr CColor::Read(SInt16 refNum, SInt32 position) {
  if (position != -1)
    if (OSErr err = SetFPos(refNum, fsFromStart, position)) return err;
  std::vector<uint8_t> bytes(kColorTableSize);
  SInt32 count = SInt32(bytes.size());
  if (OSErr err = FSRead(refNum, &count, bytes.data())) return err;
  be::Reader r(bytes.data(), bytes.size());
  bool ok = false;
  ReadTable(r, &ok);
  // Here eofErr also stands for a name length above 31; a failed FSRead has already returned its
  // own error.
  return ok ? noErr : eofErr;
}

OSErr CColor::Write(SInt16 refNum, SInt32 position) {
  OSErr positioned = position == -1 ? OSErr(noErr) : SetFPos(refNum, fsFromStart, position);
  std::vector<uint8_t> bytes;
  be::Writer w(bytes);
  WriteTable(w);
  SInt32 count = SInt32(bytes.size());
  return OSErr(positioned + FSWrite(refNum, &count, bytes.data()));
}

void CColor::GetDocColor(SInt16 index, DocColor* color) const {
  *color = itsColors[size_t(Clamped(index))];
}

void CColor::GetRGBColor(SInt16 index, RGBColor* color) const {
  *color = index >= 0 && index < kDocColorCount ? itsColors[size_t(index)].rgb
                                                : RGBColor{0xFFFF, 0xFFFF, 0xFFFF};
}

void CColor::SetRGBColor(SInt16 index, const RGBColor* color) {
  itsColors[size_t(Clamped(index))].rgb = *color;
}

void CColor::SetNameColor(SInt16 index, ConstStr255Param name) {
  // Out of range is dropped here, not clamped, so a stray index cannot rename entry 15.
  if (index < 0 || index >= kDocColorCount) return;
  Str31& slot = itsColors[size_t(index)].name;
  slot[0] = std::min<UInt8>(name[0], 31);
  std::memcpy(slot + 1, name + 1, slot[0]);
}

void CColor::SetStdColor(SInt16 index, const DocColor* color) {
  itsColors[size_t(Clamped(index))] = *color;
}

void CColor::SetStdAllColor(SInt16 index) {
  // StandardColor clamps the same way as the left side, so index 20 restores entry 15 to Black.
  if (index == -1)
    itsColors = StandardTable();
  else
    itsColors[size_t(Clamped(index))] = StandardColor(index);
}

void CColor::SetColor(SInt16 index, SInt16 shade, UInt8 remember) {
  RGBColor color;
  GetRGBColor(index, &color);
  RGB2ShadeRGB(&color, shade);
  RGBForeColor(&color);
  if (!remember) return;
  itsCurrColor = index;
  itsCurrShade = shade;
}

void CColor::SetBackColor(SInt16 index, SInt16 shade) {
  RGBColor color;
  GetRGBColor(index, &color);
  RGB2ShadeRGB(&color, shade, /*lightenGreys=*/false);
  RGBBackColor(&color);
}

void CColor::SetColorIcon(SInt16 index) {
  if (index < 0 || index >= kDocColorCount) return;
  const DocColor& c = itsColors[size_t(index)];
  // The icon kept in memory is recoloured; the application's resources stay as they are.
  if (CIconHandle icon = GetCIcon(SInt16(itsIconBase + index));
      icon && *icon && (*icon)->palette.size() > kColorIconSwatchEntry)
    (*icon)->palette[kColorIconSwatchEntry] = c.rgb;
  // Menu items count from 1, so index 15 is item 16, and a menu with fewer than 16 items is passed
  // over for it.
  for (SInt16 menuID : kColorMenus)
    if (MenuHandle menu = GetMenu(menuID); menu && CountMenuItems(menu) > index)
      SetMenuItemText(menu, SInt16(index + 1), c.name);
}

void CColor::SetColorAllIcon() {
  for (SInt16 i = 0; i < kDocColorCount; ++i) SetColorIcon(i);
}
