// The tracker of a line: an exclusive-or line from the click point to the mouse, which Shift
// turns horizontal, vertical or diagonal.
#pragma once
#include "tools/CUndefTask.h"

class CNewLineTask : public CUndefTask {
 public:
  using CUndefTask::CUndefTask;

  // With Shift held: vertical when the drop is more than twice the run, horizontal when the
  // run is more than twice the drop, else diagonal; then kept in the working area.
  void CalckNewPoint(Point start, Point& end);

 protected:
  void BeginTrack(Point& start) override;
  void KeepTrack(Point& now, Point old, Point start, SInt16 move, UInt8 draw) override;
  void EndTrack(Point& now, Point old, Point start) override;
  void DrawLine(Point from, Point to);
};
