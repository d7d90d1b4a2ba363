// Code 128: the data bytes are symbol values (32 to 127 set B characters, 128 to 137 the
// function, code-set and start symbols 96 to 105), drawn after an implicit Start B.
#pragma once
#include <optional>
#include <vector>

#include "barcode/BarInfo.h"
#include "barcode/BarSymbol.h"

bool DrawCode128(const TBarInfo& info, BarSymbol& out);

// The symbol values of the bar string: Start B, the data's symbols and the modulo-103 check
// symbol, which every readable symbol needs. Nothing when a byte gives no symbol value.
std::optional<std::vector<int>> InputStr2BarStr(const TBarInfo& info);
