// user-dirs.dirs files from outside bytes: the music folder their XDG_MUSIC_DIR line names is
// the home or below it, or an absolute path.
#include <string_view>

#include "FuzzSupport.h"
#include "platform/Folders.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::filesystem::path home = "/home/someone";
  const std::filesystem::path folder =
      MusicFolderInUserDirs(std::string_view(reinterpret_cast<const char*>(data), size), home);
  if (!folder.empty() && !folder.is_absolute()) __builtin_trap();
  return 0;
}
