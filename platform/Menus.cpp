/*
 * Keeps the program's menus, decodes them from resources and links their items to command numbers.
 * One list owns the loaded menus, while the bar and the set of submenu ids say which of them
 * GetMenuHandle can find. Status flows from the installed query into the items through
 * UpdateMenuItem, for the whole bar or just for the items a key or a choice needs. FindKeyCommand
 * turns a key event into a MenuKey, has the items carrying it asked, and returns the command of an
 * enabled one. Two flags, one for shape and one for status, record what the window system still
 * has to show.
 */
#include "platform/Menus.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <set>
#include <utility>

#include "platform/BigEndian.h"
#include "platform/Fonts.h"
#include "platform/MacRoman.h"
#include "platform/Memory.h"
#include "platform/Resources.h"
#include "platform/WindowSystem.h"

namespace {

// `loaded` owns its menus by id. `bar` holds plain pointers from left to right, so a menu must
// leave it before it is destroyed. `submenus` holds ids alone, which GetMenuHandle looks up in
// `loaded`.
struct MenuList {
  std::map<SInt16, std::unique_ptr<MenuInfo>> loaded;
  std::vector<MenuHandle> bar;
  std::set<SInt16> submenus;
};

MenuList& Menus() {
  static MenuList list;
  return list;
}

// Does not report a short read itself; DecodeMenu tests r.ok() before it accepts anything read
// here.
std::string ReadPString(be::Reader& r) {
  UInt8 len = r.U8();
  std::string s(len, '\0');
  r.Bytes(s.data(), len);
  return s;
}

// Gives null for a null menu, for item 0 and for a number past the end, which lets the setters
// below ignore such items. The pointer lasts only until items are inserted or deleted.
MenuItemInfo* Item(MenuHandle menu, SInt16 item) {
  if (!menu || item < 1 || item > SInt16(menu->items.size())) return nullptr;
  return &menu->items[size_t(item - 1)];
}

// A view, not a copy: the handle must be non-null and must not be resized while the span is in
// use.
std::span<const uint8_t> HandleBytes(Handle h) {
  return {reinterpret_cast<const uint8_t*>(*h), size_t(GetHandleSize(h))};
}

CommandStatusQuery gStatusQuery = nullptr;
bool gStatusStale = false;
// Menus or items were added or taken away since the bar was last shown.
bool gShapeChanged = false;

bool InMenuBar(MenuHandle menu) {
  const std::vector<MenuHandle>& bar = Menus().bar;
  return std::find(bar.begin(), bar.end(), menu) != bar.end();
}

// Declared ahead because the two update functions call each other, one walking the items of a menu
// and the other following an item into its submenu.
void UpdateMenuItems(MenuHandle menu, std::set<SInt16>& seen);

// Asks the status of one item; a submenu's item without a command of its own asks its submenu's
// and is greyed with the last of them.
void UpdateMenuItem(MenuHandle menu, SInt16 i, std::set<SInt16>& seen) {
  // The status query must not add or delete items in this menu, because this reference points into
  // its vector.
  MenuItemInfo& item = menu->items[size_t(i - 1)];
  if (item.IsSeparator()) return;
  // The submenu is updated first so that the test below reads fresh enabled flags.
  if (item.submenu) UpdateMenuItems(GetMenuHandle(item.submenu), seen);
  if (item.submenu && item.command == cmd_Nothing) {
    const MenuHandle sub = GetMenuHandle(item.submenu);
    // A submenu that GetMenuHandle cannot find, or one that has no items but separators, leaves
    // its item greyed.
    item.enabled =
        sub && std::any_of(sub->items.begin(), sub->items.end(),
                           [](const MenuItemInfo& i) { return i.enabled && !i.IsSeparator(); });
    return;
  }
  // These values stand when no query is installed: the item becomes disabled and keeps its mark
  // and text.
  Boolean enabled = false, usesMark = false;
  UInt16 mark = noMark;
  Str255 name = {0};
  if (gStatusQuery) gStatusQuery(MenuItemCommand(menu->id, i), enabled, usesMark, mark, name);
  item.enabled = enabled;
  // An answer without a mark leaves the earlier mark and `checkable` as they were, so an item that
  // has once shown as a check item goes on doing so.
  if (usesMark) {
    item.mark = UInt8(mark);
    item.checkable = true;
  }
  if (name[0]) item.text = PToStd(name);
}

void UpdateMenuItems(MenuHandle menu, std::set<SInt16>& seen) {
  // `seen` holds the ids already visited. It stops submenus that name each other from recursing
  // forever, and asks a submenu reached by two paths just once.
  if (!menu || !seen.insert(menu->id).second) return;
  for (SInt16 i = 1; i <= SInt16(menu->items.size()); ++i) UpdateMenuItem(menu, i, seen);
}

}  // namespace

