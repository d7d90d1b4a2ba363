/*
 * Hands a press straight to HotSpotAction, which loads the menu on first use, pops it up, keeps
 * the chosen item and passes it to the panel.
 */
#include "inspectors/CVLPopup.h"

#include "framework/Window.h"
#include "inspectors/CDPanel.h"
#include "platform/Events.h"
#include "platform/Menus.h"

Boolean CVLPopup::TrackHotSpot(SInt16 part, Point, SInt16) {
  HotSpotAction(part, true, false);
  return true;
}

void CVLPopup::HotSpotAction(SInt16 part, Boolean inside, Boolean wasInside) {
  GraphicButton::HotSpotAction(part, inside, wasInside);
  Rect frame;
  Window* window = GetWindow();
  if (!window || !CalcPortFrameRect(frame)) return;
  const SInt16 menuID = GetNormalGraphicID();
  MenuHandle menu = GetMenuHandle(menuID);
  if (!menu) {
    menu = GetMenu(menuID);
    if (!menu) return;
    // hierMenu keeps it out of the menu bar; the next press finds it by GetMenuHandle.
    InsertMenu(menu, hierMenu);
  }
  // Item 0 is the menu as a whole, which has no check mark.
  const SInt16 count = CountMenuItems(menu);
  for (SInt16 item = 0; item <= count; ++item) {
    EnableMenuItem(menu, item);
    if (item) CheckMenuItem(menu, item, false);
  }
  // Item 1 lies just over the button, further left for the end shapes.
  Point where{SInt16(frame.bottom - 9),
              SInt16(frame.left - 1 - (menuID == kEndShapeMenu ? 24 : 0))};
  window->PortToGlobalPoint(where);
  const SInt16 chosen = SInt16(PopUpMenuSelect(menu, where.v, where.h, 1) & 0xFFFF);
  // The low word is the item; 0 means nothing was chosen, and the old item stays.
  if (chosen == 0) return;
  item_ = chosen;
  if (panel_) panel_->ValuePicked(GetPaneID(), chosen);
}
