// The tracker of the barcode, counter, address-block and music-track tools: no feedback, and a
// frame of a fixed size in view pixels placed with its top-left at the release point.
#pragma once
#include "tools/CUndefTask.h"

class CBarCodeTask : public CUndefTask {
 public:
  static constexpr SInt16 kPlacedWidth = 19, kPlacedHeight = 23;

  explicit CBarCodeTask(CUndefTool* tool) : CUndefTask(tool, 1, 1) {}

 protected:
  void BeginTrack(Point&) override {}
  void KeepTrack(Point& now, Point old, Point start, SInt16 move, UInt8 draw) override;
  void EndTrack(Point& now, Point old, Point start) override;
};
