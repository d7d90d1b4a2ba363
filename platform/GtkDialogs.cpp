// The native dialogs of the GTK backend: messages, file and colour choosers.
#include <gtk/gtk.h>

#include "platform/GtkDialogParent.h"
#include "platform/GtkWindowSystem.h"
#include "platform/MacRoman.h"
#include "platform/NativeDialogs.h"
#include "platform/PortPrivate.h"

namespace {

// Ctrl+period and Ctrl+W answer item 2, as Escape does.
gboolean OnAlertKey(GtkWidget* dialog, GdkEventKey* e, gpointer) {
  bool command = e->state & GDK_CONTROL_MASK;
  if (command &&
      (e->keyval == GDK_KEY_period || e->keyval == GDK_KEY_w || e->keyval == GDK_KEY_W)) {
    gtk_dialog_response(GTK_DIALOG(dialog), GTK_RESPONSE_CANCEL);
    return true;
  }
  return false;
}

constexpr int kPreviewSide = 160;

// A file chooser with what FileDialogSpec asks beside it: the filter, the preview drawn through
// a port, and the extra area's buttons.
class GtkFileDialog : public FileDialogArea {
 public:
  explicit GtkFileDialog(const FileDialogSpec& spec) : spec_(spec) {
    bool save = spec.kind == FileDialogSpec::save;
    const char* action = !spec.action.empty() ? nullptr : save ? "_Save" : "_Open";
    std::string actionText = action ? action : MacRomanToUtf8(spec.action);
    // A chooser without a message is named after what it does, so that it can be told apart.
    std::string title = !spec.message.empty() ? MacRomanToUtf8(spec.message)
                        : save                ? "Save"
                                              : "Open";
    dialog_ = gtk_file_chooser_dialog_new(
        title.c_str(), nullptr, save ? GTK_FILE_CHOOSER_ACTION_SAVE : GTK_FILE_CHOOSER_ACTION_OPEN,
        "_Cancel", GTK_RESPONSE_CANCEL, actionText.c_str(), GTK_RESPONSE_ACCEPT, nullptr);
    PlaceOverProgramWindow(dialog_);
    chooser_ = GTK_FILE_CHOOSER(dialog_);
    gtk_dialog_set_default_response(GTK_DIALOG(dialog_), GTK_RESPONSE_ACCEPT);
    if (!spec.folder.empty()) gtk_file_chooser_set_current_folder(chooser_, spec.folder.c_str());
    if (save) {
      gtk_file_chooser_set_do_overwrite_confirmation(chooser_, true);
      gtk_file_chooser_set_current_name(chooser_, MacRomanToUtf8(spec.defaultName).c_str());
    }
    if (spec.filter) {
      GtkFileFilter* filter = gtk_file_filter_new();
      gtk_file_filter_add_custom(filter, GTK_FILE_FILTER_FILENAME, OnFilter, this, nullptr);
      gtk_file_chooser_set_filter(chooser_, filter);
    }
    if (spec.preview) {
      preview_ = gtk_image_new();
      gtk_widget_set_size_request(preview_, kPreviewSide, kPreviewSide);
      gtk_file_chooser_set_preview_widget(chooser_, preview_);
      g_signal_connect(chooser_, "update-preview", G_CALLBACK(OnUpdatePreview), this);
    }
    if (!spec.items.empty()) AddArea();
  }
  ~GtkFileDialog() override {
    gtk_widget_destroy(dialog_);
    while (gtk_events_pending()) gtk_main_iteration_do(false);
  }

  FileChoice Run() {
    if (spec_.onStart && !buttons_.empty()) spec_.onStart(*this);
    FileChoice choice;
    while (gtk_dialog_run(GTK_DIALOG(dialog_)) == GTK_RESPONSE_ACCEPT) {
      gchar* name = gtk_file_chooser_get_filename(chooser_);
      if (!name) break;
      choice.path = name;
      g_free(name);
      // GTK asked about the name as typed; a name changed to its type's ending is asked here.
      if (!FinalNameMayBeWritten(&choice.path)) continue;
      choice.good = true;
      std::error_code ec;
      choice.replacing =
          spec_.kind == FileDialogSpec::save && std::filesystem::exists(choice.path, ec);
      break;
    }
    return choice;
  }

