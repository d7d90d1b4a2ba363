// The music library file from outside bytes, read as the program reads it: parsed, its playlists
// listed, each playlist's tracks loaded and one turned into playlist text.
#include <cstdlib>

#include "FuzzSupport.h"
#include "app/CTunesXMLSupport.h"
#include "app/CiTunesBrowser.h"
#include "platform/Memory.h"

namespace {

// The music folder is the scratch folder's "Music", named by a user-dirs.dirs of its own.
void UseScratchMusicFolder() {
  static const bool done = [] {
    const std::filesystem::path& scratch = fuzzsupport::ScratchFolder();
    std::filesystem::create_directories(scratch / "config");
    std::filesystem::create_directories(scratch / "Music" / "iTunes");
    std::ofstream(scratch / "config" / "user-dirs.dirs")
        << "XDG_MUSIC_DIR=\"" << (scratch / "Music").string() << "\"\n";
    setenv("XDG_CONFIG_HOME", (scratch / "config").c_str(), 1);
    return true;
  }();
  (void)done;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  UseScratchMusicFolder();
  fuzzsupport::WriteScratch("Music/iTunes/iTunes Music Library.xml", data, size);
  CTunesXMLSupport library;
  auto playlists = library.GetPlaylists();
  if (!playlists) return 0;
  for (size_t i = 0; i < playlists->size() && i < 16; ++i)
    library.GetPlaylistTracks((*playlists)[i].c_str());
  if (playlists->empty()) return 0;
  CiTunesBrowser browser(PaneInfo{}, nullptr);
  browser.SetData(playlists->front().c_str());
  SInt16 widths[CiTunesBrowser::kTextColumnCount];
  const unsigned char all[CiTunesBrowser::kTextColumnCount] = {1, 1, 1, 1, 1};
  if (Handle text = browser.iTunes2TextHandle(widths, all)) DisposeHandle(text);
  return 0;
}
