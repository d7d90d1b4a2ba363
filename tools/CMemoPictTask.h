// The tracker of the record-picture field: no feedback, and a square of 128 points at the zoom
// placed with its top-left at the release point.
#pragma once
#include "tools/CUndefTask.h"

class CMemoPictTask : public CUndefTask {
 public:
  static constexpr SInt16 kPlacedSide = 128;  // points

  explicit CMemoPictTask(CUndefTool* tool) : CUndefTask(tool, 1, 1) {}

 protected:
  void BeginTrack(Point&) override {}
  void KeepTrack(Point& now, Point old, Point start, SInt16 move, UInt8 draw) override;
  void EndTrack(Point& now, Point old, Point start) override;
};
