#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "database/FieldCatalogue.h"
#include "database/MergeContext.h"
#include "platform/MacRoman.h"
#include "platform/Sound.h"
#include "text/ParagraphBlocks.h"

namespace {

class FieldsTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(host.IsReady()); }
  CLTxtMng& story() { return host.story(); }
  std::string Text() { return host.ParagText(0); }

  TextTestHost host;
};

std::string FieldName(SInt16 id) {
  Str255 name;
  BaseFieldID2Name(id, name, true, true);
  return PToStd(name);
}

TEST_F(FieldsTest, PositionsInsideAndAroundAField) {
  // "Dear Smithy!" with a field anchored at 4 showing 6 characters.
  PutStory(host, {{"Dear Smithy!", {{4, 5, 0x800, {}, 7, 6}}}});
  struct Case {
    UInt16 pos;
    SInt16 id;
    bool inside0, inside1;
  };
  const Case cases[] = {
      {3, -1, false, false}, {4, 7, true, true},     {9, 7, true, true},
      {10, -1, true, false}, {11, -1, false, false}, {0xFFFF, -1, false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(story().GetFieldID(c.pos), c.id) << c.pos;
    EXPECT_EQ(story().IsPosInField(c.pos, 0), c.inside0) << c.pos;
    EXPECT_EQ(story().IsPosInField(c.pos, 1), c.inside1) << c.pos;
  }
  UInt16 start = 0;
  EXPECT_EQ(story().GetNearestFieldAt(10, start), 6);
  EXPECT_EQ(start, 4);
  EXPECT_EQ(story().GetNearestFieldAt(2, start), 0);
  EXPECT_EQ(start, 0xFFFF);
}

TEST_F(FieldsTest, AFieldShowsItsNameItsValueOrOneSpace) {
  Str255 sample;
  MergeContext().GetField(4, sample);
  const std::string value = PToStd(sample).empty() ? " " : PToStd(sample);
  host.tracks.values[2] = "Blue";
  struct Case {
    const char* what;
    SInt16 id;
    bool dataValues, printing;
    std::string shown;
  };
  const Case cases[] = {
      {"an address field's name in design", 4, false, false, FieldName(4)},
      {"its value while values are shown", 4, true, false, value},
      {"its value while printing", 4, false, true, value},
      {"a music field's name", 202, false, false, "[Album]"},
      {"a music field's value", 202, true, false, "Blue"},
      {"an empty value shows one space", 201, true, false, " "},
  };
  for (const Case& c : cases) {
    PutStory(host, {{"To: X!", {{4, 5, 0x800, {}, c.id, 1}}}});
    host.frame.dataValues = c.dataValues;
    host.frame.printing = c.printing;
    story().SetInsField(4);
    EXPECT_EQ(Text(), "To: " + c.shown + "!\r") << c.what;
    ASSERT_TRUE(story().GetStyleAt(4));
    EXPECT_EQ(story().GetCurrStyle().fieldLength, SInt16(c.shown.size())) << c.what;
    EXPECT_EQ(story().GetFieldID(UInt16(4 + c.shown.size())), -1) << c.what;
  }
}

TEST_F(FieldsTest, ARefreshedFieldGrowsInTheStyleBeforeAndShrinksBack) {
  // The field's anchor is bold; "!" after it is italic.
  PutStory(host, {{"To: X!", {{4, 5, 0x800 | 0x20, {1}, 202, 1}, {5, 6, 0x20, {2}}}}});
  story().SetInsField(4);
  ASSERT_EQ(Text(), "To: [Album]!\r");
  for (UInt16 p = 4; p < 11; ++p) {
    ASSERT_TRUE(story().GetStyleAt(p));
    EXPECT_EQ(story().GetCurrStyle().face, 1) << p;
  }
  ASSERT_TRUE(story().GetStyleAt(11));
  EXPECT_EQ(story().GetCurrStyle().face, 2);  // moved along with its character

  host.frame.dataValues = true;
  host.tracks.values[2] = "Go";
  story().SetInsField(4);
  EXPECT_EQ(Text(), "To: Go!\r");
  ASSERT_TRUE(story().GetStyleAt(6));
  EXPECT_EQ(story().GetCurrStyle().face, 2);
  EXPECT_EQ(story().GetFieldID(5), 202);
  EXPECT_EQ(story().GetFieldID(6), -1);
}

TEST_F(FieldsTest, AFieldNeverTakesTheCarriageReturnNorPassesTheParagraphLimit) {
  // A stored shown length that reaches the carriage return counts only up to it.
  PutStory(host, {{"ab", {{1, 2, 0x800, {}, 202, 2}}}});
  story().SetInsField(1);
  EXPECT_EQ(Text(), "a[Album]\r");
  host.frame.dataValues = true;
  story().SetInsField(1);
  EXPECT_EQ(Text(), "a \r");

  // 65,495 characters and a carriage return: "[Album]" is cut to the 5 that fit.
  ParagSpec full;
  full.text.assign(65495, 'X');
  full.runs = {{65494, 65495, 0x800, {}, 202, 1}};
  PutStory(host, {full});
  host.frame.dataValues = false;
  story().SetInsField(65494);
  EXPECT_EQ(story().GetCharCount(), CLTxtMng::kMaxParagChars);
  EXPECT_EQ(Text().substr(65494), "[Albu\r");
  ASSERT_TRUE(story().GetStyleAt(65494));
  EXPECT_EQ(story().GetCurrStyle().fieldLength, 5);
}

TEST_F(FieldsTest, InsertingAFieldAnchorsItOnOneCharacter) {
  PutStory(host, {{"ab", {}}, {"cd", {}}});
  host.doc.selAll = true;  // a selected story does not spread the field
  ASSERT_FALSE(story().LoadParag(0));
  story().SetCurrCharPos(2, 1);
  story().InsertField(1, 4, 1);
  EXPECT_EQ(story().GetEditPos().pos, 2);  // the caret, where it is put back later
  story().InsertField(0, -1, 1);           // refused
  EXPECT_EQ(RunsInWork(story()), (std::vector<StoredRun>{{1, 2, 0x800, {}, 4, 1}}));
  ASSERT_FALSE(story().LoadParag(1));
  EXPECT_TRUE(RunsInWork(story()).empty());
}

TEST_F(FieldsTest, PageNumbersInEveryFormat) {
  // Formats 1 to 5: decimal, Roman capitals, Roman small letters, capital letters, small
  // letters. Every number is written over the page 9 that stood there before.
  const std::vector<std::string> nine = {"9", "IX", "ix", "I", "i"};
  struct Case {
    SInt16 page;
    std::vector<std::string> shown;
  };
  const Case cases[] = {
      {4, {"4", "IV", "iv", "D", "d"}},
      {10, {"10", "X", "x", "J", "j"}},
      {27, {"27", "XXVII", "xxvii", "AA", "aa"}},
  };
  for (const Case& c : cases) {
    for (SInt16 format = 1; format <= 5; ++format) {
      PutStory(host, {{"p. 0 end", {{3, 4, 0x400, {}, -1, -1, format}}}});
      host.doc.pageNumber = 9;
      story().CorrectInsertedField(0);
      ASSERT_EQ(Text(), "p. " + nine[size_t(format - 1)] + " end\r") << format;
      host.doc.pageNumber = c.page;
      story().CorrectInsertedField(0);
      EXPECT_EQ(Text(), "p. " + c.shown[size_t(format - 1)] + " end\r")
          << c.page << " in format " << format;
    }
  }
  PutStory(host, {{"p. 9 end", {{3, 4, 0x400, {}, -1, -1, 2}}}});
  host.doc.place = 2;  // the frame lies on the pasteboard
  story().CorrectInsertedField(0);
  EXPECT_EQ(Text(), "p. - end\r");
}

TEST_F(FieldsTest, APageNumberGrowsInItsStyleAndIsRefreshedOnce) {
  PutStory(host, {{"p. 9 end", {{3, 4, 0x400 | 0x40, {14}, -1, -1, 1}}}});
  host.doc.pageNumber = 10;
  story().CorrectInsertedField(0);
  ASSERT_EQ(Text(), "p. 10 end\r");
  ASSERT_TRUE(story().GetStyleAt(4));
  EXPECT_EQ(story().GetCurrStyle().size, 14);
  story().CorrectInsertedField(0);  // the widened run is still one number
  EXPECT_EQ(Text(), "p. 10 end\r");
  host.doc.pageNumber = 100;
  story().CorrectInsertedField(0);
  EXPECT_EQ(Text(), "p. 100 end\r");
  host.doc.pageNumber = 9;
  story().CorrectInsertedField(0);
  EXPECT_EQ(Text(), "p. 9 end\r");

  story().SetPageNumbersLive(false);
  host.doc.pageNumber = 4;
  story().CorrectInsertedField(0);
  EXPECT_EQ(Text(), "p. 9 end\r");
}

TEST_F(FieldsTest, PageNumberFieldsAreAnchoredOnlyWhereTheyMayBe) {
  PutStory(host, {{"ab 7 [Name]", {{5, 6, 0x800, {}, 4, 6}}}});
  story().SetInsertPage(3, 3);  // capital letters, stored as 4
  story().SetInsertPage(4, 0);  // lower-case letters, stored as 5
  story().SetInsertPage(5, 1);  // no such format
  const long beeps = SysBeepCount();
  story().SetInsertPage(0, 7);  // inside the field's text
  EXPECT_EQ(SysBeepCount(), beeps + 1);
  EXPECT_EQ(RunsInWork(story()),
            (std::vector<StoredRun>{{0, 1, 0x400, {}, -1, -1, 5},
                                    {3, 4, 0x400, {}, -1, -1, 4},
                                    {5, 6, 0x800, {}, 4, 6}}));
}

}  // namespace
