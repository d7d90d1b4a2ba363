#include "database/DatabaseClasses.h"

#include "database/BaseProgressWindows.h"
#include "framework/Layout.h"

void RegisterDatabaseClasses() {
  static const LayoutClassEntry kClasses[] = {LAYOUT_CLASS(CBaseTextItem)};
  RegisterClasses(kClasses);
}
