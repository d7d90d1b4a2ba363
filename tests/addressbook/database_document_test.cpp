// The database document over a real engine in a headless main window: naming, creating,
// opening, copying and closing databases, the record operations and their undo, the commands'
// status, the find-mode digits and the web and mail buttons.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <fstream>
#include <map>

#include "addressbook/CQWBaseDoc.h"
#include "addressbook/CQWBaseWnd.h"
#include "addressbook/CQWEditText.h"
#include "addressbook/DatabaseDialogs.h"
#include "addressbook/QWBaseDialogs.h"
#include "database/BaseFileSet.h"
#include "database/BaseTestSupport.h"
#include "document/DatabaseHost.h"
#include "framework/AlertPresenter.h"
#include "framework/Control.h"
#include "platform/AppleDouble.h"
#include "platform/Events.h"
#include "platform/HeadlessWindowSystem.h"
#include "platform/Resources.h"
#include "platform/URLs.h"
#include "support/HeadlessFixture.h"
#include "support/TestDocumentHost.h"

namespace {

namespace fs = std::filesystem;

// New databases are made in `folder`; the name dialog answers `name`, or cancels when
// `cancel` is set.
class DocTestHost : public testsupport::TestDocumentHost,
                    public DatabaseHost,
                    public DatabaseDialogs {
 public:
  using TestDocumentHost::TestDocumentHost;
  // The pointer is only recorded, never owned; the damage test reads it back to see that a
  // declined opening leaves no document registered.
  void SetDatabaseDocument(QWBaseDocument* d) override { database = d; }
  std::vector<FSSpec> GetDatabases() override { return listed; }
  void UpdateDataBrowserDatabases(ConstStr255Param name) override { updated = PToStd(name); }
  // Returns false when the path cannot be turned into an FSSpec, so a bad `folder` shows up as a
  // refused new database.
  bool GetDatabasesFolder(FSSpec* spec) override {
    return FSMakeFSSpecFromPath(folder, spec) == noErr;
  }
  // ioName goes both ways: it arrives holding the proposal, which must be saved in `asked` before
  // the answer overwrites it. The answer is written even when `cancel` is set, so only the
  // returned value tells the caller that the dialog was cancelled.
  bool AskNewDatabaseName(Str255 ioName) override {
    asked = PToStd(ioName);
    StdToP(name, ioName);
    return !cancel;
  }
  // Counts the request and cancels it, so a test can see that the presort dialog was asked for
  // without having to answer it.
  MessageT DialogBulkMail(Commander&, SInt32&) override {
    ++bulkAsked;
    return kDialogCancel;
  }
  fs::path folder;
  int bulkAsked = 0;
  std::vector<FSSpec> listed;
  std::string name = "Addresses", asked, updated;
  bool cancel = false;
  QWBaseDocument* database = nullptr;
};

// Each test gets its own folder, a headless main window and a host that stands in for the dialogs.
// Tests act through key presses and commands, then look at the result in three places: the
// engine's rows (Rows), the editors (Shown) and the file on disk (FileNames).
class DatabaseDocument : public testsupport::HeadlessTest {
 protected:
  DatabaseDocument() : HeadlessTest("database_window_test.r") {}

  void SetUp() override {
    HeadlessTest::SetUp();
    // The configuration folder is moved into the test's directory before the held preferences are
    // dropped. In the other order, preferences could be read again from the user's own folder.
    setenv("XDG_CONFIG_HOME", (dir / "config").c_str(), 1);
    CQWBaseDoc::ForgetBasePref();
    host = std::make_unique<DocTestHost>(*app, 720, 460);
    host->folder = dir.path();
    host->GetWindow()->Show();
    host->GetWindow()->Select();
    SetDatabaseDialogs(host.get());
  }
  void TearDown() override {
    // The document goes first because it was made with a reference to the host, and the dialogs
    // pointer is cleared before the host it points to is destroyed. The base class comes last, as
    // the application and the folder must outlive both.
    doc.reset();
    SetDatabaseDialogs(nullptr);
    host.reset();
    HeadlessTest::TearDown();
  }

  // A null spec makes CQWBaseDoc::Make ask the host for a name. The new document is made before
  // the assignment destroys the old one, so a test that needs the earlier database closed has to
  // reset `doc` itself. After a refusal `doc` is null.
  bool MakeNew(const std::string& name = "Addresses") {
    host->name = name;
    doc = CQWBaseDoc::Make(*host, nullptr);
    return doc != nullptr;
  }
  // Unlike MakeNew, this closes the current document first, so that the same file can be closed
  // and opened again, as Reopen does. After a refusal no document is left.
  bool OpenAt(const fs::path& path) {
    doc.reset();
    FSSpec spec = basetest::SpecFor(path);
    doc = CQWBaseDoc::Make(*host, &spec);
    return doc != nullptr;
  }
  void Reopen() { ASSERT_TRUE(OpenAt(dir / "Addresses.dbl")); }

