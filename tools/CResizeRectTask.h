// The tracker that drags one resize handle of a frame: the frame's turned outline follows the
// handle in exclusive-or (Shift keeps it square on its larger side) and the frame takes it at
// the release.
#pragma once
#include "foundation/Geometry.h"
#include "tools/CUndefTask.h"

class CResizeRectTask : public CUndefTask {
 public:
  CResizeRectTask(CUndefTool* tool, SInt16 kind, UInt8 feedbackOnMove)
      : CUndefTask(tool, kind, feedbackOnMove) {
    itsTestMouse = 1;
    itsHandlesHidden = 1;
  }

 protected:
  void BeginTrack(Point& start) override;
  void KeepTrack(Point& now, Point old, Point start, SInt16 move, UInt8 draw) override;
  void EndTrack(Point& now, Point old, Point start) override;
  // The outline of a page-unit rectangle, scaled to the view, by the shape kind.
  void DrawDottedERect(const ERect& rect);

  ERect itsWork;   // page units
  ERect itsStart;  // page units
};
