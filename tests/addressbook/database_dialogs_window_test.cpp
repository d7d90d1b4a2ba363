// End to end under a private X server: show_layout opens each database dialog and the
// sample-record editor in a real window, which must appear and show more than a blank; the
// modal ones close on Escape with Cancel.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/Xvfb.h"

namespace {

class DatabaseDialogLayouts : public testsupport::RealWindowTest {};

TEST_F(DatabaseDialogLayouts, EachOpensInARealWindowThatIsNotBlank) {
  const struct {
    int layout;
    bool modal;
    const char* what;
  } cases[] = {
      {137, true, "category names"},    {138, true, "user-field names"},
      {140, true, "import"},            {141, true, "export"},
      {180, true, "data-entry options"}, {201, true, "sort"},
      {202, true, "query"},             {204, true, "view categories"},
      {205, true, "set categories"},    {3010, true, "database settings"},
      {3011, true, "report"},           {3013, true, "bulk mail"},
      {209, false, "find window"},      {3012, false, "search window"},
      {129, false, "sample-record editor"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Launch("show_layout", {std::to_string(c.layout)});
    const std::string window = x->FindWindow("--pid " + std::to_string(program));
    ASSERT_FALSE(window.empty()) << "the window did not appear";
    PixelImage image;
    EXPECT_TRUE(x->WaitUntilDrawn(window, dir / ("layout_" + std::to_string(c.layout) + ".xwd"), 11,
                                  &image));
    EXPECT_GT(image.width, 200);
    EXPECT_GT(image.height, 100);
    if (c.modal) {
      EXPECT_EQ(x->Run("xdotool windowfocus --sync " + window + " key Escape"), 0);
      EXPECT_EQ(testsupport::WaitFor(program, testsupport::kWindowDeadline), 1) << "Cancel";
    } else {
      testsupport::Stop(program);
    }
    program = -1;
  }
}

}  // namespace
