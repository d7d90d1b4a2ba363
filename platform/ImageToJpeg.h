// Pictures that come in from outside as other image files (PNG, GIF, TIFF, BMP) become JPEG,
// the one form the program keeps record pictures in.
#pragma once
#include <string>
#include <string_view>

struct DecodedImage;

// Whether the bytes begin as a JPEG file does (FF D8 FF).
bool IsJpegData(std::string_view bytes);
// Decodes any image the platform reads and writes it as a JPEG (transparent pixels on white).
// False, with *jpeg unchanged, for bytes that are no readable image or an image of more than
// kMaxImportPixels pixels.
bool ImageToJpeg(std::string_view bytes, std::string* jpeg);

constexpr long long kMaxImportPixels = 64LL * 1024 * 1024;
// Encodes 8-bit RGB rows as a JPEG at a quality of 1 to 100; false when libjpeg fails.
bool EncodeJpeg(const DecodedImage& image, int quality, std::string* jpeg);
