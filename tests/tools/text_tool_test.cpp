// The text tool on a real page in a headless window, with the real text engine: frames made by
// clicks and drags and their growth, clicks and drags that select, keys and text undo, page
// numbers and merge fields, the Edit menu and the status records.
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "database/FieldCatalogue.h"
#include "database/MusicFields.h"
#include "database/MusicTrackSource.h"
#include "document/CClipboard.h"
#include "document/CCurrPage.h"
#include "frames/CFText.h"
#include "frames/FrameKinds.h"
#include "framework/Window.h"
#include "platform/MacRoman.h"
#include "platform/Memory.h"
#include "platform/Resources.h"
#include "platform/Scrap.h"
#include "support/StandInPlaylist.h"
#include "support/TextEditingFixture.h"
#include "text/CLTxtMng.h"
#include "text/TFindText.h"
#include "tools/CTextCaret.h"
#include "tools/CTextTool.h"
#include "tools/ToolFactory.h"

namespace {

// One command serves both directions: sent again straight after an undo, it redoes.
constexpr CommandT kUndoCommand = 11;

// Helpers over the shared text fixture. Input is posted to the headless event queue and then run,
// so it takes the application's own event path. Throughout, a Point gives v before h and a Rect
// gives top, left, bottom, right.
class TextTool : public testsupport::TextEditing {
 protected:
  // `count` clicks in quick succession at a page point.
  void Click(Point page, int count = 1) {
    // The clicks are posted before any is handled, so no clock time passes between them. The 100
    // ticks afterwards keep the next call's first click from counting as a continuation of this
    // one.
    for (int i = 0; i < count; ++i) Headless().PostClick(GlobalOfPage(page));
    RunInput();
    clock_testing::AdvanceTicks(100);
  }
  // Gives the Undo menu item's text, or an empty string when no tool owns an undo or the owner has
  // nothing to offer.
  std::string UndoItem() {
    Str255 name;
    DocumentTool* owner = doc->GetUndoOwner();
    if (!owner || !owner->GetMenuStatus(name)) return "";
    return std::string(reinterpret_cast<char*>(name + 1), name[0]);
  }
  Rect PageRect(CFUndef* frame) {
    Rect r;
    frame->GetRect(&r, 0, 0);
    return r;
  }
  // The selection is read from the edited frame's own data, so a frame must be in editing when
  // this is called.
  TLayPos SelStart() { return Edited()->GetTextData().selStart; }
  TLayPos SelEnd() { return Edited()->GetTextData().selEnd; }
};

// A click gives a frame that widens as text is typed, until Tab fixes it. A drag gives one of
// fixed size, even where a side had to be widened to the minimum.
TEST_F(TextTool, AClickMakesAGrowingFrameADragKeepsItsSizeAShortSideIsWidened) {
  Click(Point{20, 20});
  CFText* clicked = Edited();
  ASSERT_NE(clicked, nullptr);
  EXPECT_EQ(PageRect(clicked), (Rect{20, 20, 42, 38})) << "18 by 22 points at the click";
  EXPECT_TRUE(clicked->GrowsWithText());
  Type("Hello world");
  EXPECT_EQ(Text(), "Hello world");
  const Rect grown = PageRect(clicked);
  EXPECT_GT(grown.right - grown.left, 18) << "the frame widened with its text";
  Key(kTabChar);
  EXPECT_FALSE(clicked->GrowsWithText()) << "Tab stops the growth";

  // The drag's tracker widens a side short of 18 by 22 points to it, so only a click grows.
  struct Case {
    const char* name;
    Point from, to;
    Rect made;
  };
  // The rows lie on separate parts of the page, so no drag begins on a frame made earlier. The
  // second row is one point over both minimums and stays as drawn. In the third, top 50 plus the
  // minimum of 22 gives the bottom of 72.
  const std::vector<Case> cases = {
      {"30 wide, 25 high: made at its size", {50, 60}, {75, 90}, {50, 60, 75, 90}},
      {"19 wide, 23 high: made at its size", {50, 100}, {73, 119}, {50, 100, 73, 119}},
      {"40 wide, 10 high: 22 high", {50, 130}, {60, 170}, {50, 130, 72, 170}},
      {"10 wide, 40 high: 18 wide", {20, 200}, {60, 210}, {20, 200, 60, 218}},
  };
  for (const Case& c : cases) {
    const SInt16 before = doc->GetCurrPage()->GetFrameCount();
    Drag(c.from, c.to);
    EXPECT_EQ(doc->GetCurrPage()->GetFrameCount(), before + 1) << c.name;
    ASSERT_NE(Edited(), nullptr) << c.name;
    EXPECT_EQ(PageRect(Edited()), c.made) << c.name;
    EXPECT_FALSE(Edited()->GrowsWithText()) << c.name;
  }
}

TEST_F(TextTool, AMoveKeepsAFramesGrowthAndAHandleResizeStopsIt) {
  Click(Point{20, 20});
  CFText* frame = Edited();
  ASSERT_NE(frame, nullptr);
  ASSERT_TRUE(frame->GetTextData().lines.GetCount() > 0);
  Type("Hello there");
  const Rect grown = PageRect(frame);
  // The band is grabbed 10 points from the left corner, so a narrow frame could put a handle there
  // and turn the move into a resize.
  ASSERT_GE(grown.right - grown.left, 30) << "room between the handles of the top edge";
  // The band inside the frame's top edge, between two handles, moves it.
  const Point band{SInt16(grown.top + 1), SInt16(grown.left + 10)};
  // With the text tool, a drag that missed the band would start a new frame; the count tells the
  // two apart.
  const SInt16 frames = doc->GetCurrPage()->GetFrameCount();
  Drag(band, Point{SInt16(band.v + 10), SInt16(band.h + 10)});
  EXPECT_EQ(doc->GetCurrPage()->GetFrameCount(), frames) << "the band's drag makes no frame";
  EXPECT_EQ(Edited(), frame);
  EXPECT_TRUE(frame->GrowsWithText()) << "a move keeps the growth";
  // The handle furthest down and right resizes it.
  Point corner{-32768, -32768};
  // The handle with the largest v + h is the bottom right one. Starting from -32768 in both lets
  // the first handle win whatever its place, and the sums are taken as int, so they cannot
  // overflow.
  for (SInt16 handle = 1; handle <= frame->GetPlace().handleCount; ++handle) {
    Point p;
    frame->GetResizePoint(&p, handle);
    if (p.v + p.h > corner.v + corner.h) corner = p;
  }
  // The handle's point comes back scaled while Drag takes page points, so the scale is taken out
  // first.
  doc->UnscalePoint(&corner);
  Drag(corner, Point{SInt16(corner.v + 20), SInt16(corner.h + 30)});
  EXPECT_GT(PageRect(frame).right - PageRect(frame).left, 30);
  EXPECT_FALSE(frame->GrowsWithText()) << "a handle resize stops the growth";
}

TEST_F(TextTool, ArrowKeysMakeNoUndoRecordAndThreeTypedCharactersUndoInOneStep) {
  FrameWith("");
  // The arrow key comes before any typing, so a record it made could not be mistaken for one made
  // by a character.
  Key(kLeftArrowChar, kVKLeftArrow);
  EXPECT_FALSE(Tool().HasTextUndo()) << "an arrow key records nothing";
  Type("abc");
  EXPECT_EQ(UndoItem(), "Undo Typing");
  // The first command takes back all three characters, which shows they share one record, and the
  // second brings them back together.
  doc->ObeyCommand(kUndoCommand, nullptr);
  EXPECT_EQ(Text(), "") << "the snapshot was taken before the first character";
  EXPECT_EQ(UndoItem(), "Redo Typing");
  doc->ObeyCommand(kUndoCommand, nullptr);
  EXPECT_EQ(Text(), "abc");
}

// After "ab" is undone the record stands ready to redo. Typing "cd" must replace it with a new one
// whose snapshot is the empty text. Undo then gives the empty text and Redo gives "cd"; a record
// kept from before would bring back "ab".
TEST_F(TextTool, TypingAfterAnUndoStartsAFreshRecordAndNeverLosesTheNewText) {
  FrameWith("ab");
  doc->ObeyCommand(kUndoCommand, nullptr);
  EXPECT_EQ(Text(), "");
  Type("cd");
  EXPECT_EQ(Text(), "cd");
  EXPECT_EQ(UndoItem(), "Undo Typing") << "the edit ended the redo";
  doc->ObeyCommand(kUndoCommand, nullptr);
  EXPECT_EQ(Text(), "");
  doc->ObeyCommand(kUndoCommand, nullptr);
  EXPECT_EQ(Text(), "cd") << "Redo brings the new text back, not the old";
}

TEST_F(TextTool, MultipleClicksSelectAWordALineAndAParagraph) {
  // A narrow frame: the first paragraph takes two lines.
  CFText* frame = FrameWith("alpha beta gamma delta\repsilon", Rect{10, 10, 70, 90});
  ASSERT_NE(frame, nullptr);
  // A copy, so the points and expected positions come from the layout as it was before any click.
  const std::vector<TTextLayout> lines = frame->GetTextData().lines.Items();
  ASSERT_GE(lines.size(), 3u);
  ASSERT_EQ(lines[1].paragraph, 0) << "the first paragraph wraps";
  // Two points above leftV falls within the first line. From its left edge, 40 points reach into
  // "beta" and 31 hit the space before it.
  const Point inBeta{SInt16(lines[0].leftV - 2), SInt16(lines[0].leftH + 40)};
  const Point onSpace{SInt16(lines[0].leftV - 2), SInt16(lines[0].leftH + 31)};
  struct Case {
    const char* name;
    Point at;
    int clicks;
    TLayPos start, end;
  };
  // A line selection stops before the line's last character, so a line of 11 characters starting
  // at 0 would end at 10. In the text, "beta" runs from 6 to 10, and the first paragraph has 22
  // characters before its return, which is left out too.
  const UInt16 lineEnd = UInt16(lines[0].first + lines[0].count - 1);
  for (const Case& c : {Case{"word", inBeta, 2, {0, 6}, {0, 10}},
                        Case{"line", inBeta, 3, {0, 0}, {0, lineEnd}},
                        Case{"paragraph", inBeta, 4, {0, 0}, {0, 22}}}) {
    // Each case makes its clicks in one call, so the count of that call alone decides between
    // word, line and paragraph.
    Click(c.at, c.clicks);
    EXPECT_TRUE(Story().HasSelection()) << c.name;
    EXPECT_EQ(SelStart(), c.start) << c.name;
    EXPECT_EQ(SelEnd(), c.end) << c.name;
  }
  EXPECT_TRUE(ScreenIsClean("selection highlight"));
  Click(onSpace, 2);
  EXPECT_FALSE(Story().HasSelection()) << "a double click on a space leaves a caret";
  EXPECT_TRUE(doc->GetTextCaret()->IsActive());
}

// Both drags join the same two points, 15 and 60 from the line's left edge. The start must come
// out before the end whichever point the mouse went down on.
TEST_F(TextTool, ABackwardDragSelectsWhatTheForwardDragDoes) {
  CFText* frame = FrameWith("one two three four five");
  const TTextLayout line = frame->GetTextData().lines.Items().front();
  const Point a{SInt16(line.leftV - 2), SInt16(line.leftH + 15)};
  const Point b{SInt16(line.leftV - 2), SInt16(line.leftH + 60)};
  Drag(a, b);
  ASSERT_TRUE(Story().HasSelection());
  const TLayPos start = SelStart(), end = SelEnd();
  // A single click clears the first selection, so the second drag cannot pass on what the first
  // one left.
  Click(Point{SInt16(line.leftV - 2), SInt16(line.leftH + 5)});
  EXPECT_FALSE(Story().HasSelection());
  Drag(b, a);
  EXPECT_EQ(SelStart(), start);
  EXPECT_EQ(SelEnd(), end);
  Click(Point{SInt16(line.leftV - 2), SInt16(line.leftH + 5)});
  EXPECT_TRUE(ScreenIsClean("drag highlight removed"));
}

TEST_F(TextTool, SelectAllTogglesAndAPasteOverASelectionIsOneStep) {
  // The clipboard keeps its data in this swap file. Both are locals, so the file is declared first
  // to outlive the clipboard, and the global clipboard pointer is cleared before either goes.
  CTFileMng clipSwap;
  Str255 name = {9, 'T', 'e', 'x', 't', ' ', 'c', 'l', 'i', 'p'};
  ASSERT_EQ(clipSwap.CreateTFile(name), CTFileMng::kReady);
  ClearCurrentScrap();
  CClipboard clipboard(&clipSwap);
  SetClipboard(&clipboard);
  FrameWith("hello");
  doc->ObeyCommand(cmd_SelectAll, nullptr);
  EXPECT_TRUE(doc->GetSelAll());
  doc->ObeyCommand(cmd_Copy, nullptr);
  // Copy leaves everything selected. Turning the selection off matters here, as typing over it
  // would replace "hello" instead of adding to it.
  doc->ObeyCommand(cmd_SelectAll, nullptr);
  EXPECT_FALSE(doc->GetSelAll()) << "the second Select All turns it off";
  Story().PlaceCaret(TLayPos{0, 5});
  Type(" world");
  ASSERT_EQ(Text(), "hello world");
  Click(Point{SInt16(Edited()->GetTextData().lines.Items().front().leftV - 2), 12});
  doc->ObeyCommand(cmd_SelectAll, nullptr);
  // The paste removes the selected "hello world" and inserts "hello"; the removal and the
  // insertion must lie in the same undo record.
  doc->ObeyCommand(cmd_Paste, nullptr);
  EXPECT_EQ(Text(), "hello");
  doc->ObeyCommand(kUndoCommand, nullptr);
  EXPECT_EQ(Text(), "hello world") << "one Undo takes the whole paste back";
  SetClipboard(nullptr);
  ClearCurrentScrap();
}

TEST_F(TextTool, PageNumbersFollowTheFormatAndReadADashOnThePasteboard) {
  FrameWith("", Rect{10, 10, 40, 90});
  // The commands run from 21001 by format, 0 to 4. This frame lies on no page, so there is no
  // number to show and a dash stands in for it.
  doc->ObeyCommand(21001, nullptr);
  EXPECT_EQ(Text(), "- ") << "a frame on the pasteboard";
  Tool().UnselectFrame(0);
  // Thirteen pages added to the first give a page 14. That number reads differently in each
  // format: 14, XIV, xiv, and N or n as the fourteenth letter.
  doc->AddPage(1, 13, 0, 0);
  ASSERT_EQ(doc->GoToPage(14), 0);
  ASSERT_EQ(doc->GetCurrPage(0), 14);
  // The page's place on the pasteboard is looked up, and the frame set 5 points inside it, so that
  // the frame belongs to page 14.
  const Rect paper = doc->GetState().pageSlot[0];
  struct Case {
    SInt16 format;
    const char* text;
  };
  FrameWith("", Rect{SInt16(paper.top + 5), SInt16(paper.left + 5), SInt16(paper.top + 40),
                     SInt16(paper.left + 120)});
  for (const Case& c : {Case{0, "14 "}, Case{1, "XIV "}, Case{2, "xiv "}, Case{3, "N "},
                        Case{4, "n "}}) {
    doc->ObeyCommand(CommandT(21001 + c.format), nullptr);
    EXPECT_EQ(Text(), c.text) << c.format;
    // The paragraph has to be loaded and the style at position 0 fetched before GetCurrStyle
    // describes the inserted number. Format 1, for example, is stored as 2.
    Story().LoadParag(0);
    ASSERT_TRUE(Story().GetStyleAt(0)) << c.format;
    EXPECT_EQ(Story().GetCurrStyle().pageFormat, c.format + 1) << "stored as format + 1";
    // The number is deleted before the next format, so each comparison sees one insertion alone.
    doc->ObeyCommand(cmd_SelectAll, nullptr);
    Key(kBackspaceChar, kVKDelete);
    ASSERT_EQ(Text(), "") << c.format;
  }
}

// The same call sets two different attributes: kerning at a caret and tracking over a selection.
// The status record reports either one in its tracking field, so the attributes are read as well
// to tell them apart.
TEST_F(TextTool, SetTrackingReportsKerningWithACaretAndTrackingOverASelection) {
  FrameWith("spacing");
  doc->SetTracking(7);
  StatusTool2 status;
  Tool().GetStatusTool2(status);
  EXPECT_EQ(status.tracking, 7);
  EXPECT_EQ(Tool().GetTextAttributes().chars.kerning, 7);
  doc->ObeyCommand(cmd_SelectAll, nullptr);
  doc->SetTracking(12);
  Tool().GetStatusTool2(status);
  EXPECT_EQ(status.tracking, 12);
  EXPECT_EQ(Tool().GetTextAttributes().chars.tracking, 12);
}

TEST_F(TextTool, AStoryOfOverAThousandParagraphsGetsNoUndoRecord) {
  FrameWith("");
  std::string many;
  // Each "x" with its return makes one paragraph, which takes the story past kMaxUndoParagraphs.
  // The assertion below guards that, should the limit be raised.
  for (int i = 0; i < 1001; ++i) many += "x\r";
  Handle text = NewHandle(SInt32(many.size()));
  std::memcpy(*text, many.data(), many.size());
  Story().ImportText(text, 0);
  DisposeHandle(text);
  ASSERT_GT(Story().GetCount(), CTextTool::kMaxUndoParagraphs);
  // Drops whatever record the set-up left, so that one found after the key could only come from
  // that key.
  Tool().ClearUndo();
  Type("y");
  EXPECT_FALSE(Tool().HasTextUndo());
  EXPECT_EQ(UndoItem(), "");
}

TEST_F(TextTool, TheCaretBlinksInExclusiveOrAndLeavesNoTrace) {
  FrameWith("caret");
  CTextCaret* caret = doc->GetTextCaret();
  ASSERT_TRUE(caret->IsActive());
  // Pending drawing is finished first, so what changes on the screen afterwards is the caret's
  // doing.
  host->GetWindow()->UpdatePort();
  // Each round lets one blink interval pass and then runs an idle event, which is what draws or
  // removes the caret.
  for (int i = 0; i < 3; ++i) {
    clock_testing::AdvanceTicks(CTextCaret::kBlinkTicks);
    ProcessOneEvent(0);
  }
  EXPECT_GT(caret->GetDrawnHeight(), 0);
  Tool().DeactivateCursor();
  EXPECT_TRUE(ScreenIsClean("caret stopped"));
}

// Negative values are steps and not sizes: -1 sets the leading one above the spacing of the
// caret's line and -2 one below it. With a spacing of 14, -1 would set 15.
TEST_F(TextTool, ANegativeLeadingStepsFromTheCaretLinesSpacing) {
  CFText* frame = FrameWith("lead");
  const auto spacing = [&] {
    const TTextLayout line = frame->GetTextData().lines.Items().front();
    return SInt16(line.height + line.descent);
  };
  const SInt16 before = spacing();
  Tool().SetLeading(-1);
  EXPECT_EQ(Tool().GetTextAttributes().parag.leading, before + 1);
  // Measured again, because the first step has changed the spacing that the second one starts
  // from.
  const SInt16 now = spacing();
  Tool().SetLeading(-2);
  EXPECT_EQ(Tool().GetTextAttributes().parag.leading, now - 1);
}

TEST_F(TextTool, AMergeFieldInsertsItsNameOrOneSpaceForAnEmptyValueAndBeepsInsideAField) {
  CFText* frame = FrameWith("");
  unsigned char name[256];
  // The expected name is asked of the field catalogue rather than written out, so the test follows
  // the catalogue's wording.
  BaseFieldID2Name(SInt16(MenuItem2FieldID(1, 0, kViewMerge)), name, false, true);
  const std::string fieldName(reinterpret_cast<char*>(name + 1), name[0]);
  Tool().InsertField(1);
  const std::string inserted = Text();
  EXPECT_NE(inserted.find(fieldName), std::string::npos) << inserted;
  // Position 1 lies within the inserted name. A field cannot be put inside another, so the tool
  // beeps and the text must stay as it was.
  Story().PlaceCaret(TLayPos{0, 1});
  const long beeps = Headless().BeepCount();
  Tool().InsertField(2);
  EXPECT_EQ(Headless().BeepCount(), beeps + 1) << "inside a field";
  EXPECT_EQ(Text(), inserted);

  Tool().UnselectFrame(0);
  frame = FrameWith("", Rect{70, 10, 95, 150});
  // With this set the frame shows field values instead of field names.
  frame->GetPlace().showBaseValues = 1;
  Tool().InsertField(1);
  EXPECT_EQ(Text(), " ") << "no record to preview: an empty value is one space";
}

// Without a frame the records carry the tool's own settings for new text. Once a frame is edited
// they carry that frame's: 120 - 20 gives the width of 100 and 50 - 10 the height of 40.
TEST_F(TextTool, TheStatusRecordsDescribeTheToolWithoutAFrameAndTheFrameWhileEditing) {
  StatusTool1 frameStatus;
  StatusTool2 textStatus;
  Tool().GetStatusTool1(frameStatus);
  Tool().GetStatusTool2(textStatus);
  EXPECT_EQ(frameStatus.fieldItem, CTextTool::kNoFieldItem);
  EXPECT_EQ(frameStatus.textColor, 16);
  EXPECT_EQ(textStatus.font, 21);
  EXPECT_EQ(textStatus.size, 12);
  EXPECT_EQ(textStatus.alignment, 1);
  FrameWith("x", Rect{10, 20, 50, 120});
  Tool().GetStatusTool1(frameStatus);
  EXPECT_EQ(frameStatus.w, 100) << "the frame's width, not the tool's default";
  EXPECT_EQ(frameStatus.h, 40);
}

// Choosing another tool makes the text tool let go of its frame. On its return it takes over the
// single frame selected with the arrow tool, and the typed character shows where the caret was
// put.
TEST_F(TextTool, TheArrowToolsOneSelectedTextFrameIsEditedWhenTheTextToolIsChosen) {
  CFText* frame = FrameWith("handed");
  doc->SetCurrTool(kArrowTool, 0);
  EXPECT_EQ(Tool().GetTextFrame(), nullptr);
  doc->GetTool(kArrowTool)->SetSelected1Frame(frame, 0);
  doc->SetCurrTool(kTextTool, 0);
  EXPECT_EQ(Tool().GetTextFrame(), frame);
  Type("!");
  EXPECT_EQ(Text(), "handed!") << "the caret went to the end of the text";
}

TEST_F(TextTool, AClickIntoAnEmptyFrameAtAChainsEndEditsTheLastFrameWithText) {
  CFText* first = FrameWith("short", Rect{10, 10, 40, 120});
  Drag(Point{60, 10}, Point{90, 120});
  CFText* second = Edited();
  ASSERT_NE(second, first);
  Tool().UnselectFrame(0);
  CFrames& frames = *doc->GetFrames();
  // The second frame is linked behind the first, then given the same text number, and the chain is
  // laid out last so that it sees both changes. "short" fits in the first frame, which leaves the
  // second empty.
  ASSERT_EQ(frames.CorrectLinkTextInsertFrame1(first->GetFrameNumber(), second->GetFrameNumber()),
            0);
  second->SetTextNumber(first->GetPlace().textNumber);
  frames.FrameSuperTMain(first->GetFrameNumber(), 1);
  // The point lies inside the second frame, whose top left is 60, 10 and bottom right 90, 120.
  Click(Point{75, 60});
  EXPECT_EQ(Edited(), first) << "the empty frame at the chain's end hands the caret back";
}

TEST_F(TextTool, KeysWaitingInTheQueueAreLaidOutOnceAfterTheLast) {
  CFText* frame = FrameWith("a");
  TextFrameData& data = frame->GetTextData();
  // These two wait in the queue while Key handles 'b' ahead of them, which is why the text ends as
  // "abcd".
  Headless().PostKeyDown('c', 0);
  Headless().PostKeyDown('d', 0);
  data.relayoutMark = 1;  // as drawing leaves it
  Key('b');
  EXPECT_EQ(data.relayoutMark, 1) << "two keys wait: no layout yet";
  // Handles 'c' and 'd'. With nothing waiting behind 'd' the layout is made and clears the mark.
  RunInput();
  EXPECT_EQ(data.relayoutMark, 0) << "laid out after the last key";
  EXPECT_EQ(Text(), "abcd");
}

// Home, End, the page keys, Escape, Help and the function keys leave the text, its selection
// and the undo record alone: the story has no use for their control characters.
TEST_F(TextTool, ControlKeysTheStoryDoesNotUseChangeNothing) {
  FrameWith("Page ");
  // Home, End, Help, Page Up, Page Down, Escape and the function keys.
  for (const char c : {1, 4, 5, 11, 12, 27, 16}) {
    SCOPED_TRACE(int(c));
    Story().SetSelection(TLayPos{0, 2}, TLayPos{0, 5});
    Tool().ClearUndo();
    Key(c);
    EXPECT_EQ(Text(), "Page ");
    EXPECT_TRUE(Story().HasSelection()) << "the selection stays";
    EXPECT_FALSE(Tool().HasTextUndo()) << "nothing to undo";
    // An equal start and end remove the selection and leave a caret at the start of the text.
    Story().SetSelection(TLayPos{}, TLayPos{});
    Key(c);
    EXPECT_EQ(Text(), "Page ") << "with a caret";
  }
}

// Typing goes on after an inserted page number or merge field, not in front of it.
TEST_F(TextTool, TypingAfterAnInsertionGoesOnAfterIt) {
  FrameWith("Page ", Rect{10, 10, 40, 150});
  doc->ObeyCommand(21001, nullptr);  // "- " on the pasteboard
  // The caret must stand after both characters of "- ". Left where the insertion began, it would
  // give "Page x- ".
  Type("x");
  EXPECT_EQ(Text(), "Page - x");
  unsigned char name[256];
  BaseFieldID2Name(SInt16(MenuItem2FieldID(1, 0, kViewMerge)), name, true, true);
  // The name is many characters long but goes in as one insertion, so the "y" has to land behind
  // the whole of it.
  Tool().InsertField(1);
  Type("y");
  EXPECT_EQ(Text(), "Page - x" + std::string(reinterpret_cast<char*>(name + 1), name[0]) + "y");
}

TEST_F(TextTool, MusicTrackFieldsInsertTheirNameOrTheTracksValueAndBeepInsideAField) {
  testsupport::StandInPlaylist playlist;
  playlist.tracks.push_back(testsupport::StandInPlaylist::ParseTrack("Blue Moon|The Band|LP|3:02"));
  // The source is a global pointer to the local playlist and is cleared at the end, before the
  // playlist is destroyed.
  SetMusicTrackSource(&playlist);
  CFText* frame = FrameWith("");
  unsigned char name[256];
  iBaseFieldID2Name(iMenuItem2FieldID(1, 0), name, 0, 1);  // laid out with its brackets
  Tool().InsertFieldITunes(1);
  const std::string song(reinterpret_cast<char*>(name + 1), name[0]);
  EXPECT_EQ(Text(), song);
  Story().LoadParag(0);
  ASSERT_TRUE(Story().GetStyleAt(0));
  // The run's style carries the field's number, which is how the text stays a field and not plain
  // characters.
  EXPECT_EQ(Story().GetCurrStyle().fieldID, kMusicFieldSong) << "a merge-field run";
  Story().PlaceCaret(TLayPos{0, 1});
  const long beeps = Headless().BeepCount();
  Tool().InsertFieldITunes(2);
  EXPECT_EQ(Headless().BeepCount(), beeps + 1) << "inside a field";
  EXPECT_EQ(Text(), song);

  Tool().UnselectFrame(0);
  frame = FrameWith("", Rect{70, 10, 95, 150});
  frame->GetPlace().showBaseValues = 1;
  // Item 2 is the second part of the track line above, so the value to expect is "The Band".
  Tool().InsertFieldITunes(2);
  EXPECT_EQ(Text(), "The Band") << "the current track's value";
  SetMusicTrackSource(nullptr);
}

// A copy of the text that cannot be made warns once; later edits try again silently until a
// copy succeeds, which arms the warning again.
TEST_F(TextTool, AFailedUndoCopyWarnsOnceUntilACopySucceeds) {
  FrameWith("");
  // One paragraph of 6000 characters cannot be copied under the 3000 limit set below, while the
  // copy succeeds once the limit is lifted.
  std::string long_paragraph(6000, 'w');
  Handle text = NewHandle(SInt32(long_paragraph.size()));
  std::memcpy(*text, long_paragraph.data(), long_paragraph.size());
  Story().ImportText(text, 0);
  DisposeHandle(text);
  const auto warnings = [] {
    long n = 0;
    // Counts alert 2060 alone, adding 1 for each match, so other alerts shown meanwhile do not
    // disturb the result.
    for (const AlertRequest& alert : HeadlessAlerts().shown) n += alert.alertId == 2060;
    return n;
  };
  const auto failingCopy = [&] {
    // The old record is dropped first so that MakeUndo has to copy again. The limit is lifted
    // right after the call, before the checks allocate memory of their own.
    Tool().ClearUndo();
    SetAllocationLimitForTesting(3000);
    const bool made = Tool().MakeUndo(kUndoText);
    SetAllocationLimitForTesting(-1);
    return made;
  };
  EXPECT_FALSE(failingCopy());
  EXPECT_EQ(warnings(), 1);
  EXPECT_NE(HeadlessAlerts().shown.back().text, "");
  EXPECT_FALSE(failingCopy());
  EXPECT_EQ(warnings(), 1) << "told once";
  Tool().ClearUndo();
  EXPECT_TRUE(Tool().MakeUndo(kUndoText));
  EXPECT_FALSE(failingCopy());
  EXPECT_EQ(warnings(), 2) << "a copy that succeeded arms the warning again";
}

TEST_F(TextTool, TheCursorShowsWhatAClickThereWouldDo) {
  const auto cursor = [](SInt16 id) {
    // Cursors are told apart by address: the one the tool answers with must be the very data of
    // the loaded resource, not an equal copy.
    CursHandle handle = GetCursor(id);
    return handle ? *handle : nullptr;
  };
  const auto cursorAt = [&](Point page) {
    // Gives the number of the cursor shown, or 0 when it is none of the four.
    const Cursor* shown = Tool().GetCurrCursor(ImageOf(page));
    for (SInt16 id : {204, 206, 208, 215})
      if (shown == cursor(id)) return id;
    return SInt16(0);
  };
  EXPECT_EQ(cursorAt(Point{30, 60}), 215) << "no frame edited";
  CFText* frame = FrameWith("cursor", Rect{10, 10, 60, 150});
  // Were the resource not there, cursor() would give null, and a null answer from the tool would
  // then match it.
  ASSERT_NE(cursor(206), nullptr);
  const Rect r = PageRect(frame);
  // The points are worked out from the frame's rectangle. The band is tried a quarter of the way
  // down the left edge, clear of the corner handle, and the last point lies 60 beyond the bottom
  // right corner.
  const struct {
    Point page;
    SInt16 id;
  } cases[] = {
      {{r.top, r.left}, 206},                                    // a resize handle
      {{SInt16(r.top + (r.bottom - r.top) / 4), SInt16(r.left + 2)}, 204},  // the edge's band
      {{SInt16((r.top + r.bottom) / 2), SInt16((r.left + r.right) / 2)}, 208},  // inside
      {{SInt16(r.bottom + 60), SInt16(r.right + 60)}, 215},         // elsewhere
  };
  for (const auto& c : cases) EXPECT_EQ(cursorAt(c.page), c.id);
}

// A caret moved by a key shows at its new place at the next idle call, not at the next blink,
// and then blinks as before; a key that selects takes the shown caret away.
TEST_F(TextTool, AKeyForcesTheCaretToShowAtOnce) {
  FrameWith("abc");
  CTextCaret* caret = doc->GetTextCaret();
  // One full interval passes so that the caret is on the screen and has a drawn place to compare
  // with.
  clock_testing::AdvanceTicks(CTextCaret::kBlinkTicks);
  ProcessOneEvent(0);
  const Point before = caret->GetDrawnPoint();
  // The clock is not moved from here on, so a caret that shows at its new place does so because
  // the key forced it and not because a blink fell due.
  Key(kLeftArrowChar, kVKLeftArrow);
  EXPECT_TRUE(caret->IsForced());
  ProcessOneEvent(0);
  EXPECT_FALSE(caret->IsForced()) << "spent by one idle call";
  EXPECT_TRUE(caret->IsShown());
  EXPECT_LT(caret->GetDrawnPoint().h, before.h) << "at the new place";
  ProcessOneEvent(0);
  EXPECT_TRUE(caret->IsShown()) << "then it waits for its blink";
  // With Shift the arrow selects a character, so there is no caret left to force.
  Key(kLeftArrowChar, kVKLeftArrow, shiftKey);
  EXPECT_FALSE(caret->IsForced()) << "a selection has no caret";
  EXPECT_FALSE(caret->IsActive()) << "the caret shown before the key is gone";
  EXPECT_TRUE(ScreenIsClean("a selection made by a key"));
}

// The frame being edited shows its edge even with the guides hidden; it goes when editing
// ends.
TEST_F(TextTool, TheEditedFrameIsDrawnActiveAndInactiveWhenLeft) {
  // With the guides off, an edge seen later comes from the frame being active.
  doc->SetGuidesShown(false);
  view->Refresh();
  host->GetWindow()->UpdatePort();
  CFText* frame = FrameWith("edge", Rect{10, 10, 60, 150});
  // Stops the caret so that its blinking plays no part in the pixels read below.
  Tool().DeactivateCursor();
  host->GetWindow()->UpdatePort();
  Rect shown;
  frame->GetRect(&shown, 1, 0);
  const SInt16 middle = SInt16((shown.top + shown.bottom) / 2);
  // Any dark pixel on the frame's left edge, a pixel either side.
  const auto dark = [&] {
    bool any = false;
    // Three columns are read because the edge may fall a pixel to either side. Color parts run to
    // 0xFFFF, so below 0x8000 is the darker half.
    for (SInt16 h = SInt16(shown.left - 1); h <= shown.left + 1; ++h)
      any = any || PaneColor(view, h, middle).red < 0x8000;
    return any;
  };
  EXPECT_TRUE(dark()) << "drawn active";
  EXPECT_TRUE(ScreenIsClean("while edited"));
  Tool().UnselectFrame(0);
  host->GetWindow()->UpdatePort();
  EXPECT_FALSE(dark()) << "drawn inactive";
}

// This one runs without the text fixture, so it empties the headless input itself before and
// after.
TEST(TextToolPlatform, EventAvailLooksWithoutTakingAndObscureLastsUntilTheMouseMoves) {
  Headless().Reset();
  EventRecord event;
  EXPECT_FALSE(EventAvail(keyDownMask, &event));
  Headless().PostMouseMove(Point{5, 5});
  Headless().PostKeyDown('a', 0);
  EXPECT_TRUE(EventAvail(keyDownMask, &event)) << "a move in front does not hide the key";
  EXPECT_EQ(event.message & charCodeMask, UInt32('a'));
  EXPECT_EQ(Headless().PendingInput(), 2u) << "nothing was taken";
  EXPECT_FALSE(EventAvail(mDownMask, &event));
  ObscureCursor();
  EXPECT_TRUE(Headless().IsCursorObscured());
  // Pumping handles the waiting mouse move, and that move is what brings the cursor back.
  Headless().Pump();
  EXPECT_FALSE(Headless().IsCursorObscured()) << "the mouse moved";
  Headless().Reset();
}

// The document is marked changed by each change to the story at once, not at a later layout or
// tool change, so that the save question and autosave see it.
TEST_F(TextTool, EveryChangeToTheStoryMarksTheDocumentAtOnce) {
  CTFileMng clipSwap;
  Str255 name = {9, 'T', 'e', 'x', 't', ' ', 'c', 'l', 'i', 'p'};
  ASSERT_EQ(clipSwap.CreateTFile(name), CTFileMng::kReady);
  ClearCurrentScrap();
  CClipboard clipboard(&clipSwap);
  SetClipboard(&clipboard);
  FrameWith("hello");
  // Puts "hello" on the clipboard for the paste below. The second Select All turns the selection
  // off, and the caret goes to the end so that the typing adds to the text.
  doc->ObeyCommand(cmd_SelectAll, nullptr);
  doc->ObeyCommand(cmd_Copy, nullptr);
  doc->ObeyCommand(cmd_SelectAll, nullptr);
  Story().PlaceCaret(TLayPos{0, 5});
  constexpr CommandT kBoldCommand = 25203;
  // The rows run in order on the same story, each starting from what the one before it left.
  // changesText is false for the style, which alters how the text looks but not its characters.
  const struct {
    const char* what;
    bool changesText;
    std::function<void()> change;
  } changes[] = {
      {"typing", true, [&] { Type("!"); }},
      {"a style over a selection", false,
       [&] {
         // Select All is sent again after the style to turn the selection off, or the paste in the
         // next row would replace the text instead of adding to it.
         doc->ObeyCommand(cmd_SelectAll, nullptr);
         doc->ObeyCommand(kBoldCommand, nullptr);
         doc->ObeyCommand(cmd_SelectAll, nullptr);
       }},
      {"a paste", true, [&] { doc->ObeyCommand(cmd_Paste, nullptr); }},
      {"a merge field", true, [&] { Tool().InsertField(1); }},
      {"a replacement", true,
       [&] {
         TFindText request;
         StdToP("hello", request.find);
         StdToP("howdy", request.replace);
         // The caret goes to the front so that the search meets the "hello" there.
         Story().PlaceCaret(TLayPos{0, 0});
         Story().FindReplaceText(2, request);
       }},
  };
  for (const auto& change : changes) {
    const std::string before = Text();
    // The mark is cleared before each change, so finding it set proves that this change set it.
    // The text comparison below makes sure the change really took place.
    doc->SetModified(false);
    change.change();
    if (change.changesText) {
      EXPECT_NE(Text(), before) << change.what;
    }
    EXPECT_TRUE(doc->IsModified()) << change.what;
  }
  // The global pointer is cleared while the local clipboard still exists.
  SetClipboard(nullptr);
  ClearCurrentScrap();
}

}  // namespace