bool DecodeMenu(std::span<const uint8_t> bytes, SInt16 menuID, MenuInfo* menu) {
  be::Reader r(bytes);
  // Decoding fills a local menu, so the caller's menu is untouched when the bytes are refused.
  MenuInfo m;
  m.id = menuID;
  m.title = ReadPString(r);
  m.enabled = r.U8() != 0;
  UInt16 count = r.U16();
  // Each item takes at least 11 bytes, so a count the bytes cannot hold is refused at once.
  if (!r.ok() || count > r.remaining() / 11) return false;
  for (UInt16 i = 0; i < count; ++i) {
    MenuItemInfo item;
    item.text = ReadPString(r);
    item.command = r.S32();
    item.keyChar = r.U8();
    item.keyModifiers = r.U8();
    item.mark = r.U8();
    item.style = r.U8();
    item.enabled = r.U8() != 0;
    item.submenu = r.S16();
    m.items.push_back(std::move(item));
  }
  // Bytes left over after the last item count as damage, just as a failed read does.
  if (!r.ok() || r.remaining() != 0) return false;
  *menu = std::move(m);
  return true;
}

bool DecodeMenuBar(std::span<const uint8_t> bytes, std::vector<SInt16>* menuIDs) {
  be::Reader r(bytes);
  UInt16 count = r.U16();
  // The length must fit exactly: a bar of 3 menus takes 2 + 3 * 2 = 8 bytes. The caller's list is
  // cleared only after this check.
  if (!r.ok() || r.remaining() != size_t(count) * 2) return false;
  menuIDs->clear();
  for (UInt16 i = 0; i < count; ++i) menuIDs->push_back(r.S16());
  return true;
}

MenuHandle GetMenu(SInt16 menuID) {
  auto& loaded = Menus().loaded;
  if (auto it = loaded.find(menuID); it != loaded.end()) return it->second.get();
  Handle h = GetResource(FourCC("MENU"), menuID);
  if (!h) return nullptr;
  auto menu = std::make_unique<MenuInfo>();
  // A damaged menu is not entered in `loaded`, so a later call tries the resource again.
  if (!DecodeMenu(HandleBytes(h), menuID, menu.get())) return nullptr;
  return (loaded[menuID] = std::move(menu)).get();
}

MenuHandle NewMenu(SInt16 menuID, ConstStr255Param title) {
  auto menu = std::make_unique<MenuInfo>();
  menu->id = menuID;
  menu->title = PToStd(title);
  // A menu already loaded under this id is destroyed by the assignment, and its handle ends with
  // it.
  return (Menus().loaded[menuID] = std::move(menu)).get();
}

void DisposeMenu(MenuHandle menu) {
  if (!menu) return;
  SInt16 id = menu->id;
  // The menu leaves the bar before it is destroyed, or the bar would keep a dangling pointer. The
  // pointer comparison below spares a different menu that is loaded under the same id.
  DeleteMenu(id);
  auto& loaded = Menus().loaded;
  if (auto it = loaded.find(id); it != loaded.end() && it->second.get() == menu) loaded.erase(it);
}

void InsertMenu(MenuHandle menu, SInt16 beforeID) {
  if (!menu) return;
  MenuList& list = Menus();
  if (beforeID == hierMenu) {
    if (list.submenus.insert(menu->id).second) gShapeChanged = true;
    return;
  }
  // A menu already in the bar keeps its place, whatever beforeID says.
  if (std::find(list.bar.begin(), list.bar.end(), menu) != list.bar.end()) return;
  // A beforeID that is not in the bar yields end(), so the menu is appended, as it is for 0.
  auto at = std::find_if(list.bar.begin(), list.bar.end(),
                         [&](MenuHandle m) { return m->id == beforeID; });
  list.bar.insert(beforeID ? at : list.bar.end(), menu);
  gShapeChanged = true;
}

