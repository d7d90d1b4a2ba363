#include "app/AllClasses.h"

#include "app/CQIPane.h"
#include "app/CQuickiTunes.h"
#include "app/CiTunesBrowser.h"
#include "app/CiTunesPlayList.h"
#include "database/DatabaseClasses.h"
#include "foundation/FoundationClasses.h"
#include "framework/FrameworkClasses.h"
#include "framework/Layout.h"

namespace {

// The shell's own classes: the track browser, the music-track dialog with its preview and the
// playlist dialog.
void RegisterAppClasses() {
  static const LayoutClassEntry kClasses[] = {
      LAYOUT_CLASS(CiTunesBrowser),
      LAYOUT_CLASS(CQuickiTunes),
      LAYOUT_CLASS(CQIPane),
      LAYOUT_CLASS(CiTunesPlayList),
  };
  RegisterClasses(kClasses);
}

}  // namespace

void RegisterAllClasses() {
  RegisterFrameworkClasses();
  RegisterFoundationClasses();
  RegisterDatabaseClasses();
  RegisterAppClasses();
}
