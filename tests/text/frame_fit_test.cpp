// The services the story gives the rest of the program: a playlist story's columns and the
// height of its text, the selected text for the find dialog, and a frame that grows with its
// text after a key or an inserted field.
#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "text/LayoutFixture.h"

namespace {

class FrameServicesTest : public LayoutTest {
 protected:
  // The page measure of the character before (parag, pos), the one fitting measures.
  struct Measure {
    SInt16 height = 0, descent = 0;
    double width = 0;
  };
  Measure Before(const TLayPos& caret) {
    Measure m;
    EXPECT_FALSE(story().LoadParag(caret.parag));
    story().CharHeightWidth(caret.pos > 0 ? UInt16(caret.pos - 1) : 0, m.height, m.width,
                            m.descent);
    story().LoadParag(caret.parag);
    story().SetCurrCharPos(caret.pos, 1);
    return m;
  }
  static EventRecord Key(char c) {
    EventRecord event;
    event.what = keyDown;
    event.message = UInt8(c);
    return event;
  }
  // Lays the story out in the frame, puts the caret and fits the frame after the key.
  short Fit(const TLayPos& caret, char key, SInt16 factor = 0) {
    host.Layout();
    host.SetCaret(caret);
    return story().AdjustFrameRect2Layout(Key(key), factor);
  }
  std::string Selected() {
    Str255 word;
    story().GetSelectWord(word);
    return std::string(reinterpret_cast<const char*>(word + 1), word[0]);
  }
};

TEST_F(FrameServicesTest, PlaylistColumnsBecomeLeftStopsAndAWidth) {
  struct Case {
    std::array<SInt16, 5> widths;
    std::vector<SInt16> stops;
    SInt16 width;
  };
  const Case cases[] = {
      {{100, 0, 80, 0, 60}, {110, 200}, 285},
      {{0, 0, 0, 0, 40}, {}, 65},
      {{10, 20, 30, 40, 0}, {20, 50, 90, 140}, 165},
      {{-5, 50, 0, 0, 0}, {60}, 85},
  };
  const SInt16 style[5] = {22, 9, 1, 3, 50};
  for (const Case& c : cases) {
    PutStory(host, {{"1.\tBlue\t3:05"}, {"2.\tGreen\t4:58"}});
    EXPECT_EQ(story().AdjustITunesList(c.widths.data(), style, 3), c.width);
    for (SInt32 p = 0; p < 2; ++p) {
      ASSERT_FALSE(story().LoadParag(p));
      ASSERT_NE(story().GetTabOffset(), 0);
      const TTabSheet tabs = ReadTTabSheet(story().GetParagBlock() + story().GetTabOffset());
      EXPECT_EQ(tabs.tabsSet, 1);
      for (size_t i = 0; i < tabs.stops.size(); ++i) {
        const SInt16 expected = i < c.stops.size() ? c.stops[i] : -1;
        EXPECT_EQ(tabs.stops[i].position, expected) << c.width << " stop " << i;
        if (i < c.stops.size()) {
          EXPECT_EQ(tabs.stops[i].fill, ' ');
        }
      }
      TParagraph parag;
      ASSERT_TRUE(story().SetParStruct(parag, 0));
      EXPECT_EQ(parag.alignment, 3);
      ASSERT_TRUE(story().GetStyleAt(0));
      const CLTxtMng::CurrentStyle& s = story().GetCurrStyle();
      EXPECT_EQ((std::array<SInt16, 5>{s.font, s.size, s.face, s.color, s.shade}),
                (std::array<SInt16, 5>{22, 9, 1, 3, 50}));
      EXPECT_EQ(s.runEnd, story().GetCharCount());
    }
  }
}

TEST_F(FrameServicesTest, PlaylistTextHeightOnlyWhenTheStoryEndsInTheFrame) {
  const std::vector<ParagSpec> tracks = {{"1.\tBlue"}, {"2.\tGreen"}, {"3.\tRed"}};
  const std::vector<TTextLayout> lines = Lay(tracks);
  ASSERT_EQ(lines.size(), 3u);
  SInt16 height = 0;
  ASSERT_TRUE(story().GetITunesTextHeight(height, host.frame));
  EXPECT_EQ(height, lines.back().leftV + lines.back().descent + 15 - lines.front().leftV);

  struct Refusal {
    const char* why;
    std::function<void()> make;
  };
  const Refusal refusals[] = {
      {"printed", [&] { host.frame.printing = true; }},
      {"turned", [&] { host.frame.angle = 30; }},
      {"followed by a linked frame", [&] { host.frame.hasNext = true; }},
      {"too short for the story",
       [&] {
         Frame(Rect{0, 0, 30, 200});
       }},
  };
  for (const Refusal& r : refusals) {
    host.frame.printing = false;
    host.frame.angle = 0;
    host.frame.hasNext = false;
    Frame(Rect{0, 0, 400, 200});
    r.make();
    Lay(tracks);
    height = -7;
    EXPECT_FALSE(story().GetITunesTextHeight(height, host.frame)) << r.why;
    EXPECT_EQ(height, -7) << r.why;
  }
}

TEST_F(FrameServicesTest, TheFindDialogGetsTheSelectionOfOneParagraph) {
  const std::string long254(254, 'w');
  PutStory(host, {{"the cat sat"}, {long254 + "x"}});
  host.Layout();
  struct Case {
    const char* what;
    TLayPos start, end;
    std::string text;
  };
  const Case cases[] = {
      {"a word", {0, 4}, {0, 7}, "cat"},
      {"the whole paragraph", {0, 0}, {0, 11}, "the cat sat"},
      {"254 characters", {1, 0}, {1, 254}, long254},
      {"255 characters", {1, 0}, {1, 255}, ""},
      {"across two paragraphs", {0, 8}, {1, 2}, ""},
      {"a caret", {0, 4}, {0, 4}, ""},
  };
  for (const Case& c : cases) {
    host.SetCaret(TLayPos{0, 1});
    if (c.start != c.end) host.Select(c.start, c.end);
    EXPECT_EQ(Selected(), c.text) << c.what;
    if (!c.text.empty()) {
      EXPECT_EQ(story().GetFoundParag(), c.start.parag) << c.what;
      EXPECT_EQ(story().GetFoundFirst(), c.start.pos) << c.what;
      EXPECT_EQ(story().GetFoundLast(), c.end.pos) << c.what;
    }
  }

  // Only the frame the text tool edits hands its selection over.
  host.Select(TLayPos{0, 4}, TLayPos{0, 7});
  TestTextFrame other(Rect{0, 0, 100, 100});
  host.tool.frame = &other;
  EXPECT_EQ(Selected(), "");
  host.tool.frame = &host.frame;
  EXPECT_EQ(Selected(), "cat");

  // Select-all of a one-paragraph story is that paragraph's text.
  PutStory(host, {{"only one"}});
  host.Layout();
  host.doc.selAll = true;
  EXPECT_EQ(Selected(), "only one");
}

TEST_F(FrameServicesTest, ReturnMakesTheFrameTallerByALine) {
  Frame(Rect{10, 20, 40, 120});
  PutStory(host, {{"Dear"}, {""}});
  const Measure m = Before(TLayPos{1, 0});
  ASSERT_GT(m.descent, 0);
  for (char key : {char(13), char(3)}) {
    Frame(Rect{10, 20, 40, 120});
    EXPECT_EQ(Fit(TLayPos{1, 0}, key), 1);
    EXPECT_EQ(host.frame.rect, (Rect{10, 20, SInt16(40 + m.height + m.descent), 120})) << int(key);
  }
}

TEST_F(FrameServicesTest, TypingGrowsTheFrameUntilEveryParagraphFitsOnALine) {
  // A frame just wide enough for "abc" gets a fourth letter: one widening by its width.
  const SInt16 abc = SInt16(std::ceil(Width("abc")));
  Frame(Rect{0, 0, 40, abc});
  PutStory(host, {{"abcd"}});
  const Measure d = Before(TLayPos{0, 4});
  EXPECT_EQ(Fit(TLayPos{0, 4}, 'd'), 1);
  EXPECT_EQ(host.frame.rect, (Rect{0, 0, 40, SInt16(abc + std::ceil(d.width))}));
  ASSERT_EQ(host.Lines().size(), 1u);

  // A character wider than the whole frame: the frame becomes its width plus 3 points, and as
  // tall as the character when it was lower.
  Frame(Rect{50, 50, 52, 53});
  PutStory(host, {{"W"}});
  const Measure w = Before(TLayPos{0, 1});
  EXPECT_EQ(Fit(TLayPos{0, 1}, 'W'), 1);
  EXPECT_EQ(host.frame.rect, (Rect{50, 50, SInt16(50 + w.height + 2 * w.descent),
                                   SInt16(50 + std::ceil(w.width) + 3)}));
  ASSERT_EQ(host.Lines().size(), 1u);

  // Text that already fits changes nothing.
  EXPECT_EQ(Fit(TLayPos{0, 1}, 'W'), 0);

  // After an inserted field the widening counts the field's length times.
  Frame(Rect{0, 0, 40, abc});
  PutStory(host, {{"abc<z>"}});
  const Measure z = Before(TLayPos{0, 6});
  EXPECT_EQ(Fit(TLayPos{0, 6}, 0, 3), 1);
  EXPECT_EQ(host.frame.rect.right, SInt16(abc + std::ceil(3 * z.width)));
}

TEST_F(FrameServicesTest, GrowingEndsAfterAHundredRoundsOrAtTheLargestFrame) {
  // Sixty words never come onto one line with two widenings: the frame only gets lower,
  // by the descent a round, until round 100.
  std::string words;
  for (int i = 0; i < 60; ++i) words += "word ";
  Frame(Rect{0, 0, 40, 100});
  PutStory(host, {{words + "x"}});
  const Measure x = Before(TLayPos{0, UInt16(words.size() + 1)});
  EXPECT_EQ(Fit(TLayPos{0, UInt16(words.size() + 1)}, 'x'), 1);
  EXPECT_EQ(host.frame.rect,
            (Rect{0, 0, SInt16(40 + 98 * x.descent), SInt16(100 + 2 * std::ceil(x.width))}));

  // Near the largest frame it stops before passing 32,000 points.
  Frame(Rect{31900, 0, 31990, 100});
  EXPECT_EQ(Fit(TLayPos{0, UInt16(words.size() + 1)}, 'x'), 1);
  EXPECT_LE(host.frame.rect.bottom, 32000);
  EXPECT_GT(host.frame.rect.bottom + x.descent, 32000);
  EXPECT_EQ(Fit(TLayPos{0, UInt16(words.size() + 1)}, 13), 0) << "no room for another line";
  EXPECT_LE(host.frame.rect.bottom, 32000);
}

TEST_F(FrameServicesTest, NothingToFitInAnEmptyStoryOrWithoutAFrame) {
  Frame(Rect{0, 0, 5, 5});
  host.NewStory();
  EXPECT_EQ(Fit(TLayPos{0, 0}, 'a'), 0);
  EXPECT_EQ(host.frame.rect, (Rect{0, 0, 5, 5}));
  PutStory(host, {{"abc"}});
  story().SetFrameInWork(nullptr);
  EXPECT_EQ(story().AdjustFrameRect2Layout(Key('c'), 0), 0);
  story().SetFrameInWork(&host.frame);
  EXPECT_EQ(host.frame.rect, (Rect{0, 0, 5, 5}));
}

}  // namespace
