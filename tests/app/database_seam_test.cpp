// The application on its real database document, headless: every way the user opens a database
// (New in source view, an open request, the command line, File > Open, a pick in the source
// browser) shows the database window in the main window as the current document, named in the
// browser and the information fields; a record's picture and note typed into that window reach
// the files and come back; the database bar alone shows and the tool strip gives way in source
// view; a print request's report is written and the program goes on; the address book's row
// makes and fills the hidden mirror database.
#include <signal.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "addressbook/AddressBookClasses.h"
#include "addressbook/AppBaseDocument.h"
#include "addressbook/CMemoTextView.h"
#include "addressbook/CPicture.h"
#include "addressbook/CQWBaseDoc.h"
#include "addressbook/CQWBaseWnd.h"
#include "addressbook/CQWEditText.h"
#include "addressbook/DatabaseDialogs.h"
#include "addressbook/exchange/CTextReport.h"
#include "app/CDataBrowser.h"
#include "app/CTesseApp.h"
#include "app/CTesseAppWnd.h"
#include "database/BaseProgress.h"
#include "database/BaseTestSupport.h"
#include "database/FieldCatalogue.h"
#include "document/CDPrintPreview.h"
#include "document/CPrintDoc.h"
#include "document/CTesseDoc.h"
#include "frames/CFUndef.h"
#include "frames/FrameKinds.h"
#include "framework/AlertPresenter.h"
#include "platform/AppleDouble.h"
#include "platform/Clock.h"
#include "platform/Events.h"
#include "platform/FileFaults.h"
#include "platform/HeadlessWindowSystem.h"
#include "platform/MacRoman.h"
#include "platform/NativeDialogs.h"
#include "platform/Pictures.h"
#include "platform/QuickDraw.h"
#include "support/SolidPicture.h"
#include "support/StartedProgramTest.h"
#include "support/TestSupport.h"
#include "tools/CSimplePalette.h"
#include "tools/CTools.h"

