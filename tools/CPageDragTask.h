// The tracker that scrolls the page by dragging it (the hand tool, and the arrow tool with
// Option and Control): the page follows the mouse; no feedback, no snapping, no auto-scroll.
#pragma once
#include "tools/CUndefTask.h"

class CPageDragTask : public CUndefTask {
 public:
  static constexpr SInt16 kPageDragKind = 6;

  explicit CPageDragTask(CUndefTool* tool) : CUndefTask(tool, kPageDragKind, 1) {
    itsAutoScroll = 0;
  }

 protected:
  void BeginTrack(Point&) override {}
  void KeepTrack(Point& now, Point old, Point start, SInt16 move, UInt8 draw) override;
  void EndTrack(Point& now, Point old, Point start) override;
  void FeedBackTrack(SInt16, Point&, Point, Point, SInt16, UInt8) override {}
};
