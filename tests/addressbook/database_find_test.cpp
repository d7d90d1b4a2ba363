// The database document's find, sort and reorganising operations over generated databases of
// 500 records with accented and mixed-case names: Tab order, fast find, find, search and
// query together, sorts against an independent sort, the presort limits, categories, user
// fields, the data-entry options reaching the next database, merging and splitting.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <functional>

#include "addressbook/CQWBaseDoc.h"
#include "addressbook/CQWBaseWnd.h"
#include "addressbook/CQWBrowser.h"
#include "addressbook/CQWEditText.h"
#include "addressbook/DatabaseDialogs.h"
#include "database/BaseProgress.h"
#include "database/BaseTestSupport.h"
#include "database/IndexFatal.h"
#include "document/DatabaseHost.h"
#include "foundation/TextCompare.h"
#include "framework/AlertPresenter.h"
#include "platform/Events.h"
#include "platform/FileFaults.h"
#include "platform/Menus.h"
#include "support/HeadlessFixture.h"
#include "support/TestDocumentHost.h"

namespace dbfind {

namespace fs = std::filesystem;

// The host and every dialog: each runner takes the next answer queued for it, or cancels.
class FindHost : public testsupport::TestDocumentHost, public DatabaseHost, public DatabaseDialogs {
 public:
  using TestDocumentHost::TestDocumentHost;
  // The document's links to a data browser have nothing to drive in these tests, so this and the
  // two calls after it do nothing or report no open databases.
  void SetDatabaseDocument(QWBaseDocument*) override {}
  std::vector<FSSpec> GetDatabases() override { return {}; }
  void UpdateDataBrowserDatabases(ConstStr255Param) override {}
  // Points the document at the test's own folder, which SetUp copies into folder. That is why a
  // database named "Addresses" is later read back as "Addresses.dbl" under dir.
  bool GetDatabasesFolder(FSSpec* spec) override {
    return FSMakeFSSpecFromPath(folder, spec) == noErr;
  }
  // Answers with the name MakeWith has just stored, so a test chooses the file of a new database
  // without a dialog. The answer is yes even when a file of that name exists.
  bool AskNewDatabaseName(Str255 ioName) override {
    StdToP(name, ioName);
    return true;
  }
  MessageT DlogSortCrit(Commander&, TBaseSort& sort) override { return Take(sorts, sort); }
  MessageT DialogBulkMail(Commander&, SInt32& mode) override { return Take(bulk, mode); }
  // A queued query is a function that edits the find data in place, so the parts it leaves alone
  // keep what the document passed in. An empty queue cancels before the data is touched.
  MessageT DlogQuery(Commander&, TFindData& find, SInt32, const CategoryNames&,
                     CategorySelection&) override {
    if (queries.empty()) return kDialogCancel;
    queries.front()(find);
    queries.pop_front();
    return kDialogOK;
  }
  MessageT DlogViewCtg(Commander&, const CategoryNames&, CategorySelection& s) override {
    return Take(views, s);
  }
  // Copies the boxes numbered from 1 to kCategoryCount and leaves element 0 as the document passed
  // it. The title is kept even when the answer is a cancel.
  MessageT DlogSetCtg(Commander&, ConstStr255Param title, const CategoryNames&,
                      CategorySelection& s) override {
    setTitle = PToStd(title);
    if (sets.empty()) return kDialogCancel;
    for (int i = 1; i <= kCategoryCount; ++i) s[size_t(i)] = sets.front()[size_t(i)];
    sets.pop_front();
    return kDialogOK;
  }
  MessageT DialogUserFields(Commander&, UserFieldNames& names) override {
    return Take(userFields, names);
  }
  MessageT DialogUserCategories(Commander&, CategoryNames& names) override {
    return Take(categoryNames, names);
  }
  // Works like the query runner: the queued function changes the document's own block, so a test
  // names just the options it wants to differ.
  MessageT DialogDataEntryOptions(Commander&, TBaseData& cfg) override {
    if (options.empty()) return kDialogCancel;
    options.front()(cfg);
    options.pop_front();
    return kDialogOK;
  }
  // Takes its answer from the same queue as SaveFile. A test that both opens and saves must queue
  // the files in the order the document asks for them.
  MessageT ChooseFile(ConstStr255Param, const std::vector<OSType>&, bool, FSSpec& s) override {
    return Take(files, s);
  }
  MessageT SaveFile(ConstStr255Param, ConstStr255Param proposed, OSType, FSSpec& s) override {
    this->proposed = PToStd(proposed);
    return Take(files, s);
  }
  // Opening the window merely marks it open. What a user would have typed is placed in findWindow
  // by the test, and the document reads it through GetData once FindWindow stops returning null.
  void WindowFindAll(Commander&, Listener&, const FindTexts&, const UserFieldNames&, SInt16,
                     const CategoryNames&, const CategorySelection&, SInt32) override {
    findOpen = true;
  }
  DatabaseFindWindow* FindWindow() override { return findOpen ? &findWindow : nullptr; }
  void CloseFindWindow() override { findOpen = false; }
  void WindowSrchFlds(Commander&, Listener&, const TFindData&) override { searchOpen = true; }
  DatabaseSearchWindow* SearchWindow() override { return searchOpen ? &searchWindow : nullptr; }
  void CloseSearchWindow() override { searchOpen = false; }

  // Hands over the texts the test placed, one slot for each field at its id less one. In the
  // selection element 0 alone is on; the numbered categories, which start at 1, stay off.
  struct FindWin : DatabaseFindWindow {
    void GetData(FindTexts& out, CategorySelection& c, SInt32) override {
      out = texts;
      c = CategorySelection{1};
    }
    FindTexts texts{};
  } findWindow;
  struct SearchWin : DatabaseSearchWindow {
    void GetData(TFindData& find) override { find.searchText = text; }
    PSlot<64> text{};
  } searchWindow;

  // The queues below are consumed from the front, one entry for each dialog run. A test that wants
  // a cancel leaves the matching queue empty, and an answer that was not taken stays for the next
  // dialog of that kind.
  fs::path folder;
  std::string name = "Addresses", proposed, setTitle;
  std::deque<TBaseSort> sorts;
  std::deque<SInt32> bulk;
  std::deque<std::function<void(TFindData&)>> queries;
  std::deque<CategorySelection> views, sets;
  std::deque<UserFieldNames> userFields;
  std::deque<CategoryNames> categoryNames;
  std::deque<std::function<void(TBaseData&)>> options;
  std::deque<FSSpec> files;
  bool findOpen = false, searchOpen = false;

