// A saved set of the port's colours, pen, patterns and text mode, taken before drawing and put
// back after it.
#pragma once
#include "platform/QuickDraw.h"

struct TColorPenState {
  RGBColor foreColor;
  RGBColor backColor;
  PenState pen;
  short textMode = srcOr;
  PixPatHandle penPixPat = nullptr;   // owned
  PixPatHandle backPixPat = nullptr;  // owned
};

void GetColorAndPenState(TColorPenState* state);
// Restores the current port's state; with `dispose` the pattern handles are then released.
void SetColorAndPenState(TColorPenState* state, bool dispose);
void DisposeColorAndPenState(TColorPenState* state);
