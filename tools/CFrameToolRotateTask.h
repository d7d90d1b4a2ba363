// The tracker of the rotate tool: the arrow tool's selection turns about the click point by
// the angle of the line to the mouse; its outlines follow in exclusive-or and the frames turn
// at the release.
#pragma once
#include "tools/CNewLineTask.h"

class CRotateTool;

class CFrameToolRotateTask : public CNewLineTask {
 public:
  explicit CFrameToolRotateTask(CRotateTool* tool);

 protected:
  void BeginTrack(Point& start) override;
  void KeepTrack(Point& now, Point old, Point start, SInt16 move, UInt8 draw) override;
  void EndTrack(Point& now, Point old, Point start) override;

 private:
  CRotateTool* itsArrow;
};
