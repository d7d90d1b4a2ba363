// The native dialogs of the GTK backend: messages, file and colour choosers.
#include <gtk/gtk.h>

#include "platform/GtkWindowSystem.h"
#include "platform/MacRoman.h"
#include "platform/NativeDialogs.h"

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

  short ShowMessage(UInt16 kind, const std::string& text,
                    const std::vector<std::string>& buttons) override {
    GtkMessageType type = kind == kStopAlert      ? GTK_MESSAGE_ERROR
                          : kind == kCautionAlert ? GTK_MESSAGE_WARNING
                                                  : GTK_MESSAGE_INFO;
    GtkWidget* dialog = gtk_message_dialog_new(nullptr, GTK_DIALOG_MODAL, type, GTK_BUTTONS_NONE,
                                               "%s", MacRomanToUtf8(text).c_str());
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
