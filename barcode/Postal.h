// The postal symbologies: POSTNET, the facing identification marks FIM A to C, and a block of
// horizontal bars. They keep fixed dimensions instead of the record's module widths.
#pragma once
#include <optional>

#include "barcode/BarInfo.h"
#include "barcode/BarSymbol.h"

constexpr int32_t PixNumInHeight = int32_t(0.125 * 288);         // POSTNET full bar height
constexpr int32_t PixNumInBarWidth = int32_t(0.02 * 288 + 0.5);  // POSTNET bar width
constexpr int32_t PixNumInSpWidth = int32_t(0.025 * 288 + 0.5);  // POSTNET space width

bool DrawPNetBarcode(const TBarInfo& info, BarSymbol& out);
int64_t PostNetHeight(int16_t res);  // at res

// FIM A, B or C by the record's symbology; always drawn.
void DrawFIMBarCode(const TBarInfo& info, BarSymbol& out);
int64_t FIMHeight(int16_t res);

void DrawHorBars(const TBarInfo& info, BarSymbol& out);
