/*
 * Puts the caret at chosen characters of laid-out paragraphs and compares its point and height
 * with positions computed from measured text widths. A test sets a frame, lays text through the
 * fixture and calls Caret(), which makes the paragraph current before it moves the character
 * position and reads the point. Zoom, the text tool's state and the printing flag are set on the
 * shared host. The last two tests ask for character widths and the port's font instead of a caret.
 */
#include <string>

#include <gtest/gtest.h>

#include "platform/Fonts.h"
#include "text/LayoutFixture.h"

namespace {

class CaretTest : public LayoutTest {
 protected:
  // The caret point of character c of paragraph p, with the caret's height set.
  Point Caret(SInt32 p, UInt16 c) {
    EXPECT_EQ(story().SetCurrParagInd(p), 0);
    story().SetCurrCharPos(c, 1);
    Point point;
    story().GetSpecCaretPos(point, 1);
    return point;
  }
};

TEST_F(CaretTest, TheCaretFollowsTheLine) {
  // Rect lists top, left, bottom, right, so lines start at h 10 and are 200 wide. The three
  // paragraphs take one line each, with baselines at 15, 30 and 45.
  Frame(Rect{0, 10, 100, 210});
  ParagSpec tabbed{"ab\tcd"};
  tabbed.tabs = true;
  tabbed.tabBlock.tabsSet = 1;
  tabbed.tabBlock.stops[0] = TTabStop{50, 0, ' '};
  ParagSpec centred{"abc"};
  centred.override = true;
  centred.overrideWords[0] = 0x02;
  centred.overrideWords[10] = 2;
  Lay({ParagSpec{"abcd"}, tabbed, centred});
  // Centring halves the free room in whole points: a text 21 points wide leaves 179, and the line
  // starts 89 points in.
  const double free = 200 - int(Width("abc"));
  struct Case {
    const char* what;
    SInt32 p;
    UInt16 c;
    SInt16 h, v;
  } cases[] = {
      {"before the first character", 0, 0, 10, 15},
      {"after two characters", 0, 2, SInt16(10 + Width("ab")), 15},
      {"at the carriage return: after the last drawn character", 0, 4, SInt16(10 + Width("abcd")),
       15},
      {"after a left tab: at the stop, whatever came before", 1, 3, 10 + 50, 30},
      {"after a left tab's text", 1, 4, SInt16(10 + 50 + Width("c")), 30},
      {"a centred line", 2, 3, SInt16(10 + int(free / 2) + Width("abc")), 45},
  };
  for (const Case& c : cases) {
    const Point at = Caret(c.p, c.c);
    EXPECT_EQ(at.h, c.h) << c.what;
    EXPECT_EQ(at.v, c.v) << c.what;
    EXPECT_EQ(host.tool.caretHeight, 15) << c.what;
  }
}

TEST_F(CaretTest, JustifiedLinesCountTheExtraOfEverySpaceBeforeTheCaret) {
  Normal([](TSheetStruct& s) { s.parag.alignment = 4; });
  for (SInt16 width : {100, 90}) {
    Frame(Rect{0, 0, 100, width});
    const auto lines = Lay("a b c d e f g h i j k l m n o p q r s t u");
    const TTextLayout& line = lines[0];
    ASSERT_GT(line.spaces, 0);
    TTextLayout copy = line;
    // The share per space comes back negated. The remainder and the fine flag are read after this
    // call because they describe the line it has just measured.
    const SInt16 offset = story().SetPtFromAlign(copy, 4);
    const int share = -offset, remainder = story().GetAlignRemainder();
    const bool fine = story().GetAlignFine();
    // After the k-th space: k spaces' extras, the first `remainder` of them one point more; with
    // less room than spaces one point each for the first `share` spaces.
    for (int k = 1; k <= line.spaces; ++k) {
      const UInt16 c = UInt16(2 * k);  // "a b c ": the k-th space is character 2k - 1
      std::string before = "a b c d e f g h i j k l m n o p q r s t u";
      before.resize(c);
      // With share 3 and remainder 2, the first three spaces add up to 4, 8 and 11 points. In the
      // fine case with share 3, they add up to 1, 2, 3 and then stay at 3.
      const int extras = fine ? std::min(k, share) : k * share + std::min(k, remainder);
      EXPECT_EQ(Caret(0, c).h, SInt16(Width(before) + extras)) << k << (fine ? " fine" : "");
    }
  }
}

TEST_F(CaretTest, AnEmptyParagraphShowsTheSizeTheNextCharacterGets) {
  Lay({ParagSpec{""}});
  host.tool.charSize = 24;
  const Point at = Caret(0, 0);
  EXPECT_EQ(at.v, 15 + 12);
  EXPECT_EQ(host.tool.caretHeight, 24 + 2);
  host.tool.charSize = 12;
  EXPECT_EQ(Caret(0, 0).v, 15);
  EXPECT_EQ(host.tool.caretHeight, 15);
}

TEST_F(CaretTest, NoCaretWithoutTheTextTool) {
  Lay("abc");
  host.tool.current = false;
  EXPECT_EQ(Caret(0, 1), Point{});
  EXPECT_EQ(host.tool.deactivations, 1);
}

TEST_F(CaretTest, ViewMeasuresFollowTheZoom) {
  Lay("ab\tc");
  double at1 = 0, at2 = 0;
  story().CharSpecWidth(0, at1);
  host.doc.numerator = 2;
  story().CharSpecWidth(0, at2);
  EXPECT_DOUBLE_EQ(at1, Width("a"));
  // At zoom 2 the letter is measured at 24 points rather than by doubling its 12-point width,
  // since glyph widths need not scale exactly.
  EXPECT_DOUBLE_EQ(at2, Width("a", 24));
  double tab = 0;
  EXPECT_EQ(story().CharSpecWidth(2, tab), 1) << "a standard tab is placed as a left tab";
  // The numerator is still 2 here, so a tab of 20 points measures 40 in the view.
  EXPECT_DOUBLE_EQ(tab, 2 * 20);
}

TEST_F(CaretTest, PrintingReplacesAFontThatIsNotInstalled) {
  Lay("a");
  GrafPtr current = nullptr;
  GetPort(&current);
  for (auto [printing, font] : {std::pair{false, 9999}, {true, int(kFontLiberationSans)}}) {
    host.frame.printing = printing;
    story().SetTextFont(9999);
    EXPECT_EQ(GetPortTextFont(current), font) << printing;
  }
  // The printing flag is still true from the loop's last round, so this shows that replacement
  // depends on the font and not on printing alone.
  story().SetTextFont(kFontLiberationSerif);
  EXPECT_EQ(GetPortTextFont(current), kFontLiberationSerif) << "an installed font stays";
}

}  // namespace
