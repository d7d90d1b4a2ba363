// A dialog whose tab control (pane 13) switches panels of panes by id: panel n owns the
// pane ids n x 100 to n x 100 + 99 (foundation/TabPanels.h).
#pragma once
#include "foundation/DialogBoxes.h"

class C3DStdCDEFTabControl;

class C3DDialogTab : public C3DDialogBox {
 public:
  static constexpr ClassIDT class_ID = LayoutClassID::C3DDialogTab;
  static constexpr PaneIDT kTabControlID = 13;

  explicit C3DDialogTab(LayoutStream& stream);

  void Draw(RgnHandle region) override;
  Boolean HandleKeyPress(const EventRecord& keyEvent) override;
  void ListenToMessage(MessageT message, void* param) override;

  // Hooks around a switch: false from HideItems keeps the previous panel.
  virtual Boolean ShowItems(SInt16 panel) { return true; }
  virtual Boolean HideItems(SInt16 panel) { return true; }
  // Shows the panel of the tab control's new tab, once the old one agreed to go.
  virtual void SetActiveTabPanel();

  C3DStdCDEFTabControl* GetTabControl() const { return tab_; }

 protected:
  void FinishCreateSelf() override;

 private:
  C3DStdCDEFTabControl* tab_ = nullptr;
};
