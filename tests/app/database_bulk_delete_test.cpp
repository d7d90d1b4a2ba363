// Delete Duplicate Records and Delete All Records chosen from the Records menu of the program,
// headless, on a database large enough for the progress window: the window shows with its
// count, and a person's press on its Cancel button or Escape stops the walk. What was walked
// before stays deleted, the rest is untouched, and the files reopen with the same records.
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "addressbook/AddressBookClasses.h"
#include "addressbook/AppBaseDocument.h"
#include "addressbook/CQWBaseDoc.h"
#include "addressbook/DatabaseDialogs.h"
#include "app/CTesseApp.h"
#include "app/CTesseAppWnd.h"
#include "app/DatabaseMenu.h"
#include "app/ProgramWiring.h"
#include "database/BaseProgress.h"
#include "database/BaseTestSupport.h"
#include "framework/AlertPresenter.h"
#include "framework/Window.h"
#include "platform/Clock.h"
#include "platform/Events.h"
#include "platform/HeadlessWindowSystem.h"
#include "platform/MacRoman.h"
#include "platform/Menus.h"
#include "platform/NativeDialogs.h"
#include "support/PanePoint.h"
#include "support/TestSupport.h"

namespace bulkdelete {

namespace fs = std::filesystem;
using testsupport::ScopedEnvFolder;

constexpr SInt16 kFileMenu = 129;
constexpr PaneIDT kCancelButton = 9;

class BulkApp : public CTesseApp {
 public:
  using CTesseApp::CTesseApp;
  using CTesseApp::Initialize;
  using CTesseApp::MakeMenuBar;
  using CTesseApp::StartUp;
};

enum class Stop { never, cancelButton, escapeKey };

// The program's progress windows, watched: what they were opened with, the last count shown,
// and a person who stops the work once the window shows `stopAt` done.
class WatchedProgress : public BaseWindows {
 public:
  explicit WatchedProgress(BaseWindows* real) : real_(real) {}
  void OpenProgress(ConstStr255Param title, ConstStr255Param message, SInt32 total) override {
    messages.push_back(PToStd(message));
    totals.push_back(total);
    real_->OpenProgress(title, message, total);
  }
  void ShowProgressCount(SInt32 count) override {
    real_->ShowProgressCount(count);
    lastCount = count;
    if (count == stopAt) PressStop();
  }
  void CloseProgress() override { real_->CloseProgress(); }
  void OpenBusy(short titleIndex) override { real_->OpenBusy(titleIndex); }
  void CloseBusy() override { real_->CloseBusy(); }
  bool CommandPeriod() override { return real_->CommandPeriod(); }

  Stop stop = Stop::never;
  SInt32 stopAt = 0;
  std::vector<std::string> messages;
  std::vector<SInt32> totals;
  SInt32 lastCount = 0;

 private:
  void PressStop() {
    if (stop == Stop::escapeKey) return Headless().PostKey(kEscapeChar, kVKEscape);
    if (stop != Stop::cancelButton) return;
    Window* window = Window::FrontWindow();
    ASSERT_TRUE(window);
    ASSERT_EQ(window->GetTitle(), "Progress");
    Pane* cancel = window->FindPaneByID(kCancelButton);
    ASSERT_TRUE(cancel);
    Rect frame;
    cancel->CalcPortFrameRect(frame);
    Point middle{SInt16((frame.top + frame.bottom) / 2), SInt16((frame.left + frame.right) / 2)};
    window->PortToGlobalPoint(middle);
    Headless().PostClick(middle);  // as a person presses it
  }

