/*
 * Gives attribute commands to a laid-out story, through edit scripts or direct story calls, and
 * checks the bytes they leave in the paragraph blocks. Run builds a story and plays script lines
 * on it, Tool prepares the values that dialog-style commands take, and RunsOf, OverrideMask and
 * OverrideWord load a paragraph and read its block back. Character attributes are expected as
 * runs, paragraph attributes as an override or tab block. Loading a paragraph to check it also
 * makes it the paragraph in work.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/MacRoman.h"
#include "platform/Sound.h"
#include "support/EditScript.h"
#include "text/LayoutFixture.h"

namespace {

class AttributeCommandsTest : public LayoutTest {
 protected:
  void SetUp() override {
    // The base must go first: it makes the port and sets its own smaller frame, which the next
    // line replaces.
    LayoutTest::SetUp();
    Frame(Rect{0, 0, 30000, 30000});
  }
  // An empty paragraph list keeps the story as the previous call left it, so a test can go on from
  // there. The script's output is dropped, since the tests look at the story instead.
  void Run(const std::vector<ParagSpec>& paragraphs, const std::vector<std::string>& lines) {
    if (!paragraphs.empty()) Lay(paragraphs);
    EditScript script(host);
    std::string out;
    for (const std::string& line : lines) script.Run(line, out);
  }
  // The tool keeps the sheet's values with a change.
  void Tool(const std::function<void(TSheetStruct&)>& change) {
    // Copying the whole sheet first means that a value `change` leaves alone equals the sheet's,
    // and that nothing stays from an earlier Tool call.
    host.doc.sheets.GetSheetStruct1(0, host.tool.values);
    host.tool.hasValues = true;
    change(host.tool.values);
  }
  std::vector<StoredRun> RunsOf(SInt32 p) {
    EXPECT_FALSE(story().LoadParag(p));
    return RunsInWork(story());
  }
  // The override's mask and a word of paragraph p; mask -1 without an override.
  SInt16 OverrideMask(SInt32 p) {
    EXPECT_FALSE(story().LoadParag(p));
    // Offset 0 stands for no override.
    const UInt16 at = story().GetOverrideOffset();
    return at ? paragblock::OverrideWord(story().GetParagBlock() + at, 0) : SInt16(-1);
  }
  // Word 0 is the mask and words 1 to 10 are the values. The answer -1 can also be a stored value,
  // so check the mask where that matters.
  SInt16 OverrideWord(SInt32 p, int word) {
    EXPECT_FALSE(story().LoadParag(p));
    const UInt16 at = story().GetOverrideOffset();
    return at ? paragblock::OverrideWord(story().GetParagBlock() + at, word) : SInt16(-1);
  }
  static StoredRun Face(UInt16 first, UInt16 end, SInt16 face) {
    return StoredRun{first, end, 0x20, {face}};
  }
};

TEST_F(AttributeCommandsTest, OneAttributeGoesOnTheSelectedCharactersOnly) {
  struct Case {
    const char* line;
    StoredRun run;
  } cases[] = {
      {"attr font 5", {1, 4, 0x80, {5}}},         {"attr size 18", {1, 4, 0x40, {18}}},
      {"attr color 7", {1, 4, 0x10, {7}}},        {"attr shade 40", {1, 4, 0x08, {40}}},
      {"attr tracking 3", {1, 4, 0x02, {3}}},     {"attr smallcaps 1", {1, 4, 0x100, {1}}},
      {"attr subscript -1", {1, 4, 0x200, {-1}}}, {"attr baseline 4", {1, 4, 0x01, {4}}},
      {"attr face 0x4001", {1, 4, 0x20, {1}}},
  };
  // Each case starts from a new story. Selecting 1 to 4 covers b, c and d, so one run with first 1
  // and end 4 is expected, holding a single mask bit and its value. Face 0x4001 is stored as 1:
  // the 0x4000 bit does not reach the run.
  for (const Case& c : cases) {
    Run({{"abcdef"}}, {"select 0 1 0 4", c.line});
    EXPECT_EQ(RunsOf(0), std::vector<StoredRun>{c.run}) << c.line;
    EXPECT_FALSE(story().IsStylePending()) << c.line;
    // The selection stays for the next command.
    EXPECT_TRUE(story().HasSelection()) << c.line;
  }
}

TEST_F(AttributeCommandsTest, WithOnlyACaretTheStyleIsPendingAndNoRunChanges) {
  for (const char* line : {"attr font 5", "attr size 18", "attr face 0x4001", "attr color 2"}) {
    Run({{"abcdef"}}, {"caret 0 2", line});
    EXPECT_TRUE(RunsOf(0).empty()) << line;
    EXPECT_TRUE(story().IsStylePending()) << line;
  }
  // Colour and shade reach only text.
  Run({{"abcdef"}}, {"select 0 1 0 4"});
  // Characters are selected here, so a call that did reach the text would leave a run.
  story().SetTextColor(4, 1);
  story().SetShade(50, 2);
  EXPECT_TRUE(RunsOf(0).empty());
}

TEST_F(AttributeCommandsTest, PlainClearsFaceAndTheToolsScriptsTogether) {
  ParagSpec p{"abcd"};
  // Values follow the stored order of the mask bits, not the order of the fields: 0x320 is 0x200,
  // 0x100 and 0x20, so -1 is the superSub, the first 1 the small caps and the last 1 the face.
  p.runs = {StoredRun{0, 4, 0x320, {-1, 1, 1}}};
  Tool([](TSheetStruct& s) {
    s.chars.superSub = -1;
    s.chars.smallCaps = 1;
  });
  Lay({p});
  host.Select(TLayPos{0, 0}, TLayPos{0, 4});
  story().SetFontStyle(0, 1);
  // The run keeps its mask with explicit zeros; it is not removed.
  EXPECT_EQ(RunsOf(0), (std::vector<StoredRun>{{0, 4, 0x320, {0, 0, 0}}}));
}

TEST_F(AttributeCommandsTest, SpacingAtTheCaretKernsTheNextCharacterButNotAtAParagraphsStart) {
  const long beeps = SysBeepCount();
  Run({{"abcd"}}, {"caret 0 2", "attr tracking 6"});
  // The caret at 2 stands before c, so the run covers 2 to 3. Its bit is 0x04, kerning, where the
  // same command on a selection writes 0x02, tracking.
  EXPECT_EQ(RunsOf(0), (std::vector<StoredRun>{{2, 3, 0x04, {6}}}));
  EXPECT_EQ(SysBeepCount(), beeps);

  Run({{"abcd"}}, {"caret 0 0", "attr tracking 6"});
  EXPECT_TRUE(RunsOf(0).empty());
  EXPECT_EQ(SysBeepCount(), beeps + 1);
  // A refused command also leaves the tool's value at 0, not at the 6 that was asked for.
  EXPECT_EQ(host.tool.values.chars.tracking, 0);
}

TEST_F(AttributeCommandsTest, TheWholeStorySelectedIsChangedFromItsStartAndSelectedAgain) {
  Run({{"ab"}, {"cde"}}, {});
  host.doc.selAll = true;
  const int selectAlls = host.tool.selectAlls;
  story().SetSize(18);
  // The ends count the closing carriage return: "ab" gives 3 and "cde" gives 4.
  EXPECT_EQ(RunsOf(0), (std::vector<StoredRun>{{0, 3, 0x40, {18}}}));
  EXPECT_EQ(RunsOf(1), (std::vector<StoredRun>{{0, 4, 0x40, {18}}}));
  EXPECT_EQ(host.tool.selectAlls, selectAlls + 1);
}

// The character dialog sets or removes each changed face bit as the tool's face has it; a bit
// is never added to characters that lack it when it is taken off.
TEST_F(AttributeCommandsTest, CharacterDialogFaceBitsAreSetAndRemovedOneAtATime) {
  // Only bits in `changed` are taken from toolFace. With tool 3 and changed 2, face 1 becomes 3
  // and plain characters get 2. No case has a tool face of 0, which is the plain command tested
  // further down.
  struct Case {
    const char* what;
    SInt16 sheetFace;
    std::vector<StoredRun> before;
    SInt16 toolFace, changed;
    std::vector<StoredRun> after;
  } cases[] = {
      {"bold off a mixed selection leaves the plain characters plain",
       0,
       {Face(0, 2, 1)},
       2,
       1,
       {Face(0, 2, 0)}},
      {"bold on a mixed selection", 0, {Face(0, 2, 1)}, 1, 1, {Face(0, 2, 1), Face(2, 4, 1)}},
      {"italic on keeps bold", 0, {Face(0, 2, 1)}, 3, 2, {Face(0, 2, 3), Face(2, 4, 2)}},
      {"bold on, italic off", 0, {Face(0, 4, 2)}, 1, 3, {Face(0, 4, 1)}},
      {"bold off characters that show the sheet's bold", 1, {}, 2, 1, {Face(0, 4, 0)}},
      {"a bit no character has stays off", 0, {Face(0, 4, 4)}, 4, 1, {Face(0, 4, 4)}},
      {"face not changed: nothing", 0, {Face(0, 2, 1)}, 2, 0, {Face(0, 2, 1)}},
  };
  for (const Case& c : cases) {
    // Set for every case, because the sheet outlives the story and a bold sheet would otherwise
    // carry over into the next case.
    Normal([&](TSheetStruct& s) { s.chars.face = c.sheetFace; });
    Tool([&](TSheetStruct& s) { s.chars.face = c.toolFace; });
    ParagSpec p{"abcd"};
    p.runs = c.before;
    Run({p}, {"select 0 0 0 4", "charinfo 0x20 " + std::to_string(c.changed)});
    EXPECT_EQ(RunsOf(0), c.after) << c.what;
  }
}

TEST_F(AttributeCommandsTest, CharacterDialogValuesAndPlain) {
  Tool([](TSheetStruct& s) {
    s.chars.font = 3;
    s.chars.size = 24;
    s.chars.tracking = 2;
  });
  Run({{"abcd"}}, {"select 0 1 0 3", "charinfo 0xC2 0"});
  // 0xC2 is 0x80, 0x40 and 0x02, so font 3, size 24 and tracking 2 are stored in that order.
  EXPECT_EQ(RunsOf(0), (std::vector<StoredRun>{{1, 3, 0xC2, {3, 24, 2}}}));

  // Plain with the face in the mask clears face, scripts, small caps and effects.
  ParagSpec p{"abcd"};
  // Bits 0x2000 and 0x1000 are the highest but their values come last, so the face is the third
  // value, 5.
  p.runs = {StoredRun{0, 4, 0x3320, {1, 1, 5, 1, 1}}};
  Tool([](TSheetStruct& s) { s.chars.face = 0; });
  Run({p}, {"select 0 0 0 4", "charinfo 0x20 1"});
  EXPECT_EQ(RunsOf(0), (std::vector<StoredRun>{{0, 4, 0x3320, {0, 0, 0, 0, 0}}}));

  // At a caret: kerning of the next character, refused at a paragraph's start.
  Tool([](TSheetStruct& s) { s.chars.kerning = -3; });
  Run({{"abcd"}}, {"caret 0 1", "charinfo 0x04 0"});
  EXPECT_EQ(RunsOf(0), (std::vector<StoredRun>{{1, 2, 0x04, {-3}}}));
  EXPECT_TRUE(story().IsStylePending());
  const long beeps = SysBeepCount();
  Run({{"abcd"}}, {"caret 0 0", "charinfo 0x04 0"});
  EXPECT_TRUE(RunsOf(0).empty());
  EXPECT_EQ(SysBeepCount(), beeps + 1);
  EXPECT_EQ(host.tool.values.chars.kerning, 0);
}

TEST_F(AttributeCommandsTest, LeadingAndAlignmentWriteAndRemoveTheOverride) {
  Run({{"ab"}, {"cd"}, {"ef"}}, {"caret 1 1", "attr leading 14"});
  // Unlike the packed values of a run, override words have fixed places: leading (bit 0x01) is
  // word 5 and alignment (bit 0x02) is word 10, whichever other bits are set.
  EXPECT_EQ(OverrideMask(1), 0x01);
  EXPECT_EQ(OverrideWord(1, 5), 14);
  EXPECT_EQ(OverrideMask(0), -1);
  // Leading 0 removes the override when it held only the leading.
  Run({}, {"caret 1 1", "attr leading 0"});
  EXPECT_EQ(OverrideMask(1), -1);

  // The selection covers only part of each paragraph, yet both get the override as a whole; the
  // third stays without one.
  Run({{"ab"}, {"cd"}, {"ef"}}, {"select 0 1 1 1", "attr align 3", "attr leading 9"});
  EXPECT_EQ(OverrideMask(0), 0x03);
  EXPECT_EQ(OverrideMask(1), 0x03);
  EXPECT_EQ(OverrideWord(0, 10), 3);
  EXPECT_EQ(OverrideMask(2), -1);
  // The sheet's own alignment takes the bit away; the leading keeps the override.
  Run({}, {"select 0 1 1 1", "attr align 1"});
  EXPECT_EQ(OverrideMask(0), 0x01);
  Run({}, {"select 0 1 1 1", "attr leading 0"});
  EXPECT_EQ(OverrideMask(0), -1);
  EXPECT_EQ(OverrideMask(1), -1);
  // Negative leading and alignment 0 do nothing.
  Run({}, {"caret 0 0", "attr leading -2", "attr align 0"});
  EXPECT_EQ(OverrideMask(0), -1);
}

TEST_F(AttributeCommandsTest, AlignmentComparesEachParagraphWithItsOwnSheet) {
  TSheetStruct centred;
  host.doc.sheets.GetSheetStruct1(0, centred);
  StdToP("Centred", centred.name);
  // The second paragraph finds this sheet by its number, 7.
  centred.number = 7;
  centred.parag.alignment = 2;
  host.doc.sheets.InsertItemsAt(1, 2, centred);
  ParagSpec second{"cd"};
  second.sheet = 7;
  Run({{"ab"}, second}, {"select 0 0 1 1", "attr align 2"});
  EXPECT_EQ(OverrideMask(0), 0x02);
  // This paragraph already has alignment 2 from its sheet, so no override is written.
  EXPECT_EQ(OverrideMask(1), -1);
}

TEST_F(AttributeCommandsTest, TabsAndParagraphValues) {
  TTabSheet tabs;
  tabs.tabsSet = 1;
  tabs.stops[0] = TTabStop{110, 0, 0};
  Run({{"ab"}, {"cd"}}, {"select 0 1 1 1"});
  story().SetParagTabs(tabs);
  for (SInt32 p : {0, 1}) {
    ASSERT_FALSE(story().LoadParag(p));
    ASSERT_NE(story().GetTabOffset(), 0);
    EXPECT_EQ(ReadTTabSheet(story().GetParagBlock() + story().GetTabOffset()), tabs);
  }
  // With tabsSet 0 the tab block is taken out rather than stored empty, although stops[0] still
  // holds the old stop.
  tabs.tabsSet = 0;
  host.Select(TLayPos{0, 1}, TLayPos{1, 1});
  story().SetParagTabs(tabs);
  for (SInt32 p : {0, 1}) {
    ASSERT_FALSE(story().LoadParag(p));
    EXPECT_EQ(story().GetTabOffset(), 0);
  }

  Tool([](TSheetStruct& s) { s.parag.leftIndent = 12; });
  host.SetCaret(TLayPos{1, 0});
  story().SetParagInfo(1);
  // Only the left indent differs from the sheet, so it alone gets a bit, 0x40, with its value in
  // word 2. Calling with 0 afterwards removes the override.
  EXPECT_EQ(OverrideMask(1), 0x40);
  EXPECT_EQ(OverrideWord(1, 2), 12);
  host.SetCaret(TLayPos{1, 0});
  story().SetParagInfo(0);
  EXPECT_EQ(OverrideMask(1), -1);
}

}  // namespace
