// The preferences dialog's panels on a real document (what OK applies, re-flows and stores)
// and the palette colour editor on the document's colours.
#include <gtest/gtest.h>

#include <string>

#include "InspectorDocumentFixture.h"
#include "document/CColor.h"
#include "document/CCurrPage.h"
#include "document/CFrames.h"
#include "document/PrefsFile.h"
#include "document/TDocState.h"
#include "document/TFrameAtr.h"
#include "document/TPref.h"
#include "foundation/EditFields.h"
#include "foundation/Numbers.h"
#include "foundation/NumericFields.h"
#include "frames/FrameKinds.h"
#include "framework/AlertPresenter.h"
#include "framework/LMultiPanelView.h"
#include "inspectors/CColorPane.h"
#include "inspectors/CDCreateColor.h"
#include "inspectors/CDGuideSetupView.h"
#include "inspectors/CDNewPrefs.h"
#include "inspectors/CDPrefView.h"
#include "inspectors/CDRules.h"
#include "inspectors/CDRulesView.h"
#include "platform/AppleDouble.h"
#include "platform/Icons.h"
#include "platform/NativeDialogs.h"
#include "platform/ResourceFork.h"
#include "platform/Resources.h"
#include "support/TestSupport.h"
#include "text/Hyphenation.h"

namespace {

using inspectortest::InspectorDocument;

// Builds the preferences window without running it as a modal dialog, so a test can work on one
// panel directly: fill it with SetDData, read its fields into the record with
// SetInternalStructure, or apply it to the document with GetData.
class PrefsPanels : public InspectorDocument {
 protected:
  void SetUp() override {
    InspectorDocument::SetUp();
    dialog_ = dynamic_cast<CDNewPrefs*>(Window::CreateWindow(kNewPrefsLayout, doc.get()));
    ASSERT_TRUE(dialog_);
    // The tests ask for panels by number without switching to them first, so all of them are
    // created here.
    dialog_->GetPanels()->CreateAllPanels();
    general = dynamic_cast<CDPrefView*>(dialog_->GetPanels()->GetPanel(1));
    guides = dynamic_cast<CDGuideSetupView*>(dialog_->GetPanels()->GetPanel(3));
    ASSERT_TRUE(general && guides);
    general->SetDocument(doc.get());
    general->SetDData(doc->GetPref());
  }
  void TearDown() override {
    // The window was created on the document and its panels refer to it, so it goes before the
    // base class takes the document down. If SetUp stopped early the pointer is still null and the
    // delete does nothing.
    delete dialog_;
    InspectorDocument::TearDown();
  }
  // Sets the text of a field in the general panel directly, without sending keys.
  void Type(PaneIDT id, SInt32 value) {
    Str255 text;
    StdToP(std::to_string(value), text);
    general->FindPaneByID(id)->SetDescriptor(text);
  }

