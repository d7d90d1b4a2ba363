/*
 * Gives the standard controls the ranges, click behaviour and messages the program's layouts rely
 * on. Most of the logic is in the tab control, where clicks and program changes both pass through
 * SetPanelCtlValue, which records the old and new tab before HotSpotResult broadcasts. The other
 * controls adjust their range in the constructor or act around the base class's SetValue.
 */
#include "foundation/ThemeControls.h"

#include <algorithm>

#include "platform/MacRoman.h"

namespace {

// The piece after the last bar is added outside the loop, so "A|B|" gives "A", "B" and an empty
// title, while an empty string gives none.
std::vector<std::string> SplitTitles(const std::string& title) {
  std::vector<std::string> titles;
  size_t start = 0;
  for (size_t bar; (bar = title.find('|', start)) != std::string::npos; start = bar + 1)
    titles.push_back(title.substr(start, bar - start));
  if (!title.empty()) titles.push_back(title.substr(start));
  return titles;
}

}  // namespace

// ---- Check box ----

C3DStdCDEFCheckBox::C3DStdCDEFCheckBox(LayoutStream& stream) : StdCheckBox(stream) {
  if (GetUserCon() == 1) SetMaxValue(2);
  // Taken after the raise to 2, so that SetValue does not lower a three-state box's maximum again.
  baseMax_ = GetMaxValue();
}

void C3DStdCDEFCheckBox::SetValue(SInt32 value) {
  // The mixed value lies above the maximum; the maximum is raised while it is shown.
  bool mixed = GetUserCon() == 2 && value == baseMax_ + 1;
  // Raised before the base takes the value, so that the mixed value is in range by then; lowered
  // only after another value has replaced it.
  if (mixed) SetMaxValue(baseMax_ + 1);
  StdCheckBox::SetValue(value);
  if (!mixed && GetMaxValue() != baseMax_) SetMaxValue(baseMax_);
}

void C3DStdCDEFCheckBox::HotSpotResult(SInt16) {
  if (GetUserCon() == 1) {
    SetValue(GetValue() + 1 > GetMaxValue() ? 0 : GetValue() + 1);
  } else {
    // Any value but 0 turns off, so a click on the mixed value gives 0.
    SetValue(GetValue() == 0 ? 1 : 0);
  }
}

// ---- Radio button ----

C3DStdCDEFRadioButton::C3DStdCDEFRadioButton(LayoutStream& stream) : StdRadioButton(stream) {
  SetMaxValue(2);
}

void C3DStdCDEFRadioButton::SetValue(SInt32 value) {
  StdRadioButton::SetValue(value);
  // Sent each time 1 is set, even if the button was already on.
  if (value == 1) BroadcastMessage(msg_RadioOn, this);
}

// ---- Pop-up menu ----

C3DStdCDEFPopupMenu::C3DStdCDEFPopupMenu(LayoutStream& stream) : StdPopupMenu(stream) {
  // The base has loaded the menu the layout's minimum names; its minimum is now 1.
  MenuHandle menu = GetMacMenuH();
  // Broadcasting is off while the range and first value are set, so that building the menu
  // announces no choice.
  StopBroadcasting();
  SInt16 count = CountMenuItems(menu);
  SetMaxValue(count > 0 ? count : 32767);
  SetMinValue(1);
  StdPopupMenu::SetValue(1);
  StartBroadcasting();
}

// ---- Tab control ----

C3DStdCDEFTabControl::C3DStdCDEFTabControl(LayoutStream& stream)
    : StdControl(stream, ControlKind::Tabs) {
  SetTabTitles(SplitTitles(GetTitle()));
  SetMinValue(1);
  // Without titles the range is still 1 to 1.
  SetMaxValue(std::max<SInt32>(1, SInt32(GetTabTitles().size())));
  current_ = previous_ = SInt16(GetValue());
}

C3DStdCDEFTabControl::C3DStdCDEFTabControl(const PaneInfo& pane,
                                           const std::vector<std::string>& titles)
    : StdControl(pane,
                 ControlInfo{msg_Nothing, 1, 1, std::max<SInt32>(1, SInt32(titles.size())), "", 0},
                 ControlKind::Tabs) {
  SetTabTitles(titles);
  current_ = previous_ = SInt16(GetValue());
}

void C3DStdCDEFTabControl::SetValue(SInt32 value) {
  value = std::min(value, GetMaxValue());
  if (value == current_ || IsTabGreyed(SInt16(value))) return;
  FocusDraw();
  SetPanelCtlValue(value);
}

void C3DStdCDEFTabControl::SetPanelCtlValue(SInt32 value) {
  previous_ = current_;
  current_ = SInt16(value);
  // After a click the value is already set and HotSpotResult sends the message itself; going on
  // from here would send it twice.
  if (GetValue() == value) return;  // a click has moved it already
  StdControl::SetValue(value);
  UpdatePort();
  HotSpotResult(kControlNoPart);
}

void C3DStdCDEFTabControl::HotSpotResult(SInt16 part) {
  if (part >= 1 && part <= GetMaxValue()) {  // a click on a tab
    if (part == current_) return;
    StdControl::SetValue(part);
    SetPanelCtlValue(part);
  }
  BroadcastMessage(msg_TabPanel, this);
}

void C3DStdCDEFTabControl::SetTabPanel(bool previous) {
  SInt32 tab = current_;
  // With three tabs, next from 3 wraps to 1 and previous from 1 wraps to 3. If every other tab is
  // greyed the search comes back to the current one, and SetValue then does nothing.
  do {
    tab = previous ? tab - 1 : tab + 1;
    if (tab > GetMaxValue()) tab = 1;
    if (tab < 1) tab = GetMaxValue();
  } while (IsTabGreyed(SInt16(tab)) && tab != current_);
  SetValue(tab);
}

void ChangeKindCNTL(LayoutStream&, SInt16, SInt16) {}
