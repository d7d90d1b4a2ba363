// The oval frame (kind 3): the ellipse inscribed in the frame, turned with it.
#pragma once
#include "frames/CFUndef.h"

class CFOval : public CFUndef {
 public:
  SInt16 GetFrameType() override;
  using CFUndef::DrawRgnBorder;
  void DrawRgnBorder(RectInfo& geometry) override;
  void DrawRgnBorder(Rect& rect) override;
  PolyHandle GetPoly(RectInfo& geometry) override;
  short GetActualPOLY(POLY& list, SInt16 capacity) override;
  void DrawBorder(SInt16 penWidth) override;
  void DrawFill(UInt8 erase) override;
  void DrawDottedBorder(RectInfo& geometry) override;
  void DrawOffscreenBorder(RectInfo& geometry, SInt32 mode) override;
  // Four quarter curves through the middles of the inset frame's edges.
  TBezierComplex** PrepareTBezier() override;
};
