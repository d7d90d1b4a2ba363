/*
 * Edits a category selection through the shared category block. The dialog listens to its own
 * controls, so a change of the box for all categories updates the single boxes at once.
 */
#include "addressbook/CViewCtg.h"

#include "framework/Layout.h"

CViewCtg::CViewCtg(LayoutStream& stream) : CDialogBox(stream) {}

void CViewCtg::FinishCreateSelf() {
  CDialogBox::FinishCreateSelf();
  LinkListenerToControls(this, this, kLayoutID);
}

void CViewCtg::SetData(const CategoryNames& names, const CategorySelection& selection) {
  // SetCategoryBlock updates the enabling itself at its end, so messages from the boxes are not
  // needed meanwhile.
  StopListening();
  SetCategoryBlock(*this, selection, names);
  StartListening();
}

void CViewCtg::GetData(CategorySelection& selection) { GetCategoryBlock(*this, selection); }

void CViewCtg::ListenToMessage(MessageT message, void* param) {
  // Every other message, OK and Cancel included, has to reach the base class.
  if (message == kAllCategoriesBox) AllCategoriesChanged(*this);
  else CDialogBox::ListenToMessage(message, param);
}

MessageT DlogViewCtg(Commander* super, const CategoryNames& names, CategorySelection& selection) {
  return RunDatabaseDialog<CViewCtg>(
      CViewCtg::kLayoutID, super, [&](CViewCtg& d) { d.SetData(names, selection); },
      [&](CViewCtg& d) { d.GetData(selection); });
}
