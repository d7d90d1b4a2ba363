// The music library as the record source of the running program: a playlist chosen in the
// source browser is what print view steps through and what prints, one label a track; a
// playlist frame made from the Object menu opens its dialog on a double click, and the music
// fields palette makes playlist frames of the chosen playlist. Headless, the
// program started as main starts it (menu bar first), with a library of three tracks in the
// test's own music folder, driven through the window system's event queue.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "MusicLibraryFixture.h"
#include "addressbook/AddressBookClasses.h"
#include "app/CDataBrowser.h"
#include "app/CTesseApp.h"
#include "app/CTesseAppWnd.h"
#include "app/ProgramWiring.h"
#include "document/CCurrPage.h"
#include "document/CDPrintPreview.h"
#include "document/CPrintDoc.h"
#include "document/CTesseDoc.h"
#include "document/CTesseView.h"
#include "document/DocumentTool.h"
#include "frames/CFiTunes.h"
#include "frames/CFiTunesList.h"
#include "frames/FrameKinds.h"
#include "framework/AlertPresenter.h"
#include "framework/Window.h"
#include "platform/Clock.h"
#include "platform/Events.h"
#include "platform/Files.h"
#include "platform/HeadlessWindowSystem.h"
#include "platform/Menus.h"
#include "platform/NativeDialogs.h"
#include "platform/Printing.h"
#include "platform/QuickDraw.h"
#include "support/FakeFrameDocument.h"
#include "support/StartedProgramTest.h"
#include "tools/CFrameTool.h"
#include "tools/CToolPalette4.h"

// Named: the folder's tests build together, and their anonymous helpers share names.
namespace music_source_test {

constexpr CommandT kNewMusicTrackCommand = 13122, kNewPlaylistCommand = 13123;

class StartedApp : public CTesseApp {
 public:
  using CTesseApp::CTesseApp;
  using CTesseApp::Initialize;
  using CTesseApp::MakeMenuBar;
  using CTesseApp::StartUp;
};

// Three tracks, in the order the playlist names them (not their ids' order).
constexpr const char* kLibrary =
    "<plist version=\"1.0\"><dict><key>Tracks</key><dict>"
    "<key>1</key><dict><key>Track ID</key><integer>1</integer><key>Name</key>"
    "<string>Alpha Song</string><key>Total Time</key><integer>61000</integer></dict>"
    "<key>2</key><dict><key>Track ID</key><integer>2</integer><key>Name</key>"
    "<string>Bravo Song</string><key>Total Time</key><integer>62000</integer></dict>"
    "<key>3</key><dict><key>Track ID</key><integer>3</integer><key>Name</key>"
    "<string>Charlie Song</string><key>Total Time</key><integer>63000</integer></dict>"
    "</dict><key>Playlists</key><array><dict><key>Name</key><string>Three</string>"
    "<key>Playlist Items</key><array><dict><key>Track ID</key><integer>3</integer></dict>"
    "<dict><key>Track ID</key><integer>1</integer></dict>"
    "<dict><key>Track ID</key><integer>2</integer></dict></array></dict></array>"
    "</dict></plist>";

class MusicSourceProgram : public MusicLibraryTest {
 protected:
  void SetUp() override {
    MusicLibraryTest::SetUp();
    WriteLibraryText(kLibrary);
    clock_testing::UseVirtualClock(1000);
    Headless().Reset();
    Headless().desktop = Rect{0, 0, 768, 1024};
    HeadlessAlerts().shown.clear();
    WireProgram(false);
    app =
        std::make_unique<StartedApp>(UpperClassRegistrars{&RegisterAllQWClasses}, LaunchOptions{});
    app->MakeMenuBar();
    app->Initialize();
    app->StartUp();
    RunPosted();
    document = app->GetLabelDocument();
    ASSERT_TRUE(document && document->GetPageView());
  }
  void TearDown() override {
    app.reset();
    ScriptedPrintJobs().clear();
    clock_testing::UseRealClock();
    Headless().Reset();
    MusicLibraryTest::TearDown();
  }

