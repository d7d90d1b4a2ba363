// The print job's sheet arithmetic, and sheets printed into a PostScript or PDF file.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/AllClasses.h"
#include "document/CPrintDoc.h"
#include "document/CTesseDoc.h"
#include "document/DeadZone.h"
#include "document/SheetPaper.h"
#include "foundation/DrawingCanvas.h"
#include "framework/AlertPresenter.h"
#include "platform/Events.h"
#include "platform/HeadlessWindowSystem.h"
#include "platform/MacRoman.h"
#include "platform/Memory.h"
#include "platform/Printing.h"
#include "support/DocumentPageModel.h"
#include "support/TestSupport.h"

namespace {

struct SheetCase {
  const char* why;
  SheetCountInput in;
  SheetCount out;
};

SheetCountInput Input(SInt32 source, SInt32 cells, SInt32 masked, SInt32 from, SInt32 to,
                      SInt32 records, SInt32 pages = 1, PrDataDlog dialog = {}) {
  SheetCountInput in;
  in.source = source;
  in.cells = cells;
  in.masked = masked;
  in.from = from;
  in.to = to;
  in.records = records;
  in.trackListLoaded = source == kSourceMusic && records > 0;
  in.pages = pages;
  in.dialog = dialog;
  return in;
}

// printable, sheets, extra, first, total, from, to
SheetCount Out(SInt32 sheets, SInt32 extra, SInt32 first, SInt32 total, SInt32 from, SInt32 to) {
  return SheetCount{true, sheets, extra, first, total, from, to};
}

TEST(SheetCount, FollowsSourceMaskRangeAndDialog) {
  const SheetCase cases[] = {
      {"no source, all labels: one sheet of the 30 cells", Input(kSourceNone, 30, 0, 0, 0, 0),
       Out(1, 0, 1, 1, 1, 30)},
      {"no source, all labels, two pages: one sheet per page",
       Input(kSourceNone, 30, 0, 0, 0, 0, 2), Out(1, 0, 1, 2, 1, 30)},
      {"no source, range 1-45: 45 div 30 = 1, plus one for the 15 left",
       Input(kSourceNone, 30, 0, 1, 45, 0), Out(2, 0, 1, 2, 1, 45)},
      {"no source, range 5-45 counts 41 labels from 1", Input(kSourceNone, 30, 0, 5, 45, 0),
       Out(2, 0, 1, 2, 1, 41)},
      {"database of 100: 100 div 30 = 3, plus one", Input(kSourceDatabase, 30, 0, 0, 0, 100),
       Out(4, 0, 1, 4, 1, 100)},
      {"2 masked: 28 a sheet, 100 div 28 = 3 plus one; 2 + 100 mod 30 = 12 needs no extra",
       Input(kSourceDatabase, 30, 2, 0, 0, 100), Out(4, 0, 1, 4, 1, 100)},
      {"2 masked, 60 records: 60 mod 30 = 0 adds the extra sheet",
       Input(kSourceDatabase, 30, 2, 0, 0, 60), Out(3, 1, 1, 4, 1, 60)},
      {"range 5-12", Input(kSourceDatabase, 30, 0, 5, 12, 100), Out(1, 0, 1, 1, 5, 12)},
      {"from above to is ignored: the whole source", Input(kSourceDatabase, 30, 0, 12, 5, 100),
       Out(4, 0, 1, 4, 1, 100)},
      {"to above 32761 with from 1 means all labels", Input(kSourceDatabase, 30, 0, 1, 40000, 100),
       Out(4, 0, 1, 4, 1, 100)},
      {"to above 32761 from 3 runs to the last record",
       Input(kSourceDatabase, 30, 0, 3, 40000, 100), Out(4, 0, 1, 4, 3, 100)},
      {"a range past the last record stops there", Input(kSourceDatabase, 30, 0, 90, 120, 100),
       Out(1, 0, 1, 1, 90, 100)},
      {"two pages print every sheet twice", Input(kSourceDatabase, 30, 0, 0, 0, 100, 2),
       Out(4, 0, 1, 8, 1, 100)},
      {"dialog pages 2 to 3", Input(kSourceDatabase, 30, 0, 0, 0, 100, 1, {2, 3, 1}),
       Out(4, 0, 2, 3, 1, 100)},
      {"dialog pages 5 to 3 are ignored", Input(kSourceDatabase, 30, 0, 0, 0, 100, 1, {5, 3, 1}),
       Out(4, 0, 1, 4, 1, 100)},
      {"copies repeat the range, not the count",
       Input(kSourceDatabase, 30, 0, 0, 0, 100, 1, {1, kAllPages, 3}), Out(4, 0, 1, 4, 1, 100)},
      {"45 tracks: 2 sheets", Input(kSourceMusic, 30, 0, 0, 0, 45), Out(2, 0, 1, 2, 1, 45)},
      {"no track list: one blank sheet", Input(kSourceMusic, 30, 0, 0, 0, 0),
       Out(1, 0, 1, 1, 1, 0)},
      {"one label, two pages, 20,000 records: 40,000 sheets, past 16 bits",
       Input(kSourceDatabase, 1, 0, 0, 0, 20000, 2), Out(20000, 0, 1, 40000, 1, 20000)},
  };
  for (const SheetCase& c : cases) {
    const SheetCount got = CountSheets(c.in);
    EXPECT_TRUE(got.printable) << c.why;
    EXPECT_EQ(got.sheets, c.out.sheets) << c.why;
    EXPECT_EQ(got.extra, c.out.extra) << c.why;
    EXPECT_EQ(got.first, c.out.first) << c.why;
    EXPECT_EQ(got.total, c.out.total) << c.why;
    EXPECT_EQ(got.from, c.out.from) << c.why;
    EXPECT_EQ(got.to, c.out.to) << c.why;
  }
}

TEST(SheetCount, SheetWithoutPrintablePositionPrintsNothing) {
  // Each of these divided by zero: per sheet = cells - masked = 0.
  EXPECT_FALSE(CountSheets(Input(kSourceDatabase, 30, 30, 0, 0, 100)).printable);
  EXPECT_FALSE(CountSheets(Input(kSourceNone, 30, 30, 0, 0, 0)).printable);
  EXPECT_FALSE(CountSheets(Input(kSourceNone, 0, 0, 0, 0, 0)).printable);
}

std::string FileText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

int CountOf(const std::string& text, const std::string& word) {
  int n = 0;
  for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) ++n;
  return n;
}

