// The plain-text report: columns padded to each field's widest value, lines wrapped at a width
// kept within 10 and 1,000, the blank line of the spaced layout, and the report's own prompt and
// name items.
#include <gtest/gtest.h>

#include "ExchangeTestSupport.h"

#include "addressbook/exchange/CTextReport.h"
#include "addressbook/exchange/QWBaseDocExchange.h"
#include "database/BaseTestSupport.h"

namespace {

// The note defaults to empty, and the wrapping test below takes an empty note as the sign that the
// note field is not to be listed.
TExchangeRecord ReportRecord(std::string first, std::string last, std::string note = "") {
  TExchangeRecord r;
  r[kFieldFirstName] = std::move(first);
  r[kFieldLastName] = std::move(last);
  r[kFieldNote] = std::move(note);
  return r;
}

// The table is indexed by field number itself, hence one entry more than kBaseFieldCount. Fields
// not named here stay at 0.
std::vector<SInt32> Widest(SInt32 first, SInt32 last, SInt32 note = 0) {
  std::vector<SInt32> widest(size_t(kBaseFieldCount + 1), 0);
  widest[kFieldFirstName] = first;
  widest[kFieldLastName] = last;
  widest[kFieldNote] = note;
  return widest;
}

// The widest lengths are handed in, not measured: for a last name of at most 5, "Able" gets 5 + 2
// - 4 = 3 spaces. The last column has its tab too, before the line end.
TEST(TextReport, ColumnsPadEachValueToItsFieldsWidestPlusTwoThenATab) {
  CTextReport report(kReportColumns, 100, {kFieldFirstName, kFieldLastName}, Widest(9, 5), 0);
  std::string out;
  // WriteRecord appends to the string, so both lines are compared at once.
  report.WriteRecord(ReportRecord("Alexander", "Able"), out);
  report.WriteRecord(ReportRecord("Bo", "Baker"), out);
  // "Alexander" is the widest first name: 9 + 2 spaces; "Bo" gets 9 + 2 - 2 = 9.
  EXPECT_EQ(out, "Alexander  \tAble   \t\nBo         \tBaker  \t\n");
}

TEST(TextReport, LinesWrapAtTheWidthWithinTheLimits) {
  // In the second case "Ann  Able  " is 11 characters and would fit in 12, so the break must come
  // from the widest lengths 5 and 6, not from the values. An empty last name still writes its two
  // spaces, which is why the clamped cases end in a line of two spaces.
  struct Case {
    const char* why;
    short layout;
    SInt32 width;
    TExchangeRecord record;
    std::vector<SInt32> widest;
    std::string expected;
  } cases[] = {
      {"a 230-character note at width 100: 100, 100 and 30", kReportLines, 100,
       ReportRecord("Ann", "Able", std::string(100, 'a') + std::string(100, 'b') +
                                       std::string(30, 'c')),
       Widest(3, 4, 230),
       "Ann  Able  \n" + std::string(100, 'a') + "\n" + std::string(100, 'b') + "\n" +
           std::string(30, 'c') + "  \n"},
      {"a field that would pass the width starts a new line", kReportLines, 12,
       ReportRecord("Ann", "Able"), Widest(5, 6), "Ann  \nAble  \n"},
      {"the spaced layout adds a blank line", kReportSpaced, 100, ReportRecord("Ann", "Able"),
       Widest(3, 4), "Ann  Able  \n\n"},
      {"a width below 1 is 10", kReportLines, 0, ReportRecord(std::string(25, 'x'), ""),
       Widest(25, 0),
       std::string(10, 'x') + "\n" + std::string(10, 'x') + "\n" + std::string(5, 'x') +
           "  \n  \n"},
      {"a width above 1,000 is 1,000", kReportLines, 5000, ReportRecord(std::string(1500, 'y'), ""),
       Widest(1500, 0), std::string(1000, 'y') + "\n" + std::string(500, 'y') + "  \n  \n"},
  };
  for (const Case& c : cases) {
    std::vector<SInt32> fields = {kFieldFirstName, kFieldLastName};
    // Listing an empty note would add its padding to the expected text, so only the 230-character
    // case lists it.
    if (!c.record[kFieldNote].empty()) fields.push_back(kFieldNote);
    CTextReport report(c.layout, c.width, fields, c.widest, 0);
    std::string out;
    report.WriteRecord(c.record, out);
    EXPECT_EQ(out, c.expected) << c.why;
  }
}

// Both numbers step by layout within kind: kind 2, layout 1 gives prompt 32 + 3 + 1 = 36 and name
// 1 + 3 + 1 = 5.
TEST(TextReport, PromptsAndNamesAreItemsOfTheirOwn) {
  struct Case {
    short kind, layout, prompt, name;
  } cases[] = {{1, 0, 32, 1}, {1, 1, 33, 2}, {1, 2, 34, 3},
               {2, 0, 35, 4}, {2, 1, 36, 5}, {2, 2, 37, 6}};
  for (const Case& c : cases) {
    EXPECT_EQ(CTextReport::PromptItem(c.kind, c.layout), c.prompt) << c.kind << c.layout;
    EXPECT_EQ(CTextReport::NameItem(c.kind, c.layout), c.name) << c.kind << c.layout;
  }
}

TEST(TextReport, TheReportOfADatabaseMeasuresEveryListedFieldAndLeavesTheBlankRecordOut) {
  basetest::TestBase base;
  base.Create();
  basetest::AppendRecord(*base.base, {"Alexander", "Able", "", "", "", "", "", 0}, false);
  basetest::AppendRecord(*base.base, {"Bo", "Baker", "", "Springfield-on-Sea", "", "", "", 0},
                         false);
  // A record with no values would add a third line if it were written.
  basetest::AppendRecord(*base.base, {}, false);
  base.Rebuild();
  std::filesystem::path out = base.dir / "Addresses Columns.txt";
  Str255 title;
  StdToP("Addresses", title);
  // City is listed unchecked: measured, not written.
  ASSERT_EQ(ReportFile(*base.base, base.cfg, kReportColumns, 100,
                       {kFieldFirstName, kFieldLastName, -kFieldCity}, basetest::SpecFor(out),
                       title),
            noErr);
  std::vector<uint8_t> bytes = testsupport::ReadFileBytes(out);
  std::string text(bytes.begin(), bytes.end());
  // Searching for each line leaves the order of the records open. The count of two line ends then
  // rules out a line for the title, the blank record or a wrapped city.
  EXPECT_NE(text.find("Alexander  \tAble   \t\n"), std::string::npos) << text;
  EXPECT_NE(text.find("Bo         \tBaker  \t\n"), std::string::npos) << text;
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2) << text;
}

}  // namespace
