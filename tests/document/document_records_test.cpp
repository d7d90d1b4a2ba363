// The document defaults and the document state: bytes checked against Python's struct at the
// stored offsets, read back equal, short records refused.
#include <gtest/gtest.h>

#include "document/CTesseDoc.h"
#include "document/TDocState.h"
#include "document/TPref.h"
#include "support/TestSupport.h"

namespace {

// Packs the arguments with Python's struct and returns the bytes.
std::vector<uint8_t> Packed(const std::string& format, const std::string& values) {
  testsupport::TempDir dir;
  const auto path = dir / "expected.bin";
  const std::string script = "import struct,sys; open(sys.argv[1],'wb').write(struct.pack('" +
                             format + "', " + values + "))";
  EXPECT_EQ(testsupport::RunCommand("python3 -c \"" + script + "\" " + path.string()), 0);
  return testsupport::ReadFileBytes(path);
}

TPref SamplePref() {
  TPref p;
  CTesseDoc::InitPref(p);
  p.autosaveMinutes = 5;
  p.dialogLong = -123456;
  p.dialogWord56 = 0xBEEF;
  p.dialogWord58 = 7;
  p.storePreview = 1;
  return p;
}

TDocState SampleState() {
  TDocState s;
  s.pageWidth = 144;
  s.pageHeight = 72;
  s.deadZone = Rect{1, 2, 3, 4};
  s.firstPageNumber = 3;
  s.initialPageCount = 2;
  s.facingPages = 1;
  s.rulerUnit = 3;
  s.workingWidth = 432;
  s.workingHeight = 216;
  s.rulerZeroV = 72;
  s.rulerZeroH = 144;
  s.pageSlot[0] = Rect{72, 144, 144, 288};
  s.pageSlot[1] = Rect{72, 288, 144, 432};
  s.name[0] = 4;
  std::copy_n("Card", 4, s.name + 1);
  s.columns = 3;
  s.rows = -10;
  s.verticalGap = 5;
  s.horizontalGap = 6;
  s.leftMargin = 36;
  s.topMargin = 37;
  s.shape = 2;
  s.cornerRadius = 9;
  s.reserved132[15] = 0xAA;
  return s;
}

TEST(DocumentRecords, DefaultsMatchTheStoredLayout) {
  std::vector<uint8_t> bytes;
  be::Writer w(bytes);
  WriteTPref(w, SamplePref());
  ASSERT_EQ(bytes.size(), kTPrefRecordSize);
  // Offsets 0-14 eight shorts, 16 and 22 two colours, 28-36 five shorts, 38 two bytes, 40-44
  // three shorts, 46-51 six bytes, 52 a long, 56 and 58 two words; the built-in defaults.
  EXPECT_EQ(bytes, Packed(">8h3H3H5h2B3h6BiHH",
                          "32,5,85,70,70,1,1,0, 0,0,0xDDDD, 0x203A,0xFFFF,0xFFFF, 1,1,0,1,1, "
                          "1,0, 100,100,20, 0,0,1,1,1,0, -123456,0xBEEF,7"));
  be::Reader r(bytes.data(), bytes.size());
  TPref back;
  ASSERT_TRUE(ReadTPref(r, &back));
  EXPECT_EQ(back, SamplePref());
}

TEST(DocumentRecords, StateMatchesTheStoredLayout) {
  std::vector<uint8_t> bytes;
  be::Writer w(bytes);
  WriteTDocState(w, SampleState());
  ASSERT_EQ(bytes.size(), kTDocStateRecordSize);
  // 0 size, 4 dead zone, 12 page numbers, 16-25 bytes and reserved shorts, 26-34 unit, working
  // area and ruler zeros, 36 and 44 the slots, 52 the name, 116-130 the whole-point measures.
  EXPECT_EQ(bytes, Packed(">2h4h2h4B2h2B5h4h4hB63s8h16s",
                          "144,72, 1,2,3,4, 3,2, 0,1,0,0, 0,0, 0,0, 3,432,216,72,144, "
                          "72,144,144,288, 72,288,144,432, 4,b'Card', 3,-10,5,6,36,37,2,9, "
                          "bytes(15)+b'\\\\xaa'"));
  be::Reader r(bytes.data(), bytes.size());
  TDocState back;
  ASSERT_TRUE(ReadTDocState(r, &back));
  EXPECT_EQ(back, SampleState());
}

TEST(DocumentRecords, ShortOrDamagedRecordsChangeNothing) {
  std::vector<uint8_t> pref, state;
  be::Writer wp(pref), ws(state);
  WriteTPref(wp, SamplePref());
  WriteTDocState(ws, SampleState());

  TPref keptPref;
  be::Reader shortPref(pref.data(), pref.size() - 1);
  EXPECT_FALSE(ReadTPref(shortPref, &keptPref));
  EXPECT_EQ(keptPref, TPref());

  TDocState keptState;
  be::Reader shortState(state.data(), state.size() - 1);
  EXPECT_FALSE(ReadTDocState(shortState, &keptState));
  state[52] = 64;  // a name longer than its slot
  be::Reader longName(state.data(), state.size());
  EXPECT_FALSE(ReadTDocState(longName, &keptState));
  EXPECT_EQ(keptState, TDocState());
}

}  // namespace
