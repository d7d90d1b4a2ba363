// A world without antialiasing, whitened whole, keeps one bit a pixel while it is drawn in one
// ink; whatever is drawn or read, it must give what a world that never kept that plane gives.
// Each case draws one script into two such worlds: one whitened whole (the plane), one whitened
// in two halves (never the plane). Their copies onto a PostScript page, onto a 32-bit image and
// their pixel maps must be equal.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include <unistd.h>

#include "platform/GWorlds.h"
#include "platform/Fonts.h"
#include "platform/MacRoman.h"
#include "platform/QuickDraw.h"
#include "support/TestSupport.h"

namespace ink_plane_test {

// Local coordinates away from (0, 0), so that the origin is part of every case.
constexpr Rect kBounds{100, 40, 150, 210};
constexpr RGBColor kRed{0xDD6B, 0x08C2, 0x06A2};
constexpr RGBColor kBlue{0x0000, 0x0000, 0xD400};

using Script = std::function<void()>;

struct World {
  GWorldPtr world = nullptr;
  ~World() { DisposeGWorld(world); }
};

// A world drawn by `script` after it was whitened whole or in two halves.
void DrawWorld(World* w, bool wholeErase, const Script& script) {
  ASSERT_EQ(NewGWorld(&w->world, 8, &kBounds, nullptr, nullptr, 0), noErr);
  GrafPtr saved;
  GDHandle device;
  GetGWorld(&saved, &device);
  SetGWorld(w->world, nullptr);
  SetPortAntialias(w->world, false);
  BackColor(whiteColor);
  if (wholeErase) {
    EraseRect(&kBounds);
  } else {
    Rect left = kBounds, right = kBounds;
    left.right = right.left = short((kBounds.left + kBounds.right) / 2);
    EraseRect(&left);
    EraseRect(&right);
  }
  ForeColor(blackColor);
  script();
  SetGWorld(saved, device);
}

// The PostScript of a page the world is copied onto in the transparent mode, without its date:
// the whole world, a part starting inside a 32-pixel word and a part reaching past the world.
std::string PageOfCopy(GWorldPtr world, const std::string& name) {
  // Cases run side by side in their own processes.
  const std::filesystem::path path =
      std::filesystem::temp_directory_path() / (name + "-" + std::to_string(getpid()) + ".ps");
  GrafPtr saved;
  GetPort(&saved);
  GrafPtr page = NewPageFilePort(path.string(), PageFileKind::PostScript, 300, 400);
  SetPort(page);
  const Rect whole{10, 10, 60, 180}, inner{70, 10, 110, 160}, past{120, 10, 180, 190};
  const Rect innerPart{103, 47, 143, 197}, pastPart{95, 31, 155, 221};
  CopyBits(world, page, &kBounds, &whole, transparent, nullptr);
  CopyBits(world, page, &innerPart, &inner, transparent, nullptr);
  CopyBits(world, page, &pastPart, &past, transparent, nullptr);
  ClosePageFilePort(page);
  SetPort(saved);
  std::ifstream in(path);
  std::string line, text;
  while (std::getline(in, line))
    if (line.rfind("%%CreationDate", 0) != 0) text += line + "\n";
  std::filesystem::remove(path);
  return text;
}

// Every pixel of a 32-bit image the world is copied onto in `mode`, over a grey background.
std::string ImageOfCopy(GWorldPtr world, short mode) {
  GrafPtr saved;
  GetPort(&saved);
  GrafPtr image = NewImagePort(kBounds.right - kBounds.left, kBounds.bottom - kBounds.top);
  SetPort(image);
  const Rect all{0, 0, short(kBounds.bottom - kBounds.top), short(kBounds.right - kBounds.left)};
  const RGBColor grey{0x8000, 0x8000, 0x8000};
  RGBForeColor(&grey);
  PaintRect(&all);
  ForeColor(blackColor);
  CopyBits(world, image, &kBounds, &all, mode, nullptr);
  std::ostringstream pixels;
  for (short v = all.top; v < all.bottom; ++v)
    for (short h = all.left; h < all.right; ++h) {
      RGBColor c;
      GetCPixel(h, v, &c);
      pixels << c.red << ',' << c.green << ',' << c.blue << ' ';
    }
  SetPort(saved);
  DisposePort(image);
  return pixels.str();
}

std::string PixelMapOf(GWorldPtr world) {
  PixMapHandle pm = GetGWorldPixMap(world);
  std::ostringstream pixels;
  for (short v = kBounds.top; v < kBounds.bottom; ++v)
    for (short h = kBounds.left; h < kBounds.right; ++h) {
      const RGBColor c = GetPixMapColor(pm, h - kBounds.left, v - kBounds.top);
      pixels << c.red << ',' << c.green << ',' << c.blue << ' ';
    }
  return pixels.str();
}

void Bars() {
  // Narrow and wide bars, bars across a 32-pixel word, at both edges and past them; the last
  // reaches only the last column, so that two rows differ there alone.
  const Rect bars[] = {{104, 40, 140, 41},   {104, 70, 140, 75},  {104, 100, 140, 101},
                       {104, 102, 140, 140}, {104, 199, 140, 206}, {90, 150, 120, 152},
                       {120, 209, 125, 214}};
  for (const Rect& r : bars) PaintRect(&r);
}

void Show(const std::string& text) {
  Str255 s;
  StdToP(text, s);
  DrawString(s);
}

void Text() {
  TextFont(kFontLiberationSans);
  TextSize(12);
  MoveTo(48, 146);
  // The first string leaves the pen between pixels; the second starts there.
  Show("il");
  Show("Ag 123 Wy");
}

struct Case {
  const char* name;
  Script script;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class InkPlane : public ::testing::TestWithParam<Case> {};

TEST_P(InkPlane, DrawsAndReadsAsTheWorldsImage) {
  World plane, image;
  DrawWorld(&plane, true, GetParam().script);
  DrawWorld(&image, false, GetParam().script);
  // Copies read the plane as it is; the pixel map comes last, as it brings the plane into the
  // image.
  EXPECT_EQ(PageOfCopy(plane.world, "ink_plane_a"), PageOfCopy(image.world, "ink_plane_b"));
  for (short mode : {srcCopy, srcOr, transparent, notSrcCopy}) {
    SCOPED_TRACE(mode);
    EXPECT_EQ(ImageOfCopy(plane.world, mode), ImageOfCopy(image.world, mode));
  }
  EXPECT_EQ(PixelMapOf(plane.world), PixelMapOf(image.world));
}

const Case kCases[] = {
    {"Bars", Bars},
    {"BarsAndText", [] { Bars(); Text(); }},
    {"RedInk", [] { RGBForeColor(&kRed); Bars(); Text(); }},
    {"ClippedToAnLShape",
     [] {
       RgnHandle clip = NewRgn();
       OpenRgn();
       const Rect a{100, 40, 125, 210}, b{125, 40, 150, 120};
       FrameRect(&a);
       FrameRect(&b);
       CloseRgn(clip);
       SetClip(clip);
       DisposeRgn(clip);
       Bars();
       Text();
     }},
    {"WhiteOverInk",
     [] {
       Bars();
       const Rect white{110, 60, 130, 200};
       EraseRect(&white);
       Text();
     }},
    {"ASecondInk",
     [] {
       Bars();
       RGBForeColor(&kBlue);
       const Rect r{130, 50, 140, 90};
       PaintRect(&r);
       Text();
     }},
    {"TextInASecondInk",
     [] {
       Bars();
       RGBForeColor(&kRed);
       Text();
     }},
    {"AShapeCairoDraws",
     [] {
       Bars();
       const Rect oval{105, 60, 145, 160};
       PaintOval(&oval);
       const Rect r{130, 170, 140, 180};
       PaintRect(&r);
     }},
    {"InvertedPixels",
     [] {
       Bars();
       const Rect r{100, 60, 120, 120};
       InvertRect(&r);
     }},
    {"APixelReadMidway",
     [] {
       Bars();
       RGBColor c;
       GetCPixel(72, 110, &c);
       const Rect r{130, 150, 140, 180};
       PaintRect(&r);
     }},
    {"WhitenedAgainAfterAReading",
     [] {
       Bars();
       GrafPtr port;
       GetPort(&port);
       GetPortPixMap(port);  // brings the plane into the image
       EraseRect(&kBounds);  // and whitened whole, the plane starts again
       const Rect r{105, 50, 115, 60};
       PaintRect(&r);
       Text();
     }},
    {"NothingDrawn", [] {}},
};

INSTANTIATE_TEST_SUITE_P(Scripts, InkPlane, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace ink_plane_test