 private:
  // Gives the front answer to the dialog and removes it. With nothing queued it returns a cancel
  // and leaves out unchanged, so the caller's value must survive.
  template <class T>
  static MessageT Take(std::deque<T>& queue, T& out) {
    if (queue.empty()) return kDialogCancel;
    out = queue.front();
    queue.pop_front();
    return kDialogOK;
  }
};

// Every alert is recorded and answered with its first item.
class RecordedAlerts : public AlertPresenter {
 public:
  // Identifier and text are stored in step, so entry i of shown and entry i of texts belong to the
  // same alert. Item 1 is the answer whatever the alert asks, so a test can't take another branch
  // through this presenter.
  short Present(const AlertRequest& request) override {
    shown.push_back(request.alertId);
    texts.push_back(request.text);
    return 1;
  }
  std::vector<short> shown;
  std::vector<std::string> texts;
};

// The progress windows opened, by total.
class RecordedProgress : public BaseWindows {
 public:
  // Only the total is kept, since that is what shows how many records an operation meant to pass
  // over. Reports of the count reached are dropped.
  void OpenProgress(ConstStr255Param, ConstStr255Param, SInt32 total) override {
    totals.push_back(total);
  }
  void ShowProgressCount(SInt32) override {}
  void CloseProgress() override {}
  void OpenBusy(short) override {}
  void CloseBusy() override {}
  // Reports that the user has not asked to stop, so long operations run to their end.
  bool CommandPeriod() override { return false; }
  std::vector<SInt32> totals;
};

template <size_t N>
void PutSlot(PSlot<N>& slot, const std::string& macRoman) {
  // Builds a Pascal string: the length in byte 0, the characters after it, zeros to the end.
  // "smith" becomes 5 followed by five letters. Text longer than N - 1 bytes is cut there, so a
  // slot of 64 holds 63 characters. Clearing first removes the tail of a longer text left from an
  // earlier find.
  slot.fill(0);
  slot[0] = UInt8(std::min(macRoman.size(), N - 1));
  std::memcpy(&slot[1], macRoman.data(), slot[0]);
}

// One generated person; texts in Mac Roman.
struct Person {
  // The order of the members matters, because some tests fill a Person by position: last, first,
  // company, city, note, picture, categories, user field 3.
  std::string last, first, company, city, note, picture;
  // Category n is bit n - 1: 0b10 is category 2, and 0b10010 is categories 2 and 5.
  SInt32 categories = 0;
  std::string user3;  // user field 3
};

// 500 people (or `count`): last names with accents and mixed case, repeated with other first
// names and companies so that sorting on more fields matters.
std::vector<Person> People(int count) {
  // The 25 names are Mac Roman bytes. Some literals are split because a hex escape takes in every
  // hex digit that follows: "\x82elik" in one piece would read the e as part of the number.
  const char* lasts[] = {"Smith",
                         "smith",
                         "Smiley",
                         "smirnov",
                         "\x83mile",  // Émile
                         "M\x9Fller",
                         "m\x9Fller",
                         "Mueller",
                         "McDonald",
                         "Mcdonald",
                         "van Dyke",
                         "Van Dyke",
                         "\x81ngstr\x9Am",
                         "\x82"
                         "elik",
                         "O'Brien",
                         "DUPONT",
                         "Dupont",
                         "Zo\x91",
                         "zeta",
                         "\x84"
                         "u\x96"
                         "ez",
                         "Abel",
                         "abbott",
                         "Brown",
                         "BROWNE",
                         "\x85zt\x9Frk"};
  const char* firsts[] = {"Ann",
                          "ann",
                          "Zo\x91",
                          "\x83lise",
                          "Bob",
                          "BOB",
                          "Carl",
                          ("\x8E"
                           "mile")};
  const char* companies[] = {"Acme", "acme", "Zenith", "\x83toile", "Bolt", ""};
  const char* cities[] = {"Paris", "Bern", "K\x9Aln", "Oslo"};
  std::vector<Person> people;
  // The lists are stepped through at different rates, so that equal last names meet different
  // first names, companies and cities. Nothing is random: the same count gives the same people,
  // and a smaller count gives the first of them.
  for (int i = 0; i < count; ++i) {
    Person p;
    p.last = lasts[size_t(i) % std::size(lasts)];
    p.first = firsts[size_t(i * 7 / 3) % std::size(firsts)];
    p.company = companies[size_t(i * 5 / 2) % std::size(companies)];
    p.city = cities[size_t(i) % std::size(cities)];
    // Multiples of 3 get category 2; the multiples of 5 that are left get 2 and 5. So 15 is in
    // category 2 alone, while 5 and 10 are in both.
    p.categories = i % 3 == 0 ? 0b10 : (i % 5 == 0 ? 0b10010 : 0);
    if (i % 9 == 0) p.note = "Note of " + std::to_string(i) + "\rsecond line";
    if (i % 13 == 0) {
      // Each picture has its own length and bytes: person 0 gets 3000 bytes, person 13 gets 3013
      // starting from value 13. Zero bytes occur among them, so a copy that stops at a zero, or
      // picks another record's picture, shows up.
      for (int b = 0; b < 3000 + i; ++b) p.picture += char((b * 31 + i) & 0xFF);
    }
    people.push_back(p);
  }
  return people;
}

// Holds one document at a time together with the host that answers its dialogs. A test makes a
// database with MakeWith, drives it by keys, commands and window messages, then compares the list
// (Rows) or, once the document is closed, the files (FileRecords) with results worked out from the
// Person values.
class DatabaseFind : public testsupport::HeadlessTest {
 protected:
  DatabaseFind() : HeadlessTest("database_window_test.r") {}

  void SetUp() override {
    HeadlessTest::SetUp();
    // Preferences go to a folder inside the test's own directory and those remembered by the
    // process are dropped. Otherwise options saved by one test, or by the user running it, would
    // become the defaults of the next database. Both must happen before a document is made.
    setenv("XDG_CONFIG_HOME", (dir / "config").c_str(), 1);
    CQWBaseDoc::ForgetBasePref();
    host = std::make_unique<FindHost>(*app, 720, 460);
    host->folder = dir.path();
    host->GetWindow()->Show();
    host->GetWindow()->Select();
    SetDatabaseDialogs(host.get());
    SetAlertPresenter(&alerts);
    SetBaseWindows(&progress);
  }
  void TearDown() override {
    // The document goes first, while the host it was made with and the hooks are still there for
    // whatever its closing calls on. The hooks are cleared before the host is destroyed, since the
    // dialogs hook points to that host.
    doc.reset();
    SetBaseWindows(nullptr);
    SetAlertPresenter(nullptr);
    SetDatabaseDialogs(nullptr);
    host.reset();
    HeadlessTest::TearDown();
  }

  // A new database holding the people, besides its blank entry record.
  void MakeWith(const std::vector<Person>& people, const std::string& name = "Addresses") {
    // Closing the former document first lets a test go on from one database to another, and puts
    // the former one's files on disk before the new one starts.
    doc.reset();
    host->name = name;
    doc = CQWBaseDoc::Make(*host, nullptr);
    ASSERT_TRUE(doc);
    CQWBase& base = *doc->GetBase();
    // The records are appended straight through the base instead of being typed, between
    // BeginAppends and EndAppends. The base's current record serves as the buffer and is erased
    // for each person, so no field carries over to the next. People(500) leaves 501 records, the
    // blank entry record included.
    base.BeginAppends();
    for (const Person& p : people) {
      CQWRecord& r = base.Current();
      r.Erase();
      basetest::SetField(r, kFieldLastName, p.last);
      basetest::SetField(r, kFieldFirstName, p.first);
      basetest::SetField(r, kFieldCompany, p.company);
      basetest::SetField(r, kFieldCity, p.city);
      // User fields are numbered in a row from kFieldUser1, so adding 2 gives the third.
      if (!p.user3.empty()) basetest::SetField(r, kFieldUser1 + 2, p.user3);
      r.SetProp(p.categories);
      SetMemo(r, kFieldNote, p.note, FourCC("TEXT"));
      SetMemo(r, kFieldImage, p.picture, FourCC("JPEG"));
      // Clears the three state flags, whatever the erase and the setters left in them, so the
      // record is stored as a finished, filled one. The other flag bits are kept.
      r.SetFlags(UInt8(r.GetFlags() & ~(kRecordGrown | kRecordChanged | kRecordEmpty)));
      ASSERT_NE(base.Append(false, false), -1);
    }
    ASSERT_EQ(base.EndAppends(), noErr);
    // The appends went round the document, so its list has to be refreshed before a test looks at
    // rows or selection.
    doc->DoRefreshBrowser(1);
  }
  static void SetMemo(CQWRecord& r, SInt32 id, const std::string& bytes, OSType type) {
    // An empty text makes no memo at all. This keeps people without a note or picture free of
    // memos, which the test on duplicates depends on.
    if (bytes.empty()) return;
    Handle h = NewHandle(Size(bytes.size()));
    std::memcpy(*h, bytes.data(), bytes.size());
    r.setMemo(id, h, id == kFieldNote ? 2 : 1, type);
    DisposeHandle(h);
  }
  static std::string Memo(CQWRecord& r, SInt32 id) {
    Handle h = r.getMemo(id, nullptr, nullptr);
    if (!h) return {};
    std::string bytes(*h, size_t(GetHandleSize(h)));
    DisposeHandle(h);
    return bytes;
  }