void DeleteMenu(SInt16 menuID) {
  MenuList& list = Menus();
  // Comparing the totals sets the flag only when something was really removed; an unknown id
  // changes nothing.
  const size_t before = list.submenus.size() + list.bar.size();
  list.submenus.erase(menuID);
  list.bar.erase(std::remove_if(list.bar.begin(), list.bar.end(),
                                [&](MenuHandle m) { return m->id == menuID; }),
                 list.bar.end());
  if (list.submenus.size() + list.bar.size() != before) gShapeChanged = true;
}

MenuHandle GetMenuHandle(SInt16 menuID) {
  MenuList& list = Menus();
  for (MenuHandle m : list.bar)
    if (m->id == menuID) return m;
  if (list.submenus.count(menuID)) {
    // A listed id need not be loaded, since InsertMenu records the id alone.
    auto it = list.loaded.find(menuID);
    return it == list.loaded.end() ? nullptr : it->second.get();
  }
  return nullptr;
}

const std::vector<MenuHandle>& GetMenuBarMenus() { return Menus().bar; }

bool SetMenuBarFromResource(SInt16 mbarID) {
  Handle h = GetResource(FourCC("MBAR"), mbarID);
  std::vector<SInt16> ids;
  if (!h || !DecodeMenuBar(HandleBytes(h), &ids)) return false;
  // The menus are gathered first, so one that fails to load leaves the present bar in place.
  std::vector<MenuHandle> menus;
  for (SInt16 id : ids) {
    MenuHandle m = GetMenu(id);
    if (!m) return false;
    menus.push_back(m);
  }
  Menus().bar = menus;
  // Loads the submenus that the bar's items name and lists them, so that GetMenuHandle finds them.
  // One that cannot be loaded is passed over, and ids listed earlier stay.
  for (MenuHandle m : menus)
    for (const auto& item : m->items)
      if (item.submenu && GetMenu(item.submenu)) Menus().submenus.insert(item.submenu);
  DrawMenuBar();
  return true;
}

void ClearMenuBar() {
  // The menus themselves stay in `loaded`, so their handles remain valid.
  Menus().bar.clear();
  Menus().submenus.clear();
  DrawMenuBar();
}

void DrawMenuBar() {
  // Cleared before the call, so a shape change made during the notification is still reported
  // afterwards.
  gShapeChanged = false;
  CurrentWindowSystem().MenuBarChanged();
}

bool TakeMenuShapeChange() { return std::exchange(gShapeChanged, false); }
void InvalMenuBar() { DrawMenuBar(); }

SInt16 GetMenuID(MenuHandle menu) { return menu ? menu->id : 0; }
SInt16 CountMenuItems(MenuHandle menu) { return menu ? SInt16(menu->items.size()) : 0; }

void AppendMenuItemText(MenuHandle menu, ConstStr255Param text) {
  InsertMenuItemText(menu, text, CountMenuItems(menu));
}

void InsertMenuItemText(MenuHandle menu, ConstStr255Param text, SInt16 afterItem) {
  if (!menu) return;
  gShapeChanged = true;
  // Later items move up by one, and those without a command of their own get a new synthetic
  // command with their new number.
  MenuItemInfo item;
  item.text = PToStd(text);
  // In a menu of 3 items, an afterItem of 99 becomes 3 and appends, and -5 becomes 0 and puts the
  // item first.
  size_t at = size_t(std::clamp<SInt16>(afterItem, 0, CountMenuItems(menu)));
  menu->items.insert(menu->items.begin() + long(at), item);
}

void DeleteMenuItem(MenuHandle menu, SInt16 item) {
  if (!Item(menu, item)) return;
  menu->items.erase(menu->items.begin() + (item - 1));
  gShapeChanged = true;
}

void GetMenuItemText(MenuHandle menu, SInt16 item, Str255 text) {
  MenuItemInfo* i = Item(menu, item);
  // A missing item gives an empty string, and a text over 255 bytes is cut to fit the Str255.
  StdToP(i ? i->text : std::string(), text);
}