  // The field's attribute table gives the pane ID of its editor, so tests name fields by engine ID
  // and need not know the window layout.
  CQWEditText* Editor(SInt32 fieldID) {
    return doc->GetView()->FindPane<CQWEditText>(PaneIDT(getBaseFieldAttr(fieldID)->editID));
  }
  // Types into a field's editor key by key, as the user does.
  void Type(SInt32 fieldID, const std::string& text) {
    CQWEditText* editor = Editor(fieldID);
    ASSERT_TRUE(editor);
    // Key sends to whatever commander is the target, so the editor must become the target first.
    // Selecting everything makes the first character replace the old text; with an empty `text`
    // nothing is typed and the old contents stay.
    Commander::SwitchTarget(editor);
    editor->SelectAll();
    for (char c : text) Key(UInt8(c));
  }
  // The event goes straight to the target without passing through the event queue, so its effect
  // is complete when Key returns. Taking a UInt8 keeps characters above 127 from being
  // sign-extended into the other bits of the message.
  void Key(UInt8 ch, bool shift = false) {
    EventRecord event{};
    event.what = keyDown;
    event.message = ch;
    event.modifiers = shift ? UInt16(shiftKey) : UInt16(0);
    Commander::GetTarget()->ProcessKeyPress(event);
  }
  // A stored record with this last name, added as Shift-Return and Return do.
  void AddNamed(const std::string& last) {
    // This fills the record now shown and makes no new one. To add several, press Shift-Return
    // between calls; without it the second name replaces the first in the same record.
    Type(kFieldLastName, last);
    Key(kReturnChar);
  }
  // The last names of the list's rows in order ("" for a blank record).
  std::vector<std::string> Rows() {
    CQWBase& base = *doc->GetBase();
    // Read_n puts each row into the engine's one current record, which the window also works with.
    // The two Curr2Browser calls, false before and true after, bracket the reading, so no return
    // may be added between them.
    base.Curr2Browser(false);
    std::vector<std::string> names;
    for (SInt32 row = 0; row < base.GetNumRecords(); ++row) {
      base.Read_n(row, false, false);
      names.push_back(basetest::Field(base.Current(), kFieldLastName));
    }
    base.Curr2Browser(true);
    return names;
  }
  // The same without blank records.
  std::vector<std::string> Named() {
    // For tests in which a blank entry record may or may not be in the list: {"Name 0", "", "Name
    // 1"} becomes {"Name 0", "Name 1"}, with the order kept.
    std::vector<std::string> names = Rows();
    std::erase(names, std::string());
    return names;
  }
  std::string Shown() {
    // Read from the editor pane and not from the engine, so a test notices when the window and the
    // current record disagree.
    Str255 text;
    Editor(kFieldLastName)->GetDescriptor(text);
    return PToStd(text);
  }
  // The last names in the records file as another program finds them, deleted ones left out.
  std::vector<std::string> FileNames() {
    // Records stored in place may still wait in the engine's cache, so they are written out before
    // the file is copied; otherwise the copy would show the old contents. A second engine then
    // opens the copy, which leaves the open document's file and position alone.
    doc->GetBase()->Save_cache();
    CQWBase other;
    std::vector<std::string> names;
    FSSpec spec = doc->GetSpec();
    fs::path copy = dir / "copy-of.dbl";
    fs::copy_file(FSSpecToPath(spec), copy, fs::copy_options::overwrite_existing);
    // The marker is a value no test expects, so an unreadable file fails the comparison with a
    // clear text instead of passing for an empty database.
    if (other.Open(basetest::SpecFor(copy), fsRdPerm, 2) != noErr) return {"(unreadable)"};
    TBaseData cfg;
    ::LoadBaseCfg(other.GetRefNum(), cfg, false);
    // The find settings come from the file's own configuration block, loaded just before, and not
    // from the open document.
    other.Setup(CategorySelection{1}, cfg.find);
    for (SInt32 row = 0; row < other.GetNumRecords(); ++row) {
      other.Read_n(row, false, false);
      names.push_back(basetest::Field(other.Current(), kFieldLastName));
    }
    other.Close(true, false);
    return names;
  }

