// preview_probe on a database that make_database wrote: the sheet's geometry, mask clicks,
// stepping through the records, and the picture read back by ImageMagick.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "support/TestSupport.h"

namespace {

using testsupport::RunCommand;
using testsupport::ShellQuote;

constexpr const char* kProbeSheet =
    "format Grid 200 100 36 36 18 18 2 5 1 0\n"
    "frame 14 10 10 40 190 field=4\n";

class PreviewProbe : public ::testing::Test {
 protected:
  void SetUp() override {
    std::ofstream(dir / "sheet.txt") << kProbeSheet;
    std::ofstream records(dir / "records.tsv");
    records << "3\t4\n";
    for (int i = 1; i <= 25; ++i) records << "First" << i << "\tLast" << i << "\n";
    records.close();
    ASSERT_EQ(RunCommand(LABELS_BIN_DIR "/make_database " + Path("a.dbl") + " < " +
                         Path("records.tsv")),
              0);
  }
  std::string Path(const std::string& name) const { return ShellQuote((dir / name).string()); }
  std::string Probe(const std::string& options, int* status) {
    std::string out;
    *status = RunCommand(LABELS_BIN_DIR "/preview_probe " + Path("sheet.txt") + " " + options, &out);
    return out;
  }
  // Pixels of QuickDraw's red (#DD0806) in the rectangle of the picture, as ImageMagick reads
  // them.
  int RedPixels(const std::string& png, int left, int top, int width, int height) {
    std::string text;
    EXPECT_EQ(RunCommand("convert " + Path(png) + " -crop " + std::to_string(width) + "x" +
                             std::to_string(height) + "+" + std::to_string(left) + "+" +
                             std::to_string(top) + " +repage txt:-",
                         &text),
              0);
    int red = 0;
    for (size_t at = text.find("#DD0806"); at != std::string::npos; at = text.find("#DD0806", at + 1))
      ++red;
    return red;
  }

  testsupport::TempDir dir;
};

TEST_F(PreviewProbe, PrintsTheSheetAndStepsThroughTheRecords) {
  int status = 0;
  const std::string out = Probe("--view 438x288 --scale 40 --db " + Path("a.dbl") +
                                    " --click 150,80 --next 4 --prev 1",
                                &status);
  EXPECT_EQ(status, 0) << out;
  // The view rectangle is the 438 x 288 view less 3 on each side: the 244.8 x 316.8 sheet at
  // left trunc((432 - 244.8) / 2 + 3) = 96 and top 0 (not -11), then moved by -1. Label 1 4 at
  // trunc(95 + 87.2 + 14.4) = 196 across, trunc(-1 + 4 x 47.2 + 14.4) = 202 down, 80 x 40.
  EXPECT_NE(out.find("sheet -1 95 315 339\n"), std::string::npos) << out;
  EXPECT_NE(out.find("printable 12 108 304 328\n"), std::string::npos) << out;
  EXPECT_NE(out.find("image 244 316\n"), std::string::npos) << out;
  EXPECT_NE(out.find("label 1 4 202 196 242 276\n"), std::string::npos) << out;
  // The click on the third label masks two: 8 records a sheet, 25 records.
  EXPECT_NE(out.find("mask 1100000000\n"
                     "first 9 page 1\n"
                     "first 17 page 1\n"
                     "first 25 page 1\n"
                     "beep\n"
                     "first 17 page 1\n"),
            std::string::npos)
      << out;
}

TEST_F(PreviewProbe, PictureShowsTheUsedLabelsGreyed) {
  int status = 0;
  Probe("--view 438x288 --scale 40 --click 150,80 --png " + Path("p.png"), &status);
  ASSERT_EQ(status, 0);
  // The preview lies 3 pixels in: label 0 0 is (13, 109)-(53, 189), label 1 1 (60, 196)-(100, 276).
  // The grey pattern in red: every other pixel of 70 x 30.
  EXPECT_EQ(RedPixels("p.png", 3 + 112, 3 + 16, 70, 30), 1050) << "masked";
  EXPECT_EQ(RedPixels("p.png", 3 + 199, 3 + 63, 70, 30), 0) << "open: only its outline";
}

TEST_F(PreviewProbe, RefusesBadArguments) {
  int status = 0;
  for (const char* options : {"--view 438 --scale 40", "--view 438x288 --scale 5",
                              "--view 438x288 --scale 40 --click 1", "--view 438x288"}) {
    Probe(options, &status);
    EXPECT_EQ(status, 2) << options;
  }
  Probe("--view 438x288 --scale 40 --db " + Path("sheet.txt"), &status);
  EXPECT_EQ(status, 1);
}

}  // namespace
