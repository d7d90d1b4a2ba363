// The open address database document as the application shell uses it: made on a records file
// or new, shown and hidden in the main window, closed, named in the main window's fields,
// printed and filled from the system's address book. `CQWBaseDoc` is the program's; the shell's
// tests install a stand-in through the same starter.
#pragma once
#include <functional>
#include <string>

#include "platform/Files.h"

class Commander;
class DocumentHost;

class AppBaseDocument {
 public:
  // Makes the document in the host's main window: on a records file, or a new database (its
  // name asked unless `askName` is false); null when it could not be set up (its alerts shown).
  using Starter =
      std::function<AppBaseDocument*(DocumentHost& host, const FSSpec* file, bool askName)>;
  // Installed at start-up (`InstallDatabaseStarter`); without one no database document is made.
  static inline Starter sStarter;

  virtual ~AppBaseDocument() = default;

  // The close with its save question; true when the document closed, and it is then deleted.
  virtual bool AttemptClose() = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  // The commander the main window hands what it does not handle while the document is shown.
  virtual Commander* GetCommander() = 0;
  // The window's title: the records file's name (Mac Roman).
  virtual std::string GetTitle() = 0;
  virtual FSSpec GetRecordsFile() = 0;
  // All records minus the deleted ones.
  virtual SInt32 CountLiveRecords() = 0;
  // The answer to a print request: the database's text report.
  virtual void DoPrint() = 0;
  // Appends the system's address book; 1 when the user cancelled, else 0.
  virtual short ImportAddressBook() = 0;
  // Gives the records and memo files the new name's base (`BaseFileSet::Rename`), their engine
  // closed meanwhile and reopened on the renamed files, or on the old ones when the name is
  // refused (its error in `renameErr`). False when the files could not be opened again: the
  // document is then of no use and must be closed.
  virtual bool RenameFiles(const std::string& newName, OSErr* renameErr) = 0;
};
