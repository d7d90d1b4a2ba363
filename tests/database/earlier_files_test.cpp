// A database that an earlier build of the engine wrote (tests/data/database/Earlier.dbl and
// Earlier.mbl, made by WriteEarlierSteps below) opens and reads as that build read it, and the
// same steps today write the same bytes: the engine's speed work changed no stored format.
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BaseTestSupport.h"
#include "platform/Memory.h"

using namespace basetest;
using testsupport::ReadFileBytes;
using testsupport::TestData;

namespace {

// First, last, street, city, state (none), ZIP, note, categories. Mac Roman: 0x9F u-umlaut,
// 0x8E e-acute.
const TestRecord kAppended[] = {
    {"Anna", "Smith", "12 Main Street", "Springfield", "", "62704", "", 1},
    {"Bernd", "M\x9Fller", "PO BOX 55", "Ren\x8E", "", "12345-6789", "Call after six", 5},
    {"Carla", "smith", "7 Elm Road", "Portland", "", "97201", "", 0},
    {"Dora", "", "", "", "", "", "", 0},
    {"Emil", "Zimmer", std::string(100, 'S'), "Salem", "", "97301", "", 0x3FFF},
    {"Fay", "Abbott", "1 Oak Way", "Austin", "", "73301", "Two\rlines", 2},
    {"Gus", "Nguyen", "99 Pine", "Boston", "", "02101", "", 0},
};

// The steps that wrote the fixture: appends one at a time and in a batch, a record grown
// behind its neighbours (moved to the end, its old copy deleted), one shrunk in place (slack
// left behind) and one deleted.
void WriteEarlierSteps(TestBase& db) {
  db.Create();
  db.cfg.sort.fields = {kFieldLastName, kFieldFirstName, -1};
  db.base->SetSortField(db.cfg.sort);
  CQWBase& base = *db.base;
  for (int i = 0; i < 4; ++i) AppendRecord(base, kAppended[i], true);
  base.BeginAppends();
  for (int i = 4; i < 7; ++i) AppendRecord(base, kAppended[i], true);
  base.EndAppends();

  auto edit = [&](const char* first, SInt32 field, const char* value) {
    for (SInt32 n = 0; n < base.GetNumRecords(); ++n) {
      base.Read_n(n, false, true);
      if (Field(base.Current(), kFieldFirstName) != first) continue;
      if (field == 0) {
        base.Delete(true);
      } else {
        SetField(base.Current(), field, value);
        base.Update(true, true);
      }
      return;
    }
  };
  edit("Anna", kFieldCity, "Springfield Township");  // grown: moves to the end
  edit("Emil", kFieldStreet, "3 Short St");          // shrunk: slack
  edit("Carla", 0, nullptr);                         // deleted
  db.Close();
}

// What the earlier build read back, in index order (LastName, then FirstName).
struct Expect {
  const char* first;
  const char* street;
  const char* city;
  const char* point;  // the delivery point the engine filled in
  const char* note;
  SInt32 bits;
};
const Expect kRead[] = {
    {"Dora", "", "", "99", "", 0},
    {"Fay", "1 Oak Way", "Austin", "01", "Two\rlines", 2},
    {"Bernd", "PO BOX 55", "Ren\x8E", "55", "Call after six", 5},
    {"Gus", "99 Pine", "Boston", "99", "", 0},
    {"Anna", "12 Main Street", "Springfield Township", "12", "", 1},
    {"Emil", "3 Short St", "Salem", "03", "", 0x3FFF},
};

std::string Note(CQWRecord& r) {
  SInt32 length = 0;
  Handle h = r.getFieldValue(kFieldNote, &length, false);
  std::string text = h ? std::string(*h, size_t(length)) : "";
  if (h) DisposeHandle(h);
  return text;
}

// Copies the fixture into the test's folder under the name the test base uses.
void CopyFixture(TestBase& db) {
  for (const char* ending : {".dbl", ".mbl"})
    std::filesystem::copy_file(TestData(std::string("database/Earlier") + ending), db.Path(ending));
}

void ExpectReadsAsBefore(TestBase& db) {
  CQWBase& base = *db.base;
  EXPECT_EQ(base.GetAllRecords(), 8);  // seven appended and the moved record's new copy
  EXPECT_EQ(base.GetNumRecords(), 6);
  EXPECT_EQ(base.GetNumDelRecords(), 2);  // the old copy and the deleted record
  ASSERT_EQ(base.GetNumRecords(), SInt32(std::size(kRead)));
  for (SInt32 n = 0; n < base.GetNumRecords(); ++n) {
    const Expect& e = kRead[n];
    ASSERT_NE(base.Go(n, false), -1);
    CQWRecord& r = base.Current();
    EXPECT_EQ(Field(r, kFieldFirstName), e.first) << "record " << n;
    EXPECT_EQ(Field(r, kFieldStreet), e.street) << e.first;
    EXPECT_EQ(Field(r, kFieldCity), e.city) << e.first;
    EXPECT_EQ(Field(r, kFieldDeliveryPoint), e.point) << e.first;
    EXPECT_EQ(Note(r), e.note) << e.first;
    EXPECT_EQ(r.GetProp(), e.bits) << e.first;
  }
  TFindData find = db.cfg.find;
  SetText(find.searchText.data(), "MULLER");  // case and accents ignored
  EXPECT_EQ(base.Find_Seach_Query(0, kWalkSearch, find), 2);
}

}  // namespace

TEST(EarlierFiles, OpenAndReadAsTheyDidWhenWritten) {
  TestBase db;
  CopyFixture(db);
  ASSERT_TRUE(db.Open());
  ExpectReadsAsBefore(db);
  // Closing and opening again keeps everything, the records area byte for byte.
  std::vector<UInt8> area = ReadFileBytes(db.Path(".dbl"));
  db.Close();
  std::vector<UInt8> closed = ReadFileBytes(db.Path(".dbl"));
  EXPECT_TRUE(std::equal(area.begin() + kBaseCfgAreaSize, area.end(),
                         closed.begin() + kBaseCfgAreaSize, closed.end()));
  ASSERT_TRUE(db.Open());
  ExpectReadsAsBefore(db);
}

TEST(EarlierFiles, TheSameStepsWriteTheSameBytes) {
  TestBase db;
  WriteEarlierSteps(db);
  std::vector<UInt8> records = ReadFileBytes(db.Path(".dbl"));
  std::vector<UInt8> earlier = ReadFileBytes(TestData("database/Earlier.dbl"));
  ASSERT_EQ(records.size(), earlier.size());
  // The configuration block holds today's date among its defaults: the records area only.
  EXPECT_TRUE(std::equal(records.begin() + kBaseCfgAreaSize, records.end(),
                         earlier.begin() + kBaseCfgAreaSize));
  EXPECT_EQ(ReadFileBytes(db.Path(".mbl")), ReadFileBytes(TestData("database/Earlier.mbl")));
}
