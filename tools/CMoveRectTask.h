// The tracker that drags one frame to a new place: the frame's dotted outline follows the
// mouse in exclusive-or, within the working area, and the frame moves at the release.
#pragma once
#include "tools/CUndefTask.h"

class CMoveRectTask : public CUndefTask {
 public:
  using CUndefTask::CUndefTask;

 protected:
  void BeginTrack(Point& start) override;
  void KeepTrack(Point& now, Point old, Point start, SInt16 move, UInt8 draw) override;
  void EndTrack(Point& now, Point old, Point start) override;
};
