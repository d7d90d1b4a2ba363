// What another program put on the clipboard, made into the program's flavours: its text
// (UTF-8) as 'TEXT' in Mac Roman with carriage returns, its image bytes (any format the image
// loaders read) as a 'PICT' of its pixels, a point a pixel. Kept apart from the GTK clipboard
// so the byte work can be tested and fuzzed without a display.
#pragma once
#include <optional>
#include <string>
#include <string_view>

std::string ForeignTextToScrap(std::string_view utf8);
// Nothing when no loader reads the bytes or their header gives more pixels than an imported
// picture may have (refused unread).
std::optional<std::string> ForeignImageToScrap(std::string_view bytes);
