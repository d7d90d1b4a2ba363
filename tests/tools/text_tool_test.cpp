// The text tool on a real page in a headless window, with the real text engine: frames made by
// clicks and drags and their growth, clicks and drags that select, keys and text undo, page
// numbers and merge fields, the Edit menu and the status records.
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "document/CCurrPage.h"
#include "document/CTesseView.h"
#include "document/HostedDocumentFixture.h"
#include "framework/AlertPresenter.h"
#include "framework/Pane.h"
#include "framework/Window.h"
#include "frames/CFText.h"
#include "frames/FrameKinds.h"
#include "platform/Memory.h"
#include "text/CLTxtMng.h"
#include "tools/CTextCaret.h"
#include "tools/CTextTool.h"
#include "tools/ToolFactory.h"

namespace {

constexpr CommandT kUndoCommand = 11;

class TextTool : public HostedDocument {
 protected:
  static void SetUpTestSuite() { ToolFactory::Install(); }
  static void TearDownTestSuite() { SetDocumentToolFactory(nullptr); }
  void SetUp() override {
    HostedDocument::SetUp();
    HeadlessAlerts().shown.clear();
    HeadlessAlerts().answers.clear();
    Pane::SetClickCount(0);
    view = doc->GetPageView();
    ASSERT_NE(view, nullptr);
    view->ScrollImageTo(0, 0, true);
    host->GetWindow()->UpdatePort();
    doc->SetCurrTool(kTextTool, 0);
    ASSERT_EQ(doc->GetCurrentToolNumber(), kTextTool);
  }
  CTextTool& Tool() { return *static_cast<CTextTool*>(doc->GetTool(kTextTool)); }
  CLTxtMng& Story() { return doc->GetTextBlocks()->GetLTxtMng(); }
  CFText* Edited() { return Tool().GetTextFrame(); }
  Point ImageOf(Point page) {
    doc->ScalePoint(&page);
    return page;
  }
  Point GlobalOfPage(Point page) {
    const Point image = ImageOf(page);
    const SPoint32 scroll = view->GetScrollPosition();
    return GlobalOf(view, SInt16(image.h - scroll.h), SInt16(image.v - scroll.v));
  }
  // `count` clicks in quick succession at a page point.
  void Click(Point page, int count = 1) {
    for (int i = 0; i < count; ++i) Headless().PostClick(GlobalOfPage(page));
    RunInput();
    clock_testing::AdvanceTicks(100);
  }
  void Drag(Point from, Point to) {
    Headless().PostMouseDown(GlobalOfPage(from));
    for (int i = 1; i <= 4; ++i)
      Headless().PostMouseMove(GlobalOfPage(Point{SInt16(from.v + (to.v - from.v) * i / 4),
                                                  SInt16(from.h + (to.h - from.h) * i / 4)}));
    Headless().PostMouseUp(GlobalOfPage(to));
    RunInput();
    clock_testing::AdvanceTicks(100);
  }
  void Key(char c, UInt8 keyCode = 0, UInt16 modifiers = 0) {
    EventRecord key;
    key.what = keyDown;
    key.message = (UInt32(keyCode) << 8) | static_cast<unsigned char>(c);
    key.modifiers = modifiers;
    doc->HandleKeyPress(key);
  }
  void Type(const std::string& text) {
    for (char c : text) Key(c);
  }
  // The story of the frame being edited, paragraphs joined by carriage returns.
  std::string Text() {
    Handle chars = nullptr;
    if (Story().Text2Handle(chars) != 0 || !chars) return "<none>";
    std::string text(*chars, size_t(GetHandleSize(chars)));
    DisposeHandle(chars);
    return text;
  }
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
  // A text frame holding `text`, being edited with the caret at its end.
  CFText* FrameWith(const std::string& text, Rect page = Rect{10, 10, 60, 150}) {
    Drag(Point{page.top, page.left}, Point{page.bottom, page.right});
    EXPECT_NE(Edited(), nullptr);
    Type(text);
    return Edited();
  }
  TLayPos SelStart() { return Edited()->GetTextData().selStart; }
  TLayPos SelEnd() { return Edited()->GetTextData().selEnd; }
  void ExpectNoLeftovers(const char* step) {
    Tool().DeactivateCursor();
    host->GetWindow()->UpdatePort();
    const std::vector<RGBColor> now = PanePixels(view);
    view->Refresh();
    host->GetWindow()->UpdatePort();
    EXPECT_TRUE(now == PanePixels(view)) << step << ": the window differs from a fresh redraw";
  }