  CTesseAppWnd& MainWindow() { return *app->GetMainWindow(); }
  void RunPosted() {
    while (Headless().PendingInput() > 0) app->ProcessNextEvent();
    for (int turn = 0; turn < 20; ++turn) app->ProcessNextEvent();
    clock_testing::AdvanceTicks(120);  // the next click is no double click
  }
  // Where a box of a dialog's layout lies on the desktop (near its left end), from a copy of
  // the dialog made for the look.
  Point BoxPoint(ResIDT layoutID, PaneIDT id) {
    std::unique_ptr<Window> copy(Window::CreateWindow(layoutID, app.get()));
    Pane* box = copy ? copy->FindPaneByID(id) : nullptr;
    if (!box) return {};
    Rect r;
    box->CalcPortFrameRect(r);
    return testsupport::PaneMiddle(*box, SInt16(-(r.right - r.left) / 2 + 8));
  }
  // Object > New Music Track… or New Playlist… answered with OK, then a frame placed on the
  // page by a drag that ends there; the frame's top-left corner (the release) on the desktop.
  Point DrawMusicFrame(CommandT menuCommand) {
    SInt16 item = 0;
    for (SInt16 i = 1; i <= CountMenuItems(GetMenuHandle(kObjectMenu)); ++i)
      if (MenuItemCommand(kObjectMenu, i) == menuCommand) item = i;
    EXPECT_GT(item, 0);
    Headless().PostMenuChoice(kObjectMenu, item);
    Headless().PostKey(kReturnChar, kVKReturn);
    RunPosted();
    const Point middle = testsupport::PaneMiddle(*document->GetPageView());
    const Point from{SInt16(middle.v - 40), SInt16(middle.h - 80)};
    Headless().PostMouseDown(from);
    Headless().PostMouseMove(Point{SInt16(from.v + 20), SInt16(from.h + 60)});
    const Point released{SInt16(from.v + 40), SInt16(from.h + 120)};
    Headless().PostMouseUp(released);
    RunPosted();
    return released;
  }
  // Two clicks, the second within the double-click time: the first one's tracking ends first.
  void DoubleClick(Point at) {
    Headless().PostClick(at);
    while (Headless().PendingInput() > 0) app->ProcessNextEvent();
    Headless().PostClick(at);
  }
  // Source view, the playlists listed, the playlist "Three" chosen in the source browser.
  // (The window's own messages: clicks on the main window do not reach its panes headless.)
  void ChoosePlaylist() {
    MainWindow().SetMode(CTesseAppWnd::kSourceValue);
    MainWindow().ListenToMessage(FourCC("Btn3"), nullptr);
    CDataBrowser* browser = MainWindow().GetBrowser();
    ASSERT_EQ(browser->GetProperty(), CDataBrowser::kPlaylists);
    ASSERT_EQ(browser->GetCount(), 1);
    SInt32 id = 1;
    std::string name;
    ASSERT_TRUE(browser->GetItemDescriptor(DataBrowserItemID(id), &name));
    ASSERT_EQ(name, "Three");
    MainWindow().ListenToMessage(CTesseAppWnd::msg_BrowserItem, &id);
    RunPosted();
    ASSERT_EQ(app->GetTrackCount(), 3);
  }
  // A frame of that kind on the label, the arrow tool current, the frame chosen or not.
  // (Placed directly: drawing with the tool strip does not reach the page headless.)
  CFUndef* PlaceFrame(SInt16 kind, bool chosen) {
    CFUndef* frame = document->AddFrame(kind);
    if (!frame) return nullptr;
    Rect place{10, 10, 60, 150};
    frame->SetRect(&place);
    document->SetCurrTool(kArrowTool, 0);
    auto* arrow = dynamic_cast<CFrameTool*>(document->GetCurrentTool());
    if (arrow && chosen) arrow->SetSelected(frame, 1);
    return frame;
  }
  static constexpr SInt16 kObjectMenu = 132;
  // A click on a tool-strip button, the Return key posted for the dialog it opens.
  void StripButton(PaneIDT id, bool confirm) {
    Pane* button = MainWindow().FindPaneByID(FourCC("Vie4"))->FindPaneByID(id);
    Headless().PostClick(testsupport::PaneMiddle(*button));
    if (confirm) Headless().PostKey(kReturnChar, kVKReturn);
    RunPosted();
    clock_testing::AdvanceTicks(120);
  }
  // A drag over the label, from its middle 90 points right and 40 down.
  void DrawOnLabel() {
    const Point from = testsupport::PaneMiddle(*document->GetPageView());
    Headless().PostMouseDown(from);
    Headless().PostMouseMove(Point{SInt16(from.v + 20), SInt16(from.h + 45)});
    Headless().PostMouseUp(Point{SInt16(from.v + 40), SInt16(from.h + 90)});
    RunPosted();
    clock_testing::AdvanceTicks(120);
  }
  // The desktop point over a page point, from the document's own map the other way round.
  Point GlobalOfWork(Point work) {
    return testsupport::GlobalOfWork(*document, testsupport::PaneMiddle(*document->GetPageView()),
                                     work);
  }
  SInt16 TopKind() {
    CCurrPage& page = *document->GetCurrPage();
    CFUndef* top = page.GetFrame(SInt16(page.GetFrameCount() - 1));
    return top ? top->GetFrameType() : 0;
  }
  testsupport::ScopedEnvFolder data{"XDG_DATA_HOME", dir_ / "data"};
  testsupport::ScopedEnvFolder runtime{"XDG_RUNTIME_DIR", dir_ / "runtime"};
  std::unique_ptr<StartedApp> app;
  CTesseDoc* document = nullptr;
};

// Print view starts on the chosen playlist: the preview counts its three tracks, one label
// each.
TEST_F(MusicSourceProgram, AChosenPlaylistIsPreviewedOneLabelPerTrack) {
  ChoosePlaylist();
  MainWindow().SetMode(CTesseAppWnd::kLabelValue);
  ASSERT_TRUE(PlaceFrame(kFrameiTunes, true));

  MainWindow().SetMode(CTesseAppWnd::kPrintValue);
  RunPosted();
  CDPrintPreview* preview = document->GetPrintPreview();
  ASSERT_TRUE(preview && document->IsPrintViewShown());
  EXPECT_EQ(preview->getPreviewDBTarget(), kSourceMusic);
  EXPECT_EQ(preview->RecordCount(), 3);
  Point range;
  preview->getFromToLaels(&range);
  EXPECT_EQ(range.h, 1);
  EXPECT_EQ(range.v, 3);
}

// What a double click with the arrow opens on a music-track frame: the music-track dialog,
// through the label document's music host.
TEST_F(MusicSourceProgram, AMusicTrackFrameOpensTheMusicTrackDialog) {
  ChoosePlaylist();
  MainWindow().SetMode(CTesseAppWnd::kLabelValue);
  auto* track = dynamic_cast<CFiTunes*>(PlaceFrame(kFrameiTunes, false));
  ASSERT_TRUE(track);
  Headless().PostKey(kReturnChar, kVKReturn);
  EXPECT_EQ(track->FrameDialog(nullptr), msg_OK);
  // With no music-track frame chosen the dialog takes the music-track tool's flags and makes
  // that tool current; the frame-properties dialog would leave the arrow.
  EXPECT_EQ(document->GetCurrentToolNumber(), kMusicTrackTool);
  EXPECT_TRUE(HeadlessAlerts().shown.empty());
}

// The playlist as record source, printed from the print view's File > Print > Print with
// Data: one label a track, each with its track's title, in the playlist's order (pdftotext
// reads the PDF).
TEST_F(MusicSourceProgram, AChosenPlaylistPrintsOneLabelPerTrackWithItsTitle) {
  ChoosePlaylist();
  MainWindow().SetMode(CTesseAppWnd::kLabelValue);
  RunPosted();
  DrawMusicFrame(kNewMusicTrackCommand);
  ASSERT_EQ(document->GetCurrPage()->GetFrameCount(), 1);
  ASSERT_EQ(document->GetCurrPage()->GetFrame(0)->GetFrameType(), kFrameiTunes);
  Headless().PostKey('p', 0x23, cmdKey);  // Switch To Preview
  RunPosted();
  ASSERT_EQ(MainWindow().GetMode(), CTesseAppWnd::kPrintView);
  const std::filesystem::path pdf = dir_ / "tracks.pdf";
  ScriptedPrintJobs().push_back(PrintJobChoice{true, 1, 1, kAllPages, pdf, {}});
  Headless().PostMenuChoice(CTesseApp::kPrintSubmenuID, 1);  // Print with Data
  RunPosted();
  std::string text;
  ASSERT_EQ(testsupport::RunCommand("pdftotext -raw '" + pdf.string() + "' -", &text), 0);
  const size_t charlie = text.find("Charlie Song"), alpha = text.find("Alpha Song"),
               bravo = text.find("Bravo Song");
  ASSERT_NE(charlie, std::string::npos) << text;
  ASSERT_NE(alpha, std::string::npos) << text;
  ASSERT_NE(bravo, std::string::npos) << text;
  EXPECT_LT(charlie, alpha);
  EXPECT_LT(alpha, bravo);
  EXPECT_EQ(text.find("Song", bravo + std::string("Bravo Song").size()), std::string::npos)
      << "one label a track: " << text;
  EXPECT_EQ(text.find("[Song]"), std::string::npos) << "values, not the field names";
}

// A double click with the arrow on a music-track frame drawn from Object > New Music Track opens
// the music-track dialog on that frame: "Close up lines" ticked there reaches the frame, and
// File > Save As keeps it in the file, as the saved label opened again shows.
TEST_F(MusicSourceProgram, ADoubleClickOnAMusicTrackFrameOpensItsDialogAndTheFileKeepsItsSetting) {
  ChoosePlaylist();
  MainWindow().SetMode(CTesseAppWnd::kLabelValue);
  RunPosted();
  DrawMusicFrame(kNewMusicTrackCommand);
  ASSERT_EQ(document->GetCurrPage()->GetFrameCount(), 1);
  auto* track = dynamic_cast<CFiTunes*>(document->GetCurrPage()->GetFrame(0));
  ASSERT_TRUE(track);
  ASSERT_EQ(track->GetITunesInfo().flag[TiTunes::kCloseUpLines], 0);

  // The person at the dialog ticks the box and presses Return; a second dialog is refused.
  std::string dialogTitle;
  Headless().inputWanted = [&] {
    Window* front = Window::FrontWindow();
    if (!front || front->GetLayer() != kWindowLayerModal) return;
    if (!dialogTitle.empty()) return Headless().PostKey(kEscapeChar, kVKEscape);
    dialogTitle = front->GetTitle();
    if (Pane* box = front->FindPaneByID(6202)) {
      Rect r;
      box->CalcPortFrameRect(r);
      Headless().PostClick(testsupport::PaneMiddle(*box, SInt16(-(r.right - r.left) / 2 + 8)));
    }
    Headless().PostKey(kReturnChar, kVKReturn);
  };
  Rect place;
  track->GetRect(&place, 0, 0);
  DoubleClick(GlobalOfWork(Point{SInt16(place.top + 8), SInt16(place.left + 8)}));
  RunPosted();
  Headless().inputWanted = nullptr;
  EXPECT_EQ(dialogTitle, "Music Track");
  EXPECT_EQ(track->GetITunesInfo().flag[TiTunes::kCloseUpLines], 1);

  const std::filesystem::path saved = dir_ / "Tracks.lbl";
  HeadlessDialogs().fileDialogAnswers.push_back({{}, {true, saved}});
  SInt16 saveAs = 0;
  for (SInt16 i = 1; i <= CountMenuItems(GetMenuHandle(CTesseApp::kFileMenuID)); ++i)
    if (MenuItemCommand(CTesseApp::kFileMenuID, i) == cmd_SaveAs) saveAs = i;
  ASSERT_GT(saveAs, 0);
  Headless().PostMenuChoice(CTesseApp::kFileMenuID, saveAs);
  RunPosted();
  ASSERT_TRUE(std::filesystem::exists(saved));

  // Taken off in memory, unsaved, so that only the file can give it back. The save loaded the
  // page again: the frame is a new one.
  track = dynamic_cast<CFiTunes*>(document->GetCurrPage()->GetFrame(0));
  ASSERT_TRUE(track);
  TiTunes cleared = track->GetITunesInfo();
  cleared.flag[TiTunes::kCloseUpLines] = 0;
  track->SetITunesInfo(&cleared);
  document->SetModified(false);
  FSSpec spec;
  ASSERT_EQ(FSMakeFSSpecFromPath(saved, &spec), noErr);
  app->OpenDocument(spec);
  CTesseDoc* reopened = app->GetLabelDocument();
  ASSERT_TRUE(reopened);
  ASSERT_EQ(reopened->GetCurrPage()->GetFrameCount(), 1);
  auto* kept = dynamic_cast<CFiTunes*>(reopened->GetCurrPage()->GetFrame(0));
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept->GetITunesInfo().flag[TiTunes::kCloseUpLines], 1);
}

