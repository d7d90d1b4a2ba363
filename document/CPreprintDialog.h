// The pre-print dialog ('CPrd', layout 7005): the start label picked on a sheet, and all labels
// or a range of them, the choices staying in its panes. Nothing in the program opens it yet.
#pragma once
#include "foundation/DialogBoxes.h"

class CPrintPreview;
class CTargetEdit;

constexpr ResIDT kPreprintLayoutID = 7005;
// The alert that explains the dialog.
constexpr SInt16 kPreprintHelpAlert = 2016;

class CPreprintDialog : public CDialogBox {
 public:
  static constexpr ClassIDT class_ID = LayoutClassID::CPreprintDialog;
  enum : PaneIDT {
    kHelpButton = 3,
    kKeptControl = 4,
    kSheet = 5,
    kAllLabelsRadio = 6,
    kRangeRadio = 7,
    kFirstField = 8,
    kLastField = 9,
  };

  explicit CPreprintDialog(LayoutStream& stream) : CDialogBox(stream) {}
  // The maker the layout registry calls: controls measure themselves in the system font.
  static Pane* CreateFromStream(LayoutStream& stream);

  void ListenToMessage(MessageT message, void* param) override;
  SInt16 GetKeptValue() const { return itsKeptValue; }
  CPrintPreview* GetSheet() const { return itsSheet; }

 protected:
  void FinishCreateSelf() override;

 private:
  bool IsOn(Pane* radio) const { return radio && radio->GetValue() != 0; }
  // Sets a radio without hearing of it; the other radio goes off with it on.
  void SetRadioQuietly(Pane* radio, SInt32 value);
  void EmptyFields();
  void ChooseAllLabels();
  void ChooseRange();

  Pane* itsHelpButton = nullptr;
  Pane* itsKept = nullptr;
  CPrintPreview* itsSheet = nullptr;
  Pane* itsAllRadio = nullptr;
  Pane* itsRangeRadio = nullptr;
  CTargetEdit* itsFirst = nullptr;
  CTargetEdit* itsLast = nullptr;
  SInt16 itsKeptValue = 0;
};
