// The rounded-rectangle frame (kind 2). Its corner size is not stored: unturned, the corner
// oval is half the smaller side; turned, the outline's corner radius is a quarter of it. It has
// no path for text along its outline.
#pragma once
#include "frames/CFUndef.h"

class CFRRect : public CFUndef {
 public:
  SInt16 GetFrameType() override;
  using CFUndef::DrawRgnBorder;
  void DrawRgnBorder(RectInfo& geometry) override;
  void DrawRgnBorder(Rect& rect) override;
  PolyHandle GetPoly(RectInfo& geometry) override;
  short GetActualPOLY(POLY& list, SInt16 capacity) override;
  // Turned by a quarter turn it draws as the unturned shape it covers.
  void DrawBorder(SInt16 penWidth) override;
  void DrawFill(UInt8 erase) override;
  void DrawDottedBorder(RectInfo& geometry) override;
  void DrawOffscreenBorder(RectInfo& geometry, SInt32 mode) override;
};
