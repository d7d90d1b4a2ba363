// The little arrows that step a numeric value. While the mouse is held on an arrow the
// control broadcasts its value message with +step (up) or -step (down): at once, after 20
// ticks, then every 7 ticks.
#pragma once
#include "framework/StdControls.h"

class CVCtrlPalette : public StdControl {
 public:
  static constexpr ClassIDT class_ID = LayoutClassID::CVCtrlPalette;
  explicit CVCtrlPalette(LayoutStream& stream);  // the step is the pane id - 1
  SInt16 GetStep() const { return step_; }

 protected:
  Boolean TrackHotSpot(SInt16 part, Point localPt, SInt16 modifiers) override;
  // Broadcasts the part number as a message (no parameter).
  void HotSpotResult(SInt16 part) override;
  SInt16 step_ = 0;

 private:
  void StepOnce(SInt16 part);
};

class CVCtrlPaletteN : public CVCtrlPalette {
 public:
  static constexpr ClassIDT class_ID = LayoutClassID::CVCtrlPaletteN;
  explicit CVCtrlPaletteN(LayoutStream& stream);  // then the step (16)
};
