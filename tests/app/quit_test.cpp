// Ending the program with a changed label document, by every route a person or the desktop has:
// Ctrl+Q, the Quit item, the main window's close box and SIGTERM. The save question is a real
// alert window answered through the headless window system's event queue (keys, and clicks on
// its buttons once it is drawn). Cancel and Escape keep the program and the document as they
// were; Save writes the file, which reads back with the change; Don't Save leaves it untouched.
// With nobody to ask, SIGTERM keeps the changes aside and the next start offers them back; so
// does a second SIGTERM or SIGHUP while the first one's question waits. A document kept for
// later is never written over nor thrown away by a later run. A signal under a dialog keeps the
// changes aside until the dialog closes and the question comes.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "addressbook/AppBaseDocument.h"
#include "app/CTesseApp.h"
#include "app/CTesseAppWnd.h"
#include "app/ProgramWiring.h"
#include "document/AutosavedDocument.h"
#include "document/CTesseDoc.h"
#include "foundation/AlertWindows.h"
#include "frames/FrameKinds.h"
#include "framework/AlertPresenter.h"
#include "framework/EventLoop.h"
#include "platform/Clock.h"
#include "platform/Events.h"
#include "platform/Files.h"
#include "platform/HeadlessWindowSystem.h"
#include "platform/MacRoman.h"
#include "platform/WindowSystem.h"
#include "support/StandInBaseDocument.h"
#include "support/TestSupport.h"

