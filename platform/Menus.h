// Menus from menu resources, the menu bar, and the link from menu items to command numbers.
//
// A stored 'MENU' (its id is the resource's): title (length-prefixed), enabled (8), item count
// (16), then per item: text (length-prefixed; "-" is a separator), command (32; 0 for none), key
// equivalent (8; the character pressed with Command, 0 for none), key modifiers (8: 1 Shift,
// 2 Option, 4 Control, needed besides Command; 8 pressed without Command; 16 the key equivalent
// is the number of a function key), mark (8), style (8), enabled (8), submenu id (16; 0 for
// none). A stored 'MBAR': count (16), then the menu ids (16 each), left to right.
#pragma once
#include <span>
#include <string>
#include <vector>

#include "platform/Commands.h"
#include "platform/Events.h"
#include "platform/QuickDraw.h"

enum : UInt8 {
  kMenuShiftModifier = 1,
  kMenuOptionModifier = 2,
  kMenuControlModifier = 4,
  kMenuNoCommandModifier = 8,
  kMenuFunctionKeyModifier = 16,
};
// Every function key comes as this character; its virtual key code tells which.
enum : UInt8 { kFunctionKeyCharCode = 16 };
enum : UInt8 {
  kVKF1 = 0x7A,
  kVKF2 = 0x78,
  kVKF3 = 0x63,
  kVKF4 = 0x76,
  kVKF5 = 0x60,
  kVKF6 = 0x61,
  kVKF7 = 0x62,
  kVKF8 = 0x64,
  kVKF9 = 0x65,
  kVKF10 = 0x6D,
  kVKF11 = 0x67,
  kVKF12 = 0x6F,
};
// The number of the function key (1 for F1) of a key code; 0 for other keys.
UInt8 FunctionKeyNumber(UInt8 keyCode);

struct MenuItemInfo {
  std::string text;  // Mac Roman
  CommandT command = cmd_Nothing;
  UInt8 keyChar = 0;
  UInt8 keyModifiers = 0;
  UInt8 mark = noMark;
  Style style = normal;
  bool enabled = true;
  SInt16 submenu = 0;
  // The item's status has used a mark: it shows as a check item, checked by the check mark.
  bool checkable = false;
  bool IsSeparator() const { return text == "-"; }
};

struct MenuInfo {
  SInt16 id = 0;
  std::string title;  // Mac Roman
  bool enabled = true;
  std::vector<MenuItemInfo> items;
};
using MenuHandle = MenuInfo*;

bool DecodeMenu(std::span<const uint8_t> bytes, SInt16 menuID, MenuInfo* menu);
bool DecodeMenuBar(std::span<const uint8_t> bytes, std::vector<SInt16>* menuIDs);

// Menus live in one list for the whole run; GetMenu loads 'MENU' id into it once (null when
// missing or damaged) and returns the same menu afterwards.
MenuHandle GetMenu(SInt16 menuID);
MenuHandle NewMenu(SInt16 menuID, ConstStr255Param title);
void DisposeMenu(MenuHandle menu);  // also takes it out of the menu bar
constexpr SInt16 hierMenu = -1;
// Puts a menu in the bar before menu `beforeID` (0: at the end), or among the submenus (hierMenu).
void InsertMenu(MenuHandle menu, SInt16 beforeID);
void DeleteMenu(SInt16 menuID);  // out of the bar and the submenus; the menu stays loaded
// A menu in the bar or among the submenus; null otherwise.
MenuHandle GetMenuHandle(SInt16 menuID);
const std::vector<MenuHandle>& GetMenuBarMenus();
// Replaces the bar by the menus of 'MBAR' id; false when it is missing or damaged.
bool SetMenuBarFromResource(SInt16 mbarID);
void ClearMenuBar();
void DrawMenuBar();  // shows changes made to the bar's menus
void InvalMenuBar();
// Whether menus or items were added or taken away since the bar was last shown; clears it. A
// window system whose bar is made of widgets shows such a change before it waits for input, so
// that the next menu opens in its new shape.
bool TakeMenuShapeChange();

