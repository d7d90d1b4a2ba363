// Address record images from outside bytes: loaded, every field read, stored again.
#include <vector>

#include "FuzzSupport.h"
#include "database/FieldCatalogue.h"
#include "database/QWRecord.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static CQWRecord record;
  if (!record.LoadImage(data, size)) return 0;
  Str255 value;
  for (SInt32 id = 1; id <= kBaseFieldCount; ++id) record.GetField(id, value);
  std::vector<UInt8> stored;
  record.StoreImage(&stored);
  return 0;
}
