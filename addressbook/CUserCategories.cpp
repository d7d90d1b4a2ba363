/*
 * Edits the category names in the caller's own slots: the modal run fills the editors from
 * `names`, and only OK copies them back.
 */
#include "addressbook/CUserCategories.h"

#include "addressbook/DatabaseDialogPanes.h"

CUserCategories::CUserCategories(LayoutStream& stream) : CDialogBox(stream) {}

void CUserCategories::SetData(const PSlot<32>* names) {
  ShowSlots(*this, kFirstName, names, kCount);
  SelectDialogText(*this, kFirstName);
}

// Slot i belongs to editor 3701 + i; an editor the layout lacks leaves its slot unchanged.
void CUserCategories::GetData(PSlot<32>* names) { TakeSlots(*this, kFirstName, names, kCount); }

MessageT DialogUserCategories(Commander* super, PSlot<32>* names) {
  return RunDatabaseDialog<CUserCategories>(
      CUserCategories::kLayoutID, super, [&](CUserCategories& d) { d.SetData(names); },
      [&](CUserCategories& d) { d.GetData(names); });
}
