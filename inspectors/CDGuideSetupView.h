// The guide panel of the preferences dialog (layout 6203): the grid's two spacings in a unit,
// and the show and snap switches. Switching the unit shows the spacings again and forgets that
// one was edited: only a spacing edited afterwards replaces the grid.
#pragma once
#include "framework/Broadcaster.h"
#include "framework/View.h"
#include "inspectors/PageDialogRecords.h"

class CDGuideSetupView : public View, public Listener {
 public:
  static constexpr ClassIDT class_ID = LayoutClassID::CDGuideSetupView;
  enum : PaneIDT {
    kHorizontalField = 3,
    kVerticalField = 4,
    kUnitsPopup = 5,
    kShowBox = 6,
    kSnapBox = 7,
  };
  static constexpr MessageT kUnitsMessage = -5062;

  explicit CDGuideSetupView(LayoutStream& stream);

  // With a record: shows it; without: reads the panel in the old unit and shows it in the
  // unit the pop-up now holds. Either way the changed byte is cleared.
  void SetDData(const TGuideSetup* record);
  void SetInternalStructure();
  const TGuideSetup& GetRecord() const { return record_; }
  void ListenToMessage(MessageT message, void* param) override;

 protected:
  void FinishCreateSelf() override;

 private:
  TGuideSetup record_;
  double scale_ = 1;
};
