/*
 * Shows and changes the properties of the frames selected with the arrow tool. DialogFramePrRun
 * has OpenFramePr build the panels, gather the selection's values into prop_ and load the panels
 * from it, then runs the dialog until it is cancelled or its sizes are acceptable. On OK,
 * GetTabDatas reads the panels back and passes the changed ones to their End functions. Panels
 * that could not be found or built stay null and are passed over.
 */
#include "inspectors/CDFramePr.h"

#include <string>

#include "document/CCurrPage.h"
#include "document/CTesseDoc.h"
#include "foundation/Alerts.h"
#include "foundation/EditFields.h"
#include "foundation/ThemeControls.h"
#include "frames/FrameKinds.h"
#include "framework/DialogHandler.h"
#include "framework/LMultiPanelView.h"
#include "framework/Layout.h"
#include "inspectors/CDFillInfo.h"
#include "inspectors/CDFrameInfo.h"
#include "inspectors/CDGraphicsInfo.h"
#include "inspectors/CDGroupInfo.h"
#include "inspectors/CDLineInfo.h"
#include "inspectors/CDObjectInfo.h"
#include "inspectors/CDTextAround.h"
#include "inspectors/CDTextBoxInfo.h"
#include "inspectors/FramePrBeginEnd.h"
#include "platform/MacRoman.h"
#include "tools/CFrameTool.h"

namespace {

// The arrow tool while it is current and holds a selection.
CFrameTool* FramePrSelection(CTesseDoc* document) {
  // A missing document, another current tool and an empty selection all give null. preInit,
  // SetTabDDatas and GetTabDatas each ask anew instead of keeping the tool.
  if (!document || document->GetCurrentToolNumber() != kArrowTool) return nullptr;
  auto* tool = dynamic_cast<CFrameTool*>(document->GetTool(kArrowTool));
  return tool && tool->GetSelectedCount() > 0 ? tool : nullptr;
}

}  // namespace

Pane* CDFramePr::CreateFromStream(LayoutStream& stream) {
  UseSystemFontText();
  return new CDFramePr(stream);
}

void CDFramePr::FinishCreateSelf() {
  CDialogBox::FinishCreateSelf();
  tabs_ = FindPane<C3DStdCDEFTabControl>(kTabs);
  panels_ = FindPane<LMultiPanelView>(kPanels);
  if (tabs_) tabs_->AddListener(this);
}

// The panel is only built here; kindPanel_ and kindLayout_ keep it for SetTabDDatas to install. A
// view of the wrong class is deleted, and deleting null does nothing. The control list has its own
// number because the line panel is linked through the group panel's list.
template <class Panel>
Panel* CDFramePr::MakeKindPanel(ResIDT layoutID, ResIDT listID) {
  View* built = panels_->BuildPanel(layoutID);
  auto* panel = dynamic_cast<Panel*>(built);
  if (!panel) {
    delete built;
    return nullptr;
  }
  LinkListenerToControls(panel, panel, listID);
  kindPanel_ = panel;
  kindLayout_ = layoutID;
  return panel;
}

void CDFramePr::preInit() {
  CFrameTool* tool = FramePrSelection(document_);
  if (!tool || !panels_) return;
  switch (FrameKindPanel(tool->GetFrameType())) {
    case FramePanel::kPicture:
      // Pictures use the panel CreateAllPanels already built for the first tab; the other kinds
      // build their own, which later takes that place.
      object_ = dynamic_cast<CDObjectInfo*>(panels_->GetPanel(kKindTab));
      if (object_) LinkListenerToControls(object_, object_, kCDObjectInfoLayout);
      break;
    case FramePanel::kLine:
      line_ = MakeKindPanel<CDLineInfo>(kCDLineInfoLayout, kCDGroupInfoLayout);
      // A line has no border apart from its own width and style, which its panel shows.
      if (tabs_) tabs_->SetTabGreyed(kBorderTab, true);
      break;
    case FramePanel::kTextBox:
      textBox_ = MakeKindPanel<CDTextBoxInfo>(kCDTextBoxInfoLayout, kCDTextBoxInfoLayout);
      break;
    case FramePanel::kGroup:
      group_ = MakeKindPanel<CDGroupInfo>(kCDGroupInfoLayout, kCDGroupInfoLayout);
      break;
    case FramePanel::kGraphics:
      graphics_ = MakeKindPanel<CDGraphicsInfo>(kCDGraphicsInfoLayout, kCDGraphicsInfoLayout);
      break;
  }
}

void CDFramePr::TakeCommonPanels() {
  if (!panels_) return;
  border_ = dynamic_cast<CDFrameInfo*>(panels_->GetPanel(kBorderTab));
  fill_ = dynamic_cast<CDFillInfo*>(panels_->GetPanel(kFillTab));
  wrap_ = dynamic_cast<CDTextAround*>(panels_->GetPanel(kWrapTab));
  if (border_) LinkListenerToControls(border_, border_, kCDFrameInfoLayout);
  if (fill_) LinkListenerToControls(fill_, fill_, kCDFillInfoLayout);
  if (wrap_) LinkListenerToControls(wrap_, wrap_, kCDTextAroundLayout);
}

bool CDFramePr::SetTabDDatas() {
  if (!FramePrSelection(document_)) return false;
  // At most one kind pointer is set, so one of the five loads below runs for the first tab; a
  // picture's panel is already in place and needs no installing.
  if (kindPanel_) panels_->InstallPanel(kindPanel_, kindLayout_, kKindTab);
  if (object_) object_->SetDData(&prop_.object);
  if (line_) line_->SetDData(&prop_.line);
  if (textBox_) textBox_->SetDData(&prop_.textBox);
  if (group_) group_->SetDData(&prop_.group);
  if (graphics_) graphics_->SetDData(&prop_.graphics);
  if (border_) border_->SetDData(&prop_.frame);
  if (fill_) fill_->SetDData(&prop_.fill);
  if (wrap_) wrap_->SetDData(&prop_.around);
  return true;
}

