#include "foundation/C3DDialogTab.h"

#include "foundation/ColorPenState.h"
#include "foundation/TabPanels.h"
#include "foundation/ThemeControls.h"
#include "framework/ThemePainter.h"
#include "platform/Regions.h"

C3DDialogTab::C3DDialogTab(LayoutStream& stream) : C3DDialogBox(stream) {}

void C3DDialogTab::FinishCreateSelf() {
  C3DDialogBox::FinishCreateSelf();
  tab_ = FindPane<C3DStdCDEFTabControl>(kTabControlID);
  if (!tab_) return;
  tab_->AddListener(this);
  StopListening();  // the first tab is chosen without a panel switch
  tab_->SetValue(1);
  StartListening();
}

void C3DDialogTab::ListenToMessage(MessageT message, void* param) {
  if (message == msg_TabPanel) {
    SetActiveTabPanel();
  } else {
    C3DDialogBox::ListenToMessage(message, param);
  }
}

Boolean C3DDialogTab::HandleKeyPress(const EventRecord& keyEvent) {
  UInt8 ch = UInt8(keyEvent.message & charCodeMask);
  if (ch == kTabChar) {
    if (tab_ && (keyEvent.modifiers & controlKey)) {
      tab_->SetTabPanel(true);
    } else if (tab_ && (keyEvent.modifiers & optionKey)) {
      tab_->SetTabPanel(false);
    }
    return true;
  }
  if (ch == '.' && (keyEvent.modifiers & cmdKey)) return ClickButton(GetCancelButton());
  return false;
}

void C3DDialogTab::SetActiveTabPanel() {
  if (!tab_) return;
  SInt16 previous = tab_->GetPreviousTab();
  SInt16 current = tab_->GetCurrentTab();
  if (!HideItems(previous)) {
    StopListening();
    tab_->SetValue(previous);
    StartListening();
    return;
  }
  std::vector<Pane*> panes = GetSubPanes();
  for (Pane* pane : panes) {
    switch (PanelActionFor(pane->GetPaneID(), current)) {
      case PanelAction::Show: pane->Show(); break;
      case PanelAction::Hide: pane->Hide(); break;
      case PanelAction::Refresh: pane->Refresh(); break;
      case PanelAction::Leave: break;
    }
  }
  ShowItems(current);
}

// Panes inside the tab control's area stand on the tab pane's background.
void C3DDialogTab::Draw(RgnHandle region) {
  Rect frame;
  if (!IsVisible() || !CalcPortFrameRect(frame) || !FocusDraw()) return;
  RgnHandle area = NewRgn();
  RectRgn(area, &frame);
  if (region) SectRgn(area, region, area);
  if (EmptyRgn(area)) {
    DisposeRgn(area);
    return;
  }
  CalcLocalFrameRect(frame);
  if (ExecuteAttachments(msg_DrawOrPrint, &frame)) DrawSelf();
  Rect tabFrame{};
  if (tab_) tab_->CalcPortFrameRect(tabFrame);
  TColorPenState state;
  GetColorAndPenState(&state);
  RGBColor tabBack = GetThemeColor(ThemeColor::Face);
  std::vector<Pane*> panes = GetSubPanes();
  for (Pane* pane : panes) {
    Rect paneFrame, common;
    FocusDraw();
    if (pane->CalcPortFrameRect(paneFrame) && tab_ && pane != tab_ &&
        SectRect(&paneFrame, &tabFrame, &common)) {
      RGBBackColor(&tabBack);
    } else {
      ApplyForeAndBackColors();
    }
    pane->Draw(area);
  }
  FocusDraw();
  SetColorAndPenState(&state, true);
  ApplyForeAndBackColors();
  DisposeRgn(area);
}
