/*
 * Shows one check box per category and turns the checked boxes into a category selection.
 */
#include "addressbook/CSetCtg.h"

CSetCtg::CSetCtg(LayoutStream& stream) : CDialogBox(stream) {}

void CSetCtg::SetData(const CategoryNames& names) {
  for (int i = 0; i < kCategoryCount; ++i) {
    if (Pane* box = FindPaneByID(kFirstBox + i)) {
      // Names count from 0, so box 2051 takes names[0].
      box->SetDescriptor(names[size_t(i)].data());
      box->SetValue(0);
    }
  }
}

void CSetCtg::GetData(CategorySelection& selection) {
  for (int i = 0; i < kCategoryCount; ++i) {
    Pane* box = FindPaneByID(kFirstBox + i);
    // The selection is shifted by one: box 2051 sets entry 1 and box 2064 entry 14. A missing box
    // counts as off.
    selection[size_t(i + 1)] = box && box->GetValue() != 0;
  }
}

MessageT DlogSetCtg(Commander* super, ConstStr255Param title, const CategoryNames& names,
                    CategorySelection& selection) {
  return RunDatabaseDialog<CSetCtg>(
      CSetCtg::kLayoutID, super,
      [&](CSetCtg& d) {
        d.SetDescriptor(title);
        d.SetData(names);
      },
      [&](CSetCtg& d) { d.GetData(selection); });
}
