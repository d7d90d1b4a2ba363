// Resource forks from outside bytes: decoded, and what decodes is written and read again.
#include <vector>

#include "FuzzSupport.h"
#include "platform/ResourceFork.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<ResourceRecord> records;
  if (DecodeResourceFork({data, size}, &records) != noErr) return 0;
  std::vector<uint8_t> bytes;
  if (EncodeResourceFork(records, &bytes) == noErr) DecodeResourceFork(bytes, &records);
  return 0;
}
