// What the window manager will frame a window with, asked before the window first shows.
#pragma once
#include <gtk/gtk.h>

#include "platform/MacTypes.h"

// Asks the window manager which frame it will give the toplevel (the EWMH frame-extents
// request) and waits a moment at most for the answer: true with the frame's top, left, bottom
// and right in *frame. False under a display other than X, or a window manager that does not
// offer the request or does not answer.
bool AskFrameExtents(GtkWidget* toplevel, Rect* frame);