void SetMenuItemText(MenuHandle menu, SInt16 item, ConstStr255Param text) {
  if (MenuItemInfo* i = Item(menu, item)) i->text = PToStd(text);
}

void EnableMenuItem(MenuHandle menu, SInt16 item) {
  // Item 0 switches the whole menu without touching the items' own flags; Item() gives null for 0,
  // so the next line then does nothing.
  if (menu && item == 0) menu->enabled = true;
  if (MenuItemInfo* i = Item(menu, item)) i->enabled = true;
}

void DisableMenuItem(MenuHandle menu, SInt16 item) {
  if (menu && item == 0) menu->enabled = false;
  if (MenuItemInfo* i = Item(menu, item)) i->enabled = false;
}

Boolean IsMenuItemEnabled(MenuHandle menu, SInt16 item) {
  // A disabled menu makes its items count as disabled, whatever their own flags say.
  if (!menu || !menu->enabled) return false;
  MenuItemInfo* i = Item(menu, item);
  return item == 0 || (i && i->enabled);
}

void CheckMenuItem(MenuHandle menu, SInt16 item, Boolean checked) {
  SetItemMark(menu, item, checked ? checkMark : noMark);
}

void SetItemMark(MenuHandle menu, SInt16 item, UInt16 mark) {
  if (MenuItemInfo* i = Item(menu, item)) i->mark = UInt8(mark);
}

void GetItemMark(MenuHandle menu, SInt16 item, UInt16* mark) {
  MenuItemInfo* i = Item(menu, item);
  *mark = i ? i->mark : noMark;
}

void SetItemCmd(MenuHandle menu, SInt16 item, UInt8 keyChar) {
  if (MenuItemInfo* i = Item(menu, item)) i->keyChar = keyChar;
}

void SetMenuItemCommandID(MenuHandle menu, SInt16 item, CommandT command) {
  if (MenuItemInfo* i = Item(menu, item)) i->command = command;
}

void SetMenuItemHierarchicalID(MenuHandle menu, SInt16 item, SInt16 submenuID) {
  MenuItemInfo* i = Item(menu, item);
  if (!i) return;
  i->submenu = submenuID;
  gShapeChanged = true;
  // A submenu of a bar menu is asked for its status and takes choices, as the bar's own are.
  if (submenuID && GetMenu(submenuID) && InMenuBar(menu)) Menus().submenus.insert(submenuID);
}

SInt32 PopUpMenuSelect(MenuHandle menu, SInt16 top, SInt16 left, SInt16 popUpItem) {
  if (!menu) return 0;
  return CurrentWindowSystem().PopUpMenu(menu, Point{top, left}, popUpItem);
}

CommandT MenuItemCommand(SInt16 menuID, SInt16 item) {
  MenuHandle menu = GetMenuHandle(menuID);
  // A menu outside the bar and the submenus, such as a pop-up, is taken from the loaded menus or
  // its resource.
  if (!menu) menu = GetMenu(menuID);
  MenuItemInfo* i = Item(menu, item);
  // Menu 128, item 3 without a command gives -(128 * 65536 + 3) = -8388611. An item that does not
  // exist gets a synthetic command too.
  return i && i->command != cmd_Nothing ? i->command : SyntheticCommand(menuID, item);
}

UInt8 FunctionKeyNumber(UInt8 keyCode) {
  static constexpr UInt8 kCodes[] = {kVKF1, kVKF2, kVKF3, kVKF4,  kVKF5,  kVKF6,
                                     kVKF7, kVKF8, kVKF9, kVKF10, kVKF11, kVKF12};
  const auto* at = std::find(std::begin(kCodes), std::end(kCodes), keyCode);
  // The position in the table gives the number: kVKF5 stands at index 4 and gives 5.
  return at == std::end(kCodes) ? 0 : UInt8(at - std::begin(kCodes) + 1);
}

bool IsMenuFirstKey(const EventRecord& keyEvent) {
  return (keyEvent.modifiers & cmdKey) || (keyEvent.message & charCodeMask) == kFunctionKeyCharCode;
}

