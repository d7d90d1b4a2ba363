/*
 * Checks how fonts are numbered and named, how text is measured, and where drawn text puts its ink
 * and the pen. The numbering tests go from family name to number and back through small helpers
 * that turn std::string into length-prefixed Pascal strings and back. The PortTest cases work on
 * the fixture's port, where font, size, face and mode stay set until changed, so each case sets
 * what it depends on before measuring or drawing. Widths from StringWidth then serve as the
 * yardstick for pen positions and pixels.
 */
#include <algorithm>
#include <string>

#include "platform/Fonts.h"
#include "platform/MacRoman.h"
#include "tests/platform/PortFixture.h"

namespace {

// Keeps the length byte in front of the text: "Labels" becomes 7 bytes, the first of them 6.
std::string Pascal(const std::string& s) {
  Str255 p;
  StdToP(s, p);
  return std::string(reinterpret_cast<const char*>(p), p[0] + 1);
}

// The pointer borrows the string's bytes. P(Pascal(s)) is good inside a call, as the temporary
// lives to the end of the full expression, but the pointer must not be stored.
const unsigned char* P(const std::string& pascal) {
  return reinterpret_cast<const unsigned char*>(pascal.data());
}

std::string NameOf(short number) {
  Str255 name;
  GetFontName(number, name);
  return PToStd(name);
}

short NumberOf(const std::string& name) {
  std::string p = Pascal(name);
  // Starts at -1 so that a GetFNum that writes nothing is not mistaken for the 0 expected for an
  // unknown family.
  short n = -1;
  GetFNum(P(p), &n);
  return n;
}

}  // namespace

TEST(Fonts, ClassicNumbersMapToTheirStandIns) {
  const std::pair<short, const char*> table[] = {{3, "DejaVu Sans"},
                                                 {4, "DejaVu Sans Mono"},
                                                 {20, "Liberation Serif"},
                                                 {21, "Liberation Sans"},
                                                 {22, "Liberation Mono"}};
  for (auto [number, name] : table) {
    EXPECT_EQ(NameOf(number), name);
    EXPECT_EQ(NumberOf(name), number);
  }
  EXPECT_EQ(NumberOf("liberation serif"), 20) << "names match without regard to case";
  EXPECT_FALSE(NameOf(systemFont).empty());
  EXPECT_EQ(NameOf(systemFont), NameOf(applFont));
  EXPECT_EQ(NumberOf("No Such Family Anywhere"), 0);
  EXPECT_EQ(NameOf(2), "");
}

TEST(Fonts, OtherFamiliesGetStableNumbersFromTheirNames) {
  std::vector<std::string> families = InstalledFontFamilies();
  ASSERT_FALSE(families.empty());
  EXPECT_TRUE(std::is_sorted(families.begin(), families.end()));
  std::set<short> seen;
  for (const std::string& family : families) {
    short n = NumberOf(family);
    // 0 is the answer for an unknown name, so an installed family must never get it.
    ASSERT_NE(n, 0) << family;
    EXPECT_TRUE(seen.insert(n).second) << family << " shares number " << n;
    EXPECT_EQ(NameOf(n), family);
    // rfind with position 0 tests for a prefix. These families may have the low classic numbers,
    // such as 20 for Liberation Serif, so the lower bound is not asked of them.
    if (family.rfind("DejaVu Sans", 0) != 0 && family.rfind("Liberation", 0) != 0) {
      EXPECT_GE(n, 1024) << family;
    }
  }
  // FNV-1a of the lower-case name, from 1024 upward: the same on every machine.
  if (std::find(families.begin(), families.end(), "DejaVu Serif") != families.end()) {
    uint32_t h = 2166136261u;
    for (unsigned char c : std::string("dejavu serif")) h = (h ^ c) * 16777619u;
    // The remainder runs from 0 to 31743, so the number runs from 1024 to 32767 and stays positive
    // in a short.
    EXPECT_EQ(NumberOf("DejaVu Serif"), short(1024 + h % (32767 - 1024 + 1)));
  }
}

