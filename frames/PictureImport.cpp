#include "frames/PictureImport.h"

#include <algorithm>
#include <string_view>

#include "foundation/UZorGWorld.h"
#include "platform/ImageFiles.h"
#include "platform/ImageToJpeg.h"
#include "platform/Memory.h"
#include "platform/PixMaps.h"

namespace {

PicImportFunction gImport = nullptr;
JPEGPictureFunction gJPEGToPicture = nullptr;

bool RefuseImportSize(int width, int height) {
  return width <= 0 || height <= 0 || width > 32767 || height > 32767 ||
         (long long)width * height > kMaxImportPixels;
}

// The decoded pixels recorded as a picture, a pixel a point.
PicHandle DecodedPicture(const DecodedImage& image) {
  const Rect bounds{0, 0, short(image.height), short(image.width)};
  GWorldPtr world = UZorGWorld::ZorNewGWorld(bounds, 32, 0, nullptr, nullptr);
  if (!world) return nullptr;
  PixMapHandle pixels = GetGWorldPixMap(world);
  LockPixels(pixels);
  auto* base = reinterpret_cast<uint8_t*>(GetPixBaseAddr(pixels));
  const long rowBytes = GetPixRowBytes(pixels);
  for (int y = 0; y < image.height; ++y) {
    const uint8_t* from = image.rgb.data() + size_t(y) * size_t(image.width) * 3;
    uint8_t* to = base + y * rowBytes;
    for (int x = 0; x < image.width; ++x, from += 3, to += 4) {
      to[0] = 0;
      std::copy_n(from, 3, to + 1);
    }
  }
  UnlockPixels(pixels);
  PicHandle picture = UZorGWorld::Convert2Pict();
  UZorGWorld::DeleteGWorld(world);
  return picture;
}

PicHandle DecodeJPEGPicture(Handle jpeg) {
  const std::string_view bytes(*jpeg, size_t(GetHandleSize(jpeg)));
  DecodedImage image;
  if (DecodeImageBytes(bytes, &RefuseImportSize, &image) != ImageDecodeResult::ok) return nullptr;
  return DecodedPicture(image);
}

}  // namespace

void SetPicImport(PicImportFunction import) { gImport = import; }

PicHandle PicImport(const FSSpec& file, OSType type) {
  return gImport ? gImport(file, type) : nullptr;
}

void SetJPEGImageToPicture(JPEGPictureFunction convert) { gJPEGToPicture = convert; }

PicHandle JPEGImageToPicture(Handle jpeg) {
  if (!jpeg || !*jpeg || GetHandleSize(jpeg) <= 0) return nullptr;
  return gJPEGToPicture ? gJPEGToPicture(jpeg) : DecodeJPEGPicture(jpeg);
}