namespace {

namespace fs = std::filesystem;
using testsupport::ScopedEnvFolder;

// The name dialog of a new database, answered with `name`; the report dialog answered with
// `reportAnswer`, keeping only LastName when it says OK.
class SeamNameAnswer : public DatabaseDialogs {
 public:
  bool AskNewDatabaseName(Str255 ioName) override {
    StdToP(name, ioName);
    return true;
  }
  MessageT DialogReportDB(Commander&, std::vector<SInt32>& list, SInt32& layout,
                          SInt32& width) override {
    ++reportDialogs;
    if (reportAnswer != kDialogOK) return reportAnswer;
    for (SInt32& id : list) id = id == kFieldLastName ? id : -std::abs(id);
    layout = kReportLines;
    width = 100;
    return kDialogOK;
  }
  // The query: Last Name begins with `queryText`.
  MessageT DlogQuery(Commander&, TFindData& find, SInt32, const CategoryNames&,
                     CategorySelection& categories) override {
    find.queryField = kFieldLastName;
    find.queryCondition = 0;
    find.queryText.fill(0);
    find.queryText[0] = UInt8(queryText.size());
    std::copy(queryText.begin(), queryText.end(), find.queryText.begin() + 1);
    categories = CategorySelection{1};
    return kDialogOK;
  }
  std::string name = "Office";
  std::string queryText = "A";
  MessageT reportAnswer = kDialogOK;
  int reportDialogs = 0;
};

EventRecord SeamKey(UInt8 ch) {
  EventRecord event{};
  event.what = keyDown;
  event.message = ch;
  return event;
}

// A record typed into the window's First Name and Last Name editors and stored with Return;
// then a new entry record.
void SeamTypeRecord(CQWBaseDoc& doc, const char* first, const char* last) {
  for (auto [field, text] : {std::pair{kFieldFirstName, first}, std::pair{kFieldLastName, last}}) {
    auto* editor = doc.GetView()->FindPane<CQWEditText>(PaneIDT(getBaseFieldAttr(field)->editID));
    ASSERT_TRUE(editor);
    Commander::SwitchTarget(editor);
    for (const char* c = text; *c; ++c) editor->ProcessKeyPress(SeamKey(UInt8(*c)));
    if (field == kFieldLastName) editor->ProcessKeyPress(SeamKey(kReturnChar));
  }
  doc.NewRecord();
}

// The application with its start-up steps open to the test.
// The routes of the table below use the fixture's helpers.
class DatabaseSeam : public testsupport::StartedProgramTest<> {
 public:
  void SetUp() override {
    StartedProgramTest::SetUp();
    SetDatabaseDialogs(&names);
  }
  void TearDown() override {
    app.reset();
    AppBaseDocument::sStarter = nullptr;
    SetDatabaseDialogs(nullptr);
    StartedProgramTest::TearDown();
  }
  testsupport::StartableApp& Start(LaunchOptions launch = {}) {
    return StartedProgramTest::Start(kInitializeOnly, UpperClassRegistrars{&RegisterAllQWClasses},
                                     std::move(launch));
  }
  CQWBaseDoc* Doc() { return dynamic_cast<CQWBaseDoc*>(app->GetBaseDocument()); }
  CDataBrowser& Browser() { return *MainWindow().FindPane<CDataBrowser>(FourCC("Vi20")); }
  std::string InfoField(PaneIDT id) {
    Str255 text;
    MainWindow().FindPaneByID(id)->GetDescriptor(text);
    return PToStd(text);
  }
  fs::path Databases() { return dir / "data" / "moravella-labels" / "Databases"; }
  FSSpec Office() {
    FSSpec spec;
    EXPECT_EQ(FSMakeFSSpecFromPath(Databases() / "Office.dbl", &spec), noErr);
    return spec;
  }
  void SourceView() { app->SetViewMode(CTesseAppWnd::kSourceValue); }
  // The global point of the browser's row showing `name`; false when no row shows it.
  bool BrowserItemPoint(const std::string& name, Point* pt) {
    CDataBrowser& browser = Browser();
    const std::vector<DataBrowserItemID> rows = browser.GetRows();
    for (size_t row = 0; row < rows.size(); ++row) {
      std::string text;
      if (!browser.GetItemDescriptor(rows[row], &text) || text != name) continue;
      Rect r = browser.GetRowRect(SInt32(row));
      *pt = Point{SInt16((r.top + r.bottom) / 2), SInt16(r.left + 20)};
      browser.LocalToPortPoint(*pt);
      MainWindow().PortToGlobalPoint(*pt);
      return true;
    }
    ADD_FAILURE() << name << " is not in the browser";
    return false;
  }
  // A click on the browser's row showing `name`, as the user makes it.
  void ClickBrowserItem(const std::string& name) {
    Point pt;
    if (!BrowserItemPoint(name, &pt)) return;
    Headless().PostClick(pt, 0);
    RunPosted();
  }
  // A double click on the browser's row showing `name`, then `typed` over the selected text of
  // the dialog it opens and Return.
  void RenameInBrowser(const std::string& name, const std::string& typed) {
    Point pt;
    if (!BrowserItemPoint(name, &pt)) return;
    Headless().PostClick(pt, 0);
    Headless().PostClick(pt, 0);
    for (char c : typed) Headless().PostKey(UInt8(c), 0);
    Headless().PostKey(kReturnChar, kVKReturn);
    RunPosted();
  }
  // The database document is the program's real one, shown in the main view as the current
  // document and named in the name field and, when `listed`, selected in the browser.
  void ExpectShown(const std::string& name, const std::string& route, bool listed) {
    SCOPED_TRACE(route);
    CQWBaseDoc* doc = Doc();
    ASSERT_TRUE(doc);
    EXPECT_EQ(PToStd(doc->GetSpec().name), name);
    EXPECT_TRUE(app->IsBaseDocumentCurrent());
    EXPECT_EQ(app->GetViewMode(), CTesseAppWnd::kSourceValue);
    EXPECT_EQ(doc->GetView()->GetSuperView(), app->GetMainView());
    EXPECT_TRUE(doc->GetView()->IsVisible());
    EXPECT_EQ(MainWindow().GetSuperCommander(), doc);
    EXPECT_EQ(app->GetCurrentDocument(), doc);
    EXPECT_EQ(InfoField(FourCC("Tx16")), name);
    if (!listed) return;
    std::string selected;
    ASSERT_TRUE(Browser().GetLastItem());
    Browser().GetItemDescriptor(Browser().GetLastItem(), &selected);
    EXPECT_EQ(selected, name);
  }

