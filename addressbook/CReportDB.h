// The report dialog (layout 3011): the field list 4101 as in the export dialog, the layout menu
// 4102 (item = layout + 1: in columns, wrapped, spaced) and the line width 4103, editable only
// for the layouts that wrap at it. Up and Down arrow step through the list.
#pragma once
#include "database/BaseConfig.h"
#include "foundation/DialogBoxes.h"

class CReportDB : public CDialogBox {
 public:
  static constexpr ClassIDT class_ID = LayoutClassID::CReportDB;
  static constexpr ResIDT kLayoutID = 3011;
  enum : PaneIDT { kFieldList = 4101, kLayout = 4102, kWidth = 4103 };

  explicit CReportDB(LayoutStream& stream);

  // `fields`: the signed ids of the export view's fields in list order.
  void SetData(const SInt32* fields, SInt32 layout, SInt32 width);
  void GetData(SInt32* fields, SInt32& layout, SInt32& width);
  Boolean HandleKeyPress(const EventRecord& keyEvent) override;
  void ListenToMessage(MessageT message, void* param) override;

 protected:
  void FinishCreateSelf() override;

 private:
  void LayoutChanged();
};

MessageT DialogReportDB(Commander* super, SInt32* fields, SInt32& layout, SInt32& width);