  // Members are destroyed in reverse order, so `doc`, declared after `host`, goes before the host
  // it refers to. Keep this order.
  std::unique_ptr<DocTestHost> host;
  std::unique_ptr<CQWBaseDoc> doc;
};

using LastNames = std::vector<std::string>;

// ---- Naming and making ----

TEST(DatabaseNames, ProposalsComeFromStringList300AndCountOnPastTakenNames) {
  // `existing` holds the taken names without extension. Counting starts at the bare name and goes
  // up until a free one is found: with "Untitled" and "Untitled 1" taken, the answer is "Untitled
  // 2".
  struct Case {
    std::vector<std::string> existing;
    std::string proposed;
  } cases[] = {
      {{}, "Untitled"},
      {{"Untitled"}, "Untitled 1"},
      {{"Untitled", "Untitled 1"}, "Untitled 2"},
      {{"untitled"}, "Untitled"},  // the comparison minds case
      {{"Unt\x92tled"}, "Untitled 1"},  // but not marks: Mac Roman i acute
  };
  for (const Case& c : cases) EXPECT_EQ(CQWBaseDoc::ProposedName(c.existing), c.proposed);
}

TEST_F(DatabaseDocument, ANewDatabaseTakesTheTypedNameCutBeforeItsExtension) {
  // The typed name is cut to 23 characters and the four of ".dbl" follow, 27 in all. The second
  // case has 31 characters and loses the last eight, "ty chars". An empty name and one with a
  // colon, the Mac path separator, are refused.
  struct Case {
    std::string typed;
    std::string file;  // empty: refused
  } cases[] = {
      {"Friends", "Friends.dbl"},
      {"An address book of thirty chars", "An address book of thir.dbl"},  // 23 + ".dbl"
      {"", ""},
      {"Work:Home", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    EXPECT_EQ(MakeNew(c.typed), !c.file.empty());
    if (!c.file.empty()) {
      EXPECT_TRUE(fs::exists(dir / c.file));
      // The memo file shares the base name: dropping the last four characters of "Friends.dbl"
      // leaves "Friends", and ".mbl" is added.
      EXPECT_TRUE(fs::exists(dir / (c.file.substr(0, c.file.size() - 4) + ".mbl")));
      // The proposal stays "Untitled" in both accepted rounds, since neither the host's empty list
      // nor the Friends.dbl left by the first round takes that name.
      EXPECT_EQ(host->asked, "Untitled");
    }
    doc.reset();
  }
  // The host still fills in "Cancelled" as the name, so the missing file proves that the dialog's
  // result decides and not the text it left behind.
  host->cancel = true;
  EXPECT_FALSE(MakeNew("Cancelled"));
  EXPECT_FALSE(fs::exists(dir / "Cancelled.dbl"));
}

TEST_F(DatabaseDocument, TheAddressBookMirrorIsMadeAfreshHiddenAndWithoutAsking) {
  const fs::path mirror = dir / "MacOS_X_Address_Book.dbl";
  // An ordinary database is first made under the mirror's name and given a record, so that the
  // making without a dialog has something to replace.
  ASSERT_TRUE(MakeNew("MacOS_X_Address_Book"));
  AddNamed("Earlier");
  doc.reset();
  // The first making left "Untitled" here; without clearing it the check that no name is asked
  // could not succeed.
  host->asked.clear();

  doc = CQWBaseDoc::Make(*host, nullptr, false);
  ASSERT_TRUE(doc);
  EXPECT_EQ(host->asked, "") << "no name is asked";
  EXPECT_EQ(FSSpecToPath(doc->GetSpec()), mirror);
  EXPECT_EQ(Rows(), LastNames{""}) << "the earlier mirror's records are gone";
  EXPECT_EQ(FileNames(), LastNames{""});
  FInfo info;
  ASSERT_EQ(FSpGetFInfo(&doc->GetSpec(), &info), noErr);
  EXPECT_TRUE(info.fdFlags & kIsInvisible) << "hidden from the lists of databases";
  EXPECT_EQ(info.fdType, FourCC("MVdb")) << "still a records file";

  // While the mirror is open it is neither deleted nor made again.
  AddNamed("Kept");
  // Held in a separate pointer because assigning to `doc` would close the open mirror, and its
  // being open is what this step needs.
  std::unique_ptr<CQWBaseDoc> again = CQWBaseDoc::Make(*host, nullptr, false);
  EXPECT_FALSE(again);
  EXPECT_EQ(FileNames(), LastNames{"Kept"});
}

TEST_F(DatabaseDocument, ANewDatabaseShowsOneBlankEntryRecordAndTakesThePreferences) {
  CQWBaseDoc::InitBasePref();
  TBaseData& pref = CQWBaseDoc::PrefBaseData();
  pref.dateFormat = 1;
  pref.sort.fields = {kFieldCity, -1, -1};
  pref.fastFindEntry = 1;
  ASSERT_EQ(CQWBaseDoc::WriteBasePref(), 0);
  // Forgetting the preferences after writing them makes the new database take its settings from
  // the file; otherwise the values could come from memory and the writing would go untested.
  CQWBaseDoc::ForgetBasePref();

  ASSERT_TRUE(MakeNew());
  EXPECT_EQ(Rows(), LastNames{""});
  // Rows count from 0, so the single blank record is both the first row and the entry row.
  EXPECT_EQ(doc->GetEntryRow(), 0);
  EXPECT_EQ(doc->GetBaseData().dateFormat, 1);
  EXPECT_EQ(doc->GetBaseData().sort.fields[0], kFieldCity);
  EXPECT_EQ(doc->GetBaseData().fastFindEntry, 1);
}

TEST_F(DatabaseDocument, TheNameDialogShowsTheProposalAndTakesTheTypedName) {
  QWBaseDialogs dialogs;
  Str255 name;
  StdToP("Untitled 2", name);
  for (char c : std::string("Friends")) Headless().PostKey(UInt8(c), 0);
  Headless().PostKey(kReturnChar, kVKReturn);
  EXPECT_TRUE(dialogs.AskNewDatabaseName(name));
  EXPECT_EQ(PToStd(name), "Friends") << "the proposal was selected, so typing replaced it";
  Headless().PostKey(kEscapeChar, kVKEscape);
  EXPECT_FALSE(dialogs.AskNewDatabaseName(name));
}

// ---- Opening ----

TEST_F(DatabaseDocument, AFileThatIsNoDatabaseIsRefusedUnchanged) {
  struct Case {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"short.dbl", "a few words of a text file\n"},
      {"long.dbl", std::string(7000, 'x')},  // long enough to hold a block, but not one
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The temporary stream is destroyed at the end of this statement, so the bytes are on disk and
    // the file is closed before OpenAt reads it.
    std::ofstream(dir / c.name, std::ios::binary) << c.bytes;
    EXPECT_FALSE(OpenAt(dir / c.name));
    EXPECT_EQ(testsupport::ReadFileText(dir / c.name), c.bytes);
  }
}

TEST_F(DatabaseDocument, ReopeningShowsTheRowShownAtClosing) {
  ASSERT_TRUE(MakeNew());
  // The Shift-Return after each name opens a blank record for the next one. After Clark there are
  // therefore four rows, the last of them blank, and reopening drops that one.
  for (const char* name : {"Adams", "Baker", "Clark"}) {
    AddNamed(name);
    Key(kReturnChar, true);
  }
  doc->GoOn(1, true, true);  // unsorted: the rows in the order they were added
  EXPECT_EQ(Shown(), "Baker");
  Reopen();
  EXPECT_EQ(Shown(), "Baker");
  EXPECT_EQ(Rows(), (LastNames{"Adams", "Baker", "Clark"})) << "the blank entry record is gone";
}

TEST_F(DatabaseDocument, ADamagedFileIsRepairedWithEveryRecord) {
  ASSERT_TRUE(MakeNew());
  for (const char* name : {"Adams", "Baker", "Clark"}) {
    AddNamed(name);
    Key(kReturnChar, true);
  }
  // The document must be closed before the file is damaged, or its own closing could write the
  // header over the change.
  doc.reset();
  {
    // Opening for both reading and writing keeps the contents; output mode alone would empty the
    // file. The block's end closes the stream, so the bytes are written before the reopening.
    std::fstream file(dir / "Addresses.dbl", std::ios::in | std::ios::out | std::ios::binary);
    // Four bytes of 0xFF at the very start of the file read as -1, the value that BaseConfigTest
    // below also uses for a damaged database.
    file.write("\xFF\xFF\xFF\xFF", 4);  // the damage word
  }
  HeadlessAlerts().answers = {1};  // repair
  Reopen();
  ASSERT_FALSE(HeadlessAlerts().shown.empty());
  EXPECT_NE(HeadlessAlerts().shown.back().text.find("damaged"), std::string::npos);
  EXPECT_EQ(Rows(), (LastNames{"Adams", "Baker", "Clark"}));
}

// ---- Damage found at opening ----

// Every file of a folder and its bytes, the preferences folder left out.
std::map<std::string, std::string> FolderBytes(const fs::path& folder) {
  // A map keyed by file name makes two snapshots comparable, since directory iteration has no
  // fixed order. Subfolders are skipped, so only the database files and others lying beside them
  // count.
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    files[entry.path().filename().string()] = testsupport::ReadFileText(entry.path());
  }
  return files;
}

// A database "Addresses" in `folder` made by the engine as a closed database leaves it:
// `count` records named "Name 0" on, every third with a note.
void MakeFilled(const fs::path& folder, int count) {
  CQWBase base;
  ASSERT_EQ(base.New(basetest::SpecFor(folder / "Addresses.dbl")), noErr);
  TBaseData cfg = NewBaseCfg();
  // The configuration block is written twice: here, ahead of the first record, and again after the
  // last, when BasePrefix has dealt with the prefix, so that the header agrees with the records
  // appended. Without the second writing the header would not count them.
  ASSERT_EQ(SaveBaseCfg(base.GetRefNum(), cfg), noErr);
  base.SetFirstPosition(kBaseCfgAreaSize);
  // Notes go to records 0, 3, 6 and so on, so 40 records carry 14 notes and the memo file has
  // contents that a cut can take away.
  for (int i = 0; i < count; ++i)
    basetest::AppendRecord(base,
                           {"Ann", "Name " + std::to_string(i), "1 High Street", "Springfield",
                            "IL", "62701", i % 3 == 0 ? "a note" : ""},
                           false);
  base.BasePrefix(0, cfg.prefix);
  ASSERT_EQ(SaveBaseCfg(base.GetRefNum(), cfg), noErr);
  base.Close(true, false);
}

