#include "app/DatabaseMenu.h"

#include "platform/Menus.h"

namespace {

constexpr SInt16 kWindowMenuID = 136;

bool InBar(SInt16 menuID) {
  for (MenuHandle menu : GetMenuBarMenus())
    if (GetMenuID(menu) == menuID) return true;
  return false;
}

}  // namespace

void ShowDatabaseMenu(bool shown) {
  if (InBar(kDatabaseMenuID) == shown) return;
  if (!shown) {
    DeleteMenu(kDatabaseMenuID);
  } else if (MenuHandle menu = GetMenu(kDatabaseMenuID)) {
    InsertMenu(menu, kWindowMenuID);  // at the end when there is no Window menu
  } else {
    return;
  }
  // The items ask the new target for their status at once.
  UpdateMenus();
}
