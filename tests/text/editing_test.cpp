/*
 * Drives text editing with script lines and compares the resulting paragraphs, caret, selection,
 * beeps and alerts with tables of cases. Edit() lays a fresh story, empties the clipboard and runs
 * the lines; More() goes on with the story as it stands. Tests of stored formats load a paragraph
 * first and then read its block, runs or styles, since those calls work on the loaded paragraph.
 * Frames, zoom, sheets and the tool's values live in the shared host, so tests that link a local
 * frame into it take it out again before the frame goes.
 */
#include <array>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "database/FieldCatalogue.h"
#include "support/EditScript.h"
#include "text/LayoutFixture.h"

namespace {

using Texts = std::vector<std::string>;

class EditingTest : public LayoutTest {
 protected:
  void SetUp() override {
    LayoutTest::SetUp();
    // The frame is far larger than the short test texts, so they neither wrap nor run out of it
    // unless a test sets a smaller frame.
    Frame(Rect{0, 0, 30000, 30000});
  }
  // Lays the paragraphs out and runs the script lines; what the dumps printed.
  std::string Edit(const std::vector<ParagSpec>& paragraphs,
                   const std::vector<std::string>& lines) {
    Lay(paragraphs);
    host.clipboard().DeleteAllData();
    EditScript script(host);
    std::string out;
    for (const std::string& line : lines) script.Run(line, out);
    return out;
  }
  // Keeps the story, caret and clipboard as the previous call left them, which lets a test look at
  // one stage before it goes on to the next.
  std::string More(const std::vector<std::string>& lines) {
    EditScript script(host);
    std::string out;
    for (const std::string& line : lines) script.Run(line, out);
    return out;
  }
  // Drops the closing carriage return from the paragraphs; expected texts are written without it.
  Texts Paragraphs() {
    Texts texts;
    for (const std::string& t : host.Texts()) texts.push_back(t.substr(0, t.size() - 1));
    return texts;
  }
  TLayPos Caret() { return host.Caret(); }
  // LoadParag returns false on success, and the runs are then read from the paragraph it brought
  // into work.
  std::vector<StoredRun> RunsOf(SInt32 p) {
    EXPECT_FALSE(story().LoadParag(p));
    return RunsInWork(story());
  }
  static StoredRun Bold(UInt16 first, UInt16 end) { return StoredRun{first, end, 0x20, {1}}; }
  // The run covers just the field's first character, and the shown length is kept beside it.
  // "[Date]" at 1 gives a run from 1 to 2 with length 6.
  static StoredRun Field(UInt16 first, SInt16 id, SInt16 length) {
    return StoredRun{first, UInt16(first + 1), 0x800, {}, id, length};
  }
};

// ---- Keys --------------------------------------------------------------------------------------

TEST_F(EditingTest, KeysWithoutASelection) {
  // A case is a story, the lines to run, then the paragraphs and the caret expected afterwards.
  // Script positions are paragraph and character, both counted from 0.
  struct Case {
    const char* what;
    std::vector<ParagSpec> story;
    std::vector<std::string> lines;
    Texts texts;
    TLayPos caret;
  } cases[] = {
      {"Return in the middle", {{"abcd"}}, {"caret 0 2", "key return"}, {"ab", "cd"}, {1, 0}},
      {"Return after the first", {{"abcd"}}, {"caret 0 1", "key return"}, {"a", "bcd"}, {1, 0}},
      {"Return at the end", {{"abcd"}}, {"caret 0 4", "key return"}, {"abcd", ""}, {1, 0}},
      {"Shift-Return: a line break", {{"ab"}}, {"caret 0 1", "key return shift"}, {"a\0b"}, {0, 2}},
      {"Enter", {{"ab"}}, {"caret 0 1", "key enter"}, {"a\3b"}, {0, 2}},
      {"Backspace", {{"abc"}}, {"caret 0 2", "key backspace"}, {"ac"}, {0, 1}},
      {"Backspace at 1 of a later paragraph removes, never joins",
       {{"ab"}, {"cd"}},
       {"caret 1 1", "key backspace"},
       {"ab", "d"},
       {1, 0}},
      {"Backspace at 0 joins", {{"ab"}, {"cd"}}, {"caret 1 0", "key backspace"}, {"abcd"}, {0, 2}},
      {"Backspace at the story's start", {{"ab"}}, {"caret 0 0", "key backspace"}, {"ab"}, {0, 0}},
      {"Delete", {{"abc"}}, {"caret 0 1", "key delete"}, {"ac"}, {0, 1}},
      {"Delete on a carriage return joins",
       {{"ab"}, {"cd"}},
       {"caret 0 2", "key delete"},
       {"abcd"},
       {0, 2}},
      {"Delete on the last carriage return", {{"ab"}}, {"caret 0 2", "key delete"}, {"ab"}, {0, 2}},
      {"Left across a paragraph start",
       {{"ab"}, {"cd"}},
       {"caret 1 0", "key left"},
       {"ab", "cd"},
       {0, 2}},
      {"Right across a paragraph end",
       {{"ab"}, {"cd"}},
       {"caret 0 2", "key right"},
       {"ab", "cd"},
       {1, 0}},
      {"Right stays at the story's end", {{"ab"}}, {"caret 0 2", "key right"}, {"ab"}, {0, 2}},
      {"Command-Left: the word start",
       {{"one two"}},
       {"caret 0 6", "key left cmd"},
       {"one two"},
       {0, 4}},
      {"Command-Right: after the word",
       {{"one two"}},
       {"caret 0 1", "key right cmd"},
       {"one two"},
       {0, 3}},
      {"Up", {{"ab"}, {"cd"}}, {"caret 1 1", "key up"}, {"ab", "cd"}, {0, 1}},
      {"Down", {{"ab"}, {"cd"}}, {"caret 0 1", "key down"}, {"ab", "cd"}, {1, 1}},
  };
  for (Case& c : cases) {
    // The texts with bytes below 32 are built by length, not as C strings.
    if (std::string(c.what).rfind("Shift", 0) == 0) c.texts = {std::string("a\0b", 3)};
    Edit(c.story, c.lines);
    EXPECT_EQ(Paragraphs(), c.texts) << c.what;
    EXPECT_EQ(Caret(), c.caret) << c.what;
  }
}

TEST_F(EditingTest, KeysWithASelection) {
  // The cases share the story "abc" and "xyz". Deleting from 0 1 to 1 2 takes "bc", the return and
  // "xy", which leaves "az" in one paragraph.
  struct Case {
    const char* what;
    std::vector<std::string> lines;
    Texts texts;
    std::string state;  // caret and selection lines of the dump
  } cases[] = {
      {"Delete across paragraphs",
       {"select 0 1 1 2", "key delete"},
       {"az"},
       "caret 0 1\nselection none\n"},
      {"typing replaces",
       {"select 0 1 0 3", "type Q"},
       {"aQ", "xyz"},
       "caret 0 2\nselection none\n"},
      {"Return replaces",
       {"select 0 1 0 2", "key return"},
       {"a", "c", "xyz"},
       "caret 1 0\nselection none\n"},
      {"Shift-Right grows the end",
       {"select 0 1 0 2", "key right shift"},
       {"abc", "xyz"},
       "caret 0 3\nselection 0 1 0 3\n"},
      {"Shift-Left shrinks it back",
       {"select 0 1 0 3", "key left shift"},
       {"abc", "xyz"},
       "caret 0 2\nselection 0 1 0 2\n"},
      {"Left drops it",
       {"select 0 1 0 3", "key left"},
       {"abc", "xyz"},
       "caret 0 2\nselection none\n"},
      {"Up drops it at its start",
       {"select 0 1 1 2", "key up"},
       {"abc", "xyz"},
       "caret 0 1\nselection none\n"},
      {"Shift-Down moves its end a line down",
       {"select 0 1 0 2", "key down shift"},
       {"abc", "xyz"},
       "caret 1 2\nselection 0 1 1 2\n"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> lines = c.lines;
    lines.push_back("dump");
    const std::string out = Edit({{"abc"}, {"xyz"}}, lines);
    EXPECT_EQ(Paragraphs(), c.texts) << c.what;
    // The state is looked for inside the dump, so paragraph lines and the beep count around it do
    // not matter.
    EXPECT_NE(out.find(c.state), std::string::npos) << c.what << "\n" << out;
  }
}

TEST_F(EditingTest, SmartQuotesFollowTheSetting) {
  // Texts are in Mac Roman. Setting 0 keeps straight quotes, 1 opens with 0xD2 and closes with
  // 0xD3, and 3 opens low with 0xE3 and closes with 0xD2. A quote opens at the paragraph's start
  // or after a space.
  struct Case {
    SInt16 setting;
    std::string typed, text;
  } cases[] = {
      {0, "a \"b\"", "a \"b\""},
      {1, "a \"b\"",
       "a \xD2"
       "b\xD3"},
      {3, "\"b\"",
       "\xE3"
       "b\xD2"},
      {1, "it's", "it\xD5s"},
  };
  for (const Case& c : cases) {
    host.doc.quotes = c.setting;
    // Scripts are read as UTF-8, so the Mac Roman text is converted on its way in.
    Edit({{""}}, {"type " + MacRomanToUtf8(c.typed)});
    EXPECT_EQ(Paragraphs(), Texts{c.text}) << c.setting << " " << c.typed;
  }
  host.doc.quotes = 0;
}

TEST_F(EditingTest, ReturnCarriesTheNextSheetTheOverrideAndTheTabs) {
  TSheetStruct head;
  // Both new sheets start from a full copy of the first sheet, so they differ from it only in the
  // fields set here.
  host.doc.sheets.GetSheetStruct1(0, head);
  StdToP("Head", head.name);
  StdToP("Body", head.nextName);
  head.number = 5;
  TSheetStruct body = head;
  StdToP("Body", body.name);
  body.number = 6;
  // Head keeps the copied space after, so the value in the new paragraph tells which of the two
  // sheets it came from.
  body.parag.spaceAfter = 9;
  // Inserted at positions 2 and 3, while paragraphs refer to sheets by the numbers 5 and 6 stored
  // in them.
  host.doc.sheets.InsertItemsAt(1, 2, head);
  host.doc.sheets.InsertItemsAt(1, 3, body);
  ParagSpec p{"title"};
  p.sheet = 5;
  p.override = true;
  // Word 0 is a mask of the overridden values, and 0x02 marks the alignment, which is held in word
  // 10; 2 means centred.
  p.overrideWords[0] = 0x02;
  p.overrideWords[10] = 2;
  p.tabs = true;
  p.tabBlock.stops[0] = TTabStop{40, 0, ' '};
  Edit({p}, {"caret 0 5", "key return"});
  ASSERT_EQ(Paragraphs(), (Texts{"title", ""}));
  ASSERT_FALSE(story().LoadParag(1));
  const uint8_t* block = story().GetParagBlock();
  // A paragraph block begins with its sheet number in four big-endian bytes; 6 is Body, the sheet
  // that Head names as next.
  EXPECT_EQ(be::GetS32(block), 6);
  // An offset of 0 means that the paragraph has no such block, so it has to be ruled out before
  // the offset is used.
  ASSERT_NE(story().GetOverrideOffset(), 0);
  const uint8_t* o = block + story().GetOverrideOffset();
  // Centred like the title, and the space after of the title's sheet, not Body's.
  EXPECT_EQ(be::GetU16(o) & 0x12, 0x12);
  EXPECT_EQ(be::GetS16(o + 20), 2);
  // Byte 16 holds the space after, which bit 0x10 of the mask above marks as overridden.
  EXPECT_EQ(be::GetS16(o + 16), head.parag.spaceAfter);
  ASSERT_NE(story().GetTabOffset(), 0);
  const TTabSheet tabs = ReadTTabSheet(block + story().GetTabOffset());
  EXPECT_EQ(tabs.tabsSet, 1);
  EXPECT_EQ(tabs.stops[0], (TTabStop{40, 0, ' '}));
}

TEST_F(EditingTest, AJoinKeepsTheFirstSheetAndShiftsTheSecondRuns) {
  ParagSpec first{"ab"};
  first.sheet = 0;
  ParagSpec second{"cde"};
  second.sheet = 7;
  // The bold run covers "de". Joined behind the two characters of "ab", it moves from 1 to 3 up to
  // 3 to 5.
  second.runs = {Bold(1, 3)};
  Edit({first, second}, {"caret 1 0", "key backspace"});
  EXPECT_EQ(Paragraphs(), Texts{"abcde"});
  EXPECT_EQ(be::GetS32(story().GetParagBlock()), 0);
  EXPECT_EQ(RunsOf(0), std::vector<StoredRun>{Bold(3, 5)});
}

TEST_F(EditingTest, MergeFieldsAreProtected) {
  // "x" then a field whose text is "[Date]" (6 characters) at 1, then "y".
  ParagSpec p{"x[Date]y"};
  p.runs = {Field(1, 1, 6)};
  // The field fills positions 1 to 7, so caret 7 is right behind it and caret 1 right before it. A
  // refused command beeps once and leaves the text alone; typing at the near edge and deleting the
  // whole field are allowed.
  struct Case {
    const char* what;
    std::vector<std::string> lines;
    std::string text;
    int beeps;
  } cases[] = {
      {"Backspace right after the field", {"caret 0 7", "key backspace"}, "x[Date]y", 1},
      {"Delete on its first character", {"caret 0 1", "key delete"}, "x[Date]y", 1},
      {"typing inside it", {"caret 0 3", "type q"}, "x[Date]y", 1},
      {"typing before it", {"caret 0 1", "type q"}, "xq[Date]y", 0},
      {"a selection cutting it", {"select 0 0 0 3", "key delete"}, "x[Date]y", 1},
      {"the whole field selected", {"select 0 1 0 7", "key delete"}, "xy", 0},
  };
  for (const Case& c : cases) {
    std::vector<std::string> lines = c.lines;
    lines.push_back("dump");
    const std::string out = Edit({p}, lines);
    EXPECT_EQ(Paragraphs(), Texts{c.text}) << c.what;
    EXPECT_NE(out.find("beeps " + std::to_string(c.beeps) + "\n"), std::string::npos) << c.what;
  }
}

// A selection across paragraphs that starts or ends inside a field would cut the field's text
// while its run keeps the shown length.
TEST_F(EditingTest, FieldsAreProtectedAtBothEndsOfASelectionAcrossParagraphs) {
  // The field fills positions 2 to 8, so character 4 in both selections lies inside it.
  ParagSpec withField{"ab[Date]"};
  withField.runs = {Field(2, 1, 6)};
  struct Case {
    const char* what;
    std::vector<ParagSpec> story;
    std::string select;
  } cases[] = {
      {"starting inside a field", {withField, {"xyz"}}, "select 0 4 1 1"},
      {"ending inside a field", {{"xyz"}, withField}, "select 0 1 1 4"},
  };
  for (const Case& c : cases) {
    // Typing over a selection deletes it first, so it has to be refused just like the delete key.
    for (const char* key : {"key delete", "type q"}) {
      const std::string out = Edit(c.story, {c.select, key, "dump"});
      Texts expected;
      for (const ParagSpec& s : c.story) expected.push_back(s.text);
      EXPECT_EQ(Paragraphs(), expected) << c.what << " " << key;
      EXPECT_NE(out.find("beeps 1\n"), std::string::npos) << c.what << " " << key;
    }
  }
}

// ---- Limits ------------------------------------------------------------------------------------

TEST_F(EditingTest, AFullParagraphRefusesTypingButTakesDeletingKeys) {
  const std::string full(CLTxtMng::kMaxParagChars - 1, 'a');  // 65,500 with its return
  // The paragraph still takes "b" although it is at the limit; the next character, "c", is refused
  // with the alert.
  std::string out = Edit({{full}}, {"caret 0 10", "type b", "dump", "type c", "dump"});
  EXPECT_EQ(Paragraphs()[0].size(), full.size() + 1);
  EXPECT_NE(out.find("alert 2062 The text is full. No more characters can be typed."),
            std::string::npos)
      << out.substr(out.rfind("beeps"));
  // Backspace at 11 removes the "b" typed at 10. Deleting and moving the caret raise no alert,
  // even right after the refusal.
  out = More({"caret 0 11", "key backspace", "key right", "key left", "dump"});
  EXPECT_EQ(Paragraphs()[0].size(), full.size());
  EXPECT_EQ(out.find("alert"), std::string::npos);
  // Return is taken in the full paragraph, as it splits it in two.
  More({"key return"});
  EXPECT_EQ(Paragraphs().size(), 2u);
}

TEST_F(EditingTest, JoinsThatWouldPassTheLimitAreRefused) {
  // Two of these make 80,000 characters, well past the limit of about 65,500.
  const std::string half(40000, 'a');
  for (const char* join : {"caret 1 0\nkey backspace", "caret 0 40000\nkey delete"}) {
    // The entry holds two script lines in one string. They are split at the line break, because
    // the script runs one line at a time.
    const std::string line(join);
    const size_t cut = line.find('\n');
    const std::string out =
        Edit({{half}, {half}}, {line.substr(0, cut), line.substr(cut + 1), "dump"});
    EXPECT_EQ(Paragraphs(), (Texts{half, half})) << join;
    EXPECT_NE(out.find("alert 2062 The text could not be pasted."), std::string::npos) << join;
  }
  // A range across the two is still deleted; the paragraph break stays.
  Edit({{half}, {half}}, {"select 0 39990 1 10", "key delete"});
  // What remains, 39,990 characters on both sides, would still be too long for one paragraph, so
  // the two are not joined.
  EXPECT_EQ(Paragraphs(), (Texts{std::string(39990, 'a'), std::string(39990, 'a')}));
}

TEST_F(EditingTest, PastesThatWouldPassTheLimitChangeNothing) {
  // The three cases would reach 70,000 characters in different joins: the pasted text inside one
  // paragraph, its first part behind the text before the caret, and its last part before the text
  // after the caret. In the third case the first join would fit, so the lengths must be known
  // before anything is changed.
  struct Case {
    const char* what;
    std::vector<ParagSpec> story;
    std::string select;  // what is copied
    std::string caret;   // where it is pasted
  } cases[] = {
      {"one paragraph",
       {{std::string(40000, 'a')}, {std::string(30000, 'b')}},
       "select 0 0 0 40000",
       "caret 1 5"},
      {"the first join of several",
       {{std::string(40000, 'a')}, {"x"}, {std::string(30000, 'b')}},
       "select 0 0 1 1",
       "caret 2 30000"},
      {"the second join of several",
       {{"x"}, {std::string(40000, 'a')}, {std::string(30000, 'b')}},
       "select 0 0 1 40000",
       "caret 2 0"},
  };
  for (const Case& c : cases) {
    const std::string out = Edit(c.story, {c.select, "copy", c.caret, "paste", "dump"});
    Texts expected;
    for (const ParagSpec& s : c.story) expected.push_back(s.text);
    EXPECT_EQ(Paragraphs(), expected) << c.what;
    EXPECT_NE(out.find("alert 2062 The text could not be pasted."), std::string::npos) << c.what;
  }
}

// ---- Clicks ------------------------------------------------------------------------------------

TEST_F(EditingTest, MultipleClicksSelectWordsLinesAndParagraphs) {
  // The text has 17 characters: "one" at 2, "two" at 6, the hyphen at 9, "42" at 10, "it" at 13
  // and the apostrophe at 15. The clicks line gives click count, paragraph and character.
  struct Case {
    const char* what;
    std::string line;
    std::string state;
  } cases[] = {
      {"a word joined to a number by a hyphen", "clicks 2 0 7", "selection 0 6 0 9\n"},
      {"the number", "clicks 2 0 11", "selection 0 10 0 12\n"},
      {"an apostrophe ends a word", "clicks 2 0 14", "selection 0 13 0 15\n"},
      {"a non-word character: the caret before it", "clicks 2 0 9", "caret 0 9\nselection none\n"},
      {"a paragraph from its first non-space character", "clicks 4 0 7", "selection 0 2 0 17\n"},
  };
  for (const Case& c : cases) {
    const std::string out = Edit({{"  one two-42 it's"}}, {c.line, "dump"});
    EXPECT_NE(out.find(c.state), std::string::npos) << c.what << "\n" << out;
  }
  // A line: up to its last character, without it.
  Frame(Rect{0, 0, 400, 60});
  const std::string out = Edit({{"aaa bbb ccc ddd eee fff"}}, {"clicks 3 0 1", "dump"});
  const std::vector<TTextLayout> lines = host.Lines();
  ASSERT_GT(lines.size(), 1u);
  // The line's count includes the space it breaks at. For a first line "aaa bbb " of 8 characters,
  // the selection would end at 7.
  EXPECT_NE(out.find("selection 0 0 0 " + std::to_string(lines[0].count - 1) + "\n"),
            std::string::npos)
      << out;
}

// A quadruple click chooses the whole paragraph; a range changed since is only a range.
TEST_F(EditingTest, AQuadrupleClickDeletesTheParagraphOnlyWhileItsRangeStands) {
  // The highlighted range is 2 to 6, without the leading spaces, yet Delete takes the whole
  // paragraph with its return. After Shift-Left the range is 2 to 5, and deleting that leaves the
  // two spaces and "f".
  Edit({{"ab"}, {"  cdef"}, {"gh"}}, {"clicks 4 1 3", "key delete"});
  EXPECT_EQ(Paragraphs(), (Texts{"ab", "gh"}));
  Edit({{"ab"}, {"  cdef"}, {"gh"}}, {"clicks 4 1 3", "key left shift", "key delete"});
  EXPECT_EQ(Paragraphs(), (Texts{"ab", "  f", "gh"}));
}

TEST_F(EditingTest, AClickBelowTheLastLinePutsTheCaretAtItsEnd) {
  Frame(Rect{0, 0, 400, 60});
  for (SInt16 zoom : {1, 2}) {
    host.doc.numerator = zoom;
    Lay(std::string("aaa bbb ccc ddd eee fff"));
    story().SetCurrParagInd(0);
    // Point takes v first. A v of 390 is near the bottom of the 400-point frame, below the last
    // line; it is scaled by the zoom because clicks come in view coordinates.
    story().SetCaretFromClick(Point{SInt16(390 * zoom), 5});
    const TTextLayout last = host.Lines().back();
    // The last line counts the carriage return, so the caret belongs one before the line's end.
    EXPECT_EQ(story().GetCurrCharPos(), last.first + last.count - 1) << zoom;
  }
  host.doc.numerator = 1;
}

TEST_F(EditingTest, ACaretLeavingTheFrameGoesOnInTheNextFrameOfTheChain) {
  // A height of 20 has room for one line of about 15 points, so the rest of the text goes on in
  // the second frame.
  Frame(Rect{0, 0, 20, 60});
  TestTextFrame second(Rect{100, 0, 200, 60});
  host.frame.linked = second.linked = true;
  host.doc.chain = {&host.frame, &second};
  Lay({{"aa bb cc dd ee ff"}, {"gg"}});
  // The second frame starts where the first one ended, which is known only after the layout above.
  second.start = host.frame.end;
  second.end = TLayPos{1, 2};
  // The first character that no longer fits in the first frame. Two steps right from the one
  // before it end at last + 1, inside the second frame.
  const UInt16 last = host.Lines().back().first + host.Lines().back().count;
  Edit({{"aa bb cc dd ee ff"}, {"gg"}},
       {"caret 0 " + std::to_string(last - 1), "key right", "key right"});
  EXPECT_EQ(host.tool.frame, &second);
  EXPECT_EQ(Caret(), (TLayPos{0, UInt16(last + 1)}));
  // The second frame is a local variable. The tool, the story and the chain have to let go of it
  // before it is destroyed at the end of the test.
  host.tool.frame = &host.frame;
  story().SetFrameInWork(&host.frame);
  host.doc.chain.clear();
}

// Up on a frame's first line and Down on its last go on in the previous or next linked frame:
// Down at the next frame's first character (the next paragraph's start when the line ends its
// paragraph), Up at the end of the previous frame's text without its trailing spaces.
TEST_F(EditingTest, UpAndDownOnAFramesEdgeLineGoOnInTheLinkedFrame) {
  struct Case {
    const char* what;
    std::vector<ParagSpec> story;
  } cases[] = {{"a line broken inside its paragraph", {{"aa bb cc dd ee ff gg hh"}}},
               {"a line ending its paragraph", {{"aa"}, {"bb"}, {"cc"}, {"dd"}, {"ee"}}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Frame(Rect{0, 0, 30, 60});
    TestTextFrame second(Rect{100, 0, 200, 60});
    host.frame.linked = second.linked = true;
    host.doc.chain = {&host.frame, &second};
    Lay(c.story);
    second.start = host.frame.end;
    // The second frame is laid out from the first one's end. Its lines are copied out, and the
    // first frame is then laid out again so that host.Lines() below describes the first.
    host.Layout(second);
    const std::vector<TTextLayout> theirs = second.data.lines.Items();
    host.Layout();
    const TTextLayout last = host.Lines().back();
    ASSERT_FALSE(theirs.empty());
    // Where Down lands and where Up lands.
    TLayPos next{last.paragraph, UInt16(last.first + last.count)};
    // A line that ends its paragraph counts the return: "bb" gives first 0 and count 3, which
    // equals the paragraph's length, so Down goes to the start of the next paragraph.
    if (host.ParagText(next.parag).size() <= next.pos) next = TLayPos{next.parag + 1, 0};
    // When the second frame begins in the middle of a paragraph, the first one's text ends at that
    // same position. Otherwise it ends before the return of the paragraph above. Trailing spaces
    // are then stepped over, so with "aa bb " position 6 becomes 5.
    TLayPos end = theirs.front().first > 0 ? TLayPos{theirs.front().paragraph, theirs.front().first}
                                           : TLayPos{theirs.front().paragraph - 1, 0};
    const std::string text = host.ParagText(end.parag);
    if (theirs.front().first == 0) end.pos = UInt16(text.size() - 1);
    while (end.pos > 0 && text[end.pos - 1] == ' ') --end.pos;
    // The target worked out from the first frame's last line must agree with the start of the
    // second frame's first line, or the cases below would test the wrong place.
    ASSERT_EQ(next, (TLayPos{theirs.front().paragraph, theirs.front().first}));

    host.tool.frame = &host.frame;
    More({"caret " + std::to_string(last.paragraph) + " " + std::to_string(last.first),
          "key down"});
    EXPECT_EQ(host.tool.frame, &second);
    EXPECT_EQ(Caret(), next);
    // Starting one character into the line shows that Up lands at the end of the text above and
    // does not keep the horizontal position.
    More({"caret " + std::to_string(next.parag) + " " + std::to_string(next.pos + 1), "key up"});
    EXPECT_EQ(host.tool.frame, &host.frame);
    EXPECT_EQ(Caret(), end);
    // Outside a chain the edge lines keep the caret.
    host.frame.linked = false;
    More({"caret " + std::to_string(last.paragraph) + " " + std::to_string(last.first),
          "key down"});
    EXPECT_EQ(host.tool.frame, &host.frame);
    EXPECT_EQ(Caret(), (TLayPos{last.paragraph, last.first}));
    // The second frame is local to this round of the loop, so the story and the chain must not
    // keep it.
    story().SetFrameInWork(&host.frame);
    host.doc.chain.clear();
  }
}

// An unlinked frame full to its bottom, its text going on beyond it, stops the caret after its
// last line's end.
TEST_F(EditingTest, RightAtTheEndOfAFullUnlinkedFrameSwitchesTheCaretOff) {
  const std::string text = "aa bb cc dd ee ff gg hh ii jj";
  Frame(Rect{0, 0, 400, 60});
  // The first layout is made only to learn where the second line ends; the frame is then cut just
  // below it, so later lines no longer fit.
  const TTextLayout second = Lay(text).at(1);
  Frame(Rect{0, 0, SInt16(second.leftV + second.descent + 2), 60});
  const TTextLayout last = Lay(text).back();
  ASSERT_EQ(last.first, second.first);
  const UInt16 end = UInt16(last.first + last.count);
  // From the last shown character, one step right reaches a position that no frame shows, and the
  // caret is switched off. From the start of the line, the step stays inside it.
  struct Case {
    UInt16 caret;
    int switchedOff;
  } cases[] = {{UInt16(end - 1), 1}, {UInt16(last.first), 0}};
  for (const Case& c : cases) {
    // The counter runs on through the whole test, so the difference is compared, not its value.
    const int before = host.tool.deactivations;
    More({"caret 0 " + std::to_string(c.caret), "key right"});
    EXPECT_EQ(host.tool.deactivations - before, c.switchedOff) << c.caret;
  }
}

// ---- Highlight ---------------------------------------------------------------------------------

TEST_F(EditingTest, TheHighlightInvertsTheUnionOfItsRectanglesAndInvertingAgainRestores) {
  Frame(Rect{0, 0, 100, 60});
  GrafPtr image = NewImagePort(60, 100);
  SetPort(image);
  const RGBColor white{0xFFFF, 0xFFFF, 0xFFFF};
  // Reads the image row by row into flags, so pixel (h, v) is at v * 60 + h; a pixel is dark when
  // its red is below half.
  const auto pixels = [] {
    std::vector<bool> dark;
    for (short v = 0; v < 100; ++v)
      for (short h = 0; h < 60; ++h) {
        RGBColor c;
        GetCPixel(h, v, &c);
        dark.push_back(c.red < 0x8000);
      }
    return dark;
  };
  for (short v = 0; v < 100; ++v)
    for (short h = 0; h < 60; ++h) SetCPixel(h, v, &white);
  // The picture is still all white here. Text is laid out but not drawn, so dark pixels found
  // later come from the highlight.
  const std::vector<bool> before = pixels();
  Lay(std::string("aaa bbb ccc ddd eee fff ggg"));
  const std::vector<TTextLayout> lines = host.Lines();
  ASSERT_GE(lines.size(), 3u);
  host.Select(TLayPos{0, 1}, TLayPos{0, UInt16(lines[2].first + 1)});
  ASSERT_NE(story().GetSelectRgn(), nullptr);
  // Expected: from the start to the right of line 1, all of line 2, line 3 to the end.
  Point p1, p2;
  SInt16 h1 = 0, h2 = 0;
  story().SetPtFromPos(p1, 1, 0, h1);
  story().SetPtFromPos(p2, UInt16(lines[2].first + 1), 0, h2);
  const std::vector<bool> after = pixels();
  for (short v = 0; v < 100; ++v) {
    for (short h = 0; h < 60; ++h) {
      bool inside = false;
      for (size_t k = 0; k < 3; ++k) {
        const TTextLayout& l = lines[k];
        // leftV is the baseline. Adding the descent gives the line's bottom, and subtracting the
        // height from that gives its top.
        const short top = short(l.leftV + l.descent - l.height),
                    bottom = short(l.leftV + l.descent);
        const short left = k == 0 ? p1.h : l.leftH, right = k == 2 ? p2.h : l.rightH;
        // A pixel in two overlapping line boxes counts once. Inverting the boxes one after another
        // would turn such a pixel white again, and the comparison would fail.
        inside = inside || (v >= top && v < bottom && h >= left && h < right);
      }
      ASSERT_EQ(after[size_t(v) * 60 + size_t(h)], inside) << h << "," << v;
    }
  }
  story().UnSelect();
  EXPECT_EQ(pixels(), before);
  // The fixture's port is made current again before the image goes, so drawing never points at a
  // disposed port.
  SetPort(port);
  DisposePort(image);
}

// ---- Copy and paste ----------------------------------------------------------------------------

TEST_F(EditingTest, CopyKeepsTheSelectedPartsOfEveryParagraph) {
  ParagSpec p{"abcde"};
  p.runs = {Bold(1, 3)};
  Edit({p}, {"select 0 1 0 4", "copy"});
  // The copied part gets a carriage return of its own, although the selection stopped before the
  // paragraph's end.
  EXPECT_EQ(host.ClipboardTexts(), Texts{"bcd\r"});
  ASSERT_FALSE(host.clipboard().LoadParag(0));
  // The selection starts at 1, so the bold run from 1 to 3 moves to 0 to 2 in the clipboard.
  EXPECT_EQ(RunsInWork(host.clipboard()), std::vector<StoredRun>{Bold(0, 2)});
  Edit({{"one"}, {"two"}, {"three"}}, {"select 0 1 2 2", "copy"});
  EXPECT_EQ(host.ClipboardTexts(), (Texts{"ne\r", "two\r", "th\r"}));
}

TEST_F(EditingTest, PastingThreeParagraphsSplitsTheParagraphAroundThem) {
  ParagSpec middle{"two"};
  middle.override = true;
  middle.overrideWords[0] = 0x02;
  middle.overrideWords[10] = 3;
  Edit({{"one"}, middle, {"three"}, {"abcd"}}, {"select 0 0 2 5", "copy", "caret 3 2", "paste"});
  // Pasting at 3 2 splits "abcd": "ab" takes the first pasted paragraph, "cd" follows the last,
  // and "two" stands between them as a paragraph of its own. The caret ends after "three", at
  // character 5 of paragraph 5.
  EXPECT_EQ(Paragraphs(), (Texts{"one", "two", "three", "abone", "two", "threecd"}));
  EXPECT_EQ(Caret(), (TLayPos{5, 5}));
  // Paragraph 4 is the pasted "two"; its alignment override has come along with it.
  ASSERT_FALSE(story().LoadParag(4));
  EXPECT_NE(story().GetOverrideOffset(), 0);
  EXPECT_EQ(host.ClipboardTexts(), (Texts{"one\r", "two\r", "three\r"}));
}

TEST_F(EditingTest, PastedRunsFieldsAndPageNumbersKeepTheirMeaning) {
  // Bold pasted into bold stays bold; a field keeps its id and shown length at its new place.
  ParagSpec source{"xB[Date]"};
  source.runs = {Bold(1, 2), Field(2, 1, 6)};
  ParagSpec target{"bold"};
  target.runs = {Bold(0, 4)};
  // Characters 1 to 8 are the bold "B" and the whole field. Pasted at 2, the "B" lands on 2 and
  // the field on 3 to 9, which makes 11 characters in all.
  Edit({source, target}, {"select 0 1 0 8", "copy", "caret 1 2", "paste"});
  EXPECT_EQ(Paragraphs()[1], "boB[Date]ld");
  const std::vector<StoredRun> runs = RunsOf(1);
  bool fieldFound = false;
  for (const StoredRun& run : runs) {
    if (run.mask & 0x800) {
      EXPECT_EQ(run.first, 3);
      EXPECT_EQ(run.fieldID, 1);
      EXPECT_EQ(run.fieldLength, 6);
      fieldFound = true;
    }
  }
  // The loop compares nothing when no run carries the field bit, so the flag makes a lost field
  // fail.
  EXPECT_TRUE(fieldFound);
  for (UInt16 k = 0; k < 11; ++k) {
    if (k >= 3 && k < 9) continue;  // the field's text
    ASSERT_TRUE(story().GetStyleAt(k)) << k;
    EXPECT_EQ(story().GetCurrStyle().face, 1) << k;
  }
  // Page numbers in all five formats.
  for (SInt16 stored = 1; stored <= 5; ++stored) {
    ParagSpec page{"a1b"};
    // A page number is a run over one character with mask 0x400. It has no field id or field
    // length, and its format is the last value.
    page.runs = {StoredRun{1, 2, 0x400, {}, -1, -1, stored}};
    Edit({page, {"xy"}}, {"select 0 1 0 2", "copy", "caret 1 1", "paste"});
    ASSERT_TRUE(story().LoadParag(1) == false);
    ASSERT_TRUE(story().GetStyleAt(1)) << stored;
    EXPECT_EQ(story().GetCurrStyle().pageFormat, stored);
  }
}

// ---- Sheets, override and tab blocks
// -------------------------------------------------------------

TEST_F(EditingTest, OverrideAndTabBlocksMoveWhatFollowsThem) {
  ParagSpec p{"abc"};
  p.tabs = true;
  p.runs = {Bold(0, 1)};
  Lay({p});
  ASSERT_FALSE(story().LoadParag(0));
  EXPECT_EQ(story().GetTabOffset(), 8);
  const UInt16 chars = story().GetCharOffset();
  story().InsertTLPI();
  // The override block is 22 bytes long, eleven words, and goes in before the tab block: the tabs
  // move from 8 to 30 and the characters by the same 22. Runs hold character positions, not byte
  // offsets, so they stay as they are.
  EXPECT_EQ(story().GetTabOffset(), 30);
  EXPECT_EQ(story().GetCharOffset(), chars + 22);
  EXPECT_EQ(RunsInWork(story()), std::vector<StoredRun>{Bold(0, 1)});
  story().DeleteTLPI();
  EXPECT_EQ(story().GetTabOffset(), 8);
  EXPECT_EQ(story().GetCharOffset(), chars);
  story().DeleteTAB();
  // The tab block takes 66 bytes; once it is deleted, the characters move up by that much.
  EXPECT_EQ(story().GetCharOffset(), chars - 66);
  EXPECT_EQ(Paragraphs(), Texts{"abc"});
}

TEST_F(EditingTest, SheetsAndStepLeadingOfSelectedParagraphs) {
  ParagSpec kept{"b"};
  kept.override = true;
  kept.overrideWords[0] = 0x02;
  kept.overrideWords[10] = 3;
  Lay({{"a"}, kept, {"c"}});
  // With this flag set, the sheet goes to all three paragraphs without a selection. It is cleared
  // again so that the later calls act on the caret's paragraph.
  host.doc.selAll = true;
  story().SetSheet(4);
  host.doc.selAll = false;
  for (SInt32 i = 0; i < 3; ++i) {
    ASSERT_FALSE(story().LoadParag(i));
    EXPECT_EQ(be::GetS32(story().GetParagBlock()), 4);
  }
  ASSERT_FALSE(story().LoadParag(1));
  // Changing the sheet keeps the paragraph's own alignment.
  EXPECT_NE(story().GetOverrideOffset(), 0);

  ParagSpec stepped{"s"};
  stepped.override = true;
  // Bit 0x400 marks the step leading, whose value is word 6, so byte 12 in the comparison at the
  // end.
  stepped.overrideWords[0] = 0x400;
  stepped.overrideWords[6] = 3;
  Lay({stepped});
  host.SetCaret(TLayPos{0, 0});
  story().SetStepLeading(2);
  ASSERT_FALSE(story().LoadParag(0));
  // With the value 2 the paragraph needs no step leading override. That was the only bit in the
  // mask, so the whole block goes; the value 4 makes a new one.
  EXPECT_EQ(story().GetOverrideOffset(), 0);
  story().SetStepLeading(4);
  ASSERT_FALSE(story().LoadParag(0));
  ASSERT_NE(story().GetOverrideOffset(), 0);
  const uint8_t* o = story().GetParagBlock() + story().GetOverrideOffset();
  EXPECT_EQ(be::GetU16(o), 0x400);
  EXPECT_EQ(be::GetS16(o + 12), 4);
}

// ---- Tool-bar status ---------------------------------------------------------------------------

TEST_F(EditingTest, TheStatusShowsTheCaretsStyleAndWhatASelectionHasInCommon) {
  ParagSpec p{"abcd"};
  // a bold, b bold italic, c and d plain.
  p.runs = {Bold(0, 1), StoredRun{1, 2, 0x20, {3}}};
  Lay({p});
  host.SetCaret(TLayPos{0, 2});
  story().SetToolBar(0xFFFF);
  EXPECT_EQ(host.tool.shown.chars.face, 3) << "after the bold italic character";
  // The face shown is the bits that the selected characters share: bold and bold italic give 1 & 3
  // = 1. Two plain characters share no bits and show -1111, while a single plain one shows its own
  // 0.
  struct Case {
    UInt16 from, to;
    SInt16 face;
  } cases[] = {{0, 2, 1}, {0, 3, -1111}, {2, 4, -1111}, {2, 3, 0}};
  for (const Case& c : cases) {
    host.Select(TLayPos{0, c.from}, TLayPos{0, c.to});
    story().SetSelectToolBar();
    EXPECT_EQ(host.tool.shown.chars.face, c.face) << c.from << "-" << c.to;
  }
  // Paragraph values that differ are marked.
  ParagSpec centred{"x"};
  centred.sheet = 2;
  centred.override = true;
  centred.overrideWords[0] = 0x02;
  centred.overrideWords[10] = 2;
  Lay({{"a"}, centred});
  host.Select(TLayPos{0, 0}, TLayPos{1, 1});
  story().SetSelectToolBar();
  // The sheets 0 and 2 differ, which shows as -1, and differing alignments show as 0.
  EXPECT_EQ(host.tool.shown.number, -1);
  EXPECT_EQ(host.tool.shown.parag.alignment, 0);
  // Anchors that examine no character leave the accumulators unseen.
  host.frame.data.selStart = TLayPos{0, 1};
  // The end is written before the start straight into the frame's data, so the walk over the
  // selection meets no character and the starting values -200 and -2000 are what is shown.
  host.frame.data.selEnd = TLayPos{0, 0};
  host.frame.data.selectText = true;
  story().SetSelectToolBar();
  EXPECT_EQ(host.tool.shown.chars.size, -200);
  EXPECT_EQ(host.tool.shown.chars.font, -200);
  EXPECT_EQ(host.tool.shown.chars.tracking, -2000);
}

TEST_F(EditingTest, TheStatusOfAMixedSelectionMarksEveryValueThatDiffers) {
  // "abcdefg": ab in font 3 at 18 points; c in colour 4, shade 50, tracking 5; d superscript,
  // baseline -3, effect 1; f in font 4. The sheet "Normal" gives font 21, 12 points, colour 16,
  // shade 100 and 0 elsewhere. "hi" has a left indent of 10 and a first indent of 20;
  // "[Date]x" starts with a date field.
  ParagSpec styled{"abcdefg"};
  // A run's values follow the order of its mask bits, so font and size are {3, 18}. Characters e
  // and g have no run and take the sheet's values.
  styled.runs = {StoredRun{0, 2, UInt16(kRunFont | kRunSize), {3, 18}},
                 StoredRun{2, 3, UInt16(kRunColor | kRunShade | kRunTracking), {4, 50, 5}},
                 StoredRun{3, 4, UInt16(kRunSuperSub | kRunBaseline | kRunEffect1), {-1, -3, 1}},
                 StoredRun{5, 6, kRunFont, {4}}};
  ParagSpec indented{"hi"};
  indented.override = true;
  // Bit 0x40 marks the left indent in word 2, and 0x100 the first indent in word 4.
  indented.overrideWords[0] = 0x40 | 0x100;
  indented.overrideWords[2] = 10;
  indented.overrideWords[4] = 20;
  ParagSpec field{"[Date]x"};
  field.runs = {Field(0, 1, 6)};
  Lay({styled, indented, field});
  // The item is looked up rather than written as a number, since it depends on the field catalogue
  // and its sorting.
  const SInt16 date = SInt16(FieldID2MenuItem(1, 0, kViewSort));
  // Marks: -1 or -1111 by value, -100 for super- and subscript; the face is the bits common to
  // every character, -1111 when none (plain characters share none); an effect that differs
  // shows none. Values in the order of TChars: superSub, smallCaps, font, size, face, colour,
  // shade, kerning, tracking, baseline, effect 1, effect 2.
  using Chars = std::array<SInt16, 12>;
  struct Case {
    std::array<UInt16, 4> range;  // the first paragraph and character, the end's
    Chars chars;
    std::array<SInt16, 3> others;  // left indent, first indent, field item
  } cases[] = {
      // ab: the run's font and size.
      {{0, 0, 0, 2}, {0, 0, 3, 18, -1111, 16, 100, 0, 0, 0, 0, 0}, {0, 0, -1111}},
      // bc: a run's font, then the sheet's, is the plain mark.
      {{0, 1, 0, 3}, {0, 0, -1, -1, -1111, -1, -1, 0, -1111, 0, 0, 0}, {0, 0, -1111}},
      // ef: the sheet's font, then a run's, is the wide mark.
      {{0, 4, 0, 6}, {0, 0, -1111, 12, -1111, 16, 100, 0, 0, 0, 0, 0}, {0, 0, -1111}},
      // efg: the wide mark turns plain at a character in the sheet's font.
      {{0, 4, 0, 7}, {0, 0, -1, 12, -1111, 16, 100, 0, 0, 0, 0, 0}, {0, 0, -1111}},
      // d: one character's own values.
      {{0, 3, 0, 4}, {-1, 0, 21, 12, 0, 16, 100, 0, 0, -3, 1, 0}, {0, 0, -1111}},
      // de: superscript, baseline and effect differ.
      {{0, 3, 0, 5}, {-100, 0, 21, 12, -1111, 16, 100, 0, 0, -1111, 0, 0}, {0, 0, -1111}},
      // g to h: the indents differ.
      {{0, 6, 1, 1}, {0, 0, 21, 12, -1111, 16, 100, 0, 0, 0, 0, 0}, {-1, -1, -1111}},
      // The whole field: its menu item.
      {{2, 0, 2, 6}, {0, 0, 21, 12, -1111, 16, 100, 0, 0, 0, 0, 0}, {0, 0, date}},
      // More than the field: no item.
      {{2, 0, 2, 7}, {0, 0, 21, 12, -1111, 16, 100, 0, 0, 0, 0, 0}, {0, 0, -1111}},
  };
  for (const Case& c : cases) {
    host.Select(TLayPos{c.range[0], c.range[1]}, TLayPos{c.range[2], c.range[3]});
    story().SetSelectToolBar();
    const TSheetStruct& shown = host.tool.shown;
    const TChars& k = shown.chars;
    const Chars chars = {k.superSub, k.smallCaps, k.font,     k.size,     k.face,    k.color,
                         k.shade,    k.kerning,   k.tracking, k.baseline, k.effect1, k.effect2};
    // The arrays are compared whole, so a value that changes by mistake shows up even in cases
    // aimed at another one.
    const std::array<SInt16, 3> others = {shown.parag.leftIndent, shown.parag.firstIndent,
                                          host.tool.fieldItem};
    const std::string what = ::testing::PrintToString(c.range);
    EXPECT_EQ(chars, c.chars) << what;
    EXPECT_EQ(others, c.others) << what;
    // The three paragraphs keep sheet 0, so the number stays 0 even for the selection that crosses
    // from one to the next.
    EXPECT_EQ(shown.number, 0) << what;
  }
}

TEST_F(EditingTest, TheCaretsFieldItemComesFromTheCharacterAfterIt) {
  ParagSpec p{"[Date]xy"};
  p.runs = {Field(0, 1, 6)};
  Lay({p});
  const SInt16 item = SInt16(FieldID2MenuItem(1, 0, kViewSort));
  // If the field had no menu item, the first two cases would expect the same value as the last two
  // and prove nothing.
  ASSERT_NE(item, -1111);
  struct Case {
    UInt16 caret;
    SInt16 item;
  } cases[] = {{0, item}, {3, item}, {6, -1111}, {8, -1111}};
  // The field fills 0 to 6. At 6 the next character is "x" and at 8 it is the carriage return, so
  // neither shows an item, although 6 is right behind the field.
  for (const Case& c : cases) {
    host.SetCaret(TLayPos{0, c.caret});
    story().SetToolBar(0xFFFF);
    EXPECT_EQ(host.tool.fieldItem, c.item) << c.caret;
  }
}

TEST_F(EditingTest, PendingChangesAreTheToolsValuesThatDifferFromTheSheet) {
  Lay(std::string("abc"));
  // The tool starts as an exact copy of the paragraph's sheet, so there is nothing pending until a
  // value is changed.
  host.doc.sheets.GetSheetStruct1(0, host.tool.values);
  host.tool.hasValues = true;
  SInt16 values[12] = {};
  ASSERT_FALSE(story().LoadParag(0));
  EXPECT_EQ(story().GetAddStChanges(1, values), 0);
  host.tool.values.chars.size = 30;
  // The returned mask names the changed values, and the values themselves are packed from index 0:
  // size alone gives 0x40 and puts 30 in the first place.
  EXPECT_EQ(story().GetAddStChanges(1, values), 0x40);
  EXPECT_EQ(values[0], 30);
  // Typing takes them: the typed character gets the size.
  Edit({{"abc"}}, {"caret 0 0", "type z"});
  // Edit() has laid out a new story, so the paragraph must be loaded again before its styles are
  // read.
  ASSERT_FALSE(story().LoadParag(0));
  ASSERT_TRUE(story().GetStyleAt(0));
  EXPECT_EQ(story().GetCurrStyle().size, 30);
  host.tool.hasValues = false;
}

}  // namespace
