/*
 * Plugs the concrete document, dialogs and records-file test into the hooks that the shared
 * database code calls through.
 */
#include "addressbook/QWBaseDocStarter.h"

#include "addressbook/AppBaseDocument.h"
#include "addressbook/CQWBaseDoc.h"
#include "addressbook/QWBaseDialogs.h"
#include "foundation/FileDialogs.h"

void InstallDatabaseStarter() {
  AppBaseDocument::sStarter = [](DocumentHost& host, const FSSpec* file,
                                 bool askName) -> AppBaseDocument* {
    // release() passes ownership to the caller as a raw pointer.
    return CQWBaseDoc::Make(host, file, askName).release();
  };
  // Static, so a second call registers the same object again.
  static auto* dialogs = new QWBaseDialogs;
  SetDatabaseDialogs(dialogs);
  SetDatabaseFileTest(&CQWBaseDoc::TestBase);
}
