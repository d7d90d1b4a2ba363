/*
 * Saves the port's pen state and foreground colour on construction, sets a solid copying pen in
 * the given colour, and puts both back on destruction.
 */
#include "foundation/UnderlayPen.h"

void UnderlayPen::Save() {
  GetPenState(&pen_);
  GetForeColor(&fore_);
  Pattern black;
  PenPat(GetQDGlobalsBlack(&black));
  PenMode(patCopy);
}

UnderlayPen::UnderlayPen(const RGBColor& color) {
  Save();
  RGBForeColor(&color);
}

UnderlayPen::UnderlayPen(long colorConstant) {
  Save();
  ForeColor(colorConstant);
}

UnderlayPen::~UnderlayPen() {
  SetPenState(&pen_);
  RGBForeColor(&fore_);
}
