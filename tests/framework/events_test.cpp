#include <functional>
#include <vector>

#include "FrameworkFixture.h"
#include "framework/DialogHandler.h"
#include "framework/EventLoop.h"
#include "framework/StdControls.h"
#include "platform/MacRoman.h"
#include "platform/Menus.h"
#include "platform/Sound.h"
#include "support/PanePoint.h"

namespace {

// Runs the handler's loop until OK or Cancel, or gives up after `turns` turns.
MessageT RunDialog(DialogHandler& handler, int turns = 50) {
  for (int i = 0; i < turns; ++i) {
    MessageT m = handler.DoDialog();
    if (m == msg_OK || m == msg_Cancel) return m;
  }
  return msg_Nothing;
}

using Dialogs = FrameworkTest;

TEST_F(Dialogs, KeysPressTheDefaultAndCancelButtons) {
  struct Case {
    UInt8 ch, code;
    UInt16 modifiers;
    MessageT ends;
  } cases[] = {
      {kReturnChar, kVKReturn, 0, msg_OK},     {kEnterChar, kVKEnter, 0, msg_OK},
      {kEscapeChar, kVKEscape, 0, msg_Cancel}, {'.', kVKPeriod, cmdKey, msg_Cancel},
      {kEscapeChar, kVKClear, 0, msg_Nothing},  // Clear is not Escape
      {'.', kVKPeriod, 0, msg_Nothing},
  };
  for (const auto& c : cases) {
    DialogHandler handler(101, app.get());
    Window* dialog = handler.GetDialog();
    ASSERT_TRUE(dialog) << LastLayoutError();
    dialog->Show();
    dialog->Select();
    Headless().PostKey(c.ch, c.code, c.modifiers);
    EXPECT_EQ(RunDialog(handler, 10), c.ends) << int(c.ch) << " " << int(c.code);
  }
}

TEST_F(Dialogs, WithoutACancelButtonCommandPeriodGoesOn) {
  DialogHandler handler(102, app.get());
  ASSERT_TRUE(handler.GetDialog());
  handler.GetDialog()->Show();
  handler.GetDialog()->Select();
  auto* box = dynamic_cast<DialogBox*>(handler.GetDialog());
  ASSERT_TRUE(box);
  EventRecord period{keyDown, UInt32(kVKPeriod) << 8 | '.', 0, {}, cmdKey};
  EXPECT_FALSE(box->HandleKeyPress(period));
  Headless().PostKey(kReturnChar, kVKReturn);
  EXPECT_EQ(RunDialog(handler), msg_OK);
}

TEST_F(Dialogs, ClicksOnButtonsEndTheLoopAndControlsReachTheHandler) {
  DialogHandler handler(101, app.get());
  Window* dialog = handler.GetDialog();
  ASSERT_TRUE(dialog);
  dialog->Show();
  dialog->Select();
  auto* check = dialog->FindPane<Control>(4);
  ASSERT_TRUE(check);
  EXPECT_TRUE(dialog->FindPane<StdControl>(1)->GetDefaultFlag());

  Headless().PostClick(GlobalCenter(check));
  MessageT heard = msg_Nothing;
  for (int i = 0; i < 5 && heard == msg_Nothing; ++i) heard = handler.DoDialog();
  EXPECT_EQ(heard, MessageT(FourCC("Chk1")));  // listed in 'RidL' 101
  EXPECT_EQ(check->GetValue(), 1);

  // A click that leaves the button before the release does not count.
  Pane* cancel = dialog->FindPaneByID(2);
  Point away = GlobalCenter(cancel);
  away.v = SInt16(away.v - 60);
  Headless().PostMouseDown(GlobalCenter(cancel));
  Headless().PostMouseMove(away);
  Headless().PostMouseUp(away);
  EXPECT_EQ(RunDialog(handler, 10), msg_Nothing);

  Headless().PostClick(GlobalCenter(cancel));
  EXPECT_EQ(RunDialog(handler), msg_Cancel);
}

// OK ends the loop though another button is the default (a list that starts empty offers New);
// Return presses that default, which the loop hears without ending.
TEST_F(Dialogs, AnOKButtonThatIsNotTheDefaultStillEndsTheLoop) {
  DialogHandler handler(103, app.get());
  Window* dialog = handler.GetDialog();
  ASSERT_TRUE(dialog) << LastLayoutError();
  dialog->Show();
  dialog->Select();
  Headless().PostKey(kReturnChar, kVKReturn);
  MessageT heard = msg_Nothing;
  for (int i = 0; i < 5 && heard == msg_Nothing; ++i) heard = handler.DoDialog();
  EXPECT_EQ(heard, MessageT(3));
  Headless().PostClick(GlobalCenter(dialog->FindPaneByID(1)));
  EXPECT_EQ(RunDialog(handler), msg_OK);
}

TEST_F(Dialogs, ClicksOutsideTheModalDialogBeep) {
  Window* behind = Open(100);
  ASSERT_TRUE(behind);
  DialogHandler handler(101, app.get());
  handler.GetDialog()->Show();
  handler.GetDialog()->Select();
  long beeps = Headless().BeepCount();
  Headless().PostClick(GlobalCenter(behind->FindPaneByID(3)));
  for (int i = 0; i < 3; ++i) handler.DoDialog();
  EXPECT_EQ(Headless().BeepCount(), beeps + 1);
  // The dialog's close box cancels it.
  Headless().PostCloseBox(handler.GetDialog()->GetSerial());
  EXPECT_EQ(RunDialog(handler), msg_Cancel);
}

// Records where the mouse goes while the button is held.
class Tracker : public Pane {
 public:
  using Pane::Pane;
  std::vector<Point> seen;
  SInt16 clickCount = 0;

