// The music library as the record source of the running program: a playlist chosen in the
// source browser is what print view steps through, and a music-track frame opens its own
// dialog. Headless, the program started as main starts it, with a library of three tracks in
// the test's own music folder.
#include <gtest/gtest.h>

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
#include "frames/FrameKinds.h"
#include "tools/CFrameTool.h"
#include "framework/AlertPresenter.h"
#include "platform/Clock.h"
#include "platform/Events.h"
#include "platform/HeadlessWindowSystem.h"

// Named: the folder's tests build together, and their anonymous helpers share names.
namespace music_source_test {

class StartedApp : public CTesseApp {
 public:
  using CTesseApp::CTesseApp;
  using CTesseApp::Initialize;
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
    app = std::make_unique<StartedApp>(UpperClassRegistrars{&RegisterAllQWClasses},
                                       LaunchOptions{});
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
  // A click on a tool-strip button, the Return key posted for the dialog it opens.
  void StripButton(PaneIDT id, bool confirm) {
    Pane* button = MainWindow().FindPaneByID(FourCC("Vie4"))->FindPaneByID(id);
    Headless().PostClick(Middle(*button));
    if (confirm) Headless().PostKey(kReturnChar, kVKReturn);
    RunPosted();
    clock_testing::AdvanceTicks(120);
  }
  // A drag over the label, from its middle 90 points right and 40 down.
  void DrawOnLabel() {
    const Point from = Middle(*document->GetPageView());
    Headless().PostMouseDown(from);
    Headless().PostMouseMove(Point{SInt16(from.v + 20), SInt16(from.h + 45)});
    Headless().PostMouseUp(Point{SInt16(from.v + 40), SInt16(from.h + 90)});
    RunPosted();
    clock_testing::AdvanceTicks(120);
  }
  static Point Middle(const Pane& pane) {
    Rect frame;
    pane.CalcPortFrameRect(frame);
    Point middle{SInt16((frame.top + frame.bottom) / 2), SInt16((frame.left + frame.right) / 2)};
    pane.GetWindow()->PortToGlobalPoint(middle);
    return middle;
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
