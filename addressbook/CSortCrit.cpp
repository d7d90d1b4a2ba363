/*
 * Lets the user choose up to three sort fields and a direction, and carries the choice between a
 * TBaseSort and the dialog's panes. The field menu is rebuilt in the constructor, before SetData
 * selects items in it by their place. SetData and GetData convert between field IDs and menu items
 * in opposite directions, so both depend on the menu listing the fields in kViewSort order. While
 * the dialog runs, ListenToMessage keeps the two direction buttons exclusive.
 */
#include "addressbook/CSortCrit.h"

#include "addressbook/DatabaseDialogPanes.h"
#include "database/FieldCatalogue.h"
#include "framework/Layout.h"
#include "platform/Menus.h"

void RebuildFieldMenu(SInt16 menuID, SInt16 keep) {
  MenuHandle menu = GetMenu(menuID);
  if (!menu) return;
  // Counting down from the last item keeps the numbers of the items still to be deleted from
  // shifting.
  for (SInt16 item = CountMenuItems(menu); item > keep; --item) DeleteMenuItem(menu, item);
  const SInt32 count = getCountBaseFields(kViewSort);
  for (SInt32 place = 1; place <= count; ++place) {
    Str255 name;
    BaseFieldID2Name(short(order2FieldID(place, kViewSort)), name, false, true);
    AppendMenuItemText(menu, name);
  }
}

CSortCrit::CSortCrit(LayoutStream& stream) : CDialogBox(stream) {
  RebuildFieldMenu(kFieldMenu, kFixedItems);
}

void CSortCrit::FinishCreateSelf() {
  CDialogBox::FinishCreateSelf();
  LinkListenerToControls(this, this, kLayoutID);
}

void CSortCrit::SetData(const TBaseSort& sort) {
  // Values set here must not come back as messages and run the button logic while the dialog is
  // only half filled.
  StopListening();
  for (int i = 0; i < 3; ++i) {
    // A negative field means none and selects item 1. A field at place 3 selects item 5, and
    // GetData turns item 5 back into place 3.
    const SInt32 place = sort.fields[size_t(i)] < 0 ? 0 : fieldID2Order(sort.fields[size_t(i)], kViewSort);
    if (Pane* menu = FindPaneByID(kFirstField + i)) menu->SetValue(place > 0 ? kFixedItems + place : 1);
  }
  if (Pane* up = FindPaneByID(kAscending)) up->SetValue(sort.descending == 0);
  if (Pane* down = FindPaneByID(kDescending)) down->SetValue(sort.descending != 0);
  StartListening();
}

void CSortCrit::GetData(TBaseSort& sort) {
  for (int i = 0; i < 3; ++i) {
    Pane* menu = FindPaneByID(kFirstField + i);
    const SInt32 item = menu ? menu->GetValue() : 1;
    sort.fields[size_t(i)] = item > kFixedItems ? order2FieldID(item - kFixedItems, kViewSort) : -1;
  }
  Pane* down = FindPaneByID(kDescending);
  sort.descending = down && down->GetValue() != 0;
}

void CSortCrit::ListenToMessage(MessageT message, void* param) {
  if (message == kAscending || message == kDescending) {
    const PaneIDT other = message == kAscending ? kDescending : kAscending;
    Pane* chosen = FindPaneByID(PaneIDT(message));
    // Only a button that is now on clears its partner. A message from one that is off changes
    // nothing, so the clearing cannot bounce back.
    if (chosen && chosen->GetValue() != 0)
      if (Pane* pane = FindPaneByID(other)) pane->SetValue(0);
  } else {
    CDialogBox::ListenToMessage(message, param);
  }
}

MessageT DlogSortCrit(Commander* super, TBaseSort& sort) {
  return RunDatabaseDialog<CSortCrit>(
      CSortCrit::kLayoutID, super, [&](CSortCrit& d) { d.SetData(sort); },
      [&](CSortCrit& d) { d.GetData(sort); });
}
