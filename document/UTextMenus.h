// The three text menus every text-attribute control uses (font 250, size 251, style 252), and
// the maps from a shade or a line width to the item of their menus.
#pragma once
#include "platform/Menus.h"

enum : SInt16 { kFontMenuID = 250, kSizeMenuID = 251, kStyleMenuID = 252 };
// The size a text status holds while it is unset.
constexpr SInt16 kUnsetTextValue = -1111;

class UTextMenusBase {
 public:
  // Enables or disables the whole menu; nothing for a missing one.
  static void XAble(MenuHandle menu, bool enable);

 protected:
  // The menu, inserted as a submenu when the bar does not have it yet.
  static MenuHandle Install(SInt16 menuID);
};

class UFontMenu : public UTextMenusBase {
 public:
  // Loads the menu and appends every installed family.
  static void Initialize(bool enable);
  // Enables every item and checks only this one.
  static void AdjustMenu(SInt16 item);
  // The first item naming the font; -1 when none, 0 when there is no font menu.
  static SInt16 GetFontItemNumber(SInt16 fontNumber);
  // True when the number is not 0, or when the name is the system font's (exact bytes).
  static bool GetFontNumber(ConstStr255Param name, SInt16* number);
  static void EnableMenu() { XAble(sMenu, true); }
  static void DisableMenu() { XAble(sMenu, false); }
  static MenuHandle GetMenu() { return sMenu; }

 private:
  static MenuHandle sMenu;
};

class USizeMenu : public UTextMenusBase {
 public:
  // `otherCount` positive: the last item ("Other") is kept up to date.
  static void Initialize(SInt16 otherCount, bool enable);
  // The status of one item for the size and font in force; item 0 or below stands for the
  // last item.
  static void AdjustMenu(SInt16 item, SInt16 size, SInt16 font, bool* enabled, bool* usesMark,
                         UInt16* mark);
  // The number at the start of the item's text.
  static SInt16 GetFontSize(SInt16 item);
  static void EnableMenu() { XAble(sMenu, true); }
  static void DisableMenu() { XAble(sMenu, false); }
  static MenuHandle GetMenu() { return sMenu; }

 private:
  static MenuHandle sMenu;
  static SInt16 sOtherCount;
  static bool sMatched;
};

class UStyleMenu : public UTextMenusBase {
 public:
  static void Initialize(bool enable);
  static void EnableMenu() { XAble(sMenu, true); }
  static void DisableMenu() { XAble(sMenu, false); }
  static MenuHandle GetMenu() { return sMenu; }

 private:
  static MenuHandle sMenu;
};

// The number at the start of the text after leading spaces ("12 pt" gives 12, "Other" 0).
void myStringToNum(ConstStr255Param text, SInt32* number);
// Shade menu: 0, 10 ... 100 give items 1 to 11; any other percentage the item "Other" (13).
SInt16 Shade2Item(SInt16 percent);
// Width menu: 1, 2, 4, 6, 8, 12 give items 1 to 6; any other width the item "Other" (8).
SInt16 Width2Item(SInt16 width);
