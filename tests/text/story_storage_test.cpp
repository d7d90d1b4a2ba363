#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/Files.h"
#include "platform/Memory.h"
#include "support/TestSupport.h"
#include "text/ParagraphBlocks.h"

namespace {

using Texts = std::vector<std::string>;

Handle TextHandle(const std::string& text) {
  Handle h = nullptr;
  PtrToHand(text.data(), &h, Size(text.size()));
  return h;
}

SInt32 BlockSize(CLTxtMng& story) { return GetHandleSize(story.GetCurrent().data); }

class StoryTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(host.IsReady()); }
  CLTxtMng& story() { return host.story(); }

  TextTestHost host;
};

TEST_F(StoryTest, ANewStoryIsOneEmptyParagraph) {
  ASSERT_EQ(story().GetCount(), 1);
  ASSERT_EQ(story().GetCurrParag(), 0);
  const uint8_t* block = story().GetParagBlock();
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(be::GetS32(block), 0);      // sheet "Normal"
  EXPECT_EQ(be::GetU16(block + 6), 0);  // no runs
  EXPECT_EQ(story().GetCurrent().flags & 0xE0, 0);
  EXPECT_EQ(story().GetCharOffset(), 8);
  EXPECT_EQ(story().GetCurrCharPos(), 0);
  EXPECT_EQ(host.Texts(), Texts{"\r"});
}

TEST_F(StoryTest, OffsetsFollowTheOptionalParts) {
  const StoredRun bold{0, 1, 0x20, {1}};
  const StoredRun sized{1, 2, 0x40 | 0x20, {18, 2}};  // 12 + 2 x 2 = 16 bytes
  struct Case {
    ParagSpec spec;
    UInt16 override, tabs, runs, chars;
  };
  const Case cases[] = {
      {{"ab"}, 0, 0, 0, 8},
      {{"ab", {bold}}, 0, 0, 8, 8 + 14},
      {{"ab", {}, true}, 8, 0, 0, 8 + 22},
      {{"ab", {}, false, true}, 0, 8, 0, 8 + 66},
      // 8 + 22 + 66 = 96, then runs of 14 and 16 bytes.
      {{"ab", {bold, sized}, true, true}, 8, 30, 96, 96 + 30},
  };
  for (const Case& c : cases) {
    PutStory(host, {c.spec});
    EXPECT_EQ(story().GetOverrideOffset(), c.override);
    EXPECT_EQ(story().GetTabOffset(), c.tabs);
    EXPECT_EQ(story().GetRunOffset(), c.runs);
    EXPECT_EQ(story().GetCharOffset(), c.chars);
    EXPECT_EQ(host.ParagText(0), "ab\r");
  }
  // Runs of 24 bytes behind an override and a tab block: runs at 96, characters at 120.
  PutStory(
      host,
      {{"ab", {{0, 1, 0x20 | 0x10 | 0x08 | 0x04 | 0x02 | 0x01, {1, 2, 3, 4, 5, 6}}}, true, true}});
  EXPECT_EQ(story().GetRunOffset(), 96);
  EXPECT_EQ(story().GetCharOffset(), 120);
}

TEST_F(StoryTest, BlocksGrowAndShrinkIn256ByteSteps) {
  struct Case {
    size_t slack;  // free bytes behind the characters
    UInt16 inserted;
    SInt32 growth;
  };
  // "ab" CR is 3 characters: a slack of 1 leaves room count + 1, which is not larger than
  // count + 1, so one more character grows the block.
  const Case cases[] = {
      {1, 1, 256}, {2, 1, 0}, {1, 256, 256}, {1, 257, 512}, {1, 600, 768},
  };
  for (const Case& c : cases) {
    PutStory(host, {{"ab", {}, false, false, 0, c.slack}});
    const SInt32 before = BlockSize(story());
    const std::string chars(c.inserted, 'x');
    story().InsertBlockCh(1, chars.data(), c.inserted);
    EXPECT_EQ(BlockSize(story()) - before, c.growth) << c.inserted;
    EXPECT_EQ(host.ParagText(0), "a" + chars + "b\r");
  }

  struct Shrink {
    size_t slack;
    UInt16 from, to;
    SInt32 shrink;
  };
  // 1000 characters behind an 8-byte head; deleting n of them shrinks the block only when
  // count - n < room - 256, by 256 for n <= 256 and by 256 x (n / 256 - 1) above.
  const Shrink shrinks[] = {
      {0, 0, 99, 0},       // room 1000: 900 < 744 fails
      {400, 0, 99, 256},   // room 1400: 900 < 1144
      {400, 0, 299, 0},    // n 300: 256 x 0
      {800, 0, 599, 256},  // n 600: 256 x 1
      {800, 0, 799, 512},  // n 800: 256 x 2
  };
  for (const Shrink& s : shrinks) {
    PutStory(host, {{std::string(999, 'y'), {}, false, false, 0, s.slack}});
    const SInt32 before = BlockSize(story());
    story().DeleteItemCh(s.from, s.to, 1);
    EXPECT_EQ(before - BlockSize(story()), s.shrink) << s.to;
    EXPECT_EQ(story().GetCharCount(), 1000 - (s.to - s.from + 1));
  }
}

