/*
 * Opens dialogs from numbered layouts and checks how they treat tabs, keys and commands. Setting
 * the tab control's value makes the dialog ask its hook to hide the old panel, and only if that
 * agrees is the new panel shown; panes belong to panels by their ID. Keys and commands start at
 * the current target and climb the chain of commanders, and a dialog has to stop there what must
 * not reach the document or application behind it. Small subclasses record hook calls, broadcast
 * messages and keys, so the tests can check order and count as well as the final state.
 */
#include <map>

#include "DialogsFixture.h"
#include "app/AllClasses.h"
#include "foundation/C3DDialogTab.h"
#include "foundation/EditFields.h"
#include "foundation/ThemeControls.h"
#include "framework/StdControls.h"
#include "platform/Menus.h"

namespace {

// A tabbed dialog that may refuse to leave a panel, and notes its hooks.
class RefusingTab : public C3DDialogTab {
 public:
  explicit RefusingTab(LayoutStream& stream) : C3DDialogTab(stream) {}
  Boolean HideItems(SInt16 panel) override {
    // Noted before the answer is given, so a refused attempt is on record too.
    hidden.push_back(panel);
    return panel != refuse;
  }
  Boolean ShowItems(SInt16 panel) override {
    shown.push_back(panel);
    return true;
  }
  // Panels count from 1, so 0 refuses none.
  SInt16 refuse = 0;
  std::vector<SInt16> hidden, shown;
};

class TabbedDialog : public DialogsTest {
 protected:
  void SetUp() override {
    DialogsTest::SetUp();
    // The layout creates its window by class ID, so the recording class must take over that ID
    // before Open.
    RegisterClass<RefusingTab>(C3DDialogTab::class_ID);
    dialog = dynamic_cast<RefusingTab*>(Open(300));
    ASSERT_TRUE(dialog);
    tab = dialog->GetTabControl();
    ASSERT_TRUE(tab);
  }
  void TearDown() override {
    // Registers the usual classes again, or later tests would get RefusingTab for this ID.
    RegisterAllClasses();
    DialogsTest::TearDown();
  }
  // Every ID listed must exist in the layout, since the found pane is used without a test. The set
  // covers both ends of panel ranges, the common panes below 100 and one ID beyond the panels.
  std::map<PaneIDT, bool> Visibility() {
    std::map<PaneIDT, bool> v;
    for (PaneIDT id : {5, 100, 150, 200, 250, 300, 399, 3000, 1, 2})
      v[id] = dialog->FindPaneByID(id)->IsVisible();
    return v;
  }
  RefusingTab* dialog = nullptr;
  C3DStdCDEFTabControl* tab = nullptr;
};

TEST_F(TabbedDialog, OpensOnTheFirstTabWithoutASwitch) {
  EXPECT_EQ(tab->GetValue(), 1);
  // The first panel is already in place on opening, so neither hook is called.
  EXPECT_TRUE(dialog->hidden.empty());
  EXPECT_TRUE(dialog->shown.empty());
  auto v = Visibility();
  EXPECT_TRUE(v[100] && v[150] && v[5]);
  EXPECT_FALSE(v[200] || v[300] || v[3000]);
}

TEST_F(TabbedDialog, SwitchingShowsThePanelByPaneId) {
  tab->SetValue(2);
  tab->SetValue(3);
  auto v = Visibility();
  // A panel owns the hundred IDs that begin with its number: 300 and 399 both belong to panel 3.
  EXPECT_TRUE(v[300] && v[399]);
  EXPECT_FALSE(v[100] || v[150] || v[200] || v[250]);
  EXPECT_TRUE(v[5] && v[1] && v[2]) << "panes 1 to 99 stay";
  EXPECT_FALSE(v[3000]) << "left as it was";
  // Pane 3000 belongs to none of the tabs; shown by hand, it has to stay visible through the next
  // switch.
  dialog->FindPaneByID(3000)->Show();
  tab->SetValue(1);
  v = Visibility();
  EXPECT_TRUE(v[100] && v[150] && v[3000]);
  EXPECT_FALSE(v[300] || v[399]);
  // Each switch hides the panel being left and shows the one entered, so going 1, 2, 3, 1 gives
  // these two lists.
  EXPECT_EQ(dialog->hidden, (std::vector<SInt16>{1, 2, 3}));
  EXPECT_EQ(dialog->shown, (std::vector<SInt16>{2, 3, 1}));
}

TEST_F(TabbedDialog, ARefusedSwitchKeepsThePreviousPanel) {
  tab->SetValue(2);
  dialog->refuse = 2;
  // The switch to tab 2 was recorded already; clearing leaves only what the refused switch might
  // add.
  dialog->shown.clear();
  tab->SetValue(3);
  // The control must fall back from 3 to 2, or its selected tab would no longer match the visible
  // panel.
  EXPECT_EQ(tab->GetValue(), 2);
  EXPECT_EQ(tab->GetCurrentTab(), 2);
  EXPECT_TRUE(dialog->shown.empty());
  auto v = Visibility();
  EXPECT_TRUE(v[200] && v[250]);
  EXPECT_FALSE(v[300] || v[100]);
}

TEST_F(TabbedDialog, ClickingATabSwitches) {
  Rect r;
  tab->CalcPortFrameRect(r);
  // With three tabs across the width, 5/6 is the middle of the last third, and 8 pixels down lies
  // in the row of tabs.
  Point p{SInt16(r.top + 8), SInt16(r.left + (r.right - r.left) * 5 / 6)};  // the third tab
  // Posted clicks are in global coordinates, while the frame was worked out in those of the
  // window's port.
  dialog->PortToGlobalPoint(p);
  Headless().PostClick(p);
  RunScript(dialog);
  EXPECT_EQ(tab->GetValue(), 3);
  EXPECT_TRUE(dialog->FindPaneByID(300)->IsVisible());
  EXPECT_FALSE(dialog->FindPaneByID(100)->IsVisible());
  Headless().PostClick(p);  // the current tab again: nothing
  RunScript(dialog);
  EXPECT_EQ(dialog->shown.size(), 1u);
}

TEST_F(TabbedDialog, ControlAndOptionTabStepThroughTheTabsAndWrap) {
  // The cases run on from each other, starting at tab 1: Control steps back and wraps to 3, Option
  // steps forward and wraps to 1, then goes to 2. A plain Tab changes nothing, and Control returns
  // to 1.
  struct Case {
    UInt16 modifiers;
    SInt32 tab;
  } cases[] = {{controlKey, 3}, {optionKey, 1}, {optionKey, 2}, {0, 2}, {controlKey, 1}};
  for (const Case& c : cases) {
    // A key message holds the character in its low byte and the virtual key code in the byte
    // above.
    EventRecord key{keyDown, UInt32(kVKTab) << 8 | kTabChar, 0, {}, c.modifiers};
    EXPECT_TRUE(dialog->HandleKeyPress(key)) << "every Tab is taken";
    EXPECT_EQ(tab->GetValue(), c.tab) << c.modifiers;
  }
  EventRecord ret{keyDown, UInt32(kVKReturn) << 8 | kReturnChar, 0, {}, 0};
  EventRecord esc{keyDown, UInt32(kVKEscape) << 8 | kEscapeChar, 0, {}, 0};
  EXPECT_FALSE(dialog->HandleKeyPress(ret));
  EXPECT_FALSE(dialog->HandleKeyPress(esc));
}

TEST(TabControl, StepsWrapAndBroadcastOnlyOnAChange) {
  PaneInfo info;
  info.width = 200;
  info.height = 100;
  C3DStdCDEFTabControl tabs(info, {"A", "B", "C", "D"});
  struct Counter : Listener {
    // Adds 1 for a tab message and 0 for any other.
    void ListenToMessage(MessageT message, void*) override { count += message == msg_TabPanel; }
    int count = 0;
  } counter;
  tabs.AddListener(&counter);
  tabs.SetValue(4);
  EXPECT_EQ(counter.count, 1);
  // False steps forward, so tab 4 wraps to 1; true steps back, from 1 to 4.
  tabs.SetTabPanel(false);
  EXPECT_EQ(tabs.GetValue(), 1);
  EXPECT_EQ(tabs.GetPreviousTab(), 4);
  EXPECT_EQ(counter.count, 2);
  tabs.SetTabPanel(true);
  EXPECT_EQ(tabs.GetValue(), 4);
  tabs.SetValue(4);
  EXPECT_EQ(counter.count, 3) << "the current tab again broadcasts nothing";
  tabs.SetValue(1);
  // 9 is beyond the last of four tabs and is held to 4.
  tabs.SetValue(9);
  EXPECT_EQ(tabs.GetValue(), 4);
  EXPECT_EQ(tabs.GetPanelNumber(), 4);
}

// ---- CDialogBox: keys and commands ----

class DialogKeys : public DialogsTest {
 protected:
  struct Heard : Listener {
    void ListenToMessage(MessageT message, void*) override { messages.push_back(message); }
    std::vector<MessageT> messages;
  };
  void Listen(Window* w) {
    // A button the layout lacks is skipped, so this also serves the dialog without Cancel.
    for (PaneIDT id : {1, 2})
      if (auto* b = w->FindPane<Broadcaster>(id)) b->AddListener(&heard);
  }
  static EventRecord Key(UInt8 ch, UInt8 code, UInt16 modifiers = 0) {
    return EventRecord{keyDown, UInt32(code) << 8 | ch, 0, {}, modifiers};
  }
  Heard heard;
};

TEST_F(DialogKeys, ReturnEnterEscapeAndCommandPeriodClickTheButtons) {
  auto* dialog = dynamic_cast<CDialogBox*>(Open(301));
  ASSERT_TRUE(dialog);
  Listen(dialog);
  EXPECT_TRUE(dialog->HandleKeyPress(Key(kReturnChar, kVKReturn)));
  EXPECT_TRUE(dialog->HandleKeyPress(Key(kEnterChar, kVKEnter)));
  EXPECT_TRUE(dialog->HandleKeyPress(Key(kEscapeChar, kVKEscape)));
  EXPECT_TRUE(dialog->HandleKeyPress(Key('.', kVKPeriod, cmdKey)));
  EXPECT_EQ(heard.messages, (std::vector<MessageT>{msg_OK, msg_OK, msg_Cancel, msg_Cancel}));
  heard.messages.clear();
  // Clear sends the same character as Escape, so the dialog has to tell them apart by the key
  // code.
  EXPECT_FALSE(dialog->HandleKeyPress(Key(kEscapeChar, kVKClear))) << "Clear is not Escape";
  EXPECT_TRUE(heard.messages.empty());
}

TEST_F(DialogKeys, WithoutACancelButtonCommandPeriodPassesOn) {
  auto* dialog = dynamic_cast<CDialogBox*>(Open(302));
  ASSERT_TRUE(dialog);
  Listen(dialog);
  // With no button to click, the key is reported as not handled instead of being swallowed.
  EXPECT_FALSE(dialog->HandleKeyPress(Key('.', kVKPeriod, cmdKey)));
  EXPECT_FALSE(dialog->HandleKeyPress(Key(kEscapeChar, kVKEscape)));
  EXPECT_TRUE(heard.messages.empty());
}

TEST_F(DialogKeys, CommandStatusTravelsTheChainAndStopsAtTheDialog) {
  auto* dialog = dynamic_cast<CDialogBox*>(Open(301));
  ASSERT_TRUE(dialog);
  auto* field = dialog->FindPane<C3DEditField>(4);
  ASSERT_TRUE(field);
  ASSERT_EQ(Commander::GetTarget(), dialog);
  Commander::SwitchTarget(field);
  field->SelectAll();
  auto status = [](CommandT command) {
    // The starting values are the opposite of what the dialog answers, so they show who wrote
    // what: for Copy the field sets only the enabled state and leaves the mark as it was, while
    // the dialog resets both mark values.
    Boolean enabled = false, usesMark = true;
    UInt16 mark = checkMark;
    Str255 name{};
    Commander::GetTarget()->ProcessCommandStatus(command, enabled, usesMark, mark, name);
    return std::make_tuple(bool(enabled), bool(usesMark), mark);
  };
  EXPECT_EQ(status(cmd_Copy), std::make_tuple(true, true, UInt16(checkMark)))
      << "the field knows Copy";
  EXPECT_EQ(status(cmd_Close), std::make_tuple(true, false, UInt16(noMark)))
      << "the dialog enables Close";
  EXPECT_EQ(status(cmd_Quit), std::make_tuple(false, false, UInt16(noMark)))
      << "nothing reaches the application";
  EXPECT_EQ(status(30), std::make_tuple(false, false, UInt16(noMark)));

  // A command nobody below the dialog knows is swallowed there.
  EXPECT_TRUE(field->ProcessCommand(cmd_Quit));
  EXPECT_EQ(app->GetState(), Application::State::StartingUp);
  // Close reaches the dialog and closes it.
  EXPECT_TRUE(field->ProcessCommand(cmd_Close));
  EXPECT_TRUE(Window::GetWindowList().empty());
}

// What stands behind a dialog (the label document with its text tool): it takes every key.
class KeyTaker : public Commander {
 public:
  explicit KeyTaker(Commander* super) : Commander(super) {}
  Boolean HandleKeyPress(const EventRecord& keyEvent) override {
    keys.push_back(UInt8(keyEvent.message & charCodeMask));
    return true;
  }
  std::vector<UInt8> keys;
};

// A modeless dialog box and a modal plain window, each over a commander that takes every key:
// no key typed in them reaches it, whether they take the key or not; in the dialog box Tab and
// Shift+Tab go round their fields, selecting the text, so what is typed next replaces it.
TEST_F(DialogKeys, KeysTypedInADialogNeverReachWhatIsBehindIt) {
  for (const ResIDT layout : {304, 305}) {
    SCOPED_TRACE(layout);
    // Made anew for each layout and placed above the dialog in the chain, so it must outlive the
    // dialog; DoClose at the end of the loop sees to that.
    KeyTaker behind(app.get());
    Window* dialog = Open(layout, &behind);
    ASSERT_TRUE(dialog);
    auto* one = dialog->FindPane<C3DEditField>(4);
    auto* two = dialog->FindPane<C3DEditField>(5);
    ASSERT_TRUE(one && two);
    Commander::SwitchTarget(one);
    one->SetSelection(0, 0);
    auto post = [](UInt8 ch, UInt8 code, UInt16 modifiers = 0) {
      Headless().PostKey(ch, code, modifiers);
      // Runs the loop after each key, so every key is delivered to the target that the one before
      // it left.
      RunScript();
    };
    post(kTabChar, kVKTab);
    EXPECT_EQ(Commander::GetTarget(), two);
    post('x', 7);
    post(kTabChar, kVKTab);
    EXPECT_EQ(Commander::GetTarget(), one) << "Tab goes round";
    post(kTabChar, kVKTab, shiftKey);
    EXPECT_EQ(Commander::GetTarget(), two);
    post(kTabChar, kVKTab, shiftKey);
    post('y', 16);
    // The insertion point is behind the "y", so deleting forward finds nothing to remove, and the
    // three keys after it must leave the text alone as well.
    post(kDeleteChar, kVKForwardDelete);
    post(kReturnChar, kVKReturn);
    post(kEscapeChar, kVKEscape);
    post(kUpArrowChar, kVKUpArrow);
    EXPECT_TRUE(behind.keys.empty()) << behind.keys.size() << " keys reached the commander behind";
    EXPECT_EQ(one->GetText(), "y");
    EXPECT_EQ(two->GetText(), "x");
    dialog->DoClose();
  }
}

TEST_F(DialogKeys, ANewDefaultButtonTakesTheDefaultLook) {
  auto* dialog = dynamic_cast<CDialogBox*>(Open(301));
  ASSERT_TRUE(dialog);
  auto* ok = dialog->FindPane<StdControl>(1);
  auto* cancel = dialog->FindPane<StdControl>(2);
  ASSERT_TRUE(ok && cancel);
  EXPECT_TRUE(ok->GetDefaultFlag());
  // Moves the default role as a whole: the new button gains the flag, the old one loses it, and
  // Return now sends the new button's message.
  dialog->SetDefaultButton(2);
  EXPECT_TRUE(cancel->GetDefaultFlag());
  EXPECT_FALSE(ok->GetDefaultFlag());
  Listen(dialog);
  dialog->HandleKeyPress(Key(kReturnChar, kVKReturn));
  EXPECT_EQ(heard.messages, std::vector<MessageT>{msg_Cancel});
}

}  // namespace
