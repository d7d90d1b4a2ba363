// The program's start: the start-up steps in their order, a swap file that cannot be made
// ending start-up before the loop, the loop's turn (a failed turn reported and survived, a
// modifier marking command status stale once on press and once on release), and the main
// window: the rectangle it opens at, the start mode and the dividers' limits. Headless, with
// preferences, data and temporary folders of the test's own.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "addressbook/AddressBookClasses.h"
#include "addressbook/AppBaseDocument.h"
#include "app/CAboutBox.h"
#include "app/CDataBrowser.h"
#include "app/CTesseApp.h"
#include "app/CTesseAppWnd.h"
#include "app/LabelCatalogue.h"
#include "database/FieldCatalogue.h"
#include "database/MergeValues.h"
#include "database/SampleRecordEditor.h"
#include "document/CClipboard.h"
#include "document/CColor.h"
#include "document/CTFileMng.h"
#include "document/CTesseDoc.h"
#include "document/CTesseView.h"
#include "document/DocumentDialogs.h"
#include "document/DocumentPalettes.h"
#include "document/LSPane.h"
#include "document/PrefsFile.h"
#include "foundation/CDBLabel.h"
#include "foundation/CPopButtons.h"
#include "frames/CFUndef.h"
#include "frames/FrameKinds.h"
#include "framework/AlertPresenter.h"
#include "framework/Layout.h"
#include "framework/Scroller.h"
#include "inspectors/InspectorClasses.h"
#include "platform/AppleDouble.h"
#include "platform/BigEndian.h"
#include "platform/Clock.h"
#include "platform/Events.h"
#include "platform/Files.h"
#include "platform/HeadlessWindowSystem.h"
#include "platform/MacRoman.h"
#include "platform/Memory.h"
#include "platform/Menus.h"
#include "platform/NativeDialogs.h"
#include "platform/Printing.h"
#include "platform/Resources.h"
#include "platform/Scrap.h"
#include "platform/URLs.h"
#include "support/StandInBaseDocument.h"
#include "support/StartedProgramTest.h"
#include "support/TestSupport.h"
#include "tools/CSimplePalette.h"
#include "tools/CToolPalette4.h"
#include "tools/CTools.h"
#include "tools/FieldsPaletteHost.h"
#include "tools/ToolFactory.h"

namespace {

using testsupport::ScopedEnvFolder;

// The application with every start-up step written down as it runs.
class RecordingApp : public testsupport::StartableApp {
 public:
  std::vector<std::string> steps;
  bool failNextTurn = false;

  using StartableApp::StartableApp;

