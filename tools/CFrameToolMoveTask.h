// The tracker that moves the arrow tool's selection. Moved at once, the selection's dotted
// outline follows the mouse in exclusive-or and the frames move at the release; held still for
// half a second first, the frames themselves follow the mouse (a live move). The selection's
// bounds snap to the guides and show on the rulers.
#pragma once
#include "tools/CUndefTask.h"

class CFrameTool;

class CFrameToolMoveTask : public CUndefTask {
 public:
  static constexpr UInt32 kLiveMoveDelay = 30;  // ticks the mouse is held still

  explicit CFrameToolMoveTask(CFrameTool* tool);
  bool IsLiveMove() const { return itsLive; }

 protected:
  void BeginTrack(Point& start) override;
  void KeepTrack(Point& now, Point old, Point start, SInt16 move, UInt8 draw) override;
  void EndTrack(Point& now, Point old, Point start) override;
  void FeedBackTrack(SInt16 phase, Point& now, Point old, Point start, SInt16 move,
                     UInt8 after) override;
  void DrawHairs(Point first, Point second) override;

 private:
  // The offset of a view point from the start, in page units.
  Point PageOffset(Point now, Point start) const;
  void BeginLiveMove();
  void EndLiveMove();

  CFrameTool* itsArrow;
  bool itsLive = false;
  Rect itsStartBounds{0, 0, 0, 0};  // the selection's unrotated bounds at the click, page units
};