 protected:
  void ClickSelf(const MouseDownEvent& event) override {
    clickCount = GetClickCount();
    FocusDraw();
    while (StillDown()) {
      Point p;
      GetMouse(&p);
      if (seen.empty() || !(seen.back() == p)) seen.push_back(p);
    }
  }
};

// A 50 x 50 tracker at (200, 20) in the window.
Tracker* NewTracker(Window* w) {
  PaneInfo info;
  info.width = info.height = 50;
  info.left = 200;
  info.top = 20;
  info.superView = w;
  return new Tracker(info);
}

using Mouse = FrameworkTest;

TEST_F(Mouse, TrackingLoopsPollTheInjectedMoves) {
  Window* w = Open(100);
  ASSERT_TRUE(w);
  auto* tracker = NewTracker(w);
  tracker->Show();
  Point at{SInt16(80 + 30), SInt16(100 + 210)};  // the window's content starts at 100, 80
  Headless().PostMouseDown(at);
  Headless().PostMouseMove(Point{SInt16(at.v + 5), SInt16(at.h + 1)});
  Headless().PostMouseMove(Point{SInt16(at.v + 9), SInt16(at.h + 2)});
  Headless().PostMouseUp(Point{SInt16(at.v + 9), SInt16(at.h + 2)});
  ProcessOneEvent(0);
  // Local coordinates of the window (the pane draws in its super view's).
  EXPECT_EQ(tracker->seen, (std::vector<Point>{{35, 211}, {39, 212}}));
  EXPECT_EQ(Headless().PendingInput(), 1u);  // the release is the next event
  ProcessOneEvent(0);
  EXPECT_FALSE(Headless().MouseButtonDown());
}

TEST_F(Mouse, HeldButtonKeepsStillDownUntilItsTimedRelease) {
  Headless().PostMouseDown(Point{10, 10});
  Headless().PostMouseUp(Point{10, 10}, 0, 1010);
  EventRecord e;
  ASSERT_TRUE(WaitNextEvent(everyEvent, &e, 0, nullptr));
  EXPECT_EQ(e.what, mouseDown);
  int polls = 0;
  while (StillDown()) ++polls;
  EXPECT_EQ(TickCount(), 1011u);  // the poll that saw the release still let a tick pass
  EXPECT_EQ(polls, 10);
  EXPECT_TRUE(Button() == false);
}

TEST_F(Mouse, ClickCountsGrowWithinTheDoubleClickTime) {
  Window* w = Open(100);
  ASSERT_TRUE(w);
  auto* tracker = NewTracker(w);
  Point at = GlobalCenter(tracker);
  std::vector<SInt16> counts;
  for (UInt32 gap : {0u, 10u, 10u, 40u}) {
    clock_testing::AdvanceTicks(gap);
    Headless().PostClick(at);
    ProcessOneEvent(0);
    ProcessOneEvent(0);
    counts.push_back(tracker->clickCount);
  }
  EXPECT_EQ(counts, (std::vector<SInt16>{1, 2, 3, 1}));
}

// A dialog opened by a double click and closed by Escape must not turn the next double click on
// the same spot into a third and fourth click.
TEST_F(Mouse, AKeyOrAnotherWindowBetweenClicksStartsANewSequence) {
  Window* w = Open(100);
  ASSERT_TRUE(w);
  auto* tracker = NewTracker(w);
  const Point at = GlobalCenter(tracker);
  auto clickCount = [&] {
    Headless().PostClick(at);
    ProcessOneEvent(0);
    ProcessOneEvent(0);
    return tracker->clickCount;
  };
  EXPECT_EQ(clickCount(), 1);
  EXPECT_EQ(clickCount(), 2);
  Headless().PostKey(kEscapeChar, kVKEscape);
  ProcessOneEvent(0);
  ProcessOneEvent(0);
  EXPECT_EQ(clickCount(), 1);
  EXPECT_EQ(clickCount(), 2);

  Window* over = Open(100);  // the same layout opens at the same place, in front
  ASSERT_TRUE(over);
  Headless().PostClick(at);
  ProcessOneEvent(0);
  ProcessOneEvent(0);
  delete over;
  EXPECT_EQ(clickCount(), 1);
}

TEST_F(Mouse, KeyMapFollowsHeldKeys) {
  Headless().PostKeyDown(0, kVKShift);
  Headless().PostKeyDown('a', 0, shiftKey);
  EventRecord e;
  WaitNextEvent(everyEvent, &e, 0, nullptr);
  WaitNextEvent(everyEvent, &e, 0, nullptr);
  EXPECT_TRUE(KeyIsDown(kVKShift));
  EXPECT_TRUE(KeyIsDown(0));
  EXPECT_FALSE(KeyIsDown(kVKCommand));
  EXPECT_EQ(GetCurrentKeyModifiers() & shiftKey, shiftKey);
  EXPECT_FALSE(KeyIsDown(-1));
  EXPECT_FALSE(KeyIsDown(300));
}

// Enables New (2), Guides (30, checked), Spelling, Delete and Zoom In (32 to 34); obeys them.
// While it takes keys, as a text being typed does, it keeps every key it is given.
class Document : public Commander {
 public:
  explicit Document(Commander* super) : Commander(super) {}
  std::vector<CommandT> obeyed;
  bool takesKeys = false;
  std::vector<UInt8> keys;
  std::vector<CommandT> asked;  // the commands whose status was asked, in turn
  static bool Enabled(CommandT command) { return command == 2 || (command >= 32 && command <= 34); }
  Boolean ObeyCommand(CommandT command, void* param) override {
    if (!Enabled(command) && command != 30 && !IsSyntheticCommand(command))
      return Commander::ObeyCommand(command, param);
    obeyed.push_back(command);
    return true;
  }
  Boolean HandleKeyPress(const EventRecord& keyEvent) override {
    if (!takesKeys) return Commander::HandleKeyPress(keyEvent);
    keys.push_back(UInt8(keyEvent.message & charCodeMask));
    return true;
  }
  void FindCommandStatus(CommandT command, Boolean& enabled, Boolean& usesMark, UInt16& mark,
                         Str255 name) override {
    asked.push_back(command);
    if (Enabled(command) && command != 2) {
      enabled = true;
    } else if (command == 2) {
      enabled = true;
      StdToP("New Label", name);
    } else if (command == 30) {
      enabled = usesMark = true;
      mark = checkMark;
    } else if (command == SyntheticCommand(130, 1)) {
      enabled = true;
    } else {
      Commander::FindCommandStatus(command, enabled, usesMark, mark, name);
    }
  }
};

class MenuStatus : public FrameworkTest {
 protected:
  // The test menu bar, and a document as the target under it.
  Document* TargetUnderTheMenuBar(bool takesKeys = false) {
    EXPECT_TRUE(SetMenuBarFromResource(128));
    auto* doc = new Document(app.get());
    doc->takesKeys = takesKeys;
    Commander::SwitchTarget(doc);
    return doc;
  }
};

TEST_F(MenuStatus, ItemsAskTheCommanderChain) {
  auto* doc = TargetUnderTheMenuBar();
  UpdateMenus();
  MenuHandle file = GetMenuHandle(128);
  MenuHandle recent = GetMenuHandle(130);
  ASSERT_TRUE(file && recent);
  struct {
    MenuHandle menu;
    SInt16 item;
    bool enabled;
    UInt16 mark;
    std::string text;
  } cases[] = {
      {file, 1, true, noMark, "New Label"}, {file, 2, false, noMark, "Close"},
      {file, 4, true, checkMark, "Guides"}, {file, 6, true, noMark, "Quit"},
      {recent, 1, true, noMark, "First"},   {recent, 2, false, noMark, "Second"},
  };
  for (const auto& c : cases) {
    Str255 text;
    GetMenuItemText(c.menu, c.item, text);
    UInt16 mark;
    GetItemMark(c.menu, c.item, &mark);
    EXPECT_EQ(IsMenuItemEnabled(c.menu, c.item), c.enabled) << c.text;
    EXPECT_EQ(mark, c.mark) << c.text;
    EXPECT_EQ(PToStd(text), c.text);
  }
  // A window with a close box on the chain enables Close.
  Window* w = Open(100, doc);
  ASSERT_TRUE(w);
  UpdateMenus();
  EXPECT_TRUE(IsMenuItemEnabled(file, 2));
  ClearMenuBar();
}

TEST_F(MenuStatus, KeyEquivalentsAndChoicesBecomeCommands) {
  auto* doc = TargetUnderTheMenuBar();
  struct {
    UInt8 ch;
    UInt16 modifiers;
    CommandT command;
  } keys[] = {{'n', cmdKey, 2},
              {'N', cmdKey, 2},
              {'G', cmdKey | shiftKey, 30},
              {'g', cmdKey, cmd_Nothing},
              {'n', 0, cmd_Nothing},
              {'r', cmdKey, cmd_Nothing}};  // Second is disabled
  for (const auto& k : keys)
    EXPECT_EQ(FindKeyCommand(EventRecord{keyDown, k.ch, 0, {}, k.modifiers}), k.command) << k.ch;
  // Function keys come as one character told apart by their key codes; Delete is pressed alone;
  // '+' needs Shift on the keyboard, and '=' is the same key without it.
  struct {
    UInt8 ch, code;
    UInt16 modifiers;
    CommandT command;
  } special[] = {{kFunctionKeyCharCode, kVKF7, 0, 32},
                 {kFunctionKeyCharCode, kVKF6, 0, cmd_Nothing},
                 {kFunctionKeyCharCode, kVKF7, cmdKey, cmd_Nothing},
                 {kDeleteChar, kVKForwardDelete, 0, 33},
                 {kDeleteChar, kVKForwardDelete, cmdKey, cmd_Nothing},
                 {kBackspaceChar, kVKDelete, 0, cmd_Nothing},
                 {'+', 0x18, cmdKey | shiftKey, 34},
                 {'=', 0x18, cmdKey, 34},
                 {'+', 0x18, 0, cmd_Nothing}};
  for (const auto& k : special)
    EXPECT_EQ(FindKeyCommand(EventRecord{keyDown, UInt32(k.code) << 8 | k.ch, 0, {}, k.modifiers}),
              k.command)
        << int(k.ch) << " " << int(k.code);

  Headless().PostKeyDown('n', 0x2D, cmdKey);
  Headless().PostMenuChoice(128, 4);
  Headless().PostMenuChoice(130, 1);
  Headless().PostMenuChoice(130, 2);  // disabled: nothing
  for (int i = 0; i < 4; ++i) ProcessOneEvent(0);
  EXPECT_EQ(doc->obeyed, (std::vector<CommandT>{2, 30, SyntheticCommand(130, 1)}));
  ClearMenuBar();
}

// A key pressed without Ctrl is the target's first: text being typed keeps Delete. Only a key
// the target leaves goes to the menu item that has it; Ctrl keys and function keys go to the
// menus first.
TEST_F(MenuStatus, PlainKeysReachTheTargetBeforeTheirMenuItems) {
  auto* doc = TargetUnderTheMenuBar();
  auto press = [&](UInt8 ch, UInt8 code, UInt16 modifiers) {
    Headless().PostKeyDown(ch, code, modifiers);
    ProcessOneEvent(0);
  };
  press(kDeleteChar, kVKForwardDelete, 0);
  EXPECT_EQ(doc->obeyed, (std::vector<CommandT>{33})) << "no one took the key: the menu's";
  doc->obeyed.clear();
  doc->takesKeys = true;
  press(kDeleteChar, kVKForwardDelete, 0);
  press(kFunctionKeyCharCode, kVKF7, 0);
  press('n', 0x2D, cmdKey);
  EXPECT_EQ(doc->keys, (std::vector<UInt8>{kDeleteChar}));
  EXPECT_EQ(doc->obeyed, (std::vector<CommandT>{32, 2}));
  ClearMenuBar();
}

// F10 opens the menu bar, which then has the keys and clicks: its items are brought up to date
// as it opens, Down walks the enabled items (past the disabled Close and the submenu), Return
// chooses one; Escape and a click close it. Nothing reaches the target while it is open.
TEST_F(MenuStatus, F10OpensTheMenuBarWhichKeepsTheKeysUntilItCloses) {
  auto* doc = TargetUnderTheMenuBar(true);
  HeadlessWindowSystem& h = Headless();
  auto press = [&](UInt8 ch, UInt8 code, UInt16 modifiers = 0) {
    h.PostKey(ch, code, modifiers);
    for (int i = 0; i < 3; ++i) ProcessOneEvent(0);
  };
  const long changes = h.MenuBarChanges();
  press(kFunctionKeyCharCode, kVKF10);
  EXPECT_EQ(h.OpenMenuTitle(), 0);
  EXPECT_GT(h.MenuBarChanges(), changes) << "the opening menu's items were brought up to date";
  Str255 text;
  GetMenuItemText(GetMenuHandle(128), 1, text);
  EXPECT_EQ(PToStd(text), "New Label");
  press('x', 7);
  press('n', 0x2D, cmdKey);
  press(kRightArrowChar, kVKRightArrow);  // the only title again
  press(kDownArrowChar, kVKDownArrow);
  press(kDownArrowChar, kVKDownArrow);
  press(kReturnChar, kVKReturn);
  EXPECT_EQ(h.OpenMenuTitle(), -1);
  EXPECT_TRUE(doc->keys.empty()) << "a key reached the target while the menu was open";
  EXPECT_EQ(doc->obeyed, std::vector<CommandT>{30}) << "Guides, the second enabled item";

  for (bool byClick : {false, true}) {
    press(kFunctionKeyCharCode, kVKF10);
    if (byClick) {
      h.PostClick({5, 5});
      for (int i = 0; i < 3; ++i) ProcessOneEvent(0);
    } else {
      press(kEscapeChar, kVKEscape);
    }
    EXPECT_EQ(h.OpenMenuTitle(), -1);
  }
  press('x', 7);
  EXPECT_EQ(doc->keys, std::vector<UInt8>{'x'}) << "closed, the menu bar lets keys through";
  EXPECT_EQ(doc->obeyed, std::vector<CommandT>{30});
  ClearMenuBar();
}

// The items ask for their status when their menu opens, not after every event: a click, a
// move, a click on a button, a typed key, an update and idle turns ask nothing (a Paste status
// may read the system clipboard); a key with Ctrl or a function key asks only the items that
// carry it (every item when none does: a status may give an item its key), and a menu choice
// only its item.
TEST_F(MenuStatus, ItemsAskForTheirStatusOnlyWhenAMenuOrAKeyNeedsIt) {
  auto* doc = TargetUnderTheMenuBar(true);
  HeadlessWindowSystem& h = Headless();
  auto turns = [&](int n) {
    for (int i = 0; i < n; ++i) ProcessOneEvent(0);
  };
  Window* w = Open(100, doc);
  ASSERT_TRUE(w);
  Pane* ok = FindPane<Pane>(w, 1);
  ASSERT_TRUE(ok);
  h.PostMouseMove(testsupport::PaneMiddle(*ok, -20));
  h.PostClick(testsupport::PaneMiddle(*ok));
  h.PostKey('x', 7);
  turns(12);
  EXPECT_EQ(doc->keys, std::vector<UInt8>{'x'});
  EXPECT_TRUE(doc->asked.empty()) << doc->asked.size() << " statuses asked, the first "
                                  << doc->asked.front();
  // Every item but Close, which the clicked window, the target now, answers below the document.
  const std::vector<CommandT> everyItem{2, 30, SyntheticCommand(130, 1), 31, 32, 33, 34, 10};

  const struct {
    const char* what;
    std::function<void()> post;
    std::vector<CommandT> asked;
    std::vector<CommandT> obeyed;
  } cases[] = {
      {"Ctrl+N: New alone", [&] { h.PostKeyDown('n', 0x2D, cmdKey); }, {2}, {2}},
      // Recent, which holds Spelling, has no command of its own: Spelling alone asks.
      {"F7: Spelling in the submenu",
       [&] { h.PostKeyDown(kFunctionKeyCharCode, kVKF7, 0); }, {32}, {32}},
      {"Ctrl+R: Second, disabled", [&] { h.PostKeyDown('r', 0x0F, cmdKey); }, {31}, {}},
      {"Ctrl+K: no item", [&] { h.PostKeyDown('k', 0x28, cmdKey); }, everyItem, {}},
      {"the choice of Guides", [&] { h.PostMenuChoice(128, 4); }, {30}, {30}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    doc->asked.clear();
    doc->obeyed.clear();
    c.post();
    turns(4);
    EXPECT_EQ(doc->asked, c.asked);
    EXPECT_EQ(doc->obeyed, c.obeyed);
  }

  // F10 opens the bar: every item asks, the submenu's too.
  doc->asked.clear();
  h.PostKey(kFunctionKeyCharCode, kVKF10);
  turns(2);
  EXPECT_EQ(h.OpenMenuTitle(), 0);
  EXPECT_EQ(doc->asked, everyItem);
  h.PostKey(kEscapeChar, kVKEscape);
  turns(2);
  ClearMenuBar();
}

TEST_F(MenuStatus, PopUpMenusAnswerThroughTheWindowSystem) {
  MenuHandle file = GetMenu(128);
  ASSERT_TRUE(file);
  Headless().popUpAnswers.push_back(128 << 16 | 4);
  EXPECT_EQ(PopUpMenuSelect(file, 50, 60, 1), 128 << 16 | 4);
  EXPECT_EQ(PopUpMenuSelect(file, 50, 60, 1), 0);
  ASSERT_EQ(Headless().popUps.size(), 2u);
  EXPECT_EQ(Headless().popUps[0].where, (Point{50, 60}));
}

}  // namespace
