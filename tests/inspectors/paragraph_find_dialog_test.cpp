// The paragraph dialog, the line-spacing prompt and the find dialog on the real text tool and
// text engine: measures in each unit, automatic and clamped leading, the step leading kept,
// the refusals, the find buttons' states, replace all with its count and the one find window.
#include <cmath>
#include <cstdlib>

#include "TextDialogsFixture.h"
#include "foundation/CDOtherValue.h"
#include "inspectors/CDFindText.h"
#include "inspectors/CDParagraphInfo.h"
#include "inspectors/LineSpacing.h"

namespace parafindtest {

using texttest::TextDialogDocument;

constexpr CommandT kParagraphCommand = 13210;
constexpr CommandT kFindCommand = 13002;
// Pane numbers belong to their own dialog, so the two lists may overlap: 1 is OK in the paragraph
// dialog and Find in the find dialog.
enum : PaneIDT { kParagraphOK = 1, kLeft = 4, kFirst = 6, kLeading = 7, kUnits = 10 };
enum : PaneIDT { kFind = 1, kReplace = 3, kReplaceAll = 4, kFindText = 5, kReplaceText = 6 };

class ParagraphFindDialogs : public TextDialogDocument {
 protected:
  // Reads the number at the start of the field's text. A field showing a word such as "auto" comes
  // out as 0, so the leading test compares the text itself.
  static double Shown(Window* w, PaneIDT id) { return std::strtod(FieldText(w, id).c_str(), nullptr); }
  static bool Enabled(Window* w, PaneIDT id) { return w->FindPaneByID(id)->IsEnabled(); }
};

TEST_F(ParagraphFindDialogs, MeasuresShowInEachUnitAndOKWritesWholePoints) {
  FrameWith("Hello");
  CDParagraphInfo* dialog = Open<CDParagraphInfo>(kParagraphCommand);
  ASSERT_NE(dialog, nullptr);
  // The typed values below are meant as points, so the test first makes sure that the dialog
  // opened in that unit.
  EXPECT_EQ(dialog->GetDData().units, 2) << "points";
  TypeIn(dialog, kLeft, "72.6");
  TypeIn(dialog, kFirst, "36");
  ClickControl(dialog, kParagraphOK);
  EXPECT_FALSE(IsOpen(dialog));
  EXPECT_EQ(Paragraph().leftIndent, 72) << "truncated to a whole point";
  EXPECT_EQ(Paragraph().firstIndent, 36);

  dialog = Open<CDParagraphInfo>(kParagraphCommand);
  const struct {
    SInt32 unit;
    double left;  // 72 points in the unit
  } units[] = {{1, 1.0}, {3, 72 / 28.3168}, {4, 6.0}, {2, 72.0}};
  // The stored indent stays 72 points while the display changes: 72 / 72 is 1 inch, 72 / 28.3168
  // is about 2.54 and 72 / 12 is 6. The tolerance allows for the rounding of the displayed text.
  for (const auto& u : units) {
    SCOPED_TRACE(u.unit);
    dialog->FindPaneByID(kUnits)->SetValue(u.unit);
    EXPECT_NEAR(Shown(dialog, kLeft), u.left, 0.01);
  }
  dialog->FindPaneByID(kUnits)->SetValue(1);
  // 0.5 inch times 72 gives 36 points. The first-line field was only converted for display, and it
  // has to come back as the same 36 it held before.
  TypeIn(dialog, kLeft, "0.5");
  ClickControl(dialog, kParagraphOK);
  EXPECT_EQ(Paragraph().leftIndent, 36) << "half an inch";
  EXPECT_EQ(Paragraph().firstIndent, 36) << "an untouched field keeps its value";
}

TEST_F(ParagraphFindDialogs, LeadingZeroIsAutoLargeIsClampedStepLeadingStays) {
  FrameWith("Hello");
  // Step leading is set through the tool because the dialog does not carry it. Confirming writes
  // the paragraph's other values and must leave this 3 in place.
  Tool().SetStepLeading(3);
  ASSERT_EQ(Paragraph().stepLeading, 3);
  const struct {
    const char* typed;
    const char* shown;
    SInt16 leading;
  } cases[] = {{"0", "auto", 0}, {"2000", "2000", 1080}, {"14", "14", 14}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    CDParagraphInfo* dialog = Open<CDParagraphInfo>(kParagraphCommand);
    ASSERT_NE(dialog, nullptr);
    TypeIn(dialog, kLeading, c.typed);
    // The field still shows 2000 as typed; the limit of 1080 is applied when the record is filled
    // from the fields. Zero is different, since the field itself changes to "auto".
    EXPECT_EQ(FieldText(dialog, kLeading), c.shown);
    // Fills the record from the fields without confirming, so that it can be checked while the
    // dialog still exists.
    dialog->SetInternalStructure();
    EXPECT_EQ(dialog->GetDData().leading, c.leading);
    ClickControl(dialog, kParagraphOK);
    EXPECT_EQ(Paragraph().leading, c.leading);
    EXPECT_EQ(Paragraph().stepLeading, 3) << "not the dialog's";
  }
}

TEST_F(ParagraphFindDialogs, AParagraphRecordReachesOnlyTheFrameItCameFrom) {
  FrameWith("Hello");
  CDParagraphInfo* dialog = Open<CDParagraphInfo>(kParagraphCommand);
  TypeIn(dialog, kLeft, "20");
  // The second frame takes over as the tool's text frame while the dialog still belongs to the
  // first. OK must not write the indent of 20 into it, and the dialog stays open.
  FrameWith("Other", Rect{70, 10, 90, 150});
  ClickControl(dialog, kParagraphOK);
  EXPECT_TRUE(IsOpen(dialog));
  EXPECT_EQ(Paragraph().leftIndent, 0) << "the other frame keeps its paragraph";
}

TEST_F(ParagraphFindDialogs, LineSpacingIsRefusedWhileAnotherToolIsCurrentAndTheTextToolKeepsAFrame) {
  CFText* frame = FrameWith("Hello");
  // With the arrow tool current and a text frame still held, the refusal can come only from the
  // check on the current tool and not from a missing frame.
  doc->SetCurrTool(kArrowTool, 0);
  // The text tool gives its frame up on leaving; here it is handed one back.
  if (!Tool().GetTextFrame()) Tool().SelectFrame(frame, 0);
  ASSERT_EQ(Tool().GetTextFrame(), frame);
  Window* before = Window::FrontWindow();
  EXPECT_EQ(DialogLineSpacingBegin(doc.get()), msg_Cancel);
  EXPECT_EQ(Window::FrontWindow(), before) << "nothing shown";
}

TEST_F(ParagraphFindDialogs, LineSpacingSetsTheLeadingOfTheSelectedParagraphs) {
  FrameWith("Hello");
  // The "Other..." dialog runs modally: its field takes 24 and Return confirms.
  Headless().PostKey(kBackspaceChar, kVKDelete);
  // The keys have to be waiting before the call below, which returns only after the prompt is
  // closed.
  for (char c : std::string("24")) Headless().PostKey(UInt8(c), 0);
  Headless().PostKey(kReturnChar, kVKReturn);
  EXPECT_EQ(DialogLineSpacingBegin(doc.get()), msg_OK);
  EXPECT_EQ(Paragraph().leading, 24);
}

TEST_F(ParagraphFindDialogs, FindButtonsFollowTheFindTextAndTheSelectedWord) {
  FrameWith("hello");
  CDFindText* find = Open<CDFindText>(kFindCommand);
  ASSERT_NE(find, nullptr);
  EXPECT_EQ(find->GetRequest().ignoreCase, 1);
  EXPECT_FALSE(Enabled(find, kFind));
  EXPECT_FALSE(Enabled(find, kReplaceAll));
  EXPECT_FALSE(Enabled(find, kReplace)) << "empty find text, no word selected";

  SelectAllText();
  // Bringing the find window forward makes it pick up the word now selected in the document, and
  // its buttons are updated from that.
  find->Select();
  // The word is a Pascal string: the first byte is the length and the characters start after it.
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(find->GetSelectedWord() + 1),
                        find->GetSelectedWord()[0]),
            "hello");
  EXPECT_TRUE(Enabled(find, kReplace)) << "empty find text, a word selected";
  TypeIn(find, kFindText, "hello");
  EXPECT_TRUE(Enabled(find, kFind));
  EXPECT_TRUE(Enabled(find, kReplace)) << "found: the find text is the selected word";
  EXPECT_TRUE(Story().GetFoundFlag());
  // "help" begins like "hello" but is not the selected word, so Replace is switched off and the
  // story's found flag is cleared with it.
  TypeIn(find, kFindText, "help");
  EXPECT_FALSE(Enabled(find, kReplace));
  EXPECT_FALSE(Story().GetFoundFlag());
}

