// The help file's tables from outside bytes: the first two bytes give the topic's text length;
// the rest is read as a style table, a topic order and a link table in turn, and the links the
// style table gives must lie in the text.
#include <cstdlib>
#include <cstring>

#include "FuzzSupport.h"
#include "app/HelpResources.h"
#include "platform/BigEndian.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  const size_t textLength = be::GetU16(data);
  Handle block = NewHandle(Size(size - 2));
  if (size > 2) std::memcpy(*block, data + 2, size - 2);
  for (const OffPair& link : LinkRanges(ReadStyleRuns(block, textLength), textLength))
    if (link.start < 0 || link.end > SInt32(textLength) || link.start >= link.end) std::abort();
  ReadTopicOrder(block);
  SInt16 target = 0, offset = 0;
  for (size_t n = 0; n <= CountLinkRecords(block) + 1; ++n) ReadLinkRecord(block, n, &target, &offset);
  DisposeHandle(block);
  return 0;
}
