/*
 * Draws into ports that write a PostScript or PDF page to a file, closes them, and compares what
 * Ghostscript makes of the file with what was drawn. For copied images the source world serves as
 * the reference, read back pixel by pixel after the page is closed. Checks that need Ghostscript
 * are passed over where it is not installed. A last test covers the indexed pattern list.
 */
#include <cstdio>

#include <gtest/gtest.h>

#include "platform/PngIO.h"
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
    // Rect fields run top, left, bottom, right, so this box is 40 wide and 20 high.
    const Rect box{10, 20, 30, 60};
    PaintRect(&box);
    // The port is deselected before it is closed, so the current port does not go on naming a
    // closed one.
    SetPort(nullptr);
    ASSERT_EQ(ClosePageFilePort(port), noErr);
    const auto bytes = testsupport::ReadFileBytes(path);
    ASSERT_GE(bytes.size(), 4u);
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), k.magic);
    // Without Ghostscript only the first four bytes are checked, and the loop moves on to the
    // other file kind.
    if (!testsupport::HaveCommand("gs")) continue;
    std::string box72;
    // The bbox device reports on standard error, hence the 2>&1.
    ASSERT_EQ(testsupport::RunCommand(
                  "gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=bbox " + path + " 2>&1", &box72),
              0);
    // Ghostscript's bounding box counts from the bottom-left: x 20 to 60, y 50 - 30 to 50 - 10.
    const size_t at = box72.find("%%HiResBoundingBox:");
    ASSERT_NE(at, std::string::npos) << box72;
    double x0, y0, x1, y1;
    // In a scanf format %% matches one percent sign, so four of them match the two that start the
    // line.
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

// Bars, either way, with a varied block beside them, as a barcode world holds them.
void DrawBarsAndBlock(bool upright) {
  // Bars start every 7 units and are 1 to 4 wide: i = 19 runs from 143 to 147. At least 3 white
  // units stay between neighbours.
  for (short i = 0; i < 20; ++i) {
    const short from = short(10 + i * 7), to = short(from + 1 + i % 4);
    // Swapping the two axes of each rectangle turns the picture; the block below does the same.
    const Rect bar = upright ? Rect{10, from, 130, to} : Rect{from, 10, to, 130};
    PaintRect(&bar);
  }
  for (short i = 0; i < 20; ++i) {  // a diagonal: no two rows alike
    const Rect dot = upright ? Rect{short(135 + i), short(20 + i), short(136 + i), short(23 + i)}
                             : Rect{short(20 + i), short(135 + i), short(23 + i), short(136 + i)};
    PaintRect(&dot);
  }
}

// A transparent copy of a two-colour image reaches paper as image masks: Ghostscript at the
// page's own resolution shows exactly the image's black pixels, bars upright or turned.
TEST(PageFilePort, ATwoColourCopyReachesPaperPixelForPixel) {
  if (!testsupport::HaveCommand("gs")) GTEST_SKIP() << "gs is missing";
  for (bool upright : {true, false}) {
    GrafPtr world = NewImagePort(170, 170);
    SetPort(world);
    DrawBarsAndBlock(upright);
    testsupport::TempDir dir;
    const std::string path = (dir / "page.ps").string();
    GrafPtr page = NewPageFilePort(path, PageFileKind::PostScript, 170, 170);
    ASSERT_NE(page, nullptr);
    SetPort(page);
    const Rect all{0, 0, 170, 170};
    CopyBits(world, page, &all, &all, transparent, nullptr);
    SetPort(nullptr);
    ASSERT_EQ(ClosePageFilePort(page), noErr);
    const std::string png = (dir / "page.png").string();
    // At 72 dots per inch one port unit becomes one pixel, so the page comes out at 170 by 170 and
    // compares one to one.
    ASSERT_EQ(testsupport::RunCommand("gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=pnggray -r72 "
                                      "-sOutputFile=" + png + " " + path + " 2>&1"),
              0);
    PixelImage paper;
    ASSERT_EQ(ReadPng(png, &paper), noErr);
    ASSERT_EQ(paper.width, 170);
    // GetCPixel reads the current port, so the world has to be selected again.
    SetPort(world);
    int differing = 0;
    for (short v = 0; v < 170; ++v)
      for (short h = 0; h < 170; ++h) {
        RGBColor c;
        GetCPixel(h, v, &c);
        // The world holds just black and white, so its red channel decides; the paper is split at
        // middle grey.
        const bool ink = c.red == 0, printed = (paper.at(h, v) & 0xFF) < 128;
        differing += ink != printed;
      }
    EXPECT_EQ(differing, 0) << (upright ? "upright" : "turned");
    SetPort(nullptr);
    DisposePort(world);
  }
}

