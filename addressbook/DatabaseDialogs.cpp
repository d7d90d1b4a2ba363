#include "addressbook/DatabaseDialogs.h"

namespace {
DatabaseDialogs* gDatabaseDialogs = nullptr;
}  // namespace

void SetDatabaseDialogs(DatabaseDialogs* dialogs) { gDatabaseDialogs = dialogs; }
DatabaseDialogs* GetDatabaseDialogs() { return gDatabaseDialogs; }
