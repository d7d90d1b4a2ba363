// A database's three files: the memo and index files are named after the records file, and
// every operation on the set (delete, rename, the split's checks) takes all three along.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "database/BaseFileSet.h"
#include "platform/FileFaults.h"
#include "platform/MacRoman.h"
#include "support/TestSupport.h"

namespace {

// Starts each test with a complete set named Office, each file holding its own name as content.
// Injected file faults are global state, so they are cleared before and after every test.
class BaseFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    filefaults::Reset();
    for (const char* name : {"Office.dbl", "Office.mbl", "Office.idx"})
      std::ofstream(dir / name) << name;
    records = Spec("Office.dbl");
  }
  void TearDown() override { filefaults::Reset(); }
  bool Has(const std::string& name) const { return std::filesystem::exists(dir / name); }
  // Also used for names that have no file yet, such as Plain, which is why the result code is not
  // looked at.
  FSSpec Spec(const std::string& name) const {
    FSSpec spec;
    FSMakeFSSpecFromPath(dir / name, &spec);
    return spec;
  }

  testsupport::TempDir dir;
  FSSpec records;
};

TEST_F(BaseFiles, CompanionsAreTheRecordsNameUpToItsLastDot) {
  // A name holds at most 63 characters: a long stem is cut so that the ending fits.
  const std::string longName(63, 'A'), cut(59, 'A');
  const struct {
    std::string records, memo, index;
  } rows[] = {
      {"Office.dbl", "Office.mbl", "Office.idx"},
      {"Addresses.dbl.spl", "Addresses.dbl.mbl", "Addresses.dbl.idx"},
      {"Plain", "Plain.mbl", "Plain.idx"},
      {longName, cut + ".mbl", cut + ".idx"},
      {longName.substr(0, 60) + ".db", cut + ".mbl", cut + ".idx"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.records);
    const BaseFileSet set(Spec(row.records));
    const auto files = set.Files();
    EXPECT_EQ(PToStd(files[0].name), row.records);
    EXPECT_EQ(PToStd(files[1].name), row.memo);
    EXPECT_EQ(PToStd(files[2].name), row.index);
    // The companions must lie in the same folder as the records file.
    EXPECT_EQ(files[1].parID, files[0].parID);
  }
  // A new database, a Save As or a new name: the name's stem with ".dbl".
  for (const char* name : {"Home", "Home.txt", "Home.dbl"})
    EXPECT_EQ(PToStd(BaseFileSet::Named(records, name).Records().name), "Home.dbl") << name;
  // The split adds its ending to the whole name. The stem is then "Addresses.dbl", so the new memo
  // file is "Addresses.dbl.mbl" and doesn't collide with the source's "Addresses.mbl".
  EXPECT_EQ(BaseFileSet::SplitTargetName("Addresses.dbl"), "Addresses.dbl.spl");
}

TEST_F(BaseFiles, ADatabaseNameEndsInDblAfterAtLeastOneCharacter) {
  // The ending is compared with case, and ".dbl" alone has no stem.
  const struct {
    const char* name;
    bool database;
  } rows[] = {{"Office.dbl", true},  {"a.dbl", true},           {".dbl", false},
              {"Office.DBL", false}, {"Office.dbl.spl", false}, {"dbl", false}};
  for (const auto& row : rows)
    EXPECT_EQ(BaseFileSet::IsDatabaseName(row.name), row.database) << row.name;
}

TEST_F(BaseFiles, DeleteTakesTheCompanionsAlongOnlyWhenTheRecordsFileGoes) {
  std::ofstream(dir / "Other.dbl") << "another database";
  EXPECT_TRUE(BaseFileSet(records).Delete());
  for (const char* name : {"Office.dbl", "Office.mbl", "Office.idx"})
    EXPECT_FALSE(Has(name)) << name;
  EXPECT_TRUE(Has("Other.dbl"));

  // A records file that cannot be deleted keeps its companions.
  std::ofstream(dir / "Office.mbl") << "memos";
  // The records file went in the first part, so this deletion fails for want of a file. The memo
  // file must survive, or a failed delete would cost the user the memos.
  EXPECT_FALSE(BaseFileSet(records).Delete());
  EXPECT_TRUE(Has("Office.mbl"));
}

