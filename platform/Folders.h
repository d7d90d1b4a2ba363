// The program's special folders on Linux.
//   preferences  $XDG_CONFIG_HOME/moravella-labels (~/.config/moravella-labels)
//   temporary    a private per-user folder: $XDG_RUNTIME_DIR/moravella-labels, else
//                <system temporary folder>/moravella-labels-<uid>; mode 0700, owned by the user
//   music        the XDG music folder (user-dirs.dirs), else ~/Music
//   autosave     $XDG_STATE_HOME/moravella-labels/Autosave (~/.local/state/...), mode 0700:
//                what the program kept aside when it was ended without a way to ask
//   application  the executable's folder when it holds a "Databases" folder, else
//                $XDG_DATA_HOME/moravella-labels (~/.local/share/moravella-labels), copied from
//                the installed data (<executable>/../share/moravella-labels) on first start
#pragma once
#include <filesystem>
#include <string_view>

#include "platform/Files.h"

constexpr OSType kPreferencesFolderType = FourCC("pref");
constexpr OSType kTemporaryFolderType = FourCC("temp");
constexpr OSType kAutosaveFolderType = FourCC("asav");
constexpr OSType kMusicDocumentsFolderType = FourCC(
    "\xB5"
    "doc");  // Mac Roman micro sign

enum : Boolean { kDontCreateFolder = false, kCreateFolder = true };

// fnfErr when the folder is missing and not to be made; permErr when the temporary folder is
// not private to this user (another owner, a link, or open to others).
OSErr FindFolder(SInt16 vRefNum, OSType folderType, Boolean createFolder, SInt16* foundVRefNum,
                 SInt32* foundDirID);
OSErr FindApplicationFolder(SInt16* foundVRefNum, SInt32* foundDirID);

// The music folder that the contents of a user-dirs.dirs file name in their line
// XDG_MUSIC_DIR="$HOME/..." or XDG_MUSIC_DIR="/...", `home` standing for $HOME; empty when no
// line names one.
std::filesystem::path MusicFolderInUserDirs(std::string_view contents,
                                            const std::filesystem::path& home);

namespace folders_testing {
// Where the installed data is copied from when the application folder is first made.
void SetInstalledDataFolder(const std::filesystem::path& folder);
}  // namespace folders_testing
