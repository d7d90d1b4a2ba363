// The tracker that drags one resize handle of a picture frame. Without Command the picture
// keeps its scale and the frame crops or uncovers it; with Command held the picture grows and
// shrinks with the frame. Either way the content stays where it was on the page.
#pragma once
#include "tools/CResizeRectTask.h"

class CResizePictTask : public CResizeRectTask {
 public:
  using CResizeRectTask::CResizeRectTask;

 protected:
  void KeepTrack(Point& now, Point old, Point start, SInt16 move, UInt8 draw) override;
  void EndTrack(Point& now, Point old, Point start) override;

 private:
  // The unrotated width and height the frame changed by in steps taken with Command held.
  SInt16 itsWidthSum = 0;
  SInt16 itsHeightSum = 0;
};
