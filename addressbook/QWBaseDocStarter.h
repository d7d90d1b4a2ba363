// The database document as the application makes and closes it: at most one is open, and
// opening another closes it first.
#pragma once
#include <memory>

#include "document/DatabaseStarter.h"

class CQWBaseDoc;

class QWBaseDocStarter : public DatabaseStarter {
 public:
  QWBaseDocStarter();
  ~QWBaseDocStarter() override;
  bool OpenDatabase(DocumentHost& host, const FSSpec* spec) override;
  void CloseDatabase() override;
  QWBaseDocument* GetDatabase() override;
  CQWBaseDoc* GetDocument() const { return doc_.get(); }

 private:
  std::unique_ptr<CQWBaseDoc> doc_;
};

// Installs the program's starter and dialogs (one each for the run) and the open dialog's
// records-file test.
void InstallDatabaseStarter();
