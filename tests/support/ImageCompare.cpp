/*
 * Compares a rendered PNG with its golden image and gives a test assertion as the result. Both
 * files are read, their sizes compared, and pixels counted whose channels lie further apart than
 * the tolerance; too many of them fail the test and leave a picture of the differences. In update
 * mode the rendered file replaces the golden one and nothing is compared.
 */
#include "support/ImageCompare.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace testsupport {

namespace {

// Takes the packed pixels apart a byte at a time and keeps the largest gap: 0xFF102030 against
// 0xFF152020 gives 16.
int ChannelDelta(uint32_t a, uint32_t b) {
  int largest = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    largest = std::max(largest, std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)));
  }
  return largest;
}

bool UpdatingGoldens() {
  // Just the value "1" turns updating on; unset or anything else compares.
  const char* flag = std::getenv("LABELS_UPDATE_GOLDEN");
  return flag && std::strcmp(flag, "1") == 0;
}

void WriteDiff(const PixelImage& a, const PixelImage& b, int tolerance,
               const std::filesystem::path& out) {
  // The copy gives the result its size. Both images must have equal sizes, as b is read at a's
  // indexes.
  PixelImage diff = a;
  for (size_t i = 0; i < diff.pixels.size(); ++i) {
    // A matching pixel keeps a quarter of its brightness above 0xC0, so channel 0x80 becomes 0xE0.
    const bool differs = ChannelDelta(a.pixels[i], b.pixels[i]) > tolerance;
    // Differences in red over a faded copy of the rendered image.
    diff.pixels[i] =
        differs ? 0xFFFF0000u : (0xFF000000u | ((a.pixels[i] >> 2) & 0x3F3F3F) | 0xC0C0C0);
  }
  WritePng(out.string(), diff);
}

}  // namespace

ImageDifference CompareImages(const PixelImage& a, const PixelImage& b, int channelTolerance) {
  ImageDifference d;
  d.sameSize = a.width == b.width && a.height == b.height;
  // The counts are still 0 here, so callers must test sameSize before trusting them.
  if (!d.sameSize) return d;
  // Raw pointers and equal pixels passed over first: most pixels match, and the sanitizer build
  // compares many large images.
  const uint32_t *pa = a.pixels.data(), *pb = b.pixels.data();
  for (size_t i = 0, n = a.pixels.size(); i < n; ++i) {
    if (pa[i] == pb[i]) continue;
    const int delta = ChannelDelta(pa[i], pb[i]);
    d.largestChannelDelta = std::max(d.largestChannelDelta, delta);
    // A delta equal to the tolerance passes, though it still counts towards largestChannelDelta.
    if (delta > channelTolerance) ++d.differingPixels;
  }
  return d;
}

testing::AssertionResult PngMatchesGolden(const std::filesystem::path& actual,
                                          const std::filesystem::path& golden, int channelTolerance,
                                          long maxDifferingPixels) {
  // Comes before any reading, so a golden that does not exist yet can be made.
  if (UpdatingGoldens()) {
    std::error_code ec;
    std::filesystem::create_directories(golden.parent_path(), ec);
    std::filesystem::copy_file(actual, golden, std::filesystem::copy_options::overwrite_existing,
                               ec);
    if (ec)
      return testing::AssertionFailure() << "cannot update " << golden << ": " << ec.message();
    return testing::AssertionSuccess() << "updated " << golden;
  }
  PixelImage a, g;
  if (ReadPng(actual.string(), &a) != noErr)
    return testing::AssertionFailure() << "cannot read " << actual;
  if (ReadPng(golden.string(), &g) != noErr)
    return testing::AssertionFailure() << "cannot read " << golden;
  const ImageDifference d = CompareImages(a, g, channelTolerance);
  if (!d.sameSize) {
    return testing::AssertionFailure()
           << actual << " is " << a.width << "x" << a.height << ", golden " << golden << " is "
           << g.width << "x" << g.height;
  }
  if (d.differingPixels > maxDifferingPixels) {
    const std::filesystem::path diffPath = actual.string() + ".diff.png";
    WriteDiff(a, g, channelTolerance, diffPath);
    return testing::AssertionFailure()
           << d.differingPixels << " pixels of " << actual << " differ from " << golden
           << " (largest channel difference " << d.largestChannelDelta << "); see " << diffPath;
  }
  return testing::AssertionSuccess();
}

}  // namespace testsupport
