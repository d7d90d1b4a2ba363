// db_script: runs the database document headless (preferences under XDG_CONFIG_HOME) on
// commands read one a line from standard input, and exits 1 at the first it cannot run (the
// reason on standard error):
//   new PATH            a new database; PATH's folder stands for "Databases", and the name
//                       dialog is answered with PATH's name less ".dbl" (no such file may exist)
//   open PATH           an existing database
//   close               closes the database as the application does
//   saveas PATH         continues on a copy under PATH
//   type ID TEXT        types TEXT (UTF-8) into the editor of field ID, key by key
//   key NAME            Return, Shift-Return, Tab, Shift-Tab, Up, Down, Home or End to the
//                       editor that has the keys
//   cmd N [P]           command N through the editor that has the keys; P a number or a text
//   click ID            clicks the pane ID of the database view
//   alerts N...         the items that answer the next alerts (else item 1)
//   import PATH         a vCard or LDIF file, as the database's import reads it
//   export-vcard PATH   the list as the database's export writes it, as vCard
//   export-ldif PATH    the same as LDIF
//   dump                the list's rows in order, one a line: fields 1 to 28 tab-separated in
//                       UTF-8 with \\ \t \r \n \0 escaped; the Date as stored, the categories as
//                       14 '0'/'1' from bit 0, the Note as text, the Image as SIZE:MD5 or empty
// Each alert prints "alert ID TEXT"; each address handed to the desktop prints "open URI".
#include <cstdio>
#include <deque>
#include <filesystem>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>

#include "addressbook/AddressBookClasses.h"
#include "addressbook/CQWBaseDoc.h"
#include "addressbook/CQWBaseWnd.h"
#include "addressbook/CQWEditText.h"
#include "addressbook/DatabaseDialogs.h"
#include "addressbook/exchange/QWBaseDocExchange.h"
#include "app/AllClasses.h"
#include "database/MemoFile.h"
#include "framework/AlertPresenter.h"
#include "framework/Application.h"
#include "framework/Control.h"
#include "platform/Events.h"
#include "platform/MacRoman.h"
#include "platform/Md5.h"
#include "platform/Memory.h"
#include "platform/URLs.h"
#include "document/DatabaseHost.h"
#include "support/TestDocumentHost.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kProgram = "db_script";

// Prints every alert; the scripted items answer it, item 1 when none is left.
class PrintingAlerts : public AlertPresenter {
 public:
  short Present(const AlertRequest& request) override {
    std::printf("alert %d %s\n", request.alertId, MacRomanToUtf8(request.text).c_str());
    std::fflush(stdout);
    if (answers.empty()) return 1;
    const short item = answers.front();
    answers.pop_front();
    return item;
  }
  std::deque<short> answers;
};

// The name dialog answered with the name the script chose.
class ScriptDialogs : public DatabaseDialogs {
 public:
  bool AskNewDatabaseName(Str255 ioName) override {
    StdToP(name, ioName);
    return true;
  }
  std::string name;
};

// The main window, with the new database's folder standing for "Databases".
class ScriptHost : public testsupport::TestDocumentHost, public DatabaseHost {
 public:
  using TestDocumentHost::TestDocumentHost;
  void SetDatabaseDocument(QWBaseDocument*) override {}
  std::vector<FSSpec> GetDatabases() override { return {}; }
  void UpdateDataBrowserDatabases(ConstStr255Param) override {}
  bool GetDatabasesFolder(FSSpec* folderSpec) override {
    return FSMakeFSSpecFromPath(folder, folderSpec) == noErr;
  }
  fs::path folder;
};

