// The system clipboard over GTK's CLIPBOARD selection. The program's own flavours are served
// from memory while it owns the selection: 'TEXT' as UTF-8 text, 'PICT' as an image that GTK
// offers as image/png and the other formats its pixbuf savers write. What another program put
// there is read on demand: text into Mac Roman, any image gdk-pixbuf reads into a picture of its
// pixels, a point a pixel.
#include "platform/GtkScrap.h"

#include <gtk/gtk.h>

#include <algorithm>
#include <string>

#include "platform/GWorlds.h"
#include "platform/MacRoman.h"
#include "platform/Pictures.h"
#include "platform/PixMaps.h"
#include "platform/QuickDraw.h"
#include "platform/Scrap.h"

namespace {

enum : guint { kScrapTextInfo = 1, kScrapImageInfo = 2 };
constexpr int kScrapMaxSide = 32767;

// Mac Roman with carriage returns, and UTF-8 with line feeds.
std::string ScrapTextToUtf8(std::string text) {
  std::replace(text.begin(), text.end(), '\r', '\n');
  return MacRomanToUtf8(text);
}

std::string ScrapTextFromUtf8(const char* utf8) {
  std::string text = Utf8ToMacRoman(utf8);
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    out.push_back(text[i] == '\n' ? '\r' : text[i]);
  }
  return out;
}

// The picture drawn on white into a new pixbuf of its frame's size; null when it cannot be.
GdkPixbuf* PictureToPixbuf(const std::string& bytes) {
  PicHandle picture = nullptr;
  if (NewPictureFromBytes(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), &picture) !=
      noErr)
    return nullptr;
  Rect frame;
  QDGetPictureBounds(picture, &frame);
  const int width = frame.right - frame.left, height = frame.bottom - frame.top;
  GdkPixbuf* pixbuf = nullptr;
  GWorldPtr world = nullptr;
  const Rect bounds{0, 0, SInt16(height), SInt16(width)};
  if (width > 0 && height > 0 && NewGWorld(&world, 32, &bounds, nullptr, nullptr, 0) == noErr) {
    CGrafPtr savedPort;
    GDHandle savedDevice;
    GetGWorld(&savedPort, &savedDevice);
    SetGWorld(world, nullptr);
    ForeColor(blackColor);
    BackColor(whiteColor);
    EraseRect(&bounds);
    DrawPicture(picture, &bounds);
    SetGWorld(savedPort, savedDevice);
    PixMapHandle pixels = GetGWorldPixMap(world);
    const auto* base = reinterpret_cast<const uint8_t*>(GetPixBaseAddr(pixels));
    const long rowBytes = GetPixRowBytes(pixels);
    pixbuf = gdk_pixbuf_new(GDK_COLORSPACE_RGB, FALSE, 8, width, height);
    const int stride = gdk_pixbuf_get_rowstride(pixbuf);
    guchar* to = gdk_pixbuf_get_pixels(pixbuf);
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x)
        std::copy_n(base + y * rowBytes + x * 4 + 1, 3, to + y * stride + x * 3);
    DisposeGWorld(world);
  }
  KillPicture(picture);
  return pixbuf;
}

// The pixbuf's pixels recorded as a picture; empty when it cannot be.
std::string PixbufToPicture(GdkPixbuf* pixbuf) {
  const int width = gdk_pixbuf_get_width(pixbuf), height = gdk_pixbuf_get_height(pixbuf);
  if (width <= 0 || height <= 0 || width > kScrapMaxSide || height > kScrapMaxSide) return {};
  const int channels = gdk_pixbuf_get_n_channels(pixbuf);
  const bool alpha = gdk_pixbuf_get_has_alpha(pixbuf);
  const int stride = gdk_pixbuf_get_rowstride(pixbuf);
  const guchar* from = gdk_pixbuf_read_pixels(pixbuf);
  const Rect bounds{0, 0, SInt16(height), SInt16(width)};
  GWorldPtr world = nullptr;
  if (NewGWorld(&world, 32, &bounds, nullptr, nullptr, 0) != noErr) return {};
  PixMapHandle pixels = GetGWorldPixMap(world);
  auto* base = reinterpret_cast<uint8_t*>(GetPixBaseAddr(pixels));
  const long rowBytes = GetPixRowBytes(pixels);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const guchar* p = from + y * stride + x * channels;
      uint8_t* q = base + y * rowBytes + x * 4;
      // Transparent pixels are laid over white.
      const int a = alpha ? p[3] : 255;
      q[0] = 0;
      for (int c = 0; c < 3; ++c) q[1 + c] = uint8_t((p[c] * a + 255 * (255 - a)) / 255);
    }
  CGrafPtr savedPort;
  GDHandle savedDevice;
  GetGWorld(&savedPort, &savedDevice);
  SetGWorld(world, nullptr);
  ForeColor(blackColor);
  BackColor(whiteColor);
  PicHandle picture = OpenPicture(&bounds);
  std::string bytes;
  if (picture) {
    ClipRect(&bounds);
    CopyBits(pixels, world, &bounds, &bounds, srcCopy, nullptr);
    ClosePicture();
    const std::vector<uint8_t> made = PictureBytes(picture);
    bytes.assign(made.begin(), made.end());
    KillPicture(picture);
  }
  SetGWorld(savedPort, savedDevice);
  DisposeGWorld(world);
  return bytes;
}