// The font menu: the items after `afterItem` replaced by the installed font families, sorted by
// name; *count takes the number of families.
OSStatus CreateStandardFontMenu(MenuHandle menu, SInt16 afterItem, UInt32* count);
// The family an item of the font menu names, in its plain style; paramErr when the item names
// no installed family.
OSStatus GetFontFamilyFromMenuSelection(MenuHandle menu, SInt16 item, short* family,
                                        unsigned char* style);

SInt16 GetMenuID(MenuHandle menu);
SInt16 CountMenuItems(MenuHandle menu);
// Item numbers count from 1; item 0 is the whole menu where it makes sense.
void AppendMenuItemText(MenuHandle menu, ConstStr255Param text);
void InsertMenuItemText(MenuHandle menu, ConstStr255Param text, SInt16 afterItem);
void DeleteMenuItem(MenuHandle menu, SInt16 item);
void GetMenuItemText(MenuHandle menu, SInt16 item, Str255 text);
void SetMenuItemText(MenuHandle menu, SInt16 item, ConstStr255Param text);
void EnableMenuItem(MenuHandle menu, SInt16 item);
void DisableMenuItem(MenuHandle menu, SInt16 item);
Boolean IsMenuItemEnabled(MenuHandle menu, SInt16 item);
void CheckMenuItem(MenuHandle menu, SInt16 item, Boolean checked);
void SetItemMark(MenuHandle menu, SInt16 item, UInt16 mark);
void GetItemMark(MenuHandle menu, SInt16 item, UInt16* mark);
void SetItemCmd(MenuHandle menu, SInt16 item, UInt8 keyChar);
void SetMenuItemCommandID(MenuHandle menu, SInt16 item, CommandT command);
void SetMenuItemHierarchicalID(MenuHandle menu, SInt16 item, SInt16 submenuID);

// Pops the menu up with its top-left at a global point; menu id << 16 | item, 0 when the user
// chose nothing.
SInt32 PopUpMenuSelect(MenuHandle menu, SInt16 top, SInt16 left, SInt16 popUpItem);

// ---- Commands of menu items ----
// An item without a command number stands for a synthetic command made of its menu and item.
constexpr CommandT SyntheticCommand(SInt16 menuID, SInt16 item) {
  return -((CommandT(menuID) << 16) | CommandT(UInt16(item)));
}
constexpr bool IsSyntheticCommand(CommandT command) { return command < 0; }
CommandT MenuItemCommand(SInt16 menuID, SInt16 item);
// The command of the first enabled bar item whose key equivalent the key event is, asking the
// status of the items with that key only. Keys pressed with Command and function keys go to the
// menus before the target; other keys (Delete) only when the target did not take them, so that
// text being typed keeps them.
CommandT FindKeyCommand(const EventRecord& keyEvent);
bool IsMenuFirstKey(const EventRecord& keyEvent);
// The status of a command as the program answers it: enabled, whether it uses a mark and which,
// and a new item text when `name` is not left empty. The framework installs the one that asks
// the target's commander chain; without one every item is disabled.
using CommandStatusQuery = void (*)(CommandT command, Boolean& enabled, Boolean& usesMark,
                                    UInt16& mark, Str255 name);
void SetCommandStatusQuery(CommandStatusQuery query);
// Asks the status of every item of the bar's menus and their submenus: when a menu opens.
void UpdateMenus();
// Asks the status of one item (an item opening a submenu: of the submenu's items too), as a
// menu choice or a key equivalent needs it.
void UpdateMenuItemStatus(MenuHandle menu, SInt16 item);
// The status of the items may have changed (another target, or what the target shows): the
// window system asks it again once the person pauses, at most once for many changes, so that
// the bar reads right before any menu opens. Whether it is still owed, until UpdateMenus runs.
void InvalMenuStatus();
bool IsMenuStatusStale();
