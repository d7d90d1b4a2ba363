// The import_image program as the tests outside it run it: pictures made by ImageMagick are
// imported, zoomed and dragged in the import dialog, and the record's stored JPEG is read back
// by ImageMagick.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "support/TestSupport.h"

namespace {

std::string QuotedPath(const std::filesystem::path& p) { return "'" + p.string() + "'"; }

class ImportImageProgram : public testing::Test {
 protected:
  void SetUp() override {
    if (!testsupport::HaveCommand("convert")) GTEST_SKIP() << "ImageMagick missing";
    // 512 by 256: red on the left half, blue on the right.
    ASSERT_EQ(testsupport::RunCommand("convert -size 256x256 xc:red -size 256x256 xc:blue +append " +
                                      QuotedPath(dir / "halves.png")),
              0);
    ASSERT_EQ(testsupport::RunCommand("convert -size 100x80 xc:green " + QuotedPath(dir / "small.jpg")),
              0);
  }
  // The program's first line of output, and its exit status.
  int Run(const std::string& in, const std::string& arguments, std::string* line) {
    std::string output;
    const int status = testsupport::RunCommand(
        QuotedPath(testsupport::ProgramPath("import_image")) + " " + QuotedPath(dir / in) + " " +
            QuotedPath(dir / "out.jpg") + " " + arguments,
        &output);
    *line = output.substr(0, output.find('\n'));
    return status;
  }
  // ImageMagick's colour of the stored picture's pixel: 'r', 'b', 'w' (white) or '?'.
  char Colour(int x, int y) {
    std::string out;
    testsupport::RunCommand("convert " + QuotedPath(dir / "out.jpg") + " -format '%[fx:int(255*p{" +
                                std::to_string(x) + "," + std::to_string(y) + "}.r)] %[fx:int(255*p{" +
                                std::to_string(x) + "," + std::to_string(y) + "}.b)]' info:",
                            &out);
    std::istringstream in(out);
    int r = -1, b = -1;
    in >> r >> b;
    if (r > 200 && b > 200) return 'w';
    if (r > 200 && b < 60) return 'r';
    if (r < 60 && b > 200) return 'b';
    return '?';
  }
  testsupport::TempDir dir;
};

TEST_F(ImportImageProgram, TheStoredPictureIsTheCropSquareAsJpeg) {
  struct Case {
    const char* arguments;
    // pixels of the 128 by 128 crop, (x, y) and the colour expected there
    std::vector<std::tuple<int, int, char>> pixels;
  };
  const Case cases[] = {
      // zoom 100: 128 by 64 in the middle band, white above and below, the halves meet at 64
      {"100 0 0", {{8, 64, 'r'}, {120, 64, 'b'}, {64, 8, 'w'}, {64, 120, 'w'}}},
      // zoom 0: the middle 128 by 128 of the picture at natural size
      {"0 0 0", {{32, 64, 'r'}, {96, 64, 'b'}, {32, 4, 'r'}, {96, 124, 'b'}}},
      // zoom 50 (factor 2.5): a drag of 20 moves the offsets 50, the drawn halves' edge 20
      {"50 0 20", {{76, 64, 'r'}, {92, 64, 'b'}}},
      {"50 0 0", {{56, 64, 'r'}, {72, 64, 'b'}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments);
    std::string line;
    ASSERT_EQ(Run("halves.png", c.arguments, &line), 0);
    EXPECT_EQ(line, "ok 128 128");
    std::string identified;
    ASSERT_EQ(testsupport::RunCommand("identify -format '%m %w %h' " + QuotedPath(dir / "out.jpg"),
                                      &identified),
              0);
    EXPECT_EQ(identified, "JPEG 128 128");
    for (const auto& [x, y, colour] : c.pixels)
      EXPECT_EQ(Colour(x, y), colour) << "pixel " << x << "," << y;
  }
}

TEST_F(ImportImageProgram, ASmallPictureNeedsADragBeforeOK) {
  std::string line;
  ASSERT_EQ(Run("small.jpg", "0 0 0", &line), 0);
  EXPECT_EQ(line, "disabled");
  ASSERT_EQ(Run("small.jpg", "100 10 10", &line), 0);
  EXPECT_EQ(line, "ok 128 128");
  ASSERT_EQ(Run("missing.png", "0 10 10", &line), 0);
  EXPECT_EQ(line, "disabled") << "no picture imported, nothing to keep";
  EXPECT_EQ(Run("small.jpg", "101 0 0", &line), 2) << "zoom beyond 100";
}

}  // namespace
