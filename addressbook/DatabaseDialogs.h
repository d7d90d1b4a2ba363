// The dialogs the database document runs, behind one table so that tests and the scripted
// programs answer them: the program installs its windows, a test its script.
#pragma once
#include "platform/MacTypes.h"

class DatabaseDialogs {
 public:
  virtual ~DatabaseDialogs() = default;
  // The one-string dialog 131: the name of a new database, shown pre-filled with `ioName`;
  // false when the user cancels.
  virtual bool AskNewDatabaseName(Str255 ioName) = 0;
};

// The dialogs in use; null (the default) takes every proposal as it stands.
void SetDatabaseDialogs(DatabaseDialogs* dialogs);
DatabaseDialogs* GetDatabaseDialogs();
