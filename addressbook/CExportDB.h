// The export dialog (layout 141): the field list 4101 (the export order, each field switched on
// or off) and the separator menu 4102 (the separators as the delimited-text writer numbers them,
// item = number + 1). Up and Down arrow step through the list.
#pragma once
#include "database/BaseConfig.h"
#include "foundation/DialogBoxes.h"

class CExportDB : public CDialogBox {
 public:
  static constexpr ClassIDT class_ID = LayoutClassID::CExportDB;
  static constexpr ResIDT kLayoutID = 141;
  enum : PaneIDT { kFieldList = 4101, kSeparator = 4102 };

  explicit CExportDB(LayoutStream& stream);

  // `fields`: the signed ids of the export view's fields in list order.
  void SetData(const SInt32* fields, SInt32 separator);
  void GetData(SInt32* fields, SInt32& separator);
  Boolean HandleKeyPress(const EventRecord& keyEvent) override;
};

// The field count of `fields` is that of the export view.
MessageT DialogExportDB(Commander* super, SInt32* fields, SInt32& separator);