class SheetPrint : public ::testing::Test {
 protected:
  void SetUp() override {
    HeadlessAlerts().shown.clear();
    ScriptedPrintJobs().clear();
    GetSharedPrintSpec() = PrintSpec{};
  }
  void TearDown() override { GetSharedPrintSpec() = PrintSpec{}; }
  void Build(const std::string& description) {
    std::string error;
    doc = testsupport::BuildDocument(description, &error);
    ASSERT_TRUE(doc) << error;
  }
  // Prints with the dialog confirmed into `name`; the file's text.
  std::string Print(const std::string& name, PrintJobChoice choice = {}) {
    choice.confirmed = true;
    choice.file = dir / name;
    ScriptedPrintJobs().push_back(choice);
    EXPECT_EQ(doc->DoPrint(), 0);
    return FileText(dir / name);
  }

  testsupport::TempDir dir;
  std::unique_ptr<CTesseDoc> doc;
};

constexpr const char* kTwoByTwo =
    "format Grid 200 100 36 36 18 18 2 2 1 0\n"
    "pages 2\n"
    "page 1\n"
    "frame 1 10 10 40 90\n";

TEST_F(SheetPrint, PagesFollowSheetsCopiesAndRange) {
  Build(kTwoByTwo);
  doc->GetPrintDoc().SetLabelRange(1, 9);  // 9 labels of 4 a sheet: 3 sheets
  const std::string ps = Print("sheets.ps");
  EXPECT_EQ(ps.rfind("%!PS", 0), 0u);
  // 3 sheets on each of the two document pages.
  EXPECT_EQ(CountOf(ps, "%%Page:"), 6);
  EXPECT_EQ(doc->GetPrintDoc().GetLabelsPrinted(), 18);
  EXPECT_EQ(Print("copies.ps", PrintJobChoice{false, 2, 2, 3, {}, {}}).size() > 0, true);
  EXPECT_EQ(doc->GetPrintDoc().GetPagesPrinted(), 4) << "pages 2 and 3, twice";
  const std::string pdf = Print("sheets.pdf");
  EXPECT_EQ(pdf.rfind("%PDF", 0), 0u);
}

