// The import mapping table and the field list of the database dialogs, in a real window: rows
// for a record of a delimited file, the mapping they give, the field dragged in column 2, a
// left-out column kept from record to record, and a field switched off and on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "addressbook/CFieldBox.h"
#include "addressbook/CImportBox.h"
#include "database/FieldCatalogue.h"
#include "platform/Clock.h"
#include "support/FakeBaseWindow.h"
#include "support/HeadlessFixture.h"

namespace {

// A delimited line's items as the text reader keeps them: `count` slots of 64 bytes.
struct ImportLine {
  explicit ImportLine(int count) : bytes(size_t(count) * 64, 0), count(count) {
    for (int i = 0; i < count; ++i) {
      const std::string item = "v" + std::to_string(i + 1);
      std::memcpy(&bytes[size_t(i) * 64], item.c_str(), item.size());
    }
  }
  std::vector<char> bytes;
  int count;
};

class FieldTables : public testsupport::HeadlessTest {
 protected:
  FieldTables() : HeadlessTest("database_window_test.r") {}
  void SetUp() override {
    HeadlessTest::SetUp();
    window = Open(700);
    FindPane<View>(window, 7000)->Show();
    import = FindPane<CImportBox>(window, 50);
    fields = FindPane<CFieldBox>(window, 60);
    for (SInt32 i = 1; i <= 24; ++i) order[i - 1] = order2FieldID(i, kViewImport);
    import->SetFieldList(order);
  }
  void Show(int columns, bool first) {
    ImportLine line(columns);
    import->DrawContents(line.bytes.data(), columns, 64, first);
  }
  std::string Text(TableIndexT row, TableIndexT col) {
    const TFieldCell c = import->GetFieldCell({row, col});
    return std::string(reinterpret_cast<const char*>(c.name + 1), c.name[0]);
  }
  // The file column feeding a field, 0 for none.
  SInt32 Mapped(SInt32 fieldID) {
    SInt32 mapping[kBaseFieldCount];
    import->GetOrder(mapping);
    return mapping[fieldID2Index(fieldID, kViewCatalogue) - 1];
  }
  // The global point in the middle of a cell of the import table.
  Point ImportCell(TableIndexT row, TableIndexT col) {
    return GlobalCenter(import, SInt16(-120 + 100 * (col - 1) + 50), SInt16(-80 + 16 * row - 8));
  }

