// A user dictionary page from outside bytes: the first two bytes pick the page id, the rest is
// the page as stored, checked and read back word by word.
#include "FuzzSupport.h"
#include "platform/BigEndian.h"
#include "text/UserDictionary.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  const SInt16 id = be::GetS16(data);
  CheckDictPage(data + 2, size - 2);
  DictPageWords(id, data + 2, size - 2);
  return 0;
}