  // Finds the editor through the field's attributes, which hold its pane id. The field id must be
  // a valid one, as the attributes are used unchecked; a field without an editor in the window
  // gives null.
  CQWEditText* Editor(SInt32 fieldID) {
    return doc->GetView()->FindPane<CQWEditText>(PaneIDT(getBaseFieldAttr(fieldID)->editID));
  }
  CQWBrowser* List() { return doc->GetView()->FindPane<CQWBrowser>(CQWBaseDoc::kListID); }
  // Sends the key to whichever commander is the target at that moment, as a key press would go.
  // After a Tab that is another pane, so calls in a row follow the focus. Only the character is
  // filled in, with no key code.
  void Key(UInt8 ch, bool shift = false) {
    EventRecord event{};
    event.what = keyDown;
    event.message = ch;
    event.modifiers = shift ? UInt16(shiftKey) : UInt16(0);
    Commander::GetTarget()->ProcessKeyPress(event);
  }
  // Makes the editor the target, then sends one key press per byte, so anything that reacts to
  // typing runs after each character. The cast keeps Mac Roman bytes above 127 from being widened
  // as negative values.
  void Type(SInt32 fieldID, const std::string& text) {
    Commander::SwitchTarget(Editor(fieldID));
    for (char c : text) Key(UInt8(c));
  }
  // Reads the text the editor holds, not the record. During a fast find the two differ: the editor
  // may say "smi" while the current record already has the whole name.
  std::string Shown(SInt32 fieldID) {
    Str255 text;
    Editor(fieldID)->GetDescriptor(text);
    return PToStd(text);
  }
  // The picture and the note are entered through their panes, the other fields through editors.
  static constexpr PaneIDT kFindPicturePane = 110, kFindNotePane = 111;
  Commander* FieldTarget(SInt32 fieldID) {
    if (fieldID == kFieldImage || fieldID == kFieldNote)
      return doc->GetView()->FindPane<Commander>(fieldID == kFieldImage ? kFindPicturePane
                                                                        : kFindNotePane);
    return Editor(fieldID);
  }
  // The reverse of FieldTarget: the field the focus is in, or 0 when the target is no pane or is
  // neither an editor nor one of the two memo panes.
  SInt32 TargetField() {
    auto* pane = dynamic_cast<Pane*>(Commander::GetTarget());
    if (!pane) return 0;
    if (pane->GetPaneID() == kFindPicturePane) return kFieldImage;
    if (pane->GetPaneID() == kFindNotePane) return kFieldNote;
    return dynamic_cast<CQWEditText*>(pane) ? EditID2BaseFieldID(short(pane->GetPaneID())) : 0;
  }
  void Obey(CommandT command, void* param = nullptr) { doc->ObeyCommand(command, param); }

  // Per row of the list, the fields asked for, in list order.
  using Row = std::vector<std::string>;
  // Reads under whatever find, query or category view is in force, so after a find it returns just
  // the matching records.
  std::vector<Row> Rows(const std::vector<SInt32>& ids) {
    CQWBase& base = *doc->GetBase();
    // Read_n loads each row into the base's current record, which the document works with too. The
    // Curr2Browser calls before and after the loop bracket that use, so a test can read the list
    // in the middle of an entry and go on with it.
    base.Curr2Browser(false);
    std::vector<Row> rows;
    for (SInt32 row = 0; row < base.GetNumRecords(); ++row) {
      base.Read_n(row, false, false);
      Row values;
      for (SInt32 id : ids) values.push_back(basetest::Field(base.Current(), id));
      rows.push_back(values);
    }
    base.Curr2Browser(true);
    return rows;
  }
  std::vector<std::string> LastNames() {
    std::vector<std::string> names;
    for (const Row& row : Rows({kFieldLastName})) names.push_back(row[0]);
    return names;
  }

