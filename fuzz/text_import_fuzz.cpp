// Text files imported into a label's text: the content test, the encodings and line ends.
#include <string_view>

#include "FuzzSupport.h"
#include "foundation/TextImport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  IsPlainTextContent(bytes);
  std::string text = DesktopTextToMacRoman(bytes);
  if (text.find('\n') != std::string::npos) __builtin_trap();  // every line end is a CR
  return 0;
}