TEST_F(PortTest, WidthsGrowWithTextAndSize) {
  TextFont(kFontLiberationSans);
  TextSize(12);
  std::string prev;
  short lastWidth = 0;
  // Each text continues the one before it, so its width must be strictly greater; starting from 0
  // also makes the first width positive.
  for (const char* s : {"i", "in", "ink", "inks", "inkstand"}) {
    short w = StringWidth(P(Pascal(s)));
    EXPECT_GT(w, lastWidth) << s;
    lastWidth = w;
  }
  std::string word = Pascal("Labels");
  short lastSize = 0;
  FontInfo lastInfo;
  for (short size : {9, 12, 18, 24, 36}) {
    TextSize(size);
    short w = StringWidth(P(word));
    EXPECT_GT(w, lastSize) << size;
    lastSize = w;
    FontInfo info;
    GetFontInfo(&info);
    EXPECT_GT(info.ascent + info.descent, lastInfo.ascent + lastInfo.descent) << size;
    EXPECT_GE(info.widMax, CharWidth('W'));
    EXPECT_GE(info.leading, 0);
    lastInfo = info;
  }
  TextSize(0);
  short atDefault = StringWidth(P(word));
  TextSize(12);
  EXPECT_EQ(atDefault, StringWidth(P(word))) << "size 0 is 12";

  const char text[] = "xxLabelsyy";
  // The arguments are first byte and byte count: 2 and 6 pick "Labels" out of the x's and y's. A
  // count of 0 measures nothing.
  EXPECT_EQ(TextWidth(text, 2, 6), StringWidth(P(word)));
  EXPECT_EQ(TextWidth(text, 2, 0), 0);

  // Monospaced: every character has the same advance.
  TextFont(kFontDejaVuSansMono);
  EXPECT_EQ(CharWidth('i'), CharWidth('W'));

  TextFont(kFontLiberationSans);
  short plain = StringWidth(P(word));
  TextFace(extend);
  // "Labels" has six letters, and extend adds one pixel to each. Condense takes one from each
  // below; that it gives plain - 6, not plain, also shows that TextFace replaces the face instead
  // of adding to it.
  EXPECT_EQ(StringWidth(P(word)), plain + 6);
  TextFace(condense);
  EXPECT_EQ(StringWidth(P(word)), plain - 6);
  TextFace(bold);
  EXPECT_GT(StringWidth(P(word)), plain);
}

// Widths are kept by font, size, face and antialiasing: each setting's width is the same
// whatever was measured before it, and after thousands of other texts.
TEST_F(PortTest, AWidthIsTheSameWhateverWasMeasuredBefore) {
  struct Setting {
    short font, size;
    Style face;
    bool antialias;
  };
  // Each later entry differs from the first in just one property, so a width kept without regard
  // to that property could come back for the wrong setting.
  const Setting settings[] = {
      {kFontLiberationSans, 12, normal, true},  {kFontLiberationSans, 12, bold, true},
      {kFontLiberationSans, 12, extend, true},  {kFontLiberationSans, 30, normal, true},
      {kFontDejaVuSansMono, 12, normal, true},  {kFontLiberationSans, 12, normal, false},
  };
  const std::string word = Pascal("Labels");
  const auto widths = [&](bool backwards) {
    std::vector<short> out(std::size(settings));
    for (size_t k = 0; k < out.size(); ++k) {
      // Backwards, k = 0 measures entry 5 of the six. Results are stored by entry, not by order of
      // measuring, so both directions can be compared directly.
      const size_t i = backwards ? out.size() - 1 - k : k;
      TextFont(settings[i].font);
      TextSize(settings[i].size);
      TextFace(settings[i].face);
      SetPortAntialias(port_, settings[i].antialias);
      out[i] = StringWidth(P(word));
    }
    return out;
  };
  const std::vector<short> first = widths(false);
  EXPECT_EQ(widths(true), first);
  // Guards against passing with settings that have no effect: bold and size 30 must really change
  // the width.
  EXPECT_NE(first[0], first[1]);
  EXPECT_NE(first[0], first[3]);
  for (int i = 0; i < 10000; ++i) StringWidth(P(Pascal("w" + std::to_string(i))));
  EXPECT_EQ(widths(true), first);
}

