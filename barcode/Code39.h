// Code 39, and the human-readable text that Code 39, Codabar and Interleaved 2 of 5 share.
#pragma once
#include <optional>
#include <string>

#include "barcode/BarInfo.h"
#include "barcode/BarSymbol.h"

bool DrawCode39(const TBarInfo& info, BarSymbol& out);

// The characters Code 39 draws: the data in capitals with its check character and the
// start and stop stars; nothing when the data holds a character outside the set.
std::optional<std::string> Code39Characters(const TBarInfo& info);

// The drawn characters under the bars, one per cell of `cell` dots from `start`, on the
// baseline v + H; the first and the last only when the start-and-stop byte is on.
void Draw39HRT(const TBarInfo& info, const std::string& text, int32_t start, int32_t cell,
               BarSymbol& out);

// Bottom of the bars of Code 39, Code 128, Codabar and Interleaved 2 of 5: the text takes
// its size off the bottom.
int32_t LinearBarsBottom(const TBarInfo& info);
