// Font numbers. The classic numbers the program's documents use map to fixed stand-ins
// (0 and 1 the interface font, 3 DejaVu Sans, 4 DejaVu Sans Mono, 20 Liberation Serif,
// 21 Liberation Sans, 22 Liberation Mono); every other installed family gets a number derived
// from its name, the same on every machine unless two names collide.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "platform/MacTypes.h"

enum : short {
  systemFont = 0,
  applFont = 1,
  kFontDejaVuSans = 3,
  kFontDejaVuSansMono = 4,
  kFontLiberationSerif = 20,
  kFontLiberationSans = 21,
  kFontLiberationMono = 22,
};

// The number of a family by its Mac Roman name (case-insensitive); 0 when it is unknown.
void GetFNum(ConstStr255Param name, short* familyID);
// The family name of a number (Mac Roman); empty when no family has that number.
void GetFontName(short familyID, Str255 name);
// Starts listing the installed families in the background; the calls here wait for the list.
void StartListingFonts();
// The installed families, sorted by name, as Mac Roman names (for the font menu).
std::vector<std::string> InstalledFontFamilies();

// The text calls keep the fonts they made for the sizes and faces used last, at most this many.
constexpr size_t kFontCacheSize = 64;
// How many fonts they hold now.
size_t CachedFontCount();
