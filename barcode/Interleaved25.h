// Interleaved 2 of 5: pairs of digits, the first digit in the bars and the second in the spaces.
#pragma once
#include <optional>
#include <string>

#include "barcode/BarInfo.h"
#include "barcode/BarSymbol.h"

bool DrawIntLvBarcode(const TBarInfo& info, BarSymbol& out);

// The digits drawn: the data with its check digit, and a leading "0" to make the count even.
std::optional<std::string> Interleaved25Digits(const TBarInfo& info);
