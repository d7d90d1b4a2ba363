/*
 * Connects services and callbacks for the rest of the program in a single sequence of install
 * calls. The two callbacks are handed over as plain functions, which look up the document or the
 * catalogue when called.
 */
#include "app/ProgramWiring.h"

#include "addressbook/QWBaseDocStarter.h"
#include "app/AppRegistration.h"
#include "app/LabelCatalogue.h"
#include "database/ActiveBase.h"
#include "database/BaseProgressWindows.h"
#include "document/CCurrPage.h"
#include "document/CTesseDoc.h"
#include "document/DocumentHost.h"
#include "document/SheetPaper.h"
#include "frames/EPSPreview.h"
#include "platform/Printing.h"
#include "tools/CTools.h"
#include "tools/ToolFactory.h"

namespace {

// The label document's merge fields show the active database's field names and values.
void MeasureFieldsForActiveDatabase() {
  DocumentHost* host = GetDocumentHost();
  CTesseDoc* document = host ? host->GetLabelDocument() : nullptr;
  // Without a host, label document or current page there is nothing to measure.
  if (document && document->GetCurrPage()) document->GetCurrPage()->SetInvalidFieldFrames();
}

}  // namespace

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
  UActiveBase::SetChangeListener(&MeasureFieldsForActiveDatabase);
  // CataloguePaperOf reads the resources itself when no rows are loaded, so InitCatalogue need not
  // have run.
  SetCataloguePaperLookup(&CataloguePaperOf);
}