  std::unique_ptr<FindHost> host;
  std::unique_ptr<CQWBaseDoc> doc;
  RecordedAlerts alerts;
  RecordedProgress progress;
};

bool HasPrefixNoCase(const std::string& value, const std::string& prefix) {
  return value.size() >= prefix.size() &&
         CompareText(value.data(), long(prefix.size()), prefix.data(), long(prefix.size()), false,
                     false) == 0;
}

bool ContainsNoCase(const std::string& value, const std::string& needle) {
  // Compares at each place where the needle still fits. Adding the lengths, rather than
  // subtracting them, keeps the unsigned condition right when the needle is longer than the value:
  // the loop then doesn't run and the result is false.
  for (size_t at = 0; at + needle.size() <= value.size(); ++at)
    if (CompareText(value.data() + at, long(needle.size()), needle.data(), long(needle.size()),
                    false, false) == 0)
      return true;
  return false;
}

// ---- Tab order ----

TEST_F(DatabaseFind, TabWrapsThroughTheFillOrderAndNeverEntersDateOrSalutation) {
  MakeWith(People(20));
  const TBaseData& cfg = doc->GetBaseData();
  SInt32 first = 0, last = 0, places = 0;
  for (SInt32 id = 1; id <= kBaseFieldCount; ++id) {
    // The fill order is indexed by field id less one and holds the field's place. Zero or less
    // means the field is not visited, and fields without a pane in the window are passed over as
    // well. The places need not be consecutive, so the lowest and highest are searched for.
    const SInt32 order = cfg.fillOrder[size_t(id - 1)];
    if (order <= 0 || !FieldTarget(id)) continue;
    ++places;
    if (!first || order < cfg.fillOrder[size_t(first - 1)]) first = id;
    if (!last || order > cfg.fillOrder[size_t(last - 1)]) last = id;
  }
  ASSERT_GT(places, 10);
  Commander::SwitchTarget(FieldTarget(last));
  Key(kTabChar);
  EXPECT_EQ(TargetField(), first) << "Tab from the last place goes to place 1";
  Key(kTabChar, true);
  EXPECT_EQ(TargetField(), last) << "Shift-Tab from place 1 goes to the last place";

  std::vector<SInt32> visited;
  // The Shift-Tab above left the focus on the last place, so the first Tab here lands on the first
  // one. Two full rounds are recorded: the first shows the order, the second that it repeats.
  for (SInt32 step = 0; step < 2 * places; ++step) {
    Key(kTabChar);
    visited.push_back(TargetField());
  }
  for (SInt32 id : visited) {
    EXPECT_NE(id, kFieldDate);
    EXPECT_NE(id, kFieldSalutation);
  }
  // Each place once per round, in rising order.
  for (SInt32 step = 1; step < places; ++step)
    EXPECT_GT(cfg.fillOrder[size_t(visited[size_t(step)] - 1)],
              cfg.fillOrder[size_t(visited[size_t(step - 1)] - 1)]);
  EXPECT_EQ(std::vector<SInt32>(visited.begin(), visited.begin() + places),
            std::vector<SInt32>(visited.begin() + places, visited.end()));
}

// ---- Fast find ----

TEST_F(DatabaseFind, FastFindCompletesFromTheFirstMatchAndTabKeepsTheTypedPart) {
  MakeWith(People(500));
  doc->GetBaseData().fastFindEntry = 1;
  Obey(13816);  // a new entry record
  const SInt32 entryRow = doc->GetEntryRow();
  ASSERT_GE(entryRow, 0);
  Type(kFieldLastName, "smi");

  // The expected record is found by a plain walk through the list in its present order, so this
  // holds whatever the sort is. Reading the list here must leave the found record current, because
  // it is checked below.
  const std::vector<std::string> names = LastNames();
  const auto expected = std::find_if(
      names.begin(), names.end(), [](const std::string& n) { return HasPrefixNoCase(n, "smi"); });
  ASSERT_NE(expected, names.end());
  const SInt32 row = SInt32(expected - names.begin());
  EXPECT_EQ(doc->GetLastFastFind(), row);
  EXPECT_EQ(List()->GetSelectedRecord(), row);
  // The typed part stands as typed; the found value behind it is the completion.
  EXPECT_EQ(Shown(kFieldLastName), "smi");
  EXPECT_EQ(basetest::Field(doc->GetBase()->Current(), kFieldLastName), *expected);

  Key(kTabChar);
  // Tab accepts the completion but keeps the letters typed: if the record found is "Smiley", the
  // field becomes "smiley". The entry row has not moved, so what was found is a proposal and not a
  // change of record.
  EXPECT_EQ(Shown(kFieldLastName), "smi" + expected->substr(3));
  EXPECT_NE(TargetField(), kFieldLastName);
  EXPECT_EQ(doc->GetEntryRow(), entryRow);
}

TEST_F(DatabaseFind, AFastFindTextMatchingNothingKeepsTheEntryRecordWithTheTypedText) {
  MakeWith(People(500));
  doc->GetBaseData().fastFindEntry = 1;
  Obey(13816);
  const SInt32 entryRow = doc->GetEntryRow();
  Type(kFieldLastName, "qx");
  EXPECT_EQ(doc->GetLastFastFind(), -1);
  EXPECT_EQ(List()->GetSelectedRecord(), entryRow);
  EXPECT_EQ(Shown(kFieldLastName), "qx");
  // Storing it makes a record of the typed text and leaves the others as they were.
  const auto before = LastNames();
  Key(kReturnChar);
  auto after = LastNames();
  EXPECT_EQ(std::count(after.begin(), after.end(), "qx"), 1);
  EXPECT_EQ(after.size(), before.size());
}

TEST_F(DatabaseFind, StoringAfterAFastFindNeverOverwritesTheRecordFound) {
  MakeWith(People(100));
  doc->GetBaseData().fastFindEntry = 1;
  // Taken before the entry starts. With 100 people there are 101 rows, and 101 again after Return,
  // since the blank record turns into the new one.
  const auto before = Rows({kFieldLastName, kFieldFirstName, kFieldCompany, kFieldCity});
  Obey(13816);
  // At this point the record found is the base's current one. The street is then typed and Return
  // stores, which must go to the entry row; an overwrite would make one of the rows in before
  // disappear.
  Type(kFieldLastName, "Mue");
  ASSERT_NE(doc->GetLastFastFind(), -1);
  Type(kFieldStreet, "1 New Street");  // an edit outside the fast-find fields
  Key(kReturnChar);
  auto after = Rows({kFieldLastName, kFieldFirstName, kFieldCompany, kFieldCity});
  for (const Row& row : before) {
    if (row[0].empty()) continue;  // the entry record became the new one
    EXPECT_NE(std::find(after.begin(), after.end(), row), after.end()) << row[0];
  }
  EXPECT_EQ(after.size(), before.size());
}

// ---- Find, search and query ----

TEST_F(DatabaseFind, FindAllSearchAllAndQueryShowTheirIntersection) {
  const auto people = People(500);
  MakeWith(people);
  PutSlot(host->findWindow.texts[kFieldLastName - 1], "m");  // contains m, any case or accent
  Obey(13809);
  ASSERT_TRUE(host->findOpen);
  // Stands for the find window's button that lists the matches. Until this message arrives the
  // command has merely opened the window and the list is unfiltered.
  doc->ListenToMessage(FourCC("MgFA"), nullptr);
  PutSlot(host->searchWindow.text, "Acme");
  Obey(13811);
  doc->ListenToMessage(FourCC("MgSA"), nullptr);
  EXPECT_FALSE(host->searchOpen) << "search all closes the search window";
  host->queries.push_back([](TFindData& f) {
    f.queryField = kFieldCity;
    f.queryCondition = 0;  // begins with
    PutSlot(f.queryText, "K");
  });
  Obey(13812);

  // Worked out from the people alone: a last name with "m", "acme" in one of the texts, and a city
  // starting with K, which is Köln. Only a record that passes all three may be shown, so a later
  // mode that replaced an earlier one would give too many.
  std::vector<std::string> expected;
  for (const Person& p : people)
    if (ContainsNoCase(p.last, "m") &&
        (ContainsNoCase(p.last + p.first + p.company + p.city, "acme")) &&
        HasPrefixNoCase(p.city, "K"))
      expected.push_back(p.last + "/" + p.first + "/" + p.company);
  std::vector<std::string> shown;
  for (const Row& row : Rows({kFieldLastName, kFieldFirstName, kFieldCompany}))
    shown.push_back(row[0] + "/" + row[1] + "/" + row[2]);
  // Both sides are sorted because this is about which records are listed, not their order.
  std::sort(expected.begin(), expected.end());
  std::sort(shown.begin(), shown.end());
  ASSERT_FALSE(expected.empty());
  EXPECT_EQ(shown, expected);
  // The query is the most recent mode: the palette's find item and the checked command.
  EXPECT_EQ(CQWBaseDoc::TestFindAllMode(doc->GetBaseData().find.operation, 0), 3);
  Boolean enabled = false, usesMark = false;
  UInt16 mark = 0;
  Str255 name = {0};
  doc->FindCommandStatus(13812, enabled, usesMark, mark, name);
  EXPECT_EQ(mark, checkMark);
  // Drops the three conditions together, which brings back the 500 people and the blank entry
  // record.
  Obey(13813);
  EXPECT_EQ(doc->GetBase()->GetNumRecords(), 501);
}

TEST_F(DatabaseFind, FindNextAndPreviousWalkTheMatchesAndBeepPastTheLast) {
  MakeWith(People(60));
  PutSlot(host->findWindow.texts[kFieldLastName - 1], "dupont");
  Obey(13809);
  // No list of matches is asked for here, so the list still holds the whole database and these row
  // numbers are the ones FindData returns. The names repeat every 25 people, so among 60 there are
  // four that match.
  const auto names = LastNames();
  std::vector<SInt32> matches;
  for (size_t i = 0; i < names.size(); ++i)
    if (ContainsNoCase(names[i], "dupont")) matches.push_back(SInt32(i));
  ASSERT_GE(matches.size(), 2u);
  // The first argument chooses the step: 0 starts from the first match, 1 goes to the next, 2 to
  // the previous. The result is the row, or -1 when there is no match in that direction.
  EXPECT_EQ(doc->FindData(0, 0), matches[0]);
  EXPECT_EQ(doc->FindData(1, 0), matches[1]);
  EXPECT_EQ(doc->FindData(2, 0), matches[0]);
  EXPECT_EQ(doc->FindData(2, 0), -1);
  PutSlot(host->findWindow.texts[kFieldLastName - 1], "nobody");
  EXPECT_EQ(doc->FindData(0, 0), -1);
}

// ---- Sorting ----

// The order the index keeps: the fields' values one after another, each followed by a blank
// when shorter than its field, compared byte by byte with the first letter in lower case.
std::string IndependentKey(const std::vector<std::string>& values, const std::vector<SInt32>& ids) {
  // For "Acme" and "Ann" the key is "acme Ann ": a blank after each short value and a small first
  // letter. Later letters keep their case, so "BROWNE" gives "bROWNE ", which comes before "brown
  // " because a capital R is lower than a small one.
  std::string key;
  for (size_t i = 0; i < ids.size(); ++i) {
    key += values[i];
    if (SInt32(values[i].size()) < BaseFieldID2Len(ids[i])) key += ' ';
  }
  // Cut to the length an index key can have, so differences beyond it don't count. A first byte of
  // 128 or more, such as an accented capital, is left as it is.
  key = key.substr(0, size_t(kMaxKeyLength));
  if (!key.empty() && UInt8(key[0]) < 128) key[0] = char(std::tolower(UInt8(key[0])));
  return key;
}

TEST_F(DatabaseFind, SortsOnOneToThreeFieldsMatchAnIndependentSort) {
  MakeWith(People(500));
  struct Case {
    std::vector<SInt32> ids;
    SInt32 descending;
  } cases[] = {
      {{kFieldLastName}, 0},
      {{kFieldLastName}, 1},
      {{kFieldCompany, kFieldFirstName}, 0},
      {{kFieldCity, kFieldLastName, kFieldFirstName}, 1},
      {{kFieldFirstName, kFieldCompany, kFieldLastName}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.ids) + " descending " + std::to_string(c.descending));
    TBaseSort sort;
    for (size_t i = 0; i < c.ids.size(); ++i) sort.fields[i] = c.ids[i];
    sort.descending = c.descending;
    host->sorts.push_back(sort);
    Obey(13814);
    EXPECT_EQ(doc->GetBaseData().sort.fields, sort.fields);
    // The keys are built from the rows as listed and then compared with a sorted copy of
    // themselves. Comparing keys instead of records leaves records with equal keys free to stand
    // in either order. The blank entry record takes part too, with a key of blanks.
    std::vector<Row> shown = Rows(c.ids);
    std::vector<std::string> keys;
    for (const Row& row : shown) keys.push_back(IndependentKey(row, c.ids));
    std::vector<std::string> expected = keys;
    std::stable_sort(
        expected.begin(), expected.end(),
        [&](const std::string& a, const std::string& b) { return c.descending ? b < a : a < b; });
    EXPECT_EQ(keys, expected);
  }
  // Cancel keeps the order.
  const auto before = LastNames();
  Obey(13814);
  EXPECT_EQ(LastNames(), before);
  // The palette's sort pop-up sorts by one field, ascending.
  SInt32 item = FieldID2MenuItem(kFieldCity, 3, kViewSort);
  Obey(30024, &item);
  EXPECT_EQ(doc->GetBaseData().sort.fields, (std::array<SInt32, 3>{kFieldCity, -1, -1}));
}