TEST_F(StoryTest, DeletingKeepsOrRemovesTheCarriageReturn) {
  struct Case {
    UInt16 from, to;
    UInt8 keep;
    std::string expected;
  };
  const Case cases[] = {
      {0, 6, 1, "\r"},  // keep: everything up to the carriage return
      {0, 6, 0, ""},    // to on the carriage return, keep clear: it goes too
      {2, 3, 0, "abef\r"},   {2, 60, 0, "ab\r"},  // past the end: stops before the carriage return
      {6, 6, 1, "abcdef\r"}, {6, 60, 0, "abcdef\r"}, {3, 2, 0, "abcdef\r"},  // to before from
      {9, 9, 0, "abcdef\r"},
  };
  for (const Case& c : cases) {
    PutStory(host, {{"abcdef"}});
    story().DeleteItemCh(c.from, c.to, c.keep);
    const std::string text(reinterpret_cast<const char*>(story().GetParagBlock()) + 8,
                           story().GetCharCount());
    EXPECT_EQ(text, c.expected) << c.from << " " << c.to << " " << int(c.keep);
  }
}

TEST_F(StoryTest, InsertingMovesTheCaretAndNeverGoesBehindTheCarriageReturn) {
  PutStory(host, {{"ad"}});
  story().SetCurrCharPos(0, 1);
  story().InsertBlockCh(1, "bc", 2);
  EXPECT_EQ(host.ParagText(0), "abcd\r");
  EXPECT_EQ(story().GetCurrCharPos(), 2);  // moved on wherever it stood
  story().InsertItemCh(4, '!');            // the carriage return's place: before it
  story().InsertItemCh(6, '?');            // behind it: refused
  story().InsertItemCh(9, '?');
  EXPECT_EQ(host.ParagText(0), "abcd!\r");
  story().SetCurrCharPos(40, 1);
  EXPECT_EQ(story().GetCurrCharPos(), 5);
}

TEST_F(StoryTest, ImportMakesParagraphsOfLines) {
  struct Case {
    const char* what;
    std::string text;
    UInt8 replace;
    Texts expected;
  };
  std::string longLine(70000, 'x'), first(64000, 'x'), rest(6000, 'x');
  first.push_back('\r');
  rest.push_back('\r');
  const Case cases[] = {
      {"LF CR is one line end; the split's halves stay around the new paragraphs",
       "ab\n\rcd",
       0,
       {"\r", "ab\r", "cd\r", "\r"}},
      {"CR LF is two", "a\r\nb", 1, {"a\r", "\r", "b\r", "\r"}},
      {"no paragraph after a closing line end", "a\r", 1, {"a\r", "\r"}},
      {"a long line is cut in steps of 2,000 below 65,000", longLine, 1, {first, rest, "\r"}},
  };
  for (const Case& c : cases) {
    host.NewStory();
    Handle h = TextHandle(c.text);
    EXPECT_EQ(story().ImportText(h, c.replace), 0);
    DisposeHandle(h);
    EXPECT_EQ(host.Texts(), c.expected) << c.what;
  }

  PutStory(host, {{"abcd"}});
  story().SetCurrCharPos(2, 1);
  Handle h = TextHandle("X\nY");
  EXPECT_EQ(story().ImportText(h, 0), 0);
  DisposeHandle(h);
  EXPECT_EQ(host.Texts(), (Texts{"ab\r", "X\r", "Y\r", "cd\r"}));
}

// Export writes a desktop text file: every paragraph's end as a line feed. Joining keeps the
// carriage returns and drops the last.
TEST_F(StoryTest, ExportEndsEveryParagraphWithALineFeedAndJoiningDropsTheLast) {
  PutStory(host, {{"a"}, {"b"}});
  testsupport::TempDir dir;
  {
    FSSpec spec;
    ASSERT_EQ(FSMakeFSSpecFromPath(dir / "out.txt", &spec), fnfErr);  // not made yet
    ASSERT_EQ(FSpCreate(&spec, FourCC("EDIT"), FourCC("TEXT"), 0), noErr);
    SInt16 ref = 0;
    ASSERT_EQ(FSpOpenDF(&spec, fsRdWrPerm, &ref), noErr);
    EXPECT_EQ(story().ExportText(ref), 0);
    FSClose(ref);
  }
  EXPECT_EQ(testsupport::ReadFileBytes(dir / "out.txt"),
            (std::vector<uint8_t>{'a', '\n', 'b', '\n'}));

  Handle joined = nullptr;
  ASSERT_EQ(story().Text2Handle(joined), 0);
  ASSERT_NE(joined, nullptr);
  EXPECT_EQ(std::string(*joined, size_t(GetHandleSize(joined))), "a\rb");
  DisposeHandle(joined);

  ASSERT_FALSE(story().LoadParag(0));
  ASSERT_FALSE(story().LoadParag(1));
  SetAllocationLimitForTesting(1);  // the joined block cannot grow
  EXPECT_EQ(story().Text2Handle(joined), 1);
  SetAllocationLimitForTesting(-1);
  EXPECT_EQ(joined, nullptr);
}

TEST_F(StoryTest, DuplicatingGivesEveryParagraphItsOwnSwapBlock) {
  PutStory(host, {{"one"}, {"two"}});
  story().UnloadAllData(0);
  auto offsetOf = [&](SInt32 i) {
    TMem entry;
    story().GetItem(i, entry);
    return entry.offset;
  };
  const SInt32 before[2] = {offsetOf(0), offsetOf(1)};
  EXPECT_EQ(story().Dublicate(), 0);
  for (SInt32 i = 0; i < 2; ++i) EXPECT_NE(offsetOf(i), before[i]);
  EXPECT_EQ(host.Texts(), (Texts{"one\r", "two\r"}));
}

}  // namespace
