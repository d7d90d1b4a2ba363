// The database document's dialogs as the program shows them: layout 131 asks for the name of
// a new database.
#pragma once
#include "addressbook/DatabaseDialogs.h"

class QWBaseDialogs : public DatabaseDialogs {
 public:
  static constexpr short kNameLayout = 131;
  static constexpr short kNameField = 3;
  bool AskNewDatabaseName(Str255 ioName) override;
};
