// The database window's field editors in the view of layout 7002 (its editor classes and key
// filters), over a fake document on a real database: what typed keys leave, what Tab sends,
// which alert of string list 900 shows and how often the editor beeps, in both date orders;
// the keys that become messages; the placeholders.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "addressbook/CQWEditText.h"
#include "addressbook/CQWUndoer.h"
#include "framework/AlertPresenter.h"
#include "platform/Clock.h"
#include "platform/Sound.h"
#include "support/FakeBaseWindow.h"
#include "support/HeadlessFixture.h"
#include "support/TestDocumentHost.h"
#include "tools/CTools.h"

namespace {

using basewindowtest::FakeBaseWindowDocument;
using basewindowtest::MessageLog;

class FieldEditors : public testsupport::HeadlessTest {
 protected:
  FieldEditors() : HeadlessTest("database_window_test.r") {}
  void SetUp() override {
    HeadlessTest::SetUp();
    clock_testing::SetToday({2026, 6, 15});
  }
  void TearDown() override {
    host.reset();
    HeadlessTest::TearDown();
  }

  // The view of layout 7002 over a new database of that date order, under `super` (the
  // host's window when null).
  void Build(SInt32 dateOrder, bool withDocument = true, Commander* super = nullptr) {
    host.reset();
    doc = std::make_unique<FakeBaseWindowDocument>(0, dateOrder);
    host = std::make_unique<testsupport::TestDocumentHost>(*app, 720, 460);
    view = basewindowtest::BuildDatabaseView(host->GetMainView(),
                                             super ? super : host->GetWindow(), *doc, &log);
    ASSERT_TRUE(view);
    host->GetWindow()->Show();
    host->GetWindow()->Select();
    if (!withDocument)
      for (PaneIDT id = 2802; id <= 2826; ++id)
        if (CQWEditText* e = Editor(id)) e->SetDocument(nullptr);
  }
  CQWEditText* Editor(PaneIDT id) { return view->FindPane<CQWEditText>(id); }

  // Types the keys into the editor as the target; its messages since.
  std::vector<MessageT> Type(CQWEditText* editor, const std::string& keys, UInt16 modifiers = 0) {
    Commander::SwitchTarget(editor);
    log.messages.clear();
    EventRecord key{};
    key.what = keyDown;
    key.modifiers = modifiers;
    for (char ch : keys) {
      key.message = UInt8(ch);
      editor->ProcessKeyPress(key);
    }
    std::vector<MessageT> sent;
    for (MessageT m : log.messages)
      if (m != msg_EditChanged) sent.push_back(m);
    return sent;
  }

