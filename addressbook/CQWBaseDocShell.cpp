// What the application asks of the database document beyond its window: closing, the record
// count of the main window's fields, the print request's report and the address book import.
#include "addressbook/CQWBaseDoc.h"
#include "addressbook/exchange/QWBaseDocExchange.h"
#include "platform/Sound.h"

bool CQWBaseDoc::AttemptClose() {
  delete this;
  return true;
}

SInt32 CQWBaseDoc::CountLiveRecords() {
  return itsBase ? itsBase->GetAllRecords() - itsBase->GetNumDelRecords() : 0;
}

// The print request writes the report only: the program goes on.
void CQWBaseDoc::DoPrint() { ReportDataBase(1); }

short CQWBaseDoc::ImportAddressBook() {
  if (Presorted()) {
    SysBeep(1);
    return 0;
  }
  UpdateRecord(0);
  const CImportAddressBook book;
  SInt32 imported = 0;
  const short result = ::ImportAddressBook(*itsBase, itsCfg, book, &imported);
  // The groups named the categories: the block keeps them.
  SaveBaseCfg(itsBase->GetRefNum(), itsCfg);
  if (imported > 0) DoRefreshBrowser(2);
  BaseCfg2Wnd(true, false);
  return result;
}
