// The spelling dialog run headless: whole checks driven by typed keys, and the dialog's own
// messages (the list's arrows, Add and Delete, typing and clicking) on an open dialog.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/CTable.h"
#include "foundation/DialogsFixture.h"
#include "framework/AlertPresenter.h"
#include "platform/QuickDraw.h"
#include "platform/Sound.h"
#include "support/TextTestHost.h"
#include "text/CDSpellCheck.h"
#include "text/CSTable.h"
#include "text/CSpellEdit.h"
#include "text/ParagraphBlocks.h"
#include "text/SpellingDictionary.h"

namespace {

// Tests drive the dialog in one of two ways. Either the keys are queued first and Spell then runs
// a whole check that consumes them, or OpenOnFirstWord hands back an open dialog that takes
// messages directly and queued input through RunScript.
class SpellingDialogTest : public DialogsTest {
 protected:
  void SetUp() override {
    DialogsTest::SetUp();
    ASSERT_TRUE(host.IsReady());
    port = NewImagePort(1, 1);
    SetPort(port);
    host.frame.rect = Rect{0, 0, 30000, 30000};
    // Five words share the stem "cat", so "catx" brings up a list long enough to scroll through,
    // while "zebrz" finds "zebra" alone.
    MakeSpellingDictionary(dir / "Dictionary", {"the", "cat", "sat", "on", "catalog", "catch",
                                                "catnip", "cattle", "zebra"});
    // Taken last, so NewBeeps counts from the start of the test body and leaves out beeps made
    // earlier in the process.
    beeps = SysBeepCount();
  }
  void TearDown() override {
    CloseDictFile(1);
    // The current port is cleared before its disposal, so QuickDraw is not left drawing into a
    // freed port.
    SetPort(nullptr);
    DisposePort(port);
    DialogsTest::TearDown();
  }
  // The caret goes in after the layout and at the very start, which also makes the first paragraph
  // the one a mode 0 check walks.
  void Story(const std::vector<ParagSpec>& paragraphs) {
    PutStory(host, paragraphs);
    host.Layout();
    host.SetCaret(TLayPos{0, 0});
  }
  // A key is only queued here, as a press and a release. Nothing acts on it until a dialog loop or
  // RunScript takes it.
  static void Key(UInt8 c, UInt8 code = 0) { Headless().PostKey(c, code); }
  static void Return() { Key(kReturnChar, kVKReturn); }
  long NewBeeps() const { return SysBeepCount() - beeps; }

  // The dialog open on the story's first unknown word, as DialogSpellCheck starts it.
  CDSpellCheck* OpenOnFirstWord(UInt8 mode) {
    // The walk must have started and found a word before the dialog opens, because SetData needs
    // that word. A result of 0 from SpellWord means a word was found. The caller deletes the
    // returned dialog; after a null the caller's ASSERT_TRUE ends the test.
    EXPECT_TRUE(host.story().StartSpell(mode));
    Str255 word;
    EXPECT_EQ(host.story().SpellWord(word), 0);
    auto* dialog = dynamic_cast<CDSpellCheck*>(Open(kSpellLayout, app.get()));
    EXPECT_TRUE(dialog);
    if (!dialog) return nullptr;
    dialog->SetStory(&host.story());
    dialog->SetData(word, mode);
    return dialog;
  }
  static std::string Caption(Window* dialog) {
    Str255 text;
    dialog->FindPaneByID(CDSpellCheck::kCaption)->GetDescriptor(text);
    return PToStd(text);
  }
  static std::string Field(CDSpellCheck* dialog) {
    Str255 text;
    dialog->GetData(text);
    return PToStd(text);
  }
  static std::vector<std::string> Rows(Window* dialog) {
    auto* list = dialog->FindPane<CSTable>(CDSpellCheck::kList);
    TableIndexT rows = 0, cols = 0;
    list->GetTableSize(rows, cols);
    std::vector<std::string> out;
    // Table rows count from 1, while the returned vector counts from 0, so row r is element r - 1.
    for (TableIndexT r = 1; r <= rows; ++r) {
      Str255 word;
      list->GetWord(r, word);
      out.push_back(PToStd(word));
    }
    return out;
  }
  // Row 0 means that nothing is selected.
  static TableIndexT SelectedRow(Window* dialog) {
    return dialog->FindPane<CSTable>(CDSpellCheck::kList)->GetSelectedCell().row;
  }

