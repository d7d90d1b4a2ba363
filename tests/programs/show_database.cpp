// show_database PATH: the database at PATH (made as db_script's "new" makes it when missing) in
// its document, in a real window, until "quit". Standard output, flushed: "window main X Y W H"
// for the main window and "pane 7002 ID X Y W H MESSAGE" for each pane of the database view
// with an id (global pixels; MESSAGE the control's value message or 0); "window LAYOUT ..." and
// its "pane LAYOUT ..." lines for each of the program's database dialogs once it shows, modal or
// not; "alert ID "TEXT"" for each alert, which item 1 answers; "open URI" for each address handed
// to the desktop.
// Standard input, one a line: "command N" (through the target chain, as a menu sends it),
// "dump" (the rows as db_script prints them, then "end-dump"), "sync N" (every key and click
// that has come in taken, then "synced N") and "quit".

#include <filesystem>
#include <iostream>
#include <memory>
#include <set>
#include <string>

#include "addressbook/AddressBookClasses.h"
#include "addressbook/CBulkMail.h"
#include "addressbook/CDataEntryOptions.h"
#include "addressbook/CExportDB.h"
#include "addressbook/CFindAll.h"
#include "addressbook/CImportDB.h"
#include "addressbook/CQWBaseDoc.h"
#include "addressbook/CQWBaseWnd.h"
#include "addressbook/CQuery.h"
#include "addressbook/CReportDB.h"
#include "addressbook/CSetCtg.h"
#include "addressbook/CSortCrit.h"
#include "addressbook/CSrchFlds.h"
#include "addressbook/CUserCategories.h"
#include "addressbook/CUserFields.h"
#include "addressbook/CViewCtg.h"
#include "addressbook/QWBaseDialogs.h"
#include "app/AllClasses.h"
#include "document/DatabaseHost.h"
#include "framework/AlertPresenter.h"
#include "framework/Application.h"
#include "framework/Control.h"
#include "framework/EventLoop.h"
#include "framework/Periodical.h"
#include "platform/MacRoman.h"
#include "platform/URLs.h"
#include "support/ProgramLines.h"
#include "support/TestDocumentHost.h"

namespace {

namespace fs = std::filesystem;

void SayLine(const std::string& line) { std::cout << line << std::endl; }

constexpr EventMask kInputEvents =
    mDownMask | EventMask(1 << mouseUp) | keyDownMask | EventMask(1 << keyUp) | autoKeyMask;

class SayingAlerts : public AlertPresenter {
 public:
  short Present(const AlertRequest& request) override {
    SayLine("alert " + std::to_string(request.alertId) + " \"" + MacRomanToUtf8(request.text) +
            "\"");
    return 1;
  }
};

// The main window; new databases go to PATH's folder under PATH's name; the other dialogs are
// the program's own.
class ShowHost : public testsupport::TestDocumentHost, public DatabaseHost, public QWBaseDialogs {
 public:
  using TestDocumentHost::TestDocumentHost;
  void SetDatabaseDocument(QWBaseDocument*) override {}
  std::vector<FSSpec> GetDatabases() override { return {}; }
  bool GetDatabasesFolder(FSSpec* spec) override {
    return FSMakeFSSpecFromPath(path.parent_path(), spec) == noErr;
  }
  void UpdateDataBrowserDatabases(ConstStr255Param) override {}
  bool AskNewDatabaseName(Str255 ioName) override {  // PATH's name, not layout 131
    StdToP(Utf8ToMacRoman(path.stem().string()), ioName);
    return true;
  }
  fs::path path;
};

// The layout a database dialog was built from; empty for other windows.
template <class... Dialogs>
std::string DialogLayoutOf(Window& window) {
  std::string layout;
  ((layout.empty() && dynamic_cast<Dialogs*>(&window) ? layout = std::to_string(Dialogs::kLayoutID)
                                                      : layout),
   ...);
  return layout;
}

// Each database dialog said once it shows, also while a modal one runs its own turns.
class DialogSayer : public Periodical {
 public:
  DialogSayer() { StartRepeating(); }
  void SpendTime(const EventRecord&) override {
    for (Window* w : Window::GetWindowList()) {
      const std::string layout =
          DialogLayoutOf<CSortCrit, CFindAll, CQuery, CBulkMail, CDataEntryOptions, CExportDB,
                         CImportDB, CReportDB, CSetCtg, CSrchFlds, CUserCategories, CUserFields,
                         CViewCtg>(*w);
      if (layout.empty() || !w->IsVisible() || !said_.insert(w->GetSerial()).second) continue;
      w->UpdatePort();
      const Rect b = w->GetGlobalBounds();
      SayLine("window " + layout + " " + std::to_string(b.left) + " " + std::to_string(b.top) +
              " " + std::to_string(b.right - b.left) + " " + std::to_string(b.bottom - b.top));
      for (const std::string& line : testsupport::PaneLines(layout, *w)) SayLine(line);
    }
  }