TEST_F(SheetPrint, MaskedPositionsTakeNoLabelOfTheRange) {
  Build(kTwoByTwo);
  doc->GetNotPrintedMask()[1] = 1;
  doc->GetPrintDoc().SetLabelRange(1, 4);
  // 3 positions a sheet: labels 1-3, then 4 alone on the second sheet, on both pages.
  EXPECT_EQ(CountOf(Print("masked.ps"), "%%Page:"), 4);
  EXPECT_EQ(doc->GetPrintDoc().GetLabelsPrinted(), 8);
}

TEST_F(SheetPrint, CancelledDialogPrintsNothing) {
  Build(kTwoByTwo);
  EXPECT_EQ(doc->DoPrint(), 1);  // no scripted answer: cancel
  EXPECT_EQ(doc->GetPrintDoc().GetPagesPrinted(), 0);
}

TEST_F(SheetPrint, NoPrintablePositionOrPaperSaysWhyAndPrintsNothing) {
  Build(kTwoByTwo);
  UInt8* mask = doc->GetNotPrintedMask();
  std::fill(mask, mask + doc->GetNotPrintedMaskSize(), 1);
  ScriptedPrintJobs().push_back({true, 1, 1, kAllPages, dir / "masked.ps", {}});
  EXPECT_EQ(doc->DoPrint(), 1);
  EXPECT_FALSE(std::filesystem::exists(dir / "masked.ps"));
  ASSERT_EQ(HeadlessAlerts().shown.size(), 1u);
  EXPECT_NE(HeadlessAlerts().shown[0].text.find("marked not to print"), std::string::npos);
  std::fill(mask, mask + doc->GetNotPrintedMaskSize(), 0);
  // A paper of no size, as a page setup might give it.
  ScriptedPageSetups().push_back(PageFormat{Rect{}, Rect{}});
  doc->HandlePageSetup();
  ScriptedPrintJobs().push_back({true, 1, 1, kAllPages, dir / "nopaper.ps", {}});
  EXPECT_EQ(doc->DoPrint(), 1);
  EXPECT_FALSE(std::filesystem::exists(dir / "nopaper.ps"));
  ASSERT_EQ(HeadlessAlerts().shown.size(), 2u);
  EXPECT_NE(HeadlessAlerts().shown[1].text.find("paper size"), std::string::npos);
}

// Sheets as the catalogue has them: US Letter's 5160 (its third column ends at 598.5 points,
// past A4's 595) and A4's J40065 (its seventh row ends at 798.9, past Letter's 792).
constexpr const char* k5160 = "format 5160 189 72 36 13.5 0 9 3 10 1 0\n";
constexpr const char* kJ40065 = "format J40065 180 108 42.945 20.438 0 7.2 3 7 1 0\n";

std::string PaperName(const PageFormat& format) {
  const int width = format.paper.right - format.paper.left;
  const int height = format.paper.bottom - format.paper.top;
  if (width == 612 && height == 792) return "letter";
  if (width == 595 && height == 842) return "a4";
  return "other";
}