// Where the image after the first `n` ends in a records file.
std::uintmax_t ImagesEnd(const fs::path& records, int n) {
  // Walks the images one by one, as their sizes differ. A size is kRecordMinSize, plus the
  // big-endian word at offset 4, plus the length bytes from offset 8, one for each field. With 10
  // in the word and lengths adding up to 40, an image takes kRecordMinSize + 50 bytes. For n = 0
  // the result is the start of the records. The file must hold at least `n` whole images, as
  // nothing here checks the end.
  const std::string b = testsupport::ReadFileText(records);
  std::uintmax_t at = kBaseCfgAreaSize;
  for (int i = 0; i < n; ++i) {
    const auto* p = reinterpret_cast<const UInt8*>(b.data() + at);
    std::uintmax_t size = kRecordMinSize + std::uintmax_t(be::GetS32(p + 4));
    for (int f = 0; f < kBaseFieldCount; ++f) size += p[8 + f];
    at += size;
  }
  return at;
}

// One way to damage a filled database. `damage` is a plain function pointer, so the lambdas in the
// table cannot capture anything and get the folder as their argument.
struct DamageCase {
  const char* name;
  void (*damage)(const fs::path& folder);
  const char* said;  // part of the message
};

// Each damaged set gives the message before anything is written: declined, every file stays
// as it was; agreed, the salvage keeps what can be read and the next opening finds the
// header and the files agree.
TEST_F(DatabaseDocument, ADatabaseThatDisagreesWithItsHeaderSaysSoAndWaitsForConsent) {
  const DamageCase cases[] = {
      {"cut inside a record",
       [](const fs::path& f) {
         // The file ends 30 bytes into the 21st image, so 20 whole records remain while the header
         // still counts 40.
         fs::resize_file(f / "Addresses.dbl", ImagesEnd(f / "Addresses.dbl", 20) + 30);
       },
       "its header counts 40 records, but the file holds 20 readable records"},
      {"cut between two records",
       [](const fs::path& f) {
         // Here the file ends exactly after the 20th image. No record is broken, so only the
         // header's count gives the loss away.
         fs::resize_file(f / "Addresses.dbl", ImagesEnd(f / "Addresses.dbl", 20));
       },
       "its header counts 40 records, but the file holds 20 readable records"},
      {"header counts overwritten",
       [](const fs::path& f) {
         std::fstream file(f / "Addresses.dbl", std::ios::in | std::ios::out | std::ios::binary);
         // Overwrites the four bytes at offset 20 with big-endian 0x00003039, which is 3 x 4096 +
         // 57 = 12,345, the count the message must quote. The length is given because the bytes
         // begin with zeros.
         file.seekp(20);
         file.write("\x00\x00\x30\x39", 4);
       },
       "its header counts 12,345 records, but the file holds 40 readable records"},
      {"memo file cut", [](const fs::path& f) { fs::resize_file(f / "Addresses.mbl", 64); },
       "to a note or picture past the end of the memo file"},
  };
  for (const DamageCase& c : cases) {
    SCOPED_TRACE(c.name);
    doc.reset();
    // Each round starts from a fresh set: the document is closed first, then all files of the
    // previous round are removed, so that no repaired file mixes with the newly filled ones.
    BaseFileSet(basetest::SpecFor(dir / "Addresses.dbl")).Delete();
    MakeFilled(dir.path(), 40);
    c.damage(dir.path());
    // Taken after the damage, so the comparison below asks whether the damaged files were left
    // exactly as found.
    const auto before = FolderBytes(dir.path());

    HeadlessAlerts().shown.clear();
    HeadlessAlerts().answers = {2};  // Cancel
    EXPECT_FALSE(OpenAt(dir / "Addresses.dbl"));
    ASSERT_EQ(HeadlessAlerts().shown.size(), 1u);
    EXPECT_EQ(HeadlessAlerts().shown[0].alertId, CQWBaseDoc::kDamagedFilesAlert);
    EXPECT_NE(HeadlessAlerts().shown[0].text.find(c.said), std::string::npos)
        << HeadlessAlerts().shown[0].text;
    EXPECT_NE(HeadlessAlerts().shown[0].text.find("Addresses.dbl"), std::string::npos);
    EXPECT_EQ(host->database, nullptr);
    // Comparing inside EXPECT_TRUE keeps a failure from printing the bytes of every file.
    EXPECT_TRUE(FolderBytes(dir.path()) == before) << "declined: the files stay as they were";

    HeadlessAlerts().shown.clear();
    HeadlessAlerts().answers = {1};  // Repair
    ASSERT_TRUE(OpenAt(dir / "Addresses.dbl"));
    // The rows are noted right after the repair and compared again after the next opening. The cut
    // files can give back only the 20 whole records of 40, which sets the lower limit.
    const LastNames rows = Named();
    ASSERT_GE(rows.size(), 20u);
    EXPECT_EQ(rows.front(), "Name 0");
    doc.reset();
    HeadlessAlerts().shown.clear();
    ASSERT_TRUE(OpenAt(dir / "Addresses.dbl"));
    // The text after << is evaluated only when the check fails, that is when an alert was shown,
    // so shown[0] is never read from an empty list. The same holds for the similar checks below.
    EXPECT_TRUE(HeadlessAlerts().shown.empty()) << HeadlessAlerts().shown[0].text;
    EXPECT_EQ(Named(), rows);
  }
}

// Deleting enough records packs the files at closing; the packed file's header counts what
// it holds, so it opens without a word, as does a database closed after a session.
TEST_F(DatabaseDocument, APackedDatabaseOpensWithoutAMessage) {
  MakeFilled(dir.path(), 130);
  ASSERT_TRUE(OpenAt(dir / "Addresses.dbl"));
  for (int i = 0; i < 110; ++i) {
    // Going back to row 0 each time deletes the first remaining record. After 110 passes, 20 of
    // the 130 are left.
    doc->GoOn(0, true, true);
    doc->DeleteRecord(false, false);
  }
  doc.reset();
  // ImagesEnd with 0 gives the size of the area before the records, so the limit allows 6,000
  // bytes of records, or 300 for each of the 20 kept.
  ASSERT_LT(fs::file_size(dir / "Addresses.dbl"), ImagesEnd(dir / "Addresses.dbl", 0) + 30 * 200);
  HeadlessAlerts().shown.clear();
  ASSERT_TRUE(OpenAt(dir / "Addresses.dbl"));
  EXPECT_TRUE(HeadlessAlerts().shown.empty()) << HeadlessAlerts().shown[0].text;
  EXPECT_EQ(Named().size(), 20u);
}

