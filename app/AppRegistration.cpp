#include "app/AppRegistration.h"

#include "app/CQuickiTunes.h"
#include "app/CiTunesPlayList.h"
#include "database/BaseConfig.h"
#include "database/PreferenceResources.h"
#include "document/CPrefResources.h"
#include "document/DocumentDialogs.h"
#include "foundation/ExchangeContent.h"
#include "foundation/FileDialogs.h"
#include "foundation/FileUtils.h"
#include "foundation/PictureImport.h"
#include "frames/PictureImport.h"
#include "inspectors/InspectorClasses.h"

namespace {

// The database chooser lists the files that open with a configuration block.
bool IsDatabaseFile(const FSSpec& file) {
  if (IsFileOpened(&file, false) != noErr) return false;
  SInt16 ref = 0;
  if (FSpOpenDF(&file, fsRdPerm, &ref) != noErr) return false;
  std::string head;
  bool base = ReadFileHead(ref, kBaseCfgTestSize, &head) == noErr &&
              IsBaseCfgBlock(reinterpret_cast<const UInt8*>(head.data()), head.size());
  FSClose(ref);
  return base;
}

// The frame gives the file's type; the shell's import finds it again from the file.
PicHandle ShellPicImport(const FSSpec& file, OSType) { return PicImport(&file); }

}  // namespace

void InstallAppDialogs() {
  DocumentDialogs::SetMusicDialogs(DialogQuickiTunes, DialogiTunesPlayList);
  InstallInspectorDialogs();
  SetDatabaseFileTest(IsDatabaseFile);
}

void InstallPictureImport() { SetPicImport(ShellPicImport); }

void InstallPreferenceResources() {
  static CPrefResources preferences;
  SetPreferenceResources(&preferences);
}
