// PNG files as plain pixels, for tools and tests that compare rendered images.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/MacTypes.h"

// Pixels row after row from the top-left, each 0xAARRGGBB, not premultiplied.
struct PixelImage {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;
  uint32_t at(int x, int y) const { return pixels[size_t(y) * size_t(width) + size_t(x)]; }
};

// noErr, or fnfErr when the file is missing and ioErr when it is not a readable PNG.
OSErr ReadPng(const std::string& path, PixelImage* image);
// noErr, paramErr for an image whose pixel count does not match its size, or ioErr.
OSErr WritePng(const std::string& path, const PixelImage& image);
