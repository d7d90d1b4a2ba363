#include "app/ProgramWiring.h"

#include "addressbook/QWBaseDocStarter.h"
#include "app/AppRegistration.h"
#include "database/BaseProgressWindows.h"
#include "frames/EPSPreview.h"
#include "platform/Printing.h"
#include "tools/CTools.h"
#include "tools/ToolFactory.h"

void WireProgram(bool onScreen) {
  if (onScreen) UseGtkPrintDialogs();
  InstallAppDialogs();
  InstallPictureImport();
  InstallEPSPreview();
  InstallPreferenceResources();
  InstallDatabaseStarter();
  InstallBaseProgressWindows();
  ToolFactory::Install();
  CTools::InstallForDocuments();
}
