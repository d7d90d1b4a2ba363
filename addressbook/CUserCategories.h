// The dialog of the 14 category names (layout 137, editors 3701 to 3714): each name
// cut to 31 characters into its slot.
#pragma once
#include "database/BaseConfig.h"
#include "foundation/DialogBoxes.h"

class CUserCategories : public CDialogBox {
 public:
  static constexpr ClassIDT class_ID = LayoutClassID::CUserCategories;
  static constexpr ResIDT kLayoutID = 137;
  static constexpr PaneIDT kFirstName = 3701;
  static constexpr int kCount = kCategoryCount;

  explicit CUserCategories(LayoutStream& stream);

  void SetData(const PSlot<32>* names);
  void GetData(PSlot<32>* names);
};

// `names` holds kCount slots.
MessageT DialogUserCategories(Commander* super, PSlot<32>* names);