// A small file system of its own that a test fills up; skipped where none can be mounted.
class FullDisk : public DatabaseDocument {
 protected:
  void SetUp() override {
    DatabaseDocument::SetUp();
    disk = dir / "disk";
    fs::create_directory(disk);
    // Mounting needs rights that the test may lack. The skip returns before `mounted` is set, and
    // TearDown, which still runs after a skip, then leaves out the unmounting.
    if (std::system(
            ("mount -t tmpfs -o size=2m tmpfs '" + disk.string() + "' 2>/dev/null").c_str()) != 0)
      GTEST_SKIP() << "no tmpfs can be mounted here";
    mounted = true;
  }
  void TearDown() override {
    // The base class closes the document first; a file system with open files on it refuses to be
    // unmounted.
    DatabaseDocument::TearDown();
    if (mounted) std::system(("umount '" + disk.string() + "'").c_str());
  }
  // Writes a filler file until the disk refuses another byte.
  void Fill() {
    // Whole blocks fill the disk quickly, then single bytes use up what is left. Each write is
    // flushed, as a full disk would otherwise go unnoticed in the stream's buffer. The clear()
    // between the loops is needed because a stream that has failed ignores further writes.
    std::ofstream filler(disk / "filler", std::ios::binary);
    const std::string block(4096, 'x');
    while (filler.write(block.data(), std::streamsize(block.size())) && filler.flush()) {}
    filler.clear();
    for (int i = 0; i < 4096 && filler.put('x') && filler.flush(); ++i) {}
  }
  fs::path disk;
  bool mounted = false;
};

// On a full disk a new record is refused and the files stay as they were, through the closing
// too; opening there shows the records or says why it cannot.
TEST_F(FullDisk, ARefusedNewRecordAndTheClosingLeaveEveryFileAsItWas) {
  MakeFilled(disk, 200);
  ASSERT_TRUE(OpenAt(disk / "Addresses.dbl"));
  ASSERT_EQ(Named().size(), 200u);
  Fill();
  // The filler is no part of the database, so it is left out of both snapshots; `Now` must leave
  // out the same two names as `before`, or the maps could not be equal.
  auto before = FolderBytes(disk);
  before.erase("filler");
  before.erase("Addresses.idx");  // the index is made afresh at every opening
  auto Now = [&] {
    auto files = FolderBytes(disk);
    files.erase("filler");
    files.erase("Addresses.idx");
    return files;
  };
  const std::string shown = Shown();
  HeadlessAlerts().shown.clear();
  Key(kReturnChar, true);  // New Record: its blank record finds no room
  EXPECT_FALSE(HeadlessAlerts().shown.empty()) << "the full disk is reported";
  EXPECT_EQ(Shown(), shown) << "the record shown before is shown again, not blanked";
  EXPECT_TRUE(Now() == before) << "the refused new record changed a file";
  doc.reset();
  EXPECT_TRUE(Now() == before) << "the closing changed a file";

  // Opening on the full disk shows the records or says why it cannot; never an empty list.
  HeadlessAlerts().shown.clear();
  // Both outcomes are allowed, since whether the index finds room depends on the disk. What is
  // fixed is that success shows all 200 records, failure gives the index alert, and neither
  // changes a file.
  if (OpenAt(disk / "Addresses.dbl")) {
    EXPECT_EQ(Named().size(), 200u);
    doc.reset();
  } else {
    ASSERT_FALSE(HeadlessAlerts().shown.empty());
    EXPECT_EQ(HeadlessAlerts().shown.back().alertId, CQWBaseDoc::kNoIndexRoomAlert);
  }
  EXPECT_TRUE(Now() == before) << "opening on the full disk changed a file";

  // With room again the database must open without an alert, which shows that the refused steps
  // left no damage mark or wrong count behind.
  fs::remove(disk / "filler");
  HeadlessAlerts().shown.clear();
  ASSERT_TRUE(OpenAt(disk / "Addresses.dbl"));
  EXPECT_TRUE(HeadlessAlerts().shown.empty()) << HeadlessAlerts().shown[0].text;
  EXPECT_EQ(Named().size(), 200u);
}

// ---- Save As ----

TEST_F(DatabaseDocument, SaveAsCopiesPendingRecordsAndContinuesOnTheCopy) {
  ASSERT_TRUE(MakeNew());
  AddNamed("Adams");
  Key(kReturnChar, true);
  doc->GoOn(0, true, true);
  Type(kFieldLastName, "Adamz");  // no longer: stored in place, waiting in the engine's cache
  Key(kReturnChar);
  // The name is given without an extension, and the copy still becomes Copy.dbl with Copy.mbl
  // beside it. From here on `doc` works on the copy, so FileNames reads that file; its second,
  // blank row is the entry record.
  ASSERT_TRUE(doc->DoAESave(basetest::SpecFor(dir / "Copy")));
  EXPECT_TRUE(fs::exists(dir / "Copy.dbl"));
  EXPECT_TRUE(fs::exists(dir / "Copy.mbl"));
  EXPECT_EQ(FSSpecToPath(doc->GetSpec()), dir / "Copy.dbl");
  EXPECT_EQ(FileNames(), (LastNames{"Adamz", ""}));
  Str255 title;
  doc->GetDescriptor(title);
  EXPECT_EQ(PToStd(title), "Copy.dbl");
}

TEST_F(DatabaseDocument, AFailedCopyKeepsTheOldFiles) {
  ASSERT_TRUE(MakeNew());
  AddNamed("Adams");
  fs::create_directory(dir / "Copy.mbl");  // the memo file cannot take its place
  EXPECT_FALSE(doc->DoAESave(basetest::SpecFor(dir / "Copy.dbl")));
  ASSERT_FALSE(HeadlessAlerts().shown.empty());
  EXPECT_EQ(HeadlessAlerts().shown.back().alertId, 2062);
  EXPECT_EQ(FSSpecToPath(doc->GetSpec()), dir / "Addresses.dbl");
  // The document must still work on the old files after the failure, so another record is added
  // and looked for there.
  Key(kReturnChar, true);
  AddNamed("Baker");
  EXPECT_EQ(FileNames(), (LastNames{"Adams", "Baker"}));
}

// ---- Record operations and undo ----

struct RecordOperationCase {
  const char* name;
  std::vector<std::string> steps;  // "add X" types X and presses Return; others are commands
  LastNames rows;                      // the list afterwards
  std::string shown;               // the last name the editors show
  LastNames file;                      // the live records in the file
};

// googletest finds this by argument lookup and prints the case's name; without it a failure would
// show the struct as raw bytes.
void PrintTo(const RecordOperationCase& c, std::ostream* os) { *os << c.name; }

class RecordOperations : public DatabaseDocument,
                         public ::testing::WithParamInterface<RecordOperationCase> {};

