// The barcode settings dialog (layout 160): the symbology, the data, the bar sizes, the angle
// and the text options of a TBarInfo, with the sample pane following every change. It keeps
// which settings the user changed, so that OK gives each frame (or the barcode tool's template)
// only those and every other value stays exactly as it was.
#pragma once
#include "barcode/BarInfo.h"
#include "foundation/DialogBoxes.h"

class CBPane;
class CIntField;
class CTesseDoc;

constexpr ResIDT kBarInfoLayout = 160;

class CBarInfo : public C3DDialogBox {
 public:
  static constexpr ClassIDT class_ID = LayoutClassID::CBarInfo;
  // The settings the user can change, one bit each.
  enum Change : UInt32 {
    kChangeData = 1u << 0,
    kChangeHeight = 1u << 1,
    kChangeWidth = 1u << 2,
    kChangeGap = 1u << 3,
    kChangeAngle = 1u << 4,
    kChangeSymbology = 1u << 5,
    kChangeText = 1u << 6,
    kChangeLeadingDigit = 1u << 7,
    kChangeCheckOutside = 1u << 8,
    kChangeStartStop = 1u << 9,
    kChangeCheckDigit = 1u << 10,
    kChangeBearer = 1u << 11,
    kChangePrefix = 1u << 12,
  };

  explicit CBarInfo(LayoutStream& stream);

  void SetData(const TBarInfo& info);
  // Writes the settings the user changed into `info`; the rest of it stays.
  void GetData(TBarInfo* info);
  UInt32 GetChanges() const { return itsChanges; }
  const TBarInfo& GetWorkingData() const { return itsBarInfo; }
  void FindControlsStatus();
  void ListenToMessage(MessageT message, void* param) override;

 protected:
  void FinishCreateSelf() override;

 private:
  void EditChanged(PaneIDT field);
  void TextOptionChanged();
  void ShowSample();
  SInt32 ValueOf(PaneIDT id);
  CIntField* IntField(PaneIDT id);

  TBarInfo itsBarInfo;
  UInt32 itsChanges = 0;
  bool itsReady = false;
  CBPane* itsSample = nullptr;
};

// Runs the dialog on the selected barcode, counter or merge-field frames, or else on the
// barcode tool's template; 900 (OK) or 901 (Cancel).
MessageT DialogBarInfo(CTesseDoc* document);