std::string Escaped(std::string_view utf8) {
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

// A file's specification; a file that does not exist yet has one too.
bool SpecOf(const std::string& path, FSSpec* spec) {
  OSErr err = FSMakeFSSpecFromPath(path, spec);
  return err == noErr || err == fnfErr;
}

std::string Memo(CQWRecord& record, SInt32 fieldID) {
  Handle h = record.getMemo(fieldID, nullptr, nullptr);
  if (!h) return {};
  std::string bytes(*h, size_t(GetHandleSize(h)));
  DisposeHandle(h);
  return bytes;
}

std::string DumpField(CQWRecord& record, SInt32 fieldID) {
  if (fieldID == kFieldCategories) {
    std::string bits(size_t(kCategoryCount), '0');
    for (int i = 0; i < kCategoryCount; ++i)
      if (record.GetProp() & (SInt32(1) << i)) bits[size_t(i)] = '1';
    return bits;
  }
  if (fieldID == kFieldImage) {
    std::string picture = Memo(record, fieldID);
    return picture.empty() ? std::string() : std::to_string(picture.size()) + ":" + Md5Hex(picture);
  }
  if (fieldID == kFieldNote) return Escaped(MacRomanToUtf8(Memo(record, fieldID)));
  Str255 value;
  record.GetField(fieldID, value);
  return Escaped(MacRomanToUtf8(PToStd(value)));
}

EventRecord KeyEvent(UInt8 ch, bool shift) {
  EventRecord event{};
  event.what = keyDown;
  event.message = ch;
  event.modifiers = shift ? UInt16(shiftKey) : UInt16(0);
  return event;
}

class Script {
 public:
  Script() : host_(app_, 720, 460) {
    SetAlertPresenter(&alerts_);
    SetDatabaseDialogs(&dialogs_);
    urls_testing::SetOpener([](const std::string& uri) {
      std::printf("open %s\n", uri.c_str());
      std::fflush(stdout);
      return noErr;
    });
    Commander::SwitchTarget(&app_);
    host_.GetWindow()->Show();
    host_.GetWindow()->Select();
  }
  ~Script() {
    doc_.reset();
    SetDatabaseDialogs(nullptr);
    SetAlertPresenter(nullptr);
  }
  // False, with the reason on standard error, for a command that cannot run.
  bool Run(const std::string& line);

 private:
  bool Fail(const std::string& why) {
    std::fprintf(stderr, "%s: %s\n", kProgram, why.c_str());
    return false;
  }
  CQWBaseDoc* Doc() const { return doc_.get(); }
  bool NeedDoc() { return Doc() != nullptr || Fail("no database is open"); }
  // Closes the open database, then opens the one at `spec` (a new one when null).
  bool OpenDoc(const FSSpec* spec) {
    doc_.reset();
    doc_ = CQWBaseDoc::Make(host_, spec);
    return doc_ != nullptr;
  }
  bool New(const std::string& path);
  bool Open(const std::string& path);
  bool SaveAs(const std::string& path);
  bool Type(const std::string& argument);
  bool Key(const std::string& name);
  bool Command(const std::string& argument);
  bool Click(const std::string& argument);
  bool Import(const std::string& path);
  bool Export(short format, const std::string& path);
  void Dump();
  bool Press(UInt8 ch, bool shift);

  Application app_;
  ScriptHost host_;
  std::unique_ptr<CQWBaseDoc> doc_;
  PrintingAlerts alerts_;
  ScriptDialogs dialogs_;
};

bool Script::New(const std::string& path) {
  FSSpec spec;
  if (!SpecOf(path, &spec)) return Fail("bad path " + path);
  if (fs::exists(path)) return Fail(path + " exists");
  fs::path file(path);
  host_.folder = file.parent_path();
  dialogs_.name = Utf8ToMacRoman(file.stem().string());
  return OpenDoc(nullptr) || Fail("cannot make " + path);
}

bool Script::Open(const std::string& path) {
  FSSpec spec;
  if (!SpecOf(path, &spec)) return Fail("bad path " + path);
  return OpenDoc(&spec) || Fail("cannot open " + path);
}

bool Script::SaveAs(const std::string& path) {
  FSSpec spec;
  if (!NeedDoc() || !SpecOf(path, &spec)) return Fail("bad path " + path);
  return Doc()->DoAESave(spec) || Fail("cannot copy to " + path);
}

bool Script::Press(UInt8 ch, bool shift) {
  Commander* target = Commander::GetTarget();
  if (!target) return Fail("no editor has the keys");
  target->ProcessKeyPress(KeyEvent(ch, shift));
  return true;
}

bool Script::Type(const std::string& argument) {
  if (!NeedDoc()) return false;
  std::istringstream words(argument);
  SInt32 fieldID = 0;
  words >> fieldID;
  std::string text;
  std::getline(words >> std::ws, text);
  const TBaseFieldAttr* attr = fieldID >= 1 && fieldID <= kBaseFieldCount ? getBaseFieldAttr(fieldID) : nullptr;
  auto* editor = attr && attr->editID ? dynamic_cast<CQWEditText*>(
                                            Doc()->GetView()->FindPaneByID(PaneIDT(attr->editID)))
                                      : nullptr;
  if (!editor) return Fail("no editor for field " + std::to_string(fieldID));
  Commander::SwitchTarget(editor);
  for (char c : Utf8ToMacRoman(text))
    if (!Press(UInt8(c), false)) return false;
  return true;
}

bool Script::Key(const std::string& name) {
  if (!NeedDoc()) return false;
  const struct {
    const char* name;
    UInt8 ch;
    bool shift;
  } keys[] = {{"Return", kReturnChar, false}, {"Shift-Return", kReturnChar, true},
              {"Tab", kTabChar, false},       {"Shift-Tab", kTabChar, true},
              {"Up", kUpArrowChar, false},    {"Down", kDownArrowChar, false},
              {"Home", kHomeChar, false},     {"End", kEndChar, false}};
  for (const auto& key : keys)
    if (name == key.name) return Press(key.ch, key.shift);
  return Fail("unknown key " + name);
}

bool Script::Command(const std::string& argument) {
  if (!NeedDoc()) return false;
  std::istringstream words(argument);
  CommandT command = 0;
  if (!(words >> command)) return Fail("no command number");
  std::string parameter;
  std::getline(words >> std::ws, parameter);
  SInt32 number = 0;
  Str255 text;
  void* param = nullptr;
  if (!parameter.empty()) {
    char* end = nullptr;
    number = SInt32(std::strtol(parameter.c_str(), &end, 10));
    if (*end == '\0') {
      param = &number;
    } else {
      StdToP(Utf8ToMacRoman(parameter), text);
      param = text;
    }
  }
  Commander* target = Commander::GetTarget() ? Commander::GetTarget() : Doc();
  Boolean enabled = true, usesMark = false;
  UInt16 mark = 0;
  Str255 name = {0};
  target->ProcessCommandStatus(command, enabled, usesMark, mark, name);
  if (!enabled) return Fail("command " + std::to_string(command) + " is disabled");
  return target->ProcessCommand(command, param) || Fail("command " + std::to_string(command) + " not handled");
}

bool Script::Click(const std::string& argument) {
  if (!NeedDoc()) return false;
  const PaneIDT id = PaneIDT(std::strtol(argument.c_str(), nullptr, 10));
  auto* control = dynamic_cast<Control*>(Doc()->GetView()->FindPaneByID(id));
  if (!control) return Fail("no control " + argument);
  if (!control->IsEnabled()) return Fail("control " + argument + " is disabled");
  control->SimulateHotSpotClick(1);
  return true;
}

bool Script::Import(const std::string& path) {
  if (!NeedDoc()) return false;
  FSSpec spec;
  SInt16 ref = 0;
  if (!SpecOf(path, &spec) || FSpOpenDF(&spec, fsRdPerm, &ref) != noErr)
    return Fail("cannot open " + path);
  const TExchangeFormat* format = ImportFormatOf(spec.name, ref);
  if (format->exportFormat == kExportText) {
    FSClose(ref);
    return Fail(path + " is neither vCard nor LDIF");
  }
  Str255 title;
  Doc()->GetDescriptor(title);
  SInt32 imported = 0;
  CQWBase& base = *Doc()->GetBase();
  short result = ImportExchangeFile(base, Doc()->GetBaseData(), *format, ref, title, &imported);
  FSClose(ref);
  CQWBaseDoc::SaveBaseCfg(base.GetRefNum(), Doc()->GetBaseData());  // it may have named categories
  Doc()->DoRefreshBrowser(2);
  std::printf("imported %d\n", int(imported));
  if (result == kImportNotUsable)
    return Fail(path + " is not a " + std::string(format->name) + " file");
  return result == noErr || Fail("the import stopped with error " + std::to_string(result));
}

bool Script::Export(short format, const std::string& path) {
  if (!NeedDoc()) return false;
  FSSpec spec;
  if (!SpecOf(path, &spec)) return Fail("bad path " + path);
  Str255 title;
  Doc()->GetDescriptor(title);
  Doc()->UpdateRecord(0);
  OSErr err = ExportExchangeFile(*Doc()->GetBase(), Doc()->GetBaseData(), format, spec, title);
  return err == noErr || Fail("the export stopped with error " + std::to_string(err));
}

void Script::Dump() {
  CQWBase& base = *Doc()->GetBase();
  // The shown record keeps its place: the dump reads the rows through the list's record.
  base.Curr2Browser(false);
  for (SInt32 row = 0; row < base.GetNumRecords(); ++row) {
    if (base.Read_n(row, false, false) == -1) break;
    std::string line;
    for (SInt32 id = 1; id <= kBaseFieldCount; ++id)
      line += (id > 1 ? "\t" : "") + DumpField(base.Current(), id);
    std::printf("%s\n", line.c_str());
  }
  base.Curr2Browser(true);
  std::fflush(stdout);
}

bool Script::Run(const std::string& line) {
  std::istringstream words(line);
  std::string command, argument;
  words >> command;
  std::getline(words >> std::ws, argument);
  if (command.empty()) return true;
  if (command == "new") return New(argument);
  if (command == "open") return Open(argument);
  if (command == "close") return NeedDoc() && (doc_.reset(), true);
  if (command == "saveas") return SaveAs(argument);
  if (command == "type") return Type(argument);
  if (command == "key") return Key(argument);
  if (command == "cmd") return Command(argument);
  if (command == "click") return Click(argument);
  if (command == "alerts") {
    std::istringstream items(argument);
    for (short item = 0; items >> item;) alerts_.answers.push_back(item);
    return true;
  }
  if (command == "import") return Import(argument);
  if (command == "export-vcard") return Export(kExportVCard, argument);
  if (command == "export-ldif") return Export(kExportLDIF, argument);
  if (command == "dump") return NeedDoc() && (Dump(), true);
  return Fail("unknown command " + command);
}

}  // namespace

int main() {
  RegisterAllClasses({&RegisterAllQWClasses});
  Script script;
  for (std::string line; std::getline(std::cin, line);)
    if (!script.Run(line)) return 1;
  return 0;
}
