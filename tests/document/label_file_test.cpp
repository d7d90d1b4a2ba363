// The label_file program: saving through Save As, checking a file, and the PostScript file of
// a page, whose frames Ghostscript's bounding box finds at the same place at any zoom.
#include <cstdio>

#include <gtest/gtest.h>

#include "platform/PngIO.h"
#include "support/TestSupport.h"

namespace {

namespace fs = std::filesystem;

// Two pages; on the first a 50 x 30 rectangle at (10, 10) with a black 2-point border (colour
// 16) and an oval 80 x 40 at (50, 100).
constexpr const char* kLabelPages = R"(
format Sheet 200 100 36 36 0 0 1 1 1 0
pages 2
page 1
frame 1 10 10 40 60 pen=2 border=16
frame 3 50 100 90 180 fill=1
page 2
frame 2 20 80 60 150
)";

// The program's first line of output (a sanitizer build may add its report after it).
std::string LabelFile(const std::string& arguments, int* status) {
  std::string output;
  *status = testsupport::RunCommand(LABELS_BIN_DIR "/label_file " + arguments, &output);
  return output.substr(0, output.find('\n'));
}

struct Box {
  double left, bottom, right, top;
};

Box BoundingBox(const fs::path& ps) {
  std::string out;
  EXPECT_EQ(testsupport::RunCommand(
                "gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=bbox " + ps.string() + " 2>&1", &out),
            0);
  Box b{};
  const size_t at = out.find("%%HiResBoundingBox:");
  EXPECT_NE(at, std::string::npos) << out;
  if (at != std::string::npos)
    std::sscanf(out.c_str() + at, "%%%%HiResBoundingBox: %lf %lf %lf %lf", &b.left, &b.bottom,
                &b.right, &b.top);
  return b;
}

class LabelFileProgram : public ::testing::Test {
 protected:
  void SetUp() override {
    testsupport::WriteFileBytes(dir / "pages.txt", {kLabelPages, kLabelPages + strlen(kLabelPages)});
    int status = -1;
    const std::string out = LabelFile("save " + (dir / "pages.txt").string() + " " +
                                          (dir / "Label.txt").string(),
                                      &status);
    ASSERT_EQ(status, 0) << out;
  }
  testsupport::TempDir dir;
};

TEST_F(LabelFileProgram, SavesThroughSaveAsAndChecks) {
  // Save As gave the name the label ending.
  ASSERT_TRUE(fs::exists(dir / "Label.lbl"));
  int status = -1;
  EXPECT_EQ(LabelFile("check " + (dir / "Label.lbl").string(), &status), "ok 2 3 0");
  EXPECT_EQ(status, 0);
  // A label file saved again reads the same.
  LabelFile("save " + (dir / "Label.lbl").string() + " " + (dir / "Copy.lbl").string(), &status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(LabelFile("check " + (dir / "Copy.lbl").string(), &status), "ok 2 3 0");

  auto bytes = testsupport::ReadFileBytes(dir / "Label.lbl");
  bytes[20] = 0;  // not complete
  testsupport::WriteFileBytes(dir / "Broken.lbl", bytes);
  const std::string said = LabelFile("check " + (dir / "Broken.lbl").string(), &status);
  EXPECT_EQ(status, 1);
  EXPECT_NE(said.find("damaged"), std::string::npos) << said;
  EXPECT_NE(said.find("Broken.lbl"), std::string::npos) << said;
}

TEST_F(LabelFileProgram, PostScriptHoldsThePageAtItsPlaceAtAnyZoom) {
  const std::string label = (dir / "Label.lbl").string();
  Box boxes[2];
  const char* zooms[] = {"1/4", "2/1"};
  for (int i = 0; i < 2; ++i) {
    const fs::path ps = dir / ("Page" + std::to_string(i) + ".ps");
    int status = -1;
    const std::string out =
        LabelFile("ps " + label + " " + ps.string() + " --page 1 --zoom " + zooms[i], &status);
    ASSERT_EQ(status, 0) << out;
    boxes[i] = BoundingBox(ps);
  }
  // US Letter (792 points high) printable from (30, 31): the rectangle's left 30 + 10, the
  // oval's right 30 + 180, the oval's bottom 792 - 31 - 90 and the rectangle's top 792 - 31 - 10.
  for (const Box& b : boxes) {
    EXPECT_NEAR(b.left, 40, 1);
    EXPECT_NEAR(b.right, 210, 1);
    EXPECT_NEAR(b.bottom, 671, 1);
    EXPECT_NEAR(b.top, 751, 1);
  }
}

TEST_F(LabelFileProgram, RenderPageOpensLabelFilesAndDrawsTheirFirstPage) {
  std::string out;
  const fs::path png = dir / "page.png";
  ASSERT_EQ(testsupport::RunCommand(LABELS_BIN_DIR "/render_page " + (dir / "Label.lbl").string() +
                                        " " + png.string() + " --zoom 1/1 --info",
                                    &out),
            0)
      << out;
  EXPECT_NE(out.find("working 600 300"), std::string::npos) << out;
  EXPECT_NE(out.find("page 100 200 200 400"), std::string::npos) << out;
  // The rectangle's border down its left edge: the page's left 200 + 10.
  PixelImage image;
  ASSERT_EQ(ReadPng(png.string(), &image), noErr);
  int dark = 0;
  for (int y = 115; y < 135; ++y)
    for (int x = 209; x <= 212; ++x) dark += (image.at(x, y) & 0xFF) < 100;
  EXPECT_GE(dark, 20);
}

}  // namespace
