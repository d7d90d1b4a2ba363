#include "support/StandInPicImport.h"

#include "foundation/UZorGWorld.h"
#include "frames/EPSPostScript.h"
#include "frames/PictureImport.h"
#include "platform/PixMaps.h"
#include "platform/PngIO.h"

namespace testsupport {

namespace {

// Each pixel over white, into a world that is recorded as a picture.
PicHandle PngPicture(const std::string& path) {
  PixelImage image;
  if (ReadPng(path, &image) != noErr || image.width <= 0 || image.height <= 0 ||
      long(image.width) * image.height > kMaxStandInPixels || image.width > 32767 ||
      image.height > 32767)
    return nullptr;
  const Rect bounds{0, 0, short(image.height), short(image.width)};
  GWorldPtr world = UZorGWorld::ZorNewGWorld(bounds, 32, 0, nullptr, nullptr);
  if (!world) return nullptr;
  PixMapHandle pixels = GetGWorldPixMap(world);
  LockPixels(pixels);
  auto* base = reinterpret_cast<uint8_t*>(GetPixBaseAddr(pixels));
  const long rowBytes = GetPixRowBytes(pixels);
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      const uint32_t argb = image.at(x, y);
      const uint32_t alpha = argb >> 24;
      uint8_t* pixel = base + y * rowBytes + x * 4;
      pixel[0] = 0;
      for (int c = 0; c < 3; ++c) {
        const uint32_t channel = (argb >> (16 - 8 * c)) & 0xFF;
        pixel[1 + c] = uint8_t((channel * alpha + 255 * (255 - alpha)) / 255);
      }
    }
  }
  UnlockPixels(pixels);
  PicHandle picture = UZorGWorld::Convert2Pict();
  UZorGWorld::DeleteGWorld(world);
  return picture;
}

bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

}  // namespace

PicHandle StandInPicImport(const FSSpec& file, OSType type) {
  const std::string path = FSSpecToPath(file).string();
  if (type == FourCC("EPSF")) return EPSImport(file);
  if (EndsWith(path, ".png")) return PngPicture(path);
  PicHandle picture = nullptr;
  return ReadPictFile(path, &picture) == noErr ? picture : nullptr;
}

void InstallStandInPicImport() { SetPicImport(&StandInPicImport); }

}  // namespace testsupport
