/*
 * Ties menu items to fonts by their text: GetFNum turns an item's name into a font number, and a
 * font's item is found by doing so for the whole menu. Both pop-ups pick their initial item this
 * way. They differ in what listeners hear: one sends the item's name, the other repeats its
 * message when the current item is set again.
 */
#include "foundation/CFontPopups.h"

#include <algorithm>
#include <vector>

#include "foundation/ControlRules.h"
#include "platform/Fonts.h"

namespace {

short ItemFont(MenuHandle menu, SInt16 item) {
  Str255 name;
  GetMenuItemText(menu, item, name);
  short font = 0;
  GetFNum(name, &font);
  return font;
}

SInt16 FontItem(MenuHandle menu, short font) {
  std::vector<SInt16> fonts;
  // Pushed in menu order, so entry 0 of the list stands for item 1.
  for (SInt16 item = 1; item <= CountMenuItems(menu); ++item) fonts.push_back(ItemFont(menu, item));
  return ControlRules::FontMenuItem(fonts, font);
}

}  // namespace

// ---- CFontPopupMenu ----

void CFontPopupMenu::SetInitialValue(short font) { SetValue(FontItem(GetMacMenuH(), font)); }

short CFontPopupMenu::GetFontValue() const { return ItemFont(GetMacMenuH(), SInt16(GetValue())); }

void CFontPopupMenu::BroadcastValueMessage() {
  if (GetValueMessage() == msg_Nothing) return;
  Str255 name;
  GetMenuItemText(GetMacMenuH(), SInt16(GetValue()), name);
  BroadcastMessage(GetValueMessage(), name);
}

// ---- CPopupMenu ----

void CPopupMenu::SetInitialValue(short font) { SetValue(FontItem(GetMacMenuH(), font)); }

void CPopupMenu::SetValue(SInt32 value) {
  // std::clamp needs its low bound first, so a minimum of 5 with a maximum of 1 still clamps to 1
  // through 5.
  value = std::clamp(value, std::min(GetMinValue(), GetMaxValue()),
                     std::max(GetMinValue(), GetMaxValue()));
  if (value == GetValue()) {
    BroadcastValueMessage();
    return;
  }
  StdPopupMenu::SetValue(value);
}

Boolean CPopupMenu::TrackHotSpot(SInt16 part, Point localPt, SInt16) {
  SInt32 value;
  const bool released = TrackControl(part, localPt, &value) != kControlNoPart;
  if (released) SetValue(value);
  return released;
}