// The paper follows the sheet whatever the paper before: a catalogue format's own, else the one
// before when the sheet fits it, else the standard paper it fits.
TEST_F(SheetPrint, TheSheetTakesThePaperItIsMadeFor) {
  SetCataloguePaperLookup([](ConstStr255Param name) -> std::string {
    const std::string code = PToStd(name);
    return code == "5160" ? kLetterPaper : code == "J40065" ? kA4Paper : "";
  });
  const PageFormat legal = StandardPageFormat("na_legal");
  const struct {
    const char* description;
    PageFormat before;
    const char* paper;
  } cases[] = {
      {k5160, StandardPageFormat(kA4Paper), "letter"},
      {kJ40065, StandardPageFormat(kLetterPaper), "a4"},
      // A catalogue format takes its own paper even where it would fit another.
      {kJ40065, legal, "a4"},
      // The same sheets under names of their own: the papers they fit.
      {"format Mine 189 72 36 13.5 0 9 3 10 1 0\n", StandardPageFormat(kA4Paper), "letter"},
      {"format Mine 180 108 42.945 20.438 0 7.2 3 7 1 0\n", StandardPageFormat(kLetterPaper), "a4"},
      // A small sheet keeps the paper it had; one fitting no standard paper too.
      {"format Small 100 50 10 10 0 0 2 2 1 0\n", StandardPageFormat(kA4Paper), "a4"},
      {"format Small 100 50 10 10 0 0 2 2 1 0\n", StandardPageFormat(kLetterPaper), "letter"},
      {"format Huge 400 400 0 0 0 0 3 3 1 0\n", legal, "other"},
  };
  for (const auto& c : cases) {
    GetSharedPrintSpec().format = c.before;
    Build(c.description);
    EXPECT_EQ(PaperName(GetSharedPrintSpec().format), c.paper) << c.description;
  }
  SetCataloguePaperLookup(nullptr);
}

// A paper chosen in Page Setup stays the document's; a sheet it would cut is said before the
// print dialog and nothing prints, unless the positions off the paper are marked not to print.
TEST_F(SheetPrint, APaperChosenInPageSetupStaysAndASheetItCutsIsSaidBeforePrinting) {
  Build(k5160);
  EXPECT_EQ(PaperName(GetSharedPrintSpec().format), "letter");
  ScriptedPageSetups().push_back(StandardPageFormat(kA4Paper));
  doc->HandlePageSetup();
  doc->FollowSheetPaper();
  EXPECT_EQ(PaperName(GetSharedPrintSpec().format), "a4");
  ScriptedPrintJobs().push_back({true, 1, 1, kAllPages, dir / "cut.pdf", {}});
  EXPECT_EQ(doc->DoPrint(), 1);
  EXPECT_FALSE(std::filesystem::exists(dir / "cut.pdf"));
  EXPECT_EQ(ScriptedPrintJobs().size(), 1u) << "the print dialog came first";
  ASSERT_EQ(HeadlessAlerts().shown.size(), 1u);
  EXPECT_NE(HeadlessAlerts().shown[0].text.find("does not fit on the paper"), std::string::npos);
  // The third column left out, the sheet fits.
  for (SInt32 row = 0; row < 10; ++row) doc->GetNotPrintedMask()[row * 3 + 2] = 1;
  EXPECT_EQ(doc->DoPrint(), 0);
  EXPECT_TRUE(std::filesystem::exists(dir / "cut.pdf"));
}

// A run of more labels than a sheet holds shows its progress window; its Cancel (here Escape,
// typed before the run started, so taken before its first label) stops the run, says so, and
// leaves no file: neither a part-written one nor a change to the file of that name.
TEST_F(SheetPrint, CancellingALongRunStopsItAndLeavesNoFile) {
  RegisterAllClasses();
  Headless().Reset();
  Build(kTwoByTwo);
  std::ofstream(dir / "labels.ps") << "an older file\n";
  doc->GetPrintDoc().SetLabelRange(1, 300);
  Headless().PostKey(kEscapeChar, kVKEscape);
  ScriptedPrintJobs().push_back({true, 1, 1, kAllPages, dir / "labels.ps", {}});
  EXPECT_EQ(doc->DoPrint(), 1);
  EXPECT_EQ(doc->GetPrintDoc().GetLabelsPrinted(), 0);
  EXPECT_EQ(FileText(dir / "labels.ps"), "an older file\n");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1)
      << "a file was left";
  ASSERT_EQ(HeadlessAlerts().shown.size(), 1u);
  EXPECT_NE(HeadlessAlerts().shown[0].text.find("cancelled"), std::string::npos);
  // Not cancelled, the same run prints all 300 labels on both pages: 75 sheets each.
  EXPECT_EQ(CountOf(Print("labels.ps"), "%%Page:"), 150);
  EXPECT_EQ(doc->GetPrintDoc().GetLabelsPrinted(), 600);
  Headless().Reset();
}

