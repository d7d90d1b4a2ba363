// The retail symbologies: EAN-13, UPC-A, UPC-E, EAN-8, and ISBN and ISSN as EAN-13 with a
// fixed prefix, each with an optional 2- or 5-digit add-on. The data never holds the check
// digit; the encoder computes it.
#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "barcode/BarInfo.h"
#include "barcode/BarSymbol.h"

// Each fills `out` and returns true, or returns false (nothing drawn) for invalid data.
bool DrawEAN_13BarCode(const TBarInfo& info, const BarTextRoom& room, BarSymbol& out);
bool DrawUPC_ABarCode(const TBarInfo& info, const BarTextRoom& room, BarSymbol& out);
bool DrawUPC_EBarCode(const TBarInfo& info, const BarTextRoom& room, BarSymbol& out);
bool DrawEAN_8BarCode(const TBarInfo& info, const BarTextRoom& room, BarSymbol& out);
bool Draw_ISSN_ISN_BarCode(const TBarInfo& info, const BarTextRoom& room, BarSymbol& out);

// Height of an EAN/UPC symbol rectangle at `res`: the digits under the bars add the text room.
int64_t EanHeight(const TBarInfo& info, int16_t res, const BarTextRoom& room);

// The check digit of a digit string weighted firstWeight, 4 - firstWeight, ... from its first
// digit.
char EanCheckDigit(std::string_view digits, int firstWeight);
// The 11-digit UPC-A number (number system 0) a 6-digit UPC-E number stands for.
std::string ExpandUPC_E(std::string_view six);
