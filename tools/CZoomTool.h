// The zoom tool (tool 13): a click zooms in by the step around the click point (out with
// Option), a drag zooms so that the dragged rectangle fills the view; the zoom stays within 10
// to 400 percent. Its status shows the centre, the step and the percentage, which the palette
// fields also set.
#pragma once
#include "tools/CUndefTool.h"

class CZoomTool : public CUndefTool {
 public:
  using CUndefTool::CUndefTool;

  static constexpr SInt16 kMinPercent = 10, kMaxPercent = 400;

  SInt16 GetToolType() override { return kZoomTool; }
  void Activate(DocumentTool* previous, SInt32 parameter) override;
  CFUndef* NewFrame(Rect* viewRect) override;
  void GetStatusTool1(StatusTool1& status) override;
  // 0 the centre's horizontal, 1 its vertical (page units), 2 the step, 3 the percentage.
  void SetFrameXYWH(SInt16 which, SInt16 value, UInt8 unused, UInt8 redraw) override;
  const Cursor* GetCurrCursor(Point local) override;

  // The page at the percentage, the centre in the middle of the view.
  void ScaleView();

  SInt16 GetPercent() const { return itsPercent; }
  SInt16 GetStep() const { return itsStep; }
  Point GetCentre() const { return itsCentre; }

 private:
  SInt16 PresentPercent();

  SInt16 itsStep = 25;
  SInt16 itsPercent = 100;
  Point itsCentre{0, 0};
};