class GtkScrap : public ScrapBackend {
 public:
  GtkScrap() : clipboard_(gtk_clipboard_get(GDK_SELECTION_CLIPBOARD)) {
    g_signal_connect(clipboard_, "owner-change", G_CALLBACK(OwnerChanged), this);
  }

  void Clear() override {
    own_.clear();
    if (owner_) gtk_clipboard_clear(clipboard_);
    ++changes_;
  }

  void Put(OSType type, std::string bytes) override {
    own_[type] = std::move(bytes);
    Offer();
    ++changes_;
  }

  std::optional<std::string> Get(OSType type) override {
    if (owner_) {
      auto it = own_.find(type);
      if (it == own_.end()) return std::nullopt;
      return it->second;
    }
    if (type == kScrapFlavorTypeText) {
      gchar* text = gtk_clipboard_wait_for_text(clipboard_);
      if (!text) return std::nullopt;
      std::string converted = ScrapTextFromUtf8(text);
      g_free(text);
      return converted;
    }
    if (type != kScrapFlavorTypePicture) return std::nullopt;
    GdkPixbuf* image = gtk_clipboard_wait_for_image(clipboard_);
    if (!image) return std::nullopt;
    std::string picture = PixbufToPicture(image);
    g_object_unref(image);
    if (picture.empty()) return std::nullopt;
    return picture;
  }

  SInt16 Count() override {
    if (owner_) return SInt16(own_.size());
    return SInt16(Get(kScrapFlavorTypeText).has_value() + Get(kScrapFlavorTypePicture).has_value());
  }

  UInt32 ChangeCount() override { return changes_; }

 private:
  // Takes the selection with a target for each flavour held.
  void Offer() {
    GtkTargetList* list = gtk_target_list_new(nullptr, 0);
    if (own_.count(kScrapFlavorTypeText)) gtk_target_list_add_text_targets(list, kScrapTextInfo);
    if (own_.count(kScrapFlavorTypePicture))
      gtk_target_list_add_image_targets(list, kScrapImageInfo, TRUE);
    gint count = 0;
    GtkTargetEntry* targets = gtk_target_table_new_from_list(list, &count);
    offering_ = true;
    owner_ = gtk_clipboard_set_with_data(clipboard_, targets, guint(count), Serve, Lost, this);
    offering_ = false;
    if (owner_) gtk_clipboard_set_can_store(clipboard_, nullptr, 0);
    gtk_target_table_free(targets, count);
    gtk_target_list_unref(list);
  }

  static void Serve(GtkClipboard*, GtkSelectionData* data, guint info, gpointer self) {
    auto* scrap = static_cast<GtkScrap*>(self);
    if (info == kScrapTextInfo) {
      const std::string utf8 = ScrapTextToUtf8(scrap->own_[kScrapFlavorTypeText]);
      gtk_selection_data_set_text(data, utf8.c_str(), gint(utf8.size()));
    } else if (info == kScrapImageInfo) {
      if (GdkPixbuf* image = PictureToPixbuf(scrap->own_[kScrapFlavorTypePicture])) {
        gtk_selection_data_set_pixbuf(data, image);
        g_object_unref(image);
      }
    }
  }

  // Another owner took the selection (our own re-offer does not count).
  static void Lost(GtkClipboard*, gpointer self) {
    auto* scrap = static_cast<GtkScrap*>(self);
    if (scrap->offering_) return;
    scrap->owner_ = false;
    scrap->own_.clear();
    ++scrap->changes_;
  }

  static void OwnerChanged(GtkClipboard*, GdkEvent*, gpointer self) {
    auto* scrap = static_cast<GtkScrap*>(self);
    if (!scrap->owner_) ++scrap->changes_;
  }

  GtkClipboard* clipboard_;
  std::map<OSType, std::string> own_;
  bool owner_ = false;
  bool offering_ = false;
  UInt32 changes_ = 0;
};

}  // namespace

void InstallGtkScrap() { UseScrapBackend(std::make_unique<GtkScrap>()); }
