// The dialog of the six user-field names (layout 138, editors 3801 to 3806): each name
// cut to 31 characters into its slot.
#pragma once
#include "database/BaseConfig.h"
#include "foundation/DialogBoxes.h"

class CUserFields : public CDialogBox {
 public:
  static constexpr ClassIDT class_ID = LayoutClassID::CUserFields;
  static constexpr ResIDT kLayoutID = 138;
  static constexpr PaneIDT kFirstName = 3801;
  static constexpr int kCount = kUserFieldCount;

  explicit CUserFields(LayoutStream& stream);

  void SetData(const PSlot<32>* names);
  void GetData(PSlot<32>* names);
};

// `names` holds kCount slots.
MessageT DialogUserFields(Commander* super, PSlot<32>* names);
