// The curve frame (kind 16): a free curve of cubic segments drawn with the frame's pen width,
// line style, colours and patterns, filled like a shape and usable as a path for text. The
// curve is kept relative to the frame's origin plus a curve offset that puts the curve's bounds
// at the origin; the frame's size is always measured from the curve and its pen. A size change
// scales the curve by the new size over the size before the change; a pen change re-measures
// the frame without scaling the curve.
#pragma once
#include "frames/CFUndef.h"
#include "frames/TBezierComplex.h"

class CBezierTask;

class CFBezier : public CFUndef {
 public:
  CFBezier();
  ~CFBezier() override;
  SInt16 GetFrameType() override;

  void SetRect(Rect* rect) override;
  void SetRect(ERect* rect) override;
  void SetRect(RectInfo* geometry) override;
  using CFUndef::GetRect;
  // Grown on every side by the path text's size when there is path text.
  void GetInvalidRect(Rect* rect, UInt8 scaled, UInt8 which) override;
  // The screen curve turned by the geometry's angle and inset by the screen pen: the fill area.
  PolyHandle GetPoly(RectInfo& geometry) override;
  // A ring from the wrap distance outside the curve to its pen and the wrap distance inside.
  short GetActualPOLY(POLY& list, SInt16 capacity) override;

  void DrawBorder(SInt16 penWidth) override;
  void DrawFill(UInt8 erase) override;
  void DrawDottedBorder(RectInfo& geometry) override;
  void DrawAroundBorder() override;
  void SetWidth(SInt16 width) override;

  // The record's tail: the curve block's length L, then the block, big-endian. A record whose
  // curve cannot be (L not 0 and not 2 + 64 x count for its count of at least 1, bytes past the
  // end, coordinates not finite or beyond 16 bits) is refused and the frame left as it was.
  short Read(SInt16 refNum, SInt32 position) override;
  short Write(SInt16 refNum, SInt32 position) override;
  SInt32 GetSize() override;

  // A clean frame's first mark keeps a copy of the curve for Undo.
  void Invalid(UInt8 mark, UInt8 keepClip) override;
  void Undo() override;
  void ScaleFRI(UInt8 withClip) override;
  short CopyFrame(CFUndef* other) override;
  // The curve in page coordinates; null without a curve.
  TBezierComplex** PrepareTBezier() override;

  // Marks the frame changed and measures its size from the curve and the pen.
  virtual void AdjustWidth();
  // Scales the curve by the frame's size over the size before the change, except right after a
  // pen change and on the very first call, which only keeps the size.
  virtual void ScaleItsBezier();

  // A copy of the curve becomes the frame's; null changes nothing.
  void SetTBezier(TBezierComplex** curve);
  TBezierComplex** GetTBezier() const { return itsBezier; }
  // The frame rectangle (at 0, 0) the curve needs with a pen width; sets the curve offset.
  // Nothing without a curve.
  void CalcRect(short width, Rect& out);
  // Appends the ring's edges to the wrap list, thinned to about 40; 0 (and the ring killed)
  // without a ring or room.
  short AddToActualPoly(POLY& list, SInt16 capacity, PolyHandle ring);
  Point GetBezierOffset() const { return itsBezierOffset; }
  // The next size change re-measures the frame without scaling the curve (the curve tool
  // gives the frame a new curve and its size together).
  void SkipNextRescale() { itsWidthAdjusted = 1; }
  void SetEditTask(CBezierTask* task) { itsEditTask = task; }

 private:
  // A copy of the curve at the view's scale, moved by the offset and turned by the angle, and
  // with `move` placed at the screen origin.
  TBezierComplex** ScreenCurve(double angle, Point origin, bool move);

  TBezierComplex** itsBezier = nullptr;
  TBezierComplex** itsUndoBezier = nullptr;
  UInt8 itsFirstScale = 1;
  UInt8 itsWidthAdjusted = 0;
  Point itsBezierOffset{0, 0};
  CBezierTask* itsEditTask = nullptr;
};
