// The database view of layout 7002 in a real window under a private X server, over a fake
// document on a 50-record database: the list shows its rows and the counters their numbers, and
// typing into the ZIP and date editors changes what they show.
#include <gtest/gtest.h>

#include <string>

#include "support/Xvfb.h"

namespace {

struct ViewArea {
  int left, top, width, height;
};

// Window coordinates from layout 7002: the record list (right of the splitter), the counter of
// the records in the file, the ZIP editor and the date editor.
constexpr ViewArea kListRows{480, 0, 200, 160};
constexpr ViewArea kFileCounter{190, 498, 60, 16};
constexpr ViewArea kZipEditor{274, 96, 96, 20};
constexpr ViewArea kDateEditor{370, 12, 88, 20};

bool IsInk(uint32_t p) {
  return ((p >> 16) & 0xFF) < 100 && ((p >> 8) & 0xFF) < 100 && (p & 0xFF) < 100;
}

int InkIn(const PixelImage& image, const ViewArea& a) {
  int n = 0;
  for (int y = a.top; y < a.top + a.height && y < image.height; ++y)
    for (int x = a.left; x < a.left + a.width && x < image.width; ++x) n += IsInk(image.at(x, y));
  return n;
}

int ChangedIn(const PixelImage& a, const PixelImage& b, const ViewArea& area) {
  int n = 0;
  for (int y = area.top; y < area.top + area.height; ++y)
    for (int x = area.left; x < area.left + area.width; ++x) n += a.at(x, y) != b.at(x, y);
  return n;
}

class DatabaseViewWindow : public testsupport::RealWindowTest {};

TEST_F(DatabaseViewWindow, ListCountersAndTypedEditors) {
  Launch("show_database_view", {});
  const std::string window = x->FindWindow("--pid " + std::to_string(program));
  ASSERT_FALSE(window.empty()) << "the window did not appear";
  PixelImage before;
  ASSERT_TRUE(x->WaitUntilDrawn(window, dir / "before.xwd", 8, &before));
  EXPECT_GT(InkIn(before, kListRows), 200) << "ten rows of names (before.xwd)";
  EXPECT_GT(InkIn(before, kFileCounter), 5) << "the count 50";

  ASSERT_EQ(x->Run("xdotool mousemove --window " + window +
                   " --sync 322 106 click 1 type 123456789"),
            0);
  ASSERT_EQ(x->Run("xdotool mousemove --window " + window + " --sync 414 22 click 1 type 1231"),
            0);
  PixelImage typed;
  EXPECT_TRUE(testsupport::WaitUntil(
      [&] {
        return x->WaitUntilDrawn(window, dir / "typed.xwd", 8, &typed) &&
               InkIn(typed, kZipEditor) > InkIn(before, kZipEditor) + 20 &&
               InkIn(typed, kDateEditor) > InkIn(before, kDateEditor) + 10;
      },
      testsupport::kWindowDeadline))
      << "the typed ZIP code and date show (typed.xwd)";
  EXPECT_GT(ChangedIn(before, typed, kZipEditor), 50);
  EXPECT_EQ(ChangedIn(before, typed, kListRows), 0) << "typing leaves the list alone";
}

}  // namespace