  TextTestHost host;
  GrafPtr port = nullptr;
  long beeps = 0;
};

// "cat" is in the dictionary, so the walk stops three times, at "Teh", "Tha" and "end", one Return
// for each. A missing stop would leave keys in the queue.
TEST_F(SpellingDialogTest, SkipWalksToTheNextWordAndTheDialogEndsAfterTheLast) {
  Story({{"Teh cat. Tha end"}});
  Return();  // Skip: on to "Tha"
  Return();  // Skip: on to "end"
  Return();  // Skip: nothing more, the dialog ends
  host.story().Spell(0);
  EXPECT_LE(Headless().PendingInput(), 1u) << "only the last key's release is left";
  EXPECT_EQ(host.Texts(), (std::vector<std::string>{"Teh cat. Tha end\r"}));
  EXPECT_EQ(NewBeeps(), 0);
  EXPECT_FALSE(host.frame.data.selectText);
}

TEST_F(SpellingDialogTest, ATypedReplacementReplacesTheWordAndCancelEndsTheWalk) {
  Story({{"Teh cat sat"}, {"on teh mat"}});
  // One backspace for each letter of "Teh", so the field is empty before the new word is typed.
  for (int i = 0; i < 3; ++i) Key(kBackspaceChar);
  for (char c : std::string("The")) Key(UInt8(c));
  Key('1');                     // not typed: digits are no word characters
  Return();                     // Replace, now the default button; on to "on"
  // "cat", "sat" and "on" are all known, so the dialog is showing "teh" by now. Cancel leaves that
  // word as it was but keeps the replacement already made.
  Key(kEscapeChar, kVKEscape);  // Cancel
  host.story().Spell(1);
  EXPECT_LE(Headless().PendingInput(), 1u) << "only the last key's release is left";
  EXPECT_EQ(host.Texts(), (std::vector<std::string>{"The cat sat\r", "on teh mat\r"}));
}

TEST_F(SpellingDialogTest, TheArrowsMoveThroughTheSortedSuggestionsAndBeepAtTheEnds) {
  Story({{"catx"}});
  CDSpellCheck* dialog = OpenOnFirstWord(1);
  ASSERT_TRUE(dialog);
  EXPECT_EQ(Caption(dialog), "catx");
  EXPECT_EQ(Field(dialog), "catx");
  EXPECT_EQ(Rows(dialog),
            (std::vector<std::string>{"cat", "catalog", "catch", "catnip", "cattle"}));
  // Until a word is typed or picked there is nothing to replace with, so Return skips.
  EXPECT_FALSE(dialog->IsReplaceEnabled());
  EXPECT_EQ(dialog->GetDefaultButton(), CDSpellCheck::kSkipButton);

  // The beeps are the running total since SetUp, not the beeps of one step.
  struct Step {
    MessageT arrow;
    TableIndexT row;
    long beeps;
  };
  const Step steps[] = {
      {msg_EditUpArrow, 1, 1},    // nothing selected: the first row, with a beep
      {msg_EditDownArrow, 2, 1},  // down a row
      {msg_EditDownArrow, 3, 1}, {msg_EditDownArrow, 4, 1}, {msg_EditDownArrow, 5, 1},
      {msg_EditDownArrow, 5, 2},  // the last row beeps
      {msg_EditUpArrow, 4, 2},   {msg_EditUpArrow, 3, 2},   {msg_EditUpArrow, 2, 2},
      {msg_EditUpArrow, 1, 2},   {msg_EditUpArrow, 1, 3},  // the first row beeps
  };
  // From no selection the first Up lands on row 1 with beep 1. Four Downs reach row 5 in silence,
  // and a fifth stays there for beep 2. Four Ups return to row 1, where one more gives beep 3.
  for (const Step& s : steps) {
    dialog->ListenToMessage(s.arrow, nullptr);
    EXPECT_EQ(SelectedRow(dialog), s.row);
    EXPECT_EQ(Field(dialog), Rows(dialog)[s.row - 1]);
    EXPECT_EQ(NewBeeps(), s.beeps);
  }
  EXPECT_TRUE(dialog->IsReplaceEnabled()) << "a word picked from the list can replace";
  EXPECT_EQ(dialog->GetDefaultButton(), CDSpellCheck::kReplaceButton);

  // The arrow keys in the edit field send the same messages.
  Key(kDownArrowChar);
  RunScript(dialog);
  EXPECT_EQ(SelectedRow(dialog), 2u);
  delete dialog;
}

// A list of one row differs from a longer one: Up neither selects the row nor beeps, so Replace
// stays disabled.
TEST_F(SpellingDialogTest, WithOneSuggestionTheArrowsDoNothing) {
  Story({{"zebrz"}});
  CDSpellCheck* dialog = OpenOnFirstWord(1);
  ASSERT_TRUE(dialog);
  ASSERT_EQ(Rows(dialog), (std::vector<std::string>{"zebra"}));
  dialog->ListenToMessage(msg_EditUpArrow, nullptr);
  dialog->ListenToMessage(msg_EditDownArrow, nullptr);
  EXPECT_EQ(SelectedRow(dialog), 0u);
  EXPECT_EQ(NewBeeps(), 0);
  EXPECT_FALSE(dialog->IsReplaceEnabled());
  delete dialog;
}

TEST_F(SpellingDialogTest, AddStoresTheWordOnceAndDeleteTakesItOut) {
  Story({{"dog Teh"}});
  CDSpellCheck* dialog = OpenOnFirstWord(1);
  ASSERT_TRUE(dialog);
  ASSERT_EQ(Caption(dialog), "dog");
  Str255 dog;
  StdToP("dog", dog);

  // SetData put "dog" into the field, and Add stores it from there without any typing.
  dialog->ListenToMessage(CDSpellCheck::msg_SpellAdd, nullptr);
  EXPECT_EQ(NewBeeps(), 0);
  // FindDictWord gives 0 for a word it finds and 1 for one it does not, as the check after Delete
  // shows.
  EXPECT_EQ(FindDictWord(dog, kDictLook), 0) << "stored";
  // A fatal check, since back() on an empty vector is undefined.
  ASSERT_FALSE(Rows(dialog).empty());
  EXPECT_EQ(Rows(dialog).back(), "dog") << "and among the suggestions";
  EXPECT_EQ(Caption(dialog), "dog") << "the field's word";
  EXPECT_EQ(Field(dialog), "");
  dialog->ListenToMessage(CDSpellCheck::msg_SpellAdd, nullptr);
  EXPECT_EQ(NewBeeps(), 1) << "a second Add of the word is refused";

  // Add leaves the field empty, so the word has to be typed again before Delete can act on it.
  const auto typeDog = [&] {
    for (char c : std::string("dog")) Key(UInt8(c));
    RunScript(dialog);
    ASSERT_EQ(Field(dialog), "dog");
  };
  typeDog();
  EXPECT_TRUE(dialog->IsReplaceEnabled()) << "typing enables Replace";
  dialog->ListenToMessage(CDSpellCheck::msg_SpellDelete, nullptr);
  EXPECT_EQ(FindDictWord(dog, kDictLook), 1) << "deleted";
  EXPECT_EQ(NewBeeps(), 1);
  EXPECT_TRUE(Rows(dialog).empty() || Rows(dialog).back() != "dog");
  // The field reads exactly "dog" after this typing, so the first Delete left no old text for it
  // to join.
  typeDog();
  dialog->ListenToMessage(CDSpellCheck::msg_SpellDelete, nullptr);
  EXPECT_EQ(NewBeeps(), 2) << "deleting a word the dictionary lacks beeps";
  delete dialog;
}

TEST_F(SpellingDialogTest, AClickedSuggestionGoesIntoTheFieldAndADoubleClickReplaces) {
  Story({{"catx cat"}, {"zzz"}});
  CDSpellCheck* dialog = OpenOnFirstWord(1);
  ASSERT_TRUE(dialog);
  auto* list = dialog->FindPane<CSTable>(CDSpellCheck::kList);
  Rect cell = list->GetCellFrame(STableCell{3, 1});  // "catch"
  // The vertical offset counts from the list's middle: minus half the height reaches the top edge,
  // cell.top the row, and 8 more a point inside it. With a height of 100 and a cell.top of 32 it
  // is -50 + 32 + 8 = -10.
  const Point at = GlobalCenter(list, 0, SInt16(-list->GetFrameSize().height / 2 + cell.top + 8));
  Headless().PostClick(at);
  RunScript(dialog);
  EXPECT_EQ(SelectedRow(dialog), 3u);
  EXPECT_EQ(Field(dialog), "catch");
  EXPECT_TRUE(dialog->IsReplaceEnabled());
  // The same point again, so that the two clicks pair up as a double click on one row.
  Headless().PostClick(at);
  RunScript(dialog);  // the second click of a double click
  // Only "catx" is replaced. The "cat" after it is known, so the walk crosses into the second
  // paragraph and stops at "zzz".
  EXPECT_EQ(host.Texts()[0], "catch cat\r");
  EXPECT_EQ(Caption(dialog), "zzz") << "on to the next word";
  EXPECT_FALSE(dialog->IsReplaceEnabled());
  delete dialog;
  host.story().EndSpell();
}

}  // namespace

