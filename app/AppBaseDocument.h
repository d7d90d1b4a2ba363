// What the shell asks of the open address database document, which lives above it (the
// database window is built from addressbook/ and started by `main`). The starter makes the
// document: on a records file, or a new one (asking its name unless told not to); it is null
// when the document could not be set up. Tests install fakes.
#pragma once
#include <functional>
#include <string>

#include "platform/Files.h"

class Commander;

class AppBaseDocument {
 public:
  using Starter = std::function<AppBaseDocument*(const FSSpec* file, bool askName)>;
  // Installed at start-up; without one no database document can be made.
  static inline Starter sStarter;

  virtual ~AppBaseDocument() = default;

  // The close with its save question; true when the document closed, and it is then deleted.
  virtual bool AttemptClose() = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  // The commander the main window hands what it does not handle while the document is shown.
  virtual Commander* GetCommander() = 0;
  // The window's title: the database's name (Mac Roman).
  virtual std::string GetTitle() = 0;
  virtual FSSpec GetRecordsFile() = 0;
  // All records minus the deleted ones.
  virtual SInt32 CountLiveRecords() = 0;
  virtual void DoPrint() = 0;
  // Appends the system's address book; 1 when the user cancelled, else 0.
  virtual short ImportAddressBook() = 0;
};
