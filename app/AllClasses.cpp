#include "app/AllClasses.h"

#include "app/CDataBrowser.h"
#include "app/CHelpTopics.h"
#include "app/CPPView.h"
#include "app/CQIPane.h"
#include "app/CQuickiTunes.h"
#include "app/CStdMenuButton.h"
#include "app/CTesseAppWnd.h"
#include "app/CTextEdit.h"
#include "app/CiTunesBrowser.h"
#include "app/CiTunesPlayList.h"
#include "database/DatabaseClasses.h"
#include "document/CoreClasses.h"
#include "foundation/C3DMode.h"
#include "foundation/FoundationClasses.h"
#include "framework/FrameworkClasses.h"
#include "framework/Layout.h"
#include "inspectors/InspectorClasses.h"
#include "tools/CTools.h"

void RegisterAllPPClasses() {
  static const LayoutClassEntry kClasses[] = {
#define APP_CLASS(T, id, make, ...) LayoutClassRow<T>(id, #T, make),
#include "resources/LayoutClassTable.def"
  };
  RegisterClasses(kClasses);
}

void RegisterAllClasses(const UpperClassRegistrars& upper) {
  RegisterFrameworkClasses();
  RegisterAllPPClasses();
  if (upper.registerAllQWClasses) upper.registerAllQWClasses();
  RegisterFoundationClasses();
  RegisterInspectorClasses();
  RegisterDatabaseClasses();
  RegisterCoreClasses();
  C3DMode::Init3D();
  RegisterAll3DClasses();
  CTools::InitToolPalette();
}
