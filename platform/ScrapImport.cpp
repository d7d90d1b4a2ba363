/*
 * Turns foreign text into Mac Roman before mapping its line ends byte by byte, and foreign images
 * into a temporary picture whose bytes are copied out.
 */
#include "platform/ScrapImport.h"

#include <vector>

#include "platform/ImageFiles.h"
#include "platform/JpegPictures.h"
#include "platform/MacRoman.h"
#include "platform/Pictures.h"

std::string ForeignTextToScrap(std::string_view utf8) {
  std::string text = Utf8ToMacRoman(utf8);
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    // Drops the CR of a CR LF pair, since its LF becomes the CR: "a\r\nb" gives "a\rb", and a lone
    // CR stays.
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    out.push_back(text[i] == '\n' ? '\r' : text[i]);
  }
  return out;
}

std::optional<std::string> ForeignImageToScrap(std::string_view bytes) {
  DecodedImage image;
  if (bytes.empty() || DecodeImageBytes(bytes, RefusePictureImage, &image) != ImageDecodeResult::ok)
    return std::nullopt;
  PicHandle picture = DecodedImageToPicture(image);
  if (!picture) return std::nullopt;
  const std::vector<uint8_t> made = PictureBytes(picture);
  // The bytes are already copied, so the picture is disposed of before either return below.
  KillPicture(picture);
  if (made.empty()) return std::nullopt;
  return std::string(made.begin(), made.end());
}
