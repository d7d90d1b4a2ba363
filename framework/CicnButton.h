// A button drawn from two colour icons ('cicn'): the normal one at rest, the pushed one while
// the mouse is held inside; a click broadcasts the value message. Layout data after the
// control's: normal and pushed icon ids (16 each).
#pragma once
#include "framework/Control.h"

class CicnButton : public Control {
 public:
  explicit CicnButton(LayoutStream& stream);
  CicnButton(const PaneInfo& pane, const ControlInfo& control, SInt16 normalID, SInt16 pushedID);

  SInt16 GetNormalID() const { return normalID_; }
  SInt16 GetPushedID() const { return pushedID_; }

 protected:
  void DrawSelf() override;
  void HotSpotResult(SInt16 part) override { BroadcastValueMessage(); }

 private:
  SInt16 normalID_ = 0;
  SInt16 pushedID_ = 0;
};
