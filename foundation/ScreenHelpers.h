// The main screen's bounds and the drawing of small one-bit icons.
#pragma once
#include "platform/MacTypes.h"

// The bounds of the main screen (global coordinates).
void GetScreenRect(Rect* r);

// Draws the first 16 x 16 icon of a small-icon list ('SICN') into the current port with the
// pen's mode: into the 16 x 16 square at (v, h), or into `r` moved by (h, v) when given. The
// off-screen world's error, paramErr for a list too short to hold an icon, else 0.
OSErr DrawSICN(Handle sicnList, SInt16 unused, SInt16 h, SInt16 v, const Rect* r);
