// The ruler-units dialog (layout 5070): the unit of the vertical (pop-up 4) and of the
// horizontal ruler (pop-up 3), which the tab ruler follows.
#pragma once
#include "foundation/DialogBoxes.h"
#include "inspectors/PageDialogRecords.h"

class CTesseDoc;

class CDRules : public CDialogBox {
 public:
  static constexpr ClassIDT class_ID = LayoutClassID::CDRules;
  enum : PaneIDT { kHorizontalPopup = 3, kVerticalPopup = 4 };
  static constexpr MessageT kOKMessage = -5061;

  explicit CDRules(LayoutStream& stream);

  void SetDData(const TRules& record);
  void SetInternalStructure();
  const TRules& GetRecord() const { return record_; }
  void ListenToMessage(MessageT message, void* param) override;
  void DoClose() override;

 protected:
  void FinishCreateSelf() override;

 private:
  TRules record_;
};

// The two pop-ups of a ruler-units pane (this dialog's and the preferences' panel).
void ShowRulerUnits(View& pane, const TRules& record);
void ReadRulerUnits(View& pane, TRules* record);
// The document's ruler units: the horizontal one and the second setting of its defaults.
TRules DocumentRulerUnits(CTesseDoc* document);

MessageT DialogRulesBegin(CTesseDoc* document);
void DialogRulesRun(TRules* record, CTesseDoc* document);
void DialogRulesEnd(CTesseDoc* document, void* record);
