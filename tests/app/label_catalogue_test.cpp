// The label-format catalogue: scanning rows, converting rows and formats, grouping, the item
// ids of the browser, "Custom", and the shipped catalogue's sheets against their paper.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <set>
#include <string>

#include "app/LabelCatalogue.h"
#include "foundation/CDBLabel.h"
#include "platform/MacRoman.h"
#include "support/TestSupport.h"

namespace {

TFormatRow Parse(const std::string& line, bool* ok = nullptr) {
  TFormatRow row;
  bool parsed = ParseString(line.data(), line.size(), &row);
  if (ok)
    *ok = parsed;
  else
    EXPECT_TRUE(parsed) << line;
  return row;
}

std::string Text(const unsigned char* p) { return PToStd(p); }

TEST(FormatRows, ALineBecomesARowAndItsFormat) {
  TFormatRow row = Parse("L100\tAddress\t\"1 x 2\"\tLaser\t1\t2\t0.125\t3\t10\t0.5\t0.25\t2.25\t1");
  EXPECT_EQ(Text(row.code), "L100");
  EXPECT_EQ(Text(row.category), "Address");
  EXPECT_EQ(Text(row.description), "1 x 2");  // quotes removed
  EXPECT_EQ(Text(row.type), "Laser");
  EXPECT_EQ(row.across, 3);
  EXPECT_EQ(row.down, 10);
  TLabel t = RowToTLabel(row);
  EXPECT_EQ(Text(t.name), "L100");
  EXPECT_EQ(t.width, 144);  // 2 in x 72
  EXPECT_EQ(t.height, 72);
  EXPECT_EQ(t.topMargin, 36);
  EXPECT_EQ(t.leftMargin, 18);
  EXPECT_EQ(t.verticalGap, 0);     // (1 - 1) x 72
  EXPECT_EQ(t.horizontalGap, 18);  // (2.25 - 2) x 72
  EXPECT_EQ(t.columns, 3);
  EXPECT_EQ(t.rows, 10);
  EXPECT_EQ(t.unit, kUnitPixel);
  EXPECT_EQ(t.reserved, 0);
  EXPECT_EQ(t.cornerRadius, 9);  // 0.125 x 72
  EXPECT_EQ(t.shape, kLabelRoundRect);
}

// Shape: m = whole points of the larger side; oval unless m / 2 (whole numbers) exceeds the
// whole-point radius.
TEST(FormatRows, TheShapeComesFromTheRadiusAgainstHalfTheLargerSide) {
  struct Case {
    const char* size;  // height, width, radius in inches
    SInt16 radius;
    SInt16 shape;
  } cases[] = {
      {"1\t2\t0.125", 9, kLabelRoundRect},
      {"2\t2\t1", 72, kLabelOval},                // 72 is not below 144 / 2
      {"4.625\t4.625\t2.3125", 166, kLabelOval},  // 333 / 2 = 166 with whole numbers
      {"4.625\t4.625\t2.29", 164, kLabelRoundRect},
      {"1\t3\t0", 0, kLabelRoundRect},  // no rounding, still never a plain rectangle
  };
  for (const Case& c : cases) {
    TLabel t = RowToTLabel(Parse(std::string("X\tC\tD\tT\t") + c.size + "\t1\t1\t0\t0\t5\t5"));
    EXPECT_EQ(t.cornerRadius, c.radius) << c.size;
    EXPECT_EQ(t.shape, c.shape) << c.size;
  }
}

TEST(FormatRows, LinesWithoutEveryFieldOrWithUnsoundValuesMakeNoRow) {
  const std::string tail = "\t1\t2\t0.1\t3\t10\t0.5\t0.25\t2.25\t1";
  const std::string lines[] = {
      "",
      "\r",
      "# a comment",
      "L1\tAddress\tDesc" + tail,                                  // three texts
      "L1\t\tDesc\tLaser" + tail,                                  // an empty text
      "L1\tA\tD\tLaser\t1\t2\t0.1\t3\t10\t0.5\t0.25\t2.25",        // eight numbers
      "L1\tA\tD\tLaser\t1\t2\t0.1\t0\t10\t0.5\t0.25\t2.25\t1",     // no column
      "L1\tA\tD\tLaser\t1\t2\t0.1\t3\t-2\t0.5\t0.25\t2.25\t1",     // negative rows
      "L1\tA\tD\tLaser\t1\t2\t0.1\t40000\t1\t0.5\t0.25\t2.25\t1",  // beyond 16 bits
      "L1\tA\tD\tLaser\t0\t2\t0.1\t3\t10\t0.5\t0.25\t2.25\t1",     // no height
      "L1\tA\tD\tLaser\t1\t-2\t0.1\t3\t10\t0.5\t0.25\t2.25\t1",    // negative width
      "L1\tA\tD\tLaser\tnan\t2\t0.1\t3\t10\t0.5\t0.25\t2.25\t1",
      "L1\tA\tD\tLaser\t1\t2\tinf\t3\t10\t0.5\t0.25\t2.25\t1",
      "L1\tA\tD\tLaser\t1\t2\t0.1\t3.5\t10\t0.5\t0.25\t2.25\t1",  // a count with a fraction
      "L1\tA\tD\tLaser\t1\t2\t0.1\t3\t10\t0.5x\t0.25\t2.25\t1",
  };
  for (const std::string& line : lines) {
    bool ok = true;
    Parse(line, &ok);
    EXPECT_FALSE(ok) << line;
  }
}

TEST(FormatRows, LongTextsAreCutToTheirFields) {
  const std::string long70(70, 'x');
  TFormatRow row = Parse("CODE-LONGER-THAN-15\t" + long70 + "\t\"" + long70 +
                         "\"\tTYPE-LONGER-THAN-15" + "\t1\t2\t0.1\t3\t10\t0.5\t0.25\t2.25\t1");
  EXPECT_EQ(Text(row.code), "CODE-LONGER-THA");
  EXPECT_EQ(Text(row.category), long70.substr(0, 63));
  EXPECT_EQ(Text(row.description), long70.substr(0, 63));  // unquoted before the cut
  EXPECT_EQ(Text(row.type), "TYPE-LONGER-THA");
}

// The browser's size column: the catalogue's own inches, a custom format in its own unit.
TEST(FormatRows, TheSizeTextIsWidthByHeightInTheRowsUnit) {
  const auto customOf = [](double width, double height, SInt16 unit) {
    TLabel label;
    label.width = width;
    label.height = height;
    label.columns = label.rows = 1;
    label.unit = unit;
    return TLabelToRow(label);
  };
  struct Case {
    TFormatRow row;
    const char* text;
  } cases[] = {
      // 5160 of the US catalogue: 2.625 in wide, 1 in high.
      {Parse("5160\tAddress\td\tLaser\t1\t2.625\t0.0625\t3\t10\t0.5\t0.1875\t2.75\t1"),
       "2.625 x 1 in"},
      // 0.28386 in shows three decimals.
      {Parse("X\tA\td\tL\t0.28386\t2.5\t0\t1\t1\t0\t0\t2.5\t1"), "2.5 x 0.284 in"},
      {customOf(189, 72, kUnitInch), "2.625 x 1 in"},            // 189 / 72
      {customOf(144, 72, kUnitCentimetre), "5.085 x 2.543 cm"},  // 144 / 28.3168
      {customOf(144, 72, kUnitPixel), "144 x 72 pt"},
      {customOf(144, 72, kUnitPica), "12 x 6 pc"},  // 12 points a pica
  };
  for (const Case& c : cases) EXPECT_EQ(RowSizeText(c.row), c.text);
}

TEST(FormatRows, ACustomFormatBecomesARowAndComesBackUnchanged) {
  TLabel custom;
  StdToP("Round badge", custom.name, sizeof custom.name);
  custom.width = 144;
  custom.height = 90;
  custom.topMargin = 36;
  custom.leftMargin = 9;
  custom.verticalGap = 4.5;
  custom.horizontalGap = 18;
  custom.columns = 4;
  custom.rows = 6;
  custom.unit = kUnitCentimetre;
  custom.cornerRadius = 0;
  custom.shape = kLabelOval;  // derived from its inches it would be a rounded rectangle
  TFormatRow row = TLabelToRow(custom);
  EXPECT_EQ(Text(row.code), "Round badge");
  EXPECT_EQ(row.labelWidth, 2);
  EXPECT_EQ(row.horizontalPitch, 2.25);  // (18 + 144) / 72
  EXPECT_EQ(row.verticalPitch, 1.3125);  // (4.5 + 90) / 72
  EXPECT_EQ(row.across, 4);
  EXPECT_EQ(RowToTLabel(row), custom);
}

class Catalogue : public ::testing::Test {
 protected:
  void SetUp() override {
    FSSpec spec;
    ASSERT_EQ(FSMakeFSSpecFromPath(dir / "Custom Label Formats.lbf", &spec), fnfErr);
    SetCustomFormatsFile(&spec);
  }
  void TearDown() override {
    DisposeLabelsArray();
    SetCustomFormatsFile(nullptr);
  }
  // Every category with its rows' codes, in list order.
  static std::string Listing() {
    std::string out;
    for (const TFormatCategory& c : *LabelsArray()) {
      out += Text(c.name) + ":";
      for (const TFormatRow& r : c.rows) out += " " + Text(r.code);
      out += "\n";
    }
    return out;
  }
  testsupport::TempDir dir;
};

TEST_F(Catalogue, AMissingCustomFileIsMadeAndGivesAnEmptyLastCustom) {
  InitCatalogue(kGroupByCategory);
  ASSERT_NE(LabelsArray(), nullptr);
  EXPECT_TRUE(std::filesystem::exists(dir / "Custom Label Formats.lbf"));
  EXPECT_EQ(Text(LabelsArray()->back().name), "Custom");
  EXPECT_TRUE(LabelsArray()->back().rows.empty());
  EXPECT_EQ(std::filesystem::file_size(dir / "Custom Label Formats.lbf"), 0u);
}

// Each catalogue sheet names the paper it is made for, also before the catalogue is built; a
// custom format and a code the catalogue lacks name none.
TEST_F(Catalogue, EachFormatNamesThePaperOfItsSheet) {
  const struct {
    const char* code;
    const char* paper;
  } cases[] = {{"J40065", "iso_a4"},
               {"L7160", "iso_a4"},
               {"5160", "na_letter"},
               {"5160_custom", ""},
               {"", ""}};
  for (int built = 0; built < 2; ++built) {
    if (built) InitCatalogue(kGroupByCategory);
    for (const auto& c : cases) {
      Str255 code;
      StdToP(c.code, code);
      EXPECT_EQ(CataloguePaperOf(code), c.paper) << c.code << (built ? " built" : "");
    }
  }
  // Every row of the two resources has one.
  for (const TFormatRow& row : LabelsData())
    EXPECT_TRUE(std::string(row.paper) == "iso_a4" || std::string(row.paper) == "na_letter")
        << Text(row.code);
}

TEST_F(Catalogue, GroupingGathersEqualKeysAndSwitchingKeepsEveryRowOnce) {
  InitCatalogue(kGroupByCategory);
  const std::string byCategory = Listing();
  size_t rows = LabelsData().size();
  std::multiset<std::string> codes;
  for (const TFormatCategory& c : *LabelsArray())
    for (const TFormatRow& r : c.rows) codes.insert(Text(r.code));
  EXPECT_EQ(codes.size(), rows);

  DisposeLabelsArray();
  InitCatalogue(kGroupByType);
  std::set<std::string> names;
  for (const TFormatCategory& c : *LabelsArray()) {
    EXPECT_TRUE(names.insert(Text(c.name)).second) << "category twice: " << Text(c.name);
    if (Text(c.name) == "Custom") continue;
    for (const TFormatRow& r : c.rows) EXPECT_EQ(Text(r.type), Text(c.name)) << Text(r.code);
  }
  EXPECT_EQ(names, (std::set<std::string>{"Laser", "Inkjet", "Custom"}));

  DisposeLabelsArray();
  InitCatalogue(kGroupByCategory);
  EXPECT_EQ(Listing(), byCategory);
}

// Categories are ids 1 to C, then each category's rows in turn.
TEST_F(Catalogue, ItemIdsNumberCategoriesThenTheirRows) {
  EXPECT_TRUE(GetCatalogueTLabel(1, nullptr));  // no catalogue
  InitCatalogue(kGroupByCategory);
  const SInt32 categories = CountCategories();
  const TFormatCategories& list = *LabelsArray();
  TLabel t;
  EXPECT_TRUE(GetCatalogueTLabel(categories, &t));  // a category
  ASSERT_FALSE(GetCatalogueTLabel(categories + 1, &t));
  EXPECT_EQ(Text(t.name), Text(list[0].rows[0].code));
  const SInt32 firstOfSecond = categories + SInt32(list[0].rows.size()) + 1;
  const TFormatCategory* category = nullptr;
  const TFormatRow* row = FindFormatRow(firstOfSecond, &category);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(category, &list[1]);
  EXPECT_EQ(row, &list[1].rows[0]);
  EXPECT_TRUE(GetCatalogueTLabel(CountCatalogueItems() + 1, &t));
}

TEST_F(Catalogue, CustomFormatsAreTheLastCategoryAndAddingACopyNamesItCustom) {
  InitCatalogue(kGroupByCategory);
  std::string problem;
  Str255 code;
  StdToP("L7160", code);
  ASSERT_EQ(AddCatalogueCopy(code, &problem), noErr) << problem;
  const TFormatCategory& custom = LabelsArray()->back();
  ASSERT_EQ(custom.rows.size(), 1u);
  EXPECT_EQ(Text(custom.rows[0].code), "L7160_custom");
  TLabel copy = RowToTLabel(custom.rows[0]);
  EXPECT_EQ(copy.columns, 3);
  EXPECT_EQ(std::filesystem::file_size(dir / "Custom Label Formats.lbf"), kTLabelRecordSize);

  EXPECT_EQ(AddCatalogueCopy(code, &problem), dupFNErr);
  EXPECT_EQ(problem, "There is already a Label Type with this name!");
  StdToP("NOPE", code);
  EXPECT_EQ(AddCatalogueCopy(code, &problem), fnfErr);
  EXPECT_EQ(LabelsArray()->back().rows.size(), 1u);
  EXPECT_EQ(Text(LabelsArray()->back().name), "Custom");
}

TEST_F(Catalogue, ADamagedCustomFileGivesAnEmptyCustomAndItsError) {
  testsupport::WriteFileBytes(dir / "Custom Label Formats.lbf", std::vector<uint8_t>(125, 1));
  SetLabelsArray(CreatelabelsDatFile(kGroupByCategory));
  std::string problem;
  EXPECT_EQ(AddCustom(&problem), kLabelFileDamagedErr);
  EXPECT_NE(problem.find("is damaged"), std::string::npos) << problem;
  EXPECT_EQ(Text(LabelsArray()->back().name), "Custom");
  EXPECT_TRUE(LabelsArray()->back().rows.empty());
  EXPECT_EQ(testsupport::ReadFileBytes(dir / "Custom Label Formats.lbf"),
            std::vector<uint8_t>(125, 1));
}

// The shipped catalogue: every sheet's labels lie on its paper (Letter 8.5 x 11 in, A4
// 210 x 297 mm) without overlapping, at least 40 sheets of each, and the start format "J40065"
// is an A4 sheet.
TEST(ShippedCatalogue, EverySheetFitsItsPaperWithoutOverlaps) {
  struct Paper {
    const char* resource;
    double width, height;  // points
  } papers[] = {
      {"AveryA4.txt", 210 / 25.4 * 72, 297 / 25.4 * 72},
      {"AveryUS.txt", 8.5 * 72, 11 * 72},
  };
  const double kSlack = 1e-6;
  for (const Paper& paper : papers) {
    LabelsData().clear();
    ASSERT_GE(ReadFile(paper.resource), 40u) << paper.resource;
    std::set<std::string> codes;
    for (const TFormatRow& row : LabelsData()) {
      const std::string code = Text(row.code);
      EXPECT_TRUE(codes.insert(code).second) << "twice: " << code;
      TLabel t = RowToTLabel(row);
      EXPECT_TRUE(IsSoundTLabel(t)) << code;  // gaps and margins not negative: no overlap
      const double right = t.leftMargin + (t.columns - 1) * (t.width + t.horizontalGap) + t.width;
      const double bottom = t.topMargin + (t.rows - 1) * (t.height + t.verticalGap) + t.height;
      EXPECT_LE(right, paper.width + kSlack) << code;
      EXPECT_LE(bottom, paper.height + kSlack) << code;
      EXPECT_LE(t.cornerRadius, std::min(t.width, t.height) / 2 + kSlack) << code;
    }
    const std::string known = std::string(paper.resource) == "AveryA4.txt" ? "J40065" : "5160";
    EXPECT_TRUE(codes.count(known)) << known;
  }
  LabelsData().clear();
}

}  // namespace
