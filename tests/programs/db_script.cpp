// db_script: runs an address database headless on commands read one a line from standard input,
// and exits 1 at the first it cannot run (the reason on standard error):
//   new PATH            a new, empty database at PATH (no file of that name may exist)
//   open PATH           an existing database
//   close               stores the configuration block and closes the database
//   import PATH         a vCard or LDIF file, as the database's import reads it
//   export-vcard PATH   the list as the database's export writes it, as vCard
//   export-ldif PATH    the same as LDIF
//   dump                the list's rows in order, one a line: fields 1 to 28 tab-separated in
//                       UTF-8 with \\ \t \r \n \0 escaped; the Date as stored, the categories as
//                       14 '0'/'1' from bit 0, the Note as text, the Image as SIZE:MD5 or empty
// Each alert prints "alert ID TEXT" and is answered with its first item. The database document
// will run these commands; until it exists the program drives the engine as the document does.
#include <cstdio>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>

#include "addressbook/exchange/QWBaseDocExchange.h"
#include "database/MemoFile.h"
#include "database/RecoverDataBase.h"
#include "framework/AlertPresenter.h"
#include "platform/MacRoman.h"
#include "platform/Md5.h"
#include "platform/Memory.h"

namespace {

constexpr const char* kProgram = "db_script";

// Prints every alert; its first item answers it.
class PrintingAlerts : public AlertPresenter {
 public:
  short Present(const AlertRequest& request) override {
    std::printf("alert %d %s\n", request.alertId, MacRomanToUtf8(request.text).c_str());
    std::fflush(stdout);
    return 1;
  }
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

class Script {
 public:
  Script() { SetAlertPresenter(&alerts_); }
  ~Script() {
    if (base_) Close();
    SetAlertPresenter(nullptr);
  }
  // False, with the reason on standard error, for a command that cannot run.
  bool Run(const std::string& line);

 private:
  bool Fail(const std::string& why) {
    std::fprintf(stderr, "%s: %s\n", kProgram, why.c_str());
    return false;
  }
  bool NeedBase() { return base_ != nullptr || Fail("no database is open"); }
  bool New(const std::string& path);
  bool Open(const std::string& path);
  void Close();
  bool Import(const std::string& path);
  bool Export(short format, const std::string& path);
  void Dump();
  void Rebuild() { base_->Setup(cfg_.viewCategories, cfg_.find); }
  void Title(Str255 title) { StdToP(PToStd(base_->GetSpec().name), title); }

  std::unique_ptr<CQWBase> base_;
  TBaseData cfg_;
  PrintingAlerts alerts_;
};

bool Script::New(const std::string& path) {
  if (base_) Close();
  FSSpec spec;
  if (!SpecOf(path, &spec)) return Fail("bad path " + path);
  FInfo info;
  if (FSpGetFInfo(&spec, &info) == noErr) return Fail(path + " exists");
  base_ = std::make_unique<CQWBase>();
  cfg_ = NewBaseCfg();
  if (base_->New(spec) != noErr || SaveBaseCfg(base_->GetRefNum(), cfg_) != noErr) {
    base_.reset();
    return Fail("cannot make " + path);
  }
  base_->SetFirstPosition(kBaseCfgAreaSize);
  base_->SetSortField(cfg_.sort);
  return true;
}

bool Script::Open(const std::string& path) {
  if (base_) Close();
  FSSpec spec;
  if (!SpecOf(path, &spec)) return Fail("bad path " + path);
  auto base = std::make_unique<CQWBase>();
  if (base->Open(spec, fsRdWrPerm, 0) != noErr) return Fail("cannot open " + path);
  if (LoadBaseCfg(base->GetRefNum(), cfg_, true) != kBaseCfgAreaSize) {
    base->Close(false, false);
    return Fail(path + " has no configuration block");
  }
  base->BasePrefix(1, cfg_.prefix);
  if (cfg_.prefix.indexNotKept || base->OpenIndex(spec) != 0) base->CreateIndex(spec);
  base->SetFirstPosition(kBaseCfgAreaSize);
  BaseCfgCheck check = CheckBaseCfg(cfg_);
  if (check == BaseCfgCheck::damaged) {
    if (RecoverDataBase(base->GetRefNum(), spec, kBaseCfgAreaSize) != 0) {
      base->Close(true, false);
      return Fail(path + " cannot be salvaged");
    }
    cfg_.find.operation = 0;
    cfg_.viewCategories = CategorySelection{1};
  } else if (check != BaseCfgCheck::usable) {
    base->Close(false, false);
    return Fail(path + " is of an unknown version");
  }
  cfg_.prefix.damaged = 0;
  base_ = std::move(base);
  base_->SetSortField(cfg_.sort);
  base_->SetEmptyToDeleted(true);
  Rebuild();
  base_->SetEmptyToDeleted(false);
  return true;
}

void Script::Close() {
  base_->BasePrefix(0, cfg_.prefix);
  SaveBaseCfg(base_->GetRefNum(), cfg_);
  base_->Close(cfg_.prefix.indexNotKept != 0, false);
  base_.reset();
}

bool Script::Import(const std::string& path) {
  if (!NeedBase()) return false;
  FSSpec spec;
  SInt16 ref = 0;
  if (!SpecOf(path, &spec) || FSpOpenDF(&spec, fsRdPerm, &ref) != noErr)
    return Fail("cannot open " + path);
  const TExchangeFormat* format = ImportFormatOf(spec.name, ref);
  if (!format) {
    FSClose(ref);
    return Fail(path + " is neither vCard nor LDIF");
  }
  Str255 title;
  Title(title);
  SInt32 imported = 0;
  short result = ImportExchangeFile(*base_, cfg_, *format, ref, title, &imported);
  FSClose(ref);
  SaveBaseCfg(base_->GetRefNum(), cfg_);  // the import may have named categories
  Rebuild();
  std::printf("imported %d\n", int(imported));
  if (result == kImportNotUsable)
    return Fail(path + " is not a " + std::string(format->name) + " file");
  return result == noErr || Fail("the import stopped with error " + std::to_string(result));
}

bool Script::Export(short format, const std::string& path) {
  if (!NeedBase()) return false;
  FSSpec spec;
  if (!SpecOf(path, &spec)) return Fail("bad path " + path);
  Str255 title;
  Title(title);
  OSErr err = ExportExchangeFile(*base_, cfg_, format, spec, title);
  return err == noErr || Fail("the export stopped with error " + std::to_string(err));
}

void Script::Dump() {
  for (SInt32 row = 0; row < base_->GetNumRecords(); ++row) {
    if (base_->Read_n(row, false, false) == -1) break;
    std::string line;
    for (SInt32 id = 1; id <= kBaseFieldCount; ++id)
      line += (id > 1 ? "\t" : "") + DumpField(base_->Current(), id);
    std::printf("%s\n", line.c_str());
  }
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
  if (command == "close") return NeedBase() && (Close(), true);
  if (command == "import") return Import(argument);
  if (command == "export-vcard") return Export(kExportVCard, argument);
  if (command == "export-ldif") return Export(kExportLDIF, argument);
  if (command == "dump") return NeedBase() && (Dump(), true);
  return Fail("unknown command " + command);
}

}  // namespace

int main() {
  Script script;
  for (std::string line; std::getline(std::cin, line);)
    if (!script.Run(line)) return 1;
  return 0;
}
