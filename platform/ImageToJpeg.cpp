/*
 * Re-encodes image bytes of a readable format as JPEG in memory. ImageToJpeg decodes them to RGB
 * under a pixel limit, then EncodeJpeg compresses the rows; the output string is written only on
 * success.
 */
#include "platform/ImageToJpeg.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "platform/ImageFiles.h"

#include <jpeglib.h>

namespace {

// Widened before multiplying, since 65536 x 65536 would overflow an int.
bool RefuseLarge(int width, int height) { return (long long)width * height > kMaxImportPixels; }

// mgr must stay the first member: OnJpegError casts the library's pointer to it back to the whole
// struct.
struct JpegError {
  jpeg_error_mgr mgr;
  std::jmp_buf jump;
};

void OnJpegError(j_common_ptr info) {
  std::longjmp(reinterpret_cast<JpegError*>(info->err)->jump, 1);
}

}  // namespace

bool EncodeJpeg(const DecodedImage& image, int quality, std::string* jpeg) {
  jpeg_compress_struct info{};
  JpegError error{};
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  info.err = jpeg_std_error(&error.mgr);
  // The library's default handler exits the process; this one jumps back to the setjmp below.
  error.mgr.error_exit = OnJpegError;
  if (setjmp(error.jump)) {
    jpeg_destroy_compress(&info);
    std::free(buffer);
    return false;
  }
  jpeg_create_compress(&info);
  jpeg_mem_dest(&info, &buffer, &size);
  info.image_width = JDIMENSION(image.width);
  info.image_height = JDIMENSION(image.height);
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  // The defaults depend on in_color_space, so it is set first, and they would overwrite a quality
  // chosen earlier.
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, quality, TRUE);
  jpeg_start_compress(&info, TRUE);
  for (int y = 0; y < image.height; ++y) {
    JSAMPROW rows[1] = {const_cast<JSAMPLE*>(image.rgb.data()) + size_t(y) * size_t(image.width) * 3};
    jpeg_write_scanlines(&info, rows, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  jpeg->assign(reinterpret_cast<const char*>(buffer), size);
  std::free(buffer);
  return true;
}

bool IsJpegData(std::string_view bytes) {
  return bytes.size() >= 3 && bytes.substr(0, 3) == std::string_view("\xFF\xD8\xFF", 3);
}

bool ImageToJpeg(std::string_view bytes, std::string* jpeg) {
  DecodedImage image;
  return DecodeImageBytes(bytes, RefuseLarge, &image) == ImageDecodeResult::ok &&
         EncodeJpeg(image, 90, jpeg);
}
