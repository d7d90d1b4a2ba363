// The label-type editor (layout 163): one label-stock format, its lengths shown in the format's
// own unit and kept in points, the corner radius limited to half the larger side, and the sheet
// of labels drawn live in the preview. The shape pop-up decides the shape; a rounded rectangle
// whose radius reaches half the larger side is stored as an oval.
#pragma once
#include "foundation/DialogBoxes.h"
#include "foundation/TLabel.h"

class CFloatField;
class CPPane;
struct PrintSpec;

constexpr ResIDT kLabelTypeLayout = 163;

class CLabelType : public CDialogBox {
 public:
  static constexpr ClassIDT class_ID = LayoutClassID::CLabelType;
  enum : PaneIDT {
    kName = 6300,
    kWidth = 6301,
    kHeight = 6303,
    kLeftMargin = 6305,
    kTopMargin = 6307,
    kHorizontalGap = 6309,
    kVerticalGap = 6311,
    kColumns = 6313,
    kRows = 6315,
    kUnits = 6317,
    kPreview = 6318,
    kRadius = 6319,
    kRadiusRange = 6320,
    kShape = 6321,
  };
  static constexpr MessageT kArrowMessage = 6302;

  explicit CLabelType(LayoutStream& stream);

  // A blank format (no columns or rows) leaves the working format as it is.
  void SetData(const TLabel& label);
  void GetData(TLabel* label);
  // Reads the controls back into the working format and redraws the preview.
  void SetInterior();
  void SetShapeMinMaxValues();
  void SetPrintSpec(PrintSpec* spec);
  // Selects the whole text of a field and makes it take the keys.
  void SelectField(PaneIDT id);
  double GetScale() const { return itsScale; }
  void ListenToMessage(MessageT message, void* param) override;

 protected:
  void FinishCreateSelf() override;

 private:
  CFloatField* Field(PaneIDT id);
  double* LengthOf(PaneIDT id);
  // Reads a field in points when the user typed in it since it was last read.
  bool ReadChanged(PaneIDT id, double* points);
  void StepField(SInt32 signedID);
  void ChooseShape();
  void EnableRadius(bool on);
  SInt16 MaxRadius() const;
  void ShowPreview();

  TLabel itsLabel;
  double itsScale = 72;
  bool itsReady = false;
  bool itsShapeTouched = false;
  CPPane* itsPreview = nullptr;
};

// Runs the editor on `label` (edited in place on OK). Mode 0 checks no name; 1 refuses a name
// of another entry of the calling CLabelList; 255 refuses a name of the custom formats file and
// adds the format at its top. 900 (OK) or 901 (Cancel).
MessageT DialogLabelType(Commander* commander, TLabel* label, UInt8 mode);