 protected:
  void FindAppFolder() override {
    steps.push_back("folder");
    CTesseApp::FindAppFolder();
  }
  void ShowSplash() override {
    steps.push_back("splash");
    CTesseApp::ShowSplash();
  }
  void RegisterClasses() override {
    steps.push_back("classes");
    CTesseApp::RegisterClasses();
  }
  void InitMemVar() override {
    steps.push_back("window menu");
    CTesseApp::InitMemVar();
  }
  void InitExternalVar() override {
    steps.push_back("cursors");
    CTesseApp::InitExternalVar();
  }
  void InitMenu() override {
    steps.push_back("menus");
    CTesseApp::InitMenu();
  }
  void MakeMainWindow() override {
    steps.push_back("main window");
    CTesseApp::MakeMainWindow();
  }
  void InitWindowMode() override {
    steps.push_back("start mode");
    CTesseApp::InitWindowMode();
  }
  void InitTFM() override {
    steps.push_back("swap file");
    CTesseApp::InitTFM();
  }
  void InitPreviewRecord() override {
    steps.push_back("sample record");
    CTesseApp::InitPreviewRecord();
  }
  void InitMergeMenus() override {
    steps.push_back("merge menus");
    CTesseApp::InitMergeMenus();
  }
  void InitDictionary() override {
    steps.push_back("dictionary");
    CTesseApp::InitDictionary();
  }
  void ProcessTurn() override {
    if (failNextTurn) {
      failNextTurn = false;
      throw std::bad_alloc();
    }
    CTesseApp::ProcessTurn();
  }
};

class ProgramStart : public testsupport::StartedProgramTest<RecordingApp> {
 protected:
  // The wiring of label documents' tools and palettes only: the shell's database is a
  // stand-in, and no dialog answers the list of formats.
  void Wire() override {
    ToolFactory::Install();
    CTools::InstallForDocuments();
  }
  // A started application: every step run, the loop not yet entered.
  RecordingApp& Start(LaunchOptions launch = {}) {
    return StartedProgramTest::Start(kInitializeOnly, UpperClassRegistrars{}, std::move(launch));
  }
  // The format the label document was made on; empty without one.
  std::string LabelDocumentFormat() {
    CTesseDoc* document = app->GetLabelDocument();
    if (!document) return {};
    TLabel label;
    document->GetTLabel(&label);
    return PToStd(label.name);
  }
  SInt32 ValueOf(PaneIDT id) { return MainWindow().FindPaneByID(id)->GetValue(); }
  void StoreStartView(SInt32 view, SInt32 value) {
    Handle block = NewHandle(8);
    be::PutU32(reinterpret_cast<uint8_t*>(*block), UInt32(view));
    be::PutU32(reinterpret_cast<uint8_t*>(*block) + 4, UInt32(value));
    Str255 name;
    StdToP("Start view", name);
    ASSERT_EQ(SetResourceToPref(block, FourCC("stup"), 128, name), noErr);
    DisposeHandle(block);
  }
  // The main window drawn, then the dark pixels inside `pane`.
  int InkIn(const Pane& pane) {
    MainWindow().UpdatePort();
    Rect frame;
    pane.CalcPortFrameRect(frame);
    GrafPtr saved;
    GetPort(&saved);
    SetPort(MainWindow().GetWindowPort());
    SetOrigin(0, 0);
    int ink = 0;
    for (SInt16 v = frame.top; v < frame.bottom; ++v)
      for (SInt16 h = frame.left; h < frame.right; ++h) {
        RGBColor pixel{};
        GetCPixel(h, v, &pixel);
        ink += pixel.red < 0x8000 && pixel.green < 0x8000 && pixel.blue < 0x8000;
      }
    SetPort(saved);
    return ink;
  }
};

TEST_F(ProgramStart, StepsRunInOrderAndTheLoopIsEnteredWithASwapFile) {
  RecordingApp& started = Start();
  const std::vector<std::string> expected{
      "folder",      "splash",     "classes",   "window menu",   "cursors",     "menus",
      "main window", "start mode", "swap file", "sample record", "merge menus", "dictionary"};
  EXPECT_EQ(started.steps, expected);
  ASSERT_TRUE(started.GetMainWindow());
  ASSERT_TRUE(started.GetSwapFile());
  EXPECT_TRUE(started.GetSwapFile()->IsActive());
  EXPECT_NE(started.GetState(), Application::State::Quitting);
  // The start format's label document names the window.
  EXPECT_EQ(started.GetMainWindow()->GetTitle(), "Moravella Labels : J40065");
  // The document's host: the main view and the label view's mode control.
  EXPECT_EQ(started.GetMainView(), started.GetMainWindow()->FindPaneByID(FourCC("Vie1")));
  EXPECT_EQ(started.GetViewMode(), CTesseAppWnd::kLabelValue);
  EXPECT_FALSE(started.MayPrint());
  EXPECT_TRUE(HeadlessAlerts().shown.empty());
  // The palette bar's palettes, in start-up order, inside 'Vie3'; the documents reach them.
  const SInt32 kPaletteIDs[] = {2, 1, 3};
  ASSERT_EQ(CTools::CountTools(), 3);
  for (SInt32 i = 0; i < 3; ++i) {
    TTools tool;
    ASSERT_TRUE(CTools::FindToolFromIndex(i, &tool));
    EXPECT_EQ(tool.paletteID, kPaletteIDs[i]);
    EXPECT_EQ(tool.view->GetSuperView(), started.GetMainWindow()->FindPaneByID(FourCC("Vie3")));
  }
  EXPECT_TRUE(GetDocumentPalettes());
}

// The global point at the middle of a pane.
TEST_F(ProgramStart, TheToolStripsFieldsButtonsWorkOnTheLabelDocument) {
  RecordingApp& started = Start();
  auto* strip = MainWindow().FindPane<CToolPalette4>(FourCC("Vie4"));
  ASSERT_TRUE(strip);
  Headless().PostClick(testsupport::PaneMiddle(*strip->FindPaneByID(62)));
  RunPosted();
  ASSERT_TRUE(strip->GetFieldsWindow());
  // A drop on the page adds a frame of the button's field; one off the page view adds none.
  FieldsPaletteHost* host = GetFieldsPaletteHost();
  CTesseDoc* document = started.GetLabelDocument();
  ASSERT_TRUE(host && document && document->GetPageView());
  CCurrPage& page = *document->GetCurrPage();
  const SInt16 before = page.GetFrameCount();
  host->PlaceFrameInDoc(kFrameField, testsupport::PaneMiddle(*strip->FindPaneByID(51)), 5, 1);
  host->PlaceFrameInDoc(kFrameField, Point{-50, -50}, 5, 1);
  EXPECT_EQ(page.GetFrameCount(), before);
  host->PlaceFrameInDoc(kFrameField, testsupport::PaneMiddle(*document->GetPageView()), 5, 1);
  ASSERT_EQ(page.GetFrameCount(), before + 1);
  CFUndef* placed = page.GetFrame(before);
  FrameInfo info;
  placed->GetFrameInfo(info);
  EXPECT_EQ(placed->GetFrameType(), kFrameField);
  EXPECT_EQ(info.fieldID, order2FieldID(5, kViewMerge));
}

// The sheet preview below the browser shows the label document's format, and a double click
// on it opens the label-format dialog of that document; the format the dialog confirms
// reaches the document and the preview.
TEST_F(ProgramStart, TheSheetPreviewShowsTheDocumentsFormatAndOpensItsDialog) {
  RecordingApp& started = Start();
  auto* preview = MainWindow().FindPane<LSPane>(6482);
  ASSERT_TRUE(preview && preview->IsVisible());
  CTesseDoc* document = started.GetLabelDocument();
  ASSERT_TRUE(document);
  TLabel label;
  document->GetTLabel(&label);
  MainWindow().UpdatePort();
  EXPECT_EQ(preview->LabelCells().size(), size_t(label.columns * label.rows));

  DocumentDialogs::AddRunner(12914, [](CTesseDoc*, void* record) {
    auto* asked = static_cast<TLabel*>(record);
    asked->columns = 1;
    asked->rows = 2;
    asked->height *= 2;
    return MessageT(msg_OK);
  });
  const Point middle = testsupport::PaneMiddle(*preview);
  Headless().PostClick(middle);
  Headless().PostClick(middle);
  RunPosted();
  DocumentDialogs::AddRunner(12914, {});
  document->GetTLabel(&label);
  EXPECT_EQ(label.columns, 1);
  EXPECT_EQ(label.rows, 2);
  MainWindow().UpdatePort();
  EXPECT_EQ(preview->LabelCells().size(), 2u);
}

// Whenever command status goes stale (a mode chosen, a modifier), the tool buttons follow the
// label document's tool, the left column goes in print view and comes back, and the tool strip
// shows only while the label document is edited, the main view making room for it. The sheet
// preview shows in label view only, the print view's controls in print view only.
TEST_F(ProgramStart, TheToolsAndTheLeftColumnFollowTheModeAndTheDocumentsTool) {
  RecordingApp& started = Start();
  CTesseDoc* document = started.GetLabelDocument();
  ASSERT_TRUE(document);
  auto pane = [&](const char(&id)[5]) { return MainWindow().FindPaneByID(FourCC(id)); };
  auto left = [&](const char(&id)[5]) { return pane(id)->GetFrameLocation().h; };
  auto staleTurn = [&] {  // a modifier's press and release mark command status stale
    Headless().PostKeyDown(0, CTesseApp::kShiftKey, shiftKey);
    Headless().PostKeyUp(0, CTesseApp::kShiftKey);
    RunPosted();
  };
  auto toolOn = [&] {
    std::vector<PaneIDT> on;
    for (PaneIDT id = 51; id <= 61; ++id)
      if (MainWindow().FindPaneByID(id)->GetValue()) on.push_back(id);
    return on;
  };
  const struct {
    SInt32 mode;
    bool column, strip, sheet;
    SInt32 rightLeft, mainLeft;
  } steps[] = {
      {CTesseAppWnd::kLabelValue, true, true, true, 226, 37},
      {CTesseAppWnd::kPrintValue, false, false, false, 0, 0},
      {CTesseAppWnd::kLabelValue, true, true, true, 226, 37},
      {CTesseAppWnd::kSourceValue, true, false, false, 226, 0},
      {CTesseAppWnd::kPrintValue, false, false, false, 0, 0},
      {CTesseAppWnd::kSourceValue, true, false, false, 226, 0},
      {CTesseAppWnd::kLabelValue, true, true, true, 226, 37},
  };
  for (size_t i = 0; i < std::size(steps); ++i) {
    const auto& step = steps[i];
    SCOPED_TRACE(i);
    if (i > 0) {  // chosen from the mode pop-up, as the user does
      Headless().popUpAnswers.push_back(step.mode);
      Headless().PostClick(testsupport::PaneMiddle(*pane("BtPc")));
      RunPosted();
    }
    ASSERT_EQ(MainWindow().FindPaneByID(FourCC("BtPc"))->GetValue(), step.mode);
    EXPECT_EQ(pane("Vie2")->IsVisible(), step.column);
    EXPECT_EQ(pane("Vi20")->IsVisible(), step.column);
    EXPECT_EQ(pane("Vi20")->IsEnabled(), step.column);
    EXPECT_EQ(pane("Vie4")->IsVisible(), step.strip);
    EXPECT_EQ(pane("SpP2")->IsVisible(), step.sheet);
    EXPECT_EQ(MainWindow().FindPaneByID(6482)->IsVisible(), step.sheet);
    for (PaneIDT id = 300; id <= 306; ++id)
      EXPECT_EQ(MainWindow().FindPaneByID(id)->IsVisible(), step.mode == CTesseAppWnd::kPrintValue);
    // Without the preview the browser reaches down to the preview's bottom.
    EXPECT_EQ(pane("Vi20")->GetFrameSize().height, step.sheet ? 250 : 412);
    EXPECT_EQ(left("Vie8"), step.rightLeft);
    EXPECT_EQ(pane("Vie8")->GetFrameSize().width, 1024 - step.rightLeft);
    EXPECT_EQ(left("Vie1"), step.mainLeft);
    EXPECT_EQ(pane("Vie1")->GetFrameSize().width, 1024 - step.rightLeft - step.mainLeft);
  }
  // The rectangle tool chosen on the document turns its button on, the arrow's off.
  EXPECT_EQ(toolOn(), std::vector<PaneIDT>{51});
  document->SetCurrentToolNumber(4);
  staleTurn();
  EXPECT_EQ(toolOn(), std::vector<PaneIDT>{54});
}

TEST_F(ProgramStart, TheToolStripsRectangleButtonDrawsARectangle) {
  RecordingApp& started = Start();
  auto* strip = MainWindow().FindPane<CToolPalette4>(FourCC("Vie4"));
  CTesseDoc* document = started.GetLabelDocument();
  ASSERT_TRUE(strip && document && document->GetPageView());
  Headless().PostClick(testsupport::PaneMiddle(*strip->FindPaneByID(54)));
  RunPosted();
  EXPECT_EQ(document->GetCurrentToolNumber(), 4);
  const Point middle = testsupport::PaneMiddle(*document->GetPageView());
  const SInt16 before = document->GetCurrPage()->GetFrameCount();
  Headless().PostMouseDown(middle);
  Headless().PostMouseMove(Point{SInt16(middle.v + 20), SInt16(middle.h + 30)});
  Headless().PostMouseUp(Point{SInt16(middle.v + 40), SInt16(middle.h + 60)});
  RunPosted();
  ASSERT_EQ(document->GetCurrPage()->GetFrameCount(), before + 1);
  EXPECT_EQ(document->GetCurrPage()->GetFrame(before)->GetFrameType(), kFrameRect);
}

TEST_F(ProgramStart, TheTextFormatBarsSwatchShowsTheChosenColourOfTheLabelDocument) {
  RecordingApp& started = Start();
  CTesseDoc* document = started.GetLabelDocument();
  ASSERT_TRUE(document);
  CTools::ShowHideTool(2, true);
  TTools bar;
  ASSERT_TRUE(CTools::FindToolFromID(2, &bar));
  auto* popup = bar.view->FindPane<CVPanePopup>(32);
  Pane* swatch = bar.view->FindPaneByID(31);
  ASSERT_TRUE(popup && swatch);
  // A colour of its own in entry 3, so that no standard colour could pass for it.
  const RGBColor chosen{0x1200, 0x3400, 0x5600};
  document->GetColors().SetRGBColor(2, &chosen);
  popup->SetPaneValue(3);
  SInt32 value = 0;
  bar.view->ListenToMessage(21900, &value);
  EXPECT_EQ(value, 3);
  MainWindow().UpdatePort();
  Rect frame;
  swatch->CalcPortFrameRect(frame);
  GrafPtr saved;
  GetPort(&saved);
  SetPort(MainWindow().GetWindowPort());
  SetOrigin(0, 0);
  RGBColor shown{};
  GetCPixel(SInt16(frame.left + 8), SInt16(frame.top + 8), &shown);
  SetPort(saved);
  EXPECT_EQ(shown.red >> 8, 0x12);
  EXPECT_EQ(shown.green >> 8, 0x34);
  EXPECT_EQ(shown.blue >> 8, 0x56);
}

// The clipboard's view lies in 'Vie6' and draws what the clipboard holds once it changed; the
// Show Clipboard command shows it and is checked while it is visible.
TEST_F(ProgramStart, TheClipboardsViewShowsItsContentAndShowClipboardIsCheckedWhileItIsShown) {
  RecordingApp& started = Start();
  Pane* holder = MainWindow().FindPaneByID(FourCC("Vie6"));
  Pane* view = MainWindow().FindPaneByID(FourCC("CClp"));
  ASSERT_TRUE(holder && view && GetClipboard());
  EXPECT_EQ(view->GetSuperView(), holder);
  EXPECT_EQ(view->GetFrameLocation().h, 7);
  EXPECT_EQ(view->GetFrameLocation().v, 2);
  EXPECT_EQ(view->GetFrameSize().width, holder->GetFrameSize().width - 14);
  EXPECT_EQ(view->GetFrameSize().height, holder->GetFrameSize().height - 4);
  auto mark = [&] {
    Boolean enabled = false, usesMark = false;
    UInt16 shown = 0;
    Str255 name;
    started.FindCommandStatus(CTesseApp::kShowClipboardCommand, enabled, usesMark, shown, name);
    EXPECT_TRUE(enabled && usesMark);
    return shown;
  };
  EXPECT_EQ(mark(), checkMark);
  view->Hide();
  EXPECT_EQ(mark(), noMark);
  EXPECT_TRUE(started.ObeyCommand(CTesseApp::kShowClipboardCommand, nullptr));
  EXPECT_TRUE(view->IsVisible());
  EXPECT_EQ(mark(), checkMark);

  GetClipboard()->EmptyClipboard(true);
  RunPosted();
  EXPECT_EQ(InkIn(*view), 0);
  // Another program's text comes in: the view draws it at its next turn.
  const std::string text = "Gate code 4711";
  ASSERT_EQ(PutScrapFlavor(kScrapFlavorTypeText, text.data(), SInt32(text.size())), noErr);
  GetClipboard()->ImportSelf();
  RunPosted();
  EXPECT_GT(InkIn(*view), 20);
}

// Taking in the system clipboard waits for the program that holds it while the window system's
// loop runs, which would show the window half drawn: the clipboard's view never does it while
// it draws. Drawn while the import is due it shows nothing; its idle turn takes the text in and
// draws it.
TEST_F(ProgramStart, TheClipboardsViewTakesInTheSystemClipboardAtItsIdleTurnNotWhileDrawing) {
  Start();
  Pane* view = MainWindow().FindPaneByID(FourCC("CClp"));
  ASSERT_TRUE(view && GetClipboard());
  RunPosted();
  PutForeignScrap({{kScrapFlavorTypeText, "Gate code 4711"}});
  GetClipboard()->Resume();
  ASSERT_TRUE(GetClipboard()->IsImportDue());
  view->Refresh();
  EXPECT_EQ(InkIn(*view), 0);
  EXPECT_TRUE(GetClipboard()->IsImportDue()) << "the view took the clipboard in as it drew";
  RunPosted();
  EXPECT_FALSE(GetClipboard()->IsImportDue());
  EXPECT_GT(InkIn(*view), 20);
}

TEST_F(ProgramStart, WithoutASwapFileTheLaterStepsRunAndTheLoopIsNeverEntered) {
  // Temporary folders open to others are refused, so the swap file cannot be made.
  ScopedEnvFolder temporary{"TMPDIR", dir / "tmp"};
  for (const std::filesystem::path& open :
       {dir / "runtime" / "moravella-labels",
        dir / "tmp" / ("moravella-labels-" + std::to_string(getuid()))}) {
    std::filesystem::create_directories(open);
    std::filesystem::permissions(open, std::filesystem::perms::all);
  }
  app = std::make_unique<RecordingApp>();
  app->Run();  // returns: the loop would never end headless
  EXPECT_EQ(app->GetState(), Application::State::Quitting);
  EXPECT_EQ(app->steps.back(), "dictionary");
  // The start format's label document cannot make its swap file either: two reports.
  ASSERT_EQ(HeadlessAlerts().shown.size(), 2u);
  EXPECT_EQ(HeadlessAlerts().shown[0].alertId, 2062);
  EXPECT_EQ(HeadlessAlerts().shown[1].alertId, 2062);
}

TEST_F(ProgramStart, AFailedTurnIsReportedWithItsCodeAndTheNextTurnFollows) {
  RecordingApp& started = Start();
  started.failNextTurn = true;
  started.ProcessNextEvent();
  ASSERT_EQ(HeadlessAlerts().shown.size(), 1u);
  EXPECT_EQ(HeadlessAlerts().shown[0].alertId, 2062);
  EXPECT_NE(HeadlessAlerts().shown[0].text.find("-108"), std::string::npos)
      << HeadlessAlerts().shown[0].text;
  Headless().PostKey('a', 0);
  started.ProcessNextEvent();
  started.ProcessNextEvent();
  EXPECT_EQ(HeadlessAlerts().shown.size(), 1u);
  EXPECT_EQ(Headless().PendingInput(), 0u);
}

TEST_F(ProgramStart, AModifierMarksCommandStatusStaleOnPressAndOnReleaseOnly) {
  RecordingApp& started = Start();
  auto staleAfterTurn = [&] {
    started.ProcessNextEvent();
    return bool(Commander::GetUpdateCommandStatus());
  };
  EXPECT_FALSE(staleAfterTurn());
  Headless().PostKeyDown(0, CTesseApp::kShiftKey, shiftKey);
  EXPECT_TRUE(staleAfterTurn());
  EXPECT_FALSE(staleAfterTurn());
  EXPECT_FALSE(staleAfterTurn());
  Headless().PostKeyUp(0, CTesseApp::kShiftKey);
  EXPECT_TRUE(staleAfterTurn());
  EXPECT_FALSE(staleAfterTurn());
}

TEST(MainWindowBounds, AStoredRectangleIsUsedOnlyWhenItIsSound) {
  const Rect desktop{24, 0, 768, 1024};
  // Around the content: a title bar of 20 and a menu bar of 24, side borders of 1, a bottom
  // border of 5. The frame starts at the desktop's top, the content ends 768 - 40 = 728.
  const Rect frame{44, 1, 5, 1};
  const Rect byDefault{68, 1, 728, 1023};
  EXPECT_EQ(CTesseAppWnd::DefaultBounds(desktop, frame), byDefault);
  struct Case {
    const char* what;
    Rect stored;
    bool kept;
  };
  const Case cases[] = {
      {"sound", {100, 50, 600, 900}, true},
      {"partly off the screen", {700, 900, 1200, 1600}, true},
      {"empty", {100, 100, 100, 500}, false},
      {"inverted", {600, 900, 100, 50}, false},
      {"wholly below the screen", {800, 0, 1200, 400}, false},
      {"wholly left of the screen", {100, -900, 500, -1}, false},
      {"above the desktop", {-200, 0, 24, 400}, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CTesseAppWnd::ChooseBounds(&c.stored, desktop, frame), c.kept ? c.stored : byDefault)
        << c.what;
  EXPECT_EQ(CTesseAppWnd::ChooseBounds(nullptr, desktop, frame), byDefault);
}

TEST_F(ProgramStart, FreshPreferencesGiveTheDefaultRectangleAndQuittingStoresItsOwn) {
  Start();
  EXPECT_EQ(MainWindow().GetGlobalBounds(), (Rect{0, 0, 728, 1024}));
  const Rect moved{60, 40, 560, 840};
  MainWindow().DoSetBounds(moved);
  app.reset();
  Rect stored;
  ASSERT_EQ(GetAppRectPref(&stored), noErr);
  EXPECT_EQ(stored, moved);
  Start();
  EXPECT_EQ(MainWindow().GetGlobalBounds(), moved);
  // A damaged rectangle in the preferences gives the default again.
  ASSERT_EQ(SetAppRectPref(Rect{500, 500, 100, 100}), noErr);
  app.reset();
  ASSERT_EQ(SetAppRectPref(Rect{500, 500, 100, 100}), noErr);
  Start();
  EXPECT_EQ(MainWindow().GetGlobalBounds(), (Rect{0, 0, 728, 1024}));
}

TEST_F(ProgramStart, TheStartModeFollowsTheStoredStartView) {
  // The first start, and every start after the label or the print view, opens a label document
  // on the start format.
  for (int start = 0; start < 3; ++start) {
    Start();
    EXPECT_EQ(MainWindow().GetMode(), CTesseAppWnd::kLabelView) << start;
    EXPECT_EQ(ValueOf(FourCC("BtPc")), CTesseAppWnd::kLabelValue) << start;
    EXPECT_EQ(MainWindow().GetSourceKind(), 1) << start;
    EXPECT_EQ(LabelDocumentFormat(), "J40065") << start;
    Str255 title;
    MainWindow().FindPaneByID(FourCC("Btn1"))->GetDescriptor(title);
    EXPECT_EQ(PToStd(title), "New Format") << start;
    if (start == 1) {
      MainWindow().SetMode(CTesseAppWnd::kPrintValue);
      ASSERT_EQ(MainWindow().GetMode(), CTesseAppWnd::kPrintView);
    }
    app.reset();
  }

  // The source view's panes, as choosing it from the mode control shows them: no sheet preview
  // or its divider (the mode control already shows the source view when the window is built),
  // the browser down to the preview's bottom, and in the main view no label page, only the
  // return address where this start has its editor.
  auto sourcePanes = [&](const char* start) {
    auto pane = [&](const char(&id)[5]) { return MainWindow().FindPaneByID(FourCC(id)); };
    EXPECT_FALSE(MainWindow().FindPaneByID(6482)->IsVisible()) << start;
    EXPECT_FALSE(pane("SpP2")->IsVisible()) << start;
    EXPECT_EQ(pane("Vi20")->GetFrameSize().height, 412) << start;
    for (Pane* sub : static_cast<View*>(pane("Vie1"))->GetSubPanes())
      EXPECT_TRUE(!sub->IsVisible() || dynamic_cast<SampleRecordEditor*>(sub)) << start;
    EXPECT_EQ(MainWindow().GetTitle(), "Moravella Labels") << start;
  };
  StoreStartView(1, 2);
  Start();
  EXPECT_EQ(MainWindow().GetMode(), CTesseAppWnd::kSourceView);
  EXPECT_EQ(ValueOf(FourCC("BtPc")), CTesseAppWnd::kSourceValue);
  EXPECT_EQ(ValueOf(FourCC("Btn2")), 1);
  EXPECT_EQ(MainWindow().GetSourceKind(), 2);
  sourcePanes("stored");
  app.reset();  // stores the source view it ended in

  Start();
  EXPECT_EQ(MainWindow().GetMode(), CTesseAppWnd::kSourceView);
  EXPECT_EQ(MainWindow().GetSourceKind(), 2);
  sourcePanes("stored by the last run");
  app.reset();

  // A stored label view (older runs wrote one) starts on no document; leaving it stores none.
  StoreStartView(2, 3);
  Start();
  EXPECT_EQ(MainWindow().GetMode(), CTesseAppWnd::kLabelView);
  EXPECT_EQ(MainWindow().GetSourceKind(), 3);
  EXPECT_EQ(LabelDocumentFormat(), "");
  app.reset();
  Start();
  EXPECT_EQ(MainWindow().GetMode(), CTesseAppWnd::kLabelView);
  EXPECT_EQ(LabelDocumentFormat(), "J40065");
}

TEST_F(ProgramStart, TheDividersStopAtTheirLimitsAndADoubleClickDragsNothing) {
  RecordingApp& started = Start();
  Pane* column = MainWindow().FindPaneByID(FourCC("Vie2"));
  Pane* browser = MainWindow().FindPaneByID(FourCC("Vi20"));
  ASSERT_TRUE(browser);
  ASSERT_TRUE(column);
  // Each input gets turns of its own, so the drag sees every position.
  auto turns = [&] {
    for (int turn = 0; turn < 20 && Headless().PendingInput() > 0; ++turn)
      started.ProcessNextEvent();
    ASSERT_EQ(Headless().PendingInput(), 0u);
    started.ProcessNextEvent();
  };
  auto global = [&](SInt16 h, SInt16 v) {
    Point pt{v, h};
    MainWindow().PortToGlobalPoint(pt);
    return pt;
  };
  auto drag = [&](Point from, std::initializer_list<Point> through) {
    Headless().PostMouseDown(from);
    turns();
    for (Point pt : through) {
      Headless().PostMouseMove(pt);
      turns();
    }
    Headless().PostMouseUp(*(through.end() - 1));
    turns();
  };
  // The strip right of the 220-pixel column: 70 to the left leaves 150; 30 more would leave
  // 120, below 140, and is refused whole; then 10 to the right of 155 is taken.
  drag(global(225, 500), {global(155, 500), global(125, 500), global(165, 500)});
  EXPECT_EQ(column->GetFrameSize().width, 160);
  EXPECT_EQ(browser->GetFrameSize().width, 160);

  // A double click on the strip starts no drag.
  Headless().PostClick(global(175, 500));
  turns();
  drag(global(175, 500), {global(265, 500)});
  EXPECT_EQ(column->GetFrameSize().width, 160);

  // The browser is 250 high: 150 up leaves 100; 30 more would leave 70, below 80.
  Rect divider;
  ASSERT_TRUE(MainWindow().FindPaneByID(FourCC("SpP2"))->CalcPortFrameRect(divider));
  const SInt16 v = SInt16(divider.top + 2);
  drag(global(50, v), {global(50, SInt16(v - 150)), global(50, SInt16(v - 180))});
  EXPECT_EQ(browser->GetFrameSize().height, 100);
}

}  // namespace

namespace {

// Every value message a broadcaster sends, with its 32-bit item id.
class BrowserMessages : public Listener {
 public:
  void ListenToMessage(MessageT message, void* param) override {
    ids.push_back(param ? *static_cast<SInt32*>(param) : 0);
    messages.push_back(message);
  }
  std::vector<SInt32> ids;
  std::vector<MessageT> messages;
};

// A catalogue row of a code.
TFormatRow RowCoded(const std::string& code) {
  TFormatRow row;
  StdToP(code, row.code);
  row.labelHeight = row.labelWidth = 1;
  row.across = row.down = 1;
  row.horizontalPitch = row.verticalPitch = 1;
  return row;
}

class SourceBrowser : public ProgramStart {
 protected:
  void SetUp() override {
    ProgramStart::SetUp();
    Start();
    browser = MainWindow().FindPane<CDataBrowser>(FourCC("Vi20"));
    ASSERT_TRUE(browser);
    browser->AddListener(&heard);
  }
  void TearDown() override {
    ProgramStart::TearDown();
    DisposeLabelsArray();
    SetCustomFormatsFile(nullptr);
  }
  // A catalogue of categories with these row counts, shown in the browser.
  void ShowCatalogue(const std::vector<size_t>& rowsPerCategory) {
    DisposeLabelsArray();
    auto* list = new TFormatCategories;
    for (size_t k = 0; k < rowsPerCategory.size(); ++k) {
      TFormatCategory category;
      StdToP("Category " + std::to_string(k + 1), category.name);
      for (size_t r = 0; r < rowsPerCategory[k]; ++r)
        category.rows.push_back(
            RowCoded("C" + std::to_string(k + 1) + "R" + std::to_string(r + 1)));
      list->push_back(category);
    }
    SetLabelsArray(list);
    browser->SetBrowserData(InitDataBrowser(0, kGroupByCategory));
  }
  // A click in the browser's row, as the user makes it; `shift` extends the selection.
  void ClickRow(SInt32 row, bool shift = false) {
    Rect r = browser->GetRowRect(row);
    Point pt{SInt16((r.top + r.bottom) / 2), SInt16(r.left + 20)};
    browser->LocalToPortPoint(pt);
    MainWindow().PortToGlobalPoint(pt);
    Headless().PostClick(pt, shift ? shiftKey : 0);
    while (Headless().PendingInput() > 0) app->ProcessNextEvent();
    // Far apart in time: no double click.
    for (int turn = 0; turn < 20; ++turn) app->ProcessNextEvent();
  }

