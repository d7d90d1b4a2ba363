/*
 * Writes small images as PNG files and reads them back, with ImageMagick as an independent reader
 * where it is installed. It also checks the error codes for bad input and the comparison helpers
 * that other image tests can build on.
 */
#include <gtest/gtest.h>

#include "platform/PngIO.h"
#include "support/ImageCompare.h"
#include "support/TestSupport.h"

namespace {

PixelImage Sample() {
  PixelImage image;
  image.width = 3;
  image.height = 2;
  // Pixels are alpha, red, green, blue from the high byte down, row by row; the last is half
  // transparent.
  image.pixels = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFFFF, 0xFF000000, 0x80402010};
  return image;
}

TEST(PngIO, WritesWhatAnotherReaderSeesAndReadsItBack) {
  testsupport::TempDir dir;
  const auto path = dir / "sample.png";
  ASSERT_EQ(WritePng(path.string(), Sample()), noErr);

  if (testsupport::HaveCommand("convert")) {
    std::string text;
    ASSERT_EQ(testsupport::RunCommand("convert " + path.string() + " -depth 8 txt:-", &text), 0);
    for (const char* pixel :
         {"0,0: (255,0,0,255)", "1,0: (0,255,0,255)", "2,0: (0,0,255,255)", "1,1: (0,0,0,255)"})
      EXPECT_NE(text.find(pixel), std::string::npos) << pixel << " in\n" << text;
  }

  PixelImage back;
  ASSERT_EQ(ReadPng(path.string(), &back), noErr);
  EXPECT_EQ(back.width, 3);
  EXPECT_EQ(back.height, 2);
  const PixelImage sample = Sample();
  // The five opaque pixels must come back exactly.
  for (size_t i = 0; i < 5; ++i) EXPECT_EQ(back.pixels[i], sample.pixels[i]) << i;
  const auto d =
      testsupport::CompareImages(back, sample, 2);  // half-transparent pixel within rounding
  EXPECT_TRUE(d.sameSize);
  EXPECT_EQ(d.differingPixels, 0);
}

TEST(PngIO, MissingDamagedAndInconsistentImages) {
  testsupport::TempDir dir;
  PixelImage image;
  EXPECT_EQ(ReadPng((dir / "none.png").string(), &image), fnfErr);
  // The file exists but breaks off inside the signature, so the error differs from that for a
  // missing file.
  testsupport::WriteFileBytes(dir / "bad.png", {0x89, 'P', 'N', 'G', 1, 2, 3});
  EXPECT_EQ(ReadPng((dir / "bad.png").string(), &image), ioErr);
  PixelImage wrong = Sample();
  // Five pixels can't fill 3 by 2.
  wrong.pixels.pop_back();
  EXPECT_EQ(WritePng((dir / "wrong.png").string(), wrong), paramErr);
}

TEST(ImageCompare, CountsPixelsBeyondTheTolerance) {
  PixelImage a = Sample(), b = Sample();
  b.pixels[0] = 0xFFF00000;  // 15 off in red
  b.pixels[1] = 0xFF00A000;  // 95 off in green
  // With a tolerance of 20 the difference of 15 is not counted and the 95 is.
  auto d = testsupport::CompareImages(a, b, 20);
  EXPECT_EQ(d.differingPixels, 1);
  EXPECT_EQ(d.largestChannelDelta, 95);
  b.width = 2;
  EXPECT_FALSE(testsupport::CompareImages(a, b, 20).sameSize);

  testsupport::TempDir dir;
  ASSERT_EQ(WritePng((dir / "a.png").string(), a), noErr);
  b = Sample();
  b.pixels[4] = 0xFFFFFFFF;
  ASSERT_EQ(WritePng((dir / "b.png").string(), b), noErr);
  // The files differ in one pixel, so allowing 0 fails and leaves a difference image, while
  // allowing 1 passes.
  EXPECT_FALSE(testsupport::PngMatchesGolden(dir / "a.png", dir / "b.png", 24, 0));
  EXPECT_TRUE(std::filesystem::exists(dir / "a.png.diff.png"));
  EXPECT_TRUE(testsupport::PngMatchesGolden(dir / "a.png", dir / "b.png", 24, 1));
}

}  // namespace