void CDFramePr::GetTabDatas() {
  CFrameTool* tool = FramePrSelection(document_);
  if (!tool) return;
  bool changed = false, hidden = false;
  // DrawSelected is called once before the first change and once after the last; the flag keeps
  // the two calls paired and skips both when nothing changed.
  auto hide = [&] {
    if (!hidden) tool->DrawSelected(0);
    hidden = true;
  };
  // Each panel applies only what the user changed: an untouched dialog changes nothing.
  auto apply = [&](auto* panel, auto end) {
    if (!panel) return false;
    // Read back before the mask is tested, because edits still sitting in the fields get their
    // bits here.
    panel->SetInternalStructure();
    if (panel->GetData().mask == 0) return false;
    hide();
    changed = true;
    return end(document_, &panel->GetData());
  };
  apply(object_, DialogObjectInfoEnd);
  apply(line_, DialogLineInfoEnd);
  apply(textBox_, DialogTextBoxInfoEnd);
  const bool wholePage = apply(group_, DialogGroupInfoEnd);
  apply(graphics_, DialogGraphicsInfoEnd);
  apply(border_, DialogFrameInfoEnd);
  CFUndef* wrapped = nullptr;
  // The wrap panel reports changes through HasChanged, and its End function hands back a CFUndef,
  // so it cannot go through apply and is tracked apart from changed.
  if (wrap_) {
    wrap_->SetInternalStructure();
    if (wrap_->HasChanged()) {
      hide();
      wrapped = DialogTextAroundEnd(document_, &wrap_->GetData());
    }
  }
  apply(fill_, DialogFillInfoEnd);
  CCurrPage* page = document_->GetCurrPage();
  // Left until the fill is applied too, so the frames around are updated against the final state.
  if (wrapped && page) page->UpdateContactedFrameAll(wrapped, 0, 1);
  if (changed) {
    tool->ChangeStatusTool1();
    tool->MakeUndo(6);
  }
  if ((changed || wrapped) && page) page->UpdateInvalidFrame(0, 0, 0);
  if (wholePage) document_->InvalidPage();
  if (hidden) tool->DrawSelected(0);
}

bool CDFramePr::RefuseBadSize() {
  std::string why;
  PaneIDT bad = 0;
  for (CDGeometryPanel* panel : {static_cast<CDGeometryPanel*>(object_),
                                 static_cast<CDGeometryPanel*>(textBox_),
                                 static_cast<CDGeometryPanel*>(graphics_)})
    if (panel && (bad = panel->FindBadSize(&why))) break;
  if (!bad) return false;
  Str255 text;
  StdToP(why, text);
  Alrt(text);
  // The field sits on the kind panel, so that tab is brought forward before the field is selected.
  ShowFirstTab();
  if (auto* field = FindPane<C3DEditField>(bad)) {
    field->SelectAll();
    // Made the latent target for when the dialog comes on duty; if it already is, the field
    // becomes the target at once.
    SetLatentSub(field);
    if (IsOnDuty()) SwitchTarget(field);
  }
  return true;
}

void CDFramePr::SetActiveTabPanel() {
  if (!tabs_ || !panels_) return;
  panels_->SwitchToPanel(SInt16(tabs_->GetValue()));
}

bool CDFramePr::IsBorderTabEnabled() const { return !tabs_ || !tabs_->IsTabGreyed(kBorderTab); }

void CDFramePr::ShowFirstTab() {
  // The tab control and the view are both set, so they agree without waiting for a tab message.
  if (tabs_) tabs_->SetValue(kKindTab);
  if (panels_) panels_->SwitchToPanel(kKindTab);
}

void CDFramePr::ListenToMessage(MessageT message, void* param) {
  if (message == msg_TabPanel)
    SetActiveTabPanel();
  else
    CDialogBox::ListenToMessage(message, param);
}

CDFramePr* OpenFramePr(DialogHandler& handler, CTesseDoc* document) {
  auto* dialog = dynamic_cast<CDFramePr*>(handler.GetDialog());
  if (!dialog || !dialog->GetPanels()) return nullptr;
  dialog->SetDocument(document);
  // The order matters: preInit and TakeCommonPanels look up panels that must exist by now, and the
  // Begin calls must fill prop_ before SetTabDDatas loads from it.
  dialog->GetPanels()->CreateAllPanels();
  dialog->preInit();
  dialog->TakeCommonPanels();
  TFrameProp& prop = dialog->GetProp();
  DialogAllObjectInfoBegin(document, &prop);
  DialogFrameInfoBegin(document, &prop.frame);
  DialogFillInfoBegin(document, &prop.fill);
  DialogTextAroundBegin(document, &prop.around);
  if (!dialog->SetTabDDatas()) return nullptr;
  dialog->ShowFirstTab();
  return dialog;
}

MessageT DialogFramePrRun(CTesseDoc* document) {
  DialogHandler handler(kFramePrLayout, document);
  CDFramePr* dialog = OpenFramePr(handler, document);
  if (!dialog) return msg_Cancel;
  MessageT result;
  // Sizes are checked only after OK, so Cancel always gets out. A typed width of 0 brings the
  // alert and another round; once corrected, RefuseBadSize returns false and the changes are
  // applied.
  while ((result = handler.RunModal()) == msg_OK && dialog->RefuseBadSize()) {}
  if (result == msg_OK) dialog->GetTabDatas();
  return result;
}
