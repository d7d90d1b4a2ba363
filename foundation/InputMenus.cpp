/*
 * Polls the mouse and keyboard directly and prepares menus for use. The polling functions keep no
 * state between calls, while the menu functions change the menus they load or find.
 */
#include "foundation/InputMenus.h"

#include <string>

#include "foundation/Alerts.h"
#include "platform/Clock.h"
#include "platform/Fonts.h"
#include "platform/MacRoman.h"

Boolean MouseDelay(UInt32 ticks) {
  Point start;
  GetMouse(&start);
  UInt32 began = TickCount();
  // The unsigned difference stays right when the tick counter wraps: from 0xFFFFFFFE to 3 is 5
  // ticks.
  while (TickCount() - began < ticks) {
    Delay(1, nullptr);
    if (!StillDown()) return false;
    Point now;
    GetMouse(&now);
    if (now != start) return false;
  }
  return true;
}

Boolean CommandPoint() { return KeyIsDown(kVKCommand) && KeyIsDown(kVKPeriod); }

short AdjustMenu(SInt16 menuID, SInt16 itemToCheck, SInt16 lastFixedItem) {
  MenuHandle menu = GetMenuHandle(menuID);
  if (!menu) menu = GetMenu(menuID);
  if (!menu) {
    Str255 text;
    StdToP(std::to_string(menuID) + "AdjustMenu", text);
    Alrt(text);
    return 0;
  }
  // Item 0 stands for the menu as a whole.
  EnableMenuItem(menu, 0);
  short count = CountMenuItems(menu);
  for (SInt16 item = SInt16(lastFixedItem + 1); item <= count; ++item) {
    EnableMenuItem(menu, item);
    CheckMenuItem(menu, item, item == itemToCheck);
  }
  return count;
}

MenuHandle LoadFontMenu(SInt16 menuID, Boolean keep) {
  MenuHandle menu = GetMenu(menuID);
  if (!menu) return nullptr;
  if (keep && CountMenuItems(menu) > 0) return menu;
  InsertMenu(menu, hierMenu);
  for (const std::string& family : InstalledFontFamilies()) {
    Str255 name;
    StdToP(family, name);
    // The name is added as plain text, so characters such as '(' or ';' in a font name are not
    // read as menu commands.
    AppendMenuItemText(menu, name);
  }
  EnableMenuItem(menu, 0);
  return menu;
}
