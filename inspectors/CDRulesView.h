// The ruler-units panel of the preferences dialog (layout 6202): pop-up 4 the vertical and
// pop-up 3 the horizontal ruler's unit, as in the ruler-units dialog.
#pragma once
#include "framework/View.h"
#include "inspectors/PageDialogRecords.h"

class CDRulesView : public View {
 public:
  static constexpr ClassIDT class_ID = LayoutClassID::CDRulesView;
  explicit CDRulesView(LayoutStream& stream) : View(stream) {}

  void SetDData(const TRules& record);
  void SetInternalStructure();
  const TRules& GetRecord() const { return record_; }

 private:
  TRules record_;
};