  BaseWindows* real_;
};

// 1200 records in LastName order: "Name0000" to "Name0799", the first 400 of them twice when
// `withRepeats`, else "Name0800" to "Name1199" as well.
constexpr int kRecords = 1200;
constexpr int kRepeated = 400;

std::string NameOf(int i) {
  char name[16];
  std::snprintf(name, sizeof name, "Name%04d", i);
  return name;
}

class DatabaseBulkDelete : public ::testing::Test {
 protected:
  void SetUp() override {
    clock_testing::UseVirtualClock(1000);
    Headless().Reset();
    Headless().desktop = Rect{0, 0, 768, 1024};
    HeadlessAlerts().shown.clear();
    WireProgram(false);
    real = GetBaseWindows();
    watch = std::make_unique<WatchedProgress>(real);
    SetBaseWindows(watch.get());
    app = std::make_unique<BulkApp>(UpperClassRegistrars{&RegisterAllQWClasses}, LaunchOptions{});
    app->MakeMenuBar();
    app->Initialize();
    app->StartUp();
    RunPosted();
  }
  void TearDown() override {
    app.reset();
    SetBaseWindows(real);
    AppBaseDocument::sStarter = nullptr;
    SetDatabaseDialogs(nullptr);
    clock_testing::UseRealClock();
    Headless().Reset();
  }
  void RunPosted() {
    while (Headless().PendingInput() > 0) app->ProcessNextEvent();
    for (int turn = 0; turn < 20; ++turn) app->ProcessNextEvent();
  }
  CQWBaseDoc* Doc() { return dynamic_cast<CQWBaseDoc*>(app->GetBaseDocument()); }
  static SInt16 ItemOf(SInt16 menuID, const std::string& text) {
    MenuHandle menu = GetMenuHandle(menuID);
    for (SInt16 item = 1; menu && item <= CountMenuItems(menu); ++item)
      if (menu->items[size_t(item - 1)].text == Utf8ToMacRoman(text)) return item;
    return 0;
  }
  // The item chosen as a person does, then `typed` (a dialog that opens takes it).
  void Choose(SInt16 menuID, const std::string& text, const std::string& typed = "") {
    const SInt16 item = ItemOf(menuID, text);
    ASSERT_NE(item, 0) << text;
    UpdateMenus();
    ASSERT_TRUE(IsMenuItemEnabled(GetMenuHandle(menuID), item)) << text;
    Headless().PostMenuChoice(menuID, item);
    for (char c : typed) Headless().PostKey(UInt8(c), c == '\r' ? kVKReturn : 0);
    RunPosted();
  }
  fs::path Office() { return dir / "data" / "moravella-labels" / "Databases" / "Office.dbl"; }
  void SourceView() {
    Headless().popUpAnswers.push_back(CTesseAppWnd::kSourceValue);
    Headless().PostClick(
        testsupport::PaneMiddle(*app->GetMainWindow()->FindPaneByID(FourCC("BtPc"))));
    RunPosted();
  }
  // Office.dbl made with File > New Database, filled through its engine, and closed.
  void WriteOffice(bool withRepeats) {
    std::error_code ec;
    for (const char* ending : {".dbl", ".mbl", ".idx"})
      fs::remove(fs::path(Office()).replace_extension(ending), ec);
    SourceView();
    Choose(kFileMenu, "New Database", "Office\r");
    ASSERT_TRUE(Doc());
    CQWBase& base = *Doc()->GetBase();
    base.BeginAppends();
    for (int i = 0; i < kRecords; ++i) {
      const int n = withRepeats && i >= kRecords - kRepeated ? i - (kRecords - kRepeated) : i;
      CQWRecord& r = base.Current();
      r.Erase();
      basetest::SetField(r, kFieldLastName, NameOf(n));
      basetest::SetField(r, kFieldFirstName, "First" + std::to_string(n));
      basetest::SetField(r, kFieldZipCode, std::to_string(50000 + n));
      r.SetFlags(UInt8(r.GetFlags() & ~(kRecordGrown | kRecordChanged | kRecordEmpty)));
      ASSERT_NE(base.Append(false, false), -1);
    }
    ASSERT_EQ(base.EndAppends(), noErr);
    Choose(kFileMenu, "Close");
    ASSERT_FALSE(Doc());
  }
  // File > Open Database... in the source view, the chooser answered with Office.dbl.
  void OpenOffice() {
    SourceView();
    HeadlessDialogs().fileDialogAnswers.push_back({{}, {true, Office()}});
    Choose(kFileMenu, "Open Database...");
    ASSERT_TRUE(Doc());
  }
  // The record count in the main window's information panel.
  std::string ShownCount() {
    Str255 text;
    app->GetMainWindow()->FindPaneByID(FourCC("Tx17"))->GetDescriptor(text);
    return PToStd(text);
  }
  // Every record's last name, in list order; the blank entry record left out.
  std::map<std::string, int> Listed() {
    CQWBase& base = *Doc()->GetBase();
    std::map<std::string, int> names;
    base.Curr2Browser(false);
    for (SInt32 row = 0; row < base.GetNumRecords(); ++row) {
      EXPECT_NE(base.Read_n(row, false, false), -1) << row;
      Str255 value;
      base.Current().GetField(kFieldLastName, value);
      if (value[0]) ++names[PToStd(value)];
    }
    base.Curr2Browser(true);
    return names;
  }

