// The one routine that puts a symbol into the current port: its bars as painted rectangles
// and its text in the port's font. A picture-recording port captures it unchanged.
#pragma once
#include "barcode/BarSymbol.h"

void DrawBarSymbol(const BarSymbol& symbol);
