// The dialog of the categories the record list shows (layout 204): the category block alone.
#pragma once
#include "addressbook/DatabaseDialogPanes.h"
#include "foundation/DialogBoxes.h"

class CViewCtg : public CDialogBox {
 public:
  static constexpr ClassIDT class_ID = LayoutClassID::CViewCtg;
  static constexpr ResIDT kLayoutID = 204;

  explicit CViewCtg(LayoutStream& stream);

  void SetData(const CategoryNames& names, const CategorySelection& selection);
  void GetData(CategorySelection& selection);
  void ListenToMessage(MessageT message, void* param) override;

 protected:
  void FinishCreateSelf() override;
};

MessageT DlogViewCtg(Commander* super, const CategoryNames& names, CategorySelection& selection);
