// The program's start-up, as `main` runs it headless, leaves no hook of the lower folders
// empty: every service they ask for is installed by the one wiring function or, for the hooks
// that belong to a live object of the application, by the application's own start-up steps.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "addressbook/AddressBookClasses.h"
#include "addressbook/AppBaseDocument.h"
#include "addressbook/DatabaseDialogs.h"
#include "app/CTesseApp.h"
#include "app/CTesseAppWnd.h"
#include "app/CiTunesBrowser.h"
#include "app/ProgramWiring.h"
#include "database/ActiveBase.h"
#include "database/BaseProgress.h"
#include "database/MusicTrackSource.h"
#include "database/PreferenceResources.h"
#include "document/CClipboard.h"
#include "document/CTesseDoc.h"
#include "document/DocumentDialogs.h"
#include "document/DocumentPalettes.h"
#include "document/DocumentTool.h"
#include "document/SheetPaper.h"
#include "foundation/FileDialogs.h"
#include "foundation/PictureImport.h"
#include "frames/PictureImport.h"
#include "framework/EventLoop.h"
#include "inspectors/CDFramePr.h"
#include "platform/Clock.h"
#include "platform/HeadlessWindowSystem.h"
#include "support/StandInPlaylist.h"
#include "support/TestSupport.h"
#include "tools/FieldsPaletteHost.h"

namespace {

using testsupport::ScopedEnvFolder;

class StartedApp : public CTesseApp {
 public:
  using CTesseApp::CTesseApp;
  using CTesseApp::Initialize;
};

// Every hook the lower folders declare, with what answers it once the program has started.
// Filled later by their owners, on purpose: the active database's user-field names (the
// registry of open databases, when the first database opens), the label document's
// PostScript printer (while the document lives), the window-drawn hook (only with
// --quit-after-first-draw); the index-failure handler keeps its default, the alert and quit.
const struct {
  const char* hook;
  std::function<bool()> installed;
} kHooks[] = {
    {"database window starter", [] { return bool(AppBaseDocument::sStarter); }},
    {"database dialogs", [] { return GetDatabaseDialogs() != nullptr; }},
    {"database chooser's file test", [] { return GetDatabaseFileTest() != nullptr; }},
    {"database progress and busy windows", [] { return GetBaseWindows() != nullptr; }},
    {"preferences store", [] { return GetPreferenceResources() != nullptr; }},
    {"picture frames' import", [] { return GetPicImport() != nullptr; }},
    {"EPS previews", [] { return GetEPSPreviewMaker() != nullptr; }},
    {"label documents' tools", [] { return GetDocumentToolFactory() != nullptr; }},
    {"label documents' palettes", [] { return GetDocumentPalettes() != nullptr; }},
    {"music dialogs", [] { return DocumentDialogs::HasMusicDialogs(); }},
    {"label-type dialogs", [] { return DocumentDialogs::HasLabelDialogs(); }},
    {"inspector starters", [] { return DocumentDialogs::HasStarter(kFramePrCommand); }},
    {"settings dialogs", [] { return DocumentDialogs::HasStarter(13406); }},
    {"clipboard", [] { return GetClipboard() != nullptr; }},
    {"fields palette host", [] { return GetFieldsPaletteHost() != nullptr; }},
    {"music track source", [] { return GetMusicTrackSource() != nullptr; }},
    {"active database's change listener",
     [] { return UActiveBase::GetChangeListener() != nullptr; }},
    {"catalogue formats' papers", [] { return GetCataloguePaperLookup() != nullptr; }},
};

// The hooks with a default answer in their interface, answered by the application and its
// label document: the track list reaches the installed track source, the music dialogs have the
// document to work on, and typing takes the preferences' typographic quotes (on by default).
void ExpectTheHostsAnswer(CTesseApp& app) {
  MusicTrackSource* browser = GetMusicTrackSource();
  testsupport::StandInPlaylist playlist;
  playlist.tracks.resize(2);
  SetMusicTrackSource(&playlist);
  EXPECT_EQ(app.GetTrackCount(), 2) << "track count";
  EXPECT_TRUE(app.GoToTrack(2)) << "track stepping";
  EXPECT_EQ(playlist.current, 2);
  EXPECT_FALSE(app.GoToTrack(3));
  SetMusicTrackSource(browser);
  CTesseDoc* label = app.GetLabelDocument();
  ASSERT_TRUE(label);
  EXPECT_TRUE(label->GetMusicDialogHost()) << "music dialogs' document";
  EXPECT_EQ(label->GetQuotesSetting(), 1) << "typographic quotes";
}

TEST(ProgramWiring, TheShippedStartUpLeavesNoHookEmpty) {
  testsupport::TempDir dir;
  ScopedEnvFolder config{"XDG_CONFIG_HOME", dir / "config"};
  ScopedEnvFolder data{"XDG_DATA_HOME", dir / "data"};
  ScopedEnvFolder runtime{"XDG_RUNTIME_DIR", dir / "runtime"};
  clock_testing::UseVirtualClock(1000);
  Headless().Reset();
  for (const auto& row : kHooks) EXPECT_FALSE(row.installed()) << row.hook << " before start-up";

  WireProgram(false);
  auto app =
      std::make_unique<StartedApp>(UpperClassRegistrars{&RegisterAllQWClasses}, LaunchOptions{});
  app->Initialize();
  for (const auto& row : kHooks) EXPECT_TRUE(row.installed()) << row.hook;
  ExpectTheHostsAnswer(*app);
  // The track source is the main window's track browser, and goes with it.
  auto* tracks = app->GetMainWindow()->FindPane<CiTunesBrowser>(FourCC("Vi21"));
  ASSERT_TRUE(tracks);
  EXPECT_EQ(GetMusicTrackSource(), tracks);

  app.reset();
  EXPECT_EQ(GetMusicTrackSource(), nullptr);
  clock_testing::UseRealClock();
  Headless().Reset();
}

}  // namespace