  int Value(int item) override {
    GtkWidget* b = Button(item);
    return b && gtk_toggle_button_get_active(GTK_TOGGLE_BUTTON(b)) ? 1 : 0;
  }
  void SetValue(int item, int value) override {
    if (GtkWidget* b = Button(item)) {
      quiet_ = true;
      gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(b), value != 0);
      quiet_ = false;
    }
  }
  void SetEnabled(int item, bool enabled) override {
    if (GtkWidget* b = Button(item)) gtk_widget_set_sensitive(b, enabled);
  }
  void SetVisible(int item, bool visible) override {
    if (GtkWidget* b = Button(item)) gtk_widget_set_visible(b, visible);
  }
  std::string CurrentName() override {
    gchar* name = gtk_file_chooser_get_current_name(chooser_);
    std::string text = name ? Utf8ToMacRoman(name) : std::string();
    g_free(name);
    return text;
  }
  void SetCurrentName(const std::string& name) override {
    gtk_file_chooser_set_current_name(chooser_, MacRomanToUtf8(name).c_str());
  }

 private:
  GtkWidget* Button(int item) {
    return item >= 1 && size_t(item) <= buttons_.size() ? buttons_[size_t(item - 1)] : nullptr;
  }

  // The path given the dialog's final name: false when that file exists, is not the one GTK
  // already asked about, and the user keeps it.
  bool FinalNameMayBeWritten(std::filesystem::path* path) {
    if (!spec_.finalName) return true;
    const std::string typed = path->filename().string();
    const std::string named = MacRomanToUtf8(spec_.finalName(Utf8ToMacRoman(typed)));
    if (named == typed) return true;
    path->replace_filename(named);
    gtk_file_chooser_set_current_name(chooser_, named.c_str());
    std::error_code ec;
    return !std::filesystem::exists(*path, ec) || ReplaceConfirmed(named);
  }

  // GTK's own question, for a name GTK did not see.
  bool ReplaceConfirmed(const std::string& name) {
    GtkWidget* ask = gtk_message_dialog_new(
        GTK_WINDOW(dialog_), GtkDialogFlags(GTK_DIALOG_MODAL | GTK_DIALOG_DESTROY_WITH_PARENT),
        GTK_MESSAGE_QUESTION, GTK_BUTTONS_NONE,
        "A file named \u201c%s\u201d already exists.  Do you want to replace it?", name.c_str());
    gtk_window_set_title(GTK_WINDOW(ask), "Replace File");
    gtk_message_dialog_format_secondary_text(GTK_MESSAGE_DIALOG(ask),
                                             "Replacing it will overwrite its contents.");
    gtk_dialog_add_buttons(GTK_DIALOG(ask), "_Cancel", GTK_RESPONSE_CANCEL, "_Replace",
                           GTK_RESPONSE_ACCEPT, nullptr);
    gtk_dialog_set_default_response(GTK_DIALOG(ask), GTK_RESPONSE_CANCEL);
    const bool replace = gtk_dialog_run(GTK_DIALOG(ask)) == GTK_RESPONSE_ACCEPT;
    gtk_widget_destroy(ask);
    return replace;
  }

  // The radio buttons are one group: one of them is on.
  void AddArea() {
    GtkWidget* box = gtk_box_new(GTK_ORIENTATION_HORIZONTAL, 12);
    GtkRadioButton* group = nullptr;
    for (const FileDialogItem& item : spec_.items) {
      std::string text = MacRomanToUtf8(item.text);
      GtkWidget* b = item.kind == FileDialogItem::radio
                         ? gtk_radio_button_new_with_mnemonic_from_widget(group, text.c_str())
                         : gtk_check_button_new_with_mnemonic(text.c_str());
      if (item.kind == FileDialogItem::radio) group = GTK_RADIO_BUTTON(b);
      g_signal_connect(b, "toggled", G_CALLBACK(OnToggled), this);
      gtk_box_pack_start(GTK_BOX(box), b, false, false, 0);
      buttons_.push_back(b);
    }
    gtk_widget_show_all(box);
    gtk_file_chooser_set_extra_widget(chooser_, box);
  }

