// The record frames checked from outside: address blocks and track frames printed for
// PostScript printers read back with ps2pdf and pdftotext, a barcoded memo note read with
// zbarimg, and field pictures of good and bad paths drawn by draw_frames.
#include <sys/stat.h>

#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "frames/FrameTestSupport.h"
#include "platform/PngIO.h"

namespace {

using testsupport::HaveCommand;
using testsupport::RunCommand;

// The non-empty lines of the page's text, each with its runs of blanks made one.
std::vector<std::string> PrintedLines(const std::string& options, const std::string& frame,
                                      std::string* failure) {
  testsupport::TempDir dir;
  const std::string ps = (dir / "out.ps").string(), pdf = (dir / "out.pdf").string();
  int status;
  const std::string out =
      frametest::DrawFrames("--page 400,300 --mode 3 --ps " + ps + " " + options + " " +
                                (dir / "screen.png").string() + " '" + frame + "'",
                            &status);
  std::string text;
  if (status != 0 || RunCommand("ps2pdf " + ps + " " + pdf + " 2>&1", &text) != 0 ||
      RunCommand("pdftotext -layout " + pdf + " - 2>&1", &text) != 0) {
    *failure = out + text;
    return {};
  }
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    line = std::regex_replace(line, std::regex("[ \t\f]+"), " ");
    line = std::regex_replace(line, std::regex("^ | $"), "");
    if (!line.empty()) lines.push_back(line);
  }
  return lines;
}

bool HavePdfTools() { return HaveCommand("ps2pdf") && HaveCommand("pdftotext"); }

struct PrintedCase {
  const char* what;
  std::string options;
  const char* frame;
  std::vector<std::string> lines;
};

// A sample record: Mr Ann Lee, Dr, Acme, 12 Oak Street, Springfield, IL, 62704, USA.
const std::string kSampleRecord =
    "--sample 2=Mr --sample 3=Ann --sample 4=Lee --sample 5=Dr --sample 6=Acme "
    "--sample '7=12 Oak Street' --sample 8=Springfield --sample 9=IL --sample 10=62704 "
    "--sample 11=USA";

class PrintedRecordFrames : public ::testing::TestWithParam<PrintedCase> {};

TEST_P(PrintedRecordFrames, GiveTheLinesTheirFlagsSay) {
  if (!HavePdfTools()) GTEST_SKIP() << "ps2pdf or pdftotext is not installed";
  const PrintedCase& c = GetParam();
  std::string failure;
  EXPECT_EQ(PrintedLines(c.options, c.frame, &failure), c.lines) << c.what << failure;
}

INSTANTIATE_TEST_SUITE_P(
    AddressBlocksAndTracks, PrintedRecordFrames,
    ::testing::Values(
        PrintedCase{"an address block's own flags: City hidden; new lines at Salutation, Title, "
                    "Company, Street and State",
                    kSampleRecord,
                    "13 x=10 y=10 qa=1,1,1111110111,1001110100,0",
                    {"Mr Ann Lee", "Dr", "Acme", "12 Oak Street", "IL 62704 USA"}},
        PrintedCase{"every field shown, three lines",
                    kSampleRecord,
                    "13 x=10 y=10 qa=1,1,1111111111,1000010100,0",
                    {"Mr Ann Lee Dr Acme", "12 Oak Street Springfield", "IL 62704 USA"}},
        PrintedCase{"an empty Company and Title skipped",
                    kSampleRecord + " --sample 5= --sample 6=",
                    "13 x=10 y=10 qa=1,1,1111111111,1001110100,0",
                    {"Mr Ann Lee", "12 Oak Street Springfield", "IL 62704 USA"}},
        PrintedCase{"only the names and the city",
                    kSampleRecord,
                    "13 x=10 y=10 qa=1,1,0110001000,0000001000,0",
                    {"Ann Lee", "Springfield"}},
        PrintedCase{"a track on four lines, its empty Album skipped",
                    "--track 'Blue Moon|Ella||3:05'",
                    "17 x=10 y=10 tr=0,1,1111,1111",
                    {"Blue Moon", "Ella", "3:05"}},
        PrintedCase{"Song and Time on one line, Artist hidden",
                    "--track 'Blue Moon|Ella|Songs|3:05'",
                    "17 x=10 y=10 tr=1,1,1011,0010",
                    {"Blue Moon", "Songs 3:05"}},
        PrintedCase{"a playlist of Song and Time",
                    "--track 'Blue Moon|Ella||3:05' --track 'Summertime|Louis|Porgy|4:58'",
                    "18 x=10 y=10 w=200 h=80 cols=0100100",
                    {"Blue Moon 3:05", "Summertime 4:58"}}));

