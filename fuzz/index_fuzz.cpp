// Index files from outside bytes: opened, and every key walked forward and back.
#include "FuzzSupport.h"
#include "IndexStop.h"
#include "database/CBplus.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzsupport::StopAtIndexFailures();
  FSSpec spec = fuzzsupport::WriteScratch("Addresses.idx", data, size);
  try {
    CBplus index;
    if (!index.open_index(spec, 1)) return 0;
    ENTRY e;
    index.first_key();
    for (int n = 0; n < 4096 && index.next_key(&e) == 1; ++n) {}
    for (int n = 0; n < 4096 && index.prev_key(&e) == 1; ++n) {}
    index.remove_index(true);
  } catch (const fuzzsupport::IndexStopped&) {}
  return 0;
}