  static void OnToggled(GtkToggleButton* b, gpointer data) {
    auto* self = static_cast<GtkFileDialog*>(data);
    // A radio turned off by its neighbour's click is not a click of its own.
    if (self->quiet_ || (GTK_IS_RADIO_BUTTON(b) && !gtk_toggle_button_get_active(b))) return;
    for (size_t i = 0; i < self->buttons_.size(); ++i) {
      if (self->buttons_[i] != GTK_WIDGET(b)) continue;
      if (self->spec_.onClick) self->spec_.onClick(*self, int(i + 1));
    }
  }

  static gboolean OnFilter(const GtkFileFilterInfo* info, gpointer data) {
    auto* self = static_cast<GtkFileDialog*>(data);
    if (!info->filename) return false;
    std::error_code ec;
    if (std::filesystem::is_directory(info->filename, ec)) return true;
    return self->spec_.filter(info->filename);
  }

  static void OnUpdatePreview(GtkFileChooser* chooser, gpointer data) {
    auto* self = static_cast<GtkFileDialog*>(data);
    gchar* name = gtk_file_chooser_get_preview_filename(chooser);
    bool shown = false;
    std::error_code ec;
    if (name && std::filesystem::is_regular_file(name, ec)) shown = self->DrawPreview(name);
    g_free(name);
    gtk_file_chooser_set_preview_widget_active(chooser, shown);
  }

  bool DrawPreview(const std::filesystem::path& file) {
    cairo_surface_t* surface =
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, kPreviewSide, kPreviewSide);
    GrafPtr port = NewSurfacePort(surface);
    bool drawn = false;
    if (port) {
      GrafPtr saved;
      GetPort(&saved);
      SetPort(port);
      Rect box{0, 0, kPreviewSide, kPreviewSide};
      EraseRect(&box);
      drawn = spec_.preview(file, box);
      SetPort(saved);
      DisposePort(port);
    }
    cairo_surface_flush(surface);
    if (drawn) {
      GdkPixbuf* pixbuf = gdk_pixbuf_get_from_surface(surface, 0, 0, kPreviewSide, kPreviewSide);
      gtk_image_set_from_pixbuf(GTK_IMAGE(preview_), pixbuf);
      if (pixbuf) g_object_unref(pixbuf);
    }
    cairo_surface_destroy(surface);
    return drawn;
  }

  const FileDialogSpec& spec_;
  GtkWidget* dialog_ = nullptr;
  GtkFileChooser* chooser_ = nullptr;
  GtkWidget* preview_ = nullptr;
  std::vector<GtkWidget*> buttons_;
  bool quiet_ = false;
};

class GtkNativeDialogs : public NativeDialogs {
 public:
  FileChoice ChooseFileToOpen(const std::string& prompt,
                              const std::vector<std::string>& nameEndings) override {
    GtkWidget* dialog = gtk_file_chooser_dialog_new(
        MacRomanToUtf8(prompt).c_str(), nullptr, GTK_FILE_CHOOSER_ACTION_OPEN, "_Cancel",
        GTK_RESPONSE_CANCEL, "_Open", GTK_RESPONSE_ACCEPT, nullptr);
    if (!nameEndings.empty()) {
      GtkFileFilter* filter = gtk_file_filter_new();
      for (const auto& ending : nameEndings)
        gtk_file_filter_add_pattern(filter, ("*" + MacRomanToUtf8(ending)).c_str());
      gtk_file_chooser_set_filter(GTK_FILE_CHOOSER(dialog), filter);
    }
    return Run(dialog);
  }

