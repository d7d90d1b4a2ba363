// The program with its real database document and dialogs, headless, driven as a person drives
// it: the mode pop-up, menu items chosen by their text, keys, clicks on the record buttons and
// on the dialogs' panes, the file choosers answered from their script. The Records menu is in
// the bar exactly while the database window shows; records typed and added reach the file;
// find, sort, export, report and import work from the menus; an unreadable import says so.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "addressbook/AddressBookClasses.h"
#include "addressbook/AppBaseDocument.h"
#include "addressbook/CFindAll.h"
#include "addressbook/CImportDB.h"
#include "addressbook/CQWBaseDoc.h"
#include "addressbook/CQWBaseWnd.h"
#include "addressbook/CQWBrowser.h"
#include "addressbook/CReportDB.h"
#include "addressbook/CSortCrit.h"
#include "addressbook/exchange/LineReader.h"
#include "app/CTesseApp.h"
#include "app/CTesseAppWnd.h"
#include "app/DatabaseMenu.h"
#include "database/FieldCatalogue.h"
#include "framework/AlertPresenter.h"
#include "framework/Control.h"
#include "framework/EditableText.h"
#include "framework/Periodical.h"
#include "framework/Scroller.h"
#include "framework/Window.h"
#include "platform/Clock.h"
#include "platform/Events.h"
#include "platform/HeadlessWindowSystem.h"
#include "platform/MacRoman.h"
#include "platform/Menus.h"
#include "platform/NativeDialogs.h"
#include "platform/QuickDraw.h"
#include "platform/Scrap.h"
#include "support/StartedProgramTest.h"
#include "support/TestSupport.h"
#include "tools/CSimplePalette.h"
#include "tools/CTools.h"

namespace {

namespace fs = std::filesystem;
using testsupport::ScopedEnvFolder;

constexpr SInt16 kFileMenu = 129;

Point MenuMiddleOf(const Pane& pane) {
  Rect frame;
  pane.CalcPortFrameRect(frame);
  Point middle{SInt16((frame.top + frame.bottom) / 2), SInt16((frame.left + frame.right) / 2)};
  pane.GetWindow()->PortToGlobalPoint(middle);
  return middle;
}

std::string MenuFileText(const fs::path& file) {
  const std::vector<uint8_t> bytes = testsupport::ReadFileBytes(file);
  return std::string(bytes.begin(), bytes.end());
}

void MenuType(const std::string& text) {
  for (char c : text) {
    if (c == '\t')
      Headless().PostKey(kTabChar, kVKTab);
    else if (c == '\r')
      Headless().PostKey(kReturnChar, kVKReturn);
    else
      Headless().PostKey(UInt8(c), 0);
  }
}

// Answers a modal dialog while it runs: once a window of class D shows, `answer` posts the
// clicks and keys a person would give it.
template <class D>
class MenuDialogAnswer : public Periodical {
 public:
  explicit MenuDialogAnswer(std::function<void(Window&)> answer) : answer_(std::move(answer)) {
    StartRepeating();
  }
  void SpendTime(const EventRecord&) override {
    for (Window* w : Window::GetWindowList()) {
      if (!dynamic_cast<D*>(w) || !w->IsVisible() || !seen_.insert(w->GetSerial()).second) continue;
      ++answered;
      answer_(*w);
    }
  }
  int answered = 0;

