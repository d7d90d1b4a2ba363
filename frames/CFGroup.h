// The group frame (kind 9): its frame number is the group id its members carry. It is never
// drawn as content; its geometry is the bounds of its members, shown, while it is selected, as
// a broken outline.
#pragma once
#include "frames/CFUndef.h"

class CFGroup : public CFUndef {
 public:
  CFGroup();
  SInt16 GetFrameType() override;
  void Draw(UInt8 clipMode) override;
  void Border() override;
  // Recomputes the bounds first when the frame is marked changed, and clears the mark.
  void DrawSelect() override;
  void DrawAroundBorder() override;
  // The rectangle of the current page's frames in this group becomes the frame's geometry.
  virtual void MakeGroupRI();
};
