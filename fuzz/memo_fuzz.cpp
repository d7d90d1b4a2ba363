// Memo files from outside bytes: opened (which repairs what it can), the memos read where
// blocks may start, and the file packed.
#include <vector>

#include "FuzzSupport.h"
#include "database/MemoFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FSSpec spec = fuzzsupport::WriteScratch("Addresses.mbl", data, size);
  Z_CFileMemo memo;
  if (memo.open(&spec) != noErr) return 0;
  std::vector<UInt8> bytes;
  SInt32 kind = 0;
  OSType type = 0;
  for (SInt32 pos = 0; pos < SInt32(size) && pos < 4096; pos += 4)
    memo.getMemo(pos, &bytes, &kind, &type);
  memo.getFreeMemoAllSize();
  if (memo.pack() == noErr) memo.packUnused();
  memo.close();
  return 0;
}