TEST_F(DatabaseFind, ThePresortNeedsItsLeastNumberOfRecords) {
  struct Case {
    int people;  // besides the blank entry record
    SInt32 mode;
    // The limits count the blank entry record: 498 people make 499 records, one short of the 500
    // that mode 1 needs, and 499 people reach it. Mode 2 is tried in the same way on both sides of
    // 200.
    bool accepted;
  } cases[] = {{498, 1, false}, {499, 1, true}, {198, 2, false}, {199, 2, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.people + 1) + " records, mode " + std::to_string(c.mode));
    MakeWith(People(c.people), "Presort" + std::to_string(c.people));
    ASSERT_EQ(doc->GetBase()->GetNumRecords(), c.people + 1);
    alerts.texts.clear();
    host->bulk.push_back(c.mode);
    // SortBase returns 0 when the sort was made and 1 when it was refused or cancelled. After a
    // refusal mailSort must be 0, so the block doesn't claim a presort that was not done.
    EXPECT_EQ(doc->SortBase(2, 0), c.accepted ? 0 : 1);
    EXPECT_EQ(doc->GetBaseData().sort.mailSort, c.accepted ? c.mode : 0);
    if (c.accepted) {
      EXPECT_TRUE(alerts.texts.empty());
      EXPECT_EQ(doc->GetBase()->GetSortField().mailSort, c.mode);
    } else {
      ASSERT_EQ(alerts.texts.size(), 1u);
      EXPECT_NE(alerts.texts[0].find(c.mode == 1 ? "500" : "200"), std::string::npos);
    }
  }
  // Cancelling the bulk-mail dialog reports a cancel and changes nothing.
  EXPECT_EQ(doc->SortBase(2, 0), 1);
}

// ---- Categories ----