TEST_P(RecordOperations, ListRecordAndFileFollowEachSequence) {
  ASSERT_TRUE(MakeNew());
  HeadlessAlerts().answers.clear();
  for (const std::string& step : GetParam().steps) {
    // rfind with position 0 is a test for the prefix: "add Baker" matches and substr(4) leaves
    // "Baker".
    if (step.rfind("add ", 0) == 0) {
      AddNamed(step.substr(4));
    } else if (step == "new") {
      Key(kReturnChar, true);
    } else if (step == "return") {
      Key(kReturnChar);
    } else if (step == "up" || step == "down" || step == "home" || step == "end") {
      Key(step == "up" ? kUpArrowChar : step == "down" ? kDownArrowChar : step == "home" ? kHomeChar : kEndChar);
    } else {
      // Any other step must be a command number; std::stol throws on a misspelled word, so the
      // test fails instead of skipping the step. Command 11 is undo and redo in one: after 13803
      // removes Clark, the first 11 brings the record back and a second removes it again.
      ASSERT_TRUE(Commander::GetTarget()->ProcessCommand(CommandT(std::stol(step)))) << step;
    }
  }
  EXPECT_EQ(Rows(), GetParam().rows);
  EXPECT_EQ(Shown(), GetParam().shown);
  EXPECT_EQ(FileNames(), GetParam().file);
}

// 13801 add, 13802 store, 13803 delete, 13804 duplicate, 13805 clear, 11 undo. The database
// is unsorted, so rows keep the order in which records were added.
INSTANTIATE_TEST_SUITE_P(
    Sequences, RecordOperations,
    ::testing::Values(
        RecordOperationCase{"store", {"add Baker"}, {"Baker"}, "Baker", {"Baker"}},
        RecordOperationCase{"new", {"add Baker", "new"}, {"Baker", ""}, "", {"Baker", ""}},
        RecordOperationCase{"newTwice", {"add Baker", "new", "new"}, {"Baker", ""}, "", {"Baker", ""}},
        RecordOperationCase{"returnUntouched", {"add Baker", "new", "return", "return"}, {"Baker", ""}, "", {"Baker", ""}},
        RecordOperationCase{"duplicate", {"add Baker", "13804"}, {"Baker", "Baker"}, "Baker", {"Baker", "Baker"}},
        RecordOperationCase{"duplicateUndo", {"add Baker", "13804", "11"}, {"Baker"}, "Baker", {"Baker"}},
        RecordOperationCase{"duplicateRedo", {"add Baker", "13804", "11", "11"}, {"Baker", "Baker"}, "Baker", {"Baker", "Baker"}},
        RecordOperationCase{"delete", {"add Baker", "new", "add Clark", "13803"}, {"Baker"}, "Baker", {"Baker"}},
        RecordOperationCase{"deleteUndo", {"add Baker", "new", "add Clark", "13803", "11"}, {"Baker", "Clark"}, "Clark", {"Baker", "Clark"}},
        RecordOperationCase{"deleteRedo", {"add Baker", "new", "add Clark", "13803", "11", "11"}, {"Baker"}, "Baker", {"Baker"}},
        RecordOperationCase{"clearStored", {"add Baker", "13805", "13802"}, {""}, "", {""}},
        RecordOperationCase{"clearUndo", {"add Baker", "13805", "11", "13802"}, {"Baker"}, "Baker", {"Baker"}},
        RecordOperationCase{"addUndo", {"add Baker", "new", "11"}, {"Baker"}, "Baker", {"Baker"}},
        RecordOperationCase{"addRedo", {"add Baker", "new", "11", "11"}, {"Baker", ""}, "", {"Baker", ""}},
        // Another record current: the undo step is given up, nothing else is deleted.
        RecordOperationCase{"duplicateHomeUndo", {"add Baker", "new", "add Clark", "13804", "home", "11"}, {"Baker", "Clark", "Clark"}, "Baker", {"Baker", "Clark", "Clark"}},
        RecordOperationCase{"duplicateUpUndo", {"add Baker", "new", "add Clark", "13804", "up", "11"}, {"Baker", "Clark", "Clark"}, "Clark", {"Baker", "Clark", "Clark"}},
        RecordOperationCase{"moves", {"add Baker", "new", "add Clark", "new", "add Adams", "home", "down", "down"}, {"Baker", "Clark", "Adams"}, "Adams", {"Baker", "Clark", "Adams"}},
        RecordOperationCase{"end", {"add Baker", "new", "add Clark", "home", "end"}, {"Baker", "Clark"}, "Clark", {"Baker", "Clark"}}),
    [](const ::testing::TestParamInfo<RecordOperationCase>& info) { return std::string(info.param.name); });

TEST_F(DatabaseDocument, UndoIsGivenUpWhenAnotherRecordBecomesCurrent) {
  ASSERT_TRUE(MakeNew());
  AddNamed("Baker");
  Key(kReturnChar, true);
  AddNamed("Clark");
  doc->DuplicateRecord();
  Str255 text;
  EXPECT_TRUE(doc->CheckUndo(text));
  EXPECT_EQ(PToStd(text), "Undo Duplicate");
  // Duplicating leaves the copy current with an undo step. Moving to another record must end that
  // step, or undo would act on a record that is no longer the one shown.
  doc->GotoRecord(-2);
  EXPECT_FALSE(doc->CheckUndo(text));
  EXPECT_EQ(PToStd(text), "Can't Undo");
}

TEST_F(DatabaseDocument, DeletingDuplicatesKeepsTheFirstOfEachGroup) {
  ASSERT_TRUE(MakeNew());
  // Three groups of one last name: two copies of Adams, three of Baker/Kim with one that
  // differs in its first name, one Clark.
  const std::pair<const char*, const char*> people[] = {
      {"Adams", "Ann"}, {"Baker", "Kim"}, {"Adams", "Ann"}, {"Clark", "Lee"},
      {"Baker", "Kim"}, {"Baker", "Kit"}, {"Baker", "Kim"}};
  for (auto [last, first] : people) {
    // The first name goes in before AddNamed, whose Return stores the record; typed afterwards it
    // would not be part of that store.
    Type(kFieldFirstName, first);
    AddNamed(last);
    Key(kReturnChar, true);
  }
  // Seven stored records and the blank one make eight rows. The second Adams and Kim's second and
  // third Baker go, which leaves five; Kit's Baker stays because its first name differs.
  doc->DeleteAllDuplicateRecord();
  // Unsorted, the list keeps the order of adding: Kim's first Baker, then Kit's.
  EXPECT_EQ(FileNames(), (LastNames{"Adams", "Baker", "Clark", "Baker", ""}));
  EXPECT_EQ(Rows(), (LastNames{"Adams", "Baker", "Clark", "Baker", ""}));
}

