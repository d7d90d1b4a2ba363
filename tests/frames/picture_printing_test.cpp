// Picture frames printed in print mode 3 by draw_frames, their PostScript rendered by
// Ghostscript where the screen shows them.
#include <gtest/gtest.h>

#include "frames/FrameTestSupport.h"

namespace {

using testsupport::RunCommand;
using testsupport::ShellQuote;
using testsupport::TempDir;

// ---- PostScript -----------------------------------------------------------------------------

// A PNG of a solid dark rectangle, and an EPS whose box is filled dark.
void WritePictureFiles(const TempDir& dir) {
  PixelImage image;
  image.width = 60;
  image.height = 40;
  image.pixels.assign(size_t(image.width * image.height), 0xFF202080);
  ASSERT_EQ(WritePng((dir / "solid.png").string(), image), noErr);
  const std::string eps =
      "%!PS-Adobe-3.0 EPSF-3.0\n%%BoundingBox: 10 20 70 60\n%%EndComments\n"
      "0.1 setgray 10 20 moveto 70 20 lineto 70 60 lineto 10 60 lineto closepath fill\n"
      "showpage\n%%EOF\n";
  testsupport::WriteFileBytes(dir / "solid.eps", std::vector<uint8_t>(eps.begin(), eps.end()));
}

// The bounding box Ghostscript's bbox device finds on a 300-point page, as a top-down rectangle.
bool PaperBounds(const std::string& ps, Rect* bounds, std::string* output) {
  if (RunCommand("gs -dSAFER -dBATCH -dNOPAUSE -sDEVICE=bbox " + ps + " 2>&1", output) != 0)
    return false;
  double left, bottom, right, top;
  const size_t at = output->find("%%HiResBoundingBox:");
  if (at == std::string::npos ||
      std::sscanf(output->c_str() + at, "%%%%HiResBoundingBox: %lf %lf %lf %lf", &left, &bottom,
                  &right, &top) != 4)
    return false;
  *bounds = Rect{SInt16(std::lround(300 - top)), SInt16(std::lround(left)),
                 SInt16(std::lround(300 - bottom)), SInt16(std::lround(right))};
  return output->find("Error") == std::string::npos;
}

// Each placement of the PNG is drawn on screen; printed, the PNG and the EPS (a box of the same
// 60 by 40 points, whose screen preview is only a thin frame) must land on the PNG's ink. The
// screen's turned copy is whole pixels placed by truncated corners: a point more of slack there.
TEST(PicturePrinting, PostScriptLandsWhereTheScreenShowsIt) {
  if (!testsupport::HaveCommand("gs")) GTEST_SKIP() << "Ghostscript is not installed";
  TempDir dir;
  WritePictureFiles(dir);
  const struct {
    const char* keys;
    int slack;
  } placements[] = {
      {"", 2},
      {" scale=50,75", 2},
      {" fit=1", 2},
      {" angle=30", 2},
      {" pangle=40", 3},
      {" angle=30 pangle=40 scale=50,50", 3},
      {" angle=90 pan=10,5", 2},
      {" back=255 angle=20", 2},
  };
  const std::string ps = (dir / "out.ps").string();
  for (const auto& placement : placements) {
    const std::string frame =
        std::string("7 x=90 y=100 w=110 h=90 pen=0 back=1 fpat=2") + placement.keys;
    Rect screenInk{};
    for (const char* source : {"solid.png", "solid.eps"}) {
      const std::string described = frame + " file=" + (dir / source).string();
      // cairo keeps a few bytes of every EPS it embeds: the sanitizer builds are told so.
      std::string out;
      const int status = RunCommand(
          "LSAN_OPTIONS=suppressions=" + testsupport::TestData("cairo_eps_leak.supp").string() +
              " " + testsupport::ProgramPath("draw_frames").string() + " --page 300,300 --ps " +
              ps + " --mode 3 " + (dir / "screen.png").string() + " " + ShellQuote(described) +
              " 2>&1",
          &out);
      ASSERT_EQ(status, 0) << described << out;
      if (screenInk.right == 0) {
        PixelImage screen;
        ASSERT_EQ(ReadPng((dir / "screen.png").string(), &screen), noErr);
        screenInk = frametest::InkBounds(screen);
        ASSERT_LT(screenInk.left, screenInk.right) << described << ": the screen shows it";
      }
      Rect paper;
      std::string gsOutput;
      ASSERT_TRUE(PaperBounds(ps, &paper, &gsOutput)) << described << "\n" << gsOutput;
      frametest::ExpectNear(paper, screenInk, placement.slack, described);
    }
  }
}
}  // namespace
