// The page, guide and ruler-unit dialogs opened by the document's commands on a real document
// and answered with keys; the "Other..." prompts with their values typed.
#include <gtest/gtest.h>

#include <string>

#include "InspectorDocumentFixture.h"
#include "document/CCurrPage.h"
#include "document/CPages.h"
#include "document/DocumentDialogs.h"
#include "document/TPageAtr.h"
#include "frames/FrameKinds.h"
#include "foundation/NumericFields.h"
#include "inspectors/CDDelPage.h"
#include "inspectors/CDGotoPage.h"
#include "inspectors/CDGuideSetup.h"
#include "inspectors/CDInsPage.h"
#include "inspectors/CDRules.h"
#include "inspectors/OtherValuePrompts.h"
#include "platform/Sound.h"

namespace {

using inspectortest::InspectorDocument;

// Tests here send a command to the document, fill the dialog that comes to the front, confirm or
// cancel it, and then read the result back from the document.
class PageDialogs : public InspectorDocument {
 protected:
  // Six pages, the first page 1; each page tagged with its number before any insertion.
  void MakeSixPages() {
    // The document starts with one page, so adding five after page 1 makes six.
    doc->AddPage(1, 5, -2, 0);
    for (SInt32 i = 0; i < doc->GetPages()->GetCount(); ++i) Tag(i, SInt16(i + 1));
  }
  // The page record is read, changed and written back whole, so its other fields survive. The
  // index counts from 0, while the page numbers typed into the dialogs count from 1.
  void Tag(SInt32 index, SInt16 tag) {
    TPageAtr page;
    doc->GetPages()->GetPageStruct(index, page);
    page.tag = tag;
    doc->GetPages()->SetPageStruct(index, page);
  }
  // Spells the page order as one string, so a single comparison checks both count and order. A
  // page whose tag is not above 0 was inserted after the tagging and prints as "+". The result
  // stays one character per page because the tags end at 6.
  std::string Tags() {
    std::string tags;
    for (SInt32 i = 0; i < doc->GetPages()->GetCount(); ++i) {
      TPageAtr page;
      doc->GetPages()->GetPageStruct(i, page);
      tags += page.tag > 0 ? std::to_string(page.tag) : std::string("+");
    }
    return tags;
  }
  // Opens the dialog of the command; the front window as a T.
  template <class T>
  T* Open(CommandT command) {
    // A function that returns a value cannot use ASSERT, so a refused command is recorded here and
    // the test goes on. The cast gives null when the front window is of another type, which is why
    // callers assert the result before using it.
    EXPECT_TRUE(doc->ProcessCommand(command, nullptr));
    return dynamic_cast<T*>(Window::FrontWindow());
  }
  // Puts the text straight into the pane without any key passing through it. The tests use it to
  // empty a field.
  static void SetText(Window* dialog, PaneIDT id, const std::string& text) {
    Str255 shown;
    StdToP(text, shown);
    dialog->FindPaneByID(id)->SetDescriptor(shown);
  }
  // Types into a field of the open dialog as the user would: the field takes the keys.
  static void TypeIn(Window* dialog, PaneIDT id, const std::string& text) {
    // The field must be the target before the keys arrive, and its old text is selected so that
    // the new text replaces it. RunInput then delivers what Type queued. A failed ASSERT leaves
    // this helper alone, not the test that called it.
    auto* field = dialog->FindPane<C3DEditField>(id);
    ASSERT_TRUE(field);
    Commander::SwitchTarget(field);
    field->SelectAll();
    Type(text);
    RunInput();
  }
  // Compares addresses and does not look inside the window, so it can be asked about a dialog that
  // has already been closed and destroyed.
  static bool IsOpen(Window* dialog) {
    for (Window* w : Window::GetWindowList())
      if (w == dialog) return true;
    return false;
  }
  static void Confirm() {
    // The key press is just queued here; the dialog reacts when RunInput hands it over.
    PressReturn();
    RunInput();
  }
};

TEST_F(PageDialogs, InsertPutsThePagesWhereThePositionSays) {
  const struct {
    const char* count;
    const char* page;
    SInt16 position;
    const char* tags;
    const char* why;
  } cases[] = {
      {"3", "5", kInsertBefore, "1234+++56", "before page 5 is after page 4"},
      {"2", "5", kInsertAfter, "12345++6", "after page 5"},
      {"1", "2", kInsertAtEnd, "123456+", "at the end, whatever the page field holds"},
      {"2", "1", kInsertBefore, "++123456", "before the first page"},
      {"0", "3", kInsertAfter, "123456", "a count of 0 inserts nothing"},
  };
  for (const auto& c : cases) {
    // A new document for each case keeps earlier insertions out of the expected string and lets
    // the tags start again from 1 to 6.
    doc = MakeDocument();
    MakeSixPages();
    auto* dialog = Open<CDInsPage>(13406);
    ASSERT_TRUE(dialog) << c.why;
    EXPECT_EQ(dialog->GetRecord().position, kInsertAfter);
    dialog->FindPaneByID(CDInsPage::kPositionPopup)->SetValue(c.position);
    // Inserting at the end needs no page number, so the field disappears. That is why the typing
    // below skips it, and the "2" in that case's row is not entered.
    EXPECT_EQ(dialog->FindPaneByID(CDInsPage::kPageField)->IsVisible(),
              c.position != kInsertAtEnd);
    TypeIn(dialog, CDInsPage::kCountField, c.count);
    if (c.position != kInsertAtEnd) TypeIn(dialog, CDInsPage::kPageField, c.page);
    Confirm();
    EXPECT_FALSE(IsOpen(dialog)) << c.why;
    EXPECT_EQ(Tags(), c.tags) << c.why;
  }
}

TEST_F(PageDialogs, InsertRefusesAPageTheDocumentLacksAndStopsAtAThousandPages) {
  MakeSixPages();
  auto* dialog = Open<CDInsPage>(13406);
  ASSERT_TRUE(dialog);
  // The beep counter keeps running, so the test compares against its value before the refusal
  // instead of against zero.
  const long beeps = SysBeepCount();
  TypeIn(dialog, CDInsPage::kPageField, "9");
  Confirm();
  // Pages after an unknown page would go to the front: refused, the page field selected.
  ASSERT_TRUE(IsOpen(dialog));
  EXPECT_EQ(SysBeepCount(), beeps + 1);
  EXPECT_EQ(Commander::GetTarget(), dialog->FindPane<Commander>(CDInsPage::kPageField));
  EXPECT_EQ(Tags(), "123456");
  // The same dialog is still open after the refusal and takes corrected values. Six pages plus 999
  // would be 1005, so the count is cut to 1000 - 6 = 994.
  TypeIn(dialog, CDInsPage::kCountField, "999");
  TypeIn(dialog, CDInsPage::kPageField, "6");
  Confirm();
  EXPECT_FALSE(IsOpen(dialog));
  EXPECT_EQ(doc->GetPages()->GetCount(), CPages::kMaxPages) << "cut to the room left: 994";

  // The end refuses such a record too, whoever sends it.
  TInsPage record{70000, 2, kInsertAfter};
  // The document is full at this point. Removing 990 pages leaves 10, which makes room for 990
  // again, and the record's 70000 has to be cut to that. The number is larger than 16 bits can
  // hold, so it must be limited before it is narrowed.
  doc->GetPages()->DeletePage(1, 990);
  DocumentDialogs::End(kInsPageLayout, doc.get(), &record);
  EXPECT_EQ(doc->GetPages()->GetCount(), CPages::kMaxPages) << "70000 cut to the room left";
  record = TInsPage{1, 0, kInsertBefore};
  DocumentDialogs::End(kInsPageLayout, doc.get(), &record);
  EXPECT_EQ(doc->GetPages()->GetCount(), CPages::kMaxPages) << "page 0: nothing";
}

TEST_F(PageDialogs, DeleteNeedsAFirstPageAndAnEmptyLastDeletesItAlone) {
  MakeSixPages();
  auto* dialog = Open<CDDelPage>(13407);
  ASSERT_TRUE(dialog);
  const long beeps = SysBeepCount();
  // Without a first page there is nothing to delete: the dialog beeps and stays open, the pages
  // are untouched, and the same window is used for the valid entry that follows.
  SetText(dialog, CDDelPage::kFirstField, "");
  Confirm();
  ASSERT_TRUE(IsOpen(dialog));
  EXPECT_EQ(SysBeepCount(), beeps + 1);
  EXPECT_EQ(Tags(), "123456");
  TypeIn(dialog, CDDelPage::kFirstField, "2");
  // An empty last page means the range ends where it starts, so first page 2 removes page 2 and
  // leaves 13456.
  SetText(dialog, CDDelPage::kLastField, "");
  Confirm();
  EXPECT_FALSE(IsOpen(dialog));
  EXPECT_EQ(Tags(), "13456");

  dialog = Open<CDDelPage>(13407);
  ASSERT_TRUE(dialog);
  // The numbers typed are positions in the document as it is now, not the tags. The five pages
  // left carry 1, 3, 4, 5 and 6, so positions 3 and 4 are the pages tagged 4 and 5, and 136
  // remains.
  TypeIn(dialog, CDDelPage::kFirstField, "3");
  TypeIn(dialog, CDDelPage::kLastField, "4");
  Confirm();
  EXPECT_EQ(Tags(), "136") << "pages 3 and 4 of the five left";
}

TEST_F(PageDialogs, GoToShowsTheCountKeepsTheBackgroundChoicesOffAndGoes) {
  MakeSixPages();
  auto* dialog = Open<CDGotoPage>(13408);
  ASSERT_TRUE(dialog);
  Str255 count;
  dialog->FindPaneByID(CDGotoPage::kCountCaption)->GetDescriptor(count);
  EXPECT_EQ(PToStd(count), "6");
  // Both background choices must be disabled and also off, so that the page choice is the one in
  // force when OK is pressed.
  for (PaneIDT id : {CDGotoPage::kFirstBackground, CDGotoPage::kSecondBackground}) {
    EXPECT_FALSE(dialog->FindPaneByID(id)->IsEnabled());
    EXPECT_EQ(dialog->FindPaneByID(id)->GetValue(), 0);
  }
  EXPECT_EQ(dialog->FindPaneByID(CDGotoPage::kPageChoice)->GetValue(), 1);
  TypeIn(dialog, CDGotoPage::kPageField, "4");
  Confirm();
  EXPECT_FALSE(IsOpen(dialog));
  EXPECT_EQ(doc->GetCurrPage(0), 4);
}

TEST_F(PageDialogs, EscapeAppliesNothing) {
  MakeSixPages();
  auto* dialog = Open<CDGotoPage>(13408);
  ASSERT_TRUE(dialog);
  TypeIn(dialog, CDGotoPage::kPageField, "4");
  // The number 4 is already in the field when Escape arrives, so staying on page 1 shows that the
  // entry was dropped and not that nothing had been typed.
  PressEscape();
  RunInput();
  EXPECT_FALSE(IsOpen(dialog));
  EXPECT_EQ(doc->GetCurrPage(0), 1);
}

TEST_F(PageDialogs, GuidesApplyTheGridOnlyWhenASpacingWasEdited) {
  // The two names cross over: the 36 given first appears in the dialog's horizontal field, yet
  // GetGuideHV hands it back as its vertical value. With 72 points to the inch, 36 shows as 0.5
  // and 18 as 0.25.
  doc->GetCurrPage()->GuideSetting(36, 18);
  doc->SetGuidesShown(true);
  auto* dialog = Open<CDGuideSetup>(13009);
  ASSERT_TRUE(dialog);
  auto shown = [&](PaneIDT id) {
    Str255 text;
    dialog->FindPaneByID(id)->GetDescriptor(text);
    return PToStd(text);
  };
  EXPECT_EQ(std::stod(shown(CDGuideSetup::kHorizontalField)), 0.5) << "36 points in inches";
  EXPECT_EQ(std::stod(shown(CDGuideSetup::kVerticalField)), 0.25);
  // Changing the unit rewrites both fields, but it must not count as editing a spacing. Otherwise
  // OK would write the grid again from the displayed text.
  dialog->FindPaneByID(CDGuideSetup::kUnitsPopup)->SetValue(kUnitPixel);
  EXPECT_EQ(std::stod(shown(CDGuideSetup::kHorizontalField)), 36) << "shown again in points";
  // The two boxes are changed while the spacings are left alone, which shows that OK applies the
  // switches even when it leaves the grid as it was.
  dialog->FindPaneByID(CDGuideSetup::kShowBox)->SetValue(0);
  dialog->FindPaneByID(CDGuideSetup::kSnapBox)->SetValue(1);
  Confirm();
  EXPECT_FALSE(IsOpen(dialog));
  SInt16 vertical = 0, horizontal = 0;
  doc->GetCurrPage()->GetGuideHV(vertical, horizontal);
  EXPECT_EQ(vertical, 36) << "no spacing edited: the grid stays";
  EXPECT_EQ(horizontal, 18);
  EXPECT_FALSE(doc->IsGuidesShown());
  EXPECT_TRUE(doc->IsSnapToGuides());

  dialog = Open<CDGuideSetup>(13009);
  ASSERT_TRUE(dialog);
  dialog->FindPaneByID(CDGuideSetup::kUnitsPopup)->SetValue(kUnitPixel);
  // Typing marks the spacing as edited, so this time OK writes the grid. The fraction is dropped,
  // not rounded: 20.9 becomes 20, where rounding would give 21.
  TypeIn(dialog, CDGuideSetup::kHorizontalField, "20.9");
  Confirm();
  doc->GetCurrPage()->GetGuideHV(vertical, horizontal);
  EXPECT_EQ(vertical, 20) << "20.9 points truncated";
  EXPECT_EQ(horizontal, 18) << "the other spacing as it was shown";
}

TEST_F(PageDialogs, RulerUnitsGoToTheRulers) {
  auto* dialog = Open<CDRules>(13008);
  ASSERT_TRUE(dialog);
  // Two different units are chosen so that a swap between the rulers would show in the checks
  // below.
  dialog->FindPaneByID(CDRules::kHorizontalPopup)->SetValue(kUnitCentimetre);
  dialog->FindPaneByID(CDRules::kVerticalPopup)->SetValue(kUnitPica);
  Confirm();
  EXPECT_FALSE(IsOpen(dialog));
  EXPECT_EQ(doc->GetPref().rulerUnit, kUnitCentimetre);
  EXPECT_EQ(doc->GetPref().rulerSecond, kUnitPica);
  // The horizontal unit is held in the document's state as well as in its preferences, and both
  // have to follow the dialog.
  EXPECT_EQ(doc->GetState().rulerUnit, kUnitCentimetre);
}

class OtherPrompts : public InspectorDocument {
 protected:
  // Runs a prompt with `typed` entered over its value; the value it started from.
  template <class Run>
  std::string Prompt(const std::string& typed, Run run) {
    // The keys are queued before the prompt exists, because run() does not return until the prompt
    // has been answered. Six backspaces clear any starting value used here, the longest being the
    // three digits of 150.
    for (int i = 0; i < 6; ++i) Headless().PostKey(kBackspaceChar, kVKDelete);
    Type(typed);
    PressReturn();
    EXPECT_EQ(run(), msg_OK) << typed;
    return typed;
  }
};

TEST_F(OtherPrompts, TheyStartFromTheStatusCopiesAndApplyOnOK) {
  StatusTool1 status = doc->GetFrameStatus();
  status.borderShade = 30;
  // The values -1 and -1111 stand for a selection with mixed values. Neither may reach the prompt
  // as a number, so both start it from 0, even though 0 lies below the minimum of 6 for a size.
  status.fillShade = -1;
  status.textShade = 60;
  status.penWidth = 4;
  doc->ChangeStatusTool1(status, 0);
  StatusTool2 text = doc->GetTextStatus();
  text.size = -1111;
  doc->ChangeStatusTool2(text, 0);
  doc->GetCurrPage()->SetScale(3, 2, kZoomOther, 0);
  const struct {
    OtherPrompt prompt;
    UInt8 part;
    const char* title;
    SInt32 value, minimum, maximum, step;
  } cases[] = {
      {OtherPrompt::kShade, 0, "Other Shade", 30, 0, 100, 10},
      {OtherPrompt::kShade, 1, "Other Shade", 0, 0, 100, 10},  // -1: mixed
      {OtherPrompt::kShade, 3, "Other Shade", 60, 0, 100, 10},
      {OtherPrompt::kSize, 0, "Other Size", 0, 6, 400, 1},  // -1111: mixed
      {OtherPrompt::kWidth, 0, "Other Width", 4, 0, 100, 1},
      {OtherPrompt::kZoom, 0, "Other Scale", 150, 10, 400, 10},  // 3 x 100 / 2
  };
  // For the shade prompt the part picks which shade is read: 0 gives the border's 30, 1 the fill's
  // and 3 the text's 60.
  for (const auto& c : cases) {
    const TData data = OtherPromptData(doc.get(), c.prompt, c.part);
    EXPECT_EQ(PToStd(data.title), c.title);
    EXPECT_EQ(data.value, c.value) << c.title << " " << int(c.part);
    EXPECT_EQ(data.minimum, c.minimum) << c.title;
    EXPECT_EQ(data.maximum, c.maximum) << c.title;
    EXPECT_EQ(data.step, c.step) << c.title;
  }

  CFUndef* frame = AddFrame(kFrameRect, Rect{10, 10, 60, 90});
  Select({frame});
  (void)Prompt("40", [&] {
    // Part 0 is the border, so the 40 typed must turn up in the frame's borderShade. The selected
    // frame gives the command something to change.
    SInt16 part = 0;
    MessageT result = 0;
    EXPECT_TRUE(DocumentDialogs::Run(207, doc.get(), &part, &result));
    return result;
  });
  FrameInfo info;
  frame->GetFrameInfo(info);
  EXPECT_EQ(info.borderShade, 40);
  (void)Prompt("24", [&] { return DialogOtherSizeBeginC(doc.get()); });
  EXPECT_EQ(doc->GetTextStatus().size, 24);
  // Escape is queued first for the same reason as the other keys. The size keeps the 24 set by the
  // previous prompt.
  PressEscape();
  EXPECT_EQ(DialogOtherSizeBeginC(doc.get()), msg_Cancel);
  EXPECT_EQ(doc->GetTextStatus().size, 24);
}

TEST_F(OtherPrompts, ZoomTakesTheMenuModesOrOtherOverAHundred) {
  const struct {
    const char* typed;
    SInt16 numerator, denominator, mode;
  } cases[] = {
      {"5", 10, 100, kZoomOther},  // brought up to 10
      {"150", 150, 100, kZoomOther},
      {"50", 1, 2, kZoom50},
      {"200", 2, 1, kZoom200},
      {"25", 1, 4, kZoom25},
  };
  // All cases run on one document, so each prompt starts from the zoom the previous case left. A
  // percentage that matches a menu mode takes that mode and its short fraction, as 50 gives 1/2.
  // Another value is kept over 100 with kZoomOther, as 150 gives 150/100.
  for (const auto& c : cases) {
    (void)Prompt(c.typed, [&] { return DialogOtherZoomBegin(doc.get()); });
    SInt16 mode = 0, n = 0, d = 0;
    doc->GetCurrentZoom(mode, n, d);
    EXPECT_EQ(n, c.numerator) << c.typed;
    EXPECT_EQ(d, c.denominator) << c.typed;
    EXPECT_EQ(mode, c.mode) << c.typed;
  }
}

}  // namespace
