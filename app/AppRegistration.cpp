#include "app/AppRegistration.h"

#include "app/CQIPane.h"
#include "app/CQuickiTunes.h"
#include "app/CiTunesBrowser.h"
#include "app/CiTunesPlayList.h"
#include "document/DocumentDialogs.h"
#include "framework/Layout.h"

void RegisterAppClasses() {
  RegisterClass<CiTunesBrowser>(CiTunesBrowser::class_ID);
  RegisterClass<CQuickiTunes>(CQuickiTunes::class_ID);
  RegisterClass<CQIPane>(CQIPane::class_ID);
  RegisterClass<CiTunesPlayList>(CiTunesPlayList::class_ID);
}

void InstallAppDialogs() {
  DocumentDialogs::SetMusicDialogs(DialogQuickiTunes, DialogiTunesPlayList);
}
