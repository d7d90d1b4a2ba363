// An open address database for the shell's tests and test programs, in place of the database
// window: a records file, its title (the name without ".dbl"), a record count, and a log of what
// the shell asked of it. `Install` makes it the database starter; a new database is a file
// "New Database N.dbl" made in the application folder's "Databases".
#pragma once
#include <string>
#include <vector>

#include "addressbook/AppBaseDocument.h"
#include "framework/Commander.h"

namespace testsupport {

class StandInBaseDocument : public AppBaseDocument, public Commander {
 public:
  explicit StandInBaseDocument(const FSSpec& records);
  ~StandInBaseDocument() override;

  bool AttemptClose() override;
  void Show() override { log.push_back("show"); }
  void Hide() override { log.push_back("hide"); }
  Commander* GetCommander() override { return this; }
  std::string GetTitle() override;
  FSSpec GetRecordsFile() override { return records_; }
  SInt32 CountLiveRecords() override { return records; }
  void DoPrint() override { log.push_back("print"); }
  short ImportAddressBook() override;
  // Renames the files as the real document does; they are never open here.
  bool RenameFiles(const std::string& newName, OSErr* renameErr) override;

  // Installs the starter; what every stand-in did is appended to `log` (shared, kept across
  // documents). While `refuseClose` is set the documents stay open.
  static void Install();
  static inline std::vector<std::string> log;
  static inline bool refuseClose = false;
  static inline bool cancelImport = true;
  static inline StandInBaseDocument* open = nullptr;

  SInt32 records = 0;

 private:
  FSSpec records_;
};

}  // namespace testsupport
