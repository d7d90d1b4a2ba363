#include "database/MergeFieldMenus.h"

#include "database/FieldCatalogue.h"
#include "platform/Menus.h"

void EditID2MenuName(short menuID, short keep, short count) {
  MenuHandle menu = GetMenuHandle(menuID);
  if (!menu) {
    menu = GetMenu(menuID);
    if (!menu) return;
    InsertMenu(menu, hierMenu);
  }
  for (SInt16 item = CountMenuItems(menu); item > keep; --item) DeleteMenuItem(menu, item);
  for (short place = 1; place <= count; ++place) {
    Str255 name;
    BaseFieldID2Name(short(order2FieldID(place, kViewMerge)), name, false, true);
    AppendMenuItemText(menu, name);
  }
  InvalMenuBar();  // the window system shows menus as its own widgets
}

void RebuildMergeFieldMenus() {
  short count = short(getCountBaseFields(kViewMerge));
  EditID2MenuName(kMenuInsertField, 0, count);
  EditID2MenuName(kMenuFieldFrame, 0, count);
  EditID2MenuName(kMenuSortField, kSortMenuFixedItems, count);
}
