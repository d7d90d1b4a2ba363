// The paragraph dialog (layout 5004): indents, leading, space before and after, the two flags
// and the alignment of the paragraph at the text tool's caret. A modeless window: OK sends its
// record as command 5004 to the document, which applies it to the selected paragraphs.
#pragma once
#include "foundation/DialogBoxes.h"
#include "inspectors/TextDialogRecords.h"

constexpr ResIDT kParagraphInfoLayout = 5004;
constexpr double kMaxLeading = 1080;

class CDParagraphInfo : public CDialogBox {
 public:
  static constexpr ClassIDT class_ID = LayoutClassID::CDParagraphInfo;
  enum : PaneIDT {
    kAlignPopup = 3,
    kLeftField = 4,
    kRightField = 5,
    kFirstField = 6,
    kLeadingField = 7,
    kBeforeField = 8,
    kAfterField = 9,
    kUnitsPopup = 10,
    kFlag1Box = 11,
    kFlag2Box = 12,
  };

  explicit CDParagraphInfo(LayoutStream& stream);
  static Pane* CreateCDParagraphInfoStream(LayoutStream& stream);

  void SetDData(const TParagraphInfo& info);
  const TParagraphInfo& GetDData() const { return itsInfo; }
  void ListenToMessage(MessageT message, void* param) override;
  // The edited fields, the boxes and the pop-ups into the record.
  void SetInternalStructure();

 protected:
  void FinishCreateSelf() override;

 private:
  void ShowMeasures();
  void ShowLeading();
  void LeadingTyped();
  void ChangeUnits();

  TParagraphInfo itsInfo;
  bool itsAutoLeading = false;
};

MessageT DialogParagraphInfoBegin(CTesseDoc* document);
MessageT DialogParagraphInfoRun(TParagraphInfo* info, Commander* super);
// Applies the record while the text tool still edits the frame it came from; otherwise beeps
// and refuses it.
bool DialogParagraphInfoEnd(CTesseDoc* document, void* record);
