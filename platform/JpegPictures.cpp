/*
 * Turns pictures into JPEG handles and back, each way through a temporary 32-bit world. Going out,
 * the picture is drawn into the world, its pixels are read as RGB rows and encoded; coming in,
 * decoded rows fill a world that is then copied into a newly recorded picture. RefusePictureImage
 * sets the size limits for both ways: called directly on a picture's frame, and handed to the
 * decoder as its size check.
 */
#include "platform/JpegPictures.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "platform/GWorlds.h"
#include "platform/ImageFiles.h"
#include "platform/ImageToJpeg.h"
#include "platform/WorldDrawing.h"

namespace {

// The world's 32-bit pixels (pad, red, green, blue) as RGB rows.
void ReadWorld(GWorldPtr world, DecodedImage* image) {
  PixMapHandle pixels = GetGWorldPixMap(world);
  LockPixels(pixels);
  const auto* base = reinterpret_cast<const uint8_t*>(GetPixBaseAddr(pixels));
  const long rowBytes = GetPixRowBytes(pixels);
  image->rgb.resize(size_t(image->width) * size_t(image->height) * 3);
  uint8_t* to = image->rgb.data();
  for (int y = 0; y < image->height; ++y) {
    // Rows are stepped by rowBytes, not width * 4, since a world's rows may be padded; the RGB
    // side has no padding.
    const uint8_t* from = base + y * rowBytes;
    for (int x = 0; x < image->width; ++x, from += 4, to += 3) std::copy_n(from + 1, 3, to);
  }
  UnlockPixels(pixels);
}

void FillWorld(GWorldPtr world, const DecodedImage& image) {
  PixMapHandle pixels = GetGWorldPixMap(world);
  LockPixels(pixels);
  auto* base = reinterpret_cast<uint8_t*>(GetPixBaseAddr(pixels));
  const long rowBytes = GetPixRowBytes(pixels);
  const uint8_t* from = image.rgb.data();
  for (int y = 0; y < image.height; ++y) {
    uint8_t* to = base + y * rowBytes;
    for (int x = 0; x < image.width; ++x, from += 3, to += 4) {
      to[0] = 0;
      std::copy_n(from, 3, to + 1);
    }
  }
  UnlockPixels(pixels);
}

}  // namespace

Handle PictureToJPEGImage(PicHandle picture) {
  if (!picture || CheckPicture(picture) != noErr) return nullptr;
  Rect frame;
  QDGetPictureBounds(picture, &frame);
  DecodedImage image;
  image.width = frame.right - frame.left;
  image.height = frame.bottom - frame.top;
  // This comes before the casts to short below, which hold sides only up to 32767.
  if (RefusePictureImage(image.width, image.height)) return nullptr;
  const Rect bounds{0, 0, short(image.height), short(image.width)};
  GWorldPtr world = nullptr;
  if (NewGWorld(&world, 32, &bounds, nullptr, nullptr, 0) != noErr) return nullptr;
  DrawPictureOnWhite(world, picture, bounds);
  ReadWorld(world, &image);
  DisposeGWorld(world);
  std::string jpeg;
  if (!EncodeJpeg(image, kRecordPictureQuality, &jpeg)) return nullptr;
  Handle data = NewHandle(Size(jpeg.size()));
  if (!data) return nullptr;
  std::copy(jpeg.begin(), jpeg.end(), *data);
  return data;
}

PicHandle JPEGImageToPicture(Handle data) {
  if (!data || !*data || GetHandleSize(data) <= 0) return nullptr;
  // The decoder reads through a raw pointer into the block, so the handle stays locked until
  // decoding is done.
  HLock(data);
  DecodedImage image;
  const ImageDecodeResult decoded = DecodeImageBytes(
      std::string_view(*data, size_t(GetHandleSize(data))), &RefusePictureImage, &image);
  HUnlock(data);
  return decoded == ImageDecodeResult::ok ? DecodedImageToPicture(image) : nullptr;
}

bool RefusePictureImage(int width, int height) {
  // Both sides and area count: 32767 x 2048 is 67,106,816 pixels and passes the limit of
  // 67,108,864, while 32767 x 2049 is refused.
  return width <= 0 || height <= 0 || width > 32767 || height > 32767 ||
         (long long)width * height > kMaxImportPixels;
}

PicHandle DecodedImageToPicture(const DecodedImage& image) {
  // The sides must already fit a short, as those RefusePictureImage accepts do.
  const Rect bounds{0, 0, short(image.height), short(image.width)};
  GWorldPtr world = nullptr;
  if (NewGWorld(&world, 32, &bounds, nullptr, nullptr, 0) != noErr) return nullptr;
  FillWorld(world, image);
  PicHandle picture = nullptr;
  {
    // The inner block ends this object's life before the world it was built on is disposed.
    const WorldDrawing drawing(world);
    PixMapHandle pixels = GetGWorldPixMap(world);
    LockPixels(pixels);
    picture = OpenPicture(&bounds);
    if (picture) {
      ClipRect(&bounds);
      CopyBits(pixels, world, &bounds, &bounds, srcCopy, nullptr);
      ClosePicture();
    }
    UnlockPixels(pixels);
  }
  DisposeGWorld(world);
  return picture;
}
