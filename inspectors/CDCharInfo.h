// The character dialog (layout 5002): font, size, colour, shade, face, small capitals, scripts,
// emboss and engrave, kerning or tracking and baseline shift, with a live sample. A modeless
// window: OK sends its record as command 5002 to the document, which applies it to the text
// tool's selection or to the selected frames.
#pragma once
#include "foundation/DialogBoxes.h"
#include "inspectors/TextDialogRecords.h"

class CFontPopupMenu;

constexpr ResIDT kCharInfoLayout = 5002;
constexpr SInt16 kFontMenuID = 403;

class CDCharInfo : public CDialogBox {
 public:
  static constexpr ClassIDT class_ID = LayoutClassID::CDCharInfo;
  enum : PaneIDT {
    kPlainBox = 4,
    kBoldBox = 5,  // then italic 6 and underline 7
    kOutlineBox = 8,
    kShadowBox = 9,
    kEmbossBox = 10,
    kEngraveBox = 11,
    kAmountField = 13,
    kBaselineField = 14,
    kFontPopup = 18,
    kColorSwatch = 19,
    kSizeField = 22,
    kShadeField = 23,
    kShadeArrows = 30,
    kSizeArrows = 31,
    kColorPopup = 32,
    kSmallCapsBox = 33,
    kSubscriptBox = 34,
    kSuperscriptBox = 35,
    kSamplePane = 45,
    kAmountCaption = 103,
  };

  explicit CDCharInfo(LayoutStream& stream);
  static Pane* CreateCDCharInfoStream(LayoutStream& stream);

  // Shows the record; it is also kept as the record the window opened with.
  void SetDData(const TCharInfo& info);
  const TCharInfo& GetDData() const { return itsInfo; }
  const TCharInfo& GetOpened() const { return itsOpened; }
  void ListenToMessage(MessageT message, void* param) override;
  void Draw(RgnHandle region) override;

  // The controls into the working record: the edited fields, the boxes and the change bits.
  void SetInternalStructure();

 protected:
  void FinishCreateSelf() override;

 private:
  void HandleBox(MessageT message);
  void StepField(PaneIDT id, SInt32 direction);
  void UnCheckOther();
  bool IsUnCheckOther();
  void UpdatePlainState();
  SInt16 ReadSize();
  SInt16 ReadShade();
  SInt32 BoxValue(PaneIDT id);
  void SetBox(PaneIDT id, SInt32 value);
  void Confirm();
  void DrawColor();
  void DrawSample();
  void DrawSmpleString(Rect area);

  TCharInfo itsInfo;
  TCharInfo itsOpened;
  CFontPopupMenu* itsFont = nullptr;
};

// Gathers the record from the text tool (text mode) or the selected frames and opens the window.
MessageT DialogCharInfoBegin(CTesseDoc* document);
MessageT DialogCharInfoRun(TCharInfo* info, Commander* super);
// Applies the record while the document is still in the state it was gathered in; otherwise
// beeps and refuses it.
bool DialogCharInfoEnd(CTesseDoc* document, void* record);