  FileChoice ChooseFileToSave(const std::string& prompt, const std::string& defaultName) override {
    GtkWidget* dialog = gtk_file_chooser_dialog_new(
        MacRomanToUtf8(prompt).c_str(), nullptr, GTK_FILE_CHOOSER_ACTION_SAVE, "_Cancel",
        GTK_RESPONSE_CANCEL, "_Save", GTK_RESPONSE_ACCEPT, nullptr);
    gtk_file_chooser_set_do_overwrite_confirmation(GTK_FILE_CHOOSER(dialog), true);
    gtk_file_chooser_set_current_name(GTK_FILE_CHOOSER(dialog),
                                      MacRomanToUtf8(defaultName).c_str());
    return Run(dialog);
  }

  FileChoice RunFileDialog(const FileDialogSpec& spec) override {
    GtkFileDialog dialog(spec);
    return dialog.Run();
  }

  short ShowMessage(UInt16 kind, const std::string& text,
                    const std::vector<std::string>& buttons) override {
    GtkMessageType type = kind == kStopAlert      ? GTK_MESSAGE_ERROR
                          : kind == kCautionAlert ? GTK_MESSAGE_WARNING
                                                  : GTK_MESSAGE_INFO;
    GtkWidget* dialog = gtk_message_dialog_new(nullptr, GTK_DIALOG_MODAL, type, GTK_BUTTONS_NONE,
                                               "%s", MacRomanToUtf8(text).c_str());
    PlaceOverProgramWindow(dialog);
    // GTK puts the last button added at the right, where the default belongs.
    for (size_t i = buttons.size(); i-- > 0;)
      gtk_dialog_add_button(GTK_DIALOG(dialog), MacRomanToUtf8(buttons[i]).c_str(), int(i + 1));
    gtk_dialog_set_default_response(GTK_DIALOG(dialog), 1);
    g_signal_connect(dialog, "key-press-event", G_CALLBACK(OnAlertKey), nullptr);
    int response = gtk_dialog_run(GTK_DIALOG(dialog));
    gtk_widget_destroy(dialog);
    while (gtk_events_pending()) gtk_main_iteration_do(false);
    if (response >= 1 && response <= int(buttons.size())) return short(response);
    return buttons.size() >= 2 ? 2 : 1;  // Escape, Ctrl+period, Ctrl+W or the close box
  }

  std::optional<RGBColor> ChooseColor(const std::string& prompt, const RGBColor& initial) override {
    GtkWidget* dialog = gtk_color_chooser_dialog_new(MacRomanToUtf8(prompt).c_str(), nullptr);
    PlaceOverProgramWindow(dialog);
    GdkRGBA rgba{initial.red / 65535.0, initial.green / 65535.0, initial.blue / 65535.0, 1.0};
    gtk_color_chooser_set_rgba(GTK_COLOR_CHOOSER(dialog), &rgba);
    std::optional<RGBColor> chosen;
    if (gtk_dialog_run(GTK_DIALOG(dialog)) == GTK_RESPONSE_OK) {
      gtk_color_chooser_get_rgba(GTK_COLOR_CHOOSER(dialog), &rgba);
      chosen = RGBColor{UInt16(rgba.red * 65535 + 0.5), UInt16(rgba.green * 65535 + 0.5),
                        UInt16(rgba.blue * 65535 + 0.5)};
    }
    gtk_widget_destroy(dialog);
    while (gtk_events_pending()) gtk_main_iteration_do(false);
    return chosen;
  }

 private:
  static FileChoice Run(GtkWidget* dialog) {
    PlaceOverProgramWindow(dialog);
    FileChoice choice;
    if (gtk_dialog_run(GTK_DIALOG(dialog)) == GTK_RESPONSE_ACCEPT) {
      if (gchar* name = gtk_file_chooser_get_filename(GTK_FILE_CHOOSER(dialog))) {
        choice = {true, name};
        g_free(name);
      }
    }
    gtk_widget_destroy(dialog);
    while (gtk_events_pending()) gtk_main_iteration_do(false);
    return choice;
  }
};

}  // namespace

void InstallGtkDialogs() { UseNativeDialogs(std::make_unique<GtkNativeDialogs>()); }
