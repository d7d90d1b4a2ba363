// The rounded-rectangle tool (tool 5): a rounded rectangle frame, its rubber band the rounded outline.
#pragma once
#include "frames/FrameKinds.h"
#include "tools/CRectTool.h"

class CRRectTool : public CRectTool {
 public:
  using CRectTool::CRectTool;

  SInt16 GetToolType() override { return 5; }
  SInt16 GetFrameType() override { return kFrameRRect; }
};