  testsupport::TempDir dir;
  ScopedEnvFolder config{"XDG_CONFIG_HOME", dir / "config"};
  ScopedEnvFolder data{"XDG_DATA_HOME", dir / "data"};
  ScopedEnvFolder runtime{"XDG_RUNTIME_DIR", dir / "runtime"};
  ScopedEnvFolder cache{"XDG_CACHE_HOME", dir / "cache"};
  BaseWindows* real = nullptr;
  std::unique_ptr<WatchedProgress> watch;
  std::unique_ptr<BulkApp> app;
};

// The names each run must leave: the walk goes in LastName order and is stopped as the window
// shows 600 done, so 600 records were walked.
std::map<std::string, int> LeftByDeleteAll(bool stopped) {
  std::map<std::string, int> left;
  for (int i = stopped ? 600 : kRecords; i < kRecords; ++i) left[NameOf(i)] = 1;
  return left;
}

// Walked in pairs, 600 records are the first 300 names twice: their repeats go.
std::map<std::string, int> LeftByDeleteDuplicates(bool stopped) {
  std::map<std::string, int> left;
  for (int i = 0; i < kRecords - kRepeated; ++i)
    left[NameOf(i)] = stopped && i >= 300 && i < kRepeated ? 2 : 1;
  return left;
}

TEST_F(DatabaseBulkDelete, ProgressShowsAndCancelKeepsWhatWasDoneAndLeavesTheRest) {
  const struct {
    const char* item;
    const char* progressText;
    bool withRepeats;
    Stop stop;
    std::map<std::string, int> (*left)(bool stopped);
  } cases[] = {
      {"Delete All Records…", "Delete All Records...", false, Stop::never, LeftByDeleteAll},
      {"Delete All Records…", "Delete All Records...", false, Stop::cancelButton, LeftByDeleteAll},
      {"Delete All Records…", "Delete All Records...", false, Stop::escapeKey, LeftByDeleteAll},
      {"Delete Duplicate Records", "Delete All Duplicate Records...", true, Stop::never,
       LeftByDeleteDuplicates},
      {"Delete Duplicate Records", "Delete All Duplicate Records...", true, Stop::cancelButton,
       LeftByDeleteDuplicates},
      {"Delete Duplicate Records", "Delete All Duplicate Records...", true, Stop::escapeKey,
       LeftByDeleteDuplicates},
  };
  for (const auto& c : cases) {
    const bool stopped = c.stop != Stop::never;
    SCOPED_TRACE(std::string(c.item) + (stopped ? " stopped" : " run through"));
    if (Doc()) Choose(kFileMenu, "Close");
    WriteOffice(c.withRepeats);
    OpenOffice();
    ASSERT_EQ(Doc()->GetBase()->GetNumRecords(), kRecords);
    EXPECT_EQ(ShownCount(), std::to_string(kRecords));
    *watch = WatchedProgress(real);
    watch->stop = c.stop;
    watch->stopAt = 600;
    HeadlessAlerts().shown.clear();
    HeadlessAlerts().answers = {1};  // "Do you really wish to Delete All Records?": OK
    Choose(kDatabaseMenuID, c.item);
    EXPECT_EQ(watch->messages, std::vector<std::string>{c.progressText});
    EXPECT_EQ(watch->totals, std::vector<SInt32>{kRecords});
    EXPECT_EQ(watch->lastCount, stopped ? 600 : kRecords);
    for (Window* window : Window::GetWindowList())
      EXPECT_NE(window->GetTitle(), "Progress") << "the progress window closed";
    const std::map<std::string, int> left = c.left(stopped);
    EXPECT_EQ(Listed(), left);
    size_t live = 0;
    for (const auto& [name, count] : left) live += size_t(count);
    EXPECT_EQ(ShownCount(), std::to_string(live)) << "the main window's count follows";
    Str255 undo;
    EXPECT_FALSE(Doc()->CheckUndo(undo)) << "no Undo is offered for these";
    // Closed and opened again, the files hold the same records and raise no alert.
    Choose(kFileMenu, "Close");
    ASSERT_FALSE(Doc());
    OpenOffice();
    EXPECT_EQ(Listed(), left);
    EXPECT_EQ(size_t(Doc()->GetBase()->GetNumRecords()), live);
    for (const AlertRequest& shown : HeadlessAlerts().shown)
      EXPECT_NE(shown.alertId, 900) << shown.text;
  }
}

}  // namespace bulkdelete
