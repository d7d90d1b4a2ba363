// bare_gtk_window: the smallest GTK 3 program that looks like the main window at start: one
// window 1024 pixels wide holding a menu bar with the program's menu titles over a drawing
// area, 728 pixels high in all. It quits once the area's first frame is drawn, so its run
// costs what the toolkit's own start costs (startup_bench compares the program with it). GTK
// starts as the program starts it: without GDK's OpenGL probe unless GDK_GL is set.
#include <gtk/gtk.h>

#include <initializer_list>

namespace {

constexpr int kWidth = 1024, kHeight = 728;

gboolean QuitAfterDraw(GtkWidget*, cairo_t* cr, gpointer) {
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  gtk_main_quit();
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  const bool ours = g_getenv("GDK_GL") == nullptr;
  if (ours) g_setenv("GDK_GL", "disable", TRUE);
  const bool started = gtk_init_check(&argc, &argv);
  if (ours) g_unsetenv("GDK_GL");
  if (!started) return 1;
  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_title(GTK_WINDOW(window), "Moravella Labels");
  GtkWidget* box = gtk_box_new(GTK_ORIENTATION_VERTICAL, 0);
  gtk_container_add(GTK_CONTAINER(window), box);
  GtkWidget* bar = gtk_menu_bar_new();
  for (const char* title :
       {"Moravella Labels", "File", "Edit", "Text", "Object", "View", "Window", "Help"}) {
    GtkWidget* item = gtk_menu_item_new_with_label(title);
    gtk_menu_item_set_submenu(GTK_MENU_ITEM(item), gtk_menu_new());
    gtk_menu_shell_append(GTK_MENU_SHELL(bar), item);
  }
  gtk_box_pack_start(GTK_BOX(box), bar, false, false, 0);
  int barHeight = 0;
  gtk_widget_get_preferred_height(bar, nullptr, &barHeight);
  GtkWidget* area = gtk_drawing_area_new();
  gtk_widget_set_size_request(area, kWidth, kHeight - barHeight);
  gtk_box_pack_start(GTK_BOX(box), area, true, true, 0);
  g_signal_connect(area, "draw", G_CALLBACK(QuitAfterDraw), nullptr);
  g_signal_connect(window, "destroy", G_CALLBACK(gtk_main_quit), nullptr);
  gtk_window_move(GTK_WINDOW(window), 0, 0);
  gtk_widget_show_all(window);
  gtk_main();
  return 0;
}
