/*
 * Checks a style sheet list through its lookups and a sheet record through its stored bytes. The
 * list tests start from a new CSheet, which already holds "Normal" as number 0, then insert or
 * remove sheets and look them up by number or name. A number lookup reports a hit by its result,
 * yet a miss still fills the record from sheet 0 while that sheet exists. The last test compares
 * the written image with bytes packed by a Python script, then reads the image back.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/MacRoman.h"
#include "support/TestSupport.h"
#include "text/CSheet.h"

namespace {

// Both names are set alike, so the sheet names itself as its successor; fields not set here keep
// the record's defaults.
TSheetStruct Sheet(const std::string& name, SInt32 number, SInt16 font) {
  TSheetStruct s;
  StdToP(name, s.name, sizeof(Str31));
  StdToP(name, s.nextName, sizeof(Str31));
  s.number = number;
  s.chars.font = font;
  return s;
}

std::string Name(const unsigned char* p) { return PToStd(p); }

TEST(CSheet, NormalIsTheOnlySheetAndEveryLookupFallsBackToIt) {
  CSheet sheets;
  ASSERT_EQ(sheets.GetCount(), 1);
  TSheetStruct normal;
  ASSERT_TRUE(sheets.GetSheetStruct1(0, normal));
  EXPECT_EQ(Name(normal.name), "Normal");
  EXPECT_EQ(Name(normal.nextName), "Normal");  // a split paragraph stays "Normal"
  EXPECT_EQ(normal.chars, (TChars{0, 0, 21, 12, 0, 16, 100, 0, 0, 0, 0, 0}));
  EXPECT_EQ(normal.parag, (TParagraph{0, 0, 0, 0, 0, 0, 0, 0, 0, 1}));
  EXPECT_EQ(normal.above, (TRulers{0, 2, 0.0f, 0.0f, 0, 3, 10, 5, 100}));
  EXPECT_EQ(normal.below, (TRulers{0, 2, 0.0f, 0.0f, 0, 4, 10, 16, 100}));
  EXPECT_EQ(normal.tabs, TTabSheet());

  TChars chars;
  EXPECT_FALSE(sheets.GetCharStruct1(7, chars));
  EXPECT_EQ(chars.font, 21);
  EXPECT_EQ(chars.size, 12);
  EXPECT_EQ(chars.shade, 100);
  TParagraph parag;
  EXPECT_FALSE(sheets.GetParagStruct1(7, parag));
  EXPECT_EQ(parag.alignment, 1);
  TRulers below;
  EXPECT_FALSE(sheets.GetRulerBelowStr1(7, below));
  EXPECT_EQ(below.lineStyle, 4);

  // Positions count from 1, which leaves 0 free to mean that no sheet has the number.
  EXPECT_EQ(sheets.FindShIndex(0), 1);
  EXPECT_EQ(sheets.FindShIndex(7), 0);
}

TEST(CSheet, LookupsByNumberAndName) {
  CSheet sheets;
  sheets.InsertItemsAt(1, 1, Sheet("Title", 5, 3));  // in front of "Normal"
  // Position 99 lies past the end, so the sheet is appended: the order is Title, Normal, Body, and
  // number 6 is found at position 3.
  sheets.InsertItemsAt(1, 99, Sheet("Body", 6, 4));

  TChars chars;
  EXPECT_TRUE(sheets.GetCharStruct1(6, chars));  // found after sheet 0 was passed
  EXPECT_EQ(chars.font, 4);
  EXPECT_TRUE(sheets.GetCharStruct1(5, chars));
  EXPECT_EQ(chars.font, 3);
  // The record still holds font 3 from the hit before; the miss overwrites it with font 21 from
  // "Normal".
  EXPECT_FALSE(sheets.GetCharStruct1(9, chars));
  EXPECT_EQ(chars.font, 21);
  EXPECT_EQ(sheets.FindShIndex(6), 3);

  // Names match whole and by case. A result of 0 is ambiguous: "Normal" gives its own number, the
  // unknown names give the same value.
  const std::vector<std::pair<std::string, SInt32>> names = {
      {"Title", 5}, {"Body", 6}, {"title", 0}, {"normal", 0}, {"Normal", 0}, {"Bodies", 0}};
  for (const auto& [name, number] : names) {
    Str255 p;
    StdToP(name, p);
    EXPECT_EQ(sheets.GetSheetNumb(p), number) << name;
  }
}

TEST(CSheet, WithoutSheetZeroAMissingNumberLeavesTheRecordAlone) {
  CSheet sheets;
  sheets.InsertItemsAt(1, 2, Sheet("Title", 5, 3));
  // Title went in behind "Normal", so removing position 1 takes away sheet 0 and leaves no
  // fallback.
  sheets.RemoveItemsAt(1, 1);
  TTabSheet tabs;
  tabs.tabsSet = 7;
  EXPECT_FALSE(sheets.GetTabulStruct1(0, tabs));
  EXPECT_EQ(tabs.tabsSet, 7);
}

TEST(TSheetStruct, ImageMatchesTheStoredLayout) {
  TSheetStruct s = Sheet("Head", -2, 22);
  s.chars = TChars{-1, 1, 22, 14, 5, 3, 50, 2, -3, 4, 1, 0};
  s.parag = TParagraph{10, 20, -5, 16, 3, 6, 8, 1, 0, 4};
  s.above = TRulers{1, 1, 1.5f, -2.25f, 50, 7, 2, 9, 80};
  s.tabs.tabsSet = 1;
  s.tabs.stops[0] = TTabStop{72, 1, '.'};
  s.tabs.stops[15] = TTabStop{300, 2, 0};
  StdToP("Body", s.nextName, sizeof(Str31));
  uint8_t image[kTSheetStructSize];
  WriteTSheetStruct(image, s);

  // The layout as an independent packer writes it, 2-byte packed: a pad byte follows each
  // rule's one-byte switch.
  testsupport::TempDir dir;
  const auto path = dir / "sheet.bin";
  // The parts add up to 220 bytes: name 32, number 4, characters 24, paragraph 18, two rules of
  // 22, tabs 2 + 16 x 4, next name 32.
  const std::string script =
      "import struct,sys\n"
      "def p(t): return struct.pack('>B31s', len(t), t)\n"
      "rule = '>BxhffhhhhH'\n"
      "stops = [(-1,0,0)]*16\n"
      "stops[0] = (72,1,ord('.')); stops[15] = (300,2,0)\n"
      "b = p(b'Head') + struct.pack('>i', -2)\n"
      "b += struct.pack('>12h', -1,1,22,14,5,3,50,2,-3,4,1,0)\n"
      "b += struct.pack('>7hBBh', 10,20,-5,16,3,6,8,1,0,4)\n"
      "b += struct.pack(rule, 1,1,1.5,-2.25,50,7,2,9,80)\n"
      "b += struct.pack(rule, 0,2,0.0,0.0,0,0,0,0,100)\n"
      "b += struct.pack('>BB', 1, 0) + b''.join(struct.pack('>hBB', *t) for t in stops)\n"
      "b += p(b'Body')\n"
      "assert len(b) == 220\n"
      "open(sys.argv[1],'wb').write(b)\n";
  testsupport::WriteFileBytes(dir / "pack.py", std::vector<uint8_t>(script.begin(), script.end()));
  ASSERT_EQ(testsupport::RunCommand("python3 " + (dir / "pack.py").string() + " " + path.string()),
            0);
  EXPECT_EQ(std::vector<uint8_t>(image, image + kTSheetStructSize),
            testsupport::ReadFileBytes(path));

  const TSheetStruct back = ReadTSheetStruct(image);
  EXPECT_EQ(back.chars, s.chars);
  EXPECT_EQ(back.parag, s.parag);
  EXPECT_EQ(back.above, s.above);
  EXPECT_EQ(back.tabs, s.tabs);
  EXPECT_EQ(Name(back.nextName), "Body");
}

}  // namespace