// A double click on a playlist frame opens the playlist dialog while the track browser shows
// the chosen playlist: two columns left, the list is made again with them, and fits its text as
// a list made afresh with those two columns does: one line a track, the same width.
TEST_F(MusicSourceProgram, ADoubleClickOnAPlaylistFrameOpensItsDialog) {
  ChoosePlaylist();
  ASSERT_TRUE(MainWindow().FindPaneByID(FourCC("Vi21"))->IsVisible()) << "the track browser";
  MainWindow().SetMode(CTesseAppWnd::kLabelValue);
  RunPosted();
  const Point corner = DrawMusicFrame(kNewPlaylistCommand);
  ASSERT_EQ(document->GetCurrPage()->GetFrameCount(), 1);
  auto* list = dynamic_cast<CFiTunesList*>(document->GetCurrPage()->GetFrame(0));
  ASSERT_TRUE(list);
  DoubleClick(Point{SInt16(corner.v + 5), SInt16(corner.h + 5)});
  for (PaneIDT box : {102, 103, 104}) Headless().PostClick(BoxPoint(166, box));
  Headless().PostKey(kReturnChar, kVKReturn);
  RunPosted();
  EXPECT_EQ(std::vector<UInt8>(list->GetListRecord(), list->GetListRecord() + 5),
            (std::vector<UInt8>{1, 1, 0, 0, 0}));
  EXPECT_EQ(
      testsupport::StoryTextsIn(*document->GetTextBlocks(), UInt16(list->GetPlace().textNumber)),
      (std::vector<std::string>{" 1.\tCharlie Song", " 2.\tAlpha Song", " 3.\tBravo Song"}));
  EXPECT_EQ(list->GetTextData().lines.GetCount(), 3) << "a track's line is broken";

  // The same two columns chosen in Object > New Playlist's dialog, the frame drawn.
  SInt16 item = 0;
  for (SInt16 i = 1; i <= CountMenuItems(GetMenuHandle(kObjectMenu)); ++i)
    if (MenuItemCommand(kObjectMenu, i) == kNewPlaylistCommand) item = i;
  Headless().PostMenuChoice(kObjectMenu, item);
  for (PaneIDT box : {102, 103, 104}) Headless().PostClick(BoxPoint(166, box));
  Headless().PostKey(kReturnChar, kVKReturn);
  RunPosted();
  DrawOnLabel();
  ASSERT_EQ(document->GetCurrPage()->GetFrameCount(), 2);
  auto* fresh = dynamic_cast<CFiTunesList*>(document->GetCurrPage()->GetFrame(1));
  ASSERT_TRUE(fresh);
  ASSERT_EQ(std::vector<UInt8>(fresh->GetListRecord(), fresh->GetListRecord() + 5),
            (std::vector<UInt8>{1, 1, 0, 0, 0}));
  FrameInfo rebuilt, made;
  list->GetFrameInfo(rebuilt);
  fresh->GetFrameInfo(made);
  EXPECT_EQ(rebuilt.geometry.size.h, made.geometry.size.h) << "width";
  EXPECT_EQ(rebuilt.geometry.size.v, made.geometry.size.v) << "height";
  EXPECT_EQ(fresh->GetTextData().lines.GetCount(), 3);

  // A closed dialog may leave no port current on the desktop: the columns still measure their
  // text, and the list keeps the fresh one's width.
  SetPort(nullptr);
  document->MakeITunesListFrame(*list, list->GetListRecord(), 1);
  list->GetFrameInfo(rebuilt);
  EXPECT_EQ(rebuilt.geometry.size.h, made.geometry.size.h) << "width with no port";
}

