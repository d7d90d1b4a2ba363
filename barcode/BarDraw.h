// The one routine that puts a symbol into the current port: its bars as painted rectangles
// and its text in the port's font, turned by whole quarter turns when asked.
#pragma once
#include "barcode/BarSymbol.h"
#include "platform/MacTypes.h"

// Quarter turns counter-clockwise about `pivot` (symbol dots), which stays in place.
struct BarTurn {
  Point pivot;
  int quarters = 0;
};

void DrawBarSymbol(const BarSymbol& symbol, const BarTurn& turn);
