// The text-on-curve dialog on the headless window system: the size limits, Return in the text,
// Cancel, the font menu, and the multi-line text view it edits the text in.
#include <cstring>
#include <string>

#include "foundation/CFontPopups.h"
#include "foundation/CTextEditView.h"
#include "foundation/DialogsFixture.h"
#include "foundation/NumericFields.h"
#include "foundation/TextField.h"
#include "frames/CDBezierInfo.h"
#include "framework/Commander.h"
#include "platform/Events.h"
#include "platform/Fonts.h"
#include "platform/MacRoman.h"
#include "platform/Memory.h"
#include "platform/Menus.h"

namespace {

std::string TextOf(Handle text) {
  return text ? std::string(*text, size_t(GetHandleSize(text))) : std::string();
}

class BezierInfoDialog : public DialogsTest {
 protected:
  void SetUp() override {
    DialogsTest::SetUp();
    info.size = 12;
    ASSERT_EQ(PtrToHand("Hi", &info.text, 2), noErr);
  }
  void TearDown() override {
    DisposeHandle(info.text);
    DialogsTest::TearDown();
  }
  // The dialog built on its own, with the block's fields shown.
  CDBezierInfo* Build() {
    auto* dialog = dynamic_cast<CDBezierInfo*>(Window::CreateWindow(kBezierInfoLayout, app.get()));
    EXPECT_TRUE(dialog) << LastLayoutError();
    if (dialog) dialog->SetData(app.get(), info);
    return dialog;
  }
  // Where the size field lies on the desktop.
  Point SizeField() {
    CDBezierInfo* dialog = Build();
    if (!dialog) return Point();
    const Point centre = GlobalCenter(dialog->FindPaneByID(CDBezierInfo::kSizeField));
    delete dialog;
    return centre;
  }
  MessageT Run() { return DialogBezierInfo(app.get(), &info); }

  TBezTextInfo info;
};

TEST_F(BezierInfoDialog, ATypedSizeIsKeptWithinSixToFourHundred) {
  const struct {
    const char* typed;
    SInt16 size;
  } cases[] = {{"2", 6}, {"1000", 400}, {"72", 72}, {"6", 6}, {"400", 400}};
  const Point field = SizeField();
  for (const auto& c : cases) {
    info.size = 12;
    Headless().PostClick(field);
    for (int k = 0; k < 4; ++k) Headless().PostKey(kBackspaceChar, 0);
    Type(c.typed);
    Headless().PostKey(kReturnChar, kVKReturn);
    EXPECT_EQ(Run(), msg_OK) << c.typed;
    EXPECT_EQ(info.size, c.size) << c.typed;
    EXPECT_EQ(TextOf(info.text), "Hi") << c.typed;
  }
}

// Message -5053 takes the field's value as the typed size does.
TEST_F(BezierInfoDialog, TheSizeMessageIsLimitedToo) {
  for (const auto& [value, size] : {std::pair{1000, 400}, {2, 6}, {0, 6}, {100, 100}}) {
    CDBezierInfo* dialog = Build();
    ASSERT_TRUE(dialog);
    auto* field = dialog->FindPane<CIntField>(CDBezierInfo::kSizeField);
    ASSERT_TRUE(field);
    field->SetLong(value, kDescriptorRefresh);
    dialog->ListenToMessage(msg_BezierSize, nullptr);
    TBezTextInfo out;
    dialog->GetData(out);
    EXPECT_EQ(out.size, size) << value;
    DisposeHandle(out.text);
    delete dialog;
  }
}

TEST_F(BezierInfoDialog, ReturnInTheTextConfirmsWithoutALineBreak) {
  Type("abc");
  Headless().PostKey(kReturnChar, kVKReturn);
  EXPECT_EQ(Run(), msg_OK);
  EXPECT_EQ(TextOf(info.text), "Hiabc");
  EXPECT_EQ(info.size, 12);

  Type("d");
  Headless().PostKey(kEnterChar, kVKEnter);
  EXPECT_EQ(Run(), msg_OK);
  EXPECT_EQ(TextOf(info.text), "Hiabcd");
}

TEST_F(BezierInfoDialog, CancelLeavesTheBlockAndItsTextHandle) {
  const Handle before = info.text;
  const Point field = SizeField();
  Type("xyz");
  Headless().PostClick(field);
  Type("9");
  Headless().PostKey(kEscapeChar, kVKEscape);
  EXPECT_EQ(Run(), msg_Cancel);
  EXPECT_EQ(info.text, before);
  EXPECT_EQ(TextOf(info.text), "Hi");
  EXPECT_EQ(info.size, 12);
  EXPECT_TRUE(Window::GetWindowList().empty());
}

TEST_F(BezierInfoDialog, TheFontMenuListsTheInstalledFamilies) {
  CDBezierInfo* dialog = Build();
  ASSERT_TRUE(dialog);
  dialog->FillFontMenu();
  auto* popup = dialog->FindPane<CFontPopupMenu>(CDBezierInfo::kFontPopup);
  ASSERT_TRUE(popup);
  MenuHandle menu = popup->GetMacMenuH();
  const std::vector<std::string> families = InstalledFontFamilies();
  ASSERT_FALSE(families.empty());
  ASSERT_EQ(CountMenuItems(menu), SInt16(families.size()));
  for (SInt16 item = 1; item <= CountMenuItems(menu); ++item) {
    Str255 name;
    GetMenuItemText(menu, item, name);
    short expected = 0;
    GetFNum(name, &expected);
    short family = 0;
    Style style = bold;
    ASSERT_EQ(GetFontFamilyFromMenuSelection(menu, item, &family, &style), noErr) << item;
    EXPECT_EQ(family, expected) << PToStd(name);
    EXPECT_EQ(style, normal);
  }
  short family = 0;
  Style style = normal;
  EXPECT_EQ(GetFontFamilyFromMenuSelection(menu, 0, &family, &style), paramErr);
  EXPECT_EQ(GetFontFamilyFromMenuSelection(menu, SInt16(families.size() + 1), &family, &style),
            paramErr);
  delete dialog;
}

// The framework's multi-line text view, as the dialog's pane 45.
class TextEditViewTest : public BezierInfoDialog {
 protected:
  void SetUp() override {
    BezierInfoDialog::SetUp();
    dialog = Build();
    ASSERT_TRUE(dialog);
    view = dialog->FindPane<CTextEditView>(CDBezierInfo::kTextView);
    ASSERT_TRUE(view);
    Commander::SwitchTarget(view);
  }
  void TearDown() override {
    delete dialog;
    BezierInfoDialog::TearDown();
  }
  void Key(UInt8 ch, UInt16 modifiers = 0) {
    EventRecord e{};
    e.what = keyDown;
    e.message = ch;
    e.modifiers = modifiers;
    view->HandleKeyPress(e);
  }

