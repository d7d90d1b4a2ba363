#include "platform/ImageFiles.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>

#include <gdk-pixbuf/gdk-pixbuf.h>

namespace {

constexpr size_t kDecodePiece = 4096;

struct SizeCheck {
  ImageSizeLimit refuse;
  bool refused = false;
  int rowsDone = 0;  // the lowest row the loader has decoded so far, plus one
};

// Refuses, before any pixel is decoded, an image whose size the caller will not take.
void OnSizePrepared(GdkPixbufLoader* loader, int width, int height, gpointer data) {
  auto* check = static_cast<SizeCheck*>(data);
  if (width <= 0 || height <= 0 || check->refuse(width, height)) {
    check->refused = true;
    gdk_pixbuf_loader_set_size(loader, 0, 0);  // the loaders then allocate nothing
  }
}

// A truncated file leaves its last rows undecoded, and some loaders do not call that an error.
void OnAreaUpdated(GdkPixbufLoader*, int, int y, int, int height, gpointer data) {
  auto* check = static_cast<SizeCheck*>(data);
  check->rowsDone = std::max(check->rowsDone, y + height);
}

// The resolution a loader found ("x-dpi", "y-dpi"), else 72.
double Resolution(GdkPixbuf* pixbuf, const char* key) {
  const gchar* value = gdk_pixbuf_get_option(pixbuf, key);
  double dpi = value ? std::atof(value) : 0;
  return dpi > 0 && dpi < 65536 ? dpi : 72;
}

// One row as RGB, alpha laid over white.
void RowOnWhite(const guchar* src, int width, int channels, uint8_t* out) {
  for (int x = 0; x < width; ++x, src += channels, out += 3) {
    unsigned alpha = channels == 4 ? src[3] : 255;
    for (int c = 0; c < 3; ++c) out[c] = uint8_t((src[c] * alpha + 255 * (255 - alpha)) / 255);
  }
}

void Unpack(GdkPixbuf* pixbuf, DecodedImage* image) {
  image->width = gdk_pixbuf_get_width(pixbuf);
  image->height = gdk_pixbuf_get_height(pixbuf);
  image->hRes = Resolution(pixbuf, "x-dpi");
  image->vRes = Resolution(pixbuf, "y-dpi");
  int channels = gdk_pixbuf_get_n_channels(pixbuf), stride = gdk_pixbuf_get_rowstride(pixbuf);
  const guchar* pixels = gdk_pixbuf_read_pixels(pixbuf);
  size_t row = size_t(image->width) * 3;
  image->rgb.assign(row * size_t(image->height), 0);
  for (int y = 0; y < image->height; ++y)
    RowOnWhite(pixels + size_t(y) * size_t(stride), image->width, channels,
               image->rgb.data() + size_t(y) * row);
}

}  // namespace

bool ImageFileSize(const std::string& path, int* width, int* height) {
  return gdk_pixbuf_get_file_info(path.c_str(), width, height) != nullptr;
}

namespace {

// The bytes go to the loader in pieces, as `next` gives them (false at the end), so that a
// refused size stops it before the loader allocates the whole image.
template <typename NextPiece>
ImageDecodeResult Decode(NextPiece next, ImageSizeLimit refuse, DecodedImage* image) {
  GdkPixbufLoader* loader = gdk_pixbuf_loader_new();
  SizeCheck check{refuse};
  g_signal_connect(loader, "size-prepared", G_CALLBACK(OnSizePrepared), &check);
  g_signal_connect(loader, "area-updated", G_CALLBACK(OnAreaUpdated), &check);
  bool ok = true, any = false;
  std::string_view piece;
  while (ok && !check.refused && next(&piece)) {
    any = true;
    ok = gdk_pixbuf_loader_write(loader, reinterpret_cast<const guchar*>(piece.data()),
                                 piece.size(), nullptr);
  }
  ok = gdk_pixbuf_loader_close(loader, nullptr) && ok && any;
  GdkPixbuf* pixbuf = ok && !check.refused ? gdk_pixbuf_loader_get_pixbuf(loader) : nullptr;
  ok = pixbuf && gdk_pixbuf_get_bits_per_sample(pixbuf) == 8 &&
       gdk_pixbuf_get_colorspace(pixbuf) == GDK_COLORSPACE_RGB &&
       check.rowsDone >= gdk_pixbuf_get_height(pixbuf);
  if (ok) Unpack(pixbuf, image);
  g_object_unref(loader);
  if (check.refused) return ImageDecodeResult::tooLarge;
  return ok ? ImageDecodeResult::ok : ImageDecodeResult::unreadable;
}

}  // namespace

ImageDecodeResult DecodeImageBytes(std::string_view bytes, ImageSizeLimit refuse,
                                   DecodedImage* image) {
  size_t at = 0;
  auto next = [&](std::string_view* piece) {
    if (at >= bytes.size()) return false;
    *piece = bytes.substr(at, kDecodePiece);
    at += piece->size();
    return true;
  };
  return Decode(next, refuse, image);
}

ImageDecodeResult DecodeImageFile(const std::string& path, ImageSizeLimit refuse,
                                  DecodedImage* image) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return ImageDecodeResult::unreadable;
  char buffer[kDecodePiece];
  auto next = [&](std::string_view* piece) {
    in.read(buffer, sizeof buffer);
    *piece = std::string_view(buffer, size_t(in.gcount()));
    return !piece->empty();
  };
  return Decode(next, refuse, image);
}

void ImageLoaderVersion(int* major, int* minor, int* micro) {
  *major = int(gdk_pixbuf_major_version);
  *minor = int(gdk_pixbuf_minor_version);
  *micro = int(gdk_pixbuf_micro_version);
}
