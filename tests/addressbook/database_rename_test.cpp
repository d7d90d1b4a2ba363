// Renaming a database's files from the source browser: both files take the new base name, a
// refused name changes nothing, and a memo file that cannot follow brings the records file back
// to its old name.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "addressbook/DatabaseRename.h"
#include "platform/FileFaults.h"
#include "platform/MacRoman.h"
#include "support/TestSupport.h"

namespace {

class DatabaseRename : public ::testing::Test {
 protected:
  void SetUp() override {
    filefaults::Reset();
    for (const char* name : {"Office.dbl", "Office.mbl"}) std::ofstream(dir / name) << name;
    ASSERT_EQ(FSMakeFSSpecFromPath(dir / "Office.dbl", &records), noErr);
  }
  void TearDown() override { filefaults::Reset(); }
  bool Has(const char* name) const { return std::filesystem::exists(dir / name); }

  testsupport::TempDir dir;
  FSSpec records;
};

TEST_F(DatabaseRename, BothFilesTakeTheNewBaseName) {
  for (const char* newName : {"Home", "Home.txt"}) {
    SCOPED_TRACE(newName);
    FSSpec renamed;
    ASSERT_EQ(RenameDatabaseFiles(records, newName, &renamed), noErr);
    EXPECT_EQ(PToStd(renamed.name), "Home.dbl");
    EXPECT_TRUE(Has("Home.dbl"));
    EXPECT_TRUE(Has("Home.mbl"));
    EXPECT_FALSE(Has("Office.dbl"));
    EXPECT_FALSE(Has("Office.mbl"));
    ASSERT_EQ(RenameDatabaseFiles(renamed, "Office", &records), noErr);
  }
}

TEST_F(DatabaseRename, ARefusedNameChangesNothing) {
  std::ofstream(dir / "Taken.dbl") << "another database";
  for (const char* newName : {"Taken", "a:b", ".", "..", ""}) {
    SCOPED_TRACE(newName);
    FSSpec renamed;
    EXPECT_NE(RenameDatabaseFiles(records, newName, &renamed), noErr);
    EXPECT_TRUE(Has("Office.dbl"));
    EXPECT_TRUE(Has("Office.mbl"));
  }
}

TEST_F(DatabaseRename, AMemoFileThatCannotFollowBringsTheRecordsFileBack) {
  filefaults::FailCall(filefaults::Op::rename, 2, ioErr);
  FSSpec renamed;
  EXPECT_EQ(RenameDatabaseFiles(records, "Home", &renamed), ioErr);
  EXPECT_TRUE(Has("Office.dbl"));
  EXPECT_TRUE(Has("Office.mbl"));
  EXPECT_FALSE(Has("Home.dbl"));
  EXPECT_FALSE(Has("Home.mbl"));

  // Without memos the records file is renamed alone.
  std::filesystem::remove(dir / "Office.mbl");
  filefaults::Reset();
  ASSERT_EQ(RenameDatabaseFiles(records, "Home", &renamed), noErr);
  EXPECT_TRUE(Has("Home.dbl"));
  EXPECT_FALSE(Has("Home.mbl"));
}

}  // namespace
