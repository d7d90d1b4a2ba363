// The dialog of the categories to set, clear or invert on the shown records (layout 205): check
// boxes 2051 to 2064 for categories 1 to 14; the caller titles it with the operation.
#pragma once
#include "addressbook/DatabaseDialogPanes.h"
#include "foundation/DialogBoxes.h"

class CSetCtg : public CDialogBox {
 public:
  static constexpr ClassIDT class_ID = LayoutClassID::CSetCtg;
  static constexpr ResIDT kLayoutID = 205;
  static constexpr PaneIDT kFirstBox = 2051;

  explicit CSetCtg(LayoutStream& stream);

  // The boxes titled with the names, all off.
  void SetData(const CategoryNames& names);
  // Entries 1 to 14 from the boxes; entry 0 untouched.
  void GetData(CategorySelection& selection);
};

MessageT DlogSetCtg(Commander* super, ConstStr255Param title, const CategoryNames& names,
                    CategorySelection& selection);
