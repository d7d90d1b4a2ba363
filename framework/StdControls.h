// The standard controls, drawn in the program's theme: push buttons, check boxes, radio
// buttons, pop-up menus, little arrows, bevel buttons and tabs.
#pragma once
#include <string>
#include <vector>

#include "framework/Control.h"
#include "platform/Menus.h"

enum class ControlKind {
  PushButton,
  CheckBox,
  RadioButton,
  PopupMenu,
  LittleArrows,
  BevelButton,
  Tabs
};

class StdControl : public Control {
 public:
  StdControl(const PaneInfo& pane, const ControlInfo& control, ControlKind kind);
  StdControl(LayoutStream& stream, ControlKind kind);

  ControlKind GetKind() const { return kind_; }
  // Gives the control another look and behaviour over the same frame (a class built on a
  // standard control may replace its platform control).
  void SetKind(ControlKind kind);
  // The default button's ring.
  void SetDefaultFlag(bool isDefault);
  bool GetDefaultFlag() const { return isDefault_; }
  void SetTabTitles(const std::vector<std::string>& titles);
  const std::vector<std::string>& GetTabTitles() const { return tabs_; }
  // A greyed tab (counted from 1) is drawn grey and a click on it chooses nothing.
  void SetTabGreyed(SInt16 tab, bool greyed);
  bool IsTabGreyed(SInt16 tab) const;

  // Tracks a click on `part` the way the platform control does by itself, without changing the
  // pane's value: little arrows step *outValue by one while held in their part. The part the
  // mouse was released in (kControlNoPart for none); *outValue is the control's value after.
  virtual SInt16 TrackControl(SInt16 part, Point localPt, SInt32* outValue);

 protected:
  void DrawSelf() override;
  SInt16 FindHotSpot(Point localPt) const override;
  Boolean PointInHotSpot(Point localPt, SInt16 part) const override;

 private:
  ControlKind kind_;
  bool isDefault_ = false;
  std::vector<std::string> tabs_;
  std::vector<bool> greyedTabs_;  // one per tab
};

// A push button broadcasts its value message when clicked.
class StdButton : public StdControl {
 public:
  static constexpr ClassIDT class_ID = LayoutClassID::StdButton;
  StdButton(const PaneInfo& pane, const ControlInfo& control)
      : StdControl(pane, control, ControlKind::PushButton) {}
  explicit StdButton(LayoutStream& stream) : StdControl(stream, ControlKind::PushButton) {}

 protected:
  void HotSpotResult(SInt16 part) override { BroadcastValueMessage(); }
};

// A check box turns on and off with each click.
class StdCheckBox : public StdControl {
 public:
  static constexpr ClassIDT class_ID = LayoutClassID::StdCheckBox;
  StdCheckBox(const PaneInfo& pane, const ControlInfo& control);
  explicit StdCheckBox(LayoutStream& stream);

 protected:
  void HotSpotResult(SInt16 part) override { SetValue(GetValue() == 0 ? 1 : 0); }
};

// A radio button turns on when clicked.
class StdRadioButton : public StdControl {
 public:
  static constexpr ClassIDT class_ID = LayoutClassID::StdRadioButton;
  StdRadioButton(const PaneInfo& pane, const ControlInfo& control);
  explicit StdRadioButton(LayoutStream& stream);

 protected:
  void HotSpotResult(SInt16 part) override { SetValue(1); }
};

// A pop-up menu: the layout's minimum value names the menu; the value is the chosen item.
class StdPopupMenu : public StdControl {
 public:
  static constexpr ClassIDT class_ID = LayoutClassID::StdPopupMenu;
  explicit StdPopupMenu(LayoutStream& stream);

  MenuHandle GetMacMenuH() const { return menu_; }
  void SetMacMenuH(MenuHandle menu);
  // Pops the menu up over the control; the chosen item is the value after.
  SInt16 TrackControl(SInt16 part, Point localPt, SInt32* outValue) override;

 protected:
  Boolean TrackHotSpot(SInt16 part, Point localPt, SInt16 modifiers) override;
  void DrawSelf() override;

 private:
  MenuHandle menu_ = nullptr;
};
