// Kept out of the folder's unity build: Xlib's names (Cursor, Window, None, Status) would meet
// the platform's own.
#include "platform/GtkFrameExtents.h"

#include <gdk/gdkx.h>

bool AskFrameExtents(GtkWidget* toplevel, Rect* frame) {
  GdkDisplay* display = gtk_widget_get_display(toplevel);
  if (!GDK_IS_X11_DISPLAY(display)) return false;
  GdkScreen* screen = gtk_widget_get_screen(toplevel);
  if (!gdk_x11_screen_supports_net_wm_hint(
          screen, gdk_atom_intern_static_string("_NET_REQUEST_FRAME_EXTENTS")))
    return false;
  gtk_widget_realize(toplevel);
  GdkWindow* window = gtk_widget_get_window(toplevel);
  if (!window) return false;
  Display* x = GDK_DISPLAY_XDISPLAY(display);
  const Window id = GDK_WINDOW_XID(window);
  XEvent request{};
  request.xclient.type = ClientMessage;
  request.xclient.window = id;
  request.xclient.message_type =
      gdk_x11_get_xatom_by_name_for_display(display, "_NET_REQUEST_FRAME_EXTENTS");
  request.xclient.format = 32;
  XSendEvent(x, GDK_WINDOW_XID(gdk_screen_get_root_window(screen)), False,
             SubstructureNotifyMask | SubstructureRedirectMask, &request);
  XFlush(x);
  const Atom extents = gdk_x11_get_xatom_by_name_for_display(display, "_NET_FRAME_EXTENTS");
  const Atom cardinal = gdk_x11_get_xatom_by_name_for_display(display, "CARDINAL");
  // The window manager answers at once when it answers at all.
  const gint64 deadline = g_get_monotonic_time() + 500 * 1000;
  do {
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    const bool read = XGetWindowProperty(x, id, extents, 0, 4, False, cardinal, &type, &format,
                                         &count, &after, &data) == Success;
    const bool answered = read && type == cardinal && format == 32 && count == 4;
    if (answered) {
      const long* v = reinterpret_cast<const long*>(data);  // left, right, top, bottom
      *frame = Rect{SInt16(v[2]), SInt16(v[0]), SInt16(v[3]), SInt16(v[1])};
    }
    if (data) XFree(data);
    if (answered) return true;
    g_usleep(2000);
  } while (g_get_monotonic_time() < deadline);
  return false;
}