TEST_F(DatabaseFind, CategoriesAreSetClearedAndInvertedOnTheListedRecordsAndViewed) {
  const auto people = People(500);
  MakeWith(people);
  const SInt32 total = doc->GetBase()->GetNumRecords();
  // Turns category numbers into the boxes a dialog would return. Numbers start at 1 and are used
  // as the index directly, so element 0 stays off.
  auto select = [](std::initializer_list<int> categories) {
    CategorySelection s{};
    for (int n : categories) s[size_t(n)] = 1;
    return s;
  };
  auto bitsOf = [&]() {
    std::vector<SInt32> bits;
    CQWBase& base = *doc->GetBase();
    base.Curr2Browser(false);
    for (SInt32 row = 0; row < base.GetNumRecords(); ++row) {
      base.Read_n(row, false, false);
      bits.push_back(base.Current().GetProp());
    }
    base.Curr2Browser(true);
    return bits;
  };
  // Only the records listed by a find are touched.
  PutSlot(host->findWindow.texts[kFieldLastName - 1], "smith");
  Obey(13809);
  doc->ListenToMessage(FourCC("MgFA"), nullptr);
  const SInt32 listed = doc->GetBase()->GetNumRecords();
  ASSERT_GT(listed, 0);
  // Category n is bit n - 1, so 3 and 14 give 0x0004 + 0x2000 = 0x2004.
  host->sets.push_back(select({3, 14}));
  Obey(23501);
  for (SInt32 bits : bitsOf()) EXPECT_EQ(bits & 0x2004, 0x2004);
  host->sets.push_back(select({2}));
  Obey(23502);
  for (SInt32 bits : bitsOf()) EXPECT_EQ(bits & 0x2, 0);
  host->sets.push_back(select({3, 5}));
  // Read after the dialog's answer is queued but before the command runs. Categories 3 and 5 are
  // 0x04 + 0x10 = 0x14; an exclusive or with it describes the inversion for a record that had
  // either, both or none.
  const auto beforeInvert = bitsOf();
  Obey(23503);
  const auto inverted = bitsOf();
  ASSERT_EQ(inverted.size(), beforeInvert.size());
  for (size_t i = 0; i < inverted.size(); ++i) EXPECT_EQ(inverted[i], beforeInvert[i] ^ 0x14);
  host->sets.push_back(select({}));  // no box on: nothing changes
  const auto unchanged = bitsOf();
  Obey(23501);
  EXPECT_EQ(bitsOf(), unchanged);
  Obey(23501);  // Cancel
  EXPECT_EQ(bitsOf(), unchanged);

  // Viewing category 5 shows exactly the records in it: the people with bit 4 besides the
  // inverted ones.
  Obey(13813);
  ASSERT_EQ(doc->GetBase()->GetNumRecords(), total);
  host->views.push_back(select({5}));
  Obey(13806);
  SInt32 expected = 0;
  for (const Person& p : people) {
    const bool inverted = HasPrefixNoCase(p.last, "smith") && p.last.size() == 5;
    // The inverted people are in category 5 exactly if they were not before. Person 0 had category
    // 2 alone and is now in; person 25 had 2 and 5 and is now out.
    if (inverted != ((p.categories & 0x10) != 0)) ++expected;
  }
  EXPECT_EQ(doc->GetBase()->GetNumRecords(), expected);
  for (SInt32 bits : bitsOf()) EXPECT_NE(bits & 0x10, 0);
  Boolean enabled = false, usesMark = false;
  UInt16 mark = 0;
  Str255 name = {0};
  doc->FindCommandStatus(13806, enabled, usesMark, mark, name);
  EXPECT_EQ(mark, checkMark);
}

// ---- Names ----

TEST_F(DatabaseFind, RenamedUserFieldsAndCategoriesReachTheMenusAndPlaceholders) {
  MakeWith(People(10));
  // The program's menu of fields, as the menu bar holds it.
  MenuHandle menu = NewMenu(CQWBaseDoc::kListFieldMenu, reinterpret_cast<ConstStr255Param>("\0"));
  // The document reaches the menu by its id through GetMenuHandle, which finds menus in the menu
  // list. Inserting it as hierMenu puts it there without a title in the bar.
  InsertMenu(menu, hierMenu);
  UserFieldNames names{};
  // Entry 0 is user field 1 and entry 5 is user field 6. The others stay empty, and the checks
  // below look at the two that were filled.
  PutSlot(names[0], "Birthday");
  PutSlot(names[5], "Caf\x8E");
  host->userFields.push_back(names);
  Obey(13015);
  Str255 text;
  BaseFieldID2Name(kFieldUser1, text, true, true);
  EXPECT_EQ(PToStd(text), "[Birthday]");
  BaseFieldID2Name(kFieldUser6, text, false, true);
  EXPECT_EQ(PToStd(text), "Caf\x8E");
  ASSERT_EQ(GetMenuHandle(CQWBaseDoc::kListFieldMenu), menu);
  GetMenuItemText(menu, short(FieldID2MenuItem(kFieldUser1, 0, kViewSort)), text);
  EXPECT_EQ(PToStd(text), "Birthday");
  // The window's empty editors show the new names.
  for (auto [id, name] : {std::pair<PaneIDT, const char*>{2821, "Birthday"}, {2826, "Caf\x8E"}}) {
    auto* editor = doc->GetView()->FindPane<CQWEditText>(id);
    ASSERT_TRUE(editor) << id;
    editor->GetEmptyName(text);
    EXPECT_EQ(PToStd(text), name) << id;
  }

  // Starts from the names in use so that a single one differs. Entry 1 belongs to the box right
  // after the first.
  CategoryNames categories = doc->GetBaseData().categoryNames;
  PutSlot(categories[1], "Family");
  host->categoryNames.push_back(categories);
  Obey(13014);
  auto* box = doc->GetView()->FindPane<Control>(CQWBaseDoc::kFirstCategoryBox + 1);
  ASSERT_TRUE(box);
  box->GetDescriptor(text);
  EXPECT_EQ(PToStd(text), "Family");
  // No second set of names was queued, so this run cancels.
  Obey(13015);  // Cancel leaves the names
  BaseFieldID2Name(kFieldUser1, text, false, true);
  EXPECT_EQ(PToStd(text), "Birthday");
  DisposeMenu(menu);
}

TEST_F(DatabaseFind, DataEntryOptionsReachTheNextNewDatabase) {
  MakeWith(People(10));
  // Two effects are wanted from one dialog: the sort must reach the open base at once, which is
  // checked next, and the options must reach the preferences, which the second database reads.
  host->options.push_back([](TBaseData& cfg) {
    cfg.dateFormat = 1;
    cfg.fastFindEntry = 1;
    cfg.sort.fields = {kFieldCity, kFieldLastName, -1};
  });
  Obey(27);
  EXPECT_EQ(doc->GetBase()->GetSortField().fields[0], kFieldCity);
  // Cancel discards sort changes made in the block.
  doc->GetBaseData().sort.fields[0] = kFieldCompany;
  Obey(27);
  EXPECT_EQ(doc->GetBaseData().sort.fields[0], kFieldCity);

  // Without this the next database could take the options from memory, and the test would not show
  // that they were saved.
  CQWBaseDoc::ForgetBasePref();
  MakeWith({}, "Next");
  EXPECT_EQ(doc->GetBaseData().dateFormat, 1);
  EXPECT_EQ(doc->GetBaseData().fastFindEntry, 1);
  EXPECT_EQ(doc->GetBaseData().sort.fields,
            (std::array<SInt32, 3>{kFieldCity, kFieldLastName, -1}));
}

TEST_F(DatabaseFind, AFindTextOfAUserFieldIsLookedForInThatField) {
  // "pager" in user field 3 of Adams only; Baker has it in the company.
  MakeWith({{"Adams", "Ann", "", "", "", "", 0, "pager 1"},
            {"Baker", "Bo", "pager 2", "", "", "", 0, "phone"},
            {"Clark", "Cy", "", "", "", "", 0, ""}});
  // Slots are indexed by field id less one, so user field 3, with id kFieldUser1 + 2, has its text
  // in slot kFieldUser1 + 2 - 1.
  PutSlot(host->findWindow.texts[kFieldUser1 + 2 - 1], "pag");
  Obey(13809);
  doc->ListenToMessage(FourCC("MgFA"), nullptr);
  EXPECT_EQ(LastNames(), (std::vector<std::string>{"Adams"}));
}

TEST_F(DatabaseFind, RecordsThatDifferOnlyInAMemoAreNoDuplicates) {
  // Two Adams alike but for the note's link, two Bakers alike in every field, without memos.
  MakeWith({{"Adams", "Ann", "Acme", "Oslo", "a note", "", 0, ""},
            {"Adams", "Ann", "Acme", "Oslo", "a note", "", 0, ""},
            {"Baker", "Bo", "Acme", "Oslo", "", "", 0, ""},
            {"Baker", "Bo", "Acme", "Oslo", "", "", 0, ""}});
  // One Baker goes because the two are equal throughout. Both Adams stay although their notes read
  // the same, since each record has a memo of its own. The blank entry record stays too and gives
  // the empty name.
  doc->DeleteAllDuplicateRecord();
  std::vector<std::string> names = LastNames();
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"", "Adams", "Adams", "Baker"}));
}

