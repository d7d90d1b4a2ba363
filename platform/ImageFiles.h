// Image files the platform's image loaders read (PNG, JPEG, TIFF, GIF, BMP and whatever other
// loaders are installed), decoded to 8-bit RGB with transparent pixels laid over white.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct DecodedImage {
  int width = 0;
  int height = 0;
  double hRes = 72;  // dots per inch; 72 when the file gives none
  double vRes = 72;
  std::vector<uint8_t> rgb;  // rows of width x 3 bytes, top to bottom
};

enum class ImageDecodeResult { ok, unreadable, tooLarge };

// Judges the image's size from its header before anything is decoded; true to refuse it.
using ImageSizeLimit = bool (*)(int width, int height);

// The image's size as its header gives it; false when no loader knows the file.
bool ImageFileSize(const std::string& path, int* width, int* height);
// Decodes a file or bytes; an image the limit refuses is not decoded at all.
ImageDecodeResult DecodeImageFile(const std::string& path, ImageSizeLimit refuse,
                                  DecodedImage* image);
ImageDecodeResult DecodeImageBytes(std::string_view bytes, ImageSizeLimit refuse,
                                   DecodedImage* image);
// The loaders' library version: major, minor and micro.
void ImageLoaderVersion(int* major, int* minor, int* micro);
