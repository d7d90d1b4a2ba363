/*
 * Runs alerts as real windows on scripted input and checks their text, the item chosen and the
 * layout of their buttons. The fixture installs a window presenter, so that the alert calls open a
 * window, run it until an item is chosen and return that item's number. Because such a call
 * blocks, the tests post the keys or clicks first and inspect the presenter's last lines
 * afterwards. Other tests build the alert window themselves to reach its panes, and the last one
 * checks the line wrapping without a window.
 */
#include <functional>

#include "DialogsFixture.h"
#include "foundation/AlertWindows.h"
#include "foundation/Alerts.h"
#include "foundation/KeyFilter.h"
#include "framework/StdControls.h"
#include "platform/MacRoman.h"

namespace {

class AlertWindows : public DialogsTest {
 protected:
  void SetUp() override {
    DialogsTest::SetUp();
    SetAlertPresenter(&presenter);
  }
  // The presenter is a member of the fixture, so it has to be uninstalled before it is destroyed.
  void TearDown() override {
    SetAlertPresenter(nullptr);
    DialogsTest::TearDown();
  }
  // The lines are joined with single spaces, so a sentence can be found wherever the window
  // wrapped it.
  std::string Shown() const {
    std::string all;
    for (const auto& line : presenter.LastLines()) all += (all.empty() ? "" : " ") + line;
    return all;
  }
  // The four slots are used in turn, so the parameters of one alert call can stand side by side; a
  // fifth call overwrites the first slot.
  static Str255* P(const char* text) {
    static Str255 slots[4];
    static int next = 0;
    Str255* s = &slots[next++ % 4];
    StdToP(text, *s);
    return s;
  }
  WindowAlertPresenter presenter;
};

TEST_F(AlertWindows, EveryAlertShowsItsTextWithTheParametersFilled) {
  struct Case {
    std::function<void()> show;
    std::string text;
  } cases[] = {
      {[] { DoError(4000, 4, -12345); }, "The frame could not be deleted. [ -12345 ]"},
      {[] { DoError(2061, GetSTRIndexIO(-43), -43); }, "[ -43 ]"},
      {[] { DoError(4000, 3, 0); }, "The frame could not be created."},
      {[] { DoMsg(2060, 2); }, ""},
      {[] { DoWarning(900, 26); }, "This database is damaged. Repair it now?"},
      {[] { DoAlrt(2065); }, "The disk is full. Make room on the disk, then try again."},
      {[] { DoAlrtMessage(2066, *P("4096"), *P("1024"), nullptr, nullptr); },
       "There is not enough memory: 4096 bytes are needed and 1024 bytes are free."},
      {[] { DoAlrtMessage2(247, 4000, 11); }, "Delete the selected frames?"},
      {[] { DoAlrt(204); }, "Memory is running low."},
      {[] { DoAlrt(210); }, "Delete the selected label format?"},
      {[] { DoAlrt(246); }, "Move Last Name to the front"},
      {[] { DoAlrt(1032); }, "Delete the current record?"},
  };
  // The alerts are stored as functions so that each one runs after its Return key has been posted;
  // without the key the call would find nothing to end it.
  for (const Case& c : cases) {
    Headless().PostKey(kReturnChar, kVKReturn);
    c.show();
    EXPECT_NE(Shown().find(c.text), std::string::npos) << Shown();
    // A caret left in the text would be a parameter mark, ^0 to ^3, that was not replaced.
    EXPECT_EQ(Shown().find('^'), std::string::npos) << Shown();
    EXPECT_TRUE(Window::GetWindowList().empty());
  }
  Headless().PostKey(kReturnChar, kVKReturn);
  DoError(4000, 3, 0);
  EXPECT_EQ(Shown().find('['), std::string::npos) << "no number, no brackets";
}

TEST_F(AlertWindows, KeysAndButtonsChooseItems) {
  // Escape and Command-W both choose item 2, the Cancel button of this alert.
  Headless().PostKey(kEscapeChar, kVKEscape);
  EXPECT_EQ(DoWarning(900, 26), 2);
  Headless().PostKey('w', 13, cmdKey);
  EXPECT_EQ(DoWarning(900, 26), 2);
  // If Command-Q chose an item, the call would return before it reached the Enter key that gives
  // 1.
  Headless().PostKey('q', 12, cmdKey);  // chooses nothing
  Headless().PostKey(kEnterChar, kVKEnter);
  EXPECT_EQ(DoWarning(900, 26), 1);
}

TEST_F(AlertWindows, ClickingAButtonChoosesIt) {
  AlertRequest request;
  request.alert.kind = kCautionAlert;
  // Items are numbered from 1 in the order of this list, and the buttons' pane IDs are the same
  // numbers: Delete is 1 and Cancel is 2.
  request.alert.buttons = {"Delete", "Cancel"};
  request.text = "Delete the selected frames?";
  AlertWindow window(request, app.get());
  window.Show();
  Pane* cancel = window.FindPaneByID(2);
  ASSERT_TRUE(cancel);
  // The click needs the button's place on the screen, so it is posted after Show, and before Run,
  // which waits for it.
  Headless().PostClick(GlobalCenter(cancel));
  EXPECT_EQ(window.Run(), 2);
  Rect one, two;
  window.FindPaneByID(1)->CalcPortFrameRect(one);
  cancel->CalcPortFrameRect(two);
  EXPECT_LT(two.right, one.left) << "item 1 is the rightmost";
  EXPECT_TRUE(window.FindPane<StdControl>(1)->GetDefaultFlag());
}

TEST_F(AlertWindows, OnlyEnabledPushButtonsFlash) {
  AlertRequest request;
  request.alert.buttons = {"OK", "Cancel"};
  request.text = "Text";
  AlertWindow window(request, app.get());
  window.Show();
  window.Select();
  EXPECT_TRUE(FlashButton(&window, 1));
  EXPECT_FALSE(FlashButton(&window, 3)) << "no such item";
  // The message pane exists in the window but is no push button, so finding a pane under the ID is
  // not enough.
  EXPECT_FALSE(FlashButton(&window, AlertWindow::kMessagePane));
  window.FindPaneByID(1)->Disable();
  EXPECT_FALSE(FlashButton(&window, 1));
  short item = 0;
  // The event's message carries the key code in its second byte and the character in its lowest,
  // as in a real key event.
  EventRecord enter{keyDown, UInt32(kVKEnter) << 8 | kEnterChar, 0, {}, 0};
  EXPECT_TRUE(IsQuitKeyDlogEvent(&window, enter, &item)) << "chosen even though it cannot flash";
  EXPECT_EQ(item, 1);
  EventRecord letter{keyDown, 'x', 0, {}, 0};
  EXPECT_FALSE(IsQuitKeyDlogEvent(&window, letter, &item));
}

TEST(AlertText, WrapsAtWordsWithinTheWidth) {
  GrafPtr port = NewImagePort(10, 10);
  // Text is measured with the font of the current port, so a port is needed even though nothing is
  // drawn.
  SetPort(port);
  UseSystemFontText();
  std::string text = "one two three four five six seven eight nine ten eleven twelve";
  auto lines = WrapAlertText(text, 120);
  EXPECT_GT(lines.size(), 2u);
  std::string joined;
  for (const auto& line : lines) {
    Str255 s;
    StdToP(line, s);
    EXPECT_LE(StringWidth(s), 120) << line;
    joined += (joined.empty() ? "" : " ") + line;
  }
  // Joining the lines gives back the original, so wrapping drops only the space at each break and
  // splits no word.
  EXPECT_EQ(joined, text);
  // Both words would fit into 400 together; the return character alone forces the break.
  EXPECT_EQ(WrapAlertText("first\rsecond", 400), (std::vector<std::string>{"first", "second"}));
  // The port is deselected before it is disposed of, so that the current port does not point to
  // freed memory.
  SetPort(nullptr);
  DisposePort(port);
}

}  // namespace