TEST_F(DatabaseDocument, DeletingAllRecordsEmptiesListAndFile) {
  ASSERT_TRUE(MakeNew());
  for (const char* name : {"Adams", "Baker"}) {
    AddNamed(name);
    Key(kReturnChar, true);
  }
  HeadlessAlerts().answers = {2};  // Cancel
  doc->DeleteAllRecords();
  // Declining leaves both stored records and the blank entry record, three rows. Agreeing below
  // removes the blank one too, so the list becomes truly empty.
  EXPECT_EQ(Rows().size(), 3u);
  HeadlessAlerts().answers = {1};
  doc->DeleteAllRecords();
  EXPECT_EQ(Rows(), LastNames{});
  EXPECT_EQ(FileNames(), LastNames{});
  EXPECT_EQ(Shown(), "");
}

// ---- Commands ----

TEST_F(DatabaseDocument, CommandsThatChangeRecordsAreDisabledDuringAPresort) {
  ASSERT_TRUE(MakeNew());
  AddNamed("Adams");
  // `enabled` is the state without a presort, `presorted` whether the command stays enabled during
  // one. Command 13801 (true, false) is on and then off, 6 (true, true) is on both times, and 5 is
  // off both times.
  struct Case {
    CommandT command;
    bool enabled, presorted;
  } cases[] = {
      {5, false, false},     {6, true, true},       {9, false, false},
      {13801, true, false},  {13802, true, false},  {13803, true, false},
      {13804, true, false},  {13805, true, false},  {13816, true, false},
      {13817, true, false},  {13830, true, false},  {12910, true, false},
      {12911, true, false},  {12917, true, false},  {13813, true, true},
      {13809, true, true},   {23801, true, true},
  };
  for (bool presort : {false, true}) {
    doc->GetBaseData().sort.mailSort = presort ? 1 : 0;
    for (const Case& c : cases) {
      // The output variables are set afresh for each command, so a status left from the one before
      // cannot pass for an answer.
      Boolean enabled = false, usesMark = false;
      UInt16 mark = 0;
      Str255 name = {0};
      doc->FindCommandStatus(c.command, enabled, usesMark, mark, name);
      EXPECT_EQ(bool(enabled), c.enabled && (!presort || c.presorted))
          << "command " << c.command << (presort ? " during a presort" : "");
    }
  }
  HeadlessAlerts().shown.clear();
  Type(kFieldLastName, "x");
  // Storing is also refused when called directly, not only through the disabled command, and must
  // say so in exactly one alert.
  doc->StoreRecord(true);
  ASSERT_EQ(HeadlessAlerts().shown.size(), 1u);
  EXPECT_NE(HeadlessAlerts().shown[0].text.find("presort"), std::string::npos);
  doc->GetBaseData().sort.mailSort = 0;
}

TEST_F(DatabaseDocument, CommandWIsNotHandled) {
  ASSERT_TRUE(MakeNew());
  for (char c : {'W', 'w'}) {
    EventRecord event{};
    event.what = keyDown;
    event.message = UInt8(c);
    event.modifiers = cmdKey;
    // False means that the document did not take the key, which leaves it to the other handlers.
    EXPECT_FALSE(doc->HandleKeyPress(event)) << c;
  }
}

TEST_F(DatabaseDocument, FastFindUnnamedMessagesAndTheSortPopUpKeepTheirRules) {
  ASSERT_TRUE(MakeNew());
  AddNamed("Adams");
  Key(kReturnChar, true);  // the blank entry record current
  auto enabled = [&](CommandT command) {
    Boolean on = false, usesMark = false;
    UInt16 mark = 0;
    Str255 name = {0};
    doc->FindCommandStatus(command, on, usesMark, mark, name);
    return bool(on);
  };
  // Command 13815 needs two things at once: the blank entry record current and the fast-find entry
  // option off. The checks below take away one condition at a time.
  EXPECT_TRUE(enabled(13815));
  doc->GetBaseData().fastFindEntry = 1;
  EXPECT_FALSE(enabled(13815)) << "the fast-find entry option on";
  doc->GetBaseData().fastFindEntry = 0;
  Key(kHomeChar);
  ASSERT_EQ(Shown(), "Adams");
  EXPECT_FALSE(enabled(13815)) << "a stored record current";

  // Messages the table does not name: from 2830 on they mark the record changed.
  struct Case {
    MessageT message;
    bool changes;
  } cases[] = {{2829, false}, {1000, false}, {2835, true}, {FourCC("TbNt"), true}};
  for (const Case& c : cases) {
    // Showing the record again clears the changed mark; without this a case that sets it would
    // carry over into the next one.
    Key(kHomeChar);  // shown again, unchanged
    ASSERT_FALSE(doc->IsChanged());
    doc->ListenToMessage(c.message, nullptr);
    EXPECT_EQ(doc->IsChanged(), c.changes) << c.message;
  }
  Key(kHomeChar);

  // The palette's sort pop-up: item 1 drops every sort field and ends a presort, item 2 asks
  // for the presort's mode.
  doc->GetBaseData().sort.fields = {kFieldCity, kFieldLastName, -1};
  doc->GetBaseData().sort.mailSort = 1;
  SInt32 item = 1;
  doc->ObeyCommand(30024, &item);
  // The parentheses around the array are needed because the macro would otherwise split its
  // arguments at the commas inside the braces.
  EXPECT_EQ(doc->GetBaseData().sort.fields, (std::array<SInt32, 3>{-1, -1, -1}));
  EXPECT_EQ(doc->GetBaseData().sort.mailSort, 0);
  item = 2;
  doc->ObeyCommand(30024, &item);
  EXPECT_EQ(host->bulkAsked, 1);
}

TEST(FindModes, TheLatestModeIsTheHighestDigit) {
  // `word` keeps the modes as decimal digits, the latest in front. Choosing a mode removes its old
  // digit and puts it first: 132 with mode 2 becomes 13, then 213. A mode already in front changes
  // nothing, so 12 with 1 stays 12, and 0 means no mode yet.
  struct Case {
    SInt32 word, mode, made;
  } cases[] = {{21, 1, 12}, {321, 1, 132}, {0, 3, 3}, {12, 1, 12}, {1, 2, 21}, {132, 2, 213}};
  for (const Case& c : cases) EXPECT_EQ(CQWBaseDoc::MakeFindAllMode(c.word, c.mode), c.made) << c.word;
  // Asked for mode 0, the function returns the front digit, or 0 for an empty word; asked for
  // another mode, it returns that mode if its digit is present and 0 if not.
  EXPECT_EQ(CQWBaseDoc::TestFindAllMode(132, 0), 1);  // the most recent
  EXPECT_EQ(CQWBaseDoc::TestFindAllMode(132, 3), 3);
  EXPECT_EQ(CQWBaseDoc::TestFindAllMode(12, 3), 0);
  EXPECT_EQ(CQWBaseDoc::TestFindAllMode(0, 0), 0);
}

