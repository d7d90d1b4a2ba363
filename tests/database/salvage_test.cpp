/*
 * Builds records areas with one kind of damage each, puts them behind a real configuration block
 * and checks what opening the database recovers. Small helpers make a record's stored image and
 * spoil it, and a table pairs each damaged area with the names and streets expected back. The
 * parameterized test reads the records through the database, then closes it and measures the
 * rewritten file image by image.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BaseTestSupport.h"
#include "database/RecordsScan.h"
#include "platform/BigEndian.h"

using namespace basetest;

namespace {

using Bytes = std::vector<UInt8>;

Bytes RecordBytes(const std::string& last, const std::string& street = "", SInt32 slack = 0) {
  CQWRecord r;
  SetField(r, kFieldLastName, last);
  SetField(r, kFieldStreet, street);
  r.SetFlags(0);
  r.SetSlack(slack);
  Bytes out;
  r.StoreImage(&out);
  return out;
}

Bytes Join(std::initializer_list<Bytes> parts) {
  Bytes out;
  for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

// The marker is the image's first byte. With it cleared the record is not found again, so "Bravo"
// is missing from that case's expected names.
Bytes WithoutMarker(Bytes image) {
  image[0] = 0;
  return image;
}

// LastName "Bravo" with a Categories length of 12 that its bytes do not hold.
Bytes LengthsTooLong() {
  Bytes image = RecordBytes("Bravo");
  // The length bytes start at offset 8 and field numbers count from 1, hence the - 1.
  image[8 + kFieldCategories - 1] = 12;
  return image;
}

// Keeping 37 + 7 + 5 = 49 bytes leaves the 37 before the text, all of "Charlie" and five
// characters of the street, so "12345" is expected.
Bytes CutShort(Bytes image, size_t keep) {
  image.resize(keep);
  return image;
}

struct Breakage {
  const char* what;
  Bytes area;  // the records area after the configuration block
  // Parallel to streets: entry n of both describes record n, so the two lists need equal lengths.
  std::vector<std::string> lastNames;
  std::vector<std::string> streets;
};

std::vector<Breakage> Cases() {
  Bytes garbage(20, 0x41);
  Bytes markedGarbage = garbage;
  markedGarbage[0] = kRecordMarker;
  return {
      {"sound records lose their slack",
       Join({RecordBytes("Alpha", "1 Main St", 7), RecordBytes("Bravo", "", 3)}),
       {"Alpha", "Bravo"},
       {"1 Main St", ""}},
      {"marker removed",
       Join({RecordBytes("Alpha"), WithoutMarker(RecordBytes("Bravo")), RecordBytes("Charlie")}),
       {"Alpha", "Charlie"},
       {"", ""}},
      {"lengths too long",
       Join({RecordBytes("Alpha"), LengthsTooLong(), RecordBytes("Charlie")}),
       {"Alpha", "Bravo", "Charlie"},
       {"", "", ""}},
      {"file cut short",
       Join({RecordBytes("Alpha"),
             CutShort(RecordBytes("Charlie", "12345 Long Street"), 37 + 7 + 5)}),
       {"Alpha", "Charlie"},
       {"", "12345"}},
      {"garbage between records",
       Join({RecordBytes("Alpha"), garbage, RecordBytes("Bravo")}),
       {"Alpha", "Bravo"},
       {"", ""}},
      {"a short marked stretch",
       Join({RecordBytes("Alpha"), markedGarbage, RecordBytes("Bravo")}),
       {"Alpha", "Bravo"},
       {"", ""}},
      // The rest of the text behind the marker reads as an image of its own: all lengths zero.
      {"marker inside a text",
       Join({RecordBytes("Alpha", std::string("9 Rue \xFC") + std::string(40, '\0'))}),
       {"Alpha", ""},
       {"9 Rue", ""}},
      {"no marker at all", Bytes(500, 0x20), {}, {}},
  };
}

class Salvage : public ::testing::TestWithParam<Breakage> {};

TEST_P(Salvage, KeepsTheReadableRecordsAndOpensCleanly) {
  const Breakage& c = GetParam();
  TestBase db;
  db.Create();
  db.Close();
  // A damaged records area behind a block whose damage word is set.
  Bytes file = testsupport::ReadFileBytes(db.Path(".dbl"));
  file.resize(kBaseCfgAreaSize);
  // The damage word is the block's first four bytes, big-endian.
  be::PutU32(file.data(), UInt32(-1));
  file.insert(file.end(), c.area.begin(), c.area.end());
  testsupport::WriteFileBytes(db.Path(".dbl"), file);
  // Drops alerts raised so far, so the check after Open sees only its own.
  TakeAlerts();

  ASSERT_TRUE(db.Open());
  EXPECT_TRUE(TakeAlerts().empty());
  EXPECT_FALSE(db.base->IsDamaged());
  ASSERT_EQ(db.base->GetNumRecords(), SInt32(c.lastNames.size()));
  for (SInt32 n = 0; n < SInt32(c.lastNames.size()); ++n) {
    db.base->Read_n(n, false, true);
    EXPECT_EQ(Field(db.base->Current(), kFieldLastName), c.lastNames[size_t(n)]) << n;
    EXPECT_EQ(Field(db.base->Current(), kFieldStreet), c.streets[size_t(n)]) << n;
    EXPECT_EQ(db.base->Current().GetSlack(), 0);
  }
  db.Close();

  // The area now holds sound images packed one after another, up to the end of the file.
  file = testsupport::ReadFileBytes(db.Path(".dbl"));
  SInt32 bufferSize = CQWRecord().GetBufferSize();
  size_t pos = kBaseCfgAreaSize, count = 0;
  while (pos < file.size()) {
    SInt32 size = SoundImageSize(file.data() + pos, SInt32(file.size() - pos), bufferSize);
    // A size of zero would leave pos where it is and the loop would never end, so this stops the
    // test.
    ASSERT_GT(size, 0) << "at " << pos;
    pos += size_t(size);
    ++count;
  }
  // With nothing recovered the file ends at the block, the loop does not run and both counts are
  // 0.
  EXPECT_EQ(count, c.lastNames.size());
}

INSTANTIATE_TEST_SUITE_P(DamagedFiles, Salvage, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<Breakage>& info) {
                           std::string name = info.param.what;
                           // GoogleTest takes only letters, digits and underscores here, and names
                           // must be unique: "marker removed" becomes "marker_removed".
                           for (char& ch : name)
                             if (!std::isalnum(UInt8(ch))) ch = '_';
                           return name;
                         });

TEST(SalvageCall, RefusesAFileThatIsNotOpen) {
  FSSpec spec{};
  EXPECT_EQ(RecoverDataBase(0, spec, kBaseCfgAreaSize), 1);
}

}  // namespace
