// Colour tables made for pixel maps: empty tables, the two-colour table of the pen, copies and
// the 256-entry table a picture's colours are drawn with.
#pragma once
#include "platform/PixMaps.h"

// A table of countMinusOne + 1 black entries valued 0 ... countMinusOne (0, 1, 3, 15 or 255;
// 0 gives only the 8-byte header). A seed of 0 or less takes a new one. Null for other counts.
CTabHandle EmptCTab(long countMinusOne, short seed, short flags);
// White, then the foreground colour (a pale green when that is white too).
CTabHandle MakeBiCTab();
CTabHandle MakeCTabCopy(CTabHandle table);  // null for null
// 256 entries: white, the source's colours other than black and white in order (at most 255),
// then black.
CTabHandle UpgradeCTab(CTabHandle table);
