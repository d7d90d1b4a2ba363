// The counter tool (tool 10): places a counter frame that takes the barcode template and the
// tool's numbering (from 1 in steps of 1 until the counter dialog changes it).
#pragma once
#include "frames/TCounter.h"
#include "tools/CBarCodeTool.h"

class CCounterTool : public CBarCodeTool {
 public:
  using CBarCodeTool::CBarCodeTool;

  SInt16 GetToolType() override { return kCounterTool; }
  SInt16 GetFrameType() override;
  void SetFrame() override;
  const Cursor* GetCurrCursor(Point local) override;

  TCounter* GetCounterTemplate() override { return &itsCounter; }

 private:
  TCounter itsCounter;
};
