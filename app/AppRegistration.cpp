#include "app/AppRegistration.h"

#include "app/CQuickiTunes.h"
#include "app/CiTunesPlayList.h"
#include "document/DocumentDialogs.h"

void InstallAppDialogs() {
  DocumentDialogs::SetMusicDialogs(DialogQuickiTunes, DialogiTunesPlayList);
}