namespace {

namespace fs = std::filesystem;
using testsupport::ScopedEnvFolder;

class QuittingApp : public CTesseApp {
 public:
  using CTesseApp::CTesseApp;
  using CTesseApp::Initialize;
  using CTesseApp::MakeMenuBar;
  using CTesseApp::StartUp;
};

// The button of the alert window to click once it is drawn (0: none).
short gItemToClick = 0;

// Clicks the button through the event queue, as a person would, when the alert is up.
void ClickAlertButton(UInt32 serial) {
  auto* alert = dynamic_cast<AlertWindow*>(Window::FindBySerial(serial));
  Pane* button = alert && gItemToClick ? alert->FindPaneByID(PaneIDT(gItemToClick)) : nullptr;
  if (!button) return;
  gItemToClick = 0;
  Rect frame;
  button->CalcPortFrameRect(frame);
  Point centre{SInt16((frame.top + frame.bottom) / 2), SInt16((frame.left + frame.right) / 2)};
  alert->PortToGlobalPoint(centre);
  Headless().PostClick(centre);
}

// Whether the label document's changes were kept aside when an alert was last drawn.
bool gAsideWhileAsked = false;

void NoteAsideAndClick(UInt32 serial) {
  if (dynamic_cast<AlertWindow*>(Window::FindBySerial(serial)))
    gAsideWhileAsked = !FindDocumentsAside().empty();
  ClickAlertButton(serial);
}

// The names of the documents kept aside, by slot.
std::vector<std::string> NamesAside() {
  std::vector<std::string> names;
  for (const AutosavedDocument& aside : FindDocumentsAside()) names.push_back(PToStd(aside.name));
  return names;
}

void DiscardAllAside() {
  for (const AutosavedDocument& aside : FindDocumentsAside()) DiscardDocumentAside(aside.slot);
}

// The signal the desktop sends again once the question is up (0: none), and the documents kept
// aside then, as a kill at that moment would leave them.
int gSecondSignal = 0;
std::vector<std::string> gAsideWhenAsked;
// The text of every alert drawn, once each, and the serial of the last one.
std::vector<std::string> gQuestions;
UInt32 gLastAlert = 0;

void SignalAgainWhenAsked(UInt32 serial) {
  auto* alert = dynamic_cast<AlertWindow*>(Window::FindBySerial(serial));
  if (alert && serial != gLastAlert) {
    gLastAlert = serial;
    std::string text;
    for (const std::string& line : alert->GetMessageLines())
      text += (text.empty() ? "" : " ") + line;
    gQuestions.push_back(text);
    gAsideWhenAsked = NamesAside();
    if (gSecondSignal) std::raise(std::exchange(gSecondSignal, 0));
  }
  ClickAlertButton(serial);
}

// How the question is answered: a key, or a click on a button.
struct Answer {
  const char* name;
  UInt8 key;   // the character, 0 for a click
  short item;  // the button clicked
};
constexpr Answer kEscape{"Escape", kEscapeChar, 0};
constexpr Answer kReturn{"Return (Save)", kReturnChar, 0};
constexpr Answer kCancel{"Cancel clicked", 0, CTesseApp::kCancelItem};
constexpr Answer kDontSave{"Don't Save clicked", 0, CTesseApp::kDontSaveItem};

class QuitWithChanges : public ::testing::Test {
 protected:
  void SetUp() override {
    clock_testing::UseVirtualClock(1000);
    Headless().Reset();
    Headless().desktop = Rect{0, 0, 768, 1024};
    SetAlertPresenter(&presenter);
    fs::create_directories(dir / "labels");
    saved = dir / "labels" / "Shop.lbl";
  }
  void TearDown() override {
    app.reset();
    SetWindowDrawnHook(nullptr);
    SetAlertPresenter(nullptr);
    clock_testing::UseRealClock();
    Headless().Reset();
  }
  // The program started; `answer`, when given, is posted for each of `questions` at its start.
  void Start(const struct Answer* answer = nullptr, int questions = 1) {
    presenter = WindowAlertPresenter();
    app = std::make_unique<QuittingApp>();
    app->MakeMenuBar();
    app->Initialize();
    SetWindowDrawnHook(SignalAgainWhenAsked);
    for (int i = 0; answer && i < questions; ++i) Answer(*answer);
    app->StartUp();
  }
  // Shop.lbl (or `file`), a page with a rectangle, open with a second rectangle added.
  CTesseDoc& OpenChanged() { return OpenChanged(saved); }
  CTesseDoc& OpenChanged(const fs::path& file) {
    EXPECT_EQ(testsupport::RunCommand(testsupport::ProgramPath("label_file").string() + " save " +
                                      testsupport::TestData("pages/rectangle.txt").string() + " '" +
                                      file.string() + "'"),
              0);
    FSSpec spec;
    FSMakeFSSpecFromPath(file, &spec);
    before = testsupport::ReadFileBytes(file);
    app->OpenDocument(spec);
    CTesseDoc& document = *app->GetLabelDocument();
    EXPECT_TRUE(document.AddFrame(kFrameRect));
    EXPECT_TRUE(document.IsModified());
    return document;
  }
  void Answer(const struct Answer& answer) {
    if (answer.key)
      Headless().PostKey(answer.key, answer.key == kEscapeChar ? kVKEscape : kVKReturn);
    else
      gItemToClick = answer.item;
  }
  // Every posted event taken, then a few idle turns, while the program runs.
  void RunPosted() {
    for (int turn = 0; turn < 40 && app->GetState() != Application::State::Quitting; ++turn)
      app->ProcessNextEvent();
  }
  std::string LastQuestion() {
    std::string text;
    for (const std::string& line : presenter.LastLines()) text += (text.empty() ? "" : " ") + line;
    return text;
  }
  // "ok PAGES FRAMES TEXTS" of the file as a new document reads it.
  std::string FramesInFile() {
    std::string check;
    testsupport::RunCommand(
        testsupport::ProgramPath("label_file").string() + " check '" + saved.string() + "'",
        &check);
    return check.substr(0, check.find('\n'));
  }

