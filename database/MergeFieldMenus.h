// The menus that list the address fields by name: the merge-field menus of the text and
// merge-field tools and the sort menu of the database palette. Their items after the fixed
// ones are rebuilt from the field catalogue whenever the field names may have changed.
#pragma once
#include "platform/MacTypes.h"

enum : SInt16 {
  kMenuInsertField = 236,  // merge fields, inserted into text or as a frame
  kMenuFieldFrame = 240,   // the merge-field frame's field
  kMenuSortField = 431,    // "No Sort", the bulk-mail presort, a separator, then the fields
};
constexpr SInt16 kSortMenuFixedItems = 3;

// Keeps the first `keep` items of the menu and lists after them the names of the fields at
// places 1 to `count` of the merge-field view (the active database's user-field names). A menu
// not yet in the menu list is loaded and made a submenu; a menu that cannot be had is left alone.
void EditID2MenuName(short menuID, short keep, short count);

// The three field menus with every field of the merge-field view, as a database window
// coming to the front needs them.
void RebuildMergeFieldMenus();