// ---- Web and mail buttons ----

TEST(FieldURLs, OnlyWebAndMailAddressesOpenAndMailCannotAddHeaders) {
  struct Case {
    const char* text;
    bool mail;
    const char* url;  // "" refused
  } cases[] = {
      {"www.example.com", false, "http://www.example.com"},
      {"http://example.com/a?b=c", false, "http://example.com/a?b=c"},
      {"HTTPS://example.com", false, "HTTPS://example.com"},
      {"example.com:8080/x", false, "http://example.com:8080/x"},
      {"file:///etc/passwd", false, ""},
      {"javascript:alert(1)", false, ""},
      {"ftp://example.com", false, ""},
      {"two words", false, ""},
      {"www.example.org/caf\xC3\xA9", false, "http://www.example.org/caf%C3%A9"},  // UTF-8 é
      {"https://b\xC3\xBC" "cher.example/", false, "https://b%C3%BCcher.example/"},
      {"zoe@example.com", true, "mailto:zoe@example.com"},
      {"mailto:zoe@example.com", true, "mailto:zoe@example.com"},
      {"zoe@example.com?attach=/etc/passwd&cc=x@y", true,
       "mailto:zoe@example.com%3Fattach%3D%2Fetc%2Fpasswd%26cc%3Dx@y"},
      {"file:///etc/passwd", true, ""},
      {"javascript:ann@x", true, ""},
      {"mailto:javascript:ann@x", true, ""},
      {"", true, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(CQWBaseDoc::FieldURL(c.text, c.mail), c.url) << c.text;
}

TEST_F(DatabaseDocument, TheButtonsOpenTheStoredAddressOrShowAlert128) {
  std::vector<std::string> opened;
  // The opener collects the addresses instead of starting a browser or mail program, and returns
  // noErr so that the document takes each opening as successful.
  urls_testing::SetOpener([&](const std::string& uri) {
    opened.push_back(uri);
    return noErr;
  });
  ASSERT_TRUE(MakeNew());
  Type(kFieldWWW, "example.com");
  auto* web = doc->GetView()->FindPane<Control>(CQWBaseDoc::kWebButton);
  ASSERT_TRUE(web);
  EXPECT_TRUE(web->IsEnabled());
  web->SimulateHotSpotClick(1);
  Type(kFieldEMail, "a@b.c?subject=x");
  doc->GetView()->FindPane<Control>(CQWBaseDoc::kMailButton)->SimulateHotSpotClick(1);
  EXPECT_EQ(opened, (LastNames{"http://example.com", "mailto:a@b.c%3Fsubject%3Dx"}));
  HeadlessAlerts().shown.clear();
  doc->GotoRecord(-2);
  Editor(kFieldWWW)->SelectAll();
  Type(kFieldWWW, "file:///etc/passwd");
  web->SimulateHotSpotClick(1);
  // The count is still two, so the refused address never reached the opener; the alert is the only
  // effect of the click.
  EXPECT_EQ(opened.size(), 2u);
  ASSERT_EQ(HeadlessAlerts().shown.size(), 1u);
  EXPECT_EQ(HeadlessAlerts().shown[0].alertId, 128);
  EXPECT_NE(HeadlessAlerts().shown[0].text.find("The URL is not valid"), std::string::npos);
  // The opener refers to the local vector, so it has to be removed before the vector goes out of
  // scope.
  urls_testing::SetOpener(nullptr);
}

TEST(BaseConfigTest, EachBlockGetsItsAnswerAndItsMessages) {
  // Results: 0 is usable as it is, 1 refused, 2 to be repaired, 3 the answer for version 17. A
  // damaged block depends on the warning's answer: item 1 gives 2, item 2 gives 1. Version 16
  // shows two messages, and their order counts.
  struct Case {
    const char* name;
    SInt32 version, damaged;
    OSType type;
    short answer;                // the warning's item
    short result;                // with messages
    std::vector<short> messages; // items of STR# 900 shown
  } cases[] = {
      {"usable", 18, 0, kBaseFileType, 1, 0, {}},
      {"foreign", 18, 0, FourCC("TEXT"), 1, 1, {2}},
      {"damagedRepair", 18, -1, kBaseFileType, 1, 2, {26}},
      {"damagedRefused", 18, -1, kBaseFileType, 2, 1, {26}},
      {"version17", 17, 0, kBaseFileType, 1, 3, {}},
      {"version16", 16, 0, kBaseFileType, 1, 1, {3, 30}},
      {"version19", 19, 0, kBaseFileType, 1, 1, {30}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TBaseData cfg;
    DefaultBaseCfg(cfg, false);
    cfg.prefix.version = c.version;
    cfg.prefix.damaged = c.damaged;
    cfg.prefix.fileType = c.type;
    HeadlessAlerts().shown.clear();
    HeadlessAlerts().answers = {c.answer};
    EXPECT_EQ(CQWBaseDoc::TestBaseCfg(cfg, true), c.result);
    std::vector<std::string> expected, shown;
    for (short item : c.messages) {
      Str255 text;
      // The expected texts are read from the same string list as the alerts', so rewording a
      // message does not break the test.
      GetIndString(text, 900, item);
      expected.push_back(PToStd(text));
    }
    for (const AlertRequest& alert : HeadlessAlerts().shown) shown.push_back(alert.text);
    EXPECT_EQ(shown, expected);
    // An answer that no alert has taken, as in the usable case, must not stay behind. Without
    // messages nobody can be asked, so every result other than 0 becomes 1, version 17 and the
    // repairable block included.
    HeadlessAlerts().answers.clear();
    EXPECT_EQ(CQWBaseDoc::TestBaseCfg(cfg, false), c.result == 0 ? 0 : 1) << "without messages";
  }
}

TEST(BaseConfigWrite, AnyWriteErrorIsMinusOne) {
  TBaseData cfg;
  DefaultBaseCfg(cfg, false);
  // 9999 is no open file's reference number, so the write fails, and the caller sees -1 and not
  // the File Manager's own error code.
  EXPECT_EQ(CQWBaseDoc::SaveBaseCfg(SInt16(9999), cfg), -1);
}

}  // namespace
