// The document's colour table, its shading, icons and menus, and the text menus.
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "SwapTestSupport.h"
#include "document/CColor.h"
#include "document/DeadZone.h"
#include "document/UTextMenus.h"
#include "foundation/DrawingCanvas.h"
#include "platform/Files.h"
#include "platform/Fonts.h"
#include "platform/Icons.h"
#include "platform/Memory.h"
#include "platform/Resources.h"
#include "support/TestSupport.h"

namespace {

// Exercises the colour table, the text menus and the dead-zone calculation by changing a value
// through one call and reading it back through another: the port's colours, menu items, icon
// resources or serialized bytes. Each colour test builds its own CColor, but menus and icons are
// fetched by ID from outside that object, so the renaming test ends by restoring the standard
// colours. The size and font menu tests initialize their menu before asking for it. Text and P
// convert between C++ strings and length-prefixed Pascal strings, whose first byte is the length.
std::string Text(ConstStr255Param p) {
  return std::string(reinterpret_cast<const char*>(p + 1), p[0]);
}

// The length must fit the single length byte, so text may have at most 255 characters. No
// terminating zero is copied; readers must rely on out[0].
void P(const char* text, Str255 out) {
  out[0] = UInt8(std::strlen(text));
  std::memcpy(out + 1, text, out[0]);
}

// SetColor returns nothing to compare, so the result is read back from the port as its foreground
// colour, while the canvas still exists.
RGBColor ForeAfter(CColor& colors, SInt16 index, SInt16 shade) {
  DrawingCanvas canvas(2, 2);
  colors.SetColor(index, shade, 0);
  RGBColor c;
  GetForeColor(&c);
  return c;
}

// HSV saturation as the platform computes it (0 to 65535).
long Saturation(const RGBColor& c) {
  const long max = std::max({c.red, c.green, c.blue}), min = std::min({c.red, c.green, c.blue});
  // Black has max 0 and returns early, which avoids dividing by zero. Multiplying before dividing
  // keeps the fraction; the product can reach 65535 x 65535, so long must be wider than 32 bits.
  return max == 0 ? 0 : (max - min) * 65535 / max;
}

TEST(DocumentColors, ShadesHalveTheSaturationAndLightenGreys) {
  CColor colors(kDocumentIconBase);
  // Red at 50: its saturation / 100, truncated, times 50; the value stays.
  const RGBColor red = CColor::StandardColor(3).rgb;
  const RGBColor shaded = ForeAfter(colors, 3, 50);
  EXPECT_EQ(std::max({shaded.red, shaded.green, shaded.blue}), red.red);
  // Red is (0xDD6B, 0x08C2, 0x06A2), saturation 63571. 63571 / 100 truncates to 635, and 635 x 50
  // = 31750, not the exact half 31785. The tolerance of 2 covers rounding when the shaded colour
  // goes back to RGB.
  EXPECT_NEAR(Saturation(shaded), Saturation(red) / 100 * 50, 2);
  // Gray (value 0x8000) at 50: 0x8000 + 50 x (0x7FFF / 100) = 0x8000 + 50 x 327 = 0xBFDE.
  EXPECT_EQ(ForeAfter(colors, 13, 50), (RGBColor{0xBFDE, 0xBFDE, 0xBFDE}));
  EXPECT_EQ(ForeAfter(colors, 13, 100), CColor::StandardColor(13).rgb);

  DrawingCanvas canvas(2, 2);
  colors.SetBackColor(13, 50);  // the background keeps greys
  RGBColor back;
  GetBackColor(&back);
  EXPECT_EQ(back, CColor::StandardColor(13).rgb);
  colors.SetColor(8, 30, 1);
  EXPECT_EQ(colors.GetCurrentColor(), 8);
  EXPECT_EQ(colors.GetCurrentShade(), 30);
}

// Reads and colour writes clamp the index: 20 reaches entry 15, Black, and -1 reaches entry 0,
// white. Renaming ignores a bad index instead.
TEST(DocumentColors, IndexesOutsideTheTableAreClampedOrIgnored) {
  CColor colors(kDocumentIconBase);
  DocColor c;
  colors.GetDocColor(20, &c);
  EXPECT_EQ(Text(c.name), "Black");
  RGBColor rgb;
  colors.GetRGBColor(-1, &rgb);
  EXPECT_EQ(rgb, (RGBColor{0xFFFF, 0xFFFF, 0xFFFF}));

  Str255 name;
  P("Ink", name);
  colors.SetNameColor(16, name);
  colors.SetNameColor(-1, name);
  // Compares whole entries, so a name written to a clamped neighbour, 15 or 0, would show up here.
  for (SInt16 i = 0; i < kDocColorCount; ++i) {
    colors.GetDocColor(i, &c);
    EXPECT_EQ(c, CColor::StandardColor(i)) << i;
  }
  const RGBColor teal{0, 0x8000, 0x8000};
  colors.SetRGBColor(99, &teal);  // writes entry 15
  colors.GetRGBColor(15, &rgb);
  EXPECT_EQ(rgb, teal);
  colors.SetStdAllColor(-1);
  colors.GetRGBColor(15, &rgb);
  EXPECT_EQ(rgb, (RGBColor{0, 0, 0}));
}

TEST(DocumentColors, RenamingRecoloursTheMenusAndTheIconsInMemoryOnly) {
  CColor colors(kDocumentIconBase);
  Str255 name;
  P("Sea", name);
  colors.SetNameColor(7, name);
  const RGBColor sea{0x1000, 0x2000, 0x3000};
  colors.SetRGBColor(7, &sea);
  Handle stored = GetResource(FourCC("cicn"), SInt16(kDocumentIconBase + 7));
  ASSERT_TRUE(stored);
  // Copies the bytes before SetColorIcon runs; comparing through the handle alone would miss a
  // change made in place.
  const std::vector<uint8_t> before(*stored, *stored + GetHandleSize(stored));
  colors.SetColorIcon(7);

  for (SInt16 menuID : {kBorderColorMenu, kFillColorMenu, kFillBackColorMenu, kTextColorMenu}) {
    MenuHandle menu = GetMenu(menuID);
    ASSERT_TRUE(menu) << menuID;
    Str255 item;
    // Menu items count from 1 and table entries from 0, so entry 7 is item 8.
    GetMenuItemText(menu, 8, item);
    EXPECT_EQ(Text(item), "Sea") << menuID;
  }
  CIconHandle icon = GetCIcon(SInt16(kDocumentIconBase + 7));
  ASSERT_TRUE(icon);
  EXPECT_EQ((*icon)->palette[kColorIconSwatchEntry], sea);
  // The application's resource stays as it was.
  Handle again = GetResource(FourCC("cicn"), SInt16(kDocumentIconBase + 7));
  EXPECT_EQ(std::vector<uint8_t>(*again, *again + GetHandleSize(again)), before);
  // Resets the table first, because SetColorAllIcon takes no colours and works from what the table
  // holds.
  colors.SetStdAllColor(-1);
  colors.SetColorAllIcon();
}

TEST(DocumentColors, TheTableIs608BytesAndADamagedOneChangesNothing) {
  CColor colors(kDocumentIconBase);
  std::vector<uint8_t> bytes;
  be::Writer w(bytes);
  colors.WriteTable(w);
  // An entry takes 38 bytes, three 16-bit colour words and a 32-byte name slot, so 16 entries make
  // 608.
  ASSERT_EQ(bytes.size(), kColorTableSize);
  // Entry 3 as Python's struct reads it: three words, then the name in a 32-byte slot.
  testsupport::TempDir dir;
  const auto path = dir / "table.bin";
  testsupport::WriteFileBytes(path, bytes);
  std::string out;
  // Reading the bytes with an independent parser fixes the big-endian layout itself; a round trip
  // through WriteTable and ReadTable would pass even if both shared the same mistake.
  ASSERT_EQ(testsupport::RunCommand(
                "python3 -c \"import struct,sys; b=open(sys.argv[1],'rb').read(); "
                "r,g,bl,n,s=struct.unpack('>3HB31s',b[3*38:4*38]); print(hex(r),hex(g),hex(bl),"
                "s[:n].decode())\" " +
                    path.string(),
                &out),
            0);
  EXPECT_EQ(out, "0xdd6b 0x8c2 0x6a2 Red\n");

  CColor other(kDocumentIconBase);
  const RGBColor sea{1, 2, 3};
  // Entry 0 gets a colour that the saved table lacks. It precedes the damaged entry 5, so a reader
  // that applied entries as it went would overwrite it before failing.
  other.SetRGBColor(0, &sea);
  std::vector<uint8_t> damaged = bytes;
  // Offset 5 x 38 + 6 = 196 is the length byte of entry 5's name; the slot has room for 31
  // characters after it.
  damaged[5 * 38 + 6] = 40;  // a name longer than its slot
  be::Reader r(damaged.data(), damaged.size());
  bool ok = true;
  other.ReadTable(r, &ok);
  EXPECT_FALSE(ok);
  RGBColor kept;
  other.GetRGBColor(0, &kept);
  EXPECT_EQ(kept, sea);
  be::Reader whole(bytes.data(), bytes.size());
  // ok is still false from the damaged read, so a successful read has to set it to true itself.
  other.ReadTable(whole, &ok);
  EXPECT_TRUE(ok);
  other.GetRGBColor(0, &kept);
  EXPECT_EQ(kept, CColor::StandardColor(0).rgb);
}

TEST(TextMenus, ShadeAndWidthItems) {
  struct Case {
    SInt16 value, shadeItem, widthItem;
  };
  // Shades that are multiples of 10 from 0 to 100 map to value / 10 + 1, so 50 gives item 6; other
  // values give 13. Widths 1, 2, 4, 6, 8 and 12 map to items 1 to 6, and the rest to 8.
  const Case cases[] = {{0, 1, 8},  {1, 13, 1},   {2, 13, 2},   {3, 13, 8},  {4, 13, 3},
                        {6, 13, 4}, {8, 13, 5},   {10, 2, 8},   {12, 13, 6}, {25, 13, 8},
                        {50, 6, 8}, {100, 11, 8}, {110, 13, 8}, {-10, 13, 8}};
  for (const Case& c : cases) {
    EXPECT_EQ(Shade2Item(c.value), c.shadeItem) << c.value;
    EXPECT_EQ(Width2Item(c.value), c.widthItem) << c.value;
  }
}

TEST(TextMenus, NumbersAtTheStartOfAnItem) {
  struct Case {
    const char* text;
    SInt32 number;
  };
  for (const Case& c : {Case{"12 pt", 12}, Case{"  9", 9}, Case{"Other", 0}, Case{"", 0},
                        Case{"72", 72}, Case{"1 2", 1}}) {
    Str255 p;
    P(c.text, p);
    // Starts at -1 so that the 0 expected for text without a leading number must really be
    // written. Leading spaces are skipped and parsing stops at the first non-digit, so "1 2" gives
    // 1.
    SInt32 n = -1;
    myStringToNum(p, &n);
    EXPECT_EQ(n, c.number) << c.text;
  }
}

TEST(TextMenus, TheSizeMenuMarksTheSizeOrNamesItInOther) {
  USizeMenu::Initialize(1, true);
  MenuHandle menu = USizeMenu::GetMenu();
  ASSERT_TRUE(menu);
  const SInt16 last = CountMenuItems(menu);
  // Each status pass: the listed items, then the last one (item 0 stands for it).
  auto pass = [&](SInt16 size, SInt16* checked) {
    *checked = 0;
    for (SInt16 item = 1; item < last; ++item) {
      bool enabled = false, usesMark = false;
      UInt16 mark = noMark;
      USizeMenu::AdjustMenu(item, size, kFontDejaVuSans, &enabled, &usesMark, &mark);
      if (mark == checkMark) *checked = item;
    }
    bool enabled = false, usesMark = false;
    UInt16 mark = noMark;
    USizeMenu::AdjustMenu(0, size, kFontDejaVuSans, &enabled, &usesMark, &mark);
    Str255 text;
    // The text is read only after the item 0 call, since that call rewrites the last item's name.
    // The byte 0xC9 in the expected names is the Mac Roman ellipsis.
    GetMenuItemText(menu, last, text);
    return std::make_pair(mark == checkMark, Text(text));
  };
  SInt16 checked = 0;
  EXPECT_EQ(pass(13, &checked), std::make_pair(true, std::string("Other (13)\xC9")));
  EXPECT_EQ(checked, 0);
  // Coming from 13, a listed size must also remove the "(13)" left in the last item.
  EXPECT_EQ(pass(12, &checked), std::make_pair(false, std::string("Other\xC9")));
  EXPECT_EQ(USizeMenu::GetFontSize(checked), 12);
  EXPECT_EQ(pass(kUnsetTextValue, &checked), std::make_pair(true, std::string("Other\xC9")));
}

TEST(TextMenus, TheFontMenuListsTheInstalledFamilies) {
  UFontMenu::Initialize(true);
  ASSERT_TRUE(UFontMenu::GetMenu());
  EXPECT_EQ(size_t(CountMenuItems(UFontMenu::GetMenu())), InstalledFontFamilies().size());
  const SInt16 item = UFontMenu::GetFontItemNumber(kFontDejaVuSans);
  ASSERT_GT(item, 0);
  Str255 name;
  GetMenuItemText(UFontMenu::GetMenu(), item, name);
  SInt16 number = 0;
  // Completes the round trip from font number to item, to item text, and back to the number.
  EXPECT_TRUE(UFontMenu::GetFontNumber(name, &number));
  EXPECT_EQ(number, kFontDejaVuSans);
  P("No Such Family", name);
  EXPECT_FALSE(UFontMenu::GetFontNumber(name, &number));
  EXPECT_EQ(UFontMenu::GetFontItemNumber(-12345), -1);
}

// Dead is the overrun per side, in the order top, left, bottom, right. Three columns end at 36 + 3
// x 200 + 2 x 18 = 672, which is 90 past 582. In the last case 610 - 582 = 28 would exceed the
// 10-point width, so the right side is capped at 10 - 5 = 5.
TEST(DeadZone, HowFarTheGridRunsOutsideThePrintableArea) {
  struct Case {
    const char* what;
    double top, left, width, height, vgap, hgap;
    SInt16 columns, rows;
    Rect dead;
  };
  // The default paper: printable from 30 to 582 across and 31 to 761 down (paper coordinates).
  const Case cases[] = {
      {"third column ends at 672", 36, 36, 200, 100, 0, 18, 3, 1, {0, 0, 0, 90}},
      {"inside", 40, 40, 100, 100, 0, 0, 2, 2, {0, 0, 0, 0}},
      {"margins in the unprintable edge", 10, 20, 100, 100, 0, 0, 1, 1, {21, 10, 0, 0}},
      {"840 down, at least 5 points live across", 40, 600, 10, 800, 0, 0, 1, 1, {0, 0, 79, 5}},
  };
  for (const Case& c : cases) {
    TLabel label;
    label.topMargin = c.top;
    label.leftMargin = c.left;
    label.width = c.width;
    label.height = c.height;
    label.verticalGap = c.vgap;
    label.horizontalGap = c.hgap;
    label.columns = c.columns;
    label.rows = c.rows;
    Rect dead;
    CalcDeadZone(label, dead, nullptr);
    EXPECT_EQ(dead, c.dead) << c.what;
  }
}

}  // namespace
