#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "text/Hyphenation.h"
#include "text/LayoutFixture.h"

namespace {

// Liberation Sans 12: lines grow by the size (12) and move on by the descent (3), so baselines
// lie at 12, 27, 42, ...
constexpr SInt16 kSize = 12, kDescent = 3;

// Greedy breaking with the widths the platform gives, written independently of the engine: a
// line takes characters while the pen stays left of the right end, then goes back to after its
// last space; a continuation line skips its leading spaces.
std::vector<LineChars> Greedy(const std::string& text, double right) {
  std::vector<LineChars> lines;
  const std::string all = text + '\r';
  size_t u = 0;
  while (u < all.size()) {
    if (u > 0)
      while (u + 1 < all.size() && all[u] == ' ') ++u;
    double pen = 0;
    long lastSpace = -1;
    size_t m = u;
    for (; m < all.size(); ++m) {
      const double w = LayoutTest::Width(std::string(1, all[m]));
      if (pen + w >= right) break;
      pen += w;
      if (all[m] == ' ') lastSpace = long(m);
    }
    if (m < all.size() && lastSpace >= 0) m = size_t(lastSpace + 1);
    lines.push_back({0, UInt16(u), SInt16(m - u)});
    u = m;
  }
  return lines;
}

using LineLayoutTest = LayoutTest;

TEST_F(LineLayoutTest, PlainTextBreaksGreedily) {
  const std::string text =
      "Line layout turns the paragraphs of a story into lines inside one text frame, finding "
      "for every line where it lies and which characters fit.";
  for (SInt16 width : {60, 100, 173, 400}) {
    Frame(Rect{0, 0, 1000, width});
    const auto lines = Lay(text);
    EXPECT_EQ(CharsOf(lines), Greedy(text, width)) << "width " << width;
    for (size_t i = 0; i < lines.size(); ++i)
      EXPECT_EQ(lines[i].leftV, kSize + SInt16(i) * (kSize + kDescent)) << i;
  }
}

TEST_F(LineLayoutTest, LineEdges) {
  // "abcdefghij" is 60.1 points wide; 40 points hold its first six letters.
  struct Case {
    const char* what;
    std::string text;
    SInt16 width;
    std::vector<LineChars> lines;
  } cases[] = {
      {"a carriage return alone is one line", "", 100, {{0, 0, 1}}},
      {"spaces starting a continuation line belong to no line",
       "abcd    efghij",
       45,
       {{0, 0, 8}, {0, 8, 7}}},
      {"spaces starting a paragraph stay", "  ab", 100, {{0, 0, 5}}},
      {"a word longer than the line is cut where full",
       "abcdefghijklm",
       40,
       {{0, 0, 6}, {0, 6, 8}}},
      {"the line-break character ends its line",
       std::string("ab\0cd", 5),
       100,
       {{0, 0, 3}, {0, 3, 3}}},
  };
  for (const Case& c : cases) {
    Frame(Rect{0, 0, 400, c.width});
    const auto lines = Lay(c.text);
    EXPECT_EQ(CharsOf(lines), c.lines) << c.what;
    EXPECT_EQ(lines[0].height, kSize) << c.what;
    EXPECT_EQ(lines[0].descent, kDescent) << c.what;
  }
}

TEST_F(LineLayoutTest, Leadings) {
  const std::string text = "aa bb cc dd";  // three lines of "aa " etc. in 25 points
  struct Case {
    const char* what;
    SInt16 mask;
    int word;
    SInt16 value;
    std::vector<SInt16> baselines;
  } cases[] = {
      {"automatic: the size, then the descent and the size", 0, 0, 0, {12, 27, 42, 57}},
      {"fixed 20: every baseline 20 below the last", 0x01, 5, 20, {20, 40, 60, 80}},
      {"relative +6: the size plus 6", 0x200, 1, 6, {18, 36, 54, 72}},
      {"a negative fixed leading counts as 0", 0x01, 5, -5, {12, 27, 42, 57}},
      {"a negative relative leading counts as 0", 0x200, 1, -20, {12, 27, 42, 57}},
      {"step mode 4: the frame's first line grows once, the others twice",
       0x400,
       6,
       4,
       {12, 39, 66, 93}},
  };
  Frame(Rect{0, 0, 400, 25});
  for (const Case& c : cases) {
    ParagSpec p{text};
    p.override = c.mask != 0;
    p.overrideWords[0] = c.mask;
    p.overrideWords[size_t(c.word)] = c.value;
    const auto lines = Lay({p});
    std::vector<SInt16> baselines;
    for (const auto& l : lines) baselines.push_back(l.leftV);
    EXPECT_EQ(baselines, c.baselines) << c.what;
  }
}

TEST_F(LineLayoutTest, AFrameWhereNothingFitsEnds) {
  // Not even one character fits: empty records move down until the frame is full.
  for (SInt16 leading : {0, -5}) {
    ParagSpec p{"abc"};
    p.override = true;
    p.overrideWords[0] = 0x01;
    p.overrideWords[5] = leading;
    Frame(Rect{0, 0, 60, 3});
    const auto lines = Lay({p});
    ASSERT_FALSE(lines.empty());
    for (const auto& l : lines) EXPECT_EQ(l.count, 0);
    EXPECT_LE(lines.back().leftV + lines.back().descent + 1, 60 + kSize);
  }
}

TTabSheet Stops(std::vector<TTabStop> stops) {
  TTabSheet tabs;
  tabs.tabsSet = 1;
  for (size_t i = 0; i < stops.size(); ++i) tabs.stops[i] = stops[i];
  return tabs;
}

TEST_F(LineLayoutTest, TabKinds) {
  const double bb = Width("bb");
  struct Case {
    const char* what;
    std::string text;
    TTabSheet tabs;
    TTabEntry entry;
    double width;  // of the line's text
  } cases[] = {
      {"standard: the next multiple of 20", "a\tbb", TTabSheet{}, {20, 0, ' '}, 20 + bb},
      {"left stop at 50", "a\tbb", Stops({{50, 0, '.'}}), {50, 0, '.'}, 50 + bb},
      // The right tab's gap shrinks by the text after it, measured in whole points.
      {"right stop at 100: the text ends at the stop",
       "a\tbb",
       Stops({{100, 1, ' '}}),
       {0, 1, ' '},
       100},
      {"a stop beyond the frame is never used",
       "a\tbb",
       Stops({{250, 0, '.'}}),
       {20, 0, ' '},
       20 + bb},
  };
  Frame(Rect{0, 0, 400, 200});
  for (const Case& c : cases) {
    ParagSpec p{c.text};
    p.tabs = c.tabs.tabsSet != 0;
    p.tabBlock = c.tabs;
    const auto lines = Lay({p});
    ASSERT_EQ(lines.size(), 1u) << c.what;
    EXPECT_TRUE(lines[0].hasTab) << c.what;
    EXPECT_EQ(lines[0].tabChars[0], 1) << c.what;
    EXPECT_EQ(lines[0].tabChars[1], kNoTabChar) << c.what;
    EXPECT_EQ(lines[0].tabs[0].kind, c.entry.kind) << c.what;
    EXPECT_EQ(lines[0].tabs[0].fill, c.entry.fill) << c.what;
    if (c.entry.kind == 0) {
      EXPECT_EQ(lines[0].tabs[0].position, c.entry.position) << c.what;
    }
    EXPECT_NEAR(lines[0].width, c.width, 1) << c.what;
  }
}

TEST_F(LineLayoutTest, RightAndCentreTabGaps) {
  const double a = Width("a"), bb = Width("bb");
  const int tabStart = int(a);
  // Right: the gap is the stop less the tab's start less the text after it (whole points).
  ParagSpec p{"a\tbb"};
  p.tabs = true;
  p.tabBlock = Stops({{100, 1, ' '}});
  auto lines = Lay({p});
  const int typed = int(a + (100 - tabStart) + bb) - (100 - tabStart) - tabStart;
  EXPECT_EQ(lines[0].tabs[0].position, 100 - tabStart - typed);
  // Centre: the text is centred on the stop.
  p.tabBlock = Stops({{100, 2, ' '}});
  lines = Lay({p});
  EXPECT_EQ(lines[0].tabs[0].kind, 2);
  EXPECT_EQ(lines[0].tabs[0].position, 100 - tabStart - typed / 2);
  // Text wider than the gap: the gap is 0 and the text starts at the tab.
  p = ParagSpec{"a\tbbbbbbbbbbbb"};
  p.tabs = true;
  p.tabBlock = Stops({{20, 1, ' '}});
  lines = Lay({p});
  EXPECT_EQ(lines[0].tabs[0].position, 0);
  EXPECT_NEAR(lines[0].width, Width("abbbbbbbbbbbb"), 1);
}

TEST_F(LineLayoutTest, TheSeventeenthTabIsNoTab) {
  Frame(Rect{0, 0, 400, 1000});
  const auto lines = Lay(std::string(17, '\t') + "x");
  ASSERT_EQ(lines.size(), 1u);
  for (int i = 0; i < kMaxLineTabs; ++i) {
    EXPECT_EQ(lines[0].tabChars[size_t(i)], i);
    EXPECT_EQ(lines[0].tabs[size_t(i)].position, 20 * (i + 1));
  }
  // Measured without an entry: the standard interval, as drawing and the caret take it.
  EXPECT_NEAR(lines[0].width, 16 * 20 + 20 + Width("x"), 1);
}

TEST_F(LineLayoutTest, KeepRules) {
  // The frame holds three lines; "aa bb cc" takes three lines of 25 points.
  const std::string one = "aa", three = "aa bb cc";
  const auto keep = [](std::string text, UInt8 withNext, UInt8 together) {
    ParagSpec p{std::move(text)};
    p.override = true;
    p.overrideWords[0] = 0x04 | 0x08;
    p.overrideWords[9] = SInt16(withNext << 8 | together);
    return p;
  };
  struct Case {
    const char* what;
    std::vector<ParagSpec> story;
    std::vector<LineChars> lines;
    TLayPos end;
  } cases[] = {
      {"without keep rules the frame is full",
       {ParagSpec{one}, ParagSpec{three}},
       {{0, 0, 3}, {1, 0, 3}, {1, 3, 3}},
       {1, 5}},
      {"keep together moves the whole paragraph on",
       {ParagSpec{one}, keep(three, 0, 1)},
       {{0, 0, 3}},
       {0, 2}},
      {"keep together never empties the frame",
       {keep(three + " dd", 0, 1)},
       {{0, 0, 3}, {0, 3, 3}, {0, 6, 3}},
       {0, 8}},
      {"keep with next moves a paragraph's last line on",
       {keep(three, 1, 0), ParagSpec{one}},
       {{0, 0, 3}, {0, 3, 3}},
       {0, 5}},
      {"both bytes: keep with next only",
       {keep(three, 1, 1), ParagSpec{one}},
       {{0, 0, 3}, {0, 3, 3}},
       {0, 5}},
  };
  Frame(Rect{0, 0, 46, 25});
  for (const Case& c : cases) {
    EXPECT_EQ(CharsOf(Lay(c.story)), c.lines) << c.what;
    EXPECT_EQ(host.frame.end, c.end) << c.what;
  }
}

TEST_F(LineLayoutTest, TheFramesStartPosition) {
  Frame(Rect{0, 0, 400, 25});
  ParagSpec spaced{"aa bb cc"};
  spaced.override = true;
  spaced.overrideWords[0] = 0x20;  // space before 10
  spaced.overrideWords[7] = 10;
  PutStory(host, {spaced, spaced});
  struct Case {
    TLayPos start;
    LineChars first;
    SInt16 baseline;
  } cases[] = {
      {{0, 0}, {0, 0, 3}, 22},  // the story's start: space before
      {{0, 2}, {0, 3, 3}, 12},  // after character 2: a continuation, no space before
      {{1, 0}, {1, 0, 3}, 22},  // character 0 names the paragraph's beginning
      {{0, 8}, {1, 0, 3}, 22},  // after the carriage return: the next paragraph
  };
  for (const Case& c : cases) {
    host.frame.start = c.start;
    host.Layout();
    const auto lines = host.Lines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(CharsOf(lines)[0], c.first) << c.start.parag << "," << c.start.pos;
    EXPECT_EQ(lines[0].leftV, c.baseline) << c.start.parag << "," << c.start.pos;
  }
}

TEST_F(LineLayoutTest, SuperscriptInTheSheetLowersTheFirstBaseline) {
  Normal([](TSheetStruct& s) { s.chars.superSub = -1; });
  const auto lines = Lay("ab");
  const SInt16 raise = SInt16(0.7 * 12);  // superscript percent 70 of the size
  EXPECT_EQ(lines[0].leftV, raise + kSize + raise);
  EXPECT_EQ(lines[0].height, kSize + raise);
}

TEST_F(LineLayoutTest, JustifiedAlignmentKeepsItsLastLineByPreference) {
  Normal([](TSheetStruct& s) { s.parag.alignment = 4; });
  PutStory(host, {ParagSpec{"ab"}});
  TParagraph p;
  for (auto [pref, alignment] : {std::pair{1, 5}, std::pair{0, 4}}) {
    host.doc.prefs.lastLineUnjustified = SInt16(pref);
    ASSERT_TRUE(story().SetParStruct(p, 0));
    EXPECT_EQ(p.alignment, alignment) << pref;
  }
}

TEST_F(LineLayoutTest, HyphenationActsOnlyWithoutABreakPoint) {
  ASSERT_EQ(InitHyphen(), 1);
  host.doc.prefs.hyphenation = 1;
  Frame(Rect{0, 0, 400, 70});
  // A space before the long word: the word moves whole.
  auto lines = Lay("ab hyphenation");
  EXPECT_EQ(CharsOf(lines)[0], (LineChars{0, 0, 3}));
  EXPECT_FALSE(lines[0].hyphenated);
  // One long word: cut at its last hyphenation point that fits, with a hyphen.
  lines = Lay("hyphenationhyphenation");
  ASSERT_GE(lines.size(), 2u);
  EXPECT_TRUE(lines[0].hyphenated);
  EXPECT_EQ(lines[0].count, 6);  // "hyphen-" of "hy-phen-ation"
  EXPECT_NEAR(lines[0].width, Width("hyphen"), 1);
  DisposeHyphen();
}

TEST_F(LineLayoutTest, AlignmentOffsets) {
  struct Case {
    const char* what;
    SInt16 alignment, room, width, spaces, count;
    SInt16 offset, remainder;
    UInt8 fine;
    SInt16 leftShift;
  } cases[] = {
      {"left", 1, 100, 60, 0, 10, 0, 0, 0, 0},
      {"centre: 40 free, half", 2, 100, 60, 0, 10, 20, 0, 0, 20},
      {"right: 40 free less 1", 3, 100, 60, 0, 10, 39, 0, 0, 39},
      {"justified: 10 free over 4 spaces, 2 each and 2 left over", 4, 100, 90, 4, 20, -2, 2, 0, 0},
      {"justified: 3 free over 4 spaces, one each for the first 3", 5, 100, 97, 4, 20, -3, 0, 1, 0},
      {"justified without spaces: 10 over 7 - 2 characters", 4, 100, 90, 0, 7, -2002, 0, 0, 0},
      {"a hyphen takes 4 points of the room", 2, 100, 60, 0, 10, 18, 0, 0, 18},
  };
  for (const Case& c : cases) {
    TTextLayout line;
    line.leftH = 10;
    line.rightH = SInt16(10 + c.room);
    line.width = c.width;
    line.spaces = c.spaces;
    line.count = c.count;
    line.hyphenated = std::string(c.what).find("hyphen") != std::string::npos;
    EXPECT_EQ(story().SetPtFromAlign(line, c.alignment), c.offset) << c.what;
    EXPECT_EQ(story().GetAlignRemainder(), c.remainder) << c.what;
    EXPECT_EQ(story().GetAlignFine(), c.fine) << c.what;
    EXPECT_EQ(line.leftH, 10 + c.leftShift) << c.what;
  }
}

TEST_F(LineLayoutTest, TabStopLookUps) {
  const TTabSheet tabs = Stops({{100, 0, ' '}, {50, 0, ' '}, {50, 1, ' '}, {32000, 0, ' '}});
  EXPECT_EQ(FindTab(10, tabs), 1) << "the first of the two stops at 50";
  EXPECT_EQ(FindTab(50, tabs), 0);
  EXPECT_EQ(FindTab(200, tabs), -1) << "32000 is never chosen";
  Frame(Rect{0, 0, 400, 100});
  Lay("a");
  for (auto [pos, stop] : {std::pair{5, 20}, {20, 40}, {85, 99}, {0, 20}})
    EXPECT_EQ(story().GetStandartTabsWidth(SInt16(pos)), stop) << pos;
}

TEST_F(LineLayoutTest, LineLookUps) {
  Frame(Rect{0, 0, 400, 25});
  // The spaces 8 to 10 overflow the second line and start no line.
  const auto lines = Lay({ParagSpec{"aa bb      cc"}, ParagSpec{"dd"}});
  ASSERT_EQ(CharsOf(lines), (std::vector<LineChars>{{0, 0, 3}, {0, 3, 5}, {0, 11, 3}, {1, 0, 3}}));
  host.tool.current = true;
  struct Case {
    UInt16 c;
    SInt32 p;
    SInt32 index;
    UInt16 forward, backward;
  } cases[] = {
      {0, 0, 1, 0, 0},           {3, 0, 2, 3, 3},  // the next line starts there
      {8, 0, 2, 11, 7},                            // just after a line: the line ending there
      {9, 0, 0, 11, 7},                            // a skipped space: no line holds it
      {13, 0, 3, 13, 13},        {2, 1, 4, 2, 2},  // the carriage returns
      {4, 2, 0, 0xFFFF, 0xFFFF},                   // a paragraph with no line here
  };
  for (const Case& c : cases) {
    EXPECT_EQ(story().GetLayoutIndex(c.c, c.p), c.index) << c.c << " in " << c.p;
    EXPECT_EQ(story().GetLayoutPos(c.c, c.p, 1), c.forward) << c.c << " in " << c.p;
    EXPECT_EQ(story().GetLayoutPos(c.c, c.p, 0), c.backward) << c.c << " in " << c.p;
  }
}

TEST_F(LineLayoutTest, WidthsAreTenthsOfThePlatformsAdvances) {
  for (auto [size, face] : {std::pair{12, 0}, {9, 1}, {30, 64}}) {
    double advances[256];
    GetCharAdvances(21, SInt16(size), SInt16(face), advances);
    const double* widths = CharWidthTable(21, SInt16(size), SInt16(face));
    for (int c = 32; c < 256; ++c) {
      if (c == 127) continue;
      EXPECT_DOUBLE_EQ(widths[c], std::lround(advances[c] * 10) / 10.0) << c;
    }
    // The line-break character, 3 and the carriage return stand for the missing-glyph box.
    for (int c : {0, 3, 13}) EXPECT_EQ(widths[c], 0) << c;
  }
  TextFont(21);
  TextSize(12);
  TextFace(0);
  // Ten copies of a character measure what the table gives it, times ten, to the point.
  for (char c : {'a', 'W', ' '}) {
    const std::string ten(10, c);
    EXPECT_NEAR(TextWidth(ten.data(), 0, 10), CharWidthDouble(c) * 10, 0.5) << c;
  }
}

TEST_F(LineLayoutTest, MeasuresAgreeOnKerning) {
  // A run kerned by -300: layout and the page measure both take it.
  ParagSpec p{"abcd"};
  p.runs = {StoredRun{1, 3, 0x04, {-300}}};
  Frame(Rect{0, 0, 400, 1000});
  const auto lines = Lay({p});
  SInt16 height, descent;
  double sum = 0;
  for (UInt16 i = 0; i < 4; ++i) {
    double width;
    story().CharHeightWidth(i, height, width, descent);
    sum += width;
  }
  EXPECT_NEAR(sum, Width("abcd") - 600, 0.01);
  EXPECT_EQ(lines[0].width, SInt16(Width("abcd") - 600));
}

}  // namespace
