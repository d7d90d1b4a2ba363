#include "platform/GtkPrintDialogs.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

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

// The first sheet is the locale's paper (the C locale's is A4, English (US)'s US Letter) with a
// printable page inside it. A locale this machine lacks is skipped.
TEST(GtkPrintDialogs, TheLocalesPaperIsTheFirstSheetWithItsPageInside) {
  const struct {
    const char* locale;
    const char* paper;
  } cases[] = {{"C", "iso_a4"}, {"en_US.UTF-8", "na_letter"}};
  const std::string before = setlocale(LC_PAPER, nullptr);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.locale);
    if (!setlocale(LC_PAPER, c.locale)) {
      ADD_FAILURE() << "the locale is missing: scripts/deps generates it";
      continue;
    }
    const PageFormat format = LocalePageFormat();
    EXPECT_EQ(StandardPaperName(format), c.paper);
    EXPECT_LT(format.paper.top, 0);
    EXPECT_LT(format.paper.left, 0);
    EXPECT_GT(format.page.bottom, 0);
    EXPECT_LT(format.page.bottom, format.paper.bottom);
    EXPECT_LT(format.page.right, format.paper.right);
  }
  setlocale(LC_PAPER, before.c_str());
}

// The two papers of label sheets, whatever the locale, in the nearest whole points.
TEST(GtkPrintDialogs, AStandardPaperByNameHasItsSizeAndGtksMargins) {
  const struct {
    const char* name;
    int width, height;
  } cases[] = {{kLetterPaper, 612, 792}, {kA4Paper, 595, 842}};
  for (const auto& c : cases) {
    const PageFormat format = StandardPageFormat(c.name);
    EXPECT_EQ(format.paper.right - format.paper.left, c.width) << c.name;
    EXPECT_EQ(format.paper.bottom - format.paper.top, c.height) << c.name;
    EXPECT_EQ(StandardPaperName(format), c.name);
    EXPECT_LT(format.paper.top, 0) << c.name;
    EXPECT_LT(format.page.right, format.paper.right) << c.name;
  }
}

}  // namespace
