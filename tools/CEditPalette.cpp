/*
 * Carries text between a palette's edit field, its paired pop-up and the palette itself. Typing
 * sets itsChanged; Return, Enter or leaving the field hands the text to the subclass's
 * Set_StrItem, which can pass a command up through SendCommand. The Set_Item overloads go the
 * other way and only show a value, without committing it.
 */
#include "tools/CEditPalette.h"

#include <cstring>
#include <string>

#include "foundation/CMButton.h"
#include "foundation/Numbers.h"
#include "framework/Broadcaster.h"
#include "framework/View.h"
#include "platform/Menus.h"
#include "tools/CTools.h"

void CEditPalette::TakeOffDuty() {
  C3DEditField::TakeOffDuty();
  if (!itsChanged) return;
  // Cleared before the commit, so that leaving the field again finds nothing left to send.
  itsChanged = false;
  Str255 text;
  GetDescriptor(text);
  Set_StrItem(text);
}

Boolean CEditPalette::HandleKeyPress(const EventRecord& keyEvent) {
  const UInt8 ch = UInt8(keyEvent.message & charCodeMask);
  // With the command key down, Return and Enter are left to the base field and commit nothing.
  if ((ch != kReturnChar && ch != kEnterChar) || (keyEvent.modifiers & cmdKey))
    return C3DEditField::HandleKeyPress(keyEvent);
  // The key commits once: leaving the field below must not commit the same text again.
  itsChanged = false;
  Commander* target = CTools::GetToolTarget();
  Commander::SwitchTarget(target ? target : GetSuperCommander());
  Str255 text;
  GetDescriptor(text);
  Set_StrItem(text);
  return true;
}

void CEditPalette::Set_MenuItem(ConstStr255Param text) {
  auto* popup = dynamic_cast<CPopButton*>(
      GetSuperView() ? GetSuperView()->FindPaneByID(GetPaneID() + 1) : nullptr);
  // Without a pop-up the old item stays; a text the menu lacks sets it to 0.
  if (popup) itsMenuItem = GetMenuItemFromText(popup->GetMenuID(), text);
}

void CEditPalette::Set_Item(SInt16 value) { WriteNumber(value); }

void CEditPalette::Set_Item(double value) {
  Str255 text;
  DoubleToString(value, text, 2);
  SetDescriptor(text);
}

void CEditPalette::Set_Item(ConstStr255Param text) {
  SetDescriptor(text);
  Set_MenuItem(text);
}

void CEditPalette::SendCommand(CommandT command, void* param) {
  if (auto* palette = dynamic_cast<Listener*>(GetSuperView()))
    palette->ListenToMessage(MessageT(command), param);
}

SInt32 CEditPalette::ReadNumber() const {
  Str255 text;
  GetDescriptor(text);
  SInt32 value = 0;
  ZorStringToNum(text, &value);
  return value;
}

void CEditPalette::WriteNumber(SInt32 value) {
  const std::string digits = std::to_string(value);
  Str255 text;
  // The longest value, -2147483648, takes 11 characters, well within the length byte.
  text[0] = UInt8(digits.size());
  std::memcpy(text + 1, digits.data(), digits.size());
  SetDescriptor(text);
}

MenuHandle CEditPalette::LoadPopupMenu(SInt16 menuID) {
  MenuHandle menu = GetMenuHandle(menuID);
  if (menu) return menu;
  menu = GetMenu(menuID);
  if (menu) InsertMenu(menu, hierMenu);
  return menu;
}

SInt16 CEditPalette::GetMenuItemFromText(SInt16 menuID, ConstStr255Param text) {
  MenuHandle menu = GetMenuHandle(menuID);
  if (!menu) menu = GetMenu(menuID);
  if (!menu) return 0;
  const SInt16 count = CountMenuItems(menu);
  for (SInt16 item = 1; item <= count; ++item) {
    Str255 itemText;
    GetMenuItemText(menu, item, itemText);
    size_t start = 1;
    while (start <= itemText[0] && itemText[start] == ' ') ++start;
    // For the item "  12" the text starts at 3, so the length is 4 + 1 - 3 = 2 and "12" matches;
    // "12 pt" fails on its length of 5.
    const size_t length = itemText[0] + 1 - start;
    if (length < text[0]) continue;
    if (length == text[0] && std::memcmp(itemText + start, text + 1, length) == 0) return item;
  }
  return 0;
}
