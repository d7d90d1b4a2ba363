#include "database/DatabaseClasses.h"

#include "database/BaseProgressWindows.h"
#include "framework/Layout.h"

void RegisterDatabaseClasses() {
  static const LayoutClassEntry kClasses[] = {
#define DATABASE_CLASS(T, id, make, ...) LayoutClassRow<T>(id, #T, make),
#include "resources/LayoutClassTable.def"
  };
  RegisterClasses(kClasses);
}
