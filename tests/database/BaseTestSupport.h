// A database on disk driven the way the database document drives it: created with its
// configuration block, closed with its counts saved, opened with the selection rebuilt.
#pragma once
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "database/BaseConfig.h"
#include "database/FieldCatalogue.h"
#include "database/IndexFatal.h"
#include "database/PreferenceResources.h"
#include "database/QWBase.h"
#include "database/QWBaseDocument.h"
#include "database/RecoverDataBase.h"
#include "framework/AlertPresenter.h"
#include "platform/MacRoman.h"
#include "platform/Memory.h"
#include "support/TestSupport.h"

namespace basetest {

// The database document as the merge values see it: an open base, no sort, fields in order.
class FakeBaseDocument : public QWBaseDocument {
 public:
  void DamageBaseCfg(SInt16) override {}
  SInt32 GetFFindFieldsOrder(SInt32 n) override { return n; }
  CQWBase* GetBase() override { return base; }
  SInt32 GetRowCount() override { return base ? base->GetNumRecords() : 0; }
  short SortBase(short, short) override { return sortResult; }
  const Str31* GetUserFieldNames() override { return nullptr; }
  CQWBase* base = nullptr;
  short sortResult = 0;
};

// The preferences file's resources, in memory.
class MemoryPreferences : public PreferenceResources {
 public:
  Handle GetResourceFromPref(ResType type, SInt16 id) override {
    auto it = store.find({type, id});
    if (it == store.end()) return nullptr;
    Handle h = NewHandle(Size(it->second.size()));
    std::memcpy(*h, it->second.data(), it->second.size());
    return h;
  }
  OSErr SetResourceToPref(Handle data, ResType type, SInt16 id, ConstStr255Param name) override {
    store[{type, id}] = std::vector<UInt8>(*data, *data + GetHandleSize(data));
    names[id] = name ? PToStd(name) : std::string();
    return noErr;
  }
  std::map<std::pair<ResType, SInt16>, std::vector<UInt8>> store;
  std::map<SInt16, std::string> names;
};

// Text as a Pascal string, for calls that take one.
struct PStr {
  unsigned char bytes[256];
  explicit PStr(std::string_view s) { StdToP(s, bytes); }
  operator const unsigned char*() const { return bytes; }
};

inline void SetText(unsigned char* out, const std::string& text) {
  out[0] = UInt8(std::min<size_t>(text.size(), 255));
  std::memcpy(out + 1, text.data(), out[0]);
}

inline std::string Field(const CQWRecord& r, SInt32 id) {
  Str255 v;
  r.GetField(id, v);
  return std::string(reinterpret_cast<const char*>(v + 1), v[0]);
}

inline void SetField(CQWRecord& r, SInt32 id, const std::string& text) {
  Str255 v;
  SetText(v, text);
  r.SetField(id, v);
}

// The fields the tests fill in a record, its category bits and its note.
struct TestRecord {
  std::string first, last, street, city, state, zip, note;
  SInt32 bits = 0;
};

// Appends a record as the database window does, through Update (number and copy as asked);
// Update's result.
inline short AppendRecord(CQWBase& base, const TestRecord& t, bool numberAndCopy) {
  base.Read(-1, -1, false, false);
  CQWRecord& r = base.Current();
  SetField(r, kFieldFirstName, t.first);
  SetField(r, kFieldLastName, t.last);
  SetField(r, kFieldStreet, t.street);
  SetField(r, kFieldCity, t.city);
  SetField(r, kFieldState, t.state);
  SetField(r, kFieldZipCode, t.zip);
  r.SetProp(t.bits);
  if (!t.note.empty()) r.setFieldValue(kFieldNote, t.note.c_str(), kValueCString, 2, 0);
  return base.Update(numberAndCopy, numberAndCopy);
}

inline FSSpec SpecFor(const std::filesystem::path& path) {
  FSSpec spec;
  FSMakeFSSpecFromPath(path, &spec);
  return spec;
}

class TestBase {
 public:
  explicit TestBase(const std::string& name = "Addresses.dbl") : spec(SpecFor(dir / name)) {
    SetIndexFatalHandler([](const IndexFailure& f) {
      ADD_FAILURE() << "index failure: " << f.message;
      std::abort();
    });
  }
  ~TestBase() {
    if (base && base->IsOpen()) Close();
  }

  void Create() {
    base = std::make_unique<CQWBase>();
    ASSERT_EQ(base->New(spec), noErr);
    cfg = NewBaseCfg();
    ASSERT_EQ(SaveBaseCfg(base->GetRefNum(), cfg), noErr);
    base->SetFirstPosition(kBaseCfgAreaSize);
  }

  void Close() {
    base->BasePrefix(0, cfg.prefix);
    SaveBaseCfg(base->GetRefNum(), cfg);
    base->Close(cfg.prefix.indexNotKept != 0, false);
  }

  // Opens as the document does; false when the configuration refuses it.
  bool Open() {
    base = std::make_unique<CQWBase>();
    if (base->Open(spec, fsRdWrPerm, 0) != noErr) return false;
    if (LoadBaseCfg(base->GetRefNum(), cfg, true) != kBaseCfgAreaSize) return false;
    base->BasePrefix(1, cfg.prefix);
    if (cfg.prefix.indexNotKept || base->OpenIndex(spec) != 0) base->CreateIndex(spec);
    base->SetFirstPosition(kBaseCfgAreaSize);
    BaseCfgCheck check = CheckBaseCfg(cfg);
    if (check == BaseCfgCheck::damaged) {
      if (RecoverDataBase(base->GetRefNum(), spec, kBaseCfgAreaSize) != 0) return false;
      cfg.find.operation = 0;
      cfg.viewCategories = CategorySelection{1};
    } else if (check != BaseCfgCheck::usable) {
      return false;
    }
    cfg.prefix.damaged = 0;
    base->SetSortField(cfg.sort);
    base->SetEmptyToDeleted(true);
    base->Setup(cfg.viewCategories, cfg.find);
    base->SetEmptyToDeleted(false);
    return true;
  }

  void Rebuild() { base->Setup(cfg.viewCategories, cfg.find); }

  std::filesystem::path Path(const char* ending) const {
    std::filesystem::path p = dir / "Addresses.dbl";
    return p.replace_extension(ending);
  }

  testsupport::TempDir dir;
  FSSpec spec;
  std::unique_ptr<CQWBase> base;
  TBaseData cfg;
};

// The texts of the alerts shown since the last call.
inline std::vector<std::string> TakeAlerts() {
  std::vector<std::string> texts;
  for (const AlertRequest& a : HeadlessAlerts().shown) texts.push_back(a.text);
  HeadlessAlerts().shown.clear();
  return texts;
}

}  // namespace basetest
