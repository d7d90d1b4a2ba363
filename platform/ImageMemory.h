// Window-sized images in memory the kernel may back with huge pages.
#pragma once
#include <cairo.h>

// A cleared ARGB32 image surface of `width` x `height`, as cairo_image_surface_create makes it
// (an error surface when it cannot be made). One of 2 MB or more lies in its own mapping,
// aligned and advised for huge pages: a window's image is then first touched in a few faults
// rather than one for each 4 KB page, which dominated the drawing of a window's first frame.
cairo_surface_t* NewImageSurface(int width, int height);