  SeamNameAnswer names;
};

TEST_F(DatabaseSeam, EveryWayOfOpeningADatabaseShowsTheRealDatabaseWindow) {
  // Made or picked in source view, it is selected in the browser; an open request leaves the
  // browser as it was.
  const struct {
    const char* route;
    bool listed;
    std::function<void(DatabaseSeam&)> open;
  } routes[] = {
      {"New in source view (makes Office.dbl)", true,
       [](DatabaseSeam& t) {
         t.SourceView();
         t.app->ObeyCommand(CTesseApp::kNewCommand, nullptr);
       }},
      {"an open request", false, [](DatabaseSeam& t) { t.app->OpenDocument(t.Office()); }},
      {"File > Open in source view", false,
       [](DatabaseSeam& t) {
         t.SourceView();
         HeadlessDialogs().fileDialogAnswers.push_back({{}, {true, t.Databases() / "Office.dbl"}});
         t.app->ObeyCommand(CTesseApp::kOpenCommand, nullptr);
       }},
      {"a click on its name in the source browser", true,
       [](DatabaseSeam& t) {
         t.SourceView();
         t.ClickBrowserItem("Office.dbl");
       }},
  };
  for (const auto& r : routes) {
    Start();
    r.open(*this);
    ExpectShown("Office.dbl", r.route, r.listed);
    // Close goes to the database document: the main window keeps going without it.
    EXPECT_TRUE(app->ObeyCommand(CTesseApp::kCloseCommand, nullptr));
    EXPECT_EQ(app->GetBaseDocument(), nullptr) << r.route;
    EXPECT_EQ(MainWindow().GetSuperCommander(), app.get()) << r.route;
    EXPECT_EQ(InfoField(FourCC("Tx16")), "") << r.route;
  }
  // Named on the command line, it opens once start-up is done.
  LaunchOptions launch;
  launch.requests = {{false, (Databases() / "Office.dbl").string()}};
  Start(launch).StartUp();
  ExpectShown("Office.dbl", "the command line", false);
  EXPECT_TRUE(HeadlessAlerts().shown.empty());
}

// A merge field shows its field's name as the active database calls it: a click on a database
// in the source browser makes it the active one, and the label's merge field is measured again
// on its name, as a field placed afresh is; closing it measures the field on the name without
// a database. (User Field 1 is "[UserField1]" without a database and "[..........]" in a new
// one.)
TEST_F(DatabaseSeam, AMergeFieldIsMeasuredAgainWhenTheActiveDatabaseChanges) {
  Start().StartUp();
  SourceView();
  app->ObeyCommand(CTesseApp::kNewCommand, nullptr);  // makes Office.dbl
  ASSERT_TRUE(app->ObeyCommand(CTesseApp::kCloseCommand, nullptr));
  ASSERT_EQ(app->GetBaseDocument(), nullptr);
  app->SetViewMode(CTesseAppWnd::kLabelValue);
  CTesseDoc* label = app->GetLabelDocument();
  ASSERT_TRUE(label);
  auto placeField = [&] {
    CFUndef* field = label->AddFrame(kFrameField);
    field->SetFieldID(kFieldUser1);
    return field;
  };
  auto width = [](CFUndef* frame) {
    FrameInfo info;
    frame->GetFrameInfo(info);
    return info.geometry.size.h;
  };
  CFUndef* field = placeField();
  const SInt16 withoutDatabase = width(field);
  label->SetModified(false);

  SourceView();
  ClickBrowserItem("Office.dbl");
  ASSERT_TRUE(Doc());
  EXPECT_FALSE(label->IsModified()) << "another database changes no label";
  const SInt16 inOffice = width(placeField());
  EXPECT_LT(inOffice, withoutDatabase) << "ten dots are narrower than UserField1";
  EXPECT_EQ(width(field), inOffice);

  ASSERT_TRUE(app->ObeyCommand(CTesseApp::kCloseCommand, nullptr));
  EXPECT_EQ(width(field), withoutDatabase);
}

TEST_F(DatabaseSeam, ARecordsPictureAndNoteTypedInTheWindowReachTheFilesAndComeBack) {
  Start();
  SourceView();
  app->ObeyCommand(CTesseApp::kNewCommand, nullptr);
  ASSERT_TRUE(Doc());
  CQWBaseWnd& view = *Doc()->GetView();
  auto* picture = view.FindPane<CPicture>(110);
  auto* note = view.FindPane<CMemoTextView>(111);
  auto* lastName = view.FindPane<CQWEditText>(PaneIDT(getBaseFieldAttr(kFieldLastName)->editID));
  ASSERT_TRUE(picture && note && lastName);
  Commander::SwitchTarget(lastName);
  for (char c : std::string("Mercer")) lastName->ProcessKeyPress(SeamKey(UInt8(c)));
  picture->TakeUserPicture(testsupport::SolidPicture(128, 128, blueColor));
  note->Insert("Gate code 4711", 14);
  // Return stores the record, its memos with it.
  Commander::SwitchTarget(lastName);
  lastName->ProcessKeyPress(SeamKey(kReturnChar));
  EXPECT_EQ(Doc()->CountLiveRecords(), 1);
  EXPECT_EQ(InfoField(FourCC("Tx17")), "1");
  EXPECT_TRUE(app->ObeyCommand(CTesseApp::kCloseCommand, nullptr));
  const fs::path memo = Databases() / "Office.mbl";
  const std::vector<uint8_t> memoBytes = testsupport::ReadFileBytes(memo);
  const std::string memoText(memoBytes.begin(), memoBytes.end());
  EXPECT_NE(memoText.find("Gate code 4711"), std::string::npos);
  // JPEG data: its start-of-image marker is in the memo file.
  EXPECT_NE(memoText.find("\xFF\xD8\xFF"), std::string::npos);

  // Opened again, the stored record shows both in the real window.
  app->OpenDocument(Office());
  ASSERT_TRUE(Doc());
  CQWBaseWnd& again = *Doc()->GetView();
  auto* shownPicture = again.FindPane<CPicture>(110);
  auto* shownNote = again.FindPane<CMemoTextView>(111);
  ASSERT_TRUE(shownPicture && shownNote);
  Doc()->GoOn(0, false, false);
  ASSERT_TRUE(shownPicture->GetPicHandle());
  Rect bounds;
  QDGetPictureBounds(shownPicture->GetPicHandle(), &bounds);
  EXPECT_EQ(bounds.right - bounds.left, 128);
  EXPECT_EQ(bounds.bottom - bounds.top, 128);
  EXPECT_EQ(shownNote->GetText(), "Gate code 4711");
  EXPECT_FALSE(shownPicture->IsChanged());
  EXPECT_FALSE(shownNote->IsChanged());
  // A new record shows neither.
  Doc()->NewRecord();
  EXPECT_EQ(shownPicture->GetPicHandle(), nullptr);
  EXPECT_EQ(shownNote->GetText(), "");
}

// The port rectangle of a pane.
Rect SeamPortFrame(const Pane& pane) {
  Rect frame;
  pane.CalcPortFrameRect(frame);
  return frame;
}

TEST_F(DatabaseSeam, InSourceViewTheDatabaseBarAloneShowsAndTheToolStripGivesWayToTheWindow) {
  Start();
  RunPosted();
  Pane* strip = MainWindow().FindPaneByID(FourCC("Vie4"));
  View* main = MainWindow().GetMainView();
  ASSERT_TRUE(strip && main && app->GetLabelDocument());
  const Rect stripFrame = SeamPortFrame(*strip);
  // The label document current: the strip stands left of the main view.
  EXPECT_TRUE(strip->IsVisible());
  EXPECT_EQ(SeamPortFrame(*main).left, stripFrame.right);
  const SInt16 labelWidth = main->GetFrameSize().width;
  SourceView();
  app->ObeyCommand(CTesseApp::kNewCommand, nullptr);
  ASSERT_TRUE(Doc());
  RunPosted();
  EXPECT_FALSE(strip->IsVisible());
  EXPECT_EQ(SeamPortFrame(*main).left, stripFrame.left);
  EXPECT_EQ(main->GetFrameSize().width, labelWidth + (stripFrame.right - stripFrame.left));
  // Showing the database shows the database bar only and enables the panes 'SHOW' 129 lists.
  TTools bar;
  ASSERT_TRUE(CTools::FindToolFromID(CQWBaseWnd::kDatabasePalette, &bar) && bar.view);
  Pane* listed = bar.view->FindPaneByID(2);
  ASSERT_TRUE(listed);
  Doc()->Hide();
  EXPECT_FALSE(bar.view->IsVisible());
  listed->Disable();
  Doc()->Show();
  EXPECT_TRUE(bar.view->IsVisible());
  EXPECT_TRUE(listed->IsEnabled());
  for (SInt32 index = 0; index < CTools::CountTools(); ++index) {
    TTools other;
    ASSERT_TRUE(CTools::FindToolFromIndex(index, &other));
    if (other.view && other.paletteID != CQWBaseWnd::kDatabasePalette) {
      EXPECT_FALSE(other.view->IsVisible()) << "palette " << other.paletteID;
    }
  }
  // Back in label view the strip and its room come back, once.
  app->SetViewMode(CTesseAppWnd::kLabelValue);
  RunPosted();
  EXPECT_TRUE(strip->IsVisible());
  EXPECT_EQ(SeamPortFrame(*main).left, stripFrame.right);
  EXPECT_EQ(main->GetFrameSize().width, labelWidth);
  EXPECT_FALSE(bar.view->IsVisible());
}

TEST_F(DatabaseSeam, TheDatabaseBarsFindFieldNamesTheQueryWhileItIsTheLatestMode) {
  Start();
  SourceView();
  app->ObeyCommand(CTesseApp::kNewCommand, nullptr);
  ASSERT_TRUE(Doc());
  SeamTypeRecord(*Doc(), "Zora", "Mercer");
  SeamTypeRecord(*Doc(), "Quill", "Abbott");
  TTools bar;
  ASSERT_TRUE(CTools::FindToolFromID(CQWBaseWnd::kDatabasePalette, &bar) && bar.view);
  Pane* findField = bar.view->FindPaneByID(2);
  ASSERT_TRUE(findField);
  auto shown = [&] {
    Str255 text;
    findField->GetDescriptor(text);
    return PToStd(text);
  };
  // The find field shows an item of menu 432: "Find", "Query", "Show All Records".
  const SInt32 all = Doc()->GetBase()->GetNumRecords();
  Doc()->ObeyCommand(13812, nullptr);
  EXPECT_EQ(Doc()->GetBase()->GetNumRecords(), 1) << "Abbott alone";
  EXPECT_EQ(shown(), "Query");
  Doc()->ObeyCommand(13813, nullptr);
  EXPECT_EQ(shown(), "Show All Records");
  EXPECT_EQ(Doc()->GetBase()->GetNumRecords(), all);
}

// A print request for a database writes its report, or nothing when the report dialog or its
// file dialog is cancelled, and then ends the program: the database was opened for it alone.
struct ReportCase {
  const char* name;
  bool fileChosen;
  MessageT reportAnswer;
  bool written;
};

class DatabasePrintRequest : public DatabaseSeam,
                             public ::testing::WithParamInterface<ReportCase> {};

TEST_P(DatabasePrintRequest, WritesTheReportAndEndsTheProgram) {
  const ReportCase& c = GetParam();
  Start();
  SourceView();
  app->ObeyCommand(CTesseApp::kNewCommand, nullptr);
  ASSERT_TRUE(Doc());
  SeamTypeRecord(*Doc(), "Zora", "Mercer");
  SeamTypeRecord(*Doc(), "Quill", "Abbott");
  const fs::path report = dir / "Office report.txt";
  if (c.fileChosen) HeadlessDialogs().fileDialogAnswers.push_back({{}, {true, report}});
  names.reportAnswer = c.reportAnswer;
  Doc()->DoPrint();
  EXPECT_EQ(names.reportDialogs, 1);
  // The save dialog comes only after the report dialog's OK, proposing the title and ending.
  if (c.reportAnswer == kDialogOK) {
    ASSERT_FALSE(HeadlessDialogs().fileDialogs.empty());
    EXPECT_EQ(HeadlessDialogs().fileDialogs.back().defaultName, "Office.dbl Report.txt");
  } else {
    EXPECT_TRUE(HeadlessDialogs().fileDialogs.empty());
  }
  ASSERT_EQ(fs::exists(report), c.written);
  if (c.written) {
    const std::vector<uint8_t> bytes = testsupport::ReadFileBytes(report);
    const std::string text(bytes.begin(), bytes.end());
    EXPECT_NE(text.find("Abbott"), std::string::npos) << text;
    EXPECT_NE(text.find("Mercer"), std::string::npos) << text;
    // Only the field the dialog kept is written.
    EXPECT_EQ(text.find("Zora"), std::string::npos) << text;
  }
  EXPECT_EQ(app->GetState(), Application::State::Quitting);
  EXPECT_FALSE(Doc()) << "the database stayed open";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DatabasePrintRequest,
    ::testing::Values(ReportCase{"Written", true, kDialogOK, true},
                      ReportCase{"CancelledAtTheFile", false, kDialogOK, false},
                      ReportCase{"CancelledAtTheReport", true, kDialogCancel, false}),
    [](const ::testing::TestParamInfo<ReportCase>& info) { return std::string(info.param.name); });

// The source browser's address book row: the mirror database is made afresh, hidden from the
// lists of databases, and filled from the desktop's contacts service.
class AddressBookPick : public DatabaseSeam {
 protected:
  fs::path Mirror() { return Databases() / "MacOS_X_Address_Book.dbl"; }
  // The open mirror's last names but the blank entry record's, sorted, as UTF-8.
  std::vector<std::string> MirrorLastNames() {
    CQWBase& base = *Doc()->GetBase();
    std::vector<std::string> names;
    for (SInt32 row = 0; row < base.GetNumRecords(); ++row) {
      base.Read_n(row, false, false);
      Str255 value;
      base.Current().GetField(kFieldLastName, value);
      if (value[0]) names.push_back(MacRomanToUtf8(PToStd(value)));
    }
    std::sort(names.begin(), names.end());
    return names;
  }
  void PickAddressBook() {
    Start();
    SourceView();
    ClickBrowserItem(CDataBrowser::kAddressBook);
    ASSERT_TRUE(Doc());
    EXPECT_EQ(FSSpecToPath(Doc()->GetSpec()), Mirror());
    FInfo info;
    ASSERT_EQ(FSpGetFInfo(&Doc()->GetSpec(), &info), noErr);
    EXPECT_TRUE(info.fdFlags & kIsInvisible);
    // The window and the list of databases name it as the user picked it.
    EXPECT_EQ(Doc()->GetTitle(), "Address Book");
    const std::vector<std::string> listed = *InitDataBrowser(1, 1).names;
    EXPECT_EQ(std::count(listed.begin(), listed.end(), "Address Book"), 1);
    EXPECT_EQ(std::count_if(listed.begin(), listed.end(),
                            [](const std::string& n) { return n.rfind("MacOS_X", 0) == 0; }),
              0);
  }
  testsupport::ScopedEnvFolder cache{"XDG_CACHE_HOME", dir / "cache"};
};

TEST_F(AddressBookPick, WithoutASessionBusANoteSaysSoAndTheMirrorIsEmpty) {
  const char* old = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  const std::string kept = old ? old : "";
  setenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + (dir / "no-bus").string()).c_str(), 1);
  PickAddressBook();
  if (old)
    setenv("DBUS_SESSION_BUS_ADDRESS", kept.c_str(), 1);
  else
    unsetenv("DBUS_SESSION_BUS_ADDRESS");
  ASSERT_EQ(HeadlessAlerts().shown.size(), 1u);
  EXPECT_NE(HeadlessAlerts().shown[0].text.find("The address book is not available."),
            std::string::npos);
  EXPECT_EQ(MirrorLastNames(), std::vector<std::string>{});
}