// A playlist frame is as tall as its tracks need: laid out again on coming back from the source
// view, it still holds its last track.
TEST_F(MusicSourceProgram, APlaylistFrameKeepsItsLastTrackAfterATripToTheSourceView) {
  ChoosePlaylist();
  MainWindow().SetMode(CTesseAppWnd::kLabelValue);
  RunPosted();
  DrawMusicFrame(kNewPlaylistCommand);
  ASSERT_EQ(document->GetCurrPage()->GetFrameCount(), 1);
  auto* list = dynamic_cast<CFiTunesList*>(document->GetCurrPage()->GetFrame(0));
  ASSERT_TRUE(list);
  ASSERT_EQ(list->GetTextData().lines.GetCount(), 3);
  MainWindow().SetMode(CTesseAppWnd::kSourceValue);
  RunPosted();
  MainWindow().SetMode(CTesseAppWnd::kLabelValue);
  RunPosted();
  list = dynamic_cast<CFiTunesList*>(document->GetCurrPage()->GetFrame(0));
  ASSERT_TRUE(list);
  EXPECT_EQ(list->GetTextData().lines.GetCount(), 3);
}

// The music fields palette of the tool strip knows the chosen playlist: its Song button dragged
// onto the page makes a playlist frame of that column, with no "no playlist" alert.
TEST_F(MusicSourceProgram, TheMusicFieldsPaletteMakesAPlaylistFrameOfTheChosenPlaylist) {
  ChoosePlaylist();
  MainWindow().SetMode(CTesseAppWnd::kLabelValue);
  RunPosted();
  auto* strip = MainWindow().FindPane<CToolPalette4>(FourCC("Vie4"));
  ASSERT_TRUE(strip);
  Headless().PostClick(testsupport::PaneMiddle(*strip->FindPaneByID(63)));
  RunPosted();
  Window* fields = strip->GetFieldsWindow();
  ASSERT_TRUE(fields);
  Pane* song = fields->FindPaneByID(FourCC("AdFl"))->FindPaneByID(1);
  ASSERT_TRUE(song);
  const Point from = testsupport::PaneMiddle(*song);
  const Point to = testsupport::PaneMiddle(*document->GetPageView(), -100, -100);
  HeadlessAlerts().shown.clear();
  Headless().PostMouseDown(from);
  Headless().PostMouseMove(Point{SInt16(from.v + 5), SInt16(from.h + 5)});
  Headless().PostMouseMove(to);
  Headless().PostMouseUp(to);
  RunPosted();
  EXPECT_TRUE(HeadlessAlerts().shown.empty());
  ASSERT_EQ(document->GetCurrPage()->GetFrameCount(), 1);
  auto* list = dynamic_cast<CFiTunesList*>(document->GetCurrPage()->GetFrame(0));
  ASSERT_TRUE(list);
  EXPECT_EQ(
      testsupport::StoryTextsIn(*document->GetTextBlocks(), UInt16(list->GetPlace().textNumber)),
      (std::vector<std::string>{"Charlie Song", "Alpha Song", "Bravo Song"}));
}

