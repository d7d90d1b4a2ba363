// The custom-formats file: count x 124-byte TLabel records, read by Python's struct as an
// independent reader; a damaged or read-only file is reported and left as it was.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>

#include <unistd.h>

#include "foundation/CDBLabel.h"
#include "platform/MacRoman.h"
#include "support/TestSupport.h"

namespace {

TLabel Format(const char* name, double width, SInt16 columns) {
  TLabel t;
  StdToP(name, t.name, sizeof t.name);
  t.width = width;
  t.height = 72.5;
  t.topMargin = 36;
  t.leftMargin = 13.5;
  t.verticalGap = 0;
  t.horizontalGap = 9.25;
  t.columns = columns;
  t.rows = 10;
  t.unit = kUnitInch;
  t.cornerRadius = 9;
  t.shape = kLabelRoundRect;
  return t;
}

class CustomFormats : public ::testing::Test {
 protected:
  void SetUp() override {
    path = dir / "Custom Label Formats.lbf";
    ASSERT_EQ(FSMakeFSSpecFromPath(path, &spec), fnfErr);
  }
  std::unique_ptr<CDBLabel> Open(OSErr* readErr = nullptr) {
    auto list = std::make_unique<CDBLabel>();
    EXPECT_EQ(list->OpenLabel(&spec), noErr);
    OSErr err = list->ReadLabel();
    if (readErr)
      *readErr = err;
    else
      EXPECT_EQ(err, noErr);
    return list;
  }
  // Each record as Python's struct reads it: name, the six measures, the six shorts.
  std::string PythonView() {
    std::string out;
    const std::string script =
        "import struct,sys\n"
        "b=open(sys.argv[1],'rb').read()\n"
        "assert len(b)%124==0\n"
        "for i in range(0,len(b),124):\n"
        "  f=struct.unpack('>B63s6d6h',b[i:i+124])\n"
        "  print(f[1][:f[0]].decode('mac_roman'),*['%g'%x for x in f[2:8]],*f[8:])\n";
    testsupport::WriteFileBytes(dir / "view.py",
                                std::vector<uint8_t>(script.begin(), script.end()));
    EXPECT_EQ(
        testsupport::RunCommand(
            "/usr/bin/python3 " + (dir / "view.py").string() + " '" + path.string() + "'", &out),
        0)
        << out;
    return out;
  }
  testsupport::TempDir dir;
  std::filesystem::path path;
  FSSpec spec;
};

TEST_F(CustomFormats, EachChangeWritesExactlyTheListForPythonsStruct) {
  Open().reset();  // a missing file is created empty
  ASSERT_TRUE(std::filesystem::exists(path));
  EXPECT_EQ(std::filesystem::file_size(path), 0u);

  struct Step {
    const char* what;
    void (*apply)(CDBLabel&);
    const char* expected;
  } steps[] = {
      {"add two",
       [](CDBLabel& l) {
         l.AddLabel(1, Format("Zebra", 144, 3));
         l.AddLabel(1, Format("Caf\x8E", 180.125, 2));  // Mac Roman e-acute
       },
       "Café 180.125 72.5 36 13.5 0 9.25 2 10 1 0 9 2\n"
       "Zebra 144 72.5 36 13.5 0 9.25 3 10 1 0 9 2\n"},
      {"change the second", [](CDBLabel& l) { l.ChangeLabel(2, Format("Apple", 100, 4)); },
       "Café 180.125 72.5 36 13.5 0 9.25 2 10 1 0 9 2\n"
       "Apple 100 72.5 36 13.5 0 9.25 4 10 1 0 9 2\n"},
      {"sort", [](CDBLabel& l) { l.SortLabel(); },
       "Apple 100 72.5 36 13.5 0 9.25 4 10 1 0 9 2\n"
       "Café 180.125 72.5 36 13.5 0 9.25 2 10 1 0 9 2\n"},
      {"delete the first", [](CDBLabel& l) { l.DeleteLabel(1); },
       "Café 180.125 72.5 36 13.5 0 9.25 2 10 1 0 9 2\n"},
      {"delete the last", [](CDBLabel& l) { l.DeleteLabel(1); }, ""},
  };
  for (const Step& step : steps) {
    auto list = Open();
    step.apply(*list);
    const SInt32 count = list->GetCount();
    list.reset();  // writes the file back
    EXPECT_EQ(std::filesystem::file_size(path), size_t(count) * kTLabelRecordSize) << step.what;
    EXPECT_EQ(PythonView(), step.expected) << step.what;
  }
}

TEST_F(CustomFormats, FindComparesNamesAndSortOrdersThem) {
  auto list = Open();
  for (const char* name : {"b", "C", "a", "B"})
    list->AddLabel(list->GetCount() + 1, Format(name, 1, 1));
  EXPECT_EQ(list->FindLabel(Format("C", 9, 9)), 2);
  EXPECT_EQ(list->FindLabel(Format("c", 9, 9)), 0);  // the comparison counts case
  list->SortLabel();
  std::string order;
  TLabel t;
  for (SInt32 i = 1; list->GetLabel(i, &t); ++i) order += PToStd(t.name);
  EXPECT_EQ(order, "aBbC");
  EXPECT_FALSE(list->GetLabel(0, &t));
  EXPECT_FALSE(list->GetLabel(5, &t));
}

// A damaged file is named in the error and never written over, whatever is done to the list.
TEST_F(CustomFormats, ADamagedFileIsReportedAndLeftAsItWas) {
  std::vector<uint8_t> good;
  be::Writer w(good);
  WriteTLabel(w, Format("Kept", 144, 3));
  struct Case {
    const char* what;
    size_t offset;  // where the record is spoiled; SIZE_MAX: one byte appended
    std::vector<uint8_t> bytes;
    const char* says = "is damaged";  // in the error
  } cases[] = {
      {"length not a multiple of 124", SIZE_MAX, {0}},
      {"name over 63", 0, {64}},
      {"no columns", 112, {0, 0}},
      {"negative rows", 114, {0xFF, 0xFE}},
      {"width not finite", 64, {0x7F, 0xF8, 0, 0, 0, 0, 0, 0}},
      {"negative gap", 104, {0xC0, 0x24, 0, 0, 0, 0, 0, 0}},
      // 200 x 200 positions, more than a sheet holds: a mask of 40,000 bytes, and of a gigabyte
      // at 32767 x 32767.
      {"a grid of 200 x 200", 112, {0, 200, 0, 200}, "its grid of 200 x 200 labels"},
      {"a grid of 32767 x 32767", 112, {0x7F, 0xFF, 0x7F, 0xFF}, "32767 x 32767"},
      // Pages are 16-bit: a width of 32768 points (0x40E0... in IEEE 754) or 1e300 passes them.
      {"a width of 32768", 64, {0x40, 0xE0, 0, 0, 0, 0, 0, 0}, "more than 32767 points"},
      {"a top margin of 1e300", 80, {0x7E, 0x37, 0xE4, 0x3C, 0x88, 0x00, 0x75, 0x9C},
       "more than 32767 points"},
  };
  for (const Case& c : cases) {
    std::vector<uint8_t> bytes = good;
    bytes.insert(bytes.end(), good.begin(), good.end());
    if (c.offset == SIZE_MAX)
      bytes.insert(bytes.end(), c.bytes.begin(), c.bytes.end());
    else
      std::copy(c.bytes.begin(), c.bytes.end(), bytes.begin() + 124 + long(c.offset));
    testsupport::WriteFileBytes(path, bytes);
    OSErr err;
    auto list = Open(&err);
    EXPECT_EQ(err, kLabelFileDamagedErr) << c.what;
    EXPECT_EQ(list->GetCount(), 0) << c.what;
    EXPECT_NE(list->Problem().find("\"Custom Label Formats.lbf\" is damaged"), std::string::npos)
        << list->Problem();
    EXPECT_NE(list->Problem().find(c.says), std::string::npos) << list->Problem();
    list->AddLabel(1, Format("New", 10, 1));
    EXPECT_EQ(list->WriteLabel(), kLabelFileDamagedErr) << c.what;
    list.reset();
    EXPECT_EQ(testsupport::ReadFileBytes(path), bytes) << c.what;
  }
}

// A file that cannot be opened for writing (held by another writer, or without write
// permission) is read read-only; a change then reports the error and leaves the file as it was.
TEST_F(CustomFormats, AReadOnlyFileReportsItsErrorAndStaysUnchanged) {
  std::vector<uint8_t> bytes;
  be::Writer w(bytes);
  WriteTLabel(w, Format("Kept", 144, 3));
  for (bool byPermission : {false, true}) {
    if (byPermission && geteuid() == 0) continue;  // root writes read-only files
    testsupport::WriteFileBytes(path, bytes);
    SInt16 writer = 0;
    if (byPermission)
      std::filesystem::permissions(path, std::filesystem::perms::owner_read);
    else
      ASSERT_EQ(FSpOpenDF(&spec, fsRdWrPerm, &writer), noErr);
    auto list = Open();
    EXPECT_EQ(list->GetCount(), 1);
    list->DeleteLabel(1);
    EXPECT_EQ(list->WriteLabel(), wrPermErr);
    EXPECT_NE(list->Problem().find("read-only"), std::string::npos) << list->Problem();
    list.reset();
    if (writer) FSClose(writer);
    EXPECT_EQ(testsupport::ReadFileBytes(path), bytes) << byPermission;
    std::filesystem::permissions(path, std::filesystem::perms::owner_all);
  }
}

TEST_F(CustomFormats, NothingHappensWithoutAFile) {
  CDBLabel list;
  EXPECT_EQ(list.OpenLabel(nullptr), noErr);
  EXPECT_EQ(list.ReadLabel(), noErr);
  list.AddLabel(1, Format("A", 1, 1));
  EXPECT_EQ(list.WriteLabel(), noErr);
  EXPECT_FALSE(std::filesystem::exists(path));
}

}  // namespace
