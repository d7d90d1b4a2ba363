// render_page: the page view's whole image of a described document, checked against golden
// images, and what --info reports of its geometry.
#include <string>

#include <gtest/gtest.h>

#include "support/ImageCompare.h"
#include "support/TestSupport.h"

namespace {

std::string RenderPage(const std::string& page, const std::string& out, const std::string& options,
                       int* status) {
  std::string output;
  *status = testsupport::RunCommand(testsupport::ProgramPath("render_page").string() + " " +
                                        testsupport::TestData("pages/" + page).string() + " " +
                                        out + " " + options,
                                    &output);
  return output;
}

// Only the lines --info prints: a sanitizer build adds its report to the output.
std::string InfoLines(const std::string& output) {
  std::string kept;
  size_t start = 0;
  while (start < output.size()) {
    const size_t end = output.find('\n', start);
    const std::string line = output.substr(start, end - start);
    for (const char* key : {"working ", "page ", "zoom ", "image ", "deadzone "})
      if (line.rfind(key, 0) == 0) kept += line + "\n";
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return kept;
}

TEST(RenderPage, ImagesAtEveryZoomMatchTheGoldenOnes) {
  struct Case {
    const char* page;
    const char* zoom;
    const char* info;
  };
  // Working areas: 288 + 2 x 72 = 432 by 144 + 2 x 36 = 216 (pasteboard 25 %); the image is the
  // working area at the zoom, plus one. Dead zones against the default printable area (30, 31
  // from the paper's corner, 582 across): 31 - 12 and 30 - 10; 400 + 243 - 582 = 61; 31 - 20.
  const Case cases[] = {
      {"rectangle", "1/4",
       "working 432 216\npage 36 72 180 360\nzoom 1 1 4\nimage 109 55\n"
       "deadzone 19 20 0 0\n"},
      {"rectangle", "1/1",
       "working 432 216\npage 36 72 180 360\nzoom 4 1 1\nimage 433 217\n"
       "deadzone 19 20 0 0\n"},
      {"rectangle", "2/1",
       "working 432 216\npage 36 72 180 360\nzoom 5 2 1\nimage 865 433\n"
       "deadzone 19 20 0 0\n"},
      {"rounded", "1/2",
       "working 364 229\npage 38 60 191 303\nzoom 2 1 2\nimage 183 115\n"
       "deadzone 0 0 0 61\n"},
      {"rounded", "1/1",
       "working 364 229\npage 38 60 191 303\nzoom 4 1 1\nimage 365 230\n"
       "deadzone 0 0 0 61\n"},
      {"rounded", "3/2",
       "working 364 229\npage 38 60 191 303\nzoom 7 3 2\nimage 547 344\n"
       "deadzone 0 0 0 61\n"},
      {"round", "1/4",
       "working 396 396\npage 33 33 363 363\nzoom 1 1 4\nimage 100 100\n"
       "deadzone 11 0 0 0\n"},
      {"round", "1/1",
       "working 396 396\npage 33 33 363 363\nzoom 4 1 1\nimage 397 397\n"
       "deadzone 11 0 0 0\n"},
      {"round", "2/1",
       "working 396 396\npage 33 33 363 363\nzoom 5 2 1\nimage 793 793\n"
       "deadzone 11 0 0 0\n"},
  };
  testsupport::TempDir dir;
  for (const Case& c : cases) {
    std::string name = std::string(c.page) + "_" + c.zoom + ".png";
    name[name.find('/')] = '-';
    int status = 0;
    const std::string out = RenderPage(std::string(c.page) + ".txt", (dir / name).string(),
                                       std::string("--zoom ") + c.zoom + " --info", &status);
    ASSERT_EQ(status, 0) << name << out;
    EXPECT_EQ(InfoLines(out), c.info) << name;
    EXPECT_TRUE(testsupport::PngMatchesGolden(
        dir / name, testsupport::TestData("golden/document/" + name), 24, 40));
  }
}

TEST(RenderPage, FitGivesTheViewThatFrame) {
  struct Case {
    const char* view;
    const char* zoom;
  };
  // 288 x 144 points: 450 / 288 = 156 % across against 300 / 144 = 208 % down; a tall narrow
  // view makes the width decide the other way round.
  for (const Case& c : {Case{"450x300", "zoom 0 156 100\n"}, Case{"2000x100", "zoom 0 69 100\n"},
                        Case{"1x1", "zoom 0 1 100\n"}}) {
    testsupport::TempDir dir;
    int status = 0;
    const std::string out =
        InfoLines(RenderPage("rectangle.txt", (dir / "fit.png").string(),
                             std::string("--fit ") + c.view + " --info", &status));
    ASSERT_EQ(status, 0);
    EXPECT_NE(out.find(c.zoom), std::string::npos) << c.view << "\n" << out;
  }
}

TEST(RenderPage, BadArgumentsAreRefused) {
  testsupport::TempDir dir;
  const std::string out = (dir / "x.png").string();
  for (const char* options : {"--zoom 0/1", "--zoom 2", "--fit 300", "--zoom 1/1 --fit 10x10",
                              "--page x", "--colour red"}) {
    int status = 0;
    RenderPage("rectangle.txt", out, options, &status);
    EXPECT_NE(status, 0) << options;
  }
  EXPECT_NE(testsupport::RunCommand(testsupport::ProgramPath("render_page").string() + " " +
                                    (dir / "missing.txt").string() + " " + out),
            0);
}

}  // namespace
