// Little arrows that step a percentage by 5.
#pragma once
#include "framework/StdControls.h"

// Little arrows for a percentage: each click steps it by 5 within 0 and 100.
class CVScroll : public StdControl {
 public:
  static constexpr ClassIDT class_ID = LayoutClassID::CVScroll;
  explicit CVScroll(LayoutStream& stream) : StdControl(stream, ControlKind::LittleArrows) {}

 protected:
  void ClickSelf(const MouseDownEvent& event) override;
};