namespace {

// The key of an event as a menu item's equivalent spells it: the character in upper case, or
// the function key's number, and the modifiers.
struct MenuKey {
  UInt8 key = 0;
  UInt8 modifiers = 0;
};

MenuKey MenuKeyOf(const EventRecord& keyEvent) {
  const UInt8 ch = UInt8(keyEvent.message & charCodeMask);
  MenuKey k;
  // The Command bit is inverted: it is set when Command is not held, so Command alone gives 0.
  // Shift-Command-S gives key 'S' with modifiers 1, and F5 alone gives key 5 with 8 + 16 = 24.
  k.modifiers = UInt8(((keyEvent.modifiers & shiftKey) ? kMenuShiftModifier : 0) |
                      ((keyEvent.modifiers & optionKey) ? kMenuOptionModifier : 0) |
                      ((keyEvent.modifiers & controlKey) ? kMenuControlModifier : 0) |
                      ((keyEvent.modifiers & cmdKey) ? 0 : kMenuNoCommandModifier));
  if (ch == kFunctionKeyCharCode) {
    // A key code outside the table gives 0, which FindKeyCommand takes as no menu key.
    k.key = FunctionKeyNumber(UInt8((keyEvent.message & keyCodeMask) >> 8));
    k.modifiers |= kMenuFunctionKeyModifier;
  } else {
    // '=' is the key that gives '+' with Shift.
    k.key = ch == '=' ? UInt8('+') : MacRomanUpper(ch);
  }
  return k;
}

bool ItemTakesKey(const MenuItemInfo& item, const MenuKey& k) {
  if (!item.keyChar || !k.key) return false;
  const bool function = item.keyModifiers & kMenuFunctionKeyModifier;
  // Both sides must agree on being a function key, because keyChar is a number in one case and a
  // character in the other.
  if ((k.modifiers & kMenuFunctionKeyModifier) != (function ? kMenuFunctionKeyModifier : 0))
    return false;
  if ((function ? item.keyChar : MacRomanUpper(item.keyChar)) != k.key) return false;
  // Shift is part of a punctuation character ('+'), not a modifier of its own.
  const bool letter = function || (k.key >= 'A' && k.key <= 'Z') || (k.key >= '0' && k.key <= '9');
  // For punctuation the Shift bit is masked out: Command with '=' gives '+' and modifiers 0, with
  // Shift held '+' and 1, and both match a '+' item. Characters outside A-Z and 0-9, accented
  // letters included, are compared this way too.
  const UInt8 compared = UInt8(letter ? 0xFF : ~kMenuShiftModifier);
  return (item.keyModifiers & compared) == (k.modifiers & compared);
}

// How the items carrying a key answered when asked.
struct KeyScan {
  CommandT command = cmd_Nothing;  // of the first enabled one
  bool carried = false;            // some item had the key
  bool moved = false;              // an item's status took the key from it
};

// The first enabled item carrying the key; only those items, and the submenu items above them
// with a command of their own, ask for their status.
KeyScan ScanForKey(const MenuKey& wanted) {
  struct Holder {
    MenuHandle menu;
    SInt16 item;
  };
  KeyScan scan;
  // A copy, because submenus are added to it during the scan. They go at the end, so the bar's own
  // menus are searched before the submenus.
  std::vector<MenuHandle> menus = GetMenuBarMenus();
  std::map<MenuHandle, Holder> holders;
  // Each menu is queued once, so submenus that name each other cannot loop, and `holders` keeps
  // the first item found to open it.
  std::set<MenuHandle> seen(menus.begin(), menus.end());
  // Walks from a menu up through the items that open it until it reaches a bar menu, which has no
  // holder. One disabled item with its own command on the way closes everything below it.
  auto heldOpen = [&](MenuHandle menu) {
    for (auto h = holders.find(menu); h != holders.end(); h = holders.find(h->second.menu)) {
      MenuItemInfo& holder = h->second.menu->items[size_t(h->second.item - 1)];
      if (holder.command == cmd_Nothing) continue;  // enabled with any of its submenu's items
      UpdateMenuItemStatus(h->second.menu, h->second.item);
      if (!holder.enabled) return false;
    }
    return true;
  };
  // Uses an index because push_back inside the loop may move the vector's storage.
  for (size_t m = 0; m < menus.size(); ++m) {
    MenuHandle menu = menus[m];
    // Submenus are queued only from enabled menus, so those under a disabled menu are left out
    // unless another menu opens them.
    if (!menu->enabled) continue;
    for (SInt16 i = 1; i <= CountMenuItems(menu); ++i) {
      const MenuItemInfo& item = menu->items[size_t(i - 1)];
      if (item.submenu)
        if (MenuHandle sub = GetMenuHandle(item.submenu);
            sub && sub->enabled && seen.insert(sub).second) {
          menus.push_back(sub);
          holders[sub] = Holder{menu, i};
        }
      if (!ItemTakesKey(item, wanted)) continue;
      scan.carried = true;
      UpdateMenuItemStatus(menu, i);
      // The status query may have changed the item's key, so the match is tested again before the
      // item can be chosen.
      if (!ItemTakesKey(item, wanted)) {
        scan.moved = true;
        continue;
      }
      // Two menus may share a key (the label and the database document's): the enabled one
      // takes it.
      if (item.enabled && heldOpen(menu)) {
        scan.command = MenuItemCommand(menu->id, i);
        return scan;
      }
    }
  }
  return scan;
}

}  // namespace

