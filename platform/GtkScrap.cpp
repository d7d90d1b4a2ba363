// The system clipboard over GTK's CLIPBOARD selection. The program's own flavours are served
// from memory while it owns the selection: 'TEXT' as UTF-8 text, 'PICT' as an image that GTK
// offers as image/png and the other formats its pixbuf savers write. What another program put
// there is read on demand: text into Mac Roman, any image gdk-pixbuf reads into a picture of its
// pixels, a point a pixel, refused unread when its header gives more pixels than an imported
// picture may have.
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
#include "platform/ScrapImport.h"
#include "platform/WorldDrawing.h"

namespace {

enum : guint { kScrapTextInfo = 1, kScrapImageInfo = 2 };

// Mac Roman with carriage returns, and UTF-8 with line feeds.
std::string ScrapTextToUtf8(std::string text) {
  std::replace(text.begin(), text.end(), '\r', '\n');
  return MacRomanToUtf8(text);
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
    DrawPictureOnWhite(world, picture, bounds);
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

class GtkScrap : public ScrapBackend {
 public:
  GtkScrap() : clipboard_(gtk_clipboard_get(GDK_SELECTION_CLIPBOARD)) {
    g_signal_connect(clipboard_, "owner-change", G_CALLBACK(OwnerChanged), this);
  }

  ~GtkScrap() override {
    if (clearing_) g_source_remove(clearing_);
  }

  void Clear() override {
    own_.clear();
    // The selection is given up at the next idle moment, unless a flavour comes first: an
    // export clears and puts at once, and a program that asks in between must still find the
    // selection owned.
    if (owner_ && !clearing_) clearing_ = g_idle_add(ClearIfEmpty, this);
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
      std::string converted = ForeignTextToScrap(text);
      g_free(text);
      return converted;
    }
    if (type != kScrapFlavorTypePicture) return std::nullopt;
    return ForeignImageToScrap(ForeignImageBytes());
  }

  SInt16 Count() override {
    if (owner_) return SInt16(own_.size());
    return SInt16(gtk_clipboard_wait_is_text_available(clipboard_) +
                  gtk_clipboard_wait_is_image_available(clipboard_));
  }

  UInt32 ChangeCount() override { return changes_; }
  // Another program's copy is seen (owner-change) only where the display reports it.
  bool NotifiesChanges() const override {
    return owner_ || gdk_display_supports_selection_notification(gdk_display_get_default());
  }

 private:
  // Another program's image in the first format offered, PNG first; empty when it offers none.
  std::string ForeignImageBytes() {
    GdkAtom* targets = nullptr;
    gint count = 0;
    if (!gtk_clipboard_wait_for_targets(clipboard_, &targets, &count)) return {};
    GdkAtom chosen = GDK_NONE;
    for (gint i = 0; i < count; ++i) {
      gchar* name = gdk_atom_name(targets[i]);
      const std::string type = name ? name : "";
      g_free(name);
      if (type == "image/png") {
        chosen = targets[i];
        break;
      }
      if (chosen == GDK_NONE && type.rfind("image/", 0) == 0) chosen = targets[i];
    }
    g_free(targets);
    if (chosen == GDK_NONE) return {};
    GtkSelectionData* data = gtk_clipboard_wait_for_contents(clipboard_, chosen);
    if (!data) return {};
    const gint length = gtk_selection_data_get_length(data);
    std::string bytes;
    if (length > 0)
      bytes.assign(reinterpret_cast<const char*>(gtk_selection_data_get_data(data)),
                   size_t(length));
    gtk_selection_data_free(data);
    return bytes;
  }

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

  static gboolean ClearIfEmpty(gpointer self) {
    auto* scrap = static_cast<GtkScrap*>(self);
    scrap->clearing_ = 0;
    if (scrap->owner_ && scrap->own_.empty()) gtk_clipboard_clear(scrap->clipboard_);
    return G_SOURCE_REMOVE;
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
  guint clearing_ = 0;  // the idle source that gives the selection up
  UInt32 changes_ = 0;
};

}  // namespace

void InstallGtkScrap() { UseScrapBackend(std::make_unique<GtkScrap>()); }
