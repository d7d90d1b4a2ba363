// Standard controls re-made as theme bevel buttons (one showing a colour icon, one its title),
// and a control whose value follows the platform control while it is tracked.
#pragma once
#include "framework/StdControls.h"

// The layout control's reference value names the colour icon its bevel shows (0: none).
class CStdButton : public StdControl {
 public:
  static constexpr ClassIDT class_ID = LayoutClassID::CStdButton;
  explicit CStdButton(LayoutStream& stream);

  SInt16 GetIconID() const { return iconID_; }

 protected:
  void DrawSelf() override;
  void HotSpotResult(SInt16 part) override { BroadcastValueMessage(); }

 private:
  SInt16 iconID_;
};

// A bevel button showing its title; it speaks only while its value is 0.
class CStdTextButton : public StdControl {
 public:
  static constexpr ClassIDT class_ID = LayoutClassID::CStdTextButton;
  explicit CStdTextButton(LayoutStream& stream) : StdControl(stream, ControlKind::BevelButton) {}

 protected:
  void DrawSelf() override;
  void HotSpotResult(SInt16 part) override;
};

// Little arrows tracked by the platform control itself; a changed value is taken afterwards.
class CStdLiveControl : public StdControl {
 public:
  static constexpr ClassIDT class_ID = LayoutClassID::CStdLiveControl;
  explicit CStdLiveControl(LayoutStream& stream) : StdControl(stream, ControlKind::LittleArrows) {}

 protected:
  Boolean TrackHotSpot(SInt16 part, Point localPt, SInt16 modifiers) override;
};