 private:
  std::function<void(Window&)> answer_;
  std::set<UInt32> seen_;
};

class DatabaseMenu : public testsupport::StartedProgramTest<> {
 protected:
  void SetUp() override {
    StartedProgramTest::SetUp();
    HeadlessDialogs().fileDialogAnswers.clear();
    Start(kMenuBar | kStartUp, UpperClassRegistrars{&RegisterAllQWClasses});
    RunPosted();
  }
  void TearDown() override {
    app.reset();
    AppBaseDocument::sStarter = nullptr;
    SetDatabaseDialogs(nullptr);
    StartedProgramTest::TearDown();
  }
  CQWBaseDoc* Doc() { return dynamic_cast<CQWBaseDoc*>(app->GetBaseDocument()); }
  void ChooseMode(SInt32 mode) {
    Headless().popUpAnswers.push_back(mode);
    Headless().PostClick(MenuMiddleOf(*MainWindow().FindPaneByID(FourCC("BtPc"))));
    RunPosted();
  }
  // The item of a menu in the bar with that text; 0 when there is none.
  static SInt16 ItemOf(SInt16 menuID, const std::string& text) {
    MenuHandle menu = GetMenuHandle(menuID);
    for (SInt16 item = 1; menu && item <= CountMenuItems(menu); ++item)
      if (menu->items[size_t(item - 1)].text == Utf8ToMacRoman(text)) return item;
    return 0;
  }
  // Chooses the item as a person does, in the menu as it opens, then `typed` (dialogs that
  // open take it).
  void Choose(SInt16 menuID, const std::string& text, const std::string& typed = "") {
    UpdateMenus();
    const SInt16 item = ItemOf(menuID, text);
    ASSERT_NE(item, 0) << text;
    EXPECT_TRUE(IsMenuItemEnabled(GetMenuHandle(menuID), item)) << text;
    Headless().PostMenuChoice(menuID, item);
    MenuType(typed);
    RunPosted();
  }
  // File > New Database in source view, named in its dialog.
  void NewDatabase(const std::string& name) {
    ChooseMode(CTesseAppWnd::kSourceValue);
    Choose(kFileMenu, "New Database", name + "\r");
    ASSERT_TRUE(Doc());
  }
  void ClickViewPane(PaneIDT id) {
    Pane* pane = Doc()->GetView()->FindPaneByID(id);
    ASSERT_TRUE(pane) << id;
    Headless().PostClick(MenuMiddleOf(*pane));
    RunPosted();
  }
  // A click on the record list's row of the record with that last name.
  void ClickListRow(const std::string& lastName) {
    CQWBase& base = *Doc()->GetBase();
    SInt32 found = -1;
    base.Curr2Browser(false);
    for (SInt32 row = 0; row < base.GetNumRecords() && found < 0; ++row) {
      base.Read_n(row, false, false);
      Str255 value;
      base.Current().GetField(kFieldLastName, value);
      if (MacRomanToUtf8(PToStd(value)) == lastName) found = row;
    }
    base.Curr2Browser(true);
    ASSERT_GE(found, 0) << lastName;
    Pane& list = *Doc()->GetView()->FindPaneByID(CQWBaseDoc::kListID);
    Rect frame;
    list.CalcPortFrameRect(frame);
    Point pt{SInt16(frame.top + found * 16 + 8), SInt16(frame.left + 20)};
    list.GetWindow()->PortToGlobalPoint(pt);
    Headless().PostClick(pt);
    RunPosted();
  }
  // The record count in the main window's information panel.
  std::string ShownCount() {
    Str255 text;
    MainWindow().FindPaneByID(FourCC("Tx17"))->GetDescriptor(text);
    return PToStd(text);
  }
  // The last names of the records listed, in list order, the blank entry record left out.
  std::vector<std::string> ListedLastNames() {
    CQWBase& base = *Doc()->GetBase();
    std::vector<std::string> names;
    base.Curr2Browser(false);
    for (SInt32 row = 0; row < base.GetNumRecords(); ++row) {
      base.Read_n(row, false, false);
      Str255 value;
      base.Current().GetField(kFieldLastName, value);
      if (value[0]) names.push_back(MacRomanToUtf8(PToStd(value)));
    }
    base.Curr2Browser(true);
    return names;
  }
  std::vector<SInt16> AlertsShown() {
    std::vector<SInt16> ids;
    for (const auto& shown : HeadlessAlerts().shown) ids.push_back(shown.alertId);
    return ids;
  }
  fs::path Databases() { return dir / "data" / "moravella-labels" / "Databases"; }

