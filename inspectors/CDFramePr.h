// The frame-properties dialog ('FINF', layout 6112): the tabs (pane 3) switch the multi-panel
// view (pane 4) between the kind panel of the selection (picture, line, text box, mixed kinds or
// any other kind), the border, the fill and the text wrap. The record is gathered from the arrow
// tool's selection before the dialog shows; OK applies what the panels changed, in a fixed
// order, with one undo step; Cancel changes nothing.
#pragma once
#include "foundation/DialogBoxes.h"
#include "framework/CommandNumbers.h"
#include "inspectors/FramePrRecords.h"

class C3DStdCDEFTabControl;
class CDFillInfo;
class CDFrameInfo;
class CDGraphicsInfo;
class CDGroupInfo;
class CDLineInfo;
class CDObjectInfo;
class CDTextAround;
class CDTextBoxInfo;
class DialogHandler;
class LMultiPanelView;

constexpr ResIDT kFramePrLayout = 6112;
constexpr CommandT kFramePrCommand = kCmdFrameProperties;

class CDFramePr : public CDialogBox {
 public:
  static constexpr ClassIDT class_ID = LayoutClassID::CDFramePr;
  enum : PaneIDT { kTabs = 3, kPanels = 4 };
  enum : SInt16 { kKindTab = 1, kBorderTab = 2, kFillTab = 3, kWrapTab = 4 };

  explicit CDFramePr(LayoutStream& stream) : CDialogBox(stream) {}
  // Controls measure themselves in the system font, as in every CDialogBox.
  static Pane* CreateFromStream(LayoutStream& stream);

  void SetDocument(CTesseDoc* document) { document_ = document; }
  LMultiPanelView* GetPanels() const { return panels_; }
  TFrameProp& GetProp() { return prop_; }
  // Chooses and creates the kind panel of the selection; none when nothing is selected.
  void preInit();
  // The border, fill and wrap panels, found among the built panels and linked to their lists.
  void TakeCommonPanels();
  // Installs the kind panel and loads every panel; false when there is nothing to show.
  bool SetTabDDatas();
  // Reads every panel back and applies what changed; nothing at all when nothing did.
  void GetTabDatas();
  // A typed size no frame can take is named in an alert and its field chosen again: true, and
  // the dialog stays open with nothing applied.
  bool RefuseBadSize();
  void ListenToMessage(MessageT message, void* param) override;
  void ShowFirstTab();
  // Shows the panel of the tab chosen.
  void SetActiveTabPanel();
  // Greyed for lines.
  bool IsBorderTabEnabled() const;

 protected:
  void FinishCreateSelf() override;

 private:
  // Builds a kind panel into the multi-panel view and links it to its control list.
  template <class Panel>
  Panel* MakeKindPanel(ResIDT layoutID, ResIDT listID);

  CTesseDoc* document_ = nullptr;
  C3DStdCDEFTabControl* tabs_ = nullptr;
  LMultiPanelView* panels_ = nullptr;
  CDObjectInfo* object_ = nullptr;
  CDTextBoxInfo* textBox_ = nullptr;
  CDGraphicsInfo* graphics_ = nullptr;
  CDGroupInfo* group_ = nullptr;
  CDLineInfo* line_ = nullptr;
  View* kindPanel_ = nullptr;
  ResIDT kindLayout_ = 0;
  CDFrameInfo* border_ = nullptr;
  CDFillInfo* fill_ = nullptr;
  CDTextAround* wrap_ = nullptr;
  TFrameProp prop_;
};

// The handler's dialog made ready on the document's selection: panels built, the kind panel
// chosen, every panel loaded, the first tab shown; null when it cannot be built or nothing is
// selected.
CDFramePr* OpenFramePr(DialogHandler& handler, CTesseDoc* document);
// Runs the dialog on the document's arrow-tool selection and applies it on OK; 900 or 901 (also
// when the dialog cannot be built or nothing is selected).
MessageT DialogFramePrRun(CTesseDoc* document);
