// A records file (configuration block, then record images) from outside bytes, opened the way
// the database document opens one: the block read and checked, a damaged file salvaged, the
// selection rebuilt; then every selected record read and the database closed (which may pack).
#include <memory>

#include "FuzzSupport.h"
#include "IndexStop.h"
#include "database/BaseConfig.h"
#include "database/QWBase.h"
#include "database/RecoverDataBase.h"

namespace {

void Open(CQWBase& base, const FSSpec& spec) {
  TBaseData cfg;
  if (base.Open(spec, fsRdWrPerm, 0) != noErr) return;
  SInt32 first = LoadBaseCfg(base.GetRefNum(), cfg, false);
  BaseCfgCheck check = CheckBaseCfg(cfg);
  if (first < 0 || (check != BaseCfgCheck::usable && check != BaseCfgCheck::damaged)) return;
  base.BasePrefix(1, cfg.prefix);
  base.CreateIndex(spec);
  base.SetFirstPosition(first);
  if (check == BaseCfgCheck::damaged && RecoverDataBase(base.GetRefNum(), spec, first) != 0) return;
  base.SetSortField(cfg.sort);
  base.Setup(cfg.viewCategories, cfg.find);
  for (SInt32 n = 0; n < base.GetNumRecords() && n < 64; ++n) base.Go(n, false);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzsupport::StopAtIndexFailures();
  FSSpec memo = fuzzsupport::WriteScratch("Addresses.mbl", nullptr, 0);
  FSpDelete(&memo);
  FSSpec spec = fuzzsupport::WriteScratch("Addresses.dbl", data, size);
  try {
    CQWBase base;
    Open(base, spec);
    base.Close(true, false);
  } catch (const fuzzsupport::IndexStopped&) {}
  return 0;
}
