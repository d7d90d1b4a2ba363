// The tabs dialog (layout 5015): the tab stops and the three indents of the paragraph at the
// text tool's caret, on a tab ruler (CRuleView) with a position field, a kind pop-up and a
// fill-character field. A modeless window: OK stores the values in the selected paragraphs of
// the frame it was opened on, and closes.
#pragma once
#include "foundation/DialogBoxes.h"
#include "text/TSheetStruct.h"

class CRuleView;
class CTesseDoc;

constexpr ResIDT kTabsLayout = 5015;
constexpr SInt16 kMaxTabStops = 16;
// The ruler's selected item.
enum : SInt16 {
  kRuleNothing = 17,
  kRuleFirstIndent = -1,
  kRuleLeftIndent = -2,
  kRuleRightMargin = -3,
  kRuleEmptyPlace = -4,
};

// What the dialog edits and the ruler shows: positions in points from the text area's left.
struct TTabsState {
  TTabSheet tabs;
  SInt16 count = 0;  // stops in use
  SInt16 firstIndent = 0;
  SInt16 leftIndent = 0;
  SInt16 rightMargin = 0;  // the text width less the right indent
  SInt16 width = 0;        // of the text area
};

class CDTabs : public CDialogBox {
 public:
  static constexpr ClassIDT class_ID = LayoutClassID::CDTabs;
  enum : PaneIDT {
    kKindPopup = 4,
    kFillPopup = 5,
    kFillField = 6,
    kPositionField = 8,
    kRuler = 9,
  };

  explicit CDTabs(LayoutStream& stream);
  static Pane* CreateCDTabsStream(LayoutStream& stream);

  // The paragraph at the caret of the text tool's frame, or the label's width without one.
  void SetDData(CTesseDoc* document);
  void ListenToMessage(MessageT message, void* param) override;

  // The stop within 5 view pixels of a position; -1 when none. Free stops never match.
  SInt16 IsInterval(SInt16 position);
  // A stop at the position field's position, of the pop-up's kind and the fill field's
  // character; beeps when all 16 are in use. Whether one was added.
  bool AddOneTab();
  // Frees the stop within 5 view pixels of the position field's position.
  void DelOneTab();
  // The item selected in the ruler takes the controls' values (a stop's position only with
  // flag 0).
  void UpdateCurTab(SInt16 flag);
  // The position field shows a position (points).
  void ShowPosition(SInt16 position);
  // The kind the pop-up shows (0 left, 1 right, 2 centre).
  SInt16 PopupKind();
  // Frees one stop.
  void FreeStop(SInt16 index);

  TTabsState& State() { return itsState; }
  CTesseDoc* GetDocument() const { return itsDoc; }
  UInt16 GetFrameNumber() const { return itsFrameNumber; }

 protected:
  void FinishCreateSelf() override;

 private:
  void ReadControls();
  void CountStops();
  void ChooseFill();
  void ClearAll();
  void Confirm();

  CTesseDoc* itsDoc = nullptr;
  CRuleView* itsRuler = nullptr;
  TTabsState itsState;
  UInt16 itsFrameNumber = 0;
  // The values last read from the controls.
  SInt16 itsPosition = 0;
  UInt8 itsFill = ' ';
  SInt16 itsKind = 0;
};

// Re-binds the story to the text tool's frame and opens the dialog on it.
MessageT DialogTabsBegin(CTesseDoc* document);
MessageT DialogTabsRun(CTesseDoc* document, Commander* super);
