// The oval tool (tool 6): an oval frame, its rubber band the oval.
#pragma once
#include "frames/FrameKinds.h"
#include "tools/CRectTool.h"

class COvalTool : public CRectTool {
 public:
  using CRectTool::CRectTool;

  SInt16 GetToolType() override { return 6; }
  SInt16 GetFrameType() override { return kFrameOval; }
};
