// Sheets printed by print_labels from a database that make_database wrote, read back by
// Ghostscript and poppler: the records in order, page by page.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

#include "platform/PngIO.h"
#include "support/ImageCompare.h"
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

TEST_F(PrintLabelsProgram, AddressBlocksAndBarcodesPrintTheirRecords) {
  // The address block shows first and last name, then the street, then city, state and ZIP.
  std::ofstream(dir / "records.tsv") << "3\t4\t7\t8\t9\t10\n"
                                        "Anna\tAbbot\t1 Elm St\tSpringfield\tIL\t62701\n"
                                        "Bert\tBaker\t2 Oak Ave\tPortland\tOR\t97201\n";
  ASSERT_EQ(RunCommand(LABELS_BIN_DIR "/make_database " + Path("b.dbl") + " < " +
                       Path("records.tsv")),
            0);
  std::ofstream(dir / "sheet.txt") << "format Address 189 72 36 13.5 0 9 3 10 1 0\n"
                                      "frame 13 8 8 66 180 address=3,4/7/8,9,10 postnet=1\n";
  int status = -1;
  std::string line;
  status = RunCommand(LABELS_BIN_DIR "/print_labels " + Path("sheet.txt") + " " +
                          Path("address.pdf") + " --db " + Path("b.dbl"),
                      &line);
  EXPECT_EQ(status, 0) << line;
  EXPECT_EQ(Pages("address.pdf"),
            (std::vector<std::string>{"Anna Abbot 1 Elm St Springfield IL 62701 Bert Baker 2 Oak "
                                      "Ave Portland OR 97201"}));
  // A Code 128 symbol as zbarimg reads it from the page at 200 dots per inch.
  std::ofstream(dir / "sheet.txt") << "format Big 300 150 36 36 0 0 1 1 1 0\n"
                                      "frame 11 20 30 120 270 barcode=8:ABC123\n";
  ASSERT_EQ(RunCommand(LABELS_BIN_DIR "/print_labels " + Path("sheet.txt") + " " + Path("code.pdf")),
            0);
  ASSERT_EQ(RunCommand("pdftoppm -r 200 -png " + Path("code.pdf") + " " + Path("code")), 0);
  std::string read;
  EXPECT_EQ(RunCommand("zbarimg -q --raw " + Path("code-1.png") + " 2>/dev/null", &read), 0);
  // zbarimg may say first that it found no message bus.
  EXPECT_TRUE(read.ends_with("\nABC123\n") || read == "ABC123\n") << read;
}

// A print job's page keeps turned text and barcodes as text and shapes, in a PDF and in
// PostScript alike: poppler finds the turned words, a scanner reads both symbols (one turned)
// from the page rasterised at 200 dots per inch, and the file holds no image.
TEST_F(PrintLabelsProgram, TurnedTextAndBarcodesPrintAsTextAndShapes) {
  std::ofstream(dir / "sheet.txt") << "format Big 400 300 36 36 0 0 1 1 1 0\n"
                                      "frame 5 150 20 190 220 angle=30 text=\"Turned words\"\n"
                                      "frame 11 20 40 140 300 barcode=8:ABC123\n"
                                      "frame 11 260 250 380 390 barcode=8:XYZ789 angle=90\n";
  for (const std::string out : {"turned.pdf", "turned.ps"}) {
    std::string line;
    ASSERT_EQ(
        RunCommand(LABELS_BIN_DIR "/print_labels " + Path("sheet.txt") + " " + Path(out), &line), 0)
        << out << line;
    // PostScript is read through ps2pdf, into OUT.pdf.
    const std::vector<std::string> pages = Pages(out);
    ASSERT_EQ(pages.size(), 1u) << out;
    EXPECT_EQ(pages[0].rfind("Turned words", 0), 0u) << out << ": " << pages[0];
    const std::string pdf = out.ends_with(".ps") ? out + ".pdf" : out;
    std::string images;
    ASSERT_EQ(RunCommand("pdfimages -list " + Path(pdf), &images), 0) << out;
    // The list's two heading lines and nothing else.
    EXPECT_EQ(std::count(images.begin(), images.end(), '\n'), 2) << out << images;
    ASSERT_EQ(RunCommand("pdftoppm -r 200 -png " + Path(pdf) + " " + Path("page")), 0) << out;
    std::string read;
    RunCommand("zbarimg -q --raw " + Path("page-1.png") + " 2>/dev/null", &read);
    std::istringstream lines(read);
    std::set<std::string> decoded;
    for (std::string symbol; std::getline(lines, symbol);) decoded.insert(symbol);
    EXPECT_TRUE(decoded.count("ABC123")) << out << read;
    EXPECT_TRUE(decoded.count("XYZ789")) << out << read;
  }
}

// Turned rounded rectangles, ovals and arcs reach a PDF page as the page's own curves, turned
// by the page as a PostScript printer turns them, not as polygons of whole points: poppler's
// reading of the PDF has curve segments and no image, and the page rasterised from the PDF
// matches the PostScript file's, ink for ink.
TEST_F(PrintLabelsProgram, TurnedShapesPrintAsCurvesAsOnPostScript) {
  const struct {
    const char* name;
    const char* frame;
  } shapes[] = {
      {"rounded rectangle", "frame 2 60 40 160 240 angle=30 pen=2"},
      {"oval", "frame 3 60 40 160 240 angle=30 pen=2"},
      {"arc", "frame 6 60 40 160 240 angle=30 pen=2"},
  };
  for (const auto& shape : shapes) {
    SCOPED_TRACE(shape.name);
    std::ofstream(dir / "sheet.txt") << "format Big 400 300 36 36 0 0 1 1 1 0\n"
                                     << shape.frame << "\n";
    for (const char* out : {"shape.pdf", "shape.ps"})
      ASSERT_EQ(RunCommand(LABELS_BIN_DIR "/print_labels " + Path("sheet.txt") + " " + Path(out)),
                0)
          << out;
    ASSERT_EQ(RunCommand("ps2pdf " + Path("shape.ps") + " " + Path("shape.ps.pdf")), 0);
    std::string svg, images;
    ASSERT_EQ(RunCommand("pdftocairo -svg " + Path("shape.pdf") + " -", &svg), 0);
    // A path's curve segments, "C x y x y x y", as poppler writes them.
    EXPECT_NE(svg.find(" C "), std::string::npos) << svg.substr(0, 2000);
    ASSERT_EQ(RunCommand("pdfimages -list " + Path("shape.pdf"), &images), 0);
    EXPECT_EQ(std::count(images.begin(), images.end(), '\n'), 2) << images;
    PixelImage pages[2];
    for (int i = 0; i < 2; ++i) {
      const std::string pdf = i == 0 ? "shape.pdf" : "shape.ps.pdf";
      ASSERT_EQ(RunCommand("pdftoppm -r 100 -gray -png -singlefile " + Path(pdf) + " " +
                           Path("raster" + std::to_string(i))),
                0);
      ASSERT_EQ(ReadPng((dir / ("raster" + std::to_string(i) + ".png")).string(), &pages[i]),
                noErr);
    }
    long ink = 0;
    for (uint32_t pixel : pages[0].pixels) ink += (pixel & 0xFF) < 128;
    EXPECT_GT(ink, 500);
    const testsupport::ImageDifference difference =
        testsupport::CompareImages(pages[0], pages[1], 96);
    ASSERT_TRUE(difference.sameSize);
    // Antialiased edges may differ by a shade along the outline, not by where it runs.
    EXPECT_LT(difference.differingPixels, ink / 20) << ink;
  }
}

}  // namespace
