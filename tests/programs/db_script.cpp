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
//   msg CODE            a pane message to the document: four characters (MgFA) or a number;
//                       the parameter is the pane id of the editor that has the keys
//   answer KIND VALUES  the next dialog of that kind takes these values (KIND cancel: Cancel);
//                       a dialog with no answer left is cancelled. Kinds and values:
//                         sort ID ID ID DESC       (-1 no field, DESC 0 or 1)
//                         bulk MODE
//                         query ID COND VALUE      (VALUE as stored; a Date as YYYYMMDD)
//                         find ID=TEXT...          (the find window; all categories)
//                         search TEXT              (the search window)
//                         viewcat all | viewcat N,N...   (categories from 1)
//                         setcat N,N...
//                         catnames N=TEXT...       userfields N=TEXT...
//                         options dateorder=N fastfind=N
//                         file PATH [FORMAT]       (choosers and save dialogs; the export's
//                                                  format 1 to 3)
//                         import MAP SEP           (MAP: FIELD=COLUMN,...; SEP the menu item)
//                         export SEP ID,ID...      (signed field list)
//                         report LAYOUT WIDTH ID,ID...
//                       Values of the form ID=TEXT run to the next ID= word.
//   import PATH         a vCard or LDIF file, as the database's import reads it
//   export-vcard PATH   the list as the database's export writes it, as vCard
//   export-ldif PATH    the same as LDIF
//   dump                the list's rows in order, one a line: fields 1 to 28 tab-separated in
//                       UTF-8 with \\ \t \r \n \0 escaped; the Date as stored, the categories as
//                       14 '0'/'1' from bit 0, the Note as text, the Image as SIZE:MD5 or empty
// Each alert prints "alert ID TEXT"; each address handed to the desktop prints "open URI"; each
// save or export dialog prints "proposed NAME", the name it proposes.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <deque>
#include <map>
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

// The words of an answer: "N=TEXT" pairs, a text running on to the next "N=" word.
std::vector<std::pair<SInt32, std::string>> ScriptPairs(const std::string& values) {
  std::vector<std::pair<SInt32, std::string>> pairs;
  std::istringstream words(values);
  for (std::string word; words >> word;) {
    const size_t eq = word.find('=');
    char* end = nullptr;
    const long id = eq == std::string::npos ? 0 : std::strtol(word.c_str(), &end, 10);
    if (eq != std::string::npos && end == word.c_str() + eq)
      pairs.emplace_back(SInt32(id), word.substr(eq + 1));
    else if (!pairs.empty())
      pairs.back().second += " " + word;
  }
  return pairs;
}

std::vector<SInt32> ScriptNumbers(const std::string& list) {
  std::vector<SInt32> numbers;
  std::istringstream items(list);
  for (std::string item; std::getline(items, item, ',');)
    if (!item.empty()) numbers.push_back(SInt32(std::strtol(item.c_str(), nullptr, 10)));
  return numbers;
}

template <size_t N>
void ScriptSlot(PSlot<N>& slot, const std::string& utf8) {
  const std::string text = Utf8ToMacRoman(utf8);
  slot.fill(0);
  slot[0] = UInt8(std::min(text.size(), N - 1));
  std::memcpy(&slot[1], text.data(), slot[0]);
}

void ScriptCategories(const std::string& values, CategorySelection& selection) {
  selection.fill(0);
  if (values == "all") {
    selection[0] = 1;
    return;
  }
  for (SInt32 n : ScriptNumbers(values))
    if (n >= 1 && n <= kCategoryCount) selection[size_t(n)] = 1;
}

// The find window of the script: its texts are the answer it was opened with.
class ScriptFindWindow : public DatabaseFindWindow {
 public:
  void GetData(FindTexts& out, CategorySelection& categories, SInt32) override {
    out = texts;
    categories = CategorySelection{1};
  }
  FindTexts texts{};
};

class ScriptSearchWindow : public DatabaseSearchWindow {
 public:
  void GetData(TFindData& find) override { find.searchText = text; }
  PSlot<64> text{};
};