TEST_F(AddressBookPick, ThePrivateContactsServicesPeopleFillTheMirror) {
  if (!testsupport::HaveCommand("dbus-daemon") ||
      testsupport::RunCommand("/usr/bin/python3 -c 'import gi; gi.require_version(\"EBook\", "
                              "\"1.2\"); from gi.repository import EBook' 2>/dev/null") != 0)
    GTEST_SKIP() << "no contacts service";
  // A session bus of the test's own, on which the contacts service starts on demand.
  std::string started;
  ASSERT_EQ(testsupport::RunCommand("dbus-daemon --session --fork --print-address=1 "
                                    "--print-pid=1",
                                    &started),
            0);
  std::istringstream lines(started);
  std::string address;
  pid_t bus = 0;
  lines >> address >> bus;
  ASSERT_GT(bus, 0) << started;
  setenv("DBUS_SESSION_BUS_ADDRESS", address.c_str(), 1);
  std::ofstream(dir / "cards.vcf")
      << "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Dvo\xC5\x99\xC3\xA1k;Ren\xC3\xA9\x65;;;\r\n"
         "TEL;TYPE=WORK,VOICE:111\r\nCATEGORIES:Friends\r\nEND:VCARD\r\n"
         "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Able;Ann;;;\r\nEND:VCARD\r\n";
  EXPECT_EQ(testsupport::RunCommand("/usr/bin/python3 '" +
                                    testsupport::TestData("add_contacts.py").string() + "' '" +
                                    (dir / "cards.vcf").string() + "' 2>&1"),
            0);
  // The contacts libraries end a program whose session bus goes away, so the pick runs in a
  // child process that ends before the bus does.
  EXPECT_EXIT(
      {
        PickAddressBook();
        std::string said = "alerts " + std::to_string(HeadlessAlerts().shown.size()) + " names";
        for (const std::string& name : MirrorLastNames()) said += " " + name;
        std::cerr << said << std::endl;
        std::_Exit(HasFailure() ? 1 : 0);
      },
      testing::ExitedWithCode(0), "alerts 0 names Able Dvorák\n");
  kill(bus, SIGTERM);
  unsetenv("DBUS_SESSION_BUS_ADDRESS");
}