// The tool strip's music buttons (71 music track, 72 playlist): without a chosen playlist the
// playlist button says so and keeps the tool; with one, each button's dialog confirmed, a drag
// on the label makes its frame.
TEST_F(MusicSourceProgram, TheStripsMusicButtonsMakeTheirFramesByDrawing) {
  MainWindow().SetMode(CTesseAppWnd::kLabelValue);
  RunPosted();
  StripButton(72, false);
  ASSERT_EQ(HeadlessAlerts().shown.size(), 1u);
  EXPECT_EQ(HeadlessAlerts().shown[0].alertId, 128);
  EXPECT_NE(HeadlessAlerts().shown[0].text.find("No iTtunes Play List selected"),
            std::string::npos);
  EXPECT_EQ(document->GetCurrentToolNumber(), kArrowTool);

  ChoosePlaylist();
  MainWindow().SetMode(CTesseAppWnd::kLabelValue);
  RunPosted();
  const struct {
    PaneIDT button;
    SInt16 tool, kind;
  } cases[] = {{71, kMusicTrackTool, kFrameiTunes}, {72, kMusicListTool, kFrameiTunesList}};
  for (const auto& c : cases) {
    const SInt16 before = document->GetCurrPage()->GetFrameCount();
    StripButton(c.button, true);
    EXPECT_EQ(document->GetCurrentToolNumber(), c.tool) << c.button;
    DrawOnLabel();
    EXPECT_EQ(document->GetCurrPage()->GetFrameCount(), before + 1) << c.button;
    EXPECT_EQ(TopKind(), c.kind) << c.button;
  }
  EXPECT_EQ(HeadlessAlerts().shown.size(), 1u);
}

}  // namespace music_source_test
