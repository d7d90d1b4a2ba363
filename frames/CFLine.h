// The line frame (kind 4): a straight line between two points with an end shape at each end, a
// pen width and a line style. It is stored in the base geometry: origin the start, size the end
// minus the start, the line's angle and length, and the two end-shape codes in the side-flags
// byte. What a rectangle derives from its corners, the line derives from its outline: the
// polygon round its body and end shapes. Handle 1 is the start, 2 the end.
#pragma once
#include "frames/CFUndef.h"

class CFLine : public CFUndef {
 public:
  CFLine();
  SInt16 GetFrameType() override;

  using CFUndef::SetRect;
  // From the rectangle's top-left to its bottom-right, as given.
  void SetRect(Rect* rect) override;
  using CFUndef::GetRect;
  void GetRect(Rect* rect, UInt8 scaled, UInt8 which) override;
  void GetRect(RectInfo& geometry, Rect& rect) override;
  // Grown on every side by the path text's size when there is path text.
  void GetInvalidRect(Rect* rect, UInt8 scaled, UInt8 which) override;
  // The screen line's outline drawn 4 pixels wider than its pen, whatever `scaled` says.
  RgnHandle GetRgn(UInt8 scaled) override;
  void GetRgn(RgnHandle& region, UInt8 scaled) override;
  void GetRgn1(RgnHandle& region) override;
  PolyHandle GetPoly(RectInfo& geometry) override;
  short GetActualPOLY(POLY& list, SInt16 capacity) override;
  short PtInFrame(Point& point) override;

  void DrawBorder(SInt16 penWidth) override;
  void DrawFill(UInt8 erase) override;
  void DrawDottedBorder(RectInfo& geometry) override;
  void DrawAroundBorder() override;
  void GetResizePoint(Point* point, SInt16 handle) override;

  // A locked line does not turn; whether it is rotatable does not matter.
  void Rotate(double angle, Point& centre, UInt8 mode) override;
  CUndefTask* ResizeTask(CUndefTool* tool, SInt16 handle) override;
  // Part 2 the fill background colour; any other part the border and the fill alike.
  void SetColor(SInt16 value, UInt8 part) override;
  void SetShade(SInt16 value, UInt8 part) override;
  void SetPattern(SInt16 value, UInt8 part) override;
  // which 0 start h, 1 start v, 2 length, 3 or 4 angle in degrees; the rest changes nothing.
  void SetFrameXYWH(SInt16 which, SInt16 value) override;
  void ScaleFRI(UInt8 withClip) override;
  void FRI2MoveRI(UInt8 mark) override;
  TBezierComplex** PrepareTBezier() override;

  // The stored line as a rectangle from start to end, not normalised.
  virtual void GetPointRect(Rect* rect);
  // The bounds of a line's outline.
  virtual void LI2Bound(LineInfo& line, Rect& rect);
  // Traces a line's outline as one closed figure.
  virtual void OutLineLI(LineInfo& line);

 private:
  LineInfo itsScreenLI;  // the stored line at the zoom
};
