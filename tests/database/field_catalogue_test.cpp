/*
 * Checks the lookups that translate between field ids, places in numbered views, menu items,
 * editor ids and order arrays, and then the string helpers used beside them. Ids and places count
 * from 1, and a negative id or place stands for an unchecked field. Failed lookups give 0, -1 or a
 * null pointer depending on the function, so the expected values pin down which. The name tests
 * write to the global catalogue and to the active source of user field names, which is why they
 * run on a fixture that restores both. The string and drawing tests at the end need no such state.
 */
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "BaseTestSupport.h"
#include "database/FieldCatalogue.h"
#include "platform/MacRoman.h"
#include "platform/QuickDraw.h"

using basetest::PStr;

namespace {

// Keeps every test on the constant catalogue: names changed by a test are put back.
class Catalogue : public ::testing::Test {
 protected:
  // The assignment copies the whole array, so later renames in the global table cannot reach the
  // saved records.
  void SetUp() override { saved_ = gBaseFieldAttr; }
  void TearDown() override {
    gBaseFieldAttr = saved_;
    // Clearing the source as well keeps a later test from reading names out of the slots a
    // previous test filled.
    SetActiveUserFieldNamesSource(nullptr);
  }

 private:
  std::array<TBaseFieldAttr, kBaseFieldCount> saved_;
};

TEST_F(Catalogue, EachViewCountsItsFields) {
  // The array index is the view number. Views outside 0 to 8 count no fields, so a loop from place
  // 1 to the count does nothing for them.
  const SInt32 expected[] = {28, 23, 23, 26, 25, 25, 24, 26, 6};
  for (int view = 0; view <= 8; ++view)
    EXPECT_EQ(getCountBaseFields(ETypeFields(view)), expected[view]) << "view " << view;
  EXPECT_EQ(getCountBaseFields(ETypeFields(9)), 0);
  EXPECT_EQ(getCountBaseFields(ETypeFields(-1)), 0);
}

TEST_F(Catalogue, RecordsSitAtTheirIdsWithTheirLimits) {
  for (SInt32 pos = 1; pos <= kBaseFieldCount; ++pos) {
    // This has to be an ASSERT, because the next line dereferences the pointer.
    ASSERT_NE(getBaseFieldAttr(pos), nullptr);
    EXPECT_EQ(getBaseFieldAttr(pos)->fieldID, pos);
  }
  EXPECT_EQ(getBaseFieldAttr(0), nullptr);
  EXPECT_EQ(getBaseFieldAttr(29), nullptr);
  // Each field's maximum stored length, as the field catalogue gives it: Note, Image and
  // Categories hold a decimal file position or bits; the State a postal abbreviation.
  const SInt32 kLengths[kBaseFieldCount] = {10,  25,  30,  30,  60, 60,  100, 32,  4,   13,
                                            13,  30,  30,  30,  30, 100, 100, 255, 100, 100,
                                            100, 100, 100, 100, 12, 12,  2,   12};
  for (SInt32 id = 1; id <= kBaseFieldCount; ++id)
    EXPECT_EQ(BaseFieldID2Len(id), kLengths[id - 1]) << PToStd(getBaseFieldAttr(id)->name);
  // Ids 1 to 28 have the nonzero lengths above; an id without a catalogue length gives 0.
  EXPECT_EQ(BaseFieldID2Len(kFieldPostnet), 0);
  EXPECT_EQ(PToStd(getBaseFieldAttr(14)->name), "PhoneMobile");
}

// Every place of every served view maps to a field and back, and places are unique.
TEST_F(Catalogue, PlacesAndIdsRoundTripInEveryView) {
  for (ETypeFields view : {kViewCatalogue, kViewEntry, kViewSort, kViewUser}) {
    SInt32 count = getCountBaseFields(view);
    for (SInt32 place = 1; place <= count; ++place) {
      SInt32 id = order2FieldID(place, view);
      // Both 0 and -1 mean that no field was found, so a valid id must be above zero.
      ASSERT_GT(id, 0) << "view " << view << " place " << place;
      EXPECT_EQ(fieldID2Index(id, view), place);
      EXPECT_EQ(fieldID2Index(-id, view), place) << "the sign of an unchecked id is ignored";
      EXPECT_EQ(fieldID2Order(id, view), place);
    }
    // One place past the end differs by view. The catalogue has 28 fields, so place 29 is out of
    // range and gives -1. The other three end at 23 or 6, so place 24 or 7 is still a possible
    // place that merely has no field, and gives 0.
    EXPECT_EQ(order2FieldID(count + 1, view), view == kViewCatalogue ? -1 : 0);
  }
  // These views translate a place to an id but not back through fieldID2Index, so uniqueness is
  // tracked in an array instead. The range check must stop the test before the id is used as an
  // index into it.
  for (ETypeFields view : {kViewMerge, kViewEditors, kViewImport, kViewExport}) {
    SInt32 count = getCountBaseFields(view);
    bool seen[kBaseFieldCount + 1] = {};
    for (SInt32 place = 1; place <= count; ++place) {
      SInt32 id = order2FieldID(place, view);
      ASSERT_TRUE(id >= 1 && id <= kBaseFieldCount) << "view " << view << " place " << place;
      EXPECT_FALSE(seen[id]);
      seen[id] = true;
      EXPECT_EQ(order2Indexeall(place, view), id);
    }
    EXPECT_EQ(fieldID2Index(kFieldDate, view), 0) << "only views 0, 1, 2 and 8 are served";
  }
}

// The calls run while the table is being built; the loop merely compares results. A menu item is
// the field's place plus the number of items before it: EMail, at sort place 17, becomes item 20
// after 3, and merge item 21 after 3 goes back to place 18, which is Note.
TEST_F(Catalogue, LookupTable) {
  struct Case {
    const char* what;
    SInt32 got, want;
  } cases[] = {
      {"Note at merge place 18", order2FieldID(18, kViewMerge), kFieldNote},
      {"User Field 1 at sort place 18", order2FieldID(18, kViewSort), kFieldUser1},
      {"Categories at export place 20", order2FieldID(20, kViewExport), kFieldCategories},
      {"Note is the 24th editor", order2FieldID(24, kViewEditors), kFieldNote},
      {"Image is the 25th editor", order2FieldID(25, kViewEditors), kFieldImage},
      {"fill view is not served", order2FieldID(1, kViewFill), 0},
      {"place 0", order2FieldID(0, kViewEntry), -1},
      {"place 29", order2FieldID(29, kViewEntry), -1},
      {"no 24th entry place", order2FieldID(24, kViewEntry), 0},
      {"user field 4 in view 8", order2FieldID(4, kViewUser), 22},
      {"catalogue position", fieldID2Index(kFieldCity, kViewCatalogue), 8},
      {"Note not in view 2", fieldID2Index(kFieldNote, kViewSort), 0},
      {"unknown id", fieldID2Index(100, kViewEntry), 0},
      {"index view 0", index2FieldID(26, kViewCatalogue), kFieldImage},
      {"index view 1", index2FieldID(18, kViewEntry), kFieldUser1},
      {"index other view", index2FieldID(3, kViewSort), 0},
      {"index outside", index2FieldID(29, kViewCatalogue), 0},
      {"empty place keeps no position", order2Indexeall(0, kViewEntry), 0},
      {"editor of Street", EditID2BaseFieldID(2808), kFieldStreet},
      {"editor of Note", EditID2BaseFieldID(111), kFieldNote},
      {"editor 0", EditID2BaseFieldID(0), -1},
      {"editor -1", EditID2BaseFieldID(-1), -1},
      {"unknown editor", EditID2BaseFieldID(2809), -1},
      {"unset id has no item", FieldID2MenuItem(kFieldUnset, 3, kViewSort), -1},
      {"Note has no sort item", FieldID2MenuItem(kFieldNote, 0, kViewSort), 0},
      {"EMail item after 3", FieldID2MenuItem(kFieldEMail, 3, kViewSort), 20},
      {"item at the base", MenuItem2FieldID(3, 3, kViewSort), -1},
      {"item after the base", MenuItem2FieldID(4, 3, kViewSort), kFieldDate},
      {"merge item 21 after 3", MenuItem2FieldID(21, 3, kViewMerge), kFieldNote},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.want) << c.what;
}

TEST_F(Catalogue, MenuItemsRoundTripThroughTheSortView) {
  for (SInt32 place = 1; place <= getCountBaseFields(kViewSort); ++place) {
    SInt32 id = order2FieldID(place, kViewSort);
    EXPECT_EQ(MenuItem2FieldID(FieldID2MenuItem(id, 5, kViewSort), 5, kViewSort), id);
  }
}

// An order array is indexed by field id minus 1 and holds places; a list is indexed by place minus
// 1 and holds ids. The sign moves with the entry: order[6] = -3 puts -7 in list[2]. A last
// argument of 1 converts order to list, 0 converts list to order, and list places without a field
// become 0.
TEST_F(Catalogue, OrderArraysConvertToListsAndBack) {
  SInt32 order[kBaseFieldCount] = {};
  // Places 1..5 for fields 4, 3, 7, 10 (unchecked), 1; place 3 for Street unchecked too.
  order[3] = 1;
  order[2] = 2;
  order[6] = -3;
  order[9] = -4;
  order[0] = 5;
  SInt32 list[8];
  convertArray(list, 8, order, 1);
  const SInt32 wantList[8] = {4, 3, -7, -10, 1, 0, 0, 0};
  for (int j = 0; j < 8; ++j) EXPECT_EQ(list[j], wantList[j]) << j;

  // The array must start zeroed, because converting a list writes just the fields it names and the
  // comparison covers every entry.
  SInt32 back[kBaseFieldCount] = {};
  convertArray(list, 8, back, 0);
  EXPECT_EQ(std::memcmp(back, order, sizeof order), 0);

  EXPECT_EQ(order2Index(3, order, kBaseFieldCount), 7);
  // Field 10 holds -4, so an unchecked field is still found by its place.
  EXPECT_EQ(order2Index(4, order, kBaseFieldCount), 10);
  EXPECT_EQ(order2Index(6, order, kBaseFieldCount), 0);
  EXPECT_EQ(order2Index(29, order, kBaseFieldCount), 0);
}

TEST_F(Catalogue, ConvertingAListLeavesOtherFieldsAndSkipsUnknownIds) {
  SInt32 order[kBaseFieldCount];
  for (SInt32 p = 0; p < kBaseFieldCount; ++p) order[p] = 99;
  // The unknown id 500 is skipped but still uses up its place, so field 28 gets -3 and not -2.
  SInt32 list[3] = {2, 500, -28};
  convertArray(list, 3, order, 0);
  EXPECT_EQ(order[1], 1);
  EXPECT_EQ(order[27], -3);
  EXPECT_EQ(order[0], 99);
}

TEST_F(Catalogue, DisplayNames) {
  // 256 bytes hold the longest Pascal string: a length byte and 255 characters.
  unsigned char out[256];
  BaseFieldID2Name(kFieldLastName, out, true, false);
  EXPECT_EQ(PToStd(out), "[LastName]");
  BaseFieldID2Name(21, out, false, true);
  EXPECT_EQ(PToStd(out), "UserField3");
  BaseFieldID2Name(21, out, false, false);
  EXPECT_EQ(PToStd(out), "User Field 3");
  BaseFieldID2Name(99, out, true, true);
  EXPECT_EQ(PToStd(out), "[???]");
  // An unset id gives an empty name, without the requested brackets, while an unknown id gives
  // question marks inside them.
  BaseFieldID2Name(-1, out, true, true);
  EXPECT_EQ(PToStd(out), "");
}

// The slots live outside the test because the active source is a plain function that returns a
// pointer to them.
Str31 gSlots[kUserFieldCount];
const Str31* TestSlots() { return gSlots; }

TEST_F(Catalogue, UserFieldsFollowTheActiveDatabase) {
  std::memset(gSlots, 0, sizeof gSlots);
  StdToP("Birthday", gSlots[0], 32);
  StdToP("A name longer than thirty-one characters", gSlots[2], 32);
  // This works in both directions: empty slots are filled with ten dots, and slot i is copied to
  // the catalogue name of field 19 + i. The limit of 32 bytes above leaves 31 characters after the
  // length byte.
  UsName2NameBaseFieldID(gSlots);
  EXPECT_EQ(PToStd(gSlots[1]), "..........") << "empty slots are filled in the database";
  EXPECT_EQ(PToStd(getBaseFieldAttr(19)->name), "Birthday");
  EXPECT_EQ(PToStd(getBaseFieldAttr(20)->name), "..........");
  EXPECT_EQ(PToStd(getBaseFieldAttr(21)->name).size(), 31u);

  unsigned char out[256];
  SetActiveUserFieldNamesSource(TestSlots);
  BaseFieldID2Name(19, out, true, true);
  EXPECT_EQ(PToStd(out), "[Birthday]");
  BaseFieldID2NameLDIF(19, out, true);
  EXPECT_EQ(PToStd(out), "Birthday");
  // With the last argument true, the dots count as no name and give an empty string; with false
  // they are returned as they stand.
  BaseFieldID2NameLDIF(20, out, true);
  EXPECT_EQ(PToStd(out), "") << "never named";
  BaseFieldID2NameLDIF(20, out, false);
  EXPECT_EQ(PToStd(out), "..........");

  // Without a source the result is the numbered default, even though catalogue record 19 still
  // says "Birthday" at this point.
  SetActiveUserFieldNamesSource(nullptr);
  BaseFieldID2NameLDIF(19, out, false);
  EXPECT_EQ(PToStd(out), "UserField1");
  BaseFieldID2NameLDIF(kFieldEMail, out, false);
  EXPECT_EQ(PToStd(out), "EMail");
  BaseFieldID2NameLDIF(300, out, false);
  EXPECT_EQ(PToStd(out), "???");
  BaseFieldID2NameLDIF(-1, out, false);
  EXPECT_EQ(PToStd(out), "");

  UsName2NameBaseFieldID(nullptr);
  for (SInt32 id = 19; id <= 24; ++id) EXPECT_EQ(PToStd(getBaseFieldAttr(id)->name), "..........");
}

TEST_F(Catalogue, RenamingCutsToThirtyOneAndIgnoresUnknownIds) {
  Name2BaseFieldID(kFieldCity, PStr("Town"));
  EXPECT_EQ(PToStd(getBaseFieldAttr(kFieldCity)->name), "Town");
  Name2BaseFieldID(kFieldCity, PStr(std::string(40, 'x')));
  EXPECT_EQ(PToStd(getBaseFieldAttr(kFieldCity)->name), std::string(31, 'x'));
  auto before = gBaseFieldAttr;
  Name2BaseFieldID(77, PStr("Nothing"));
  // Comparing the whole table also catches a write that lands in some other record.
  EXPECT_EQ(std::memcmp(&before, &gBaseFieldAttr, sizeof before), 0);
}

// Results are positions from 1, or -1 for no match or an empty needle. A whole-word match must be
// bordered by spaces or the ends of the text, and a rejected hit does not end the search: in
// "APOLLO apo" the one at 1 fails and the one at 8 is returned. In Mac Roman an accented letter is
// one byte, so "URI" is found at 2 in "Zürich".
TEST(SeekStr, FindsIgnoringCaseAndAccents) {
  struct Case {
    const char* text;  // UTF-8, converted to Mac Roman
    const char* needle;
    bool whole;
    short want;
  } cases[] = {
      {"ABCD apo WXYZ", "APO", true, 6},
      {"APOLLO Street", "APO", true, -1},
      {"APOLLO Street", "APO", false, 1},
      {"APO", "apo", true, 1},
      {"apo box", "APO", true, 1},
      {"box apo", "APO", true, 5},
      {"APOLLO apo", "APO", true, 8},
      {"xapo", "APO", true, -1},
      {"Café Noël", "cafe noel", false, 1},
      {"MÜNCHEN", "münchen", true, 1},
      {"Zürich", "URI", false, 2},
      {"abc", "abcd", false, -1},
      {"abc", "", false, -1},
      {"", "a", false, -1},
  };
  for (const Case& c : cases) {
    PStr text(Utf8ToMacRoman(c.text)), needle(Utf8ToMacRoman(c.needle));
    EXPECT_EQ(SeekStr(text, needle, c.whole), c.want) << c.text << " / " << c.needle;
  }
}

// kSkipChar returns the first position that does not hold the character, kFindChar the first that
// does. A search for a space that finds none returns the length plus 1, so the end of the text
// also ends a word; other characters give -1. Start 0 gives the same result as start 1 here.
TEST(SeekChr, SkipsAndFinds) {
  PStr text("  ab c");
  struct Case {
    short start;
    char ch;
    short mode;
    short want;
  } cases[] = {
      {1, ' ', kSkipChar, 3},  {3, ' ', kFindChar, 5},  {6, ' ', kFindChar, 7},
      {1, 'c', kFindChar, 6},  {1, 'z', kFindChar, -1}, {6, 'c', kSkipChar, -1},
      {7, 'a', kFindChar, -1}, {0, ' ', kSkipChar, 3},
  };
  for (const Case& c : cases)
    EXPECT_EQ(SeekChr(text, c.start, c.ch, c.mode), c.want)
        << c.start << " '" << c.ch << "' " << c.mode;
  EXPECT_EQ(SeekChr(PStr("nospace"), 1, ' ', kFindChar), 8);
  EXPECT_EQ(SeekChr(PStr(""), 1, ' ', kFindChar), 1);
}

// The range includes its start and excludes its end, so 1 to 3 covers "12". Empty, reversed or
// out-of-text ranges fail whatever the flags. The cases show flag 1 admitting '-' and '.', flag 2
// admitting '-' and '/', and flag 4 needed for the letter: 1 to 8 fails with 2 but passes with 6.
TEST(IsDigit, ChecksARangeWithOptionalExtras) {
  PStr text("12-3/4a.");
  struct Case {
    short from, to;
    unsigned char flags;
    bool want;
  } cases[] = {
      {1, 3, 0, true},  {1, 1, 0, false},  {2, 1, 0, false}, {1, 4, 0, false}, {1, 4, 1, true},
      {1, 6, 1, false}, {1, 6, 2, true},   {1, 8, 2, false}, {1, 8, 6, true},  {8, 9, 1, true},
      {8, 9, 0, false}, {1, 10, 7, false}, {0, 2, 0, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(IsDigit(text, c.from, c.to, c.flags), c.want)
        << c.from << ".." << c.to << " flags " << int(c.flags);
}

TEST(ShowStr, DrawsOnTheBaseLineAtTheBottomLeft) {
  GrafPtr port = NewImagePort(120, 40);
  ASSERT_NE(port, nullptr);
  // The font, size and drawing calls act on the current port, so it must be set first.
  SetPort(port);
  TextFont(4);
  TextSize(12);
  Rect r;
  SetRect(&r, 10, 5, 110, 25);
  PStr text("Records");
  ShowStr(&r, text);
  Point pen;
  GetPortPenLocation(port, &pen);
  // The rectangle's bottom, 25, is the base line, and drawing leaves the pen one text width to the
  // right of its left edge.
  EXPECT_EQ(pen.v, 25);
  EXPECT_EQ(pen.h, 10 + StringWidth(text));
  int inked = 0, below = 0, left = 0;
  for (short v = 0; v < 40; ++v) {
    for (short h = 0; h < 120; ++h) {
      RGBColor c;
      GetCPixel(h, v, &c);
      // Anything not pure white counts as ink, including partly shaded edge pixels; three rows of
      // tolerance below the base line allow for these.
      if (c == RGBColor{0xFFFF, 0xFFFF, 0xFFFF}) continue;
      ++inked;
      if (v > 25 + 3) ++below;  // nothing in "Records" descends
      if (h < 10) ++left;
    }
  }
  // Without this check, a call that drew nothing would pass the two zero counts below.
  EXPECT_GT(inked, 20);
  EXPECT_EQ(below, 0);
  EXPECT_EQ(left, 0);
  DisposePort(port);
}

}  // namespace