  testsupport::TempDir dir;
  ScopedEnvFolder config{"XDG_CONFIG_HOME", dir / "config"};
  ScopedEnvFolder data{"XDG_DATA_HOME", dir / "data"};
  ScopedEnvFolder runtime{"XDG_RUNTIME_DIR", dir / "runtime"};
  ScopedEnvFolder state{"XDG_STATE_HOME", dir / "state"};
  WindowAlertPresenter presenter;
  std::unique_ptr<QuittingApp> app;
  fs::path saved;
  std::vector<uint8_t> before;
};

struct Route {
  const char* name;
  void (*post)(QuittingApp& app);
};
const Route kRoutes[] = {
    {"Ctrl+Q", [](QuittingApp&) { Headless().PostKey('q', 0x0C, cmdKey); }},
    {"the Quit item", [](QuittingApp&) { Headless().PostMenuChoice(128, 5); }},
    {"the close box",
     [](QuittingApp& app) { Headless().PostCloseBox(app.GetMainWindow()->GetSerial()); }},
    {"SIGTERM", [](QuittingApp&) { std::raise(SIGTERM); }},
};

TEST_F(QuitWithChanges, EveryRouteAsksAndCancelOrEscapeKeepsTheProgramAndTheChanges) {
  for (const Route& route : kRoutes) {
    for (const struct Answer& answer : {kEscape, kCancel}) {
      SCOPED_TRACE(std::string(route.name) + ", " + answer.name);
      Start();
      CTesseDoc& document = OpenChanged();
      route.post(*app);
      // Ctrl+Q again while the question is up asks nothing more.
      Headless().PostKey('q', 0x0C, cmdKey);
      Answer(answer);
      RunPosted();
      EXPECT_EQ(LastQuestion(),
                "Save the changes to the label document \xD2Shop.lbl\xD3 before closing it?");
      EXPECT_NE(app->GetState(), Application::State::Quitting);
      EXPECT_EQ(app->GetLabelDocument(), &document);
      EXPECT_TRUE(document.IsModified());
      EXPECT_EQ(testsupport::ReadFileBytes(saved), before);
      app.reset();
    }
  }
}

TEST_F(QuitWithChanges, EveryRouteSavesOnSaveAndLeavesTheFileOnDontSave) {
  for (const Route& route : kRoutes) {
    for (const struct Answer& answer : {kReturn, kDontSave}) {
      SCOPED_TRACE(std::string(route.name) + ", " + answer.name);
      Start();
      OpenChanged();
      route.post(*app);
      Answer(answer);
      RunPosted();
      EXPECT_EQ(app->GetState(), Application::State::Quitting);
      app.reset();
      // Saved, the file holds the added rectangle (three were there); not saved, it is as it was.
      if (answer.key == kReturnChar)
        EXPECT_EQ(FramesInFile(), "ok 1 4 0");
      else
        EXPECT_EQ(testsupport::ReadFileBytes(saved), before);
    }
  }
}

// The database document is asked after the label document: it closes (the real one commits its
// record as it goes), or refuses and the program goes on.
TEST_F(QuitWithChanges, TheDatabaseClosesAfterTheLabelDocumentOrKeepsTheProgram) {
  testsupport::StandInBaseDocument::Install();
  testsupport::StandInBaseDocument::log.clear();
  Start();
  testsupport::WriteFileBytes(dir / "labels" / "Office.dbl", {0});
  FSSpec records;
  ASSERT_EQ(FSMakeFSSpecFromPath(dir / "labels" / "Office.dbl", &records), noErr);
  app->OpenDocument(records);
  ASSERT_TRUE(app->GetBaseDocument());
  OpenChanged();
  testsupport::StandInBaseDocument::refuseClose = true;
  Headless().PostKey('q', 0x0C, cmdKey);
  Answer(kDontSave);
  RunPosted();
  EXPECT_FALSE(app->GetLabelDocument());
  EXPECT_EQ(testsupport::StandInBaseDocument::log.back(), "close refused");
  EXPECT_NE(app->GetState(), Application::State::Quitting);
  testsupport::StandInBaseDocument::refuseClose = false;
  Headless().PostKey('q', 0x0C, cmdKey);
  RunPosted();
  EXPECT_EQ(testsupport::StandInBaseDocument::log.back(), "close");
  EXPECT_FALSE(app->GetBaseDocument());
  EXPECT_EQ(app->GetState(), Application::State::Quitting);
  AppBaseDocument::sStarter = nullptr;
}

// The desktop may kill the program while SIGTERM's question waits: till it is answered the
// changes are kept aside; answered, whether the program goes on or ends, nothing is left aside.
TEST_F(QuitWithChanges, WhileSigtermsQuestionWaitsTheChangesAreKeptAside) {
  for (const struct Answer& answer : {kCancel, kDontSave}) {
    SCOPED_TRACE(answer.name);
    Start();
    OpenChanged();
    SetWindowDrawnHook(NoteAsideAndClick);
    gAsideWhileAsked = false;
    std::raise(SIGTERM);
    Answer(answer);
    RunPosted();
    EXPECT_TRUE(gAsideWhileAsked);
    EXPECT_TRUE(FindDocumentsAside().empty());
    app.reset();
  }
}

// With nobody to ask, SIGTERM keeps the changes aside and ends the program; the next start
// asks what to do with them: Escape keeps them for later, Discard throws them away, Open opens
// them as the changed Shop.lbl, which Save then writes.
TEST_F(QuitWithChanges, UnaskedSigtermKeepsTheChangesAsideAndTheNextStartOffersThem) {
  const struct {
    struct Answer answer;
    bool opened, keptAside;
  } cases[] = {
      {kEscape, false, true},
      {{"Discard clicked", 0, CTesseApp::kDiscardItem}, false, false},
      {kReturn, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.answer.name);
    SetAlertPresenter(nullptr);
    Start();
    OpenChanged();
    std::raise(SIGTERM);
    RunPosted();
    EXPECT_EQ(app->GetState(), Application::State::Quitting);
    app.reset();
    EXPECT_EQ(testsupport::ReadFileBytes(saved), before);
    ASSERT_EQ(NamesAside(), std::vector<std::string>{"Shop.lbl"});

    SetAlertPresenter(&presenter);
    Start(&c.answer);
    EXPECT_EQ(LastQuestion().rfind("The label document \xD2Shop.lbl\xD3 had changes", 0), 0u)
        << LastQuestion();
    EXPECT_EQ(!FindDocumentsAside().empty(), c.keptAside);
    CTesseDoc* document = app->GetLabelDocument();
    ASSERT_EQ(document && document->IsModified(), c.opened);
    if (c.opened) {
      Str255 name;
      document->GetDescriptor(name);
      EXPECT_EQ(PToStd(name), "Shop.lbl");
      document->Save();
      EXPECT_FALSE(document->IsModified());
    }
    app.reset();
    if (c.opened) {
      EXPECT_EQ(FramesInFile(), "ok 1 4 0");
    }
    DiscardAllAside();
  }
}

// The desktop sends SIGTERM, then SIGTERM or SIGHUP again while the save question waits: the
// program ends at once, its file untouched, the changes kept aside for the next start.
TEST_F(QuitWithChanges, ASecondSignalWhileTheQuestionWaitsEndsTheProgramWithTheChangesAside) {
  for (int second : {SIGTERM, SIGHUP}) {
    SCOPED_TRACE(second);
    Start();
    OpenChanged();
    gQuestions.clear();
    gSecondSignal = second;
    // A person's Escape waits behind: a question still taking events would be cancelled by it.
    Answer(kEscape);
    std::raise(SIGTERM);
    RunPosted();
    EXPECT_EQ(gQuestions.size(), 1u);
    EXPECT_EQ(app->GetState(), Application::State::Quitting);
    app.reset();
    FlushEvents(everyEvent, 0);
    EXPECT_EQ(testsupport::ReadFileBytes(saved), before);
    EXPECT_EQ(NamesAside(), std::vector<std::string>{"Shop.lbl"});

    Start(&kReturn);
    CTesseDoc* document = app->GetLabelDocument();
    ASSERT_TRUE(document && document->IsModified());
    document->Save();
    app.reset();
    EXPECT_EQ(FramesInFile(), "ok 1 4 0");
    EXPECT_TRUE(FindDocumentsAside().empty());
  }
}

// The desktop's SIGTERM while a dialog is up: the changes go aside at once, since the desktop
// may end the program before the dialog closes; once it closes the save question comes, and
// Don't Save ends the program with nothing left aside and the file untouched.
TEST_F(QuitWithChanges, ASignalUnderADialogKeepsTheChangesAsideTillItClosesThenAsks) {
  WireProgram(false);  // the preferences dialog's starter
  Start();
  OpenChanged();
  gQuestions.clear();
  std::vector<std::string> asideUnderTheDialog;
  int step = 0;
  // The person at the machine, while the preferences dialog waits: the desktop's signal, then
  // Escape.
  Headless().inputWanted = [&] {
    if (!IsModalRunning() || !gQuestions.empty()) return;
    if (step == 0) std::raise(SIGTERM);
    if (step == 1) {
      asideUnderTheDialog = NamesAside();
      Answer(kEscape);
    }
    ++step;
  };
  Answer(kDontSave);
  Headless().PostMenuChoice(128, 3);  // Preferences…
  RunPosted();
  Headless().inputWanted = nullptr;
  EXPECT_EQ(asideUnderTheDialog, std::vector<std::string>{"Shop.lbl"});
  EXPECT_EQ(gQuestions.size(), 1u);
  EXPECT_EQ(app->GetState(), Application::State::Quitting);
  app.reset();
  EXPECT_EQ(testsupport::ReadFileBytes(saved), before);
  EXPECT_TRUE(FindDocumentsAside().empty());
}

// Shop.lbl kept aside and left for later ("Not Now") at the next start; Office.lbl changed and
// the desktop's SIGTERM asks about it. While the question waits both are aside; answered, only
// Office.lbl's copy goes; ended again by the desktop, both stay and the next start offers both.
TEST_F(QuitWithChanges, ADocumentKeptForLaterOutlivesTheNextSessionsEnd) {
  const fs::path office = dir / "labels" / "Office.lbl";
  for (const bool endedAgain : {false, true}) {
    SCOPED_TRACE(endedAgain ? "ended again" : "Don't Save answered");
    SetAlertPresenter(nullptr);
    Start();
    OpenChanged();
    std::raise(SIGTERM);
    RunPosted();
    app.reset();
    const std::vector<AutosavedDocument> older = FindDocumentsAside();
    ASSERT_EQ(older.size(), 1u);
    const std::vector<uint8_t> olderCopy = testsupport::ReadFileBytes(FSSpecToPath(older[0].copy));

    SetAlertPresenter(&presenter);
    Start(&kEscape);
    OpenChanged(office);
    gQuestions.clear();
    gSecondSignal = endedAgain ? SIGTERM : 0;
    if (!endedAgain) Answer(kDontSave);
    std::raise(SIGTERM);
    RunPosted();
    EXPECT_EQ(app->GetState(), Application::State::Quitting);
    app.reset();
    EXPECT_EQ(gAsideWhenAsked, (std::vector<std::string>{"Shop.lbl", "Office.lbl"}));
    EXPECT_EQ(testsupport::ReadFileBytes(FSSpecToPath(older[0].copy)), olderCopy);
    EXPECT_EQ(NamesAside(), endedAgain ? (std::vector<std::string>{"Shop.lbl", "Office.lbl"})
                                       : std::vector<std::string>{"Shop.lbl"});

    // Each is offered in turn; Not Now keeps both.
    gQuestions.clear();
    Start(&kEscape, endedAgain ? 2 : 1);
    ASSERT_EQ(gQuestions.size(), endedAgain ? 2u : 1u);
    EXPECT_EQ(gQuestions[0].rfind("The label document \xD2Shop.lbl\xD3 had changes", 0), 0u);
    if (endedAgain) {
      EXPECT_EQ(gQuestions[1].rfind("The label document \xD2Office.lbl\xD3 had changes", 0), 0u);
    }
    app.reset();
    DiscardAllAside();
  }
}

// The record beside the copy: what the writer makes reads back; no name, a name longer than
// its byte says or than 63, a NUL in the path or a relative path are refused.
TEST(AsideRecord, ReadsWhatItWritesAndRefusesWhatNoWriterMakes) {
  Str255 name;
  StdToP("Shop.lbl", name);
  Str63 read;
  std::string path;
  ASSERT_TRUE(DecodeAsideRecord(EncodeAsideRecord(name, "/home/a/Shop.lbl"), read, &path));
  EXPECT_EQ(PToStd(read), "Shop.lbl");
  EXPECT_EQ(path, "/home/a/Shop.lbl");
  ASSERT_TRUE(DecodeAsideRecord(EncodeAsideRecord(name, ""), read, &path));
  EXPECT_EQ(path, "");
  const std::vector<uint8_t> refused[] = {
      {}, {0}, {9, 'S', 'h', 'o', 'p'}, {64, 'S'}, {1, 'S', '/', 0, 'x'}, {1, 'S', 'r', 'e', 'l'},
  };
  for (const auto& bytes : refused) EXPECT_FALSE(DecodeAsideRecord(bytes, read, &path));
}

}  // namespace
