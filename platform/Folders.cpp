/*
 * Turns a folder type into a Linux path and hands it back as a volume number and folder id.
 * FindFolder picks the path, makes the folder when asked and registers it through Found.
 * FindApplicationFolder prefers the executable's own folder and otherwise uses a per-user data
 * folder, which it fills from the installed data when that folder does not exist yet.
 */
#include "platform/Folders.h"

#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "platform/FileIO.h"
#include "platform/LeftoverFiles.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kFolderName = "moravella-labels";
// Empty means the share folder next to the executable's; it is read only while the user's data
// folder does not exist.
fs::path gInstalledData;

// An unset or empty HOME gives the root, so that paths built on it stay absolute.
fs::path Home() {
  const char* home = std::getenv("HOME");
  return home && *home ? fs::path(home) : fs::path("/");
}

// An XDG base folder: the variable when it holds an absolute path, else the fallback.
fs::path XdgFolder(const char* variable, const fs::path& fallback) {
  const char* value = std::getenv(variable);
  return value && value[0] == '/' ? fs::path(value) : fallback;
}

// A user-dirs.dirs that cannot be opened reads as an empty string, which names no folder, so the
// fallback applies.
fs::path MusicFolder() {
  std::ifstream dirs(XdgFolder("XDG_CONFIG_HOME", Home() / ".config") / "user-dirs.dirs");
  const std::string contents{std::istreambuf_iterator<char>(dirs), std::istreambuf_iterator<char>()};
  fs::path named = MusicFolderInUserDirs(contents, Home());
  return named.empty() ? Home() / "Music" : named;
}

// The temporary folder must be ours alone, or other users could see or swap our files.
OSErr CheckPrivate(const fs::path& folder) {
  struct stat st;
  // lstat does not follow a symbolic link, so a link fails the S_ISDIR test even when it points to
  // a folder.
  if (lstat(folder.c_str(), &st) != 0) return fileio::ErrnoToOSErr(errno);
  // 077 covers the group and other bits: mode 0750 leaves 050 and is refused, 0700 leaves 0.
  if (!S_ISDIR(st.st_mode) || st.st_uid != getuid() || (st.st_mode & 077) != 0) return permErr;
  return noErr;
}

OSErr Found(const fs::path& folder, SInt16* vRefNum, SInt32* dirID) {
  *vRefNum = kLinuxVolume;
  *dirID = FolderIDForPath(folder);
  return noErr;
}

OSErr Ensure(const fs::path& folder, bool create, mode_t mode) {
  if (fs::is_directory(folder)) return noErr;
  if (!create) return fnfErr;
  std::error_code ec;
  fs::create_directories(folder.parent_path(), ec);
  // `mode` applies to this last folder only. If the parents could not be made, mkdir fails as well
  // and reports it. EEXIST counts as success, since another process may have made the folder after
  // the check above.
  if (mkdir(folder.c_str(), mode) != 0 && errno != EEXIST) return fileio::ErrnoToOSErr(errno);
  return noErr;
}

fs::path ExecutableFolder() {
  std::error_code ec;
  return fs::read_symlink("/proc/self/exe", ec).parent_path();
}

}  // namespace

fs::path MusicFolderInUserDirs(std::string_view contents, const fs::path& home) {
  const std::string_view key = "XDG_MUSIC_DIR=\"";
  while (!contents.empty()) {
    const size_t end = std::min(contents.find('\n'), contents.size());
    std::string_view line = contents.substr(0, end);
    contents.remove_prefix(std::min(end + 1, contents.size()));
    // A line holding just the key also ends in a quote, its opening one; the size test keeps the
    // length below from wrapping under zero.
    if (!line.starts_with(key) || line.size() <= key.size() || line.back() != '"') continue;
    const std::string_view value = line.substr(key.size(), line.size() - key.size() - 1);
    // "$HOME" alone or followed by a slash; "$HOMEX" names no folder of the home.
    if (value == "$HOME") return home;
    // The slash goes too: a remainder starting with a slash would be absolute and replace `home`
    // instead of extending it.
    if (value.starts_with("$HOME/")) return home / value.substr(6);
    if (value.starts_with('/')) return fs::path(value);
  }
  return {};
}

OSErr FindFolder(SInt16 vRefNum, OSType folderType, Boolean createFolder, SInt16* foundVRefNum,
                 SInt32* foundDirID) {
  if (vRefNum != 0 && vRefNum != kLinuxVolume) return nsvErr;
  fs::path folder;
  if (folderType == kPreferencesFolderType) {
    folder = XdgFolder("XDG_CONFIG_HOME", Home() / ".config") / kFolderName;
  } else if (folderType == kMusicDocumentsFolderType) {
    folder = MusicFolder();
  } else if (folderType == kAutosaveFolderType) {
    // Documents with changes: this user's alone.
    folder = XdgFolder("XDG_STATE_HOME", Home() / ".local" / "state") / kFolderName / "Autosave";
    if (OSErr err = Ensure(folder, createFolder, 0700)) return err;
    return Found(folder, foundVRefNum, foundDirID);
  } else if (folderType == kTemporaryFolderType) {
    folder = leftovers::PrivateFolder();
    if (OSErr err = Ensure(folder, createFolder, 0700)) return err;
    // Ensure accepts an existing folder whatever its owner or mode, so this check has to follow
    // it.
    if (OSErr err = CheckPrivate(folder)) return err;
    return Found(folder, foundVRefNum, foundDirID);
  } else {
    return fnfErr;
  }
  if (OSErr err = Ensure(folder, createFolder, 0777)) return err;
  return Found(folder, foundVRefNum, foundDirID);
}

OSErr FindApplicationFolder(SInt16* foundVRefNum, SInt32* foundDirID) {
  fs::path exe = ExecutableFolder();
  if (fs::is_directory(exe / "Databases")) return Found(exe, foundVRefNum, foundDirID);
  fs::path data = XdgFolder("XDG_DATA_HOME", Home() / ".local" / "share") / kFolderName;
  // An existing folder is taken as a complete copy, because the rename below puts it in place
  // last.
  if (!fs::is_directory(data)) {
    fs::path installed =
        gInstalledData.empty() ? exe / ".." / "share" / kFolderName : gInstalledData;
    // Seeded beside its place and renamed in, so an interrupted copy is made again next time.
    fs::path partial = data.string() + ".partial";
    std::error_code ec;
    // An interrupted copy may have left files here.
    fs::remove_all(partial, ec);
    fs::create_directories(partial, ec);
    if (!ec && fs::is_directory(installed))
      fs::copy(installed, partial, fs::copy_options::recursive, ec);
    if (!ec) fs::rename(partial, data, ec);
    if (ec) return fileio::ErrnoToOSErr(ec.value());
  }
  return Found(data, foundVRefNum, foundDirID);
}

namespace folders_testing {
void SetInstalledDataFolder(const fs::path& folder) { gInstalledData = folder; }
}  // namespace folders_testing
