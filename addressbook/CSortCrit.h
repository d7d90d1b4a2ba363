// The sort dialog (layout 201): three field menus (2011 to 2013, menu 2011: "None", a line,
// then the fields of the sort order) and ascending (2016) or descending (2017).
#pragma once
#include "database/BaseConfig.h"
#include "foundation/DialogBoxes.h"

class CSortCrit : public CDialogBox {
 public:
  static constexpr ClassIDT class_ID = LayoutClassID::CSortCrit;
  static constexpr ResIDT kLayoutID = 201;
  static constexpr SInt16 kFieldMenu = 2011;
  static constexpr SInt16 kFixedItems = 2;  // items 1 and 2 stand for no field
  enum : PaneIDT { kFirstField = 2011, kAscending = 2016, kDescending = 2017 };

  explicit CSortCrit(LayoutStream& stream);

  void SetData(const TBaseSort& sort);
  // The three fields and the descending flag; the mail-sort mode stays.
  void GetData(TBaseSort& sort);
  void ListenToMessage(MessageT message, void* param) override;

 protected:
  void FinishCreateSelf() override;
};

// Rebuilds a field menu: its first `keep` items, then the fields of the sort order named as the
// active database names them.
void RebuildFieldMenu(SInt16 menuID, SInt16 keep);

MessageT DlogSortCrit(Commander* super, TBaseSort& sort);
