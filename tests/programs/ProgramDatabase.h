// A database file held open by a test program as the database window would hold it: its
// configuration read, its selection built, no sort of its own.
#pragma once
#include <string>

#include "database/BaseConfig.h"
#include "database/QWBase.h"
#include "database/QWBaseDocument.h"

class ProgramDatabase : public QWBaseDocument {
 public:
  // False when the file is not a database.
  bool Open(const std::string& path) {
    FSSpec spec;
    FSMakeFSSpecFromPath(path, &spec);
    if (base_.Open(spec, fsRdPerm, 2) != noErr) return false;
    if (LoadBaseCfg(base_.GetRefNum(), cfg_, false) != kBaseCfgAreaSize) return false;
    base_.BasePrefix(1, cfg_.prefix);
    base_.SetFirstPosition(kBaseCfgAreaSize);
    base_.SetSortField(cfg_.sort);
    base_.Setup(cfg_.viewCategories, cfg_.find);
    return true;
  }
  void DamageBaseCfg(SInt16) override {}
  SInt32 GetFFindFieldsOrder(SInt32 n) override { return n; }
  CQWBase* GetBase() override { return &base_; }
  SInt32 GetRowCount() override { return base_.GetNumRecords(); }
  short SortBase(short, short) override { return 0; }
  const Str31* GetUserFieldNames() override { return nullptr; }

 private:
  CQWBase base_;
  TBaseData cfg_;
};
