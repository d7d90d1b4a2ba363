/*
 * Checks the quick layout that follows one typed or deleted character against a full layout of the
 * same story. A test lays out a story with Lay, edits it through Type or Delete, and looks at the
 * answer, the line records and the frame's end. Answer 1 means the quick pass absorbed the edit,
 * and then its records have to be those of a full layout, which Fresh makes. One further test
 * moves the tool along a chain of two frames.
 */
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "text/LayoutFixture.h"

namespace {

class QuickRelayoutTest : public LayoutTest {
 protected:
  // Types c at pos of paragraph p, as keyboard editing does, and re-lays with QuickType.
  short Type(SInt32 p, UInt16 pos, char c) {
    // The paragraph is made current first, because the calls after it take only a position. The
    // text changes before CharWasInserted reports it, and QuickType comes last, when both are
    // done.
    EXPECT_EQ(story().SetCurrParagInd(p), 0);
    story().InsertItemCh(pos, c);
    story().CharWasInserted(pos, 1);
    return story().QuickType(pos, 0);
  }
  // Mirrors Type, with the same order of calls. The random test below leaves a paragraph's last
  // character, its carriage return, out of the positions it passes.
  short Delete(SInt32 p, UInt16 pos) {
    EXPECT_EQ(story().SetCurrParagInd(p), 0);
    story().DeleteItemCh(pos, pos, 1);
    story().CharWasDeleted(pos, 1);
    return story().QuickDel(pos, 0);
  }
  // The full layout replaces the records and the frame's end that the quick pass left, so whoever
  // wants those copies them before the call.
  std::vector<TTextLayout> Fresh() {
    host.Layout();
    return host.Lines();
  }
};

TEST_F(QuickRelayoutTest, TypingThatOnlyLengthensALineShiftsTheFollowingLines) {
  Frame(Rect{0, 0, 400, 60});
  const auto before = Lay({ParagSpec{"aa bb cc dd ee ff gg hh ii jj kk"}, ParagSpec{"hh ii"}});
  ASSERT_GE(before.size(), 4u);
  ASSERT_EQ(Type(0, 1, 'a'), 1);
  const auto after = host.Lines();
  ASSERT_EQ(after.size(), before.size());
  for (size_t i = 0; i < after.size(); ++i) {
    // Only later lines of the edited paragraph start one character further on. The edited line
    // keeps its start, and the next paragraph counts its characters from its own beginning.
    const bool shifted = i > 0 && before[i].paragraph == 0;
    EXPECT_EQ(after[i].first, before[i].first + (shifted ? 1 : 0)) << i;
    EXPECT_EQ(after[i].leftV, before[i].leftV) << i;
  }
  // "hh ii" fills positions 0 to 4, so 5 is the carriage return, the last character laid out.
  EXPECT_EQ(host.frame.end, (TLayPos{1, 5})) << "the frame's stored end";
  EXPECT_EQ(after, Fresh());
}

// The frame is 25 points wide, so "aa bb cc dd" breaks after each blank: its second line runs from
// 3 to 5, and deleting at either edge is answered 0. A shorter first word in a continuation line
// might fit on the line before, so that is answered 0 too.
TEST_F(QuickRelayoutTest, Answers) {
  struct Case {
    const char* what;
    std::vector<ParagSpec> story;
    bool type;
    SInt32 p;
    UInt16 pos;
    char c;
    short answer;
  } cases[] = {
      {"deleting a line's first character", {ParagSpec{"aa bb cc dd"}}, false, 0, 3, 0, 0},
      {"deleting a line's last character", {ParagSpec{"aa bb cc dd"}}, false, 0, 5, 0, 0},
      {"deleting inside a line", {ParagSpec{"aaa bb cc dd"}}, false, 0, 1, 0, 1},
      {"deleting in a continuation line's first word",
       {ParagSpec{"aa bbb cc dd"}},
       false,
       0,
       4,
       0,
       0},
      {"typing that pushes a word down", {ParagSpec{"aa mm cc"}}, true, 0, 3, 'm', 0},
      {"typing a space after a word re-lays the line before",
       {ParagSpec{"aa bbbbbb"}},
       true,
       0,
       4,
       ' ',
       0},
  };
  for (const Case& c : cases) {
    Frame(Rect{0, 0, 400, 25});
    Lay(c.story);
    const short answer = c.type ? Type(c.p, c.pos, c.c) : Delete(c.p, c.pos);
    EXPECT_EQ(answer, c.answer) << c.what;
    if (answer == 1) {
      EXPECT_EQ(host.Lines(), Fresh()) << c.what;
    }
  }
}

TEST_F(QuickRelayoutTest, AParagraphsLastLineMovingDownMovesTheLinesAfterIt) {
  // "mmm" no longer fits where "mm" did: the paragraph gains a line, the next paragraph's line
  // moves down by it and, no longer fitting, is dropped.
  for (bool wraps : {false, true}) {
    host.doc.obstacles.clear();
    // The obstacle lies outside the frame and moves no line; it only makes the document one with
    // wrapping.
    if (wraps) host.doc.obstacles = {Rect{300, 300, 310, 310}};
    // Baselines at 12, 27, 42 and 57 with a descent of 3 end at 60, so 61 points hold four lines
    // and no fifth.
    Frame(Rect{0, 0, 61, 25});
    const auto before = Lay({ParagSpec{"aa bb mm"}, ParagSpec{"dd"}});
    ASSERT_EQ(CharsOf(before),
              (std::vector<LineChars>{{0, 0, 3}, {0, 3, 3}, {0, 6, 3}, {1, 0, 3}}));
    EXPECT_EQ(Type(0, 8, 'm'), 0);
    EXPECT_EQ(CharsOf(host.Lines()),
              (std::vector<LineChars>{{0, 0, 3}, {0, 3, 3}, {0, 6, 2}, {0, 8, 2}}));
    // With a wrap polygon the frame is marked for a full layout once no key waits.
    EXPECT_EQ(host.frame.data.relayoutMark, wraps ? 1 : 0);
    host.frame.data.relayoutMark = 0;
  }
}

TEST_F(QuickRelayoutTest, TypingIntoALineWithATabLaysTheParagraphAgain) {
  Frame(Rect{0, 0, 400, 60});
  Lay({ParagSpec{"a\tbb cc dd ee ff"}});
  Type(0, 0, 'x');
  EXPECT_EQ(host.Lines(), Fresh());
}

TEST_F(QuickRelayoutTest, MovingTheToolIntoAnotherFrameOfTheChain) {
  TestTextFrame second(Rect{100, 0, 200, 60});
  host.frame.linked = second.linked = true;
  host.frame.end = TLayPos{0, 9};
  second.start = TLayPos{0, 9};
  second.end = TLayPos{1, 3};
  host.doc.chain = {&host.frame, &second};
  Lay({ParagSpec{"aa bb cc dd"}, ParagSpec{"ee"}});
  // Lay has set the end anew, so it is put back to where the second frame starts.
  host.frame.end = TLayPos{0, 9};
  EXPECT_EQ(story().SetNextLinkTextFrame(&host.frame, 4, 0, 0), 0) << "in the frame itself";
  EXPECT_EQ(host.tool.frame, &host.frame);
  EXPECT_EQ(story().SetNextLinkTextFrame(&host.frame, 1, 1, 0), 1);
  EXPECT_EQ(host.tool.frame, &second);
  EXPECT_EQ(story().GetEditPos(), (TLayPos{1, 1}));
  host.frame.linked = false;
  EXPECT_EQ(story().SetNextLinkTextFrame(&host.frame, 1, 1, 0), 0) << "outside a chain";
}

// After every absorbed edit the records are those a fresh layout gives.
TEST_F(QuickRelayoutTest, AbsorbedEditsEqualAFreshLayout) {
  // A fixed seed and plain remainders, without the library's distributions, give the same stories
  // and edits on every run.
  std::mt19937 random(19);
  const std::string alphabet = "aaabcdeeefghiilmnoprstuw    \t";
  const auto word = [&]() {
    std::string w(size_t(1 + random() % 9), 'x');
    for (char& c : w) c = "abcdefghijklmnopqrstuvwxyz"[random() % 26];
    return w;
  };
  int absorbed = 0;
  // The remainders by 3, 4 and 5 mix runs, justification and an obstacle independently. In 60
  // rounds all three meet once, in round 58.
  for (int round = 0; round < 60; ++round) {
    std::vector<ParagSpec> paragraphs;
    const int count = 1 + int(random() % 4);
    for (int p = 0; p < count; ++p) {
      std::string text;
      const int words = int(random() % 30);
      for (int w = 0; w < words; ++w) text += (w ? " " : "") + word();
      ParagSpec spec{text};
      if (round % 3 == 1 && text.size() > 6) spec.runs = {StoredRun{2, 5, 0x40, {18}}};
      if (round % 4 == 2) {
        spec.override = true;
        spec.overrideWords[0] = 0x02;
        spec.overrideWords[10] = 4;  // justified
      }
      paragraphs.push_back(spec);
    }
    host.doc.obstacles.clear();
    if (round % 5 == 3) host.doc.obstacles = {Rect{40, 50, 70, 90}};
    Frame(Rect{0, 0, SInt16(150 + random() % 200), SInt16(70 + random() % 150)});
    Lay(paragraphs);
    for (int edit = 0; edit < 40; ++edit) {
      const SInt32 p = SInt32(random() % UInt32(count));
      ASSERT_EQ(story().SetCurrParagInd(p), 0);
      const UInt16 length = story().GetCharCount();
      short answer = 0;
      int lastPos = 0;
      // Two draws in three type. A paragraph with nothing but its carriage return can only be
      // typed into.
      if (random() % 3 != 0 || length < 2) {
        const UInt16 pos = UInt16(random() % length);
        lastPos = pos;
        answer = Type(p, pos, alphabet[random() % alphabet.size()]);
      } else {
        // Negative values mark a deletion in the failure message: position 3 is kept as -4, and
        // position 0 as -1, distinct from typing at 0.
        lastPos = -1 - int(random() % (length - 1));
        answer = Delete(p, UInt16(-1 - lastPos));
      }
      const auto quick = host.Lines();
      const TLayPos end = host.frame.end;
      // Laid out after each edit, absorbed or not, so that the next edit starts from full records.
      const auto fresh = Fresh();
      if (answer == 1) {
        ++absorbed;
        ASSERT_EQ(quick, fresh) << "round " << round << " edit " << edit << " at " << lastPos
                                << " of paragraph " << p << ": " << host.ParagText(p);
        ASSERT_EQ(end, host.frame.end) << "round " << round << " edit " << edit;
      }
    }
  }
  // Without this bound the test would pass if no edit were ever absorbed, as the comparisons above
  // would not run. There are 60 times 40, or 2400, edits.
  EXPECT_GT(absorbed, 200) << "most edits inside a line are absorbed";
}

}  // namespace