TEST_F(BaseFiles, RenameMovesRecordsAndMemoAndDropsTheOldIndex) {
  for (const char* newName : {"Home", "Home.txt"}) {
    SCOPED_TRACE(newName);
    // Rename reports the new set through its second argument; the starting value here is replaced
    // on success.
    BaseFileSet renamed(records);
    ASSERT_EQ(BaseFileSet(records).Rename(newName, &renamed), noErr);
    EXPECT_EQ(PToStd(renamed.Records().name), "Home.dbl");
    EXPECT_TRUE(Has("Home.dbl"));
    EXPECT_TRUE(Has("Home.mbl"));
    for (const char* name : {"Office.dbl", "Office.mbl", "Office.idx"}) EXPECT_FALSE(Has(name));
    // Renames the set back so that the second name starts from the same state. The index has to be
    // written anew, since Rename deletes it rather than moving it.
    BaseFileSet back(records);
    ASSERT_EQ(renamed.Rename("Office", &back), noErr);
    records = back.Records();
    std::ofstream(dir / "Office.idx") << "index";
  }
}

TEST_F(BaseFiles, ARefusedNameChangesNothing) {
  std::ofstream(dir / "Taken.dbl") << "another database";
  // "Taken" becomes "Taken.dbl", which exists, and the colon is the Mac's path separator. The
  // index file must survive too, so it may be deleted only once the rename has gone through.
  for (const char* newName : {"Taken", "a:b", ".", "..", ""}) {
    SCOPED_TRACE(newName);
    BaseFileSet renamed(records);
    EXPECT_NE(BaseFileSet(records).Rename(newName, &renamed), noErr);
    for (const char* name : {"Office.dbl", "Office.mbl", "Office.idx"}) EXPECT_TRUE(Has(name));
  }
}

TEST_F(BaseFiles, AMemoFileThatCannotFollowBringsTheRecordsFileBack) {
  // Only the second rename call fails. By then the records file has moved, and the call that moves
  // it back must work again.
  filefaults::FailCall(filefaults::Op::rename, 2, ioErr);
  BaseFileSet renamed(records);
  EXPECT_EQ(BaseFileSet(records).Rename("Home", &renamed), ioErr);
  for (const char* name : {"Office.dbl", "Office.mbl", "Office.idx"}) EXPECT_TRUE(Has(name));
  EXPECT_FALSE(Has("Home.dbl"));
  EXPECT_FALSE(Has("Home.mbl"));

  // Without memos the records file is renamed alone.
  std::filesystem::remove(dir / "Office.mbl");
  // Clears the call count together with the fault, so the next rename runs undisturbed.
  filefaults::Reset();
  ASSERT_EQ(BaseFileSet(records).Rename("Home", &renamed), noErr);
  EXPECT_TRUE(Has("Home.dbl"));
  EXPECT_FALSE(Has("Home.mbl"));
}

TEST_F(BaseFiles, TwoSetsShareFilesWhenTheirStemsMeet) {
  const BaseFileSet office(records);
  // Different records files can still clash: "Office.spl" has the stem "Office" and so the same
  // memo and index names. "Office.dbl.spl" keeps "Office.dbl" as its stem and stays apart.
  EXPECT_TRUE(office.SharesFilesWith(BaseFileSet(Spec("Office.spl"))));
  EXPECT_TRUE(office.SharesFilesWith(office));
  EXPECT_FALSE(office.SharesFilesWith(BaseFileSet(Spec("Office.dbl.spl"))));
  EXPECT_FALSE(office.SharesFilesWith(BaseFileSet(Spec("Home.dbl"))));
}

}  // namespace
