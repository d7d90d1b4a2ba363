#include "addressbook/QWBaseDocStarter.h"

#include "addressbook/CQWBaseDoc.h"
#include "addressbook/QWBaseDialogs.h"
#include "foundation/FileDialogs.h"

QWBaseDocStarter::QWBaseDocStarter() = default;
QWBaseDocStarter::~QWBaseDocStarter() = default;

bool QWBaseDocStarter::OpenDatabase(DocumentHost& host, const FSSpec* spec) {
  CloseDatabase();
  doc_ = CQWBaseDoc::Make(host, spec);
  return doc_ != nullptr;
}

void QWBaseDocStarter::CloseDatabase() { doc_.reset(); }

QWBaseDocument* QWBaseDocStarter::GetDatabase() { return doc_.get(); }

void InstallDatabaseStarter() {
  // Never destroyed: the application closes the document while its window still exists.
  static auto* starter = new QWBaseDocStarter;
  SetDatabaseStarter(starter);
  static auto* dialogs = new QWBaseDialogs;
  SetDatabaseDialogs(dialogs);
  SetDatabaseFileTest(&CQWBaseDoc::TestBase);
}
