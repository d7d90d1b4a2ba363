/*
 * Keeps the font, size and style menus in static handles shared by the controls that use them, and
 * works out which items are checked, outlined or renamed. Initialize has to find a menu first;
 * while its handle is null, updates do nothing. The size menu is brought up to date one item per
 * call, starting with item 1 and ending with item 0 or below for the last one, because sMatched
 * carries the outcome of the earlier calls to that last call.
 */
#include "document/UTextMenus.h"

#include <cctype>
#include <cstring>
#include <string>

#include "foundation/Numbers.h"
#include "platform/Fonts.h"
#include "platform/MacRoman.h"

MenuHandle UFontMenu::sMenu = nullptr;
MenuHandle USizeMenu::sMenu = nullptr;
SInt16 USizeMenu::sOtherCount = 0;
bool USizeMenu::sMatched = false;
MenuHandle UStyleMenu::sMenu = nullptr;

namespace {

std::string ItemText(MenuHandle menu, SInt16 item) {
  Str255 text;
  GetMenuItemText(menu, item, text);
  return std::string(reinterpret_cast<const char*>(text + 1), text[0]);
}

void SetItemText(MenuHandle menu, SInt16 item, const std::string& text) {
  Str255 p;
  // The length byte of a Pascal string holds at most 255, so longer text is cut.
  p[0] = UInt8(std::min<size_t>(text.size(), 255));
  std::memcpy(p + 1, text.data(), p[0]);
  SetMenuItemText(menu, item, p);
}

}  // namespace

void UTextMenusBase::XAble(MenuHandle menu, bool enable) {
  if (menu) menu->enabled = enable;
}

MenuHandle UTextMenusBase::Install(SInt16 menuID) {
  // The menu bar is asked first, so a repeated call returns the menu already there instead of
  // inserting it again.
  if (MenuHandle kept = GetMenuHandle(menuID)) return kept;
  MenuHandle menu = ::GetMenu(menuID);
  if (menu) InsertMenu(menu, -1);
  return menu;
}

void UFontMenu::Initialize(bool enable) {
  sMenu = Install(kFontMenuID);
  if (!sMenu) return;
  // Families go only into an empty menu; otherwise a second Initialize would list them twice.
  if (CountMenuItems(sMenu) == 0)
    for (const std::string& family : InstalledFontFamilies()) {
      Str255 name;
      name[0] = UInt8(std::min<size_t>(family.size(), 255));
      std::memcpy(name + 1, family.data(), name[0]);
      AppendMenuItemText(sMenu, name);
    }
  XAble(sMenu, enable);
}

void UFontMenu::AdjustMenu(SInt16 item) {
  if (!sMenu) return;
  // Items count from 1, so the 0 or -1 that GetFontItemNumber returns for no match clears every
  // check mark.
  for (SInt16 i = 1; i <= CountMenuItems(sMenu); ++i) {
    EnableMenuItem(sMenu, i);
    CheckMenuItem(sMenu, i, i == item);
  }
}

SInt16 UFontMenu::GetFontItemNumber(SInt16 fontNumber) {
  if (!sMenu) return 0;
  Str255 name;
  GetFontName(fontNumber, name);
  const std::string wanted(reinterpret_cast<const char*>(name + 1), name[0]);
  for (SInt16 i = 1; i <= CountMenuItems(sMenu); ++i)
    if (!wanted.empty() && ItemText(sMenu, i) == wanted) return i;
  return -1;
}

bool UFontMenu::GetFontNumber(ConstStr255Param name, SInt16* number) {
  short found = 0;
  GetFNum(name, &found);
  *number = found;
  // GetFNum gives 0 both for an unknown name and for the system font, so a 0 is settled by
  // comparing names. *number is set in either case.
  if (found != 0) return true;
  Str255 system;
  GetFontName(systemFont, system);
  // The lengths are compared first, so memcmp only covers bytes that both names have.
  return system[0] == name[0] && std::memcmp(system + 1, name + 1, name[0]) == 0;
}

void USizeMenu::Initialize(SInt16 otherCount, bool enable) {
  sMenu = Install(kSizeMenuID);
  sOtherCount = otherCount;
  XAble(sMenu, enable);
}

void USizeMenu::AdjustMenu(SInt16 item, SInt16 size, SInt16 font, bool* enabled, bool* usesMark,
                           UInt16* mark) {
  if (!sMenu) return;
  // Item 1 starts a new pass. Without it, a match from the previous size would still count.
  if (item == 1) sMatched = false;
  if (item > 0) {
    *enabled = true;
    *usesMark = true;
    const SInt16 listed = GetFontSize(item);
    *mark = listed == size ? checkMark : noMark;
    if (listed == size) sMatched = true;
    // Scalable fonts are real in every size: any installed family is shown outlined.
    Str255 family;
    GetFontName(font, family);
    // Items count from 1 and the vector from 0; an item past the end is left alone.
    if (item <= SInt16(sMenu->items.size()))
      sMenu->items[size_t(item - 1)].style = family[0] ? outline : normal;
    return;
  }
  // The count only tells whether there is an item to keep up to date; its amount does not matter.
  if (sOtherCount <= 0) return;
  const SInt16 last = CountMenuItems(sMenu);
  *enabled = true;
  *usesMark = true;
  *mark = sMatched ? noMark : checkMark;
  std::string text = "Other";
  // With size 13 and no item for it, the last item is checked and shows "Other (13)" before the
  // ellipsis. An unset size is checked too, but shows no number.
  if (!sMatched && size != kUnsetTextValue) text += " (" + std::to_string(size) + ")";
  text += "\xC9";  // the ellipsis in Mac Roman
  SetItemText(sMenu, last, text);
}

SInt16 USizeMenu::GetFontSize(SInt16 item) {
  if (!sMenu) return 0;
  Str255 text;
  GetMenuItemText(sMenu, item, text);
  SInt32 number = 0;
  myStringToNum(text, &number);
  return SInt16(number);
}

void UStyleMenu::Initialize(bool enable) {
  sMenu = Install(kStyleMenuID);
  XAble(sMenu, enable);
}

void myStringToNum(ConstStr255Param text, SInt32* number) {
  // Skips leading spaces, then copies digits up to the first other character: "  12 pt" gives
  // first = 2 and digits = "12". digits[0] serves as both length and write position. A sign is not
  // a digit, so "-5" yields no digits.
  UInt8 first = 0;
  while (first < text[0] && text[first + 1] == ' ') ++first;
  Str255 digits;
  digits[0] = 0;
  while (first + digits[0] < text[0] && std::isdigit(text[first + digits[0] + 1])) {
    ++digits[0];
    digits[digits[0]] = text[first + digits[0]];
  }
  ZorStringToNum(digits, number);
}

SInt16 Shade2Item(SInt16 percent) {
  // For example, 30 gives item 4, while 35 and -10 both give 13. Item 12 is never returned.
  return percent >= 0 && percent <= 100 && percent % 10 == 0 ? SInt16(percent / 10 + 1) : 13;
}

SInt16 Width2Item(SInt16 width) {
  constexpr SInt16 kWidths[] = {1, 2, 4, 6, 8, 12};
  // Width 4 is found at index 2 and gives item 3. Item 7 is never returned.
  for (SInt16 i = 0; i < 6; ++i)
    if (kWidths[i] == width) return SInt16(i + 1);
  return 8;
}
