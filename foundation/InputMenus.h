// Small input and menu helpers: telling a press-and-hold from a click, the Command-period
// poll of long operations, and filling the check marks and fonts of menus.
#pragma once
#include "platform/Menus.h"

// True when the mouse button stays down and the mouse does not move for `ticks`.
Boolean MouseDelay(UInt32 ticks);
// True while Command and period are both down.
Boolean CommandPoint();
// Enables the menu and every item after `lastFixedItem`, checking only `itemToCheck` among
// them; the item count, or 0 (with a note) when the menu cannot be found.
short AdjustMenu(SInt16 menuID, SInt16 itemToCheck, SInt16 lastFixedItem);
// Loads the menu (null when missing); with `keep` a menu that has items is returned as it is,
// otherwise it becomes a submenu listing every installed font.
MenuHandle LoadFontMenu(SInt16 menuID, Boolean keep);
