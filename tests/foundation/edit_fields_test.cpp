/*
 * Types into the edit fields of window 303 and checks their text, numbers, change flags and
 * messages. Field() makes a pane the target, and posted keys go to the target, so a test calls it
 * before Keys() or Key(). Both queue events and then run the loop, while Idle() moves the clock on
 * so that a delayed correction can fall due. The second fixture instead opens the window under a
 * commander that deletes it during a key press.
 */
#include "DialogsFixture.h"

#include <cstring>

#include "foundation/NumericFields.h"
#include "foundation/ThemePanes.h"
#include "platform/MacRoman.h"
#include "platform/Sound.h"

namespace {

class EditFields : public DialogWindowTest {
 protected:
  EditFields() : DialogWindowTest(303) {}
  // Looks the pane up and, when it is found, makes it the target. With several fields in one test,
  // the one asked for last gets the keys.
  template <class T>
  T* Field(PaneIDT id) {
    auto* field = FindPane<T>(window, id);
    if (field) Commander::SwitchTarget(field);
    return field;
  }
  // Keys typed into the target, one loop turn each.
  void Keys(const std::string& keys, UInt16 modifiers = 0) {
    // The cast keeps a char above 127 from being sign-extended. The key code is 0 here, so keys
    // that need a code, such as Home or forward delete, go through Key().
    for (char c : keys) Headless().PostKeyDown(UInt8(c), 0, modifiers);
    RunScript(window);
  }
  void Key(UInt8 ch, UInt8 code, UInt16 modifiers = 0) {
    Headless().PostKeyDown(ch, code, modifiers);
    RunScript(window);
  }
  // Runs one pass of the event loop before each tick, so idle work sees every clock value. A tick
  // is a sixtieth of a second: half a second is 30 ticks.
  static void Idle(UInt32 ticks) {
    for (UInt32 i = 0; i < ticks; ++i) ProcessOneEvent(0), clock_testing::AdvanceTicks(1);
  }
  struct Heard : Listener {
    void ListenToMessage(MessageT message, void* param) override {
      // The parameter is read as a pane ID only after the message is known to be msg_EditChanged.
      if (message == msg_EditChanged) ids.push_back(*static_cast<PaneIDT*>(param));
    }
    std::vector<PaneIDT> ids;
  };
};

TEST_F(EditFields, AFieldSitsInsideItsFramePanel) {
  auto* field = Field<C3DEditField>(11);
  C3DPanel* panel = field->GetFramePanel();
  ASSERT_TRUE(panel);
  EXPECT_EQ(window->FindPaneByID(11 + kFramePanelOffset), panel);
  Rect f, p;
  field->CalcPortFrameRect(f);
  panel->CalcPortFrameRect(p);
  // The panel is one pixel larger than the field on each side, so shrinking it by 1 must give the
  // field's own frame.
  InsetRect(&p, 1, 1);
  EXPECT_EQ(f, p);
  const auto& subs = window->GetSubPanes();
  EXPECT_LT(std::find(subs.begin(), subs.end(), panel), std::find(subs.begin(), subs.end(), field))
      << "the field draws on top";
  field->Hide();
  EXPECT_FALSE(panel->IsVisible());
  field->Show();
  EXPECT_TRUE(panel->IsVisible());
}

TEST_F(EditFields, ALimitedFieldCorrectsATypedValueAfterHalfASecond) {
  auto* field = Field<CIntField>(10);
  EXPECT_EQ(field->GetMinimum(), 1);
  EXPECT_EQ(field->GetMaximum(), 100);
  Keys("250");
  EXPECT_EQ(field->GetText(), "250");
  // 20 ticks are a third of a second, still under the delay. The next 20 pass it, and 250 becomes
  // the maximum, 100.
  Idle(20);
  EXPECT_EQ(field->GetText(), "250") << "too early";
  Idle(20);
  EXPECT_EQ(field->GetText(), "100");
  EXPECT_EQ(field->GetLong(), 100);
  // GetLong() above has read the value, and reading it clears the change flag.
  EXPECT_FALSE(field->ChangedField());
}

TEST_F(EditFields, LeavingAFieldCorrectsItAtOnce) {
  auto* field = Field<CIntField>(10);
  Keys("0");
  // No clock ticks are run here: losing the target is what triggers the correction, from 0 up to
  // the minimum 1.
  Commander::SwitchTarget(app.get());
  EXPECT_EQ(field->GetText(), "1");
}

TEST_F(EditFields, EqualLimitsLimitNothing) {
  auto* field = Field<CIntField>(11);
  // A minimum equal to the maximum means no limits, so 98765 is not pulled to 0, neither after the
  // delay nor on leaving the field.
  field->SetMinMax(0, 0);
  Keys("98765");
  Idle(40);
  Commander::SwitchTarget(app.get());
  EXPECT_EQ(field->GetText(), "98765");
  EXPECT_EQ(field->GetLong(), 98765);
}

TEST_F(EditFields, SignsAreTypedOnceAndLettersBeep) {
  auto* field = Field<CIntField>(11);
  // The second minus is refused because the text already holds one. Once the sign is selected it
  // counts as replaced, so a minus is accepted again.
  Keys("--");
  EXPECT_EQ(field->GetText(), "-");
  field->SelectAll();
  Keys("-");
  EXPECT_EQ(field->GetText(), "-") << "replaces the selected sign";
  Keys("+");
  EXPECT_EQ(field->GetText(), "-+") << "a different sign is accepted";
  long beeps = SysBeepCount();
  Keys("a");
  EXPECT_EQ(field->GetText(), "-+");
  EXPECT_EQ(SysBeepCount(), beeps + 1);

  auto* decimal = Field<CFloatField>(12);
  // Traced by key: the minus is taken, the plus after it is refused, 1.5 is taken, and the second
  // point is refused.
  Keys("-+1.5.");
  EXPECT_EQ(decimal->GetText(), "-1.5");
}

TEST_F(EditFields, AFullFieldBeeps) {
  auto* field = Field<CIntField>(11);
  // Ten digits fill the field; the eleventh is dropped with one beep and the text stays.
  Keys("1234567890");
  long beeps = SysBeepCount();
  Keys("1");
  EXPECT_EQ(field->GetText(), "1234567890");
  EXPECT_EQ(SysBeepCount(), beeps + 1);
}

TEST_F(EditFields, CommandKeysGoToTheMenuCommands) {
  auto* field = Field<CIntField>(11);
  Keys("42");
  field->SelectAll();
  // The clipboard is emptied first, so the 42 found at the end can only come from cmd_Copy.
  TextField::SetClipboardText("");
  EventRecord copy{keyDown, UInt32('c'), 0, {}, cmdKey};
  field->HandleKeyPress(copy);  // no menu bar here: the key goes up the chain unfiltered
  EXPECT_EQ(field->GetText(), "42");
  field->ProcessCommand(cmd_Copy);
  EXPECT_EQ(TextField::ClipboardText(), "42");
}

// Ctrl+A selects the whole text though no menu item has the key: the next key replaces it.
TEST_F(EditFields, CtrlASelectsTheWholeTextInEveryKindOfField) {
  struct Case {
    PaneIDT id;
    const char* kind;
    const char* typed;
    const char* replacement;
  } cases[] = {{11, "integer", "1234", "7"}, {12, "decimal", "1.25", "3"},
               {13, "text", "Main Street", "x"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    auto* field = Field<C3DEditField>(c.id);
    Keys(c.typed);
    // Moves the caret off the end of the text, so the selection checked below comes from the key
    // with cmdKey alone.
    Key(kLeftArrowChar, kVKLeftArrow);
    Key('a', 0x00, cmdKey);
    EXPECT_EQ(field->GetSelStart(), 0);
    EXPECT_EQ(field->GetSelEnd(), SInt16(std::strlen(c.typed)));
    Keys(c.replacement);
    EXPECT_EQ(field->GetText(), c.replacement);
  }
}

TEST_F(EditFields, ForwardDeleteReportsAChange) {
  auto* field = Field<CIntField>(11);
  Heard heard;
  field->AddListener(&heard);
  Keys("123");
  EXPECT_TRUE(field->ChangedField());
  // Called for its side effect: reading the number resets the change flag, so the flag seen later
  // belongs to the forward delete.
  field->GetLong();
  EXPECT_FALSE(field->ChangedField());
  // Drops the IDs reported while 123 was typed, leaving exactly one to expect.
  heard.ids.clear();
  // With the caret before the 1, forward delete leaves 23; from the end, backspace then removes
  // the 3.
  Key(kHomeChar, kVKHome);
  Key(kDeleteChar, kVKForwardDelete);
  EXPECT_EQ(field->GetText(), "23");
  EXPECT_TRUE(field->ChangedField());
  EXPECT_EQ(heard.ids, std::vector<PaneIDT>{11});
  Key(kEndChar, kVKEnd);
  Key(kBackspaceChar, kVKDelete);
  EXPECT_EQ(field->GetText(), "2");
}

TEST_F(EditFields, DecimalFieldsScaleByTheUnit) {
  auto* field = Field<CFloatField>(12);
  Keys("1.5");
  // Reading multiplies by the unit, 1.5 * 72 = 108, and setting divides by it, 36 / 72 = 0.5,
  // shown with three decimals.
  EXPECT_DOUBLE_EQ(field->GetFloat(72), 108);
  field->SetFloat(36, 72, kDescriptorDrawNow);
  EXPECT_EQ(field->GetText(), "0.500");
  field->SetMinMax(0, 10);
  // 1440 is first limited to 10, and 10 / 72 is 0.139. Dividing first would give 20, limited to
  // 10.
  field->SetFloat(1440, 72, kDescriptorDrawNow);
  EXPECT_EQ(field->GetText(), "0.139") << "limits apply before the division";
  auto* fromLayout = Field<CFloatFieldN>(14);
  EXPECT_EQ(fromLayout->GetPrecision(), 2);
}

TEST_F(EditFields, PastingIntoAnIntegerFieldKeepsANumber) {
  // A paste is filtered instead of refused: text after the whole part is cut, letters are dropped,
  // and a paste without digits leaves the field empty.
  struct Case {
    const char* pasted;
    const char* shown;
  } cases[] = {{"1.5", "1"}, {"12", "12"}, {"-7", "-7"}, {"x9y", "9"}, {"abc", ""}};
  auto* field = Field<CIntField>(11);
  for (const Case& c : cases) {
    field->SetText("");
    TextField::SetClipboardText(c.pasted);
    field->ProcessCommand(cmd_Paste);
    EXPECT_EQ(field->GetText(), c.shown) << c.pasted;
  }
  // Without a sign allowed, only the minus is lost and the digit stays.
  field->SetSign(false);
  field->SetText("");
  TextField::SetClipboardText("-7");
  field->ProcessCommand(cmd_Paste);
  EXPECT_EQ(field->GetText(), "7");
  auto* limited = Field<CIntField>(10);
  TextField::SetClipboardText("1000");
  // A paste is limited at once, with no idle time as after typing.
  limited->ProcessCommand(cmd_Paste);
  EXPECT_EQ(limited->GetText(), "100");
}

TEST_F(EditFields, APasteReportsAChangeInAPasteField) {
  auto* field = Field<CEditPaste>(13);
  Heard heard;
  field->AddListener(&heard);
  TextField::SetClipboardText("Main Street");
  field->ProcessCommand(cmd_Paste);
  EXPECT_EQ(field->GetText(), "Main Street");
  EXPECT_TRUE(field->ChangedField());
  EXPECT_EQ(heard.ids, std::vector<PaneIDT>{13});
}

TEST_F(EditFields, DescriptorModesAndTheCaret) {
  auto* field = Field<C3DEditField>(13);
  Str255 text;
  StdToP("Hello world", text);
  // Clears pending updates, so each NeedsUpdate() below answers for the call just before it.
  window->UpdatePort();
  field->ParamSetDescriptor(text, kDescriptorNoDraw);
  EXPECT_FALSE(window->NeedsUpdate());
  field->ParamSetDescriptor(text, kDescriptorRefresh);
  EXPECT_TRUE(window->NeedsUpdate());
  // Position 5 lies between the o and the space, so the text before the caret is the first five
  // characters.
  field->SetCursorPosition(5);
  Str255 before;
  field->GetDescriptorBeforCursor(before);
  EXPECT_EQ(PToStd(before), "Hello");
  EXPECT_EQ(field->GetCursorPosition(), 5);
}

}  // namespace

// A window whose owner closes it on Escape, as the text inspectors' owners do: the field the key
// was typed into goes with the window while the key is still being handled.
class FieldsWindowClosedByEscape : public DialogsTest {
 protected:
  // Stands above the window in the command chain and gets the keys its fields pass up. On Escape
  // it deletes the window, clears the pointer so that the test can see it, and returns true; other
  // keys go on to Commander.
  struct Owner : Commander {
    explicit Owner(Commander* super) : Commander(super) {}
    Boolean HandleKeyPress(const EventRecord& key) override {
      if ((key.message & charCodeMask) != kEscapeChar) return Commander::HandleKeyPress(key);
      delete window;
      window = nullptr;
      return true;
    }
    Window* window = nullptr;
  };
};

// The window goes while the field still handles the key: the field touches nothing of itself after.
TEST_F(FieldsWindowClosedByEscape, NoFieldTouchesItselfAfterPassingTheKeyOn) {
  const struct {
    PaneIDT id;
    const char* kind;
  } fields[] = {{10, "limited whole number"}, {11, "whole number"}, {12, "decimal"}, {13, "text"}};
  for (const auto& field : fields) {
    SCOPED_TRACE(field.kind);
    // A fresh owner for each kind of field, declared before the window opens because the window's
    // command chain leads to it.
    Owner owner(app.get());
    owner.window = Open(303, &owner);
    ASSERT_TRUE(owner.window);
    auto* target = FindPane<C3DEditField>(owner.window, field.id);
    ASSERT_TRUE(target);
    Headless().PostClick(GlobalCenter(target));
    RunScript();
    ASSERT_EQ(Commander::GetTarget(), target);
    Headless().PostKeyDown(kEscapeChar, kVKEscape);
    RunScript();
    EXPECT_EQ(owner.window, nullptr);
    // With the field and its window gone, the target must have fallen back to the owner and not
    // point at a deleted pane.
    EXPECT_EQ(Commander::GetTarget(), &owner);
  }
}
