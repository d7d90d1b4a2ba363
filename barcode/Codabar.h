// Codabar: digits, "-$:/.+" and the letters A to D, drawn as typed; start and stop letters
// are the user's to type.
#pragma once
#include <optional>
#include <string>

#include "barcode/BarInfo.h"
#include "barcode/BarSymbol.h"

bool DrawCodaBar(const TBarInfo& info, BarSymbol& out);

// The characters drawn: the data with its check digit, which goes before a final stop letter
// so that readers find it inside the symbol. Nothing when a character is outside the set.
std::optional<std::string> CodabarCharacters(const TBarInfo& info);
