// Comparing rendered PNG images with golden ones, with a small tolerance. Golden images live in
// tests/data/golden/; running a test with LABELS_UPDATE_GOLDEN=1 in the environment rewrites
// them from the rendered images instead (look at them before committing).
#pragma once
#include <filesystem>

#include <gtest/gtest.h>

#include "platform/PngIO.h"

namespace testsupport {

struct ImageDifference {
  bool sameSize = false;
  long differingPixels = 0;  // pixels with a channel further apart than the tolerance
  int largestChannelDelta = 0;
};

// Pixel by pixel, all four channels.
ImageDifference CompareImages(const PixelImage& a, const PixelImage& b, int channelTolerance);

// Passes when both files read, have one size, and at most `maxDifferingPixels` pixels differ by
// more than `channelTolerance` in a channel. On failure a "<actual>.diff.png" beside the actual
// image marks the differing pixels in red.
testing::AssertionResult PngMatchesGolden(const std::filesystem::path& actual,
                                          const std::filesystem::path& golden,
                                          int channelTolerance = 24, long maxDifferingPixels = 0);

}  // namespace testsupport
