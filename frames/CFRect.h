// The rectangle frame (kind 1), and the base of the arc, text-type and picture kinds, which take
// its border, region outline, dotted outline and path for text along the outline.
#pragma once
#include "frames/CFUndef.h"

class CFRect : public CFUndef {
 public:
  SInt16 GetFrameType() override;
  using CFUndef::DrawRgnBorder;
  void DrawRgnBorder(RectInfo& geometry) override;
  // Unturned and in a solid-like style, with the square pen on the flagged sides; otherwise
  // turned, the pen no wider than the frame.
  void DrawBorder(SInt16 penWidth) override;
  void DrawDottedBorder(RectInfo& geometry) override;
  // The four edges of the frame inset by the path text's size; null when no room is left.
  TBezierComplex** PrepareTBezier() override;
};

// The turned corners of a frame inset by `inset` for a path along them; false when the inset
// leaves no room.
bool PathCorners(const RectInfo& geometry, SInt16 inset, ERect& corners);