  ScopedEnvFolder cache{"XDG_CACHE_HOME", dir / "cache"};
};

bool MenuInBar(SInt16 menuID) {
  const std::vector<MenuHandle>& bar = GetMenuBarMenus();
  return std::any_of(bar.begin(), bar.end(), [&](MenuHandle m) { return m->id == menuID; });
}

TEST_F(DatabaseMenu, TheRecordsMenuIsInTheBarExactlyWhileTheDatabaseWindowShows) {
  EXPECT_FALSE(MenuInBar(kDatabaseMenuID)) << "label view";
  ChooseMode(CTesseAppWnd::kSourceValue);
  EXPECT_FALSE(MenuInBar(kDatabaseMenuID)) << "source view without a database";
  NewDatabase("Office");
  ASSERT_TRUE(MenuInBar(kDatabaseMenuID));
  // Before the Window menu.
  const std::vector<MenuHandle>& bar = GetMenuBarMenus();
  const auto at = [&](SInt16 id) {
    return std::find_if(bar.begin(), bar.end(), [&](MenuHandle m) { return m->id == id; });
  };
  EXPECT_EQ(at(kDatabaseMenuID) + 1, at(CTesseApp::kWindowMenuID));
  ChooseMode(CTesseAppWnd::kLabelValue);
  EXPECT_FALSE(MenuInBar(kDatabaseMenuID)) << "label view with the database open";
  ChooseMode(CTesseAppWnd::kSourceValue);
  EXPECT_TRUE(MenuInBar(kDatabaseMenuID));
  Choose(kFileMenu, "Close");
  EXPECT_FALSE(Doc());
  EXPECT_FALSE(MenuInBar(kDatabaseMenuID)) << "closed";
}

TEST_F(DatabaseMenu, EveryItemSendsACommandTheDocumentObeysAndFollowsItsStatus) {
  NewDatabase("Office");
  const std::span<const CQWBaseDoc::CommandEntry> obeyed = CQWBaseDoc::Commands();
  MenuHandle menu = GetMenuHandle(kDatabaseMenuID);
  ASSERT_TRUE(menu);
  for (const MenuItemInfo& item : menu->items) {
    if (item.IsSeparator()) continue;
    EXPECT_TRUE(std::any_of(obeyed.begin(), obeyed.end(),
                            [&](const auto& entry) { return entry.command == item.command; }))
        << item.text << " sends " << item.command;
  }
  // The File menu's import reaches the database's import.
  EXPECT_EQ(MenuItemCommand(kFileMenu, ItemOf(kFileMenu, "Import Database...")), 12910);
  // Status: Fast Find waits for the fast-find option to be off on a blank entry record (it is);
  // Show All Records is checked while no find mode is in force; Undo names nothing yet.
  UpdateMenus();
  EXPECT_TRUE(IsMenuItemEnabled(menu, ItemOf(kDatabaseMenuID, "Fast Find")));
  UInt16 mark = noMark;
  GetItemMark(menu, ItemOf(kDatabaseMenuID, "Show All Records"), &mark);
  EXPECT_EQ(mark, checkMark);
  // Typed, stored and followed by a new record: Undo names the new record.
  MenuType("Zora\tMercer\r");
  RunPosted();
  Choose(kDatabaseMenuID, "New Record");
  UpdateMenus();
  Str255 text;
  GetMenuItemText(menu, 8, text);
  EXPECT_EQ(PToStd(text), "Undo New Record");
}

// What the program shows while the database window is up sends these commands: the items of
// the menu bar's menus and their submenus, the messages of the database view's controls and
// the commands of the shown palettes' controls.
std::set<CommandT> MenuCommandsSent(View& view) {
  std::set<CommandT> sent;
  std::vector<MenuHandle> menus = GetMenuBarMenus();
  for (size_t m = 0; m < menus.size(); ++m) {
    for (SInt16 item = 1; item <= CountMenuItems(menus[m]); ++item) {
      const MenuItemInfo& info = menus[m]->items[size_t(item - 1)];
      sent.insert(MenuItemCommand(menus[m]->id, item));
      if (MenuHandle sub = info.submenu ? GetMenu(info.submenu) : nullptr) menus.push_back(sub);
    }
  }
  std::vector<Pane*> panes{&view};
  for (size_t i = 0; i < panes.size(); ++i) {
    if (auto* control = dynamic_cast<Control*>(panes[i])) sent.insert(control->GetValueMessage());
    if (auto* inner = dynamic_cast<View*>(panes[i]))
      for (Pane* sub : inner->GetSubPanes()) panes.push_back(sub);
  }
  for (SInt32 index = 0; index < CTools::CountTools(); ++index) {
    TTools tool;
    if (!CTools::FindToolFromIndex(index, &tool) || !tool.view || !tool.view->IsVisible()) continue;
    for (const TPaletteControl& control : CTools::ControlsOf(tool)) sent.insert(control.command);
  }
  return sent;
}

TEST_F(DatabaseMenu, EveryCommandTheDocumentObeysIsSentByAMenuItemOrAControl) {
  NewDatabase("Office");
  const std::set<CommandT> sent = MenuCommandsSent(*Doc()->GetView());
  for (const CQWBaseDoc::CommandEntry& entry : CQWBaseDoc::Commands())
    EXPECT_TRUE(sent.count(entry.command)) << "nothing sends " << entry.command;
  // The list-field menu's items come through its pop-up on the database bar (30027).
  EXPECT_TRUE(sent.count(30027));
}

// A database holds no resources and its files' names tell their kinds, so making one, filling
// it and closing it leaves no "._" companion beside its files; a person's own file that merely
// looks like one is left as it was.
TEST_F(DatabaseMenu, ANewDatabaseLeavesNoCompanionFilesBesideItsOwn) {
  fs::create_directories(Databases());
  testsupport::WriteFileBytes(Databases() / "._Office.dbl", {'m', 'i', 'n', 'e'});
  NewDatabase("Office");
  MenuType("Zora\tMercer");
  RunPosted();
  Choose(kDatabaseMenuID, "New Record");
  RunPosted();
  app.reset();
  std::set<std::string> companions;
  for (const auto& entry : fs::directory_iterator(Databases()))
    if (entry.path().filename().string().starts_with("._"))
      companions.insert(entry.path().filename().string());
  EXPECT_TRUE(fs::exists(Databases() / "Office.dbl"));
  EXPECT_TRUE(fs::exists(Databases() / "Office.mbl"));
  EXPECT_EQ(companions, std::set<std::string>{"._Office.dbl"}) << "the person's own file alone";
  EXPECT_EQ(MenuFileText(Databases() / "._Office.dbl"), "mine");
}

TEST_F(DatabaseMenu, RecordsMadeByMenuAndButtonsAreFoundSortedExportedAndReported) {
  NewDatabase("Office");
  MenuType("Zora\tMercer");
  RunPosted();
  Choose(kDatabaseMenuID, "New Record");
  MenuType("Quill\tAbbott");
  RunPosted();
  ClickViewPane(13816);  // the New Record button
  MenuType("Ada\tLane");
  RunPosted();
  ClickViewPane(13816);
  // Unsorted, the list keeps the order they were added in.
  EXPECT_EQ(ListedLastNames(), (std::vector<std::string>{"Mercer", "Abbott", "Lane"}));
  // The main window counts the blank entry record the last click started too.
  EXPECT_EQ(ShownCount(), "4");
  // Lane chosen in the list, the Delete button asks (alert 1032, answered Delete) and deletes it.
  ClickListRow("Lane");
  HeadlessAlerts().answers = {1};
  ClickViewPane(13803);
  EXPECT_EQ(AlertsShown(), std::vector<SInt16>{1032});
  EXPECT_EQ(ListedLastNames(), (std::vector<std::string>{"Mercer", "Abbott"}));
  EXPECT_EQ(ShownCount(), "3");
  // Undo brings it back, Delete Record from the menu takes it again; the count follows both.
  Choose(kDatabaseMenuID, "Undo Delete");
  EXPECT_EQ(ShownCount(), "4");
  ClickListRow("Lane");
  HeadlessAlerts().answers = {1};
  Choose(kDatabaseMenuID, "Delete Record…");
  EXPECT_EQ(ShownCount(), "3");

  // Find: the find window's Last Name text, then its Find All button.
  Choose(kDatabaseMenuID, "Find…");
  ASSERT_TRUE(CQWBaseDoc::itsFindDialog);
  Window& find = *dynamic_cast<Window*>(CQWBaseDoc::itsFindDialog);
  Headless().PostClick(MenuMiddleOf(*find.FindPaneByID(2805)));
  MenuType("abb");
  Headless().PostClick(MenuMiddleOf(*find.FindPaneByID(5)));
  RunPosted();
  EXPECT_EQ(ListedLastNames(), std::vector<std::string>{"Abbott"});
  // The find window closed, the menu is the database's again.
  Headless().PostCloseBox(find.GetSerial());
  RunPosted();
  EXPECT_FALSE(CQWBaseDoc::itsFindDialog);
  Choose(kDatabaseMenuID, "Show All Records");
  EXPECT_EQ(ListedLastNames(), (std::vector<std::string>{"Mercer", "Abbott"}));

  // Sort: Last Name (item 2 + its place 4 in the sort order) ascending, then OK.
  MenuDialogAnswer<CSortCrit> sort([](Window& w) {
    Headless().popUpAnswers.push_back(SInt32(2011) << 16 | 6);
    Headless().PostClick(MenuMiddleOf(*w.FindPaneByID(2011)));
    MenuType("\r");
  });
  Choose(kDatabaseMenuID, "Sort…");
  EXPECT_EQ(sort.answered, 1);
  EXPECT_EQ(ListedLastNames(), (std::vector<std::string>{"Abbott", "Mercer"}));

  // Export as vCard (the chooser's second format) into a file.
  const fs::path cards = dir / "people.vcf";
  HeadlessDialogs().fileDialogAnswers.push_back({{2}, {true, cards}});
  Choose(kDatabaseMenuID, "Export…");
  const std::string exported = MenuFileText(cards);
  EXPECT_NE(exported.find("N:Mercer;Zora"), std::string::npos) << exported;
  EXPECT_NE(exported.find("N:Abbott;Quill"), std::string::npos) << exported;

  // Report: the report dialog's OK, then its file.
  const fs::path report = dir / "report.txt";
  MenuDialogAnswer<CReportDB> reportDialog([](Window&) { MenuType("\r"); });
  HeadlessDialogs().fileDialogAnswers.push_back({{}, {true, report}});
  Choose(kDatabaseMenuID, "Report…");
  EXPECT_EQ(reportDialog.answered, 1);
  const std::string reported = MenuFileText(report);
  EXPECT_LT(reported.find("Abbott"), reported.find("Mercer")) << reported;

  // The records are in the file: closed and opened again, the database lists them.
  Choose(kFileMenu, "Close");
  FSSpec office;
  ASSERT_EQ(FSMakeFSSpecFromPath(Databases() / "Office.dbl", &office), noErr);
  app->OpenDocument(office);
  ASSERT_TRUE(Doc());
  std::vector<std::string> names = ListedLastNames();
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"Abbott", "Mercer"}));
}