CommandT FindKeyCommand(const EventRecord& keyEvent) {
  const MenuKey wanted = MenuKeyOf(keyEvent);
  if (!wanted.key) return cmd_Nothing;
  // The other items (Paste, which reads the system clipboard) ask when their menu opens. A
  // status may give an item its key (the print items' Ctrl+P follows the records): when no
  // item carries the key, every item is asked, and the key looked for again.
  KeyScan scan = ScanForKey(wanted);
  // An item that kept the key but cannot be chosen ends the search here with cmd_Nothing, unless
  // another item lost the key during the scan.
  if (scan.command != cmd_Nothing || (scan.carried && !scan.moved)) return scan.command;
  // Asking every item is left for a key that no item carried. When a key has moved, looking again
  // is enough.
  if (!scan.carried) UpdateMenus();
  return ScanForKey(wanted).command;
}

void SetCommandStatusQuery(CommandStatusQuery query) { gStatusQuery = query; }

void InvalMenuStatus() {
  // Only the step from fresh to stale notifies the window system, so many changes before the next
  // UpdateMenus cause one call. The flag is set before that call, so a nested one stays silent.
  const bool wasStale = gStatusStale;
  gStatusStale = true;
  if (!wasStale) CurrentWindowSystem().MenuStatusChanged();
}

bool IsMenuStatusStale() { return gStatusStale; }

void UpdateMenuItemStatus(MenuHandle menu, SInt16 item) {
  if (!Item(menu, item)) return;
  // The stale flag is left alone, since the other items have not been asked.
  std::set<SInt16> seen;
  UpdateMenuItem(menu, item, seen);
}

void UpdateMenus() {
  // Cleared before the items are asked, so an InvalMenuStatus made by the query during the pass
  // still leaves a new update owed.
  gStatusStale = false;
  std::set<SInt16> seen;
  for (MenuHandle menu : GetMenuBarMenus()) UpdateMenuItems(menu, seen);
  DrawMenuBar();
}

OSStatus CreateStandardFontMenu(MenuHandle menu, SInt16 afterItem, UInt32* count) {
  // Items are removed from the end down to afterItem, so filling the menu again replaces the
  // families instead of doubling them.
  if (!menu) return paramErr;
  while (CountMenuItems(menu) > afterItem) DeleteMenuItem(menu, CountMenuItems(menu));
  const std::vector<std::string> families = InstalledFontFamilies();
  for (const std::string& family : families) {
    Str255 name;
    StdToP(family, name);
    AppendMenuItemText(menu, name);
  }
  if (count) *count = UInt32(families.size());
  return noErr;
}

OSStatus GetFontFamilyFromMenuSelection(MenuHandle menu, SInt16 item, short* family,
                                        unsigned char* style) {
  if (!menu || item < 1 || item > CountMenuItems(menu)) return paramErr;
  Str255 name;
  GetMenuItemText(menu, item, name);
  short number = 0;
  GetFNum(name, &number);
  // Font number 0 is taken as no such family. The outputs are written only after this check, so a
  // failure leaves them unchanged.
  if (number == 0) return paramErr;
  *family = number;
  *style = 0;
  return noErr;
}
