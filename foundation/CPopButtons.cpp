/*
 * Carries a menu choice from a pop-up button to the pane it is linked to. Each call looks that
 * pane up afresh, and the palette and value-pane buttons also cast it to the interface they need.
 * When the pane is missing or of another type the choice is dropped silently and Get_Item answers
 * 0.
 */
#include "foundation/CPopButtons.h"

#include "foundation/LinkedPanes.h"

// ---- CPopTextButton ----

EditPaletteLink* CPopTextButton::LinkedPalette() const {
  return dynamic_cast<EditPaletteLink*>(FindLinkedPane());
}

void CPopTextButton::ItemText(SInt16 item, Str255 text) const {
  // Stays an empty Pascal string when no menu can be had, so the caller gets a valid string either
  // way.
  text[0] = 0;
  MenuHandle menu = GetMenuHandle(GetMenuID());
  // GetMenuHandle finds only menus already in the menu list; GetMenu loads the others from their
  // resource.
  if (!menu) menu = GetMenu(GetMenuID());
  if (menu) GetMenuItemText(menu, item, text);
}

void CPopTextButton::Change_Item(SInt16 item) {
  EditPaletteLink* palette = LinkedPalette();
  if (!palette) return;
  Str255 text;
  ItemText(item, text);
  palette->Set_StrItem(text);
  palette->Set_MenuItem(item);
}

SInt16 CPopTextButton::Get_Item() {
  EditPaletteLink* palette = LinkedPalette();
  return palette ? palette->Get_MenuItem() : 0;
}

// ---- CPopTextSpecialButton ----

void CPopTextSpecialButton::Change_Item(SInt16 item) {
  EditPaletteLink* palette = LinkedPalette();
  if (!palette) return;
  Str255 text;
  ItemText(item, text);
  palette->SetItemField(item);
  palette->Set_MenuItem(item);
  palette->Set_StrItem(text);
}

// ---- CPopPaneButton ----

ValuePaneLink* CPopPaneButton::LinkedValuePane() const {
  return dynamic_cast<ValuePaneLink*>(FindLinkedPane());
}

void CPopPaneButton::Change_Item(SInt16 item) {
  if (ValuePaneLink* pane = LinkedValuePane()) {
    // The pane is given the item before it is told of the choice, so PaneItemChosen runs after the
    // value is set.
    pane->SetPaneItem(item, true);
    pane->PaneItemChosen(item);
  }
}

SInt16 CPopPaneButton::Get_Item() {
  ValuePaneLink* pane = LinkedValuePane();
  return pane ? pane->GetPaneItem() : 0;
}

void CPopPaneButton::EnableSelf() {
  CPopButton::EnableSelf();
  // A pane id of 0 means the button has no link, so no search is made.
  if (GetLinkedPaneID() == 0) return;
  if (Pane* pane = FindLinkedPane()) pane->Enable();
}

void CPopPaneButton::DisableSelf() {
  CPopButton::DisableSelf();
  if (GetLinkedPaneID() == 0) return;
  if (Pane* pane = FindLinkedPane()) pane->Disable();
}

// ---- CVTextPopup ----

void CVTextPopup::Change_Item(SInt16 item) {
  Pane* pane = FindLinkedPane();
  if (!pane) return;
  Str255 text;
  ItemText(item, text);
  pane->SetDescriptor(text);
}
