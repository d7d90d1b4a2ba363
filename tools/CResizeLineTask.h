// The tracker that drags one end of a line frame (handle 1 the start, 2 the end): an
// exclusive-or line from the end that stays to the mouse, which Shift turns horizontal,
// vertical or diagonal; the line takes the new end at the release.
#pragma once
#include "tools/CNewLineTask.h"

class CResizeLineTask : public CNewLineTask {
 public:
  CResizeLineTask(CUndefTool* tool, SInt16 kind, UInt8 feedbackOnMove)
      : CNewLineTask(tool, kind, feedbackOnMove) {
    itsHandlesHidden = 1;
  }

 protected:
  // Anchors the drag at the end that stays.
  void BeginTrack(Point& start) override;
  void KeepTrack(Point& now, Point old, Point start, SInt16 move, UInt8 draw) override;
  void EndTrack(Point& now, Point old, Point start) override;
};
