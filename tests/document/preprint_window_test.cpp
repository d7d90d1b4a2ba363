// The pre-print dialog in a real window under a private X server: show_layout opens it on a
// sheet of 3 x 10 labels; a click on the fourth label greys the three before it, and typing a
// number into the first-label field turns the range radio on.
#include <gtest/gtest.h>

#include <string>

#include "support/Xvfb.h"

namespace {

struct WindowArea {
  int left, top, width, height;
};

// Layout 7005, window coordinates: the radios' marks, the first-label field, and (the sheet at
// (20, 36), 200 x 250, scale max(612 / 170, 792 / 220) = 3.6, the 170 x 220 sheet 15 pixels in)
// the inside of label 1 and of label 4 within the printable area.
constexpr WindowArea kAllLabelsMark{240, 40, 18, 20};
constexpr WindowArea kRangeMark{240, 66, 18, 20};
constexpr WindowArea kFirstField{262, 96, 56, 18};
constexpr WindowArea kFirstLabel{46, 63, 40, 16};
constexpr WindowArea kFourthLabel{46, 83, 40, 16};

int CountAreaPixels(const PixelImage& image, const WindowArea& a, bool (*wanted)(uint32_t)) {
  int n = 0;
  for (int y = a.top; y < a.top + a.height && y < image.height; ++y)
    for (int x = a.left; x < a.left + a.width && x < image.width; ++x) n += wanted(image.at(x, y));
  return n;
}

bool IsUsedLabelGrey(uint32_t p) {
  return ((p >> 16) & 0xFF) == 0xAA && ((p >> 8) & 0xFF) == 0xAA && (p & 0xFF) == 0xAA;
}

bool IsDarkInk(uint32_t p) {
  return ((p >> 16) & 0xFF) < 90 && ((p >> 8) & 0xFF) < 90 && (p & 0xFF) < 90;
}

int DifferingInArea(const PixelImage& a, const PixelImage& b, const WindowArea& area) {
  int n = 0;
  for (int y = area.top; y < area.top + area.height; ++y)
    for (int x = area.left; x < area.left + area.width; ++x) n += a.at(x, y) != b.at(x, y);
  return n;
}

class PreprintWindow : public testsupport::RealWindowTest {};

TEST_F(PreprintWindow, StartLabelAndRangeFollowClicksAndTyping) {
  Launch("show_layout", {"7005"});
  const std::string window = x->FindWindow("--pid " + std::to_string(program));
  ASSERT_FALSE(window.empty()) << "the dialog did not appear";
  PixelImage before;
  ASSERT_TRUE(x->WaitUntilDrawn(window, dir / "before.xwd", 11, &before));
  EXPECT_EQ(CountAreaPixels(before, kFirstLabel, IsUsedLabelGrey), 0) << "nothing used yet";

  ASSERT_EQ(x->Run("xdotool mousemove --window " + window + " --sync 64 91 click 1"), 0);
  PixelImage picked;
  EXPECT_TRUE(testsupport::WaitUntil(
      [&] {
        return x->WaitUntilDrawn(window, dir / "picked.xwd", 11, &picked) &&
               CountAreaPixels(picked, kFirstLabel, IsUsedLabelGrey) > 100;
      },
      testsupport::kWindowDeadline))
      << "the first label is shown used (picked.xwd)";
  EXPECT_EQ(CountAreaPixels(picked, kFourthLabel, IsUsedLabelGrey), 0) << "printing starts at the fourth";

  ASSERT_EQ(x->Run("xdotool mousemove --window " + window + " --sync 290 105 click 1 type 5"), 0);
  PixelImage typed;
  EXPECT_TRUE(testsupport::WaitUntil(
      [&] {
        return x->WaitUntilDrawn(window, dir / "typed.xwd", 11, &typed) &&
               CountAreaPixels(typed, kFirstField, IsDarkInk) > 5 &&
               DifferingInArea(picked, typed, kRangeMark) > 5;
      },
      testsupport::kWindowDeadline))
      << "the number is shown and the range radio changed (typed.xwd)";
  EXPECT_GT(DifferingInArea(picked, typed, kAllLabelsMark), 5) << "all labels went off";
  EXPECT_EQ(PressReturnAndWait(window), 0);
}

}  // namespace
