// A second database merged into an open one, from outside bytes: the first four bytes give the
// length of the other records file (big-endian), the rest after it is its memo file. Its block
// is read and checked as the merge checks it, then its live records are appended with their
// notes and pictures to a fresh database, which must read every appended record again.
#include <algorithm>

#include "FuzzSupport.h"
#include "IndexStop.h"
#include "addressbook/CQWBaseDoc.h"
#include "database/BaseMerge.h"
#include "platform/BigEndian.h"

namespace {

bool ReadyTarget(CQWBase& into, const FSSpec& spec) {
  if (into.New(spec) != noErr) return false;
  if (CQWBaseDoc::SaveBaseCfg(into.GetRefNum(), NewBaseCfg()) == -1) return false;
  into.SetFirstPosition(kBaseCfgAreaSize);
  return true;
}

void Merge(const FSSpec& other) {
  SInt16 ref = 0;
  if (FSpOpenDF(&other, fsRdPerm, &ref) != noErr) return;
  TBaseData cfg;
  DefaultBaseCfg(cfg, false);
  const SInt32 first = CQWBaseDoc::LoadBaseCfg(ref, cfg);
  FSClose(ref);
  if (first == -1 || CQWBaseDoc::TestBaseCfg(cfg, false) == 1) return;
  CQWBase into;
  FSSpec target = fuzzsupport::WriteScratch("Into.dbl", nullptr, 0);
  if (!ReadyTarget(into, target)) return;
  const BaseMergeResult merged = AppendBase(into, other, cfg, other.name, other.name);
  for (SInt32 n = 0; n < merged.appended && n < 64; ++n)
    if (into.Read_n(n, false, false) == -1) __builtin_trap();
  into.Close(true, false);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 4) return 0;
  fuzzsupport::StopAtIndexFailures();
  const size_t records = std::min<size_t>(be::GetU32(data), size - 4);
  FSSpec index = fuzzsupport::WriteScratch("Other.idx", nullptr, 0);
  FSpDelete(&index);
  fuzzsupport::WriteScratch("Other.mbl", data + 4 + records, size - 4 - records);
  FSSpec other = fuzzsupport::WriteScratch("Other.dbl", data + 4, records);
  try {
    Merge(other);
  } catch (const fuzzsupport::IndexStopped&) {}
  return 0;
}
