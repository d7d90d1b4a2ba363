#include "app/AllClasses.h"

#include "database/DatabaseClasses.h"
#include "foundation/FoundationClasses.h"
#include "framework/FrameworkClasses.h"

void RegisterAllClasses() {
  RegisterFrameworkClasses();
  RegisterFoundationClasses();
  RegisterDatabaseClasses();
}
