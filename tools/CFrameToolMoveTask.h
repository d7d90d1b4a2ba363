// The tracker that moves the arrow tool's selection: the selection's dotted outline follows the
// mouse in exclusive-or and the frames move at the release.
#pragma once
#include "tools/CUndefTask.h"

class CFrameTool;

class CFrameToolMoveTask : public CUndefTask {
 public:
  explicit CFrameToolMoveTask(CFrameTool* tool);

 protected:
  void BeginTrack(Point& start) override;
  void KeepTrack(Point& now, Point old, Point start, SInt16 move, UInt8 draw) override;
  void EndTrack(Point& now, Point old, Point start) override;

 private:
  CFrameTool* itsArrow;
};
