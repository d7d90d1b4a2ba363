#include "platform/ScrapImport.h"

#include <algorithm>

#include "platform/GWorlds.h"
#include "platform/ImageFiles.h"
#include "platform/ImageToJpeg.h"
#include "platform/MacRoman.h"
#include "platform/Pictures.h"
#include "platform/PixMaps.h"
#include "platform/QuickDraw.h"
#include "platform/WorldDrawing.h"

namespace {

constexpr int kScrapMaxSide = 32767;

// An image's size as its header gives it is judged before anything is decoded.
bool RefuseScrapImage(int width, int height) {
  return width <= 0 || height <= 0 || width > kScrapMaxSide || height > kScrapMaxSide ||
         (long long)width * height > kMaxImportPixels;
}

// The decoded pixels recorded as a picture, a pixel a point; empty when it cannot be.
std::string DecodedToPicture(const DecodedImage& image) {
  const Rect bounds{0, 0, SInt16(image.height), SInt16(image.width)};
  GWorldPtr world = nullptr;
  if (NewGWorld(&world, 32, &bounds, nullptr, nullptr, 0) != noErr) return {};
  PixMapHandle pixels = GetGWorldPixMap(world);
  auto* base = reinterpret_cast<uint8_t*>(GetPixBaseAddr(pixels));
  const long rowBytes = GetPixRowBytes(pixels);
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x) {
      uint8_t* q = base + y * rowBytes + x * 4;
      q[0] = 0;
      std::copy_n(image.rgb.data() + (size_t(y) * size_t(image.width) + size_t(x)) * 3, 3, q + 1);
    }
  std::string bytes;
  {
    const WorldDrawing drawing(world);
    if (PicHandle picture = OpenPicture(&bounds)) {
      ClipRect(&bounds);
      CopyBits(pixels, world, &bounds, &bounds, srcCopy, nullptr);
      ClosePicture();
      const std::vector<uint8_t> made = PictureBytes(picture);
      bytes.assign(made.begin(), made.end());
      KillPicture(picture);
    }
  }
  DisposeGWorld(world);
  return bytes;
}

}  // namespace

std::string ForeignTextToScrap(std::string_view utf8) {
  std::string text = Utf8ToMacRoman(utf8);
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    out.push_back(text[i] == '\n' ? '\r' : text[i]);
  }
  return out;
}

std::optional<std::string> ForeignImageToScrap(std::string_view bytes) {
  DecodedImage image;
  if (bytes.empty() || DecodeImageBytes(bytes, RefuseScrapImage, &image) != ImageDecodeResult::ok)
    return std::nullopt;
  std::string picture = DecodedToPicture(image);
  if (picture.empty()) return std::nullopt;
  return picture;
}