// A double click on the open database renames its records and memo files to the typed name's
// base; the reopened database keeps its records and notes, and its new name shows in the
// window's title, the information field and the browser's selection. A name the files cannot
// take changes nothing.
TEST_F(DatabaseSeam, ADoubleClickRenamesTheOpenDatabasesFilesAndItsTitleFollows) {
  Start();
  SourceView();
  app->ObeyCommand(CTesseApp::kNewCommand, nullptr);
  ASSERT_TRUE(Doc());
  auto* lastName =
      Doc()->GetView()->FindPane<CQWEditText>(PaneIDT(getBaseFieldAttr(kFieldLastName)->editID));
  auto* note = Doc()->GetView()->FindPane<CMemoTextView>(111);
  ASSERT_TRUE(lastName && note);
  Commander::SwitchTarget(lastName);
  for (char c : std::string("Mercer")) lastName->ProcessKeyPress(SeamKey(UInt8(c)));
  note->Insert("Gate code 4711", 14);
  Commander::SwitchTarget(lastName);
  lastName->ProcessKeyPress(SeamKey(kReturnChar));
  std::ofstream(Databases() / "Taken.dbl") << "another file";

  RenameInBrowser("Office.dbl", "Home.txt");
  ASSERT_TRUE(Doc());
  EXPECT_EQ(PToStd(Doc()->GetSpec().name), "Home.dbl");
  for (const char* name : {"Home.dbl", "Home.mbl"}) EXPECT_TRUE(fs::exists(Databases() / name));
  for (const char* name : {"Office.dbl", "Office.mbl"})
    EXPECT_FALSE(fs::exists(Databases() / name));
  ExpectShown("Home.dbl", "renamed", true);
  Str255 title;
  Doc()->GetDescriptor(title);
  EXPECT_EQ(PToStd(title), "Home.dbl");
  EXPECT_EQ(Doc()->CountLiveRecords(), 1);
  EXPECT_EQ(InfoField(FourCC("Tx17")), "1");
  // The notes came along in the renamed memo file.
  Doc()->GoOn(0, false, false);
  EXPECT_EQ(note->GetText(), "Gate code 4711");

  for (const char* refused : {"Taken", "a:b", ".."}) {
    SCOPED_TRACE(refused);
    RenameInBrowser("Home.dbl", refused);
    ASSERT_TRUE(Doc());
    ExpectShown("Home.dbl", "refused", true);
    EXPECT_EQ(Doc()->CountLiveRecords(), 1);
    for (const char* name : {"Home.dbl", "Home.mbl"}) EXPECT_TRUE(fs::exists(Databases() / name));
  }
  EXPECT_EQ(testsupport::ReadFileBytes(Databases() / "Taken.dbl").size(), 12u);
  // The memo file cannot follow: the records file takes its old name back, reopened as it was.
  filefaults::Reset();
  filefaults::FailCall(filefaults::Op::rename, 2, ioErr);
  RenameInBrowser("Home.dbl", "Away");
  EXPECT_EQ(filefaults::Calls(filefaults::Op::rename), 3);  // records, memo, records back
  filefaults::Reset();
  ASSERT_TRUE(Doc());
  ExpectShown("Home.dbl", "memo file refused", true);
  EXPECT_EQ(Doc()->CountLiveRecords(), 1);
  EXPECT_FALSE(fs::exists(Databases() / "Away.dbl"));
  Doc()->GoOn(0, false, false);
  EXPECT_EQ(note->GetText(), "Gate code 4711");
  EXPECT_TRUE(HeadlessAlerts().shown.empty());

  // Closed and opened again under its new name, the record is there.
  EXPECT_TRUE(app->ObeyCommand(CTesseApp::kCloseCommand, nullptr));
  ClickBrowserItem("Home.dbl");
  ASSERT_TRUE(Doc());
  EXPECT_EQ(Doc()->CountLiveRecords(), 1);
}

