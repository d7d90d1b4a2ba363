#include "platform/GtkPrintDialogs.h"

#include <gtest/gtest.h>

namespace {

PageFormat PaperOf(SInt16 width, SInt16 height) {
  PageFormat format;
  format.paper = Rect{-31, -30, SInt16(height - 31), SInt16(width - 30)};
  format.page = Rect{0, 0, SInt16(height - 62), SInt16(width - 60)};
  return format;
}

// Printers are given the standard paper of a format's size, so that they feed their own paper,
// and a custom size only where no standard one fits. Sizes come in whole points, cut down.
TEST(GtkPrintDialogs, AFormatOfAStandardPaperSizeNamesThatPaper) {
  struct {
    SInt16 width, height;
    const char* name;
  } cases[] = {{612, 792, "na_letter"},  // the program's default
               {595, 841, "iso_a4"},     // 595.28 by 841.89 points, cut down
               {612, 1008, "na_legal"},
               {500, 700, ""}};
  for (const auto& c : cases)
    EXPECT_EQ(StandardPaperName(PaperOf(c.width, c.height)), c.name) << c.width << "x" << c.height;
  EXPECT_EQ(StandardPaperName(PageFormat{}), "na_letter");
}

// The tests run in the C locale, whose paper is A4: the first sheet is A4 with a printable page
// inside it.
TEST(GtkPrintDialogs, TheCLocalesPaperIsA4WithItsPageInside) {
  const PageFormat format = LocalePageFormat();
  EXPECT_EQ(StandardPaperName(format), "iso_a4");
  EXPECT_LT(format.paper.top, 0);
  EXPECT_LT(format.paper.left, 0);
  EXPECT_GT(format.page.bottom, 0);
  EXPECT_LT(format.page.bottom, format.paper.bottom);
  EXPECT_LT(format.page.right, format.paper.right);
}

}  // namespace