TEST_F(SheetPrint, LabelLargerThanPaperPrintsEveryTile) {
  // 1000 x 1700 points on US Letter (612 x 792 paper): 1000 / 612 + 1 = 2 columns,
  // 1700 / 792 + 1 = 3 rows.
  Build("format Big 1000 1700 0 0 0 0 1 1 1 0\nframe 1 10 10 40 90\n");
  EXPECT_EQ(CountOf(Print("tiles.ps"), "%%Page:"), 6);
  doc->GetPrintSettings().tiling = 0;
  EXPECT_EQ(CountOf(Print("untiled.ps"), "%%Page:"), 1);
}

TEST_F(SheetPrint, SheetNumbersPastSixteenBitsKeepTheirRecords) {
  // One label, two pages: sheet 39,999 prints page 1 with record 20,000.
  Build("format One 100 50 0 0 0 0 1 1 1 0\npages 2\n");
  DrawingCanvas canvas(612, 792);
  doc->PrintLabels(39999, 1, 0, 1, 20000, MergeContext());
  EXPECT_EQ(doc->GetPrintDoc().GetLabelsPrinted(), 1);
  doc->PrintLabels(40001, 1, 0, 1, 20000, MergeContext());
  EXPECT_EQ(doc->GetPrintDoc().GetLabelsPrinted(), 1) << "record 20,001 is past the range";
}

}  // namespace

namespace {

TEST_F(SheetPrint, EachRunHasItsOwnEPSRunThatReportsAMissingFileOnce) {
  const std::filesystem::path eps = dir / "mark.eps";
  std::ofstream(eps) << "%!PS-Adobe-3.0 EPSF-3.0\n%%BoundingBox: 0 0 50 50\n"
                        "newpath 0 0 moveto 50 50 lineto stroke\n%%EOF\n";
  const std::string sheet =
      "format Grid 200 100 36 36 18 18 2 2 1 0\n"
      "frame 7 10 10 60 60 embed=0 file=" +
      eps.string() + "\n";
  // Embedded, in a child: cairo keeps a few bytes of every EPS it embeds, which the sanitizer
  // builds are told.
  std::ofstream(dir / "sheet.txt") << sheet;
  std::string out;
  ASSERT_EQ(
      testsupport::RunCommand(
          "LSAN_OPTIONS=suppressions=" + testsupport::TestData("cairo_eps_leak.supp").string() +
              " " + testsupport::ProgramPath("print_labels").string() + " " +
              testsupport::ShellQuote((dir / "sheet.txt").string()) + " " +
              testsupport::ShellQuote((dir / "eps.ps").string()) + " 2>&1",
          &out),
      0)
      << out;
  EXPECT_EQ(CountOf(FileText(dir / "eps.ps"), "%%BeginDocument"), 4)
      << "the file goes into each of the 4 labels";
  Build(sheet);
  std::filesystem::remove(eps);
  EXPECT_EQ(doc->GetPrintRun(), nullptr);
  for (int run = 1; run <= 2; ++run) {
    Print("missing.ps");
    EXPECT_EQ(HeadlessAlerts().shown.size(), size_t(run)) << "once for the 4 labels of run " << run;
    EXPECT_EQ(doc->GetPrintRun(), nullptr) << "the run ends with the print";
  }
}

// A run that cannot send an EPS file stops after the page and says so; a file that cannot be
// made prints nothing and says so too.
TEST_F(SheetPrint, APrintErrorStopsTheRunAndIsReported) {
  const std::filesystem::path eps = dir / "big.eps";
  {
    std::ofstream out(eps);
    out << "%!PS-Adobe-3.0 EPSF-3.0\n%%BoundingBox: 0 0 50 50\n";
    for (int i = 0; i < 400; ++i) out << "% padding the file past one piece of its sending\n";
    out << "newpath 0 0 moveto 50 50 lineto stroke\n%%EOF\n";
  }
  Build(
      "format Grid 200 100 36 36 18 18 2 2 1 0\n"
      "frame 7 10 10 60 60 embed=0 file=" +
      eps.string() + "\n");
  doc->GetPrintDoc().SetLabelRange(1, 8);  // two sheets
  ScriptedPrintJobs().push_back({true, 1, 1, kAllPages, dir / "stopped.ps", {}});
  UInt8 result = 0;
  {
    const testsupport::LeaksIgnored embedding;
    SetAllocationLimitForTesting(4000);  // the file goes in pieces of 4096 bytes
    result = doc->DoPrint();
    SetAllocationLimitForTesting(-1);
  }
  EXPECT_EQ(result, 1);
  EXPECT_EQ(doc->GetPrintDoc().GetPagesPrinted(), 1) << "the second sheet is dropped";
  ASSERT_EQ(HeadlessAlerts().shown.size(), 1u);
  EXPECT_NE(HeadlessAlerts().shown[0].text.find("Memory"), std::string::npos)
      << HeadlessAlerts().shown[0].text;

  ScriptedPrintJobs().push_back({true, 1, 1, kAllPages, dir / "no such folder" / "out.ps", {}});
  EXPECT_EQ(doc->DoPrint(), 1);
  ASSERT_EQ(HeadlessAlerts().shown.size(), 2u);
  EXPECT_NE(HeadlessAlerts().shown[1].text.find("could not be read or written"), std::string::npos)
      << HeadlessAlerts().shown[1].text;
}

}  // namespace