// The user at the engine's progress window: once it counts `stopAt`, Command-period is typed.
class UserAtProgress : public BaseWindows {
 public:
  UserAtProgress(BaseWindows& shown, SInt32 stopAt) : shown_(shown), stopAt_(stopAt) {}
  void OpenProgress(ConstStr255Param title, ConstStr255Param message, SInt32 total) override {
    ++opened;
    shown_.OpenProgress(title, message, total);
  }
  void ShowProgressCount(SInt32 count) override {
    shown_.ShowProgressCount(count);
    lastCount = count;
    if (count != stopAt_) return;
    windowsShown = Window::GetWindowList().size();
    for (auto [ch, code] : {std::pair<UInt8, UInt8>{0, kVKCommand}, {'.', kVKPeriod}})
      Headless().PostKeyDown(ch, code, 0);
    for (auto [ch, code] : {std::pair<UInt8, UInt8>{'.', kVKPeriod}, {0, kVKCommand}})
      Headless().PostKeyUp(ch, code, 0);
  }
  void CloseProgress() override { shown_.CloseProgress(); }
  void OpenBusy(short titleIndex) override { shown_.OpenBusy(titleIndex); }
  void CloseBusy() override { shown_.CloseBusy(); }
  bool CommandPeriod() override { return shown_.CommandPeriod(); }

