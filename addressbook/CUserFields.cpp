/*
 * Edits the user-field names in the caller's own slots, which are read before the modal run and
 * written only after OK.
 */
#include "addressbook/CUserFields.h"

#include "addressbook/DatabaseDialogPanes.h"

CUserFields::CUserFields(LayoutStream& stream) : CDialogBox(stream) {}

void CUserFields::SetData(const PSlot<32>* names) {
  ShowSlots(*this, kFirstName, names, kCount);
  SelectDialogText(*this, kFirstName);
}

// Slot i belongs to editor 3801 + i, the same pairing SetData uses, so the order must stay equal
// in both.
void CUserFields::GetData(PSlot<32>* names) { TakeSlots(*this, kFirstName, names, kCount); }

MessageT DialogUserFields(Commander* super, PSlot<32>* names) {
  return RunDatabaseDialog<CUserFields>(
      CUserFields::kLayoutID, super, [&](CUserFields& d) { d.SetData(names); },
      [&](CUserFields& d) { d.GetData(names); });
}