  CDataBrowser* browser = nullptr;
  BrowserMessages heard;
};

TEST_F(SourceBrowser, WithoutAStartViewTheFormatJ40065IsSelectedInTheCatalogue) {
  EXPECT_EQ(browser->GetProperty(), CDataBrowser::kLabelFormats);
  const DataBrowserItemID selected = browser->GetLastItem();
  ASSERT_GT(selected, DataBrowserItemID(CountCategories()));
  std::string code;
  ASSERT_TRUE(browser->GetItemDescriptor(selected, &code));
  EXPECT_EQ(code, "J40065");
  EXPECT_TRUE(browser->IsItemSelected(selected));
  EXPECT_EQ(browser->SelectItemByName("NO-SUCH-CODE"), -1);
}

// The shown texts of a row, column by column, as the browser draws them (cut ones end in an
// ellipsis).
std::vector<std::string> ShownCells(const CDataBrowser& browser, DataBrowserItemID id) {
  const std::vector<DataBrowserItemID> rows = browser.GetRows();
  const SInt32 row = SInt32(std::find(rows.begin(), rows.end(), id) - rows.begin());
  std::vector<std::string> cells;
  for (size_t column = 0; column < browser.GetColumnCount(); ++column)
    cells.push_back(browser.CellText(row, column));
  return cells;
}

TEST_F(SourceBrowser, AFormatRowShowsItsSizeAndDescriptionWholeBesideItsCode) {
  // J40065 of the A4 catalogue: 2.5 x 1.5 in, described "63.5 x 38.1 mm, 21 per sheet".
  const DataBrowserItemID j40065 = browser->GetLastItem();
  EXPECT_EQ(ShownCells(*browser, j40065),
            (std::vector<std::string>{"J40065", "2.5 x 1.5 in", "63.5 x 38.1 mm, 21 per sheet"}));
  // Its category shows only its name.
  const TFormatCategory* category = nullptr;
  ASSERT_TRUE(FindFormatRow(SInt32(j40065), &category));
  const DataBrowserItemID categoryID = DataBrowserItemID(category - LabelsArray()->data()) + 1;
  EXPECT_EQ(ShownCells(*browser, categoryID),
            (std::vector<std::string>{PToStd(category->name), "", ""}));
  // The next row, chosen with the Down key, shows its own.
  Headless().PostKey(kDownArrowChar, 0x7D);
  RunPosted();
  const DataBrowserItemID next = browser->GetLastItem();
  ASSERT_NE(next, j40065);
  const TFormatRow* row = FindFormatRow(SInt32(next));
  ASSERT_TRUE(row);
  EXPECT_EQ(
      ShownCells(*browser, next),
      (std::vector<std::string>{PToStd(row->code), RowSizeText(*row), PToStd(row->description)}));
  // The columns do not fit beside each other: the horizontal bar reaches the descriptions.
  ScrollBar* bar = nullptr;
  for (Pane* pane : browser->GetSubPanes())
    if (pane->IsVisible() && pane->GetFrameSize().width > pane->GetFrameSize().height)
      bar = dynamic_cast<ScrollBar*>(pane);
  ASSERT_TRUE(bar) << "no horizontal scroll bar";
  EXPECT_GT(bar->GetMaxValue(), 0);
  // Shift and the wheel scroll sideways, 15 pixels a line, up to the bar's end.
  Rect frame;
  ASSERT_TRUE(browser->CalcPortFrameRect(frame));
  Point over{SInt16(frame.top + 40), SInt16(frame.left + 30)};
  MainWindow().PortToGlobalPoint(over);
  const SInt32 top = browser->GetScrollTop();
  Headless().PostWheel(over, 2, shiftKey);
  RunPosted();
  EXPECT_EQ(browser->GetScrollLeft(), 30);
  EXPECT_EQ(browser->GetScrollTop(), top);
  Headless().PostWheel(over, 1000, shiftKey);
  RunPosted();
  EXPECT_EQ(browser->GetScrollLeft(), bar->GetMaxValue());
  // Other kinds keep their one column.
  browser->SetBrowserData(InitDataBrowser(1, 1));
  EXPECT_EQ(browser->GetColumnCount(), 1u);
}

TEST_F(SourceBrowser, RowsOfTheSecondCategoryFollowEveryCategoryAndTheFirstsRows) {
  ShowCatalogue({5, 3, 2, 1});
  EXPECT_EQ(browser->GetCount(), 4);
  ASSERT_TRUE(browser->OpenContainer(2));
  const std::vector<DataBrowserItemID> rows = browser->GetRows();
  const std::vector<DataBrowserItemID> expected{1, 2, 10, 11, 12, 3, 4};
  EXPECT_EQ(rows, expected);
  std::string text;
  ASSERT_TRUE(browser->GetItemDescriptor(10, &text));
  EXPECT_EQ(text, "C2R1");
  TLabel label;
  EXPECT_TRUE(browser->GetTLabel(2, &label));    // a category
  EXPECT_TRUE(browser->GetTLabel(99, &label));   // beyond the catalogue
  EXPECT_FALSE(browser->GetTLabel(10, &label));  // a row
  EXPECT_EQ(browser->SelectItemByName("C3R2"), 14);
  EXPECT_TRUE(browser->IsContainerOpen(3));
}

TEST_F(SourceBrowser, SeveralSelectedBroadcastMinusOneAndARepeatedClickBroadcastsOnce) {
  TBorwserData databases;
  databases.kind = CDataBrowser::kDatabases;
  databases.title = "Databases";
  databases.names = std::vector<std::string>{"Home.dbl", "Office.dbl", "Address Book"};
  browser->SetBrowserData(databases);
  // Sorted by name: rows 0, 1, 2 are items 3, 1, 2.
  ClickRow(0);
  ClickRow(0);
  EXPECT_EQ(heard.ids, (std::vector<SInt32>{3}));
  EXPECT_EQ(heard.messages, (std::vector<MessageT>{FourCC("Vi20")}));
  ClickRow(1, true);
  EXPECT_EQ(heard.ids, (std::vector<SInt32>{3, -1}));
  EXPECT_EQ(browser->GetLastItem(), kDataBrowserNoItem);
  ClickRow(2);
  EXPECT_EQ(heard.ids, (std::vector<SInt32>{3, -1, 2}));
}

TEST_F(SourceBrowser, DeletingACustomRowDeletesOnlyAFormatOfItsName) {
  FSSpec file;
  ASSERT_EQ(FSMakeFSSpecFromPath(dir / "custom.lbf", &file), fnfErr);
  SetCustomFormatsFile(&file);
  {
    std::unique_ptr<CDBLabel> formats(GetCDBLabel());
    ASSERT_TRUE(formats);
    for (const char* name : {"First_custom", "Second_custom"}) {
      TLabel label = RowToTLabel(RowCoded("x"));
      StdToP(name, label.name);
      formats->AddLabel(formats->GetCount() + 1, label);
    }
  }
  ShowCatalogue({2});
  ASSERT_EQ(AddCustom(), noErr);
  // A custom row the file does not hold: deleting it must leave the file's formats alone.
  TLabel stray = RowToTLabel(RowCoded("x"));
  StdToP("Stray_custom", stray.name);
  LabelsArray()->back().rows.push_back(TLabelToRow(stray));
  browser->SetBrowserData(InitDataBrowser(0, kGroupByCategory));
  auto countInFile = [] {
    std::unique_ptr<CDBLabel> formats(GetCDBLabel());
    return formats ? formats->GetCount() : -1;
  };

  EXPECT_GT(browser->SelectItemByName("Stray_custom"), 0);
  EXPECT_TRUE(browser->IsCustom());
  EXPECT_EQ(browser->DeleteCustomSelectedItem(), noErr);
  EXPECT_EQ(countInFile(), 2);

  EXPECT_GT(browser->SelectItemByName("Second_custom"), 0);
  EXPECT_EQ(browser->DeleteCustomSelectedItem(), noErr);
  EXPECT_EQ(countInFile(), 1);
  std::unique_ptr<CDBLabel> formats(GetCDBLabel());
  TLabel left;
  ASSERT_TRUE(formats->GetLabel(1, &left));
  EXPECT_EQ(PToStd(left.name), "First_custom");
}

TEST_F(SourceBrowser, ADoubleClickedFormatOpensTheLabelTypeEditor) {
  InstallInspectorDialogs();
  FSSpec file;
  ASSERT_EQ(FSMakeFSSpecFromPath(dir / "custom.lbf", &file), fnfErr);
  SetCustomFormatsFile(&file);
  {
    std::unique_ptr<CDBLabel> formats(GetCDBLabel());
    TLabel label = RowToTLabel(RowCoded("x"));
    StdToP("Mine_custom", label.name);
    formats->AddLabel(1, label);
  }
  ShowCatalogue({1});
  ASSERT_EQ(AddCustom(), noErr);
  browser->SetBrowserData(InitDataBrowser(0, kGroupByCategory));
  auto doubleClick = [&](const char* name, const std::string& typed, UInt8 end = kReturnChar) {
    const SInt32 id = browser->SelectItemByName(name);
    ASSERT_GT(id, 0) << name;
    browser->SetLastItem(kDataBrowserNoItem);  // its first click chooses it afresh
    const std::vector<DataBrowserItemID> rows = browser->GetRows();
    const auto at = std::find(rows.begin(), rows.end(), DataBrowserItemID(id));
    Rect r = browser->GetRowRect(SInt32(at - rows.begin()));
    Point pt{SInt16((r.top + r.bottom) / 2), SInt16(r.left + 20)};
    browser->LocalToPortPoint(pt);
    MainWindow().PortToGlobalPoint(pt);
    Headless().PostClick(pt);
    Headless().PostClick(pt);
    for (char c : typed) Headless().PostKey(UInt8(c), 0);  // over the selected name
    Headless().PostKey(end, end == kReturnChar ? kVKReturn : kVKEscape);
    while (Headless().PendingInput() > 0) app->ProcessNextEvent();
  };
  auto namesInFile = [] {
    std::unique_ptr<CDBLabel> formats(GetCDBLabel());
    std::vector<std::string> names;
    TLabel label;
    for (SInt32 i = 1; formats->GetLabel(i, &label); ++i) names.push_back(PToStd(label.name));
    return names;
  };
  auto selectedText = [&] {
    std::string text;
    browser->GetItemDescriptor(browser->GetLastItem(), &text);
    return text;
  };
  // A custom format is edited in place, and the document takes the edited format.
  doubleClick("Mine_custom", "Renamed");
  EXPECT_EQ(namesInFile(), (std::vector<std::string>{"Renamed"}));
  EXPECT_EQ(LabelDocumentFormat(), "Renamed");
  // A catalogue format starts a new custom one on top, proposed as its name with "_custom"; the
  // new row is chosen, making the document on it. The changed document is not saved.
  HeadlessAlerts().answers = {CTesseApp::kDontSaveItem, CTesseApp::kDontSaveItem};
  doubleClick("C1R1", "");
  EXPECT_EQ(namesInFile(), (std::vector<std::string>{"C1R1_custom", "Renamed"}));
  EXPECT_EQ(selectedText(), "C1R1_custom");
  EXPECT_TRUE(browser->IsCustom());
  EXPECT_EQ(LabelDocumentFormat(), "C1R1_custom");
  // Cancelled, nothing changes.
  doubleClick("C1R1", "Other", kEscapeChar);
  EXPECT_EQ(namesInFile(), (std::vector<std::string>{"C1R1_custom", "Renamed"}));
}

}  // namespace

namespace {

TEST(AboutVersion, TheFirstTwoBytesGiveTheThreeNumbers) {
  const UInt8 bytes[] = {5, 0x21, 0x80, 0};
  EXPECT_EQ(AboutVersionText(bytes, sizeof bytes), "Version 5.2.1");
  EXPECT_EQ(AboutVersionText(bytes, 1), "Version ");
  EXPECT_EQ(AboutVersionText(nullptr, 0), "Version ");
}

class AboutBox : public ProgramStart {
 protected:
  void SetUp() override {
    ProgramStart::SetUp();
    urls_testing::SetOpener([this](const std::string& uri) {
      opened.push_back(uri);
      return OSErr(noErr);
    });
  }
  void TearDown() override {
    urls_testing::SetOpener({});
    ProgramStart::TearDown();
  }
  // Where the link lies on the screen, from a box made only to measure it.
  Point LinkCentre() {
    CAboutBox* box = CAboutBox::Make();
    EXPECT_TRUE(box && box->ShowPicture());
    Rect link = box->GetURLRect();
    Point centre{SInt16((link.top + link.bottom) / 2), SInt16((link.left + link.right) / 2)};
    box->PortToGlobalPoint(centre);
    delete box;
    return centre;
  }
  std::vector<std::string> opened;
};

TEST_F(AboutBox, TheSplashClosesAfter160TicksAndShowsTheProgramsVersion) {
  const UInt32 start = TickCount();
  ASSERT_TRUE(About(0));
  const UInt32 shown = TickCount() - start;
  EXPECT_GE(shown, 160u);
  EXPECT_LE(shown, 170u);
  EXPECT_FALSE(CAboutBox::Current());
  Handle version = GetResource(FourCC("vers"), 1);
  ASSERT_TRUE(version);
  EXPECT_EQ(AboutVersionText(reinterpret_cast<const UInt8*>(*version), GetHandleSize(version)),
            "Version 1.0.0");
  ReleaseResource(version);
}

TEST_F(AboutBox, AClickOnTheLinkOpensItAndKeepsTheBoxAKeyEndsTheFirstWait) {
  const Point link = LinkCentre();
  const UInt32 start = TickCount();
  Headless().PostMouseDown(link, 0, start + 20);
  Headless().PostMouseUp(link, 0, start + 25);
  ASSERT_TRUE(About(0));
  EXPECT_EQ(opened, (std::vector<std::string>{CAboutBox::kLinkURL}));
  EXPECT_GE(TickCount() - start, 160u);

  // A key in the first ten ticks ends that wait; the second still runs its 150 ticks.
  const UInt32 again = TickCount();
  Headless().PostKeyDown('x', 7, 0, again + 5);
  ASSERT_TRUE(About(0));
  EXPECT_GE(TickCount() - again, 150u);
  EXPECT_LT(TickCount() - again, 160u);
}

}  // namespace

namespace {

// ---- The menu bar, the keys, the wheel and the requests the program is launched with ----

TEST_F(ProgramStart, TheMenuBarStartsWithTheProgramsMenuAndCtrlQQuits) {
  RecordingApp& started = Start();
  started.MakeMenuBar();
  std::vector<SInt16> ids;
  for (MenuHandle menu : GetMenuBarMenus()) ids.push_back(menu->id);
  EXPECT_EQ(ids, (std::vector<SInt16>{128, 129, 130, 131, 132, 133, 136, 137}));
  // The program's menu: About 1, Preferences 27, Quit 10 on Ctrl+Q.
  std::vector<CommandT> commands;
  MenuHandle program = GetMenuHandle(128);
  for (SInt16 i = 1; i <= CountMenuItems(program); ++i)
    if (!program->items[size_t(i - 1)].IsSeparator()) commands.push_back(MenuItemCommand(128, i));
  EXPECT_EQ(commands, (std::vector<CommandT>{1, 27, 10}));
  EXPECT_EQ(program->items.back().keyChar, 'Q');
  // The File menu ends with its print item: neither a separator nor Quit follows it.
  MenuHandle file = GetMenuHandle(129);
  EXPECT_EQ(MenuItemCommand(129, CountMenuItems(file)), 9);
  EXPECT_EQ(file->items.front().text, "New Database");
  Boolean enabled = false, usesMark = false;
  UInt16 mark = 0;
  Str255 name = {0};
  started.FindCommandStatus(CTesseApp::kAboutCommand, enabled, usesMark, mark, name);
  EXPECT_TRUE(enabled);
  started.FindCommandStatus(CTesseApp::kPreferencesCommand, enabled, usesMark, mark, name);
  EXPECT_FALSE(enabled) << "Preferences belongs to the label document";

  started.StartUp();
  EXPECT_EQ(Commander::GetTarget(), &MainWindow());
  Headless().PostKey('q', 0x0C, cmdKey);
  started.ProcessNextEvent();
  EXPECT_EQ(started.GetState(), Application::State::Quitting);
}

TEST_F(ProgramStart, AsToldTheProgramQuitsOnceTheMainWindowIsDrawnWithoutTheSplashsWait) {
  LaunchOptions launch;
  launch.quitAfterFirstDraw = true;
  app = std::make_unique<RecordingApp>(UpperClassRegistrars{}, launch);
  const UInt32 started = TickCount();
  app->Run();  // returns only because the program quits
  EXPECT_EQ(app->GetState(), Application::State::Quitting);
  EXPECT_EQ(app->steps.back(), "dictionary");
  EXPECT_LT(TickCount() - started, 160u) << "the splash waited";
}

TEST_F(ProgramStart, OpenRequestsRouteByFileTypeAndAPrintRequestKeepsTheOpenDocument) {
  RecordingApp& started = Start();
  ASSERT_EQ(LabelDocumentFormat(), "J40065");
  CTesseDoc* first = started.GetLabelDocument();
  FSSpec saved;
  ASSERT_EQ(FSMakeFSSpecFromPath(dir / "Saved.lbl", &saved), fnfErr);
  first->DoAESave(saved, FourCC("MVld"));
  ASSERT_TRUE(std::filesystem::exists(dir / "Saved.lbl"));
  first->SetModified(false);

  // A label document opens in place of the open one, in label view.
  MainWindow().SetMode(CTesseAppWnd::kSourceValue);
  started.OpenDocument(saved);
  CTesseDoc* opened = started.GetLabelDocument();
  ASSERT_TRUE(opened);
  EXPECT_TRUE(opened->HasFile());
  EXPECT_EQ(started.GetViewMode(), CTesseAppWnd::kLabelValue);
  EXPECT_EQ(MainWindow().GetTitle(), "Moravella Labels : Saved.lbl");

  // Printing it uses a document of its own; the open one stays the program's.
  started.PrintDocument(saved);
  EXPECT_EQ(started.GetLabelDocument(), opened);
  EXPECT_EQ(MainWindow().GetSuperCommander(), opened);

  // A database by its name's ending switches to the sources; another file changes nothing.
  FSSpec database, other;
  testsupport::WriteFileBytes(dir / "Office.dbl", {0});
  testsupport::WriteFileBytes(dir / "notes.txt", {'x'});
  ASSERT_EQ(FSMakeFSSpecFromPath(dir / "Office.dbl", &database), noErr);
  ASSERT_EQ(FSMakeFSSpecFromPath(dir / "notes.txt", &other), noErr);
  started.OpenDocument(other);
  EXPECT_EQ(started.GetViewMode(), CTesseAppWnd::kLabelValue);
  started.OpenDocument(database);
  EXPECT_EQ(started.GetViewMode(), CTesseAppWnd::kSourceValue);
  EXPECT_EQ(started.GetLabelDocument(), opened);

  // A label document with changes asks first: cancelled, it stays and nothing opens in its
  // place; not saved, it goes.
  opened->SetModified(true);
  HeadlessAlerts().shown.clear();
  HeadlessAlerts().answers = {CTesseApp::kCancelItem};
  started.OpenDocument(saved);
  EXPECT_EQ(started.GetLabelDocument(), opened);
  ASSERT_EQ(HeadlessAlerts().shown.size(), 1u);
  EXPECT_EQ(HeadlessAlerts().shown[0].alertId, CTesseApp::kSaveChangesAlert);
  EXPECT_EQ(HeadlessAlerts().shown[0].text,
            "Save the changes to the label document \xD2Saved.lbl\xD3 before closing it?");
  HeadlessAlerts().answers = {CTesseApp::kDontSaveItem};
  started.OpenDocument(saved);
  // The file opened again, without the changes (the new document may reuse the old address).
  ASSERT_TRUE(started.GetLabelDocument());
  EXPECT_FALSE(started.GetLabelDocument()->IsModified());
  EXPECT_EQ(HeadlessAlerts().shown.size(), 2u);
}

// The File menu's item of a command as the running program shows it; 0 when it has none.
SInt16 FileItemOf(CommandT command) {
  MenuHandle file = GetMenuHandle(CTesseApp::kFileMenuID);
  for (SInt16 i = 1; file && i <= CountMenuItems(file); ++i)
    if (MenuItemCommand(CTesseApp::kFileMenuID, i) == command) return i;
  return 0;
}

// A label document opened in place of another shows its own format below the catalogue and
// chosen in it, not the format of the document it replaced.
TEST_F(ProgramStart, AnOpenedDocumentsFormatIsTheSheetPreviewsAndTheCataloguesChoice) {
  RecordingApp& started = Start();
  CTesseDoc* first = started.GetLabelDocument();
  ASSERT_TRUE(first);
  TLabel original, other;
  first->GetTLabel(&original);
  other = original;
  StdToP("8160", other.name);
  other.columns = 1;
  other.rows = 2;
  ASSERT_TRUE(first->DocSetup(&other, true));
  FSSpec saved;
  ASSERT_EQ(FSMakeFSSpecFromPath(dir / "Other.lbl", &saved), fnfErr);
  first->DoAESave(saved, FourCC("MVld"));
  ASSERT_TRUE(first->DocSetup(&original, true));
  first->SetModified(false);
  auto* preview = MainWindow().FindPane<LSPane>(6482);
  auto* browser = MainWindow().FindPane<CDataBrowser>(FourCC("Vi20"));
  ASSERT_TRUE(preview && browser);
  MainWindow().UpdatePort();
  ASSERT_EQ(preview->LabelCells().size(), size_t(original.columns * original.rows));

  started.OpenDocument(saved);
  ASSERT_EQ(LabelDocumentFormat(), "8160");
  MainWindow().UpdatePort();
  EXPECT_EQ(preview->LabelCells().size(), 2u);
  TLabel chosen;
  ASSERT_FALSE(browser->GetTLabel(browser->GetLastItem(), &chosen));
  EXPECT_EQ(PToStd(chosen.name), "8160");
}

// File > Open… on a file that is no label document the program can read: the open document,
// with its changes, stays as it was, and no question about those changes comes first.
TEST_F(ProgramStart, AFailedOpenLeavesTheOpenDocumentAsItWas) {
  app = std::make_unique<RecordingApp>(UpperClassRegistrars{}, LaunchOptions{});
  app->MakeMenuBar();
  app->Initialize();
  app->StartUp();
  RunPosted();
  RecordingApp& started = *app;
  UpdateMenus();
  const SInt16 openItem = FileItemOf(CTesseApp::kOpenCommand);
  ASSERT_GT(openItem, 0);
  CTesseDoc* open = started.GetLabelDocument();
  ASSERT_TRUE(open);
  FSSpec saved;
  ASSERT_EQ(FSMakeFSSpecFromPath(dir / "Kept.lbl", &saved), fnfErr);
  open->DoAESave(saved, FourCC("MVld"));
  const std::vector<uint8_t> good = testsupport::ReadFileBytes(dir / "Kept.lbl");
  ASSERT_GT(good.size(), 86u);
  open->SetModified(true);
  // The title names the open document's file.
  const std::string title = "Moravella Labels : Kept.lbl";
  const SInt16 pages = open->GetCountPage();
  std::vector<uint8_t> cut(good.begin(), good.begin() + good.size() / 2);
  std::vector<uint8_t> otherKind(good);
  otherKind[3] = 't';  // the header's kind: "MVlt", a document this program does not read
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;  // none: the file is missing
    bool alert;
  };
  const Case cases[] = {
      {"Cut.lbl", cut, true},        {"Noise.lbl", std::vector<uint8_t>(4000, 0xA5), true},
      {"Kind.lbl", otherKind, true}, {"Empty.lbl", std::vector<uint8_t>{}, true},
      {"Gone.lbl", {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::filesystem::path file = dir / c.name;
    if (c.alert) testsupport::WriteFileBytes(file, c.bytes);
    HeadlessAlerts().shown.clear();
    HeadlessDialogs().fileDialogAnswers.push_back({{}, {true, file}});
    Headless().PostMenuChoice(CTesseApp::kFileMenuID, openItem);
    RunPosted();
    EXPECT_TRUE(HeadlessDialogs().fileDialogAnswers.empty()) << "Open asked for no file";
    EXPECT_EQ(started.GetLabelDocument(), open);
    EXPECT_EQ(started.GetCurrentDocument(), open);
    EXPECT_EQ(MainWindow().GetSuperCommander(), open);
    EXPECT_TRUE(open->IsModified());
    EXPECT_EQ(open->GetCountPage(), pages);
    EXPECT_EQ(MainWindow().GetTitle(), title);
    EXPECT_EQ(started.GetViewMode(), CTesseAppWnd::kLabelValue);
    for (const AlertRequest& alert : HeadlessAlerts().shown)
      EXPECT_NE(alert.alertId, CTesseApp::kSaveChangesAlert) << "the changes were asked about";
    if (c.alert) {
      EXPECT_FALSE(HeadlessAlerts().shown.empty()) << "nothing said why";
    }
  }
  // A sound file then opens in its place, once the changes are let go.
  testsupport::WriteFileBytes(dir / "Sound.lbl", good);
  HeadlessAlerts().answers = {CTesseApp::kDontSaveItem};
  HeadlessDialogs().fileDialogAnswers.push_back({{}, {true, dir / "Sound.lbl"}});
  Headless().PostMenuChoice(CTesseApp::kFileMenuID, openItem);
  RunPosted();
  ASSERT_TRUE(started.GetLabelDocument());
  EXPECT_EQ(MainWindow().GetTitle(), "Moravella Labels : Sound.lbl");
  EXPECT_EQ(MainWindow().GetSuperCommander(), started.GetLabelDocument());
  EXPECT_FALSE(started.GetLabelDocument()->IsModified());
}

TEST_F(ProgramStart, ANewLabelDocumentWaitsForTheOpenOneToClose) {
  RecordingApp& started = Start();
  CTesseDoc* first = started.GetLabelDocument();
  ASSERT_TRUE(first);
  first->SetModified(true);
  // Cancelled: the open document stays the program's; no list of formats is asked for.
  HeadlessAlerts().answers = {CTesseApp::kCancelItem};
  EXPECT_EQ(started.MakeNewDocument(), 0);
  EXPECT_EQ(started.GetLabelDocument(), first);
  EXPECT_EQ(MainWindow().GetSuperCommander(), first);
  // Not saved: it closes; the list (none installed here) is cancelled and no document follows.
  HeadlessAlerts().answers = {CTesseApp::kDontSaveItem};
  EXPECT_EQ(started.MakeNewDocument(), 0);
  EXPECT_EQ(started.GetLabelDocument(), nullptr);
  EXPECT_EQ(MainWindow().GetSuperCommander(), &started);
}

TEST_F(ProgramStart, DatabaseRequestsOpenInSourceViewAndARefusedCloseKeepsTheOpenOne) {
  testsupport::StandInBaseDocument::Install();
  testsupport::StandInBaseDocument::log.clear();
  RecordingApp& started = Start();
  FSSpec office, home;
  testsupport::WriteFileBytes(dir / "Office.dbl", {0});
  testsupport::WriteFileBytes(dir / "Home.dbl", {0});
  ASSERT_EQ(FSMakeFSSpecFromPath(dir / "Office.dbl", &office), noErr);
  ASSERT_EQ(FSMakeFSSpecFromPath(dir / "Home.dbl", &home), noErr);
  // A print request for a database opens it and prints its report.
  started.PrintDocument(office);
  EXPECT_EQ(started.GetViewMode(), CTesseAppWnd::kSourceValue);
  ASSERT_TRUE(started.GetBaseDocument());
  EXPECT_EQ(started.GetBaseDocument()->GetTitle(), "Office");
  EXPECT_TRUE(started.IsBaseDocumentCurrent());
  EXPECT_EQ(MainWindow().GetSuperCommander(), started.GetBaseDocument()->GetCommander());
  // Refusing to close, it stays and the other database is not opened.
  testsupport::StandInBaseDocument::refuseClose = true;
  started.OpenDocument(home);
  testsupport::StandInBaseDocument::refuseClose = false;
  EXPECT_EQ(started.GetBaseDocument()->GetTitle(), "Office");
  started.OpenDocument(home);
  EXPECT_EQ(started.GetBaseDocument()->GetTitle(), "Home");
  // Close goes to the current document; the window outlives it.
  EXPECT_TRUE(started.ObeyCommand(CTesseApp::kCloseCommand, nullptr));
  EXPECT_FALSE(started.GetBaseDocument());
  EXPECT_EQ(MainWindow().GetSuperCommander(), &started);
  const std::vector<std::string> expected{"open Office.dbl", "print",         "close refused",
                                          "close",           "open Home.dbl", "close"};
  EXPECT_EQ(testsupport::StandInBaseDocument::log, expected);
  AppBaseDocument::sStarter = nullptr;
}

// Save As and Save from the File menu reach the label document through the main window, which
// is the target; the title then names the file.
// The print commands live in the Print submenu: listed among the submenus, its items get their
// status, and their menu choices and Ctrl+P reach the document's print route.
TEST_F(ProgramStart, ThePrintSubmenuAndCtrlPPrintThroughThePrintDialog) {
  // The menu bar comes first, as the program's run makes it.
  app = std::make_unique<RecordingApp>(UpperClassRegistrars{}, LaunchOptions{});
  app->MakeMenuBar();
  app->Initialize();
  app->StartUp();
  RunPosted();
  // In the label view Ctrl+P belongs to Switch To Preview: the print items show no key.
  UpdateMenus();
  MenuHandle print = GetMenuHandle(CTesseApp::kPrintSubmenuID);
  ASSERT_TRUE(print);
  EXPECT_EQ(print->items[0].keyChar, 0);
  EXPECT_EQ(print->items[2].keyChar, 0);
  Headless().PostKey('p', 0x23, cmdKey);
  RunPosted();
  ASSERT_EQ(MainWindow().GetMode(), CTesseAppWnd::kPrintView);
  MenuHandle file = GetMenuHandle(CTesseApp::kFileMenuID);
  ASSERT_TRUE(file);
  EXPECT_EQ(file->items.back().submenu, CTesseApp::kPrintSubmenuID);
  // Without records Print without Data (item 3) has the key and prints.
  auto printTo = [&](const std::filesystem::path& out) {
    ScriptedPrintJobs().push_back(PrintJobChoice{true, 1, 1, kAllPages, out, {}});
  };
  printTo(dir / "menu.pdf");
  Headless().PostMenuChoice(CTesseApp::kPrintSubmenuID, 3);
  RunPosted();
  EXPECT_TRUE(std::filesystem::exists(dir / "menu.pdf"));
  UpdateMenus();  // as the menu shows its keys when it opens
  EXPECT_EQ(print->items[2].keyChar, 'P');
  printTo(dir / "key.pdf");
  Headless().PostKey('p', 0x23, cmdKey);
  RunPosted();
  EXPECT_TRUE(std::filesystem::exists(dir / "key.pdf"));
  EXPECT_TRUE(ScriptedPrintJobs().empty());
}

TEST_F(ProgramStart, SaveAsAndSaveFromTheFileMenuSaveTheLabelAndTheTitleNamesItsFile) {
  RecordingApp& started = Start();
  const std::filesystem::path myLabels = dir / "data" / "moravella-labels" / "My Labels";
  std::filesystem::create_directories(myLabels);
  HeadlessDialogs().fileDialogAnswers.push_back({{}, {true, myLabels / "Shop"}});
  MainWindow().ProcessCommand(cmd_SaveAs);
  // The chooser started in "My Labels"; a label document gets its ending.
  ASSERT_FALSE(HeadlessDialogs().fileDialogs.empty());
  EXPECT_EQ(HeadlessDialogs().fileDialogs.back().folder, myLabels);
  EXPECT_TRUE(std::filesystem::exists(myLabels / "Shop.lbl"));
  EXPECT_EQ(MainWindow().GetTitle(), "Moravella Labels : Shop.lbl");
  ASSERT_TRUE(started.GetLabelDocument());
  EXPECT_FALSE(started.GetLabelDocument()->IsModified());
  // Save writes the changed document over its file, asking nothing.
  started.GetLabelDocument()->SetModified(true);
  const size_t dialogs = HeadlessDialogs().fileDialogs.size();
  MainWindow().ProcessCommand(cmd_Save);
  EXPECT_FALSE(started.GetLabelDocument()->IsModified());
  EXPECT_EQ(HeadlessDialogs().fileDialogs.size(), dialogs);
}

// The File menu's Save As item as the running program shows it.
SInt16 SaveAsItem() {
  MenuHandle file = GetMenuHandle(CTesseApp::kFileMenuID);
  for (SInt16 i = 1; file && i <= CountMenuItems(file); ++i)
    if (MenuItemCommand(CTesseApp::kFileMenuID, i) == cmd_SaveAs) return i;
  return 0;
}

// A new label's Save As chooser, by menu or key, starts in "My Labels", made when the application
// folder lacks it.
TEST_F(ProgramStart, TheSaveAsChooserStartsInMyLabelsMadeWhenMissing) {
  app = std::make_unique<RecordingApp>(UpperClassRegistrars{}, LaunchOptions{});
  app->MakeMenuBar();
  app->Initialize();
  app->StartUp();
  RunPosted();
  const std::filesystem::path myLabels = dir / "data" / "moravella-labels" / "My Labels";
  std::filesystem::remove_all(myLabels);
  const size_t dialogs = HeadlessDialogs().fileDialogs.size();
  Headless().PostMenuChoice(CTesseApp::kFileMenuID, SaveAsItem());
  RunPosted();
  ASSERT_EQ(HeadlessDialogs().fileDialogs.size(), dialogs + 1);
  EXPECT_EQ(HeadlessDialogs().fileDialogs.back().folder, myLabels);
  EXPECT_TRUE(std::filesystem::is_directory(myLabels));
  // Shift+Ctrl+S is the item's key.
  Headless().PostKey('S', 0x01, cmdKey | shiftKey);
  RunPosted();
  EXPECT_EQ(HeadlessDialogs().fileDialogs.size(), dialogs + 2);
}

TEST_F(ProgramStart, RequestsGivenAtLaunchAreOpenedAfterStartUp) {
  FSSpec saved;
  {
    RecordingApp& first = Start();
    ASSERT_EQ(FSMakeFSSpecFromPath(dir / "Kept.lbl", &saved), fnfErr);
    first.GetLabelDocument()->DoAESave(saved, FourCC("MVld"));
    first.GetLabelDocument()->SetModified(false);
    app.reset();
  }
  LaunchOptions launch;
  launch.requests = {{false, (dir / "missing.lbl").string()}, {false, (dir / "Kept.lbl").string()}};
  RecordingApp& started = Start(launch);
  started.StartUp();
  ASSERT_TRUE(started.GetLabelDocument());
  EXPECT_TRUE(started.GetLabelDocument()->HasFile());
  EXPECT_EQ(MainWindow().GetTitle(), "Moravella Labels : Kept.lbl");
}

TEST_F(SourceBrowser, ArrowKeysChooseFormatsAndOpenAndCloseCategories) {
  app->StartUp();
  const DataBrowserItemID start = browser->GetLastItem();
  // Down picks the next row: a new label document on its format, named in the title.
  Headless().PostKey(kDownArrowChar, 0x7D);
  RunPosted();
  const DataBrowserItemID next = browser->GetLastItem();
  ASSERT_NE(next, start);
  std::string code;
  ASSERT_TRUE(browser->GetItemDescriptor(next, &code));
  EXPECT_EQ(LabelDocumentFormat(), code);
  EXPECT_EQ(MainWindow().GetTitle(), "Moravella Labels : " + code);
  EXPECT_EQ(heard.ids, std::vector<SInt32>{}) << "keys do not broadcast as clicks do";

  // With changes in the label document the next format is refused and the row stays chosen.
  app->GetLabelDocument()->SetModified(true);
  Headless().PostKey(kUpArrowChar, 0x7E);
  RunPosted();
  EXPECT_EQ(LabelDocumentFormat(), code);
  EXPECT_EQ(browser->GetLastItem(), next);
  EXPECT_EQ(browser->GetSelectedItems(), std::vector<DataBrowserItemID>{next});
  app->GetLabelDocument()->SetModified(false);

  // Right opens a category chosen by a click, Left closes it.
  ShowCatalogue({2, 3});
  ClickRow(1);
  EXPECT_EQ(browser->GetLastItem(), 2u);
  Headless().PostKey(kRightArrowChar, 0x7C);
  RunPosted();
  EXPECT_EQ(browser->GetRows(), (std::vector<DataBrowserItemID>{1, 2, 5, 6, 7}));
  Headless().PostKey(kDownArrowChar, 0x7D);
  RunPosted();
  EXPECT_EQ(LabelDocumentFormat(), "C2R1");
  Headless().PostKey(kUpArrowChar, 0x7E);
  Headless().PostKey(kLeftArrowChar, 0x7B);
  RunPosted();
  EXPECT_EQ(browser->GetRows(), (std::vector<DataBrowserItemID>{1, 2}));
  // A double click on a category opens it too.
  Rect r = browser->GetRowRect(0);
  Point pt{SInt16((r.top + r.bottom) / 2), SInt16(r.left + 20)};
  browser->LocalToPortPoint(pt);
  MainWindow().PortToGlobalPoint(pt);
  Headless().PostClick(pt);
  Headless().PostClick(pt);
  RunPosted();
  EXPECT_TRUE(browser->IsContainerOpen(1));
}

TEST_F(SourceBrowser, TheWheelScrollsTheListUnderTheMouseWithinItsRows) {
  ShowCatalogue({60});
  ASSERT_TRUE(browser->OpenContainer(1));
  Rect frame;
  ASSERT_TRUE(browser->CalcPortFrameRect(frame));
  Point over{SInt16(frame.top + 40), SInt16(frame.left + 30)};
  MainWindow().PortToGlobalPoint(over);
  // Three lines toward the user: 3 x 15 pixels down the list.
  Headless().PostWheel(over, 3);
  RunPosted();
  EXPECT_EQ(browser->GetScrollTop(), 45);
  Headless().PostWheel(over, -100);
  RunPosted();
  EXPECT_EQ(browser->GetScrollTop(), 0);
  // Past the end it stops at the last position: 61 rows, the list's height less header and 15.
  Headless().PostWheel(over, 1000);
  RunPosted();
  const SInt32 last = browser->GetRowHeight() * 61 -
                      (browser->GetFrameSize().height - browser->GetHeaderHeight() - 15);
  EXPECT_EQ(browser->GetScrollTop(), last);
  // Over a button nothing scrolls.
  Pane* button = MainWindow().FindPaneByID(FourCC("Btn0"));
  ASSERT_TRUE(button->CalcPortFrameRect(frame));
  Point elsewhere{SInt16(frame.top + 5), SInt16(frame.left + 5)};
  MainWindow().PortToGlobalPoint(elsewhere);
  Headless().PostWheel(elsewhere, -3);
  RunPosted();
  EXPECT_EQ(browser->GetScrollTop(), last);
}

// Files of a source folder of the application folder, with their type from the name.
void PutSourceFile(const std::filesystem::path& folder, const std::string& name) {
  std::filesystem::create_directories(folder);
  testsupport::WriteFileBytes(folder / name, {0});
}

TEST_F(SourceBrowser, TheSourceListsNameTheFilesOfTheirFolders) {
  const std::filesystem::path appFolder = dir / "data" / "moravella-labels";
  std::filesystem::remove_all(appFolder / "Databases");
  std::filesystem::remove_all(appFolder / "My Labels");
  // Missing folders are made, and list only the address book, and nothing.
  TBorwserData databases = InitDataBrowser(1, 1);
  EXPECT_EQ(databases.kind, CDataBrowser::kDatabases);
  EXPECT_EQ(*databases.names, std::vector<std::string>{"Address Book"});
  EXPECT_TRUE(std::filesystem::is_directory(appFolder / "Databases"));
  TBorwserData labels = InitDataBrowser(0, 3);
  EXPECT_EQ(labels.kind, CDataBrowser::kMyLabels);
  EXPECT_EQ(*labels.names, std::vector<std::string>{});
  EXPECT_TRUE(std::filesystem::is_directory(appFolder / "My Labels"));

  for (const char* name : {"Office.dbl", "Home.dbl", "Office.mbl", "notes.txt"})
    PutSourceFile(appFolder / "Databases", name);
  for (const char* name : {"Shop.lbl", "Office.dbl"}) PutSourceFile(appFolder / "My Labels", name);
  // A hidden records file is not listed.
  PutSourceFile(appFolder / "Databases", "Hidden.dbl");
  FSSpec hidden;
  ASSERT_EQ(FSMakeFSSpecFromPath(appFolder / "Databases" / "Hidden.dbl", &hidden), noErr);
  FInfo info;
  ASSERT_EQ(FSpGetFInfo(&hidden, &info), noErr);
  info.fdFlags |= kIsInvisible;
  ASSERT_EQ(FSpSetFInfo(&hidden, &info), noErr);

  databases = InitDataBrowser(1, 1);
  std::vector<std::string> names = *databases.names;
  ASSERT_EQ(names.size(), 3u);
  EXPECT_EQ(names.back(), "Address Book");
  std::sort(names.begin(), names.end() - 1);
  EXPECT_EQ(names, (std::vector<std::string>{"Home.dbl", "Office.dbl", "Address Book"}));
  EXPECT_EQ(*InitDataBrowser(0, 3).names, std::vector<std::string>{"Shop.lbl"});
  // Shown, the databases take several selected and their own column.
  browser->SetBrowserData(InitDataBrowser(1, 1));
  EXPECT_EQ(browser->GetCount(), 3);
  EXPECT_EQ(browser->GetColumnCount(), 1u);
  EXPECT_GT(browser->GetColumnWidth(CDataBrowser::kDatabases), 0);
  // No music library: the playlists list nothing.
  EXPECT_FALSE(InitDataBrowser(1, 3).names.has_value());
}

}  // namespace

namespace {

TEST_F(SourceBrowser, ModesSourceButtonsAndGroupingChooseWhatTheBrowserLists) {
  // A saved label in "My Labels", from the start format's document.
  const std::filesystem::path myLabels = dir / "data" / "moravella-labels" / "My Labels";
  std::filesystem::create_directories(myLabels);
  FSSpec saved;
  ASSERT_EQ(FSMakeFSSpecFromPath(myLabels / "Shop.lbl", &saved), fnfErr);
  app->GetLabelDocument()->DoAESave(saved, FourCC("MVld"));
  app->GetLabelDocument()->SetModified(false);

  // The grouping "My Labels" lists it; choosing it opens it.
  Pane* grouping = MainWindow().FindPaneByID(FourCC("ppm1"));
  ASSERT_TRUE(grouping->IsVisible()) << "the label view shows the grouping button";
  EXPECT_FALSE(MainWindow().FindPaneByID(FourCC("Btn0"))->IsVisible());
  grouping->SetValue(3);
  EXPECT_EQ(browser->GetProperty(), CDataBrowser::kMyLabels);
  ASSERT_EQ(browser->GetCount(), 1);
  ClickRow(0);
  EXPECT_EQ(MainWindow().GetTitle(), "Moravella Labels : Shop.lbl");
  ASSERT_TRUE(app->GetLabelDocument());
  EXPECT_TRUE(app->GetLabelDocument()->HasFile());

  // The source view lists the databases, then what each source button names.
  MainWindow().SetMode(CTesseAppWnd::kSourceValue);
  EXPECT_EQ(browser->GetProperty(), CDataBrowser::kDatabases);
  EXPECT_FALSE(grouping->IsVisible());
  EXPECT_TRUE(MainWindow().FindPaneByID(FourCC("Btn0"))->IsVisible());
  const std::pair<PaneIDT, DataBrowserPropertyID> buttons[] = {
      {FourCC("Btn2"), CDataBrowser::kReturnAddress},
      {FourCC("Btn3"), CDataBrowser::kPlaylists},
      {FourCC("Btn1"), CDataBrowser::kDatabases}};
  for (const auto& [button, kind] : buttons) {
    MainWindow().ListenToMessage(button, nullptr);
    EXPECT_EQ(browser->GetProperty(), kind) << button;
    EXPECT_EQ(ValueOf(button), 1) << button;
  }

  // Back in label view by category, the open document's format is selected.
  MainWindow().SetMode(CTesseAppWnd::kLabelValue);
  EXPECT_EQ(browser->GetProperty(), CDataBrowser::kMyLabels);
  grouping->SetValue(1);
  EXPECT_EQ(browser->GetProperty(), CDataBrowser::kLabelFormats);
  std::string code;
  ASSERT_TRUE(browser->GetItemDescriptor(browser->GetLastItem(), &code));
  EXPECT_EQ(code, "J40065");
}

// Delete in the browser deletes a document's files only once the document has closed: a close
// that is refused (the open database staying, the changed label's save question cancelled)
// keeps the files and the document.
TEST_F(SourceBrowser, ARefusedCloseStopsTheDeletionOfTheOpenDocumentsFiles) {
  const std::filesystem::path appFolder = dir / "data" / "moravella-labels";
  // Records, memo and an index left behind by a run that was killed.
  const char* const depot[] = {"Depot.dbl", "Depot.mbl", "Depot.idx"};
  for (const char* name : depot) PutSourceFile(appFolder / "Databases", name);
  testsupport::StandInBaseDocument::Install();
  testsupport::StandInBaseDocument::log.clear();
  auto pressDelete = [&] {
    Headless().PostKey(kBackspaceChar, 0x33);
    RunPosted();
  };

  // The open database: the question is answered Delete, its close refused.
  MainWindow().SetMode(CTesseAppWnd::kSourceValue);
  ClickRow(1);  // "Address Book" sorts first
  ASSERT_TRUE(app->GetBaseDocument());
  HeadlessAlerts().shown.clear();
  HeadlessAlerts().answers = {1};
  testsupport::StandInBaseDocument::refuseClose = true;
  pressDelete();
  testsupport::StandInBaseDocument::refuseClose = false;
  ASSERT_EQ(HeadlessAlerts().shown.size(), 1u);
  EXPECT_EQ(HeadlessAlerts().shown[0].text, "Do you really want to delete the Depot.dbl database?");
  for (const char* name : depot)
    EXPECT_TRUE(std::filesystem::exists(appFolder / "Databases" / name)) << name;
  ASSERT_TRUE(app->GetBaseDocument());
  EXPECT_EQ(testsupport::StandInBaseDocument::log.back(), "close refused");
  // Allowed to close, all three files go.
  HeadlessAlerts().answers = {1};
  pressDelete();
  EXPECT_FALSE(app->GetBaseDocument());
  for (const char* name : depot)
    EXPECT_FALSE(std::filesystem::exists(appFolder / "Databases" / name)) << name;
  AppBaseDocument::sStarter = nullptr;

  // The saved label, changed: Delete is answered, then its save question cancelled.
  MainWindow().SetMode(CTesseAppWnd::kLabelValue);
  std::filesystem::create_directories(appFolder / "My Labels");
  FSSpec saved;
  ASSERT_EQ(FSMakeFSSpecFromPath(appFolder / "My Labels" / "Shop.lbl", &saved), fnfErr);
  app->GetLabelDocument()->DoAESave(saved, FourCC("MVld"));
  app->GetLabelDocument()->SetModified(false);
  MainWindow().FindPaneByID(FourCC("ppm1"))->SetValue(3);
  ClickRow(0);
  CTesseDoc* shop = app->GetLabelDocument();
  ASSERT_TRUE(shop && shop->HasFile());
  shop->SetModified(true);
  HeadlessAlerts().shown.clear();
  HeadlessAlerts().answers = {1, CTesseApp::kCancelItem};
  pressDelete();
  ASSERT_EQ(HeadlessAlerts().shown.size(), 2u);
  EXPECT_EQ(HeadlessAlerts().shown[0].text, "Do you really want to delete the Shop.lbl label?");
  EXPECT_EQ(HeadlessAlerts().shown[1].alertId, CTesseApp::kSaveChangesAlert);
  EXPECT_TRUE(std::filesystem::exists(appFolder / "My Labels" / "Shop.lbl"));
  EXPECT_EQ(app->GetLabelDocument(), shop);
}

// A double click on a database asks for its files' new name; only the open database, the one
// the click opened, is renamed, and the name fields and the browser follow. Cancel, the address
// book and a database that did not open rename nothing.
TEST_F(SourceBrowser, ADoubleClickRenamesOnlyTheOpenDatabase) {
  const std::filesystem::path folder = dir / "data" / "moravella-labels" / "Databases";
  // Depot's index was left behind by a run that was killed.
  for (const char* name : {"Depot.dbl", "Depot.mbl", "Depot.idx", "Store.dbl"})
    PutSourceFile(folder, name);
  testsupport::StandInBaseDocument::Install();
  testsupport::StandInBaseDocument::log.clear();
  MainWindow().SetMode(CTesseAppWnd::kSourceValue);
  auto doubleClick = [&](const std::string& item, const std::string& typed, UInt8 end) {
    const std::vector<DataBrowserItemID> rows = browser->GetRows();
    for (size_t row = 0; row < rows.size(); ++row) {
      std::string text;
      if (!browser->GetItemDescriptor(rows[row], &text) || text != item) continue;
      Rect r = browser->GetRowRect(SInt32(row));
      Point pt{SInt16((r.top + r.bottom) / 2), SInt16(r.left + 20)};
      browser->LocalToPortPoint(pt);
      MainWindow().PortToGlobalPoint(pt);
      Headless().PostClick(pt);
      Headless().PostClick(pt);
      for (char c : typed) Headless().PostKey(UInt8(c), 0);
      Headless().PostKey(end, end == kReturnChar ? kVKReturn : kVKEscape);
      RunPosted();
      return;
    }
    ADD_FAILURE() << item << " is not listed";
  };
  auto renames = [] {
    std::vector<std::string> seen;
    for (const std::string& line : testsupport::StandInBaseDocument::log)
      if (line.rfind("rename", 0) == 0) seen.push_back(line);
    return seen;
  };
  auto selected = [&] {
    std::string text;
    browser->GetItemDescriptor(browser->GetLastItem(), &text);
    return text;
  };
  auto nameField = [&] {
    Str255 text;
    MainWindow().FindPaneByID(FourCC("Tx16"))->GetDescriptor(text);
    return PToStd(text);
  };

  doubleClick("Depot.dbl", "Home", kReturnChar);
  EXPECT_EQ(renames(), (std::vector<std::string>{"rename Home"}));
  for (const char* name : {"Home.dbl", "Home.mbl", "Store.dbl"})
    EXPECT_TRUE(std::filesystem::exists(folder / name)) << name;
  for (const char* name : {"Depot.dbl", "Depot.mbl", "Depot.idx"})
    EXPECT_FALSE(std::filesystem::exists(folder / name)) << name;
  EXPECT_EQ(selected(), "Home.dbl");
  EXPECT_EQ(nameField(), "Home");
  EXPECT_EQ(*browser->GetRows().begin(), DataBrowserItemID(3));  // "Address Book" still first

  // Cancelled: nothing renamed.
  doubleClick("Home.dbl", "Other", kEscapeChar);
  EXPECT_EQ(renames().size(), 1u);
  EXPECT_TRUE(std::filesystem::exists(folder / "Home.dbl"));

  // Home stays open: Store, double-clicked, did not open, so it keeps its name.
  testsupport::StandInBaseDocument::refuseClose = true;
  doubleClick("Store.dbl", "Moved", kReturnChar);
  doubleClick("Address Book", "Book", kReturnChar);
  testsupport::StandInBaseDocument::refuseClose = false;
  EXPECT_EQ(renames().size(), 1u);
  EXPECT_TRUE(std::filesystem::exists(folder / "Store.dbl"));
  EXPECT_FALSE(std::filesystem::exists(folder / "Moved.dbl"));
  EXPECT_FALSE(std::filesystem::exists(folder / "Book.dbl"));
  EXPECT_EQ(PToStd(app->GetBaseDocument()->GetRecordsFile().name), "Home.dbl");
  AppBaseDocument::sStarter = nullptr;
}

// The return address source shows the sample-record editor, filled from the sample record;
// leaving it stores what was typed there as the sample record.
TEST_F(ProgramStart, TheReturnAddressSourceEditsTheSampleRecord) {
  app =
      std::make_unique<RecordingApp>(UpperClassRegistrars{&RegisterAllQWClasses}, LaunchOptions{});
  app->Initialize();
  Str255 value;
  StdToP("Springfield", value);
  BaseFieldID2Preview(kFieldCity, 1, value);
  MainWindow().SetMode(CTesseAppWnd::kSourceValue);
  Pane* city = MainWindow().GetMainView()->FindPaneByID(2810);
  ASSERT_TRUE(city) << "the editor is built with the window";
  EXPECT_FALSE(city->IsVisible());
  MainWindow().ListenToMessage(FourCC("Btn2"), nullptr);
  ASSERT_TRUE(city->IsVisible());
  city->GetDescriptor(value);
  EXPECT_EQ(PToStd(value), "Springfield");
  StdToP("Ogden", value);
  city->SetDescriptor(value);
  MainWindow().ListenToMessage(FourCC("Btn3"), nullptr);
  EXPECT_FALSE(city->IsVisible());
  BaseFieldID2Preview(kFieldCity, 0, value);
  EXPECT_EQ(PToStd(value), "Ogden") << "leaving the editor stores it";

  MainWindow().ListenToMessage(FourCC("Btn2"), nullptr);
  StdToP("Provo", value);
  city->SetDescriptor(value);
  app.reset();  // the window goes while the editor is filled
  BaseFieldID2Preview(kFieldCity, 0, value);
  EXPECT_EQ(PToStd(value), "Provo");
}

// New and Open (commands 2 and 3) do what the mode shown makes: a custom format or a label
// document's file in label view, a database in source view, nothing in print view; the mode
// stays the one shown.
TEST_F(SourceBrowser, NewAndOpenMakeWhatTheModeShownMakes) {
  InstallInspectorDialogs();
  FSSpec formats;
  ASSERT_EQ(FSMakeFSSpecFromPath(dir / "custom.lbf", &formats), fnfErr);
  SetCustomFormatsFile(&formats);
  const std::filesystem::path appFolder = dir / "data" / "moravella-labels";
  std::filesystem::create_directories(appFolder / "My Labels");
  FSSpec saved;
  ASSERT_EQ(FSMakeFSSpecFromPath(appFolder / "My Labels" / "Shop.lbl", &saved), fnfErr);
  app->GetLabelDocument()->DoAESave(saved, FourCC("MVld"));
  PutSourceFile(appFolder / "Databases", "Depot.dbl");
  testsupport::StandInBaseDocument::Install();
  testsupport::StandInBaseDocument::log.clear();
  auto label = [&] {
    std::string name;
    if (CTesseDoc* document = app->GetLabelDocument()) {
      Str255 text;
      document->GetDescriptor(text);
      name = PToStd(text);
    }
    return name;
  };
  const struct {
    SInt32 mode;
    CommandT command;
    std::function<void()> answer;
    std::function<void()> expect;
  } cases[] = {
      // The list of custom formats (written by tests/data/label_formats.py): its first one.
      {CTesseAppWnd::kLabelValue, CTesseApp::kNewCommand,
       [&] {
         ASSERT_EQ(testsupport::RunCommand("python3 '" +
                                           testsupport::TestData("label_formats.py").string() +
                                           "' write '" + (dir / "custom.lbf").string() +
                                           "' 'Mine,144,72,36,36,18,18,2,5,1,0,1'"),
                   0);
         Headless().PostKey(kReturnChar, kVKReturn);
       },
       [&] { EXPECT_EQ(LabelDocumentFormat(), "Mine"); }},
      {CTesseAppWnd::kLabelValue, CTesseApp::kOpenCommand,
       [&] {
         HeadlessDialogs().fileDialogAnswers.push_back(
             {{}, {true, appFolder / "My Labels" / "Shop.lbl"}});
       },
       [&] { EXPECT_EQ(label(), "Shop.lbl"); }},
      {CTesseAppWnd::kSourceValue, CTesseApp::kNewCommand, [] {},
       [&] { EXPECT_EQ(testsupport::StandInBaseDocument::log.back(), "open New Database 1.dbl"); }},
      {CTesseAppWnd::kSourceValue, CTesseApp::kOpenCommand,
       [&] {
         HeadlessDialogs().fileDialogAnswers.push_back(
             {{}, {true, appFolder / "Databases" / "Depot.dbl"}});
       },
       [&] { EXPECT_EQ(testsupport::StandInBaseDocument::log.back(), "open Depot.dbl"); }},
      {CTesseAppWnd::kPrintValue, CTesseApp::kNewCommand, [] {},
       [&] {
         const auto& log = testsupport::StandInBaseDocument::log;
         EXPECT_EQ(
             std::count_if(log.begin(), log.end(),
                           [](const std::string& line) { return line.rfind("open", 0) == 0; }),
             2);
         EXPECT_EQ(label(), "Shop.lbl");
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.mode) + " " + std::to_string(c.command));
    MainWindow().SetMode(c.mode);
    c.answer();
    app->ObeyCommand(c.command, nullptr);
    while (Headless().PendingInput() > 0) app->ProcessNextEvent();
    EXPECT_EQ(MainWindow().FindPaneByID(FourCC("BtPc"))->GetValue(), c.mode);
    c.expect();
  }
  EXPECT_TRUE(HeadlessDialogs().fileDialogAnswers.empty());
  AppBaseDocument::sStarter = nullptr;
}

}  // namespace