TEST_F(DatabaseMenu, ImportsFromTheMenusReadEachFormatAndSayWhatTheyCouldNotRead) {
  const struct {
    const char* file;
    const char* content;
    const char* menuItem;  // of the File menu, else of the Records menu
    bool fileMenu;
    std::vector<std::string> lastNames;  // of the records imported, sorted
    std::vector<SInt16> alerts;
  } cases[] = {
      // Columns in the import order: Date, Salutation, FirstName, LastName.
      {"people.csv",
       ",,Ann,Adams\r\n,,Bo,Baker\r\n",
       "Import Database...",
       true,
       {"Adams", "Baker"},
       {}},
      {"people.vcf",
       "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Cole;Cy;;;\r\nFN:Cy Cole\r\nEND:VCARD\r\n",
       "Import…",
       false,
       {"Cole"},
       {}},
      {"people.ldif",
       "version: 1\n\ndn: cn=Di Dunn\ncn: Di Dunn\nsn: Dunn\ngivenName: Di\n",
       "Import…",
       false,
       {"Dunn"},
       {}},
      // LDIF without its version line is no LDIF: nothing is imported, and the alert says so.
      {"broken.ldif", "dn: cn=Ed Eads\nsn: Eads\n", "Import…", false, {}, {1033}},
      // A .vcf file of no card at all.
      {"notes.vcf", "just some notes\r\n", "Import…", false, {}, {1033}},
      // The second card is cut short by the file's end: named, skipped, and counted.
      {"cut.vcf",
       "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Fox;Flo;;;\r\nEND:VCARD\r\nBEGIN:VCARD\r\nN:Gray;Gus;;;"
       "\r\n",
       "Import…",
       false,
       {"Fox"},
       {1035, 1034}},
      // The file ends on a card's first line.
      {"begun.vcf",
       "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Hale;Hu;;;\r\nEND:VCARD\r\nBEGIN:VCARD\r\n",
       "Import…",
       false,
       {"Hale"},
       {1035, 1034}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    NewDatabase(std::string("In ") + c.file);
    const fs::path file = dir / c.file;
    std::ofstream(file, std::ios::binary) << c.content;
    HeadlessAlerts().shown.clear();
    HeadlessDialogs().fileDialogAnswers.push_back({{}, {true, file}});
    // Delimited text asks for its columns: OK takes the import order.
    MenuDialogAnswer<CImportDB> columns([](Window&) { MenuType("\r"); });
    Choose(c.fileMenu ? kFileMenu : kDatabaseMenuID, c.menuItem);
    std::vector<std::string> names = ListedLastNames();
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, c.lastNames);
    EXPECT_EQ(AlertsShown(), c.alerts);
    if (!c.alerts.empty()) {
      EXPECT_NE(HeadlessAlerts().shown.back().text.find(c.file), std::string::npos)
          << HeadlessAlerts().shown.back().text;
    }
    Choose(kFileMenu, "Close");
  }
}