// A note's first line, barcoded in Code 128, at four times the size so that zbar resolves the
// modules.
TEST(MemoTextOutput, BarcodedNoteDecodesToItsFirstLine) {
  if (!HaveCommand("zbarimg")) GTEST_SKIP() << "zbarimg is not installed";
  testsupport::TempDir dir;
  const std::string png = (dir / "memo.png").string();
  int status;
  const std::string out = frametest::DrawFrames(
      "--zoom 4/1 --page 300,150 --preview --sample \"25=$(printf 'Gate 4\\rCall first')\" " + png +
          " '20 x=10 y=10 w=250 h=100 barcoded=1 sym=8'",
      &status);
  ASSERT_EQ(status, 0) << out;
  std::string decoded;
  ASSERT_EQ(RunCommand("zbarimg --raw -q " + png + " 2>/dev/null", &decoded), 0) << decoded;
  // zbar's image library may talk on standard output first; the symbol is the last line.
  ASSERT_FALSE(decoded.empty());
  decoded.pop_back();
  EXPECT_EQ(decoded.substr(decoded.rfind('\n') + 1), "Gate 4");
}

// Red pixels of the drawing.
int RedPixels(const std::string& png) {
  PixelImage image;
  if (ReadPng(png, &image) != noErr) return -1;
  int red = 0;
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x) red += (image.at(x, y) & 0xFFFFFF) == 0xFF0000;
  return red;
}

// A PNG of a red square, written by our own port.
void WriteRedSquarePng(const std::filesystem::path& path, SInt16 side) {
  GrafPtr kept;
  GetPort(&kept);
  GrafPtr port = NewImagePort(side, side);
  SetPort(port);
  const RGBColor red{0xFFFF, 0, 0};
  RGBForeColor(&red);
  const Rect all{0, 0, side, side};
  PaintRect(&all);
  WritePortPNG(port, path.string());
  SetPort(kept);
  DisposePort(port);
}

// The picture of a PNG path shows; a pipe, a folder and a device end at once with the
// placeholder line, which is black.
TEST(FieldPictureOutput, PngShowsAndPipesFoldersAndDevicesGiveThePlaceholder) {
  testsupport::TempDir dir;
  WriteRedSquarePng(dir / "red.png", 20);
  ASSERT_EQ(mkfifo((dir / "pipe").c_str(), 0600), 0);
  const struct {
    std::string path;
    bool picture;
  } cases[] = {{(dir / "red.png").string(), true},
               {(dir / "pipe").string(), false},
               {dir.path().string(), false},
               {"/dev/zero", false},
               {(dir / "missing.png").string(), false}};
  for (const auto& c : cases) {
    const std::string png = (dir / "out.png").string();
    int status;
    const std::string out =
        frametest::DrawFrames("--page 200,120 --preview --sample '18=" + c.path + "' " + png +
                                  " '15 x=10 y=10 w=150 h=80 pen=0'",
                              &status);
    ASSERT_EQ(status, 0) << c.path << out;
    EXPECT_EQ(RedPixels(png), c.picture ? 20 * 20 : 0) << c.path;
    PixelImage image;
    ASSERT_EQ(ReadPng(png, &image), noErr);
    EXPECT_LT(frametest::InkBounds(image).left, frametest::InkBounds(image).right)
        << c.path << ": something shows";
  }
}

}  // namespace