// Text in thousands of sizes (a damaged or hostile picture) keeps only the last fonts made, and
// a size met again draws as it did.
TEST_F(PortTest, TheFontsKeptAreBounded) {
  TextFont(kFontLiberationSans);
  std::string word = Pascal("Wq");
  TextSize(20);
  MoveTo(5, 40);
  DrawString(P(word));
  PixelSet first = Marked();
  for (short size = 1; size <= 3000; ++size) {
    TextSize(size);
    StringWidth(P(word));
    EXPECT_LE(CachedFontCount(), kFontCacheSize);
  }
  Rect all{0, 0, kHeight, kWidth};
  // Without erasing, the ink of the first drawing would still be there and the comparison would
  // prove nothing.
  EraseRect(&all);
  TextSize(20);
  MoveTo(5, 40);
  DrawString(P(word));
  EXPECT_EQ(Marked(), first);
}

TEST_F(PortTest, DrawStringAdvancesThePenByItsWidth) {
  TextFont(kFontLiberationSerif);
  TextSize(14);
  std::string word = Pascal("Quartz");
  MoveTo(5, 30);
  DrawString(P(word));
  Point pen;
  GetPen(&pen);
  // Point holds v before h: the baseline stays at 30 and only h moves.
  EXPECT_EQ(pen, (Point{30, short(5 + StringWidth(P(word)))}));

  // Drawn character by character, the pen lands where drawing at once leaves it.
  MoveTo(5, 40);
  for (char c : std::string("Quartz")) DrawChar(c);
  Point pieces;
  GetPen(&pieces);
  EXPECT_EQ(pieces.h, pen.h);

  // The ink lies around the baseline, starting near the pen.
  PixelSet ink = Marked();
  // The ink now holds both drawings, with baselines 30 and 40, so the upper bound below is taken
  // from 30 and the lower from 40. Sideways, one pixel of overhang is allowed past the starting
  // pen position 5 and past the final one.
  ASSERT_FALSE(ink.empty());
  FontInfo info;
  GetFontInfo(&info);
  for (auto [h, v] : ink) {
    EXPECT_GE(v, 30 - info.ascent);
    EXPECT_LT(v, 40 + info.descent);
    EXPECT_GE(h, 4);
    EXPECT_LE(h, pen.h + 1);
  }
}

TEST_F(PortTest, TextModesAndHiddenPen) {
  TextFont(kFontDejaVuSans);
  TextSize(20);
  std::string word = Pascal("MM");
  Rect all{0, 0, kHeight, kWidth};
  PaintRect(&all);  // black background

  // srcOr draws in the foreground colour: black on black shows nothing.
  MoveTo(2, 25);
  DrawString(P(word));
  for (int v = 0; v < kHeight; ++v)
    for (int h = 0; h < kWidth; ++h) ASSERT_TRUE(IsBlack(h, v));

  // srcCopy clears the text's box to the background colour first.
  TextMode(srcCopy);
  // Drawing moved the pen, so it is put back to give the box a known left edge of 2 and baseline
  // of 25.
  MoveTo(2, 25);
  DrawString(P(word));
  FontInfo info;
  GetFontInfo(&info);
  int whiteInBox = 0;
  for (int v = 25 - info.ascent; v < 25 + info.descent; ++v)
    for (int h = 2; h < 2 + StringWidth(P(word)); ++h) whiteInBox += IsWhite(h, v);
  // The whole port was black before, so white pixels here can only come from clearing the box; the
  // letters themselves are black.
  EXPECT_GT(whiteInBox, 100);
  EXPECT_TRUE(IsBlack(1, 25)) << "left of the box";
  EXPECT_TRUE(IsBlack(10, 25 - info.ascent - 1)) << "above the box";
  EXPECT_TRUE(IsBlack(kWidth - 2, 25)) << "right of the box";

  // A hidden pen draws nothing but still moves.
  EraseRect(&all);
  // Back from srcCopy, so that the hidden-pen check uses the ordinary mode.
  TextMode(srcOr);
  HidePen();
  MoveTo(2, 25);
  DrawString(P(word));
  ShowPen();
  EXPECT_TRUE(Marked().empty());
  Point pen;
  GetPen(&pen);
  EXPECT_EQ(pen.h, 2 + StringWidth(P(word)));
}
