// A window's image sent to the X server in the requests themselves.
#pragma once
#include <cairo.h>

// Puts the ARGB32 image, its top left at the user-space origin of `cr` (a GTK draw handler's
// context, moved by whole pixels), into the X drawable behind `cr` wherever its clip lets
// through, with Xlib's PutImage: the server copies the pixels out of the request into memory it
// already holds, where cairo would hand it a new shared segment, every page of which both
// processes then take a fault on. False, having drawn nothing, where the drawable is not an X
// one with 8-bit red, green and blue channels or the context is turned or scaled: the caller
// paints the image with cairo then.
bool PutImageToX(cairo_t* cr, cairo_surface_t* image);
