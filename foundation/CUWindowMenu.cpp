/*
 * Measures the Window menu against a stored count of fixed items and searches a table of document
 * entries. InitMenuItem sets that count and empties the table, so it has to run before the other
 * answers mean anything. The item count comes from the menu and the searches from the table;
 * nothing here keeps the two in step.
 */
#include "foundation/CUWindowMenu.h"

#include "foundation/FileUtils.h"
#include "platform/Menus.h"

SInt16 CUWindowMenu::itsMenuID = 136;
SInt16 CUWindowMenu::itsOffsetMenuItem = 2;
CUWindowMenu::TDocEntry CUWindowMenu::itsDoc[CUWindowMenu::kMaxDocuments];

SInt16 CUWindowMenu::InitMenuItem() {
  MenuHandle menu = GetMenuHandle(itsMenuID);
  if (!menu) menu = GetMenu(itsMenuID);
  for (TDocEntry& entry : itsDoc) entry = TDocEntry{};
  itsOffsetMenuItem = menu ? CountMenuItems(menu) : 0;
  return itsOffsetMenuItem;
}

SInt16 CUWindowMenu::CountMenuItem() {
  MenuHandle menu = GetMenuHandle(itsMenuID);
  if (!menu) {
    GetMenu(itsMenuID);
    // GetMenu loads the menu without putting it in the bar. The negative answer makes TestMenuItem
    // refuse: 2 fixed items give -3.
    return SInt16(-1 - itsOffsetMenuItem);
  }
  return SInt16(CountMenuItems(menu) - itsOffsetMenuItem);
}

Boolean CUWindowMenu::TestMenuItem() {
  SInt16 count = CountMenuItem();
  return count >= 0 && count < kMaxDocuments;
}

SInt16 CUWindowMenu::FindDocByFile(const FSSpec* spec) {
  for (SInt16 i = 0; i < kMaxDocuments; ++i) {
    WindowMenuDocument* document = itsDoc[i].document;
    FSSpec file;
    // Empty slots and documents without a file are passed over, and a null `spec` matches nothing.
    if (document && spec && document->GetFileSpec(&file) && IsEqualFSSpec(&file, spec)) {
      document->ShowAndSelect();
      return i;
    }
  }
  return -1;
}

SInt16 CUWindowMenu::GetCountNotMoveWindow() {
  SInt16 count = 0;
  for (const TDocEntry& entry : itsDoc)
    if (entry.document && entry.notMoved == 0) ++count;
  return count;
}
