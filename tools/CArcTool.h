// The arc tool (tool 8): a quarter-arc frame, its rubber band the arc through the drag's corners.
#pragma once
#include "frames/FrameKinds.h"
#include "tools/CRectTool.h"

class CArcTool : public CRectTool {
 public:
  using CRectTool::CRectTool;

  SInt16 GetToolType() override { return 8; }
  SInt16 GetFrameType() override { return kFrameArc; }
};