namespace {

TLabel GridLabel(double width, double height, double top, double left, double vgap, double hgap,
                 SInt16 columns, SInt16 rows) {
  TLabel l;
  l.width = width;
  l.height = height;
  l.topMargin = top;
  l.leftMargin = left;
  l.verticalGap = vgap;
  l.horizontalGap = hgap;
  l.columns = columns;
  l.rows = rows;
  return l;
}

TEST(DeadZone, FollowsThePageFormat) {
  // US Letter as the platform gives it by default; A4 (595 x 842) with 18-point margins as a
  // page setup gives it: the paper runs from minus the top and left margins.
  const PageFormat letter;
  const PageFormat a4{Rect{-18, -18, 824, 577}, Rect{0, 0, 806, 559}};
  const struct {
    const char* why;
    PageFormat format;
    TLabel label;
    Rect dead;  // top, left, bottom, right
  } cases[] = {
      {"Letter: the third 200-point column ends at 36 + 3 x 200 + 2 x 18 = 672, 90 past 582",
       letter, GridLabel(200, 100, 10, 36, 0, 18, 3, 8), Rect{21, 0, 49, 90}},
      {"A4: 95 past 577; the eighth row ends at 810, inside 824", a4,
       GridLabel(200, 100, 10, 36, 0, 18, 3, 8), Rect{8, 0, 0, 95}},
      {"Letter, 40-point labels from the edge: 30 dead on the left leaves 5 live", letter,
       GridLabel(40, 100, 40, 0, 0, 0, 16, 1), Rect{0, 30, 0, 5}},
  };
  for (const auto& c : cases) {
    GetSharedPrintSpec().format = c.format;
    Rect dead;
    std::string error;
    std::unique_ptr<CTesseDoc> doc = testsupport::BuildDocument("", &error);
    ASSERT_TRUE(doc) << error;
    CalcDeadZone(c.label, dead, doc.get());
    EXPECT_EQ(dead.top, c.dead.top) << c.why;
    EXPECT_EQ(dead.left, c.dead.left) << c.why;
    EXPECT_EQ(dead.bottom, c.dead.bottom) << c.why;
    EXPECT_EQ(dead.right, c.dead.right) << c.why;
  }
  GetSharedPrintSpec() = PrintSpec{};
}

TEST_F(SheetPrint, PageSetupGivesTheDocumentANewDeadZone) {
  Build("format Grid 200 100 10 36 0 18 3 8 1 0\n");
  EXPECT_EQ(doc->GetState().deadZone.right, 90);
  ScriptedPageSetups().push_back(PageFormat{Rect{-18, -18, 824, 577}, Rect{0, 0, 806, 559}});
  doc->HandlePageSetup();
  EXPECT_EQ(doc->GetState().deadZone.right, 95);
  EXPECT_EQ(doc->GetState().deadZone.bottom, 0);
  doc->HandlePageSetup();  // cancelled: nothing changes
  EXPECT_EQ(doc->GetState().deadZone.right, 95);
}

}  // namespace
