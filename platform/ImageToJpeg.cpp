#include "platform/ImageToJpeg.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <gdk-pixbuf/gdk-pixbuf.h>
#include <jpeglib.h>

namespace {

constexpr size_t kDecodePiece = 4096;

// Refuses, before any pixel is decoded, an image whose size would take too much memory.
void OnSizePrepared(GdkPixbufLoader* loader, int width, int height, gpointer refused) {
  if (width <= 0 || height <= 0 || (long long)width * height > kMaxImportPixels) {
    *static_cast<bool*>(refused) = true;
    gdk_pixbuf_loader_set_size(loader, 0, 0);  // the loaders then allocate nothing
  }
}

// The bytes go to the loader in pieces, so that a refused size stops it before the loader
// allocates the whole image.
GdkPixbuf* Decode(std::string_view bytes) {
  GdkPixbufLoader* loader = gdk_pixbuf_loader_new();
  bool refused = false;
  g_signal_connect(loader, "size-prepared", G_CALLBACK(OnSizePrepared), &refused);
  bool ok = true;
  for (size_t at = 0; ok && !refused && at < bytes.size(); at += kDecodePiece) {
    std::string_view piece = bytes.substr(at, kDecodePiece);
    ok = gdk_pixbuf_loader_write(loader, reinterpret_cast<const guchar*>(piece.data()),
                                 piece.size(), nullptr);
  }
  ok = gdk_pixbuf_loader_close(loader, nullptr) && ok;
  GdkPixbuf* pixbuf = ok && !refused ? gdk_pixbuf_loader_get_pixbuf(loader) : nullptr;
  if (pixbuf) g_object_ref(pixbuf);
  g_object_unref(loader);
  return pixbuf;
}

// One row as RGB, alpha laid over white.
void RowOnWhite(const guchar* src, int width, int channels, unsigned char* out) {
  for (int x = 0; x < width; ++x, src += channels, out += 3) {
    unsigned alpha = channels == 4 ? src[3] : 255;
    for (int c = 0; c < 3; ++c)
      out[c] = (unsigned char)((src[c] * alpha + 255 * (255 - alpha)) / 255);
  }
}

struct JpegError {
  jpeg_error_mgr mgr;
  std::jmp_buf jump;
};

void OnJpegError(j_common_ptr info) {
  std::longjmp(reinterpret_cast<JpegError*>(info->err)->jump, 1);
}

bool Encode(GdkPixbuf* pixbuf, std::string* jpeg) {
  int width = gdk_pixbuf_get_width(pixbuf), height = gdk_pixbuf_get_height(pixbuf);
  int channels = gdk_pixbuf_get_n_channels(pixbuf), stride = gdk_pixbuf_get_rowstride(pixbuf);
  const guchar* pixels = gdk_pixbuf_read_pixels(pixbuf);
  std::vector<unsigned char> row(size_t(width) * 3);
  jpeg_compress_struct info{};
  JpegError error{};
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  info.err = jpeg_std_error(&error.mgr);
  error.mgr.error_exit = OnJpegError;
  if (setjmp(error.jump)) {
    jpeg_destroy_compress(&info);
    std::free(buffer);
    return false;
  }
  jpeg_create_compress(&info);
  jpeg_mem_dest(&info, &buffer, &size);
  info.image_width = JDIMENSION(width);
  info.image_height = JDIMENSION(height);
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, 90, TRUE);
  jpeg_start_compress(&info, TRUE);
  for (int y = 0; y < height; ++y) {
    RowOnWhite(pixels + size_t(y) * size_t(stride), width, channels, row.data());
    JSAMPROW rows[1] = {row.data()};
    jpeg_write_scanlines(&info, rows, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  jpeg->assign(reinterpret_cast<const char*>(buffer), size);
  std::free(buffer);
  return true;
}

}  // namespace

bool IsJpegData(std::string_view bytes) {
  return bytes.size() >= 3 && bytes.substr(0, 3) == std::string_view("\xFF\xD8\xFF", 3);
}

bool ImageToJpeg(std::string_view bytes, std::string* jpeg) {
  if (bytes.empty()) return false;
  GdkPixbuf* pixbuf = Decode(bytes);
  if (!pixbuf) return false;
  bool ok = gdk_pixbuf_get_bits_per_sample(pixbuf) == 8 && Encode(pixbuf, jpeg);
  g_object_unref(pixbuf);
  return ok;
}