 private:
  std::set<UInt32> said_;
};

std::string EscapedText(const std::string& utf8) {
  std::string out;
  for (char c : utf8) {
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '\t': out += "\\t"; break;
      case '\r': out += "\\r"; break;
      case '\n': out += "\\n"; break;
      case '\0': out += "\\0"; break;
      default: out += c;
    }
  }
  return out;
}

// The rows' text fields and categories, as db_script dumps them (memos left empty).
void DumpRows(CQWBaseDoc& doc) {
  SayLine("dump");
  CQWBase& base = *doc.GetBase();
  base.Curr2Browser(false);
  for (SInt32 row = 0; row < base.GetNumRecords(); ++row) {
    if (base.Read_n(row, false, false) == -1) break;
    std::string line;
    for (SInt32 id = 1; id <= kBaseFieldCount; ++id) {
      std::string cell;
      if (id == kFieldCategories) {
        for (int i = 0; i < kCategoryCount; ++i)
          cell += (base.Current().GetProp() >> i) & 1 ? '1' : '0';
      } else if (id != kFieldNote && id != kFieldImage) {
        Str255 value;
        base.Current().GetField(id, value);
        cell = EscapedText(MacRomanToUtf8(PToStd(value)));
      }
      line += (id > 1 ? "\t" : "") + cell;
    }
    SayLine(line);
  }
  base.Curr2Browser(true);
  SayLine("end-dump");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: show_database PATH\n";
    return 2;
  }
  if (!StartScreen()) {
    std::cerr << "show_database: no display\n";
    return 2;
  }
  RegisterAllClasses({&RegisterAllQWClasses});
  Application app;
  Commander::SwitchTarget(&app);
  SayingAlerts alerts;
  SetAlertPresenter(&alerts);
  urls_testing::SetOpener([](const std::string& uri) {
    SayLine("open " + uri);
    return OSErr(noErr);
  });
  ShowHost host(app, 720, 460);
  host.path = fs::absolute(argv[1]);
  SetDatabaseDialogs(&host);
  Window& window = *host.GetWindow();
  window.Show();
  window.Select();
  FSSpec spec;
  FSMakeFSSpecFromPath(host.path, &spec);
  std::unique_ptr<CQWBaseDoc> doc = CQWBaseDoc::Make(host, fs::exists(host.path) ? &spec : nullptr);
  if (!doc) {
    std::cerr << "show_database: cannot open " << argv[1] << "\n";
    return 1;
  }
  const Rect b = window.GetGlobalBounds();
  SayLine("window main " + std::to_string(b.left) + " " + std::to_string(b.top) + " " +
          std::to_string(b.right - b.left) + " " + std::to_string(b.bottom - b.top));
  for (const std::string& line : testsupport::PaneLines("7002", *doc->GetView())) SayLine(line);
  DialogSayer dialogs;
  for (std::string line; app.GetState() != Application::State::Quitting;) {
    ProcessOneEvent(1);
    if (!testsupport::ReadInputLine(line)) continue;
    if (line == "quit") break;
    if (line == "dump") {
      DumpRows(*doc);
    } else if (line.rfind("sync ", 0) == 0) {
      EventRecord waiting;
      while (EventAvail(kInputEvents, &waiting)) ProcessOneEvent(0);
      SayLine("synced " + line.substr(5));
    } else if (line.rfind("command ", 0) == 0) {
      Commander* target = Commander::GetTarget() ? Commander::GetTarget() : doc.get();
      target->ProcessCommand(CommandT(std::stol(line.substr(8))));
    }
  }
  doc.reset();
  SetDatabaseDialogs(nullptr);
  SetAlertPresenter(nullptr);
  return 0;
}