// The dialogs answered from the script: the name dialog with the name it chose, every other
// dialog with the next answer of its kind.
class ScriptDialogs : public DatabaseDialogs {
 public:
  bool AskNewDatabaseName(Str255 ioName) override {
    StdToP(name, ioName);
    return true;
  }
  // The next answer of a kind; false (Cancel) when none is left or it is "cancel".
  bool Next(const std::string& kind, std::string* values) {
    std::deque<std::string>& queue = answers[kind];
    if (queue.empty()) return false;
    *values = queue.front();
    queue.pop_front();
    return *values != "cancel";
  }
  MessageT DlogSortCrit(Commander&, TBaseSort& sort) override {
    std::string values;
    if (!Next("sort", &values)) return kDialogCancel;
    std::istringstream words(values);
    words >> sort.fields[0] >> sort.fields[1] >> sort.fields[2] >> sort.descending;
    return kDialogOK;
  }
  MessageT DialogBulkMail(Commander&, SInt32& mode) override {
    std::string values;
    if (!Next("bulk", &values)) return kDialogCancel;
    mode = SInt32(std::strtol(values.c_str(), nullptr, 10));
    return kDialogOK;
  }
  MessageT DlogQuery(Commander&, TFindData& find, SInt32, const CategoryNames&,
                     CategorySelection& categories) override {
    std::string values;
    if (!Next("query", &values)) return kDialogCancel;
    std::istringstream words(values);
    std::string value;
    words >> find.queryField >> find.queryCondition;
    std::getline(words >> std::ws, value);
    ScriptSlot(find.queryText, value);
    categories = CategorySelection{1};
    return kDialogOK;
  }
  MessageT DlogViewCtg(Commander&, const CategoryNames&, CategorySelection& categories) override {
    std::string values;
    if (!Next("viewcat", &values)) return kDialogCancel;
    ScriptCategories(values, categories);
    return kDialogOK;
  }
  MessageT DlogSetCtg(Commander&, ConstStr255Param, const CategoryNames&,
                      CategorySelection& categories) override {
    std::string values;
    if (!Next("setcat", &values)) return kDialogCancel;
    const SInt32 all = categories[0];
    ScriptCategories(values, categories);
    categories[0] = all;
    return kDialogOK;
  }
  MessageT DialogUserCategories(Commander&, CategoryNames& names) override {
    return Names("catnames", names);
  }
  MessageT DialogUserFields(Commander&, UserFieldNames& names) override {
    return Names("userfields", names);
  }
  MessageT DialogDataEntryOptions(Commander&, TBaseData& cfg) override {
    std::string values;
    if (!Next("options", &values)) return kDialogCancel;
    std::istringstream words(values);
    for (std::string word; words >> word;) {
      const SInt32 n = SInt32(std::strtol(word.c_str() + word.find('=') + 1, nullptr, 10));
      if (word.rfind("dateorder=", 0) == 0) cfg.dateFormat = n;
      if (word.rfind("fastfind=", 0) == 0) cfg.fastFindEntry = n;
    }
    return kDialogOK;
  }
  MessageT DialogExportDB(Commander&, std::vector<SInt32>& list, SInt32& separator) override {
    std::string values;
    if (!Next("export", &values)) return kDialogCancel;
    std::istringstream words(values);
    std::string fields;
    words >> separator >> fields;
    separator -= 1;
    list = ScriptNumbers(fields);
    return kDialogOK;
  }
  MessageT DialogReportDB(Commander&, std::vector<SInt32>& list, SInt32& layout,
                          SInt32& width) override {
    std::string values;
    if (!Next("report", &values)) return kDialogCancel;
    std::istringstream words(values);
    std::string fields;
    words >> layout >> width >> fields;
    list = ScriptNumbers(fields);
    return kDialogOK;
  }
  MessageT DialogImportDB(Commander&, ConstStr255Param, ConstStr255Param,
                          const std::vector<SInt32>&, UFileRecord&, ImportMapping& mapping,
                          SInt32& separator) override {
    std::string values;
    if (!Next("import", &values)) return kDialogCancel;
    std::istringstream words(values);
    std::string map;
    words >> map >> separator;
    separator -= 1;
    mapping.fill(0);
    std::replace(map.begin(), map.end(), ',', ' ');
    for (const auto& [field, column] : ScriptPairs(map))
      if (field >= 1 && field <= kBaseFieldCount)
        mapping[size_t(field - 1)] = SInt32(std::strtol(column.c_str(), nullptr, 10));
    return kDialogOK;
  }
  MessageT ChooseFile(ConstStr255Param, const std::vector<OSType>&, bool, FSSpec& spec) override {
    SInt16 format = 0;
    return File(spec, format);
  }
  MessageT SaveFile(ConstStr255Param, ConstStr255Param proposed, OSType, FSSpec& spec) override {
    std::printf("proposed %s\n", MacRomanToUtf8(PToStd(proposed)).c_str());
    std::fflush(stdout);
    SInt16 format = 0;
    return File(spec, format);
  }
  MessageT ExportFile(ConstStr255Param, ConstStr255Param proposed, FSSpec& spec,
                      SInt16& format) override {
    std::printf("proposed %s\n", MacRomanToUtf8(PToStd(proposed)).c_str());
    std::fflush(stdout);
    return File(spec, format);
  }
  void WindowFindAll(Commander&, Listener&, const FindTexts&, const UserFieldNames&, SInt16,
                     const CategoryNames&, const CategorySelection&, SInt32) override {
    std::string values;
    findOpen = Next("find", &values);
    if (!findOpen) return;
    findWindow.texts = FindTexts{};
    for (const auto& [id, text] : ScriptPairs(values))
      if (id >= 1 && id <= kBaseFieldCount) ScriptSlot(findWindow.texts[size_t(id - 1)], text);
  }
  DatabaseFindWindow* FindWindow() override { return findOpen ? &findWindow : nullptr; }
  void CloseFindWindow() override { findOpen = false; }
  void WindowSrchFlds(Commander&, Listener&, const TFindData&) override {
    std::string values;
    searchOpen = Next("search", &values);
    if (searchOpen) ScriptSlot(searchWindow.text, values);
  }
  DatabaseSearchWindow* SearchWindow() override { return searchOpen ? &searchWindow : nullptr; }
  void CloseSearchWindow() override { searchOpen = false; }

