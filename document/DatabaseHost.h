// What the database document asks of the application and its main window besides the
// document host: the main window's list of databases and the application's database
// document. The application implements it next to DocumentHost; the database document finds
// it on its host, and works without it (no list, the application folder's "Databases").
#pragma once
#include <vector>

#include "platform/Files.h"

class QWBaseDocument;

class DatabaseHost {
 public:
  virtual ~DatabaseHost() = default;
  // The database document while one is open (it is then also the current document); null
  // for none.
  virtual void SetDatabaseDocument(QWBaseDocument* document) = 0;
  // The records files that the main window lists (the "Databases" folder's).
  virtual std::vector<FSSpec> GetDatabases() = 0;
  // The folder where new databases are made when none is listed; false: the application
  // folder's "Databases".
  virtual bool GetDatabasesFolder(FSSpec* folder) = 0;
  // The main window lists the databases again and selects the one of this name.
  virtual void UpdateDataBrowserDatabases(ConstStr255Param name) = 0;
};
