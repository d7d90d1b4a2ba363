#include "app/AppRegistration.h"

#include "app/CQuickiTunes.h"
#include "app/CiTunesPlayList.h"
#include "database/PreferenceResources.h"
#include "document/CPrefResources.h"
#include "document/DocumentDialogs.h"
#include "foundation/PictureImport.h"
#include "frames/PictureImport.h"
#include "inspectors/InspectorClasses.h"

namespace {

// The frame gives the file's type; the shell's import finds it again from the file.
PicHandle ShellPicImport(const FSSpec& file, OSType) { return PicImport(&file); }

}  // namespace

void InstallAppDialogs() {
  DocumentDialogs::SetMusicDialogs(DialogQuickiTunes, DialogiTunesPlayList);
  InstallInspectorDialogs();
}

void InstallPictureImport() { SetPicImport(ShellPicImport); }

void InstallPreferenceResources() {
  static CPrefResources preferences;
  SetPreferenceResources(&preferences);
}
