#include <cstdio>

#include <gtest/gtest.h>

#include "platform/QuickDraw.h"
#include "platform/Resources.h"
#include "support/TestSupport.h"

namespace {

// A box drawn into a one-page file of each kind; Ghostscript finds it where it was drawn.
TEST(PageFilePort, OnePageFilesHoldWhatWasDrawn) {
  const struct {
    PageFileKind kind;
    const char* magic;
  } kinds[] = {{PageFileKind::PostScript, "%!PS"}, {PageFileKind::PDF, "%PDF"}};
  for (auto k : kinds) {
    testsupport::TempDir dir;
    const std::string path = (dir / "page").string();
    GrafPtr port = NewPageFilePort(path, k.kind, 100, 50);
    ASSERT_NE(port, nullptr);
    SetPort(port);
    const Rect box{10, 20, 30, 60};
    PaintRect(&box);
    SetPort(nullptr);
    ASSERT_EQ(ClosePageFilePort(port), noErr);
    const auto bytes = testsupport::ReadFileBytes(path);
    ASSERT_GE(bytes.size(), 4u);
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), k.magic);
    if (!testsupport::HaveCommand("gs")) continue;
    std::string box72;
    ASSERT_EQ(testsupport::RunCommand(
                  "gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=bbox " + path + " 2>&1", &box72),
              0);
    // Ghostscript's bounding box counts from the bottom-left: x 20 to 60, y 50 - 30 to 50 - 10.
    const size_t at = box72.find("%%HiResBoundingBox:");
    ASSERT_NE(at, std::string::npos) << box72;
    double x0, y0, x1, y1;
    ASSERT_EQ(std::sscanf(box72.c_str() + at, "%%%%HiResBoundingBox: %lf %lf %lf %lf", &x0, &y0,
                          &x1, &y1),
              4);
    EXPECT_NEAR(x0, 20, 0.1);
    EXPECT_NEAR(y0, 20, 0.1);
    EXPECT_NEAR(x1, 60, 0.1);
    EXPECT_NEAR(y1, 40, 0.1);
  }
  EXPECT_EQ(NewPageFilePort("/nonexistent-folder/page", PageFileKind::PostScript, 10, 10), nullptr);
}

TEST(PageFilePort, FramePatternList) {
  Pattern p;
  GetIndPattern(&p, 200, 1);
  EXPECT_EQ(p, (Pattern{{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}})) << "1 solid";
  GetIndPattern(&p, 200, 2);
  EXPECT_EQ(p, Pattern{}) << "2 the empty pattern";
  GetIndPattern(&p, 200, 24);
  const Pattern last = p;
  EXPECT_NE(last, Pattern{});
  for (short missing : {0, 25}) {
    GetIndPattern(&p, 200, missing);
    EXPECT_EQ(p, last) << missing << " leaves the pattern as it was";
  }
}

}  // namespace