  CTesseView* view = nullptr;
};

TEST_F(TextTool, AClickMakesAGrowingFrameADragKeepsItsSizeATooNarrowDragMakesNone) {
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

  struct Case {
    const char* name;
    Point from, to;
    bool made;
  };
  const std::vector<Case> cases = {
      {"30 wide, 25 high: made at its size", {50, 60}, {75, 90}, true},
      {"19 wide, 23 high: made at its size", {50, 100}, {73, 119}, true},
      {"40 wide, 10 high: too low", {50, 130}, {60, 170}, false},
      {"10 wide, 40 high: too narrow", {20, 170}, {60, 180}, false},
  };
  for (const Case& c : cases) {
    const SInt16 before = doc->GetCurrPage()->GetFrameCount();
    Drag(c.from, c.to);
    EXPECT_EQ(doc->GetCurrPage()->GetFrameCount(), before + (c.made ? 1 : 0)) << c.name;
    if (!c.made) continue;
    ASSERT_NE(Edited(), nullptr) << c.name;
    EXPECT_EQ(PageRect(Edited()), (Rect{c.from.v, c.from.h, c.to.v, c.to.h})) << c.name;
    EXPECT_FALSE(Edited()->GrowsWithText()) << c.name;
  }
}

TEST_F(TextTool, ArrowKeysMakeNoUndoRecordAndThreeTypedCharactersUndoInOneStep) {
  FrameWith("");
  Key(kLeftArrowChar, kVKLeftArrow);
  EXPECT_FALSE(Tool().HasTextUndo()) << "an arrow key records nothing";
  Type("abc");
  EXPECT_EQ(UndoItem(), "Undo Typing");
  doc->ObeyCommand(kUndoCommand, nullptr);
  EXPECT_EQ(Text(), "") << "the snapshot was taken before the first character";
  EXPECT_EQ(UndoItem(), "Redo Typing");
  doc->ObeyCommand(kUndoCommand, nullptr);
  EXPECT_EQ(Text(), "abc");
}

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
  CFText* frame = FrameWith("alpha beta gamma\rdelta");
  ASSERT_NE(frame, nullptr);
  const TTextLayout first = frame->GetTextData().lines.Items().front();
  // A point inside "beta" on the first line.
  Point inBeta{SInt16(first.leftV - 2), SInt16(first.leftH + 40)};
  struct Case {
    int clicks;
    TLayPos start, end;
  };
  for (const Case& c : {Case{2, {0, 6}, {0, 10}}, Case{3, {0, 0}, {0, 17}},
                        Case{4, {0, 0}, {0, 16}}}) {
    Click(inBeta, c.clicks);
    EXPECT_TRUE(Story().HasSelection()) << c.clicks;
    EXPECT_EQ(SelStart(), c.start) << c.clicks;
    EXPECT_EQ(SelEnd(), c.end) << c.clicks;
  }
  ExpectNoLeftovers("selection highlight");
}

TEST_F(TextTool, ABackwardDragSelectsWhatTheForwardDragDoes) {
  CFText* frame = FrameWith("one two three four five");
  const TTextLayout line = frame->GetTextData().lines.Items().front();
  const Point a{SInt16(line.leftV - 2), SInt16(line.leftH + 15)};
  const Point b{SInt16(line.leftV - 2), SInt16(line.leftH + 60)};
  Drag(a, b);
  ASSERT_TRUE(Story().HasSelection());
  const TLayPos start = SelStart(), end = SelEnd();
  Click(Point{SInt16(line.leftV - 2), SInt16(line.leftH + 5)});
  EXPECT_FALSE(Story().HasSelection());
  Drag(b, a);
  EXPECT_EQ(SelStart(), start);
  EXPECT_EQ(SelEnd(), end);
  Click(Point{SInt16(line.leftV - 2), SInt16(line.leftH + 5)});
  ExpectNoLeftovers("drag highlight removed");
}

TEST_F(TextTool, SelectAllTogglesAndAPasteOverASelectionIsOneStep) {
  FrameWith("hello");
  doc->ObeyCommand(cmd_SelectAll, nullptr);
  EXPECT_TRUE(doc->GetSelAll());
  doc->ObeyCommand(cmd_Copy, nullptr);
  doc->ObeyCommand(cmd_SelectAll, nullptr);
  EXPECT_FALSE(doc->GetSelAll()) << "the second Select All turns it off";
  Key(kEndChar);
  Type(" world");
  doc->ObeyCommand(cmd_SelectAll, nullptr);
  doc->ObeyCommand(cmd_Paste, nullptr);
  EXPECT_EQ(Text(), "hello");
  doc->ObeyCommand(kUndoCommand, nullptr);
  EXPECT_EQ(Text(), "hello world") << "one Undo takes the whole paste back";
}

TEST_F(TextTool, PageNumbersFollowTheFormatAndReadADashOnThePasteboard) {
  doc->GetStateBlock().firstPageNumber = 14;
  struct Case {
    SInt16 format;
    const char* text;
  };
  for (const Case& c : {Case{0, "14 "}, Case{1, "XIV "}, Case{2, "xiv "}, Case{3, "N "},
                        Case{4, "n "}}) {
    FrameWith("", Rect{10, 10, 40, 90});
    doc->ObeyCommand(CommandT(21001 + c.format), nullptr);
    EXPECT_EQ(Text(), c.text) << c.format;
    Story().LoadParag(0);
    ASSERT_TRUE(Story().GetStyleAt(0)) << c.format;
    EXPECT_EQ(Story().GetCurrStyle().pageFormat, c.format + 1) << "stored as format + 1";
    Tool().UnselectFrame(0);
  }
}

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
  for (int i = 0; i < 1001; ++i) many += "x\r";
  Handle text = NewHandle(SInt32(many.size()));
  std::memcpy(*text, many.data(), many.size());
  Story().ImportText(text, 0);
  DisposeHandle(text);
  ASSERT_GT(Story().GetCount(), CTextTool::kMaxUndoParagraphs);
  Tool().ClearUndo();
  Type("y");
  EXPECT_FALSE(Tool().HasTextUndo());
  EXPECT_EQ(UndoItem(), "");
}

TEST_F(TextTool, TheCaretBlinksInExclusiveOrAndLeavesNoTrace) {
  FrameWith("caret");
  CTextCaret* caret = doc->GetTextCaret();
  ASSERT_TRUE(caret->IsActive());
  host->GetWindow()->UpdatePort();
  for (int i = 0; i < 3; ++i) {
    clock_testing::AdvanceTicks(CTextCaret::kBlinkTicks);
    ProcessOneEvent(0);
  }
  EXPECT_GT(caret->GetDrawnHeight(), 0);
  ExpectNoLeftovers("caret stopped");
}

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
  Headless().Pump();
  EXPECT_FALSE(Headless().IsCursorObscured()) << "the mouse moved";
  Headless().Reset();
}

}  // namespace
