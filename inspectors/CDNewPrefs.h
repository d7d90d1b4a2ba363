// The preferences dialog (layout 6200): the general, ruler-unit and guide panels under a tab
// control. OK applies the three to the document and stores its defaults in the preferences
// file for new documents; Cancel changes nothing.
#pragma once
#include "foundation/DialogBoxes.h"

class C3DStdCDEFTabControl;
class CTesseDoc;
class LMultiPanelView;

constexpr ResIDT kNewPrefsLayout = 6200;

class CDNewPrefs : public CDialogBox {
 public:
  static constexpr ClassIDT class_ID = LayoutClassID::CDNewPrefs;
  enum : PaneIDT { kTabs = 3, kPanels = 4 };
  enum : SInt16 { kGeneralPanel = 1, kRulesPanel = 2, kGuidesPanel = 3 };

  explicit CDNewPrefs(LayoutStream& stream);

  LMultiPanelView* GetPanels() const { return panels_; }
  // Shows the panel of the tab control's value.
  void SetActiveTabPanel();
  void ListenToMessage(MessageT message, void* param) override;

 protected:
  void FinishCreateSelf() override;

 private:
  C3DStdCDEFTabControl* tabs_ = nullptr;
  LMultiPanelView* panels_ = nullptr;
};

// Runs the dialog on the document's defaults; 900 (OK, applied and stored) or 901.
MessageT DialogNewPrefsRun(CTesseDoc* document);
