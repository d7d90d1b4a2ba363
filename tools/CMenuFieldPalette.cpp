/*
 * Shows a menu item's text in the field and sends the chosen item as a command.
 */
#include "tools/CMenuFieldPalette.h"

#include "platform/Menus.h"
#include "tools/StatusTools.h"

void CMenuFieldPalette::Set_Item(SInt16 item) {
  itsMenuItem = item;
  Str255 text{0};
  MenuHandle menu = item == kUnsetStatus ? nullptr : LoadPopupMenu(itsMenuID);
  // An unset or out-of-range item, or a missing menu, leaves the text empty.
  if (menu && item >= 1 && item <= CountMenuItems(menu)) GetMenuItemText(menu, item, text);
  SetDescriptor(text);
}

void CMenuFieldPalette::Set_StrItem(ConstStr255Param text) {
  SetDescriptor(text);
  SendChoice();
}

void CMenuFieldPalette::SendChoice() {
  SInt32 item = itsChosenItem;
  SendCommand(itsCommand, &item);
}

void CInsertDBField::SendChoice() {
  // The item goes out by address, so its width is part of the command.
  SInt16 item = itsChosenItem;
  SendCommand(itsCommand, &item);
}
