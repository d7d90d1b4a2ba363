// Controls: panes with a value between a minimum and a maximum that broadcast their value
// message when the value changes, and that track clicks on their hot spots (parts).
#pragma once
#include <functional>

#include "framework/Broadcaster.h"
#include "framework/Pane.h"

// Part numbers of the standard controls.
enum : SInt16 {
  kControlNoPart = 0,
  kControlButtonPart = 10,
  kControlCheckBoxPart = 11,
  kControlUpButtonPart = 20,
  kControlDownButtonPart = 21,
  kControlInactivePart = 255,
};

class Control : public Pane, public Broadcaster {
 public:
  Control(const PaneInfo& pane, const ControlInfo& control);
  explicit Control(LayoutStream& stream);  // the pane and control groups

  SInt32 GetValue() const override { return value_; }
  // Clamps to the minimum and maximum; a changed value is drawn and broadcast.
  void SetValue(SInt32 value) override;
  SInt32 GetMinValue() const { return min_; }
  SInt32 GetMaxValue() const { return max_; }
  virtual void SetMinValue(SInt32 value);
  virtual void SetMaxValue(SInt32 value);
  MessageT GetValueMessage() const { return valueMessage_; }
  void SetValueMessage(MessageT message) { valueMessage_ = message; }
  // Broadcasts the value message with a pointer to the value (nothing for msg_Nothing).
  virtual void BroadcastValueMessage();
  StringPtr GetDescriptor(Str255 outDescriptor) const override;
  void SetDescriptor(ConstStr255Param title) override;
  const std::string& GetTitle() const { return title_; }
  SInt32 GetRefCon() const { return refCon_; }

  // The part highlighted (kControlNoPart, a part, or kControlInactivePart).
  SInt16 GetHilite() const { return hilite_; }
  void HiliteControl(SInt16 part);

  // The press and release of a click on `part`, with the flash between, as if the user clicked.
  virtual void SimulateHotSpotClick(SInt16 part);

 protected:
  void ClickSelf(const MouseDownEvent& event) override;
  // The part at a local point (kControlNoPart for none).
  virtual SInt16 FindHotSpot(Point localPt) const;
  virtual Boolean PointInHotSpot(Point localPt, SInt16 part) const;
  // Follows the mouse while the button is down; true when it was released inside the part.
  virtual Boolean TrackHotSpot(SInt16 part, Point localPt, SInt16 modifiers);
  // The mouse moved into or out of the part while tracking.
  virtual void HotSpotAction(SInt16 part, Boolean inside, Boolean wasInside);
  // A click on the part is complete.
  virtual void HotSpotResult(SInt16 part) {}
  // Follows the mouse on a repeating part (an arrow, a page of a track) while the button is down:
  // the part is highlighted while the mouse is in it, and `step` runs on a press inside and
  // every `repeatTicks` after while the mouse stays inside. Ends unhighlighted; true when the
  // mouse was inside the part at the end.
  bool TrackRepeatingPart(SInt16 part, Point localPt, UInt32 repeatTicks,
                          const std::function<void()>& step);
  void ActivateSelf() override { Refresh(); }
  void DeactivateSelf() override { Refresh(); }
  void EnableSelf() override { Refresh(); }
  void DisableSelf() override { Refresh(); }

 private:
  void InitControl(const ControlInfo& control);

  MessageT valueMessage_ = msg_Nothing;
  SInt32 value_ = 0;
  SInt32 min_ = 0;
  SInt32 max_ = 0;
  std::string title_;
  SInt32 refCon_ = 0;
  SInt16 hilite_ = kControlNoPart;
};
