// The preferences file from outside bytes: the input is its AppleDouble companion (the resource
// fork). Every reader of the file runs over it, then a view state is stored into it.
#include <cstdlib>

#include "FuzzSupport.h"
#include "document/PrefsFile.h"
#include "platform/AppleDouble.h"
#include "platform/Memory.h"

namespace {

// The preferences folder is the scratch folder's "config/moravella-labels".
std::filesystem::path PrefsFolder() {
  static const std::filesystem::path folder = [] {
    const std::filesystem::path config = fuzzsupport::ScratchFolder() / "config";
    std::filesystem::create_directories(config / "moravella-labels");
    setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    return config / "moravella-labels";
  }();
  return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::filesystem::path folder = PrefsFolder();
  std::ofstream(folder / kPrefsFileName, std::ios::trunc);
  std::ofstream(CompanionPath(folder / kPrefsFileName), std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), std::streamsize(size));
  static const unsigned char kName[] = "\x05Label";
  TPrefGlobal record;
  GetPrefs(&record, kName, kDatabaseViewType);
  GetPrefs(&record, kName, kLabelViewType);
  TPref pref;
  GetDocPrefs(&pref);
  Rect rect;
  GetAppRectPref(&rect);
  if (Handle h = GetResourceFromPref(FourCC("STR "), 20000)) DisposeHandle(h);
  record.page = SInt16(record.page + 1);
  SavePrefs(record, kName, kLabelViewType);
  return 0;
}