  std::string name;
  std::map<std::string, std::deque<std::string>> answers;

 private:
  template <size_t N, size_t C>
  MessageT Names(const std::string& kind, std::array<PSlot<N>, C>& names) {
    std::string values;
    if (!Next(kind, &values)) return kDialogCancel;
    for (const auto& [n, text] : ScriptPairs(values))
      if (n >= 1 && size_t(n) <= C) ScriptSlot(names[size_t(n - 1)], text);
    return kDialogOK;
  }
  MessageT File(FSSpec& spec, SInt16& format) {
    std::string values;
    if (!Next("file", &values)) return kDialogCancel;
    std::istringstream words(values);
    std::string path;
    words >> path;
    if (SInt16 chosen = 0; words >> chosen) format = chosen;
    const OSErr err = FSMakeFSSpecFromPath(path, &spec);
    return err == noErr || err == fnfErr ? kDialogOK : kDialogCancel;
  }
  ScriptFindWindow findWindow;
  ScriptSearchWindow searchWindow;
  bool findOpen = false, searchOpen = false;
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
  bool Message(const std::string& code);
  bool Answer(const std::string& argument);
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
  auto* editor = attr && attr->editID
                     ? Doc()->GetView()->FindPane<CQWEditText>(PaneIDT(attr->editID))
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
  auto* control = Doc()->GetView()->FindPane<Control>(id);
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

bool Script::Message(const std::string& code) {
  if (!NeedDoc() || code.empty()) return Fail("no message");
  char* end = nullptr;
  MessageT message = MessageT(std::strtol(code.c_str(), &end, 10));
  if (*end != '\0') {
    if (code.size() != 4) return Fail("bad message " + code);
    message = 0;
    for (char c : code) message = (message << 8) | UInt8(c);
  }
  auto* editor = dynamic_cast<CQWEditText*>(Commander::GetTarget());
  PaneIDT pane = editor ? editor->GetPaneID() : 0;
  Doc()->ListenToMessage(message, editor ? &pane : nullptr);
  return true;
}

bool Script::Answer(const std::string& argument) {
  std::istringstream words(argument);
  std::string kind, values;
  if (!(words >> kind)) return Fail("no answer kind");
  std::getline(words >> std::ws, values);
  dialogs_.answers[kind].push_back(values);
  return true;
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
  if (command == "msg") return Message(argument);
  if (command == "answer") return Answer(argument);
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
