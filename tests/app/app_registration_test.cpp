// What the application installs at start-up: the database chooser lists database files by
// their configuration block, whatever their name.
#include <gtest/gtest.h>

#include "app/AppRegistration.h"
#include "database/BaseTestSupport.h"
#include "foundation/FileDialogs.h"

namespace {

TEST(AppRegistration, DatabaseChooserKnowsDatabasesByTheirBlock) {
  InstallAppDialogs();
  basetest::TestBase base("Renamed.bin");
  base.Create();
  base.Close();
  testsupport::WriteFileBytes(base.dir / "Other.dbl", std::vector<uint8_t>(8000, 0));
  EXPECT_TRUE(myDbFilterProc(base.dir / "Renamed.bin"));
  EXPECT_FALSE(myDbFilterProc(base.dir / "Other.dbl"));
  SetDatabaseFileTest(nullptr);
}

}  // namespace