// ---- Merging and splitting ----

// Per live record of a database file: last name, first name, note and picture, sorted.
std::vector<std::string> FileRecords(const fs::path& path, SInt32* countInBlock = nullptr) {
  // Reads through a base of its own, opened for reading, so the result comes from the file and not
  // from a document's state. Close the document under test first, or its latest changes may not be
  // in the file yet.
  CQWBase base;
  std::vector<std::string> records;
  // An unreadable file gives one line that no expected list contains, so the comparison fails with
  // a readable message instead of looking like an empty database.
  if (base.Open(basetest::SpecFor(path), fsRdPerm, 2) != noErr) return {"(unreadable)"};
  TBaseData cfg;
  ::LoadBaseCfg(base.GetRefNum(), cfg, false);
  if (countInBlock) *countInBlock = cfg.prefix.liveRecords;
  base.Setup(CategorySelection{1}, TFindData{});
  for (SInt32 row = 0; row < base.GetNumRecords(); ++row) {
    base.Read_n(row, false, false);
    CQWRecord& r = base.Current();
    Handle note = r.getMemo(kFieldNote, nullptr, nullptr);
    Handle picture = r.getMemo(kFieldImage, nullptr, nullptr);
    std::string line =
        basetest::Field(r, kFieldLastName) + "|" + basetest::Field(r, kFieldFirstName);
    // A missing memo adds an empty part, so a blank record reads "|||". The size is taken from the
    // handle, which keeps zero bytes inside a picture.
    for (Handle h : {note, picture}) {
      line += "|" + (h ? std::string(*h, size_t(GetHandleSize(h))) : std::string());
      if (h) DisposeHandle(h);
    }
    records.push_back(line);
  }
  base.Close(true, false);
  std::sort(records.begin(), records.end());
  return records;
}

// Must build its line in the same form as FileRecords, or no comparison between people and files
// can match.
std::string PersonLine(const Person& p) {
  return p.last + "|" + p.first + "|" + p.note + "|" + p.picture;
}

TEST_F(DatabaseFind, MergeAppendsTheOtherLiveRecordsWithTheirMemosByteForByte) {
  // The other database: 150 people, some deleted, one left blank.
  auto others = People(150);
  // The prefix keeps these people apart from those of the receiving database, which come from the
  // same name lists.
  for (Person& p : others) p.last = "Other " + p.last;
  MakeWith(others, "Other");
  CQWBase& otherBase = *doc->GetBase();
  std::vector<std::string> expected;
  std::vector<std::string> deleted;
  // Goes from the last row down, because a deletion moves the rows after it; the rows still to
  // come keep their numbers. Of 151 rows, 22 are visited, and the blank entry record is spared if
  // it is one of them.
  for (SInt32 row = otherBase.GetNumRecords() - 1; row >= 0; row -= 7) {
    otherBase.Read_n(row, false, true);
    if (otherBase.IsEmpty()) continue;
    deleted.push_back(basetest::Field(otherBase.Current(), kFieldLastName) + "|" +
                      basetest::Field(otherBase.Current(), kFieldFirstName));
    otherBase.Delete(true);
  }
  doc.reset();
  const fs::path otherPath = dir / "Other.dbl";
  for (const Person& p : others) {
    const std::string line = PersonLine(p);
    // First and last name together are enough to tell the 150 people apart: the last names repeat
    // every 25 people, and the first name differs at each repeat within that range.
    const std::string head = p.last + "|" + p.first;
    auto d = std::find(deleted.begin(), deleted.end(), head);
    if (d != deleted.end()) {
      deleted.erase(d);
      continue;
    }
    expected.push_back(line);
  }
  ASSERT_EQ(FileRecords(otherPath).size(), expected.size() + 1) << "the blank record is live";

  const auto mine = People(12);
  MakeWith(mine);
  for (const Person& p : mine) expected.push_back(PersonLine(p));
  // One blank line and no more: the other database's blank record must not be brought along by the
  // merge.
  expected.push_back("|||");  // this database's blank entry record
  std::sort(expected.begin(), expected.end());
  host->files.push_back(basetest::SpecFor(otherPath));
  progress.totals.clear();
  Obey(12911);
  EXPECT_EQ(doc->GetBase()->GetNumRecords(), SInt32(expected.size()));
  ASSERT_FALSE(progress.totals.empty());
  // The deleted records are included in this total, since fewer than 150 are still live.
  EXPECT_GE(progress.totals.back(), 150) << "progress counts the other database's records";
  // Closes the document so that the merged records and memos are on disk before the file is read.
  doc.reset();
  EXPECT_EQ(FileRecords(dir / "Addresses.dbl"), expected);

  // Merging a database into itself is refused.
  MakeWith({}, "Self");
  host->files.push_back(doc->GetSpec());
  // The document's own file is chosen as the other one. The result 1 means nothing was merged, and
  // the single record is the blank entry.
  EXPECT_EQ(doc->MergeDataBase(), 1);
  EXPECT_EQ(doc->GetBase()->GetNumRecords(), 1);
}

TEST_F(DatabaseFind, SplitCopiesTheListedRecordsIntoANewDatabaseWithTheirMemos) {
  const auto people = People(500);
  MakeWith(people);
  PutSlot(host->findWindow.texts[kFieldLastName - 1], "ller");  // Müller, müller, Mueller
  Obey(13809);
  doc->ListenToMessage(FourCC("MgFA"), nullptr);
  std::vector<std::string> expected;
  for (const Person& p : people)
    if (ContainsNoCase(p.last, "ller")) expected.push_back(PersonLine(p));
  std::sort(expected.begin(), expected.end());
  // Three of the 25 last names contain the text, so 60 records are listed. The blank entry record
  // doesn't match, so the new database is made without one.
  ASSERT_EQ(doc->GetBase()->GetNumRecords(), SInt32(expected.size()));

  const fs::path target = dir / "Addresses.dbl.spl";
  host->files.push_back(basetest::SpecFor(target));
  EXPECT_EQ(doc->SplitDataBase(), 0);
  EXPECT_EQ(host->proposed, "Addresses.dbl.spl");
  EXPECT_TRUE(alerts.shown.empty());
  doc.reset();
  {
    SInt16 ref = 0;
    FSSpec written = basetest::SpecFor(target);
    ASSERT_EQ(FSpOpenDF(&written, fsRdPerm, &ref), noErr);
    // The block is read directly from the file before a document opens it, because opening builds
    // the index and would change what is being checked.
    TBaseData block;
    ASSERT_NE(::LoadBaseCfg(ref, block, false), -1);
    FSClose(ref);
    // The block counts what the new file holds, so that opening it finds them agree.
    EXPECT_EQ(block.prefix.allRecords, SInt32(expected.size()));
    EXPECT_EQ(block.prefix.liveRecords, SInt32(expected.size()));
    EXPECT_EQ(block.prefix.currentRecord, 0);
    EXPECT_EQ(block.prefix.indexNotKept, 1) << "its index is built when it opens";
  }
  SInt32 counted = -1;
  EXPECT_EQ(FileRecords(target, &counted), expected);

  // Opened as a database it lists exactly those records without a word of damage, and its
  // counts then match its file.
  FSSpec spec = basetest::SpecFor(target);
  alerts.shown.clear();
  // Given a file, Make opens it instead of asking for a new name.
  doc = CQWBaseDoc::Make(*host, &spec);
  ASSERT_TRUE(doc);
  EXPECT_TRUE(alerts.shown.empty());
  EXPECT_EQ(doc->GetBase()->GetNumRecords(), SInt32(expected.size()));
  doc.reset();
  EXPECT_EQ(FileRecords(target, &counted), expected);
  EXPECT_EQ(counted, SInt32(expected.size()));
}