  std::unique_ptr<FakeBaseWindowDocument> doc;
  std::unique_ptr<testsupport::TestDocumentHost> host;
  CQWBaseWnd* view = nullptr;
  MessageLog log;
};

struct TypingCase {
  PaneIDT editor;
  SInt32 dateOrder;
  const char* typed;
  const char* text;  // after Tab
  MessageT tab;
  short alert;  // item of string list 900, 0 for none
  long beeps;
};

class EditorTyping : public FieldEditors, public ::testing::WithParamInterface<TypingCase> {};

TEST_P(EditorTyping, KeysTextTabAndAlert) {
  const TypingCase c = GetParam();
  Build(c.dateOrder);
  CQWEditText* editor = Editor(c.editor);
  ASSERT_TRUE(editor);
  HeadlessAlerts().shown.clear();
  const long beeps = SysBeepCount();
  const std::vector<MessageT> sent = Type(editor, std::string(c.typed) + "\t");
  EXPECT_EQ(editor->GetText(), c.text);
  EXPECT_EQ(sent, std::vector<MessageT>{c.tab});
  Str255 expected = {0};
  if (c.alert) GetIndString(expected, kDatabaseMessageList, c.alert);
  ASSERT_EQ(HeadlessAlerts().shown.size(), c.alert ? 1u : 0u);
  if (c.alert) {
    EXPECT_NE(HeadlessAlerts().shown[0].text.find(PToStd(expected)), std::string::npos);
  }
  EXPECT_EQ(SysBeepCount() - beeps, c.beeps);
}

constexpr MessageT kNx = msg_TabNext, kNt = msg_TabNotValid;

// Dates complete from today, 15 June 2026 (foundation/Dates.h: the parts typed are the last
// ones, a short year the nearest of its ending). Date 2802, State 2811, ZIP 2812, home phone 2813,
// last name 2805 (at most 30 characters).
INSTANTIATE_TEST_SUITE_P(
    Keys, EditorTyping,
    ::testing::Values(
        TypingCase{2802, 0, "123", "06/12/2023", kNx, 0, 0},  // 12/3: day 12 of a year in 3
        TypingCase{2802, 0, "12-345", "12-34-5", kNt, 4, 0},       // month 12, day 34
        TypingCase{2802, 0, "1/2/3/", "01/02/2023", kNx, 0, 0},  // no third separator
        TypingCase{2802, 0, "02/30/2001", "02/30/2001", kNt, 4, 0},
        TypingCase{2802, 0, "02/29/2000", "02/29/2000", kNx, 0, 0},
        TypingCase{2802, 0, "ab", "", kNx, 0, 2},
        TypingCase{2802, 1, "30/12/2001", "30/12/2001", kNx, 0, 0},
        TypingCase{2802, 1, "12/30/2001", "12/30/2001", kNt, 4, 0},
        TypingCase{2812, 0, "123456789", "12345-6789", kNx, 0, 0},
        TypingCase{2812, 0, "12345678901", "12345-678901", kNx, 0, 0},
        TypingCase{2812, 0, "123456", "123456", kNt, 5, 0},
        TypingCase{2812, 0, "", "", kNx, 0, 0},
        TypingCase{2812, 0, "12345-", "12345", kNx, 0, 0},
        TypingCase{2812, 0, "12a", "12", kNt, 5, 1},
        TypingCase{2812, 1, "SW1A 1AA", "SW1A 1AA", kNx, 0, 0},
        TypingCase{2811, 0, "ca", "CA", kNx, 0, 0},
        TypingCase{2811, 0, "CA ", "CA ", kNx, 0, 0},
        TypingCase{2811, 0, "CA  ", "CA  ", kNx, 0, 0},
        TypingCase{2811, 0, "C", "C", kNt, 6, 0},
        TypingCase{2811, 0, "CAL", "CAL", kNt, 6, 0},
        TypingCase{2811, 0, "AA", "AA", kNt, 6, 0},
        TypingCase{2811, 0, "pr", "PR", kNx, 0, 0},
        TypingCase{2811, 1, "ca", "ca", kNx, 0, 0},
        TypingCase{2813, 0, "abc", "", kNx, 0, 3},
        TypingCase{2813, 1, "(555) 123-4567", "(555) 123-4567", kNx, 0, 0},
        TypingCase{2805, 0, "Abcdefghijklmnopqrstuvwxyz01234", "Abcdefghijklmnopqrstuvwxyz0123", kNx,
                   0, 1}));  // 31 keys into 30

struct KeyCase {
  UInt8 ch;
  UInt16 modifiers;
  MessageT message;  // 0: typed, no message
};

class EditorKeys : public FieldEditors, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(EditorKeys, KeysBecomeMessagesWithADocumentAndAreTypedWithout) {
  const KeyCase c = GetParam();
  Build(0);
  const std::vector<MessageT> sent = Type(Editor(2805), std::string(1, char(c.ch)), c.modifiers);
  EXPECT_EQ(sent, c.message ? std::vector<MessageT>{c.message} : std::vector<MessageT>{});
  // The key reaches no document: nothing is sent, printing keys are typed.
  Build(0, false);
  EXPECT_TRUE(Type(Editor(2805), std::string(1, char(c.ch)), c.modifiers).empty());
}

constexpr UInt16 kShift = shiftKey, kCmd = cmdKey;
INSTANTIATE_TEST_SUITE_P(
    Table, EditorKeys,
    ::testing::Values(KeyCase{kHomeChar, 0, msg_EdHome}, KeyCase{kHomeChar, kShift, msg_EdHome},
                      KeyCase{kEndChar, 0, msg_EdEnd}, KeyCase{kReturnChar, 0, msg_EdReturn},
                      KeyCase{kEnterChar, 0, msg_EdReturn},
                      KeyCase{kReturnChar, kShift, msg_EdShiftReturn},
                      KeyCase{kTabChar, 0, msg_TabNext}, KeyCase{kTabChar, kShift, msg_TabPrevious},
                      KeyCase{kTabChar, kCmd, 0}, KeyCase{kPageUpChar, 0, msg_EdPageUp},
                      KeyCase{kPageUpChar, kShift, msg_EdShiftPageUp},
                      KeyCase{kPageDownChar, 0, msg_EdPageDown},
                      KeyCase{kPageDownChar, kShift, msg_EdShiftPageDown},
                      KeyCase{kUpArrowChar, 0, msg_EdUpArrow},
                      KeyCase{kDownArrowChar, kShift, msg_EdDownArrow},
                      KeyCase{'[', kCmd, msg_EdFindPrevious},
                      KeyCase{'{', kCmd | kShift, msg_EdSearchPrevious},
                      KeyCase{']', kCmd, msg_EdFindNext},
                      KeyCase{'}', kCmd | kShift, msg_EdSearchNext}, KeyCase{'[', 0, 0},
                      KeyCase{'a', 0, 0}));

TEST_F(FieldEditors, WithoutADocumentKeysAreTypedAndNothingIsChecked) {
  Build(0, false);
  Type(Editor(2805), "Lee");
  Type(Editor(2802), "99/99/9999\t");
  EXPECT_EQ(Editor(2805)->GetText(), "Lee");
  EXPECT_EQ(Editor(2802)->GetText(), "99/99/9999");
  EXPECT_TRUE(HeadlessAlerts().shown.empty());
}

struct PlaceholderCase {
  PaneIDT id;
  const char* name;
};

class EditorPlaceholder : public FieldEditors,
                          public ::testing::WithParamInterface<PlaceholderCase> {};

TEST_P(EditorPlaceholder, NamesByPaneIdAndTheDatabasesUserFields) {
  Build(0);
  TBaseData& cfg = doc->GetBaseData();
  StdToP("Birthday", cfg.names[0].data(), 32);
  CQWEditText* editor = Editor(2805);
  editor->SetPaneID(GetParam().id);
  Str255 name;
  editor->GetEmptyName(name);
  EXPECT_EQ(PToStd(name), GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(Ids, EditorPlaceholder,
                         ::testing::Values(PlaceholderCase{2802, "Date"},
                                           PlaceholderCase{2805, "Last Name"},
                                           PlaceholderCase{2809, ""}, PlaceholderCase{2815, ""},
                                           PlaceholderCase{2801, ""}, PlaceholderCase{1, ""},
                                           PlaceholderCase{2820, "Mobile"},
                                           PlaceholderCase{2821, "Birthday"},
                                           PlaceholderCase{2822, ".........."}));  // unnamed

TEST_F(FieldEditors, ThePlaceholderIsGreyOnlyWhileEmptyAndActive) {
  Build(0);
  CQWEditText* editor = Editor(2805);
  // Grey text alone: greys of the placeholder's shade and nothing as dark as typed text.
  auto grey = [&] {
    Commander::SwitchTarget(app.get());  // no caret
    host->GetWindow()->UpdatePort();
    const SDimension16 size = editor->GetFrameSize();
    bool greys = false, dark = false;
    for (SInt16 h = 3; h < size.width - 3; ++h)
      for (SInt16 v = 3; v < size.height - 3; ++v) {
        const RGBColor c = PixelAt(host->GetWindow(), editor, h, v);
        greys |= c.red == c.green && c.green == c.blue && c.red >= 0xA000 && c.red < 0xC000;
        dark |= c.red < 0x8000;
      }
    return greys && !dark;
  };
  EXPECT_TRUE(grey());
  Type(editor, "K");
  EXPECT_FALSE(grey());
  Type(editor, "\b");
  EXPECT_TRUE(editor->IsEmptyText());
  EXPECT_TRUE(grey());
  host->GetWindow()->Deactivate();
  EXPECT_FALSE(grey());
}

// The document's record undo, above the view: what reaches it of the Undo command.
class RecordUndo : public Commander {
 public:
  Boolean ObeyCommand(CommandT command, void*) override {
    if (command == cmd_Undo) ++undos;
    return command == cmd_Undo;
  }
  void FindCommandStatus(CommandT command, Boolean& enabled, Boolean&, UInt16&, Str255) override {
    if (command != cmd_Undo) return;
    ++asked;
    enabled = true;
  }
  int undos = 0, asked = 0;
};

// An action that can no longer be undone nor redone (its text went away).
class SpentAction : public Action {
  bool CanUndo() const override { return false; }
  bool CanRedo() const override { return false; }
};

TEST_F(FieldEditors, TypingIsUndoneAndRedoneBeforeTheRecordUndo) {
  RecordUndo record;
  Build(0, true, &record);
  auto* undoer = new CQWUndoer;
  undoer->SetDocument(doc.get());
  view->AddAttachment(undoer);
  CQWEditText* editor = Editor(2805);
  auto undoEnabled = [&] {
    Boolean enabled = false, usesMark = false;
    UInt16 mark = 0;
    Str255 name = {0};
    editor->ProcessCommandStatus(cmd_Undo, enabled, usesMark, mark, name);
    return bool(enabled);
  };
  // No typing yet: the record undo answers and acts.
  EXPECT_TRUE(undoEnabled());
  EXPECT_EQ(record.asked, 1);
  editor->ProcessCommand(cmd_Undo);
  EXPECT_EQ(record.undos, 1);

  Type(editor, "Lee");
  EXPECT_EQ(std::count(doc->calls.begin(), doc->calls.end(), "NotifyUndo"), 1) << "one run";
  EXPECT_TRUE(undoEnabled());
  EXPECT_EQ(record.asked, 1) << "the typing answers alone";
  editor->ProcessCommand(cmd_Undo);
  EXPECT_EQ(editor->GetText(), "");
  EXPECT_TRUE(editor->IsEmptyText());
  editor->ProcessCommand(cmd_Undo);
  EXPECT_EQ(editor->GetText(), "Lee");
  EXPECT_EQ(record.undos, 1);

  // Typing elsewhere starts a new run, which replaces the last.
  Type(Editor(2804), "Al");
  editor->ProcessCommand(cmd_Undo);
  EXPECT_EQ(Editor(2804)->GetText(), "");
  EXPECT_EQ(editor->GetText(), "Lee");

  // An action that cannot be undone nor redone leaves the command to the record undo.
  editor->PostAction(new SpentAction);
  EXPECT_TRUE(undoEnabled());
  EXPECT_EQ(record.asked, 2);
  editor->ProcessCommand(cmd_Undo);
  EXPECT_EQ(record.undos, 2);
  host.reset();  // the editors go before the record undo
}

// The palettes act on the editor that has the keys: an editor of a document becomes the tools'
// target as it becomes the target; without a document the tools are left alone.
TEST_F(FieldEditors, TheEditorWithTheKeysIsTheToolsTarget) {
  Build(0);
  CQWEditText* last = Editor(2805);
  CQWEditText* first = Editor(2804);
  ASSERT_TRUE(last && first);
  Commander::SwitchTarget(last);
  EXPECT_EQ(CTools::GetToolTarget(), last);
  Commander::SwitchTarget(first);
  EXPECT_EQ(CTools::GetToolTarget(), first);

  Build(0, false);
  CTools::SetToolTarget(nullptr);
  Commander::SwitchTarget(Editor(2805));
  EXPECT_EQ(CTools::GetToolTarget(), nullptr);
  Commander::SwitchTarget(Editor(2804));
  EXPECT_EQ(CTools::GetToolTarget(), nullptr);
}

}  // namespace
