// What the database dialogs share: the modal run (values in, OK or Cancel, values out on OK),
// the category block of check boxes, the field lists' arrow keys, and texts between the
// configuration block's fixed slots and the dialogs' fields.
#pragma once
#include <algorithm>
#include <cstring>

#include "addressbook/DatabaseDialogs.h"
#include "database/BaseConfig.h"
#include "framework/DialogHandler.h"
#include "framework/Window.h"

class CTable;

// Builds the dialog of the layout under `super`, fills it (`set`), shows it until OK (900) or
// Cancel (901) and, on OK only, reads it back (`get`). Cancel when the layout cannot be built.
template <class Dialog, class Set, class Get>
MessageT RunDatabaseDialog(ResIDT layoutID, Commander* super, Set set, Get get) {
  DialogHandler handler(layoutID, super);
  auto* dialog = dynamic_cast<Dialog*>(handler.GetDialog());
  if (!dialog) return msg_Cancel;
  set(*dialog);
  const MessageT message = handler.RunModal();
  if (message == msg_OK) get(*dialog);
  return message;
}

// The category block: box 2041 stands for all categories, 2042 to 2055 for categories 1 to 14.
constexpr PaneIDT kAllCategoriesBox = 2041;
// Each box from its entry, titled with its category's name; the 14 disabled while all are on.
void SetCategoryBlock(View& dialog, const CategorySelection& selection, const CategoryNames& names);
// The 14 boxes enabled while box 2041 is off.
void AllCategoriesChanged(View& dialog);
// All 15 values; with none of the 14 on, entry 0 (all) is set.
void GetCategoryBlock(View& dialog, CategorySelection& selection);

// Up and Down arrow in a field list of at least two rows: the row above or below the selected
// one, scrolled into view; a beep at either end. False for other keys.
bool StepFieldList(CTable& list, const EventRecord& keyEvent);

// A pane's text from a slot and back, cut to the slot (N - 1 characters).
template <size_t N>
void ShowSlot(View& view, PaneIDT id, const PSlot<N>& slot) {
  if (Pane* pane = view.FindPaneByID(id)) pane->SetDescriptor(slot.data());
}
template <size_t N>
void TakeSlot(View& view, PaneIDT id, PSlot<N>& slot) {
  Pane* pane = view.FindPaneByID(id);
  if (!pane) return;
  Str255 text;
  pane->GetDescriptor(text);
  slot.fill(0);
  slot[0] = UInt8(std::min<size_t>(text[0], N - 1));
  std::memcpy(slot.data() + 1, text + 1, slot[0]);
}

// A date between its stored form (YYYYMMDD) and the form shown in `order`; a text that is no
// date passes unchanged, so that nothing typed is lost.
void StoredDateToShown(ConstStr255Param stored, Str255 shown, SInt8 order);
void ShownDateToStored(ConstStr255Param shown, Str255 stored, SInt8 order);

// Makes an edit field the target with its text selected.
void SelectDialogText(Window& dialog, PaneIDT id);

// Slots shown in the fields `firstID`, `firstID` + 1, ... and read back.
template <size_t N>
void ShowSlots(View& view, PaneIDT firstID, const PSlot<N>* slots, int count) {
  for (int i = 0; i < count; ++i) ShowSlot(view, PaneIDT(firstID + i), slots[i]);
}
template <size_t N>
void TakeSlots(View& view, PaneIDT firstID, PSlot<N>* slots, int count) {
  for (int i = 0; i < count; ++i) TakeSlot(view, PaneIDT(firstID + i), slots[i]);
}
