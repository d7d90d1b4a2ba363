// The port object behind GrafPtr, for the platform's own drawing code (windows, off-screen
// worlds, pictures, printing). Only platform/ includes this header: it brings in cairo.
#pragma once
#include <cairo.h>

#include "platform/QuickDraw.h"

// A port over an existing cairo surface (a window's backing image, a PostScript or PDF page).
// The port holds its own reference to the surface. Exclusive-or drawing needs an image surface;
// on other surfaces it draws like patOr. Null when the surface is in an error state.
GrafPtr NewSurfacePort(cairo_surface_t* surface);

cairo_surface_t* PortSurface(GrafPtr port);
// The port's context with its clip and local-to-image translation applied; for drawing that
// the classic calls do not cover. Callers leave it as they found it (cairo_save/restore).
cairo_t* PortCairo(GrafPtr port);
// After drawing into the surface behind the port's back (CopyBits, direct pixel access).
void PortSurfaceChanged(GrafPtr port);
// The surface as it is now, for showing it; reaching it this way draws nothing. Null while
// nothing was drawn into the image: the window is all white then, and the image not yet made so.
cairo_surface_t* PortSurfaceToShow(GrafPtr port);

// The rectangle set behind a region handle.
cairo_region_t* RgnCairo(RgnHandle rgn);
// Gives a region a new rectangle set, taking ownership of it.
void SetRgnCairo(RgnHandle rgn, cairo_region_t* set);
