// What the application asks of the database document beyond its window: closing, the record
// count of the main window's fields, the print request's report, the address book import and
// the source browser's rename.
#include "addressbook/CQWBaseDoc.h"
#include "addressbook/exchange/QWBaseDocExchange.h"
#include "database/BaseFileSet.h"
#include "foundation/Alerts.h"
#include "platform/MacRoman.h"
#include "platform/Sound.h"

bool CQWBaseDoc::AttemptClose() {
  delete this;
  return true;
}

SInt32 CQWBaseDoc::CountLiveRecords() {
  return itsBase ? itsBase->GetAllRecords() - itsBase->GetNumDelRecords() : 0;
}

// A print request for a database writes its report, then ends the program as a print
// request for a label does not: the database was opened for that alone.
void CQWBaseDoc::DoPrint() {
  SysBeep(1);
  ReportDataBase(1);
  ProcessCommand(cmd_Quit);
}

short CQWBaseDoc::ImportAddressBook() {
  if (Presorted()) {
    SysBeep(1);
    return 0;
  }
  UpdateRecord(0);
  const CImportAddressBook book;
  SInt32 imported = 0;
  const short result = ::ImportAddressBook(*itsBase, itsCfg, book, &imported);
  // The groups named the categories: the block keeps them, with the counts of the records.
  if (itsBase->EndAppends() == noErr && itsBase->Save_cache() == noErr) {
    itsBase->BasePrefix(0, itsCfg.prefix);
    itsCfg.prefix.currentRecord = itsBase->WorkNumber();
    SaveBaseCfg(itsBase->GetRefNum(), itsCfg);
  }
  if (imported > 0) DoRefreshBrowser(2);
  BaseCfg2Wnd(true, false);
  return result;
}

bool CQWBaseDoc::RenameFiles(const std::string& newName, OSErr* renameErr) {
  UpdateRecord(0);
  OSErr err = itsBase->Save_cache();
  if (err == noErr) err = itsBase->EndAppends();
  itsBase->BasePrefix(0, itsCfg.prefix);
  itsCfg.prefix.currentRecord = itsBase->WorkNumber();
  if (err == noErr && SaveBaseCfg(itsBase->GetRefNum(), itsCfg) == -1) err = ioErr;
  // What did not reach the files would be lost with the engine: the files keep their names.
  if (err != noErr) {
    *renameErr = err;
    return true;
  }
  itsBase->Close(true, true);
  BaseFileSet renamed(itsSpec);
  *renameErr = BaseFileSet(itsSpec).Rename(newName, &renamed);
  itsSpec = renamed.Records();
  if (itsBase->Open(itsSpec, fsRdWrPerm, 2) != noErr) {
    Str255 message;
    StdToP("Erorr open database.", message);
    DoAlrtMessage(kURLAlert, message, nullptr, nullptr, nullptr);
    return false;
  }
  itsBase->BasePrefix(1, itsCfg.prefix);
  itsBase->SetFirstPosition(kBaseCfgAreaSize);
  itsBase->SetSortField(itsCfg.sort);
  DoRefreshBrowser(1);
  GoOn(itsCfg.prefix.currentRecord, false, true);
  SetTitle(itsSpec.name);
  return true;
}
