// The guide grid dialog (layout 5024): the spacings between the vertical and between the
// horizontal guides in a chosen unit, and the show and snap switches. The grid is replaced
// only when a spacing was edited; the switches always apply.
#pragma once
#include "foundation/DialogBoxes.h"
#include "inspectors/PageDialogRecords.h"

class CTesseDoc;

class CDGuideSetup : public CDialogBox {
 public:
  static constexpr ClassIDT class_ID = LayoutClassID::CDGuideSetup;
  enum : PaneIDT {
    kHorizontalField = 3,
    kVerticalField = 4,
    kUnitsPopup = 5,
    kShowBox = 6,
    kSnapBox = 7,
  };
  static constexpr MessageT kOKMessage = -5061;
  static constexpr MessageT kUnitsMessage = -5062;

  explicit CDGuideSetup(LayoutStream& stream);

  void SetDData(const TGuideSetup& record);
  void SetInternalStructure();
  const TGuideSetup& GetRecord() const { return record_; }
  void ListenToMessage(MessageT message, void* param) override;
  void DoClose() override;

 protected:
  void FinishCreateSelf() override;

 private:
  void ShowSpacings();
  // A spacing the user typed since it was last read, in points; sets the changed flag.
  void ReadSpacings();

  TGuideSetup record_;
};

MessageT DialogGuideSetupBegin(CTesseDoc* document);
void DialogGuideSetupRun(TGuideSetup* record, CTesseDoc* document);
// An edited grid replaces the guides of the pages on screen, in whole points; the switches
// go to the document; the page is redrawn.
void DialogGuideSetupEnd(CTesseDoc* document, void* record);

// The document's grid as the dialogs show it: spacings of the current page, its switches, inches.
TGuideSetup DocumentGuideSetup(CTesseDoc* document);
// Applies a grid record as the guide dialog's end does.
void ApplyGuideSetup(CTesseDoc* document, const TGuideSetup& record);
