// The rotate tool (tool 12): an arrow tool whose drag turns the selection about the click
// point. It takes over the arrow tool's selection when chosen.
#pragma once
#include "tools/CFrameTool.h"

class CRotateTool : public CFrameTool {
 public:
  using CFrameTool::CFrameTool;

  SInt16 GetToolType() override { return kRotateTool; }
  void Activate(DocumentTool* previous, SInt32 parameter) override;
  void DoClick(const EventRecord& event) override;
  CUndefTask* NewTask(SInt16 kind) override;
  // Turns every selected frame and group, and the selection bounds, about `centre` (page
  // units); mode 0 the frames, mode 2 their tracking copies.
  virtual void Rotate(double angle, Point& centre, UInt8 mode);
  // Each selected frame narrows the angle so that it stays in the working area; a locked or
  // unturnable frame makes it 0.
  virtual void CorrectRotate(double& angle, Point& centre, UInt8 mode);
};