TEST_F(DatabaseFind, ASplitThatCannotWriteSaysSoAndNeverClaimsAWholeDatabase) {
  const auto people = People(20);
  std::vector<std::string> expected;
  for (const Person& p : people) expected.push_back(PersonLine(p));
  // No find is in force, so the blank entry record is listed and is split off with the others.
  expected.push_back("|||");
  std::sort(expected.begin(), expected.end());
  MakeWith(people);
  const fs::path target = dir / "Split.dbl";
  // Count the writes of a sound split first.
  host->files.push_back(basetest::SpecFor(target));
  filefaults::Reset();
  ASSERT_EQ(doc->SplitDataBase(), 0);
  const long writes = filefaults::Calls(filefaults::Op::write);
  ASSERT_GT(writes, 0);
  ASSERT_EQ(FileRecords(target), expected);
  // A failed write of the index ends the program by design: those points are left out.
  struct IndexEnded {};
  // The throw brings control back to the loop, where the handler would otherwise be followed by
  // the end of the program.
  SetIndexFatalHandler([](const IndexFailure&) { throw IndexEnded{}; });
  long tried = 0;
  // Fails one write per round, from the first to the last that a sound split makes, so the failure
  // passes through each stage of the work once.
  for (long k = 1; k <= writes; ++k) {
    SCOPED_TRACE("write " + std::to_string(k) + " of " + std::to_string(writes));
    fs::remove(target);
    alerts.shown.clear();
    host->files.clear();
    host->files.push_back(basetest::SpecFor(target));
    // Starts the count of calls again, so that k is counted from the start of this split and not
    // from the one before.
    filefaults::Reset();
    filefaults::FailCall(filefaults::Op::write, k, dskFulErr);
    short result = 0;
    try {
      result = doc->SplitDataBase();
    } catch (const IndexEnded&) {
      // This way out skips the reset below, and a fault left in place could hit the next round's
      // preparation.
      filefaults::Reset();
      continue;
    }
    filefaults::Reset();
    ++tried;
    // A failed write doesn't have to fail the split, so both results are allowed. What may not
    // happen is a success with records missing, or a failure without an alert.
    if (result == 0) {
      EXPECT_TRUE(alerts.shown.empty());
      EXPECT_EQ(FileRecords(target), expected) << "a split reported whole is whole";
    } else {
      EXPECT_FALSE(alerts.shown.empty()) << "a failed split says so";
    }
    // The database being split must still list everything, however the attempt ended.
    EXPECT_EQ(doc->GetBase()->GetNumRecords(), SInt32(expected.size()));
  }
  // The handler throws a type known to this test alone, so it must not stay installed for the
  // tests that follow.
  SetIndexFatalHandler(nullptr);
  // Shows that enough failures ended in a result that could be checked, and that the loop did not
  // pass merely by skipping index failures.
  EXPECT_GT(tried, 1);
}

}  // namespace dbfind

namespace dbfind {

// A split into "Addresses.spl" would make its memo file "Addresses.mbl": this database's own.
TEST_F(DatabaseFind, ASplitWhoseFilesWouldBeThisDatabasesIsRefused) {
  const auto people = People(30);
  std::vector<std::string> expected;
  for (const Person& p : people) expected.push_back(PersonLine(p));
  expected.push_back("|||");
  std::sort(expected.begin(), expected.end());
  MakeWith(people);
  host->files.push_back(basetest::SpecFor(dir / "Addresses.spl"));
  EXPECT_EQ(doc->SplitDataBase(), 1);
  EXPECT_EQ(alerts.shown.size(), 1u);
  EXPECT_FALSE(fs::exists(dir / "Addresses.spl"));
  doc.reset();
  // FileRecords compares notes and pictures as well, so damage to the memo file would show here
  // even if the records were intact.
  EXPECT_EQ(FileRecords(dir / "Addresses.dbl"), expected);
}

// "Old.spl" would be given "Old.mbl" and "Old.idx": splitting into it beside a closed
// "Old.dbl" must not overwrite that database's notes, pictures and index.
TEST_F(DatabaseFind, ASplitWhoseFilesWouldBeAnotherDatabasesIsRefused) {
  auto old = People(12);
  // Gives each person a picture, so that the memo file has contents that an overwrite would
  // change.
  for (Person& p : old) p.picture = std::string(3000, char(p.last[0]));
  MakeWith(old, "Old");
  doc.reset();
  // The files are read after the document is closed, when it has nothing left to write to them.
  const std::string records = testsupport::ReadFileText(dir / "Old.dbl"),
                    memos = testsupport::ReadFileText(dir / "Old.mbl");
  MakeWith(People(8));
  host->files.push_back(basetest::SpecFor(dir / "Old.spl"));
  EXPECT_EQ(doc->SplitDataBase(), 1);
  EXPECT_EQ(alerts.shown.size(), 1u);
  EXPECT_FALSE(fs::exists(dir / "Old.spl"));
  EXPECT_EQ(testsupport::ReadFileText(dir / "Old.dbl"), records);
  EXPECT_EQ(testsupport::ReadFileText(dir / "Old.mbl"), memos);

  // A name of its own splits.
  host->files.push_back(basetest::SpecFor(dir / "New.spl"));
  EXPECT_EQ(doc->SplitDataBase(), 0);
  EXPECT_TRUE(fs::exists(dir / "New.spl"));
  EXPECT_EQ(testsupport::ReadFileText(dir / "Old.mbl"), memos);
}

// Merging reads the other database only: its files stay byte for byte.
TEST_F(DatabaseFind, MergeLeavesTheOtherDatabaseFilesAsTheyWere) {
  auto others = People(40);
  for (Person& p : others) p.picture = std::string(20000, char(p.last[0]));
  MakeWith(others, "Other");
  CQWBase& base = *doc->GetBase();
  // Visits rows 40, 38 and so on down to 0, which deletes 21 of the 41 records and leaves 20.
  // Going down keeps the numbers of the rows still to come.
  for (SInt32 row = base.GetNumRecords() - 1; row >= 0; row -= 2) {
    base.Read_n(row, false, true);
    base.Current().clearAllMemo(true);
    base.Curr2Work();
    base.Delete(true);
  }
  doc.reset();
  const std::string records = testsupport::ReadFileText(dir / "Other.dbl"),
                    memos = testsupport::ReadFileText(dir / "Other.mbl");
  MakeWith(People(5));
  host->files.push_back(basetest::SpecFor(dir / "Other.dbl"));
  EXPECT_EQ(doc->MergeDataBase(), 0);
  // The receiving database has 5 people and its blank entry record, which makes 6. The 20 live
  // records of the other database are added to them.
  EXPECT_EQ(doc->GetBase()->GetNumRecords(), 6 + 20);
  EXPECT_EQ(testsupport::ReadFileText(dir / "Other.dbl"), records);
  EXPECT_EQ(testsupport::ReadFileText(dir / "Other.mbl"), memos);
}

}  // namespace dbfind
