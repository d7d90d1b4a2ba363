// How the application makes and closes the database document, which lives above it in
// addressbook/: the program installs the starter at start-up, the application calls it.
#pragma once
#include "platform/Files.h"

class DocumentHost;
class QWBaseDocument;

class DatabaseStarter {
 public:
  virtual ~DatabaseStarter() = default;
  // Closes the open database document, then opens the database at `spec` (a new database when
  // null) in the host's main window; false when none was made (its alerts were shown).
  virtual bool OpenDatabase(DocumentHost& host, const FSSpec* spec) = 0;
  // Stores the open database's edits and settings and closes it; nothing when none is open.
  virtual void CloseDatabase() = 0;
  // The open database document; null for none.
  virtual QWBaseDocument* GetDatabase() = 0;
};

namespace databasestarter_detail {
inline DatabaseStarter* gStarter = nullptr;
}  // namespace databasestarter_detail

// The starter in use; null (the default) when the program has no database window.
inline void SetDatabaseStarter(DatabaseStarter* starter) { databasestarter_detail::gStarter = starter; }
inline DatabaseStarter* GetDatabaseStarter() { return databasestarter_detail::gStarter; }