// Part of a world, from a moved origin, reaching past the world's edges: paper shows the part's
// black pixels at their places in the part, and nothing where the part leaves the world.
TEST(PageFilePort, APartOfAWorldReachesPaperInPlace) {
  if (!testsupport::HaveCommand("gs")) GTEST_SKIP() << "gs is missing";
  // The first part lies wholly inside the world, the second crosses its top and left edges, the
  // third its bottom and right ones, and the fourth is given against a moved origin.
  const struct {
    Point origin;
    Rect part;
  } cases[] = {{{0, 0}, {20, 30, 150, 160}},
               {{0, 0}, {-10, -20, 120, 110}},
               {{0, 0}, {100, 90, 190, 200}},
               {{40, 50}, {60, 45, 190, 180}}};
  for (const auto& c : cases) {
    GrafPtr world = NewImagePort(170, 170);
    SetPort(world);
    DrawBarsAndBlock(true);
    // Moving the origin after drawing leaves the pixels alone and renumbers them, so the part is
    // given in the new coordinates.
    SetOrigin(c.origin.h, c.origin.v);
    const short w = short(c.part.right - c.part.left), h = short(c.part.bottom - c.part.top);
    testsupport::TempDir dir;
    const std::string path = (dir / "page.ps").string();
    GrafPtr page = NewPageFilePort(path, PageFileKind::PostScript, w, h);
    ASSERT_NE(page, nullptr);
    SetPort(page);
    // The target has the part's own size, so nothing is scaled.
    const Rect to{0, 0, h, w};
    CopyBits(world, page, &c.part, &to, transparent, nullptr);
    SetPort(nullptr);
    ASSERT_EQ(ClosePageFilePort(page), noErr);
    const std::string png = (dir / "page.png").string();
    ASSERT_EQ(testsupport::RunCommand("gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=pnggray -r72 "
                                      "-sOutputFile=" + png + " " + path + " 2>&1"),
              0);
    PixelImage paper;
    ASSERT_EQ(ReadPng(png, &paper), noErr);
    ASSERT_EQ(paper.width, w);
    SetPort(world);
    int differing = 0, inked = 0;
    for (short v = 0; v < h; ++v)
      for (short x = 0; x < w; ++x) {
        // Maps a paper pixel back to the world: with the part at top -10, left -20, paper pixel
        // (0, 0) is world (-20, -10), which is outside.
        const short sh = short(c.part.left + x), sv = short(c.part.top + v);
        const bool inside = sh >= c.origin.h && sh < c.origin.h + 170 && sv >= c.origin.v &&
                            sv < c.origin.v + 170;
        // Starting from white makes places outside the world count as no ink, without reading
        // them.
        RGBColor color{0xFFFF, 0xFFFF, 0xFFFF};
        if (inside) GetCPixel(sh, sv, &color);
        const bool ink = color.red == 0, printed = (paper.at(x, v) & 0xFF) < 128;
        inked += ink;
        differing += ink != printed;
      }
    // Two blank images would also agree, so some ink must have been expected.
    EXPECT_GT(inked, 0);
    EXPECT_EQ(differing, 0) << c.part.top << "," << c.part.left << " from " << c.origin.h;
    SetPort(nullptr);
    DisposePort(world);
  }
}

TEST(PageFilePort, FramePatternList) {
  Pattern p;
  GetIndPattern(&p, 200, 1);
  EXPECT_EQ(p, (Pattern{{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}})) << "1 solid";
  GetIndPattern(&p, 200, 2);
  EXPECT_EQ(p, Pattern{}) << "2 the empty pattern";
  GetIndPattern(&p, 200, 24);
  const Pattern last = p;
  // The last pattern must not be empty, or a call that cleared p would go unnoticed below.
  EXPECT_NE(last, Pattern{});
  for (short missing : {0, 25}) {
    GetIndPattern(&p, 200, missing);
    EXPECT_EQ(p, last) << missing << " leaves the pattern as it was";
  }
}

}  // namespace
