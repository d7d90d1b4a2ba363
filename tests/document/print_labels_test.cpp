// Sheets printed by print_labels from a database that make_database wrote, read back by
// Ghostscript and poppler: the records in order, page by page.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "support/TestSupport.h"

namespace {

using testsupport::RunCommand;
using testsupport::ShellQuote;

// Two pages of a 2 x 2 sheet: page 1 shows the last name, page 2 the first name.
constexpr const char* kTwoPageSheet =
    "format Grid 200 100 36 36 18 18 2 2 1 0\n"
    "pages 2\n"
    "page 1\n"
    "frame 14 10 10 40 190 field=4\n"
    "page 2\n"
    "frame 14 10 10 40 190 field=3\n";

constexpr const char* kRecords =
    "3\t4\t10\n"
    "Anna\tAbbot\t11111\n"
    "Bert\tBaker\t22222\n"
    "Cara\tCole\t33333\n"
    "Dirk\tDunn\t44444\n"
    "Emma\tEads\t55555\n";

class PrintLabelsProgram : public ::testing::Test {
 protected:
  void SetUp() override {
    std::ofstream(dir / "sheet.txt") << kTwoPageSheet;
    std::ofstream(dir / "records.tsv") << kRecords;
    ASSERT_EQ(RunCommand(LABELS_BIN_DIR "/make_database " + Path("a.dbl") + " < " +
                         Path("records.tsv")),
              0);
  }
  std::string Path(const std::string& name) const { return ShellQuote((dir / name).string()); }
  // print_labels' line for the arguments; its exit status in *status.
  std::string Print(const std::string& out, const std::string& options, int* status) {
    std::string line;
    *status = RunCommand(LABELS_BIN_DIR "/print_labels " + Path("sheet.txt") + " " + Path(out) +
                             " --db " + Path("a.dbl") + " " + options,
                         &line);
    return line;
  }
  // The text of each page, its lines joined by spaces, as pdftotext reads it (PostScript
  // through ps2pdf); Ghostscript must render the file whole.
  std::vector<std::string> Pages(const std::string& out) {
    std::string pdf = Path(out);
    EXPECT_EQ(RunCommand("gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=nullpage " + pdf + " 2>&1"), 0);
    if (out.ends_with(".ps")) {
      EXPECT_EQ(RunCommand("ps2pdf " + pdf + " " + Path(out + ".pdf")), 0);
      pdf = Path(out + ".pdf");
    }
    std::string text;
    EXPECT_EQ(RunCommand("pdftotext -raw " + pdf + " -", &text), 0);
    std::vector<std::string> pages;
    std::istringstream in(text);
    for (std::string page; std::getline(in, page, '\f');) {
      std::istringstream words(page);
      std::string joined, word;
      while (words >> word) joined += (joined.empty() ? "" : " ") + word;
      pages.push_back(joined);
    }
    return pages;
  }

  testsupport::TempDir dir;
};

TEST_F(PrintLabelsProgram, SheetsTakeThePagesInTurnWithTheRecordsInOrder) {
  int status = -1;
  // Sheet 1 page 1, sheet 2 page 2 with the same records, sheet 3 page 1 with the next ones.
  EXPECT_EQ(Print("all.pdf", "", &status).rfind("sheets 4 pages 4 labels 10 seconds ", 0), 0u);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(Pages("all.pdf"), (std::vector<std::string>{"Abbot Baker Cole Dunn",
                                                         "Anna Bert Cara Dirk", "Eads", "Emma"}));
}

TEST_F(PrintLabelsProgram, SkippedPositionsStayBlankAndTheRangeHolds) {
  int status = -1;
  Print("range.ps", "--from 2 --to 4 --skip 2", &status);
  EXPECT_EQ(status, 0);
  // Positions 1, 3 and 4 take records 2 to 4; position 2 stays blank.
  EXPECT_EQ(Pages("range.ps"), (std::vector<std::string>{"Baker Cole Dunn", "Bert Cara Dirk"}));
  Print("masked.pdf", "--skip 1,2,3,4", &status);
  EXPECT_EQ(status, 1) << "every position masked prints nothing";
}

}  // namespace