  Window* window = nullptr;
  CImportBox* import = nullptr;
  CFieldBox* fields = nullptr;
  SInt32 order[24] = {};
};

struct ImportRowsCase {
  int columns;
  SInt32 rows;
  TableIndexT lastWithValue;
};

class ImportRows : public FieldTables, public ::testing::WithParamInterface<ImportRowsCase> {};

TEST_P(ImportRows, RowsAreTheImportFieldsOrTheFilesColumns) {
  const ImportRowsCase c = GetParam();
  Show(c.columns, true);
  TableIndexT rows, cols;
  import->GetTableSize(rows, cols);
  EXPECT_EQ(SInt32(rows), c.rows);
  EXPECT_EQ(import->GetRowCount(), c.rows);
  EXPECT_EQ(Text(c.lastWithValue, 1), "v" + std::to_string(c.lastWithValue));
  if (TableIndexT(c.rows) > c.lastWithValue) {
    EXPECT_EQ(Text(c.lastWithValue + 1, 1), "");
  }
  for (TableIndexT row = 25; row <= rows; ++row) EXPECT_EQ(import->GetFieldCell({row, 2}).id, 0);
  // Row r feeds field r of the import order.
  for (SInt32 r = 1; r <= 24; ++r) EXPECT_EQ(Mapped(order[r - 1]), r) << r;
}

// 3 columns still show the 24 import fields; 30 show 30 rows, the last 6 without a field; a
// line of 40,000 separators shows its first 1,000 columns (a 16-bit count wrapped there).
INSTANTIATE_TEST_SUITE_P(Columns, ImportRows,
                         ::testing::Values(ImportRowsCase{3, 24, 3}, ImportRowsCase{30, 30, 30},
                                           ImportRowsCase{40000, 1000, 1000}));

TEST_F(FieldTables, AFieldDraggedUpFromRow8ToRow3TakesFileColumn3) {
  Show(10, true);
  const SInt32 moved = import->GetFieldCell({8, 2}).id, pushed = import->GetFieldCell({3, 2}).id;
  Headless().PostMouseDown(ImportCell(8, 2));
  for (TableIndexT row = 7; row >= 3; --row) Headless().PostMouseMove(ImportCell(row, 2));
  Headless().PostMouseUp(ImportCell(3, 2));
  RunScript();
  EXPECT_EQ(Mapped(moved), 3);
  EXPECT_EQ(Mapped(pushed), 4);
  EXPECT_EQ(import->GetSelectedCell(), (STableCell{3, 2}));
  EXPECT_EQ(Text(8, 1), "v8") << "the file's values stay";
}

TEST_F(FieldTables, ALeftOutColumnStaysLeftOutForTheNextRecord) {
  Show(5, true);
  const SInt32 field = import->GetFieldCell({2, 2}).id;
  Headless().PostClick(ImportCell(2, 1));
  Headless().PostClick(ImportCell(2, 1));
  RunScript();
  EXPECT_LT(import->GetFieldCell({2, 1}).id, 0);
  EXPECT_EQ(Mapped(field), 0);
  Show(5, false);
  EXPECT_LT(import->GetFieldCell({2, 1}).id, 0);
  EXPECT_EQ(Mapped(field), 0);
  EXPECT_EQ(Mapped(import->GetFieldCell({3, 2}).id), 3);
}

TEST_F(FieldTables, AFieldMovedBeyondTheImportFieldsIsNotImported) {
  Show(30, true);
  const SInt32 field = import->GetFieldCell({24, 2}).id;
  import->SwapIndex({24, 2}, {25, 2});
  import->SwapIndex({24, 1}, {25, 2});  // only column 2's cells trade places
  EXPECT_EQ(import->GetFieldCell({25, 2}).id, field);
  EXPECT_EQ(Mapped(field), 0);
}

TEST_F(FieldTables, AFieldSwitchedOffKeepsItsPlaceShowsRedAndComesBack) {
  const SInt32 ids[] = {kFieldLastName, -kFieldFirstName, kFieldZipCode};
  fields->DrawContents(ids, 3);
  SInt32 got[3];
  fields->GetOrder(got);
  EXPECT_EQ(std::vector<SInt32>(got, got + 3), std::vector<SInt32>(ids, ids + 3));
  window->UpdatePort();
  auto redIn = [&](SInt16 top) {
    for (SInt16 h = 4; h < 60; ++h)
      for (SInt16 v = SInt16(top + 2); v < top + 14; ++v) {
        const RGBColor c = PixelAt(window, fields, h, v);
        if (c.red > 0x8000 && c.green < 0x6000) return true;
      }
    return false;
  };
  EXPECT_FALSE(redIn(0));
  EXPECT_TRUE(redIn(16));
  const Point row1 = GlobalCenter(fields, 0, -80 + 8);
  for (SInt32 expected : {SInt32(-kFieldLastName), SInt32(kFieldLastName)}) {
    Headless().PostClick(row1);
    Headless().PostClick(row1);
    RunScript();
    clock_testing::AdvanceTicks(120);  // the next click starts a new count
    fields->GetOrder(got);
    EXPECT_EQ(got[0], expected);
  }
}

TEST_F(FieldTables, DraggingAFieldDownCarriesItRowByRow) {
  const SInt32 ids[] = {kFieldLastName, kFieldFirstName, kFieldZipCode, kFieldCity};
  fields->DrawContents(ids, 4);
  Headless().PostMouseDown(GlobalCenter(fields, 0, -80 + 8));
  for (int row = 2; row <= 4; ++row) Headless().PostMouseMove(GlobalCenter(fields, 0, -80 + 16 * row - 8));
  Headless().PostMouseUp(GlobalCenter(fields, 0, -80 + 16 * 4 - 8));
  RunScript();
  SInt32 got[4];
  fields->GetOrder(got);
  EXPECT_EQ(std::vector<SInt32>(got, got + 4),
            (std::vector<SInt32>{kFieldFirstName, kFieldZipCode, kFieldCity, kFieldLastName}));
}

}  // namespace