  int opened = 0;
  SInt32 lastCount = 0;
  size_t windowsShown = 0;

 private:
  BaseWindows& shown_;
  SInt32 stopAt_;
};

// A search through many records shows the program's progress window; Command-period typed
// while it counts stops the search there, and every record stays, also after the database is
// closed and opened again.
TEST_F(DatabaseSeam, ALongSearchShowsItsProgressAndCommandPeriodStopsItKeepingEveryRecord) {
  Start();
  SourceView();
  app->ObeyCommand(CTesseApp::kNewCommand, nullptr);
  ASSERT_TRUE(Doc());
  CQWBase& base = *Doc()->GetBase();
  constexpr SInt32 kStored = 1500;
  basetest::TestRecord record;
  record.first = "Ada";
  for (SInt32 i = 0; i < kStored; ++i) {
    record.last = "Name" + std::to_string(i);
    basetest::AppendRecord(base, record, true);
  }
  const SInt32 records = base.GetNumRecords();  // with the window's new entry record
  ASSERT_GE(records, kStored);
  const size_t windowsBefore = Window::GetWindowList().size();

  BaseWindows* shown = GetBaseWindows();
  ASSERT_TRUE(shown) << "the program shows no progress";
  UserAtProgress user(*shown, 700);
  SetBaseWindows(&user);
  // From the first record on, for a text in no record: the search walks them all.
  Doc()->GoOn(0, false, false);
  const unsigned char nothing[] = "\x04Zzzz";
  Doc()->ObeyCommand(30023, const_cast<unsigned char*>(nothing));
  SetBaseWindows(shown);

  EXPECT_EQ(user.opened, 1);
  EXPECT_EQ(user.windowsShown, windowsBefore + 1) << "the progress window is on screen";
  EXPECT_EQ(user.lastCount, 700) << "the search stops at the poll after the keys";
  EXPECT_EQ(Window::GetWindowList().size(), windowsBefore) << "the progress window is gone";
  EXPECT_EQ(base.GetNumRecords(), records);

  EXPECT_TRUE(app->ObeyCommand(CTesseApp::kCloseCommand, nullptr));
  ClickBrowserItem("Office.dbl");
  ASSERT_TRUE(Doc());
  EXPECT_EQ(Doc()->GetBase()->GetNumRecords(), kStored);
}

