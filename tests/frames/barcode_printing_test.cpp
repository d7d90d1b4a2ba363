// Barcode-type frames drawn and printed by draw_frames: the symbols read back by a real scanner
// (zbarimg) from the screen at 4/1 and from the PostScript page rendered by Ghostscript at 288
// dots per inch, at the four right angles; the symbol reaches PostScript as shapes and text,
// no image, where the screen shows it at any angle; a line shown as text prints turned and
// stays text; and the labels of a print run.
#include <gtest/gtest.h>

#include "frames/FrameTestSupport.h"

namespace {

using frametest::DrawFrames;
using testsupport::HaveCommand;
using testsupport::RunCommand;
using testsupport::TempDir;

std::string Scan(const std::filesystem::path& png) {
  std::string out;
  RunCommand("{ zbarimg -q --raw -Sean13.enable '" + png.string() + "' 2>/dev/null; }", &out);
  while (!out.empty() && out.back() == '\n') out.pop_back();
  return out;
}

TEST(BarCodePrinting, ScannersReadTheScreenAndThePaperAtEveryRightAngle) {
  if (!HaveCommand("zbarimg") || !HaveCommand("gs")) GTEST_SKIP() << "zbarimg or gs is missing";
  const struct {
    const char* keys;
    const char* decoded;
  } symbols[] = {
      {"sym=11 data=590123412345", "5901234123457"},
      {"sym=8 data=LABEL-128/x", "LABEL-128/x"},
  };
  TempDir dir;
  for (const auto& symbol : symbols) {
    for (int angle : {0, 90, 180, 270}) {
      const std::string what = std::string(symbol.keys) + " angle " + std::to_string(angle);
      const std::string ps = (dir / "page.ps").string();
      const std::filesystem::path screen = dir / "screen.png", paper = dir / "paper.png";
      int status;
      const std::string out = DrawFrames("--zoom 4/1 --page 400,400 --ps " + ps + " --mode 3 " +
                                             screen.string() + " '11 x=200 y=200 " + symbol.keys +
                                             " angle=" + std::to_string(angle) + "'",
                                         &status);
      ASSERT_EQ(status, 0) << what << out;
      EXPECT_EQ(Scan(screen), symbol.decoded) << what << " on screen";
      std::string gs;
      ASSERT_EQ(RunCommand("gs -dSAFER -dBATCH -dNOPAUSE -sDEVICE=pnggray -r288 -sOutputFile=" +
                               paper.string() + " " + ps + " 2>&1",
                           &gs),
                0)
          << what << gs;
      EXPECT_EQ(Scan(paper), symbol.decoded) << what << " on paper";
      const std::vector<uint8_t> bytes = testsupport::ReadFileBytes(ps);
      const std::string text(bytes.begin(), bytes.end());
      EXPECT_EQ(text.find("\ncairo_imagemask\n"), std::string::npos) << what << ": no mask";
      EXPECT_EQ(text.find("\ncairo_image\n"), std::string::npos) << what << ": no image";
    }
  }
}

// Drawn onto the page as shapes, reduced and turned by it, a symbol lies where the screen shows
// it, by either printer route and at an angle that is not a right one.
TEST(BarCodePrinting, ATurnedSymbolPrintsWhereTheScreenShowsIt) {
  if (!HaveCommand("gs")) GTEST_SKIP() << "Ghostscript is missing";
  for (const char* frame :
       {"11 x=40 y=30 sym=8 data=AB12", "11 x=60 y=120 sym=8 data=AB12 angle=30",
        "11 x=150 y=150 sym=11 data=590123412345 angle=200"})
    for (const char* mode : {"1", "3"}) frametest::ExpectPrintedLikeTheScreen(frame, mode);
}

// A line shown as text is printed turned where the screen shows it, by either printer route,
// and PostScript printers get it unturned between the rotation comments, as text.
TEST(BarCodePrinting, ATurnedLineShownAsTextPrintsWhereTheScreenShowsItAndStaysText) {
  if (!HaveCommand("gs") || !HaveCommand("ps2pdf") || !HaveCommand("pdftotext"))
    GTEST_SKIP() << "Ghostscript or poppler's pdftotext is missing";
  const std::string frame = "11 x=40 y=60 barcoded=0 data=TURNED-LINE pt=14 angle=30";
  for (const char* mode : {"1", "3"}) frametest::ExpectPrintedLikeTheScreen(frame, mode);
  TempDir dir;
  const std::string ps = (dir / "out.ps").string(), pdf = (dir / "out.pdf").string();
  int status;
  const std::string out = DrawFrames("--page 300,300 --ps " + ps + " --mode 3 " +
                                         (dir / "screen.png").string() + " '" + frame + "'",
                                     &status);
  ASSERT_EQ(status, 0) << out;
  std::string text;
  ASSERT_EQ(RunCommand("ps2pdf " + ps + " " + pdf + " 2>&1", &text), 0) << text;
  ASSERT_EQ(RunCommand("pdftotext -raw " + pdf + " - 2>&1", &text), 0) << text;
  EXPECT_NE(text.find("TURNED-LINE"), std::string::npos) << text;
}

TEST(BarCodePrinting, LabelsOfAPrintRunShowTheirValues) {
  TempDir dir;
  int status;
  const std::string out = DrawFrames(
      "--sample 10=12345-6789 --labels 3 " + (dir / "l.png").string() +
          " '12 counter=5,5,2,1,3 prefix=N' '14 field=10 align=3' '11 data=9 sym=8' '1 w=9 h=9'",
      &status);
  ASSERT_EQ(status, 0) << out;
  EXPECT_EQ(out,
            "N005\t12345-6789\t9\n"
            "N005\t12345-6789\t9\n"
            "N010\t12345-6789\t9\n");
}

TEST(BarCodePrinting, PreviewShowsTheSampleInPlaceOfTheName) {
  TempDir dir;
  int status;
  const std::string field = " '14 x=10 y=10 field=4'";
  DrawFrames("--sample 4=Wu " + (dir / "design.png").string() + field, &status);
  ASSERT_EQ(status, 0);
  DrawFrames("--preview --sample 4=Wu " + (dir / "preview.png").string() + field, &status);
  ASSERT_EQ(status, 0);
  PixelImage design, preview;
  ASSERT_EQ(ReadPng((dir / "design.png").string(), &design), noErr);
  ASSERT_EQ(ReadPng((dir / "preview.png").string(), &preview), noErr);
  const Rect name = frametest::InkBounds(design), value = frametest::InkBounds(preview);
  EXPECT_LT(value.right - value.left, name.right - name.left) << "\"Wu\" is shorter than the name";
}

}  // namespace
