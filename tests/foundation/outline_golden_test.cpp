#include <string>

#include <gtest/gtest.h>

#include "support/ImageCompare.h"
#include "support/TestSupport.h"

namespace {

// The sheets of render_outlines against the golden copies a person checked. Text in the ruler
// sheet may shift by a pixel between font versions, hence a few pixels of slack.
TEST(OutlineSheets, MatchTheGoldenImages) {
  testsupport::TempDir dir;
  ASSERT_EQ(testsupport::RunCommand(testsupport::ProgramPath("render_outlines").string() + " " +
                                    dir.path().string()),
            0);
  const struct {
    const char* name;
    long slack;
  } sheets[] = {{"lines_w4.png", 0}, {"lines_w12.png", 0}, {"shapes.png", 0}, {"rulers.png", 400}};
  for (const auto& sheet : sheets) {
    EXPECT_TRUE(testsupport::PngMatchesGolden(
        dir / sheet.name, testsupport::TestData(std::string("golden/outlines/") + sheet.name), 24,
        sheet.slack));
  }
}

}  // namespace
