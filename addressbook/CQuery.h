// The query dialog (layout 202): the field menu 2022 (menu 2012, the fields of the sort order),
// the condition menu 2023 (conditions 0 to 11 as items 1 to 12), the value 2024 (greyed for
// "is empty" and "is not empty") and the category block.
#pragma once
#include "addressbook/DatabaseDialogPanes.h"
#include "foundation/DialogBoxes.h"

class CQuery : public CDialogBox {
 public:
  static constexpr ClassIDT class_ID = LayoutClassID::CQuery;
  static constexpr ResIDT kLayoutID = 202;
  static constexpr SInt16 kFieldMenu = 2012;
  enum : PaneIDT { kField = 2022, kCondition = 2023, kValue = 2024 };
  static constexpr SInt32 kFirstValuelessCondition = 10;

  explicit CQuery(LayoutStream& stream);

  // The query part of the find block; the Date value is shown in `dateOrder`.
  void SetData(const TFindData& find, SInt8 dateOrder, const CategoryNames& names,
               const CategorySelection& selection);
  void GetData(TFindData& find, SInt8 dateOrder, CategorySelection& selection);
  void ListenToMessage(MessageT message, void* param) override;

 protected:
  void FinishCreateSelf() override;

 private:
  void ConditionChanged();
};

MessageT DlogQuery(Commander* super, TFindData& find, SInt8 dateOrder, const CategoryNames& names,
                   CategorySelection& selection);