namespace {

TEST_F(SpellingDialogTest, TheWordAtTheCaretIsShownKnownOrNotAndOneSkipEndsTheCheck) {
  Story({{"the cat sat"}});
  // "cat" fills positions 4 to 7, so 5 lies between its "c" and "a".
  host.SetCaret(TLayPos{0, 5});  // inside "cat"
  Return();                      // Skip
  Key('x');                      // left for after the dialog
  const size_t alerts = HeadlessAlerts().shown.size();
  host.story().Spell(2);
  EXPECT_EQ(HeadlessAlerts().shown.size(), alerts) << "a known word is shown, not the note";
  // The three are the release of Return and the press and release of "x". A dialog still open
  // would have taken the "x" as typing.
  EXPECT_EQ(Headless().PendingInput(), 3u) << "the dialog ended at the skip";
  EXPECT_EQ(host.Texts(), (std::vector<std::string>{"the cat sat\r"}));
}

TEST_F(SpellingDialogTest, TheSuggestionListKeepsItsSelectionAcrossInsertsAndRemovals) {
  Story({{"catx"}});
  CDSpellCheck* dialog = OpenOnFirstWord(1);
  ASSERT_TRUE(dialog);
  auto* list = dialog->FindPane<CSTable>(CDSpellCheck::kList);
  ASSERT_EQ(Rows(dialog).size(), 5u);
  list->SelectCell(STableCell{3, 1});  // "catch"
  Str255 word;
  StdToP("aaa", word);
  // Two rows go in after row 0, that is at the top, so the selected row 3 becomes row 5.
  list->InsertRows(2, 0, word);
  EXPECT_EQ(SelectedRow(dialog), 5u) << "rows inserted above move the selection down";
  list->RemoveRows(1, 1);
  EXPECT_EQ(SelectedRow(dialog), 4u);
  list->GetWord(4, word);
  EXPECT_EQ(PToStd(word), "catch");
  // Three rows from row 2 would be too many to read into this: the arguments are a count of 2 and
  // a first row of 3, so "catalog" and the selected "catch" go.
  list->RemoveRows(2, 3);
  EXPECT_EQ(SelectedRow(dialog), 0u) << "a removed row takes the selection with it";
  EXPECT_EQ(Rows(dialog), (std::vector<std::string>{"aaa", "cat", "catnip", "cattle"}));

  // Rows past the list's height: the list scrolls to show a row, and only when it must.
  for (int i = 0; i < 20; ++i) list->InsertRows(1, 100, word);
  TableIndexT rows = 0, cols = 0;
  list->GetTableSize(rows, cols);
  // Four rows were left and twenty were added. An insertion point of 100, far past the end, still
  // adds its row.
  ASSERT_EQ(rows, 24u);
  Rect frame;
  EXPECT_TRUE(list->FetchLocalCellFrame(STableCell{1, 1}, frame));
  EXPECT_FALSE(list->FetchLocalCellFrame(STableCell{24, 1}, frame));
  // ScrollToCell returns 0 when the row is already in view and 1 when it had to scroll. Row 2
  // needs no scroll, but row 24 does, and that pushes row 1 out of view.
  EXPECT_EQ(list->ScrollToCell(STableCell{2, 1}, 0), 0);
  EXPECT_EQ(list->ScrollToCell(STableCell{24, 1}, 0), 1);
  EXPECT_TRUE(list->FetchLocalCellFrame(STableCell{24, 1}, frame));
  EXPECT_FALSE(list->FetchLocalCellFrame(STableCell{1, 1}, frame));
  EXPECT_EQ(list->ScrollToCell(STableCell{1, 1}, 0), 1);
  EXPECT_EQ(list->GetScrollPosition().v, 0);
  delete dialog;
  host.story().EndSpell();
}

}  // namespace
