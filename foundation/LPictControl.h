// A control of three parts side by side, drawn from one picture per chosen part; its value is
// the part last clicked.
#pragma once
#include "framework/Control.h"

class LPictControl : public Control {
 public:
  static constexpr ClassIDT class_ID = LayoutClassID::LPictControl;
  static constexpr SInt16 kFirstPicture = 710;  // 711 and 712 show parts 2 and 3

  explicit LPictControl(LayoutStream& stream);

  // The part under a port point.
  SInt16 PartAt(Point portPt) const;

 protected:
  SInt16 FindHotSpot(Point localPt) const override;
  Boolean PointInHotSpot(Point localPt, SInt16 part) const override;
  void DrawSelf() override;
  void HotSpotAction(SInt16 part, Boolean inside, Boolean wasInside) override;
  void HotSpotResult(SInt16 part) override;

 private:
  // Draws the picture of a part; false when it is missing.
  bool DrawPart(SInt16 part);
};
