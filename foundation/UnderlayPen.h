// The pen for painting an underlay under an outline: solid black pattern, copy mode, in the
// underlay's colour. The pen state and foreground colour come back when it goes.
#pragma once
#include "platform/QuickDraw.h"

// The light greens of the underlays.
constexpr RGBColor kRoundRectGreen{0xEFFF, 0xFFFF, 0xEFFF};
constexpr RGBColor kOvalGreen{0xEF00, 0xFFFF, 0xFF00};
constexpr RGBColor kLineGreen{0xEC77, 0xFFFF, 0xEC77};

class UnderlayPen {
 public:
  explicit UnderlayPen(const RGBColor& color);
  explicit UnderlayPen(long colorConstant);  // ForeColor's constants (30 white, 33 black, ...)
  ~UnderlayPen();
  UnderlayPen(const UnderlayPen&) = delete;
  UnderlayPen& operator=(const UnderlayPen&) = delete;

 private:
  void Save();
  PenState pen_;
  RGBColor fore_;
};
