// The standard controls as the program's layouts use them: push buttons, check boxes with a
// mixed state, radio buttons that announce when they turn on, pop-up menus and tab controls.
#pragma once
#include "framework/StdControls.h"

constexpr MessageT msg_RadioOn = 203;              // parameter: the radio button
constexpr MessageT msg_TabPanel = FourCC("mTbP");  // parameter: the tab control

class C3DStdCDEFButton : public StdButton {
 public:
  static constexpr ClassIDT class_ID = LayoutClassID::C3DStdCDEFButton;
  explicit C3DStdCDEFButton(LayoutStream& stream) : StdButton(stream) {}
};

// User constant 1: three states, each click 0 -> 1 -> 2 -> 0. User constant 2: two states
// that the program may set to the mixed value one above the maximum. Others: on and off.
// The mixed value shows as a dash.
class C3DStdCDEFCheckBox : public StdCheckBox {
 public:
  static constexpr ClassIDT class_ID = LayoutClassID::C3DStdCDEFCheckBox;
  explicit C3DStdCDEFCheckBox(LayoutStream& stream);
  void SetValue(SInt32 value) override;

 protected:
  void HotSpotResult(SInt16 part) override;

 private:
  SInt32 baseMax_ = 1;
};

// Turning on (value 1) announces itself with message 203.
class C3DStdCDEFRadioButton : public StdRadioButton {
 public:
  static constexpr ClassIDT class_ID = LayoutClassID::C3DStdCDEFRadioButton;
  explicit C3DStdCDEFRadioButton(LayoutStream& stream);
  void SetValue(SInt32 value) override;
};

// The control's minimum names the menu; the values run over its items (32767 for a menu
// without items), starting at 1.
class C3DStdCDEFPopupMenu : public StdPopupMenu {
 public:
  static constexpr ClassIDT class_ID = LayoutClassID::C3DStdCDEFPopupMenu;
  explicit C3DStdCDEFPopupMenu(LayoutStream& stream);
};

// Tabs whose titles are the control's title split at "|"; the value is the current tab.
// Every change of tab, by click or by program, broadcasts 'mTbP'; a greyed tab is never chosen.
class C3DStdCDEFTabControl : public StdControl {
 public:
  static constexpr ClassIDT class_ID = LayoutClassID::C3DStdCDEFTabControl;
  explicit C3DStdCDEFTabControl(LayoutStream& stream);
  C3DStdCDEFTabControl(const PaneInfo& pane, const std::vector<std::string>& titles);

  void SetValue(SInt32 value) override;
  // The next tab, or the previous one with the flag, passing greyed ones; wraps around both ends.
  void SetTabPanel(bool previous);
  SInt32 GetPanelNumber() const { return GetValue(); }
  SInt16 GetCurrentTab() const { return current_; }
  SInt16 GetPreviousTab() const { return previous_; }

 protected:
  void HotSpotResult(SInt16 part) override;

 private:
  void SetPanelCtlValue(SInt32 value);

  SInt16 current_ = 0;
  SInt16 previous_ = 0;
};

// The hook the font pop-up menu's maker calls before construction; it changes nothing.
void ChangeKindCNTL(LayoutStream& stream, SInt16 kind, SInt16 controlType);