  CDNewPrefs* dialog_ = nullptr;
  CDPrefView* general = nullptr;
  CDGuideSetupView* guides = nullptr;
};

TEST_F(PrefsPanels, AutosaveOffStoresZeroAndKeepsTheMinutesForLater) {
  TPref pref = doc->GetPref();
  pref.autosaveMinutes = 5;
  general->SetDData(pref);
  EXPECT_TRUE(general->FindPaneByID(CDPrefView::kAutosaveMinutes)->IsEnabled());
  // Switching the box off disables the minutes field but leaves its text alone. The record gets 0,
  // while the 5 still in the field comes back when the box is switched on again.
  general->FindPaneByID(CDPrefView::kAutosaveBox)->SetValue(0);
  EXPECT_FALSE(general->FindPaneByID(CDPrefView::kAutosaveMinutes)->IsEnabled());
  general->SetInternalStructure();
  EXPECT_EQ(general->GetRecord().autosaveMinutes, 0);
  general->FindPaneByID(CDPrefView::kAutosaveBox)->SetValue(1);
  EXPECT_TRUE(general->FindPaneByID(CDPrefView::kAutosaveMinutes)->IsEnabled());
  general->SetInternalStructure();
  EXPECT_EQ(general->GetRecord().autosaveMinutes, 5);
}

// Every setting reaches the document; the texts are re-flowed only for the fields that shape
// them (4, 6, 8, 28, 30, 32 and 44 of the record). The layout on the shown page clears its marks
// at once, so a text frame on another page, parked, shows whether every text was marked.
TEST_F(PrefsPanels, EverySettingReachesTheDocumentAndOnlyTextSettingsReflow) {
  AddFrame(kFrameText, Rect{10, 10, 60, 150});
  // The second text frame is put on a new page 2, and then page 1 is shown again, so that frame is
  // stored in the frame table and not laid out.
  doc->AddPage(1, 1, -2, 0);
  ASSERT_EQ(doc->GoToPage(2), 0);
  const Point origin = doc->GetCurrPage()->GetPageOrigin(0);
  Rect onPage{10, 10, 60, 150};
  // Frame rectangles are in the coordinates of the whole working area. Without the shift by the
  // page's origin the frame could end up on the pasteboard instead of on page 2.
  OffsetRect(&onPage, origin.h, origin.v);
  const UInt16 away = AddFrame(kFrameText, onPage)->GetFrameNumber();
  ASSERT_EQ(doc->GoToPage(1), 0);
  TFrameAtr parked;
  ASSERT_GE(doc->GetFrames()->GetFrameAtr(away, parked), 0);
  // These checks guard the test itself: a frame on the pasteboard or still shown could lose its
  // mark to the layout, and the results below would mean nothing.
  ASSERT_EQ(parked.place, kPlaceOnPage) << "on page 2, not on the pasteboard";
  ASSERT_FALSE(parked.mem.flags & kTMPinned) << "not shown";
  // Reads the stored entry afresh on each call, because the copy in `parked` would not see a mark
  // set later.
  auto awayMarked = [&] {
    TFrameAtr entry;
    EXPECT_GE(doc->GetFrames()->GetFrameAtr(away, entry), 0);
    return (entry.mem.flags & kFAReflow) != 0;
  };
  // A mark left by one case would make the next look as if it had re-flowed the text, so it is
  // cleared before each setting is applied. The other flags in the entry are kept.
  auto clearAwayMark = [&] {
    TFrameAtr entry;
    doc->GetFrames()->GetFrameAtr(away, entry);
    entry.mem.flags &= UInt8(~kFAReflow);
    doc->GetFrames()->SetFrameAtr(away, entry);
  };
  const struct {
    const char* what;
    PaneIDT id;
    SInt32 value;  // typed, or the value of a button
    bool reflows;
  } cases[] = {
      {"small caps (field 4)", CDPrefView::kSmallCaps, 50, true},
      {"superscript (field 6)", CDPrefView::kSuperscript, 40, true},
      {"subscript (field 8)", CDPrefView::kSubscript, 40, true},
      {"last lines (field 28)", CDPrefView::kRaggedLast, 1, true},
      {"hyphenation (fields 30, 32)", CDPrefView::kHyphenate, 1, true},
      {"tab interval (field 44)", CDPrefView::kTabInterval, 36, true},
      {"scroll step", CDPrefView::kScrollStep, 10, false},
      {"ruler unit", CDPrefView::kHorizontalUnit, 3, false},
      {"working area", CDPrefView::kAreaWidth, 50, false},
  };
  for (const auto& c : cases) {
    // The panel is loaded again from the document, so just the one setting under test differs when
    // it is applied. The changes of earlier cases remain in the document.
    general->SetDData(doc->GetPref());
    // Number fields take their value as text; the other controls take it as a control value. The
    // field's type decides which way is used.
    if (general->FindPane<CIntField>(c.id))
      Type(c.id, c.value);
    else
      general->FindPaneByID(c.id)->SetValue(c.value);
    clearAwayMark();
    // The copy is taken right before applying. A case whose value equalled the current setting
    // would change nothing and fail the comparison, so the values in the table must differ from
    // what the document holds.
    const TPref before = doc->GetPref();
    general->GetData();
    EXPECT_NE(doc->GetPref(), before) << c.what;
    EXPECT_EQ(awayMarked(), c.reflows) << c.what;
    EXPECT_TRUE(doc->IsModified()) << c.what;
  }
  // One case switched hyphenation on. This releases the hyphenation data so that it does not carry
  // over into other tests.
  DisposeHyphen();
}

TEST_F(PrefsPanels, LimitsKeepTheTabIntervalAndScrollStepAboveZero) {
  Type(CDPrefView::kTabInterval, 0);
  Type(CDPrefView::kScrollStep, 0);
  Type(CDPrefView::kSmallCaps, 0);
  // Zero is raised to 1 when the record is filled. A tab interval or scroll step of 0 would never
  // move forward, and text at 0 percent would have no size.
  general->SetInternalStructure();
  EXPECT_EQ(general->GetRecord().tabWidth, 1);
  EXPECT_EQ(general->GetRecord().scrollStep, 1);
  EXPECT_EQ(general->GetRecord().smallCapsPercent, 1);
}

TEST_F(PrefsPanels, TheWorkingAreaReloadsThePageAndTheColourRedrawsIt) {
  const SInt16 width = doc->GetState().workingWidth;
  Type(CDPrefView::kAreaWidth, 50);
  // The colour picker takes its answer from this list, so the answer must be there before the
  // message that opens the picker is sent.
  HeadlessDialogs().colorAnswers = {RGBColor{0x1000, 0x2000, 0x3000}};
  general->ListenToMessage(-5076, nullptr);
  EXPECT_EQ(HeadlessDialogs().prompts.back(), "Select a new ruler color.");
  // Choosing the colour and typing the area change just the panel; the document gets both here.
  general->GetData();
  // 200 points wide with 50 % of it on each side.
  EXPECT_EQ(doc->GetState().workingWidth, 400);
  // The starting width must not already be 400, or the check above would pass without any reload.
  EXPECT_NE(width, 400);
  EXPECT_EQ(doc->GetPref().guideColor.green, 0x2000);
  CIconHandle icon = GetCIcon(CDPrefView::kRulerColorIcon);
  // The handle and the icon it points to are both checked before the palette is read through them.
  ASSERT_TRUE(icon && *icon);
  EXPECT_EQ((*icon)->palette[1].blue, 0x3000) << "the swatch shows the colour";
}

TEST_F(PrefsPanels, FailingHyphenationTablesSwitchHyphenationOff) {
  std::vector<uint8_t> bytes;
  ASSERT_EQ(EncodeResourceFork({{kHyphenPatternsType, kHyphenTablesID, "", 0, {'a', '1', 'b'}},
                                {kHyphenIndexType, kHyphenTablesID, "", 0, {0, 0, 1, 0}}},
                               &bytes),
            noErr);
  testsupport::TempDir dir;
  testsupport::WriteFileBytes(dir.path() / "damaged.rsrc", bytes);
  // The resource file opened last is searched first, so these damaged tables are found ahead of
  // any good ones in files opened earlier.
  const SInt16 ref = OpenResourceContainer(dir.path() / "damaged.rsrc", fsRdPerm);
  general->FindPaneByID(CDPrefView::kHyphenate)->SetValue(1);
  general->GetData();
  // The container is closed before the temporary folder is removed, and so that later lookups do
  // not find the damaged tables.
  CloseResFile(ref);
  // The box was switched on, but the tables could not be used, so the setting is stored as off.
  // The line-breaking setting is still 1 and does not fall with it.
  EXPECT_EQ(doc->GetPref().hyphenation, 0);
  EXPECT_EQ(doc->GetPref().lineBreaking, 1);
}

// Each ruler's pop-up reads back into that ruler's unit, whatever the other one shows.
TEST_F(PrefsPanels, TheRulesPanelReadsEachPopupIntoItsOwnRuler) {
  auto* rules = dynamic_cast<CDRulesView*>(dialog_->GetPanels()->GetPanel(CDNewPrefs::kRulesPanel));
  ASSERT_TRUE(rules);
  TRules shown;
  shown.horizontal = kUnitCentimetre;
  shown.vertical = kUnitInch;
  rules->SetDData(shown);
  // Only the vertical pop-up is changed, so the horizontal unit must come back as it was loaded.
  // Three different units are used so that a mixed-up pop-up cannot pass unnoticed.
  rules->FindPaneByID(CDRules::kVerticalPopup)->SetValue(kUnitPica);
  rules->SetInternalStructure();
  EXPECT_EQ(rules->GetRecord().horizontal, kUnitCentimetre);
  EXPECT_EQ(rules->GetRecord().vertical, kUnitPica);
}

TEST_F(PrefsPanels, TheGuidePanelForgetsAnEditWhenTheUnitChanges) {
  TGuideSetup grid;
  // The grid is held in points and units 1 shows it in inches, so 72 appears as 1.
  grid.horizontal = 72;
  grid.vertical = 36;
  grid.units = 1;
  guides->SetDData(&grid);
  Str255 text;
  guides->FindPaneByID(CDGuideSetupView::kHorizontalField)->GetDescriptor(text);
  EXPECT_EQ(PToStd(text), "1");
  auto* field = guides->FindPane<C3DEditField>(CDGuideSetupView::kHorizontalField);
  Commander::SwitchTarget(field);
  field->SelectAll();
  Headless().PostKey('2', 0);
  RunInput();
  // The text typed in inches is converted as the unit changes: 2 inches times 72 is 144 points.
  // The same step clears the mark that says a spacing was edited.
  guides->FindPaneByID(CDGuideSetupView::kUnitsPopup)->SetValue(2);  // points
  guides->FindPaneByID(CDGuideSetupView::kHorizontalField)->GetDescriptor(text);
  EXPECT_EQ(PToStd(text), "144") << "2 inches shown in points";
  guides->SetInternalStructure();
  EXPECT_EQ(guides->GetRecord().changed, 0) << "the switch cleared the changed byte";
  // The record does take over the converted 144, but with the changed byte at 0 it does not count
  // as an edit of the grid.
  EXPECT_EQ(guides->GetRecord().horizontal, 144);
}

// The defaults button stores the panel's settings ('DPRF' 128) and the document's page state
// ('PGST' 128) for new documents, read back by a second process; when the file cannot be
// written it says so with the file's name.
TEST_F(PrefsPanels, TheDefaultsButtonStoresSettingsAndPageStateOrSaysWhyNot) {
  constexpr MessageT kDefaultsButton = -5078;
  HeadlessAlerts().shown.clear();
  general->ListenToMessage(kDefaultsButton, nullptr);
  EXPECT_TRUE(HeadlessAlerts().shown.empty());
  const struct {
    const char* type;
    size_t size;
  } stored[] = {{"DPRF", kTPrefRecordSize}, {"PGST", kTDocStateRecordSize}};
  for (const auto& r : stored) {
    std::string out;
    // A separate program reads the file, so the check covers what is really on disk and not what
    // this process still holds in memory.
    ASSERT_EQ(testsupport::RunCommand(
                  testsupport::ShellQuote(testsupport::ProgramPath("resource_dump").string()) +
                      " " + testsupport::ShellQuote(config.PrefsFile().string()) + " " + r.type,
                  &out),
              0)
        << out;
    // Keeps the resource number and the size from the start of the output. "128 " fills positions
    // 0 to 3, so the search from 4 finds the space after the size; a 60-byte record gives "128 60
    // ".
    EXPECT_EQ(out.substr(0, out.find(' ', 4) + 1), "128 " + std::to_string(r.size) + " ")
        << r.type << ": " << out;
  }

  // A folder where the file should be: no write can make it, whoever runs the test.
  std::filesystem::remove(config.PrefsFile());
  // The file and its companion were written by the first press of the button. Both have to go
  // before a folder can take the file's place.
  std::filesystem::remove(CompanionPath(config.PrefsFile()));
  std::filesystem::create_directories(config.PrefsFile());
  general->ListenToMessage(kDefaultsButton, nullptr);
  // Two records are to be stored, but the failure is reported once, not once for each record.
  ASSERT_EQ(HeadlessAlerts().shown.size(), 1u);
  EXPECT_EQ(HeadlessAlerts().shown[0].alertId, 2062);
  EXPECT_NE(HeadlessAlerts().shown[0].text.find(kPrefsFileName), std::string::npos)
      << HeadlessAlerts().shown[0].text;
}

// Runs the complete dialog through DialogNewPrefsRun, which returns once it has been answered. The
// Return key is therefore queued before each call.
class PrefsDialog : public InspectorDocument {};

TEST_F(PrefsDialog, OkStoresTheDefaultsForASecondProcess) {
  HeadlessAlerts().shown.clear();
  PressReturn();
  EXPECT_EQ(DialogNewPrefsRun(doc.get()), msg_OK);
  EXPECT_TRUE(HeadlessAlerts().shown.empty());
  std::string out;
  ASSERT_EQ(testsupport::RunCommand(
                testsupport::ShellQuote(testsupport::ProgramPath("resource_dump").string()) + " " +
                    testsupport::ShellQuote(config.PrefsFile().string()) + " DPRF",
                &out),
            0)
      << out;
  // The seven characters compared are the resource number, the size of the settings record and the
  // space after each.
  EXPECT_EQ(out.substr(0, 7), "128 60 ") << out;
}

TEST_F(PrefsDialog, AFailedWriteShowsTheErrorAlertAndKeepsTheSettings) {
  // A folder where the file should be: no write can make it, whoever runs the test.
  std::filesystem::create_directories(config.PrefsFile());
  // The value is set directly in the document. The dialog loads it and OK applies it again, so
  // finding 30 afterwards shows that the failed write did not undo the settings.
  doc->GetPrefs().tabWidth = 30;
  HeadlessAlerts().shown.clear();
  PressReturn();
  // The dialog still reports OK: the settings were applied, and just storing them as defaults
  // failed.
  EXPECT_EQ(DialogNewPrefsRun(doc.get()), msg_OK);
  EXPECT_EQ(doc->GetPref().tabWidth, 30) << "the document keeps what was applied";
  ASSERT_EQ(HeadlessAlerts().shown.size(), 1u);
  EXPECT_EQ(HeadlessAlerts().shown[0].alertId, 2062);
  EXPECT_NE(HeadlessAlerts().shown[0].text.find(kPrefsFileName), std::string::npos)
      << HeadlessAlerts().shown[0].text;
}

// The ruler-units panel shows the document's two units and OK applies what it shows: a panel
// left unfilled would apply inches, a swapped one the other ruler's unit.
TEST_F(PrefsDialog, OkAppliesTheRulerUnitsTheRulesPanelShows) {
  doc->SetUnits(kUnitCentimetre, kUnitPica);
  PressReturn();
  ASSERT_EQ(DialogNewPrefsRun(doc.get()), msg_OK);
  const TRules units = DocumentRulerUnits(doc.get());
  EXPECT_EQ(units.horizontal, kUnitCentimetre);
  EXPECT_EQ(units.vertical, kUnitPica);
}

// Names and colours are read from the document's own table, not from the dialog, so the checks see
// what has really been applied.
class ColorEditor : public InspectorDocument {
 protected:
  CDCreateColor* Open() {
    EXPECT_TRUE(doc->ProcessCommand(13005, nullptr));
    return dynamic_cast<CDCreateColor*>(Window::FrontWindow());
  }
  std::string NameOf(SInt16 index) {
    DocColor c;
    doc->GetColors().GetDocColor(index, &c);
    return PToStd(c.name);
  }
  RGBColor RgbOf(SInt16 index) {
    RGBColor c;
    doc->GetColors().GetRGBColor(index, &c);
    return c;
  }
  // Changes just the text in the name field. The document's table takes the name later, when
  // another colour is picked or Done is pressed.
  static void SetName(CDCreateColor* dialog, const std::string& name) {
    Str255 text;
    StdToP(name, text);
    dialog->FindPaneByID(CDCreateColor::kNameField)->SetDescriptor(text);
  }
};

TEST_F(ColorEditor, NamesAreCutAndTakenWhenAnotherColourIsPicked) {
  CDCreateColor* dialog = Open();
  ASSERT_TRUE(dialog);
  SetName(dialog, std::string(40, 'n'));
  // The editor opens on colour 0. Picking swatch 3 first stores the typed name for colour 0, cut
  // from 40 to 31 characters, and then moves on to colour 3.
  dialog->PickColor(CDCreateColor::kFirstPane + 3, false);
  EXPECT_EQ(NameOf(0), std::string(31, 'n'));
  EXPECT_EQ(dialog->GetCurrent(), 3);
  dialog->PickColor(99, false);  // not a swatch: ignored
  EXPECT_EQ(dialog->GetCurrent(), 3);
  // Done stores the name of the current colour, which is now 3, so the name already given to
  // colour 0 must stay.
  dialog->ListenToMessage(CDCreateColor::kDoneMessage, nullptr);
  EXPECT_EQ(NameOf(0), std::string(31, 'n'));
}

TEST_F(ColorEditor, ADoubleClickOpensThePickerAndRevertUndoesIt) {
  // The original colours are copied before the editor opens, because its changes go into the
  // document's table at once.
  const RGBColor before2 = RgbOf(2), before5 = RgbOf(5);
  CDCreateColor* dialog = Open();
  ASSERT_TRUE(dialog);
  // The answers are used in order: the first for swatch 2, the second for swatch 5.
  HeadlessDialogs().colorAnswers = {RGBColor{1, 2, 3}, RGBColor{4, 5, 6}};
  dialog->PickColor(CDCreateColor::kFirstPane + 2, true);
  EXPECT_EQ(HeadlessDialogs().prompts.back(), "Select a new palette color.");
  EXPECT_EQ(RgbOf(2).blue, 3) << "at once in the table";
  // Revert puts back the current colour, here number 2. The second half of the test uses the
  // message that reverts all of them.
  dialog->ListenToMessage(CDCreateColor::kRevertMessage, nullptr);
  EXPECT_EQ(RgbOf(2).blue, before2.blue);
  dialog->PickColor(CDCreateColor::kFirstPane + 5, true);
  EXPECT_EQ(RgbOf(5).blue, 6);
  dialog->ListenToMessage(CDCreateColor::kRevertAllMessage, nullptr);
  EXPECT_EQ(RgbOf(5).blue, before5.blue);
  dialog->DoClose();
}

TEST_F(ColorEditor, TheCloseBoxRestoresAllSixteenAndDoneRecoloursTheMenus) {
  std::vector<std::string> names;
  for (SInt16 i = 0; i < kDocColorCount; ++i) names.push_back(NameOf(i));
  CDCreateColor* dialog = Open();
  ASSERT_TRUE(dialog);
  HeadlessDialogs().colorAnswers = {RGBColor{7, 7, 7}};
  SetName(dialog, "Sky");
  // This one call makes two changes: leaving colour 0 stores the name "Sky" for it, and the double
  // click gives colour 9 the value 7, 7, 7. The close box has to undo both.
  dialog->PickColor(CDCreateColor::kFirstPane + 9, true);
  dialog->ListenToMessage(4, nullptr);  // the close box
  for (SInt16 i = 0; i < kDocColorCount; ++i) EXPECT_EQ(NameOf(i), names[size_t(i)]) << i;
  EXPECT_NE(RgbOf(9).red, 7);

  dialog = Open();
  ASSERT_TRUE(dialog);
  SetName(dialog, "Sky");
  // No other colour is picked this time, so Done itself must store the name of colour 0 before it
  // updates the menu.
  dialog->ListenToMessage(CDCreateColor::kDoneMessage, nullptr);
  MenuHandle menu = GetMenu(206);
  ASSERT_TRUE(menu);
  Str255 item;
  // Menu items count from 1 and colours from 0, so item 1 carries the name of colour 0.
  GetMenuItemText(menu, 1, item);
  EXPECT_EQ(PToStd(item), "Sky");
}

}  // namespace
