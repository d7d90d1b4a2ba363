// Hyphenation tables from outside bytes: the first four bytes give the size of the patterns,
// which follow; the rest is the index. Sound tables are then walked as hyphenation walks them.
#include <algorithm>
#include <vector>

#include "FuzzSupport.h"
#include "platform/BigEndian.h"
#include "text/Hyphenation.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 4) return 0;
  const size_t patternsSize = std::min<size_t>(be::GetU32(data), size - 4);
  const uint8_t* patterns = data + 4;
  const uint8_t* index = patterns + patternsSize;
  std::vector<const char*> starts;
  ReadHyphenTables(patterns, patternsSize, index, size - 4 - patternsSize, &starts);
  return 0;
}