// Rename and Delete in the source browser take a database's three files along: after a rename
// nothing of the old name stays beside the database, and a deletion leaves none of them.
TEST_F(DatabaseSeam, RenameAndDeleteInTheBrowserLeaveNoCompanionBehind) {
  const char* const kFiles[] = {".dbl", ".mbl", ".idx"};  // records, memo, index
  auto exists = [&](const std::string& stem, const char* ending) {
    return fs::exists(Databases() / (stem + ending));
  };
  Start();
  SourceView();
  app->ObeyCommand(CTesseApp::kNewCommand, nullptr);
  ASSERT_TRUE(Doc());
  // The index lives beside the records while the database is open.
  for (const char* ending : kFiles) EXPECT_TRUE(exists("Office", ending)) << ending;

  RenameInBrowser("Office.dbl", "Home");
  ASSERT_TRUE(Doc());
  for (const char* ending : kFiles) {
    EXPECT_FALSE(exists("Office", ending)) << ending;
    EXPECT_TRUE(exists("Home", ending)) << ending;
  }

  HeadlessAlerts().shown.clear();
  HeadlessAlerts().answers = {1};
  Headless().PostKey(kBackspaceChar, 0x33);
  RunPosted();
  ASSERT_EQ(HeadlessAlerts().shown.size(), 1u);
  EXPECT_EQ(HeadlessAlerts().shown[0].text, "Do you really want to delete the Home.dbl database?");
  EXPECT_FALSE(Doc());
  for (const char* ending : kFiles) EXPECT_FALSE(exists("Home", ending)) << ending;
}

// Entering print view, the preview takes the open database as its record source only while the
// databases are the source and one is open with records; else it prints without data.
TEST_F(DatabaseSeam, PrintViewTakesTheOpenDatabaseAsRecordSourceWhileDatabasesAreTheSource) {
  Start();
  auto sourceInPrintView = [&](SInt32 fromView) {
    app->SetViewMode(fromView);
    app->SetViewMode(CTesseAppWnd::kPrintValue);
    EXPECT_EQ(app->GetViewMode(), CTesseAppWnd::kPrintValue);
    CDPrintPreview* preview = app->GetLabelDocument()->GetPrintPreview();
    return preview ? preview->getPreviewDBTarget() : 0;
  };
  EXPECT_EQ(sourceInPrintView(CTesseAppWnd::kLabelValue), kSourceNone) << "no database";
  SourceView();
  app->ObeyCommand(CTesseApp::kNewCommand, nullptr);
  ASSERT_TRUE(Doc());
  auto* lastName =
      Doc()->GetView()->FindPane<CQWEditText>(PaneIDT(getBaseFieldAttr(kFieldLastName)->editID));
  ASSERT_TRUE(lastName);
  Commander::SwitchTarget(lastName);
  for (char c : std::string("Mercer")) lastName->ProcessKeyPress(SeamKey(UInt8(c)));
  lastName->ProcessKeyPress(SeamKey(kReturnChar));
  EXPECT_EQ(sourceInPrintView(CTesseAppWnd::kSourceValue), kSourceDatabase);
  EXPECT_EQ(sourceInPrintView(CTesseAppWnd::kLabelValue), kSourceDatabase);
  // The return address as source: no data.
  SourceView();
  MainWindow().ListenToMessage(FourCC("Btn2"), nullptr);
  EXPECT_EQ(sourceInPrintView(CTesseAppWnd::kLabelValue), kSourceNone);
}

}  // namespace