std::string Utf16WithMark(std::u16string_view text) {
  std::string out = "\xFF\xFE";
  for (char16_t u : text) out += std::string{char(u & 0xFF), char(u >> 8)};
  return out;
}

// Each import into a new database: the people it brings (the blank starting record filled by
// the first), and what it says, naming the line and problem of a bad file. A person answers
// the first question with `answer`.
TEST_F(DatabaseMenu, ImportsSayWhatTheyDidAndLoseNothing) {
  std::string noise(4096, '\0');
  for (size_t i = 0; i < noise.size(); ++i) noise[i] = char((i * 7919 + 13) % 251);
  const std::string bigPhoto =
      "version: 1\n\ndn: cn=Al Ames\ncn: Al Ames\nsn: Ames\n\n"
      "dn: cn=Big Bee\ncn: Big Bee\nsn: Bee\njpegPhoto:: " +
      std::string(kMaxExchangeLine + 16, 'A') + "\n\ndn: cn=Cy Cole\ncn: Cy Cole\nsn: Cole\n";
  const struct {
    const char* file;
    std::string content;
    short answer;
    std::vector<std::string> people;  // "First Last" of every record, sorted
    std::vector<SInt16> alerts;
    const char* said;       // in the first alert's text
    const char* last = "";  // in the last one's
  } cases[] = {
      {"header.csv",
       "First Name,Last Name,City\r\nAnn,Adams,Avon\r\nBo,Baker,Bath\r\n",
       1,
       {"Ann Adams", "Bo Baker"},
       {},
       ""},
      {"open-quote.csv",
       "FirstName,LastName\nAnn,\"Adams\nBo,Baker\nCy,Cole\n",
       1,
       {"Bo Baker", "Cy Cole"},
       {1035, 1034},
       "Line 2 of",
       ": 2 records imported; 1 record that could not"},
      {"open-quote-stopped.csv",
       "FirstName,LastName\nAnn,\"Adams\nBo,Baker\nCy,Cole\n",
       2,
       {" "},
       {1035},
       "never closed"},
      {"extra.txt",
       "FirstName;LastName\nAnn;Adams\nBo;Baker;Bath\n",
       1,
       {"Ann Adams"},
       {1035, 1034},
       "Line 3 of"},
      {"empty.csv", "", 1, {" "}, {1037}, "empty.csv"},
      {"noise.csv", noise, 1, {" "}, {1036}, "not text"},
      {"utf16.csv",
       Utf16WithMark(u"FirstName,LastName\r\nZo\u00EB,S\u00FC\u00DF"
                     "ebier\r\n"),
       1,
       {"Zoë Süßebier"},
       {},
       ""},
      {"latin1.csv",
       "FirstName,LastName\nZo\xEB,S\xFC\xDF"
       "ebier\n",
       1,
       {"Zoë Süßebier"},
       {},
       ""},
      {"card.vcf",
       "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Cole;Cy;;;\r\nFN:Cy Cole\r\nEND:VCARD\r\n",
       1,
       {"Cy Cole"},
       {},
       ""},
      {"photo.ldif", bigPhoto, 1, {"Al Ames", "Cy Cole"}, {1035, 1034}, "too big"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    NewDatabase(std::string("Into ") + c.file);
    const fs::path file = dir / c.file;
    std::ofstream(file, std::ios::binary) << c.content;
    HeadlessAlerts().shown.clear();
    HeadlessAlerts().answers = {c.answer};
    HeadlessDialogs().fileDialogAnswers.push_back({{}, {true, file}});
    MenuDialogAnswer<CImportDB> columns([](Window&) { MenuType("\r"); });
    Choose(kDatabaseMenuID, "Import…");
    CQWBase& base = *Doc()->GetBase();
    std::vector<std::string> people;
    base.Curr2Browser(false);
    for (SInt32 row = 0; row < base.GetNumRecords(); ++row) {
      base.Read_n(row, false, false);
      Str255 first, last;
      base.Current().GetField(kFieldFirstName, first);
      base.Current().GetField(kFieldLastName, last);
      people.push_back(MacRomanToUtf8(PToStd(first)) + " " + MacRomanToUtf8(PToStd(last)));
    }
    base.Curr2Browser(true);
    std::sort(people.begin(), people.end());
    EXPECT_EQ(people, c.people);
    EXPECT_EQ(AlertsShown(), c.alerts);
    if (!c.alerts.empty()) {
      const std::string& text = HeadlessAlerts().shown.front().text;
      EXPECT_NE(text.find(c.said), std::string::npos) << text;
      const std::string& last = HeadlessAlerts().shown.back().text;
      EXPECT_NE(last.find(c.last), std::string::npos) << last;
    }
    HeadlessAlerts().answers.clear();
    Choose(kFileMenu, "Close");
  }
}

// The header row is recognised again under the separator the person picks in the import
// dialog: split by tabs, "FirstName;LastName" names no field, so it comes in as a record.
TEST_F(DatabaseMenu, ASeparatorChosenInTheDialogDecidesTheHeaderAnew) {
  NewDatabase("Tabs");
  const fs::path file = dir / "semicolons.txt";
  std::ofstream(file, std::ios::binary) << "FirstName;LastName\nAnn;Adams\n";
  HeadlessDialogs().fileDialogAnswers.push_back({{}, {true, file}});
  MenuDialogAnswer<CImportDB> tabs([](Window& dialog) {
    Headless().popUpAnswers.push_back(SInt32(4100) << 16 | 3);  // Tab
    Headless().PostClick(MenuMiddleOf(*dialog.FindPaneByID(CImportDB::kDelimiter)));
    MenuType("\r");
  });
  Choose(kDatabaseMenuID, "Import…");
  EXPECT_EQ(tabs.answered, 1);
  EXPECT_EQ(Doc()->GetBase()->GetNumRecords(), 2);
}

// A refused import leaves the database as it was: a bad file stopped at its question, and a
// file of no text.
TEST_F(DatabaseMenu, ARefusedImportChangesNothing) {
  NewDatabase("Kept");
  MenuType("Zora\tMercer");
  RunPosted();
  ClickViewPane(13816);  // the New Record button stores her
  const fs::path bad = dir / "bad.csv";
  std::ofstream(bad, std::ios::binary) << "FirstName,LastName\nAnn,Adams,x\nBo,Baker\n";
  const fs::path noise = dir / "noise.txt";
  std::ofstream(noise, std::ios::binary) << std::string("\x01\x02\x00\x9F\x10", 5);
  const SInt32 before = Doc()->GetBase()->GetNumRecords();
  for (const fs::path& file : {bad, noise}) {
    SCOPED_TRACE(file.filename().string());
    HeadlessAlerts().shown.clear();
    HeadlessAlerts().answers = {2};  // Stop
    HeadlessDialogs().fileDialogAnswers.push_back({{}, {true, file}});
    MenuDialogAnswer<CImportDB> columns([](Window&) { MenuType("\r"); });
    Choose(kDatabaseMenuID, "Import…");
    EXPECT_EQ(AlertsShown().size(), 1u);
    EXPECT_EQ(Doc()->GetBase()->GetNumRecords(), before);
    EXPECT_EQ(ListedLastNames(), std::vector<std::string>{"Mercer"});
  }
  HeadlessAlerts().answers.clear();
}

// The database bar's find field: Return searches on from the current record for the next one
// holding the typed text anywhere (30023), where typing alone finds by the list field.
// The keys come at once, as from a fast typist: the find each key starts leaves the keys after
// it waiting.
// The mouse wheel over the record list scrolls it, 15 pixels a line toward the person, within
// its rows, redraws it and moves its scroll bar with it; Shift turns the wheel sideways, only
// where the list is wider than its pane.
TEST_F(DatabaseMenu, TheWheelScrollsTheRecordList) {
  NewDatabase("Wheel");
  const fs::path file = dir / "many.csv";
  {
    std::ofstream out(file, std::ios::binary);
    for (int i = 0; i < 80; ++i) out << ",,F" << i << ",Name" << 100 + i << "\r\n";
  }
  HeadlessDialogs().fileDialogAnswers.push_back({{}, {true, file}});
  MenuDialogAnswer<CImportDB> columns([](Window&) { MenuType("\r"); });
  Choose(kFileMenu, "Import Database...");
  ASSERT_EQ(Doc()->GetBase()->GetNumRecords(), 80);
  auto* list = dynamic_cast<CQWBrowser*>(Doc()->GetView()->FindPaneByID(CQWBaseDoc::kListID));
  ASSERT_TRUE(list);
  ScrollBar* bar = dynamic_cast<Scroller*>(list->GetSuperView())->GetVerticalBar();
  ASSERT_TRUE(bar);
  // The list as the window shows it: the left part of its first rows, text included.
  auto shown = [&] {
    Rect frame;
    list->CalcPortFrameRect(frame);
    GrafPtr saved;
    GetPort(&saved);
    SetPort(MainWindow().GetWindowPort());
    SetOrigin(0, 0);
    std::vector<UInt16> pixels;
    for (SInt16 v = 0; v < 64; ++v)
      for (SInt16 h = 2; h < 60; h += 2) {
        RGBColor c;
        GetCPixel(SInt16(frame.left + h), SInt16(frame.top + v), &c);
        pixels.push_back(c.red);
      }
    SetPort(saved);
    return pixels;
  };
  const std::vector<UInt16> top = shown();
  const Point over = MenuMiddleOf(*list);
  Headless().PostWheel(over, 3);
  RunPosted();
  EXPECT_EQ(list->GetScrollPosition().v, 45);  // its fourth row shows first
  EXPECT_EQ(bar->GetValue(), 45);
  const std::vector<UInt16> scrolled = shown();
  EXPECT_NE(scrolled, top);
  MainWindow().Refresh();
  MainWindow().UpdatePort();
  EXPECT_EQ(shown(), scrolled);  // what a full redraw shows
  // Never past the last rows nor above the first.
  const SInt32 last = 80 * list->GetRowHeight() - list->GetFrameSize().height;
  Headless().PostWheel(over, 1000);
  RunPosted();
  EXPECT_EQ(list->GetScrollPosition().v, last);
  EXPECT_EQ(bar->GetValue(), last);
  Headless().PostWheel(over, -1000);
  RunPosted();
  EXPECT_EQ(list->GetScrollPosition().v, 0);
  EXPECT_EQ(shown(), top);
  // Sideways: nothing while the rows fit the pane; 30 pixels once it is 40 narrower than them,
  // as the splitter makes it.
  Headless().PostWheel(over, 2, shiftKey);
  RunPosted();
  EXPECT_EQ(list->GetScrollPosition().h, 0);
  list->ResizeFrameBy(SInt16(list->GetImageSize().width - 40 - list->GetFrameSize().width), 0,
                      true);
  Headless().PostWheel(over, 2, shiftKey);
  RunPosted();
  EXPECT_EQ(list->GetScrollPosition().h, 30);
  EXPECT_EQ(list->GetScrollPosition().v, 0);
}

// Another program changes the clipboard while no menu is open, and the record field being
// typed in is the target: the Edit menu, as it opens, offers Paste exactly while the clipboard
// holds text, and Ctrl+V pastes the text copied last.
TEST_F(DatabaseMenu, TheEditMenusPasteFollowsTheClipboardChangedWhileNoMenuWasOpen) {
  constexpr SInt16 kEditMenu = 130;
  NewDatabase("Office");
  auto* field = dynamic_cast<EditableText*>(Commander::GetTarget());
  ASSERT_TRUE(field) << "typing goes to the first name field";
  const std::vector<MenuHandle>& bar = GetMenuBarMenus();
  const auto edit = std::find(bar.begin(), bar.end(), GetMenuHandle(kEditMenu));
  ASSERT_NE(edit, bar.end());
  SInt16 paste = 0;
  for (SInt16 item = 1; item <= CountMenuItems(*edit) && !paste; ++item)
    if (MenuItemCommand(kEditMenu, item) == cmd_Paste) paste = item;
  ASSERT_NE(paste, 0);
  // F10 opens the first title, Right goes on to Edit; Escape closes it.
  auto pasteAsTheMenuOpens = [&] {
    Headless().PostKey(kFunctionKeyCharCode, kVKF10);
    for (auto at = bar.begin(); at != edit; ++at) Headless().PostKey(kRightArrowChar, kVKRightArrow);
    RunPosted();
    EXPECT_EQ(Headless().OpenMenuTitle(), int(edit - bar.begin()));
    const bool enabled = IsMenuItemEnabled(*edit, paste);
    Headless().PostKey(kEscapeChar, kVKEscape);
    RunPosted();
    return enabled;
  };
  const struct {
    const char* copied;
    std::map<OSType, std::string> flavours;
    bool paste;
  } kCopies[] = {
      {"a name", {{kScrapFlavorTypeText, "Zora"}}, true},
      {"a picture alone", {{kScrapFlavorTypePicture, std::string(12, '\0')}}, false},
      {"another name", {{kScrapFlavorTypeText, "Quill"}}, true},
  };
  for (const auto& copy : kCopies) {
    SCOPED_TRACE(copy.copied);
    PutForeignScrap(copy.flavours);
    EXPECT_EQ(pasteAsTheMenuOpens(), copy.paste);
  }
  Headless().PostKey('v', 0x09, cmdKey);
  RunPosted();
  EXPECT_EQ(field->GetText(), "Quill");
}

TEST_F(DatabaseMenu, ReturnInTheFindFieldSearchesOnForTheTypedText) {
  NewDatabase("Office");
  MenuType("Zora\tMercer");
  RunPosted();
  for (const char* person : {"Ada\tAbbott", "Ada\tLane"}) {
    ClickViewPane(13816);  // the New Record button
    MenuType(person);
    RunPosted();
  }
  ClickViewPane(13816);
  Choose(kDatabaseMenuID, "First Record");
  TTools bar;
  ASSERT_TRUE(CTools::FindToolFromID(1, &bar) && bar.view && bar.view->IsVisible());
  Pane* findField = bar.view->FindPaneByID(2);
  ASSERT_TRUE(findField);
  auto current = [&] {
    Str255 value;
    Doc()->GetBase()->Current().GetField(kFieldLastName, value);
    return MacRomanToUtf8(PToStd(value));
  };
  // The field's hint text taken away, then the text typed (the mouse gone on, so that no
  // hint window opens over the bar meanwhile).
  Headless().PostClick(MenuMiddleOf(*findField));
  Headless().PostMouseMove(MenuMiddleOf(*Doc()->GetView()->FindPaneByID(CQWBaseDoc::kListID)));
  for (int i = 0; i < 8; ++i) Headless().PostKey(kBackspaceChar, kVKDelete);
  MenuType("Ada");
  RunPosted();
  Str255 typedText;
  findField->GetDescriptor(typedText);
  ASSERT_EQ(PToStd(typedText), "Ada");
  MenuType("\r");
  RunPosted();
  EXPECT_EQ(current(), "Abbott");
  MenuType("\r");
  RunPosted();
  EXPECT_EQ(current(), "Lane");
}

}  // namespace