  CDBezierInfo* dialog = nullptr;
  CTextEditView* view = nullptr;
};

TEST_F(TextEditViewTest, TypingDeletingAndMovingTheCaret) {
  view->SetText("");
  for (char c : std::string("abcd")) Key(UInt8(c));
  Key(kLeftArrowChar);
  Key(kLeftArrowChar);
  Key(kBackspaceChar);
  Key('X');
  EXPECT_EQ(view->GetText(), "aXcd");
  Key(kDeleteChar);
  EXPECT_EQ(view->GetText(), "aXd");
  Key(kHomeChar);
  Key(kRightArrowChar, shiftKey);
  Key(kRightArrowChar, shiftKey);
  EXPECT_EQ(view->GetSelStart(), 0);
  EXPECT_EQ(view->GetSelEnd(), 2);
  Key('Z');
  EXPECT_EQ(view->GetText(), "Zd");
}

TEST_F(TextEditViewTest, CutCopyPasteClearAndSelectAll) {
  view->SetText("hello world");
  view->SetSelection(0, 5);
  EXPECT_TRUE(view->ObeyCommand(cmd_Copy, nullptr));
  view->SetSelection(11, 11);
  EXPECT_TRUE(view->ObeyCommand(cmd_Paste, nullptr));
  EXPECT_EQ(view->GetText(), "hello worldhello");
  view->SetSelection(5, 11);
  EXPECT_TRUE(view->ObeyCommand(cmd_Cut, nullptr));
  EXPECT_EQ(view->GetText(), "hellohello");
  EXPECT_EQ(TextEditView::ClipboardText(), " world");
  EXPECT_EQ(TextField::ClipboardText(), " world") << "one clipboard for fields and text views";
  EXPECT_TRUE(view->ObeyCommand(cmd_SelectAll, nullptr));
  EXPECT_EQ(view->GetSelEnd(), 10);
  EXPECT_TRUE(view->ObeyCommand(cmd_Clear, nullptr));
  EXPECT_EQ(view->GetText(), "");

  Boolean enabled = true, usesMark = false;
  UInt16 mark = 0;
  Str255 name;
  view->FindCommandStatus(cmd_Copy, enabled, usesMark, mark, name);
  EXPECT_FALSE(enabled) << "nothing selected";
}

TEST_F(TextEditViewTest, LinesWrapAtWordsWithinThePane) {
  std::string text;
  for (int k = 0; k < 40; ++k) text += "word ";
  view->SetText(text);
  ASSERT_TRUE(view->FocusDraw());
  const std::vector<SInt16> starts = view->LineStarts();
  ASSERT_GT(starts.size(), 2u);
  EXPECT_EQ(starts.front(), 0);
  for (size_t i = 1; i < starts.size(); ++i) {
    EXPECT_EQ(starts[i] % 5, 0) << "line " << i << " starts inside a word";
    EXPECT_GT(starts[i], starts[i - 1]);
  }
  // The arrows move a line down and up at the caret's place.
  view->SetSelection(0, 0);
  Key(kDownArrowChar);
  EXPECT_EQ(view->GetSelStart(), starts[1]);
  Key(kUpArrowChar);
  EXPECT_EQ(view->GetSelStart(), 0);
  // A word wider than the pane breaks at a character; a carriage return starts a line.
  view->SetText(std::string(300, 'm') + "\rx");
  ASSERT_TRUE(view->FocusDraw());
  const std::vector<SInt16> broken = view->LineStarts();
  ASSERT_GE(broken.size(), 3u);
  EXPECT_EQ(broken.back(), 301);
}

}  // namespace
