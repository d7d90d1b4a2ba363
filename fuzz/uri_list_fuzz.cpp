// File lists dropped from other programs (text/uri-list) from outside bytes: the local paths
// they name, each absolute, then kept only where they name regular files.
#include <string_view>

#include "FuzzSupport.h"
#include "platform/UriList.h"
#include "platform/WindowSystem.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::vector<std::string> paths =
      LocalPathsInUriList(std::string_view(reinterpret_cast<const char*>(data), size));
  for (const std::string& path : paths)
    if (path.empty() || path[0] != '/') __builtin_trap();
  RegularFilesOnly(paths);
  return 0;
}
