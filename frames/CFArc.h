// The arc frame (kind 6): a quarter of the ellipse in a dragged rectangle. It always draws
// quarter 1 of its own unturned rectangle and reaches the other quarters by turning its geometry
// by 90 degrees a quarter; the quarter number is kept in the geometry's length. Stroked only.
#pragma once
#include "frames/CFRect.h"

class CFArc : public CFRect {
 public:
  SInt16 GetFrameType() override;
  using CFUndef::SetRect;
  // The rectangle as dragged: the signs of its height and width choose the quarter.
  void SetRect(Rect* rect) override;
  short PtInFrame(Point& point) override;
  short GetActualPOLY(POLY& list, SInt16 capacity) override;
  void DrawBorder(SInt16 penWidth) override;
  void DrawFill(UInt8 erase) override;
  void DrawDottedBorder(RectInfo& geometry) override;
  void DrawAroundBorder() override;
  // Parts 0 and 1 set the border and the fill value alike.
  void SetColor(SInt16 value, UInt8 part) override;
  void SetShade(SInt16 value, UInt8 part) override;
  void SetPattern(SInt16 value, UInt8 part) override;
  void DrawOffscreenBorder(RectInfo& geometry, SInt32 mode) override;
  // The stroke band on screen, from the outer curve inward by the pen width and 4 pixels, as
  // a new region the caller disposes.
  virtual void GetRgn2(RgnHandle& region);
};