TEST_F(ParagraphFindDialogs, ReplaceAllCountsInAnAlertAndTheOneWindowComesBack) {
  FrameWith("a b a b a");
  // The text has nine characters, so nine presses take the caret from the end to the start.
  for (int i = 0; i < 9; ++i) Key(kLeftArrowChar, kVKLeftArrow);  // the caret at the start
  CDFindText* find = Open<CDFindText>(kFindCommand);
  ASSERT_NE(find, nullptr);
  TypeIn(find, kFindText, "a");
  TypeIn(find, kReplaceText, "c");
  // The count is reported in an alert, so its answer has to be queued before the click that brings
  // it up.
  HeadlessAlerts().answers.push_back(1);
  ClickControl(find, kReplaceAll);
  Tool().RestoreSTextFrame();
  EXPECT_EQ(Text().substr(0, 9), "c b c b c");
  ASSERT_EQ(HeadlessAlerts().shown.size(), 1u);
  EXPECT_NE(HeadlessAlerts().shown[0].text.find("3 instances changed !"), std::string::npos);

  doc->ProcessCommand(kFindCommand, nullptr);
  EXPECT_EQ(Window::FrontWindow(), find) << "the one window, brought to the front";
  EXPECT_EQ(CDFindText::FindWindowOf(doc.get()), find);
  size_t count = 0;
  // The cast is null for windows of other kinds, so the sum counts just the find windows.
  for (Window* w : Window::GetWindowList()) count += dynamic_cast<CDFindText*>(w) != nullptr;
  EXPECT_EQ(count, 1u);
  // Closing must also drop the document's link to the window, or the next find command would bring
  // forward a window that is gone.
  find->DoClose();
  EXPECT_EQ(CDFindText::FindWindowOf(doc.get()), nullptr);
}

}  // namespace
