/*
 * Runs the preferences dialog with its general, rules and guides panels under one tab control.
 * DialogNewPrefsRun creates the panels, loads each from the document, and blocks until the dialog
 * ends. After OK it reads them back, applies units and an edited grid, and stores the document's
 * preferences last. Between those steps CDNewPrefs only switches panels as the tabs are clicked.
 */
#include "inspectors/CDNewPrefs.h"

#include <algorithm>
#include <cmath>

#include "document/CTesseDoc.h"
#include "document/PrefsFile.h"
#include "foundation/ThemeControls.h"
#include "framework/DialogHandler.h"
#include "framework/LMultiPanelView.h"
#include "inspectors/CDGuideSetup.h"
#include "inspectors/CDGuideSetupView.h"
#include "inspectors/CDPrefView.h"
#include "inspectors/CDRules.h"
#include "inspectors/CDRulesView.h"

namespace {

SInt16 WholePoints(double points) { return SInt16(std::clamp(std::trunc(points), 0.0, 32767.0)); }

}  // namespace

CDNewPrefs::CDNewPrefs(LayoutStream& stream) : CDialogBox(stream) {}

void CDNewPrefs::FinishCreateSelf() {
  CDialogBox::FinishCreateSelf();
  tabs_ = FindPane<C3DStdCDEFTabControl>(kTabs);
  panels_ = FindPane<LMultiPanelView>(kPanels);
  if (tabs_) tabs_->AddListener(this);
}

void CDNewPrefs::SetActiveTabPanel() {
  // The tab's value serves directly as the panel number, so tabs and panels must stay in the same
  // order.
  if (tabs_ && panels_) panels_->SwitchToPanel(SInt16(tabs_->GetValue()));
}

void CDNewPrefs::ListenToMessage(MessageT message, void* param) {
  if (message == msg_TabPanel)
    SetActiveTabPanel();
  else
    CDialogBox::ListenToMessage(message, param);
}

MessageT DialogNewPrefsRun(CTesseDoc* document) {
  if (!document) return msg_Cancel;
  DialogHandler handler(kNewPrefsLayout, document);
  auto* dialog = dynamic_cast<CDNewPrefs*>(handler.GetDialog());
  if (!dialog || !dialog->GetPanels()) return msg_Cancel;
  LMultiPanelView& panels = *dialog->GetPanels();
  // All panels must exist before the lookups below, not just the one on show, because each is
  // loaded now and read after OK.
  panels.CreateAllPanels();
  auto* general = dynamic_cast<CDPrefView*>(panels.GetPanel(CDNewPrefs::kGeneralPanel));
  auto* rules = dynamic_cast<CDRulesView*>(panels.GetPanel(CDNewPrefs::kRulesPanel));
  auto* guides = dynamic_cast<CDGuideSetupView*>(panels.GetPanel(CDNewPrefs::kGuidesPanel));
  if (!general || !rules || !guides) return msg_Cancel;
  general->SetDocument(document);
  general->SetDData(document->GetPref());
  rules->SetDData(DocumentRulerUnits(document));
  rules->Hide();
  const TGuideSetup grid = DocumentGuideSetup(document);
  guides->SetDData(&grid);
  guides->Hide();
  if (Pane* tabs = dialog->FindPaneByID(CDNewPrefs::kTabs)) tabs->SetValue(CDNewPrefs::kGeneralPanel);
  panels.SwitchToPanel(CDNewPrefs::kGeneralPanel);

  const MessageT result = handler.RunModal();
  // Any other result leaves before the panels are read back and applied.
  if (result != msg_OK) return result;
  general->GetData();
  rules->SetInternalStructure();
  document->SetUnits(rules->GetRecord().horizontal, rules->GetRecord().vertical);
  guides->SetInternalStructure();
  const TGuideSetup& edited = guides->GetRecord();
  if (edited.changed) {
    ApplyGuideSetup(document, edited);
    TPref& pref = document->GetPrefs();
    // Packs both spacings into one long, horizontal in the high half: 28 and 36 give 28 * 65536 +
    // 36 = 1835044. The limit in WholePoints keeps each within its 16 bits.
    pref.dialogLong = SInt32(UInt32(UInt16(WholePoints(edited.horizontal))) << 16 |
                             UInt16(WholePoints(edited.vertical)));
    // Show takes the high byte and snap the low one, so both on gives 257.
    pref.dialogWord56 = UInt16(edited.show << 8 | edited.snap);
  }
  // The document keeps what was applied even when its defaults cannot be stored.
  if (const OSErr err = SetDocPrefs(document->GetPref()); err != noErr) ReportPrefsWriteError(err);
  return result;
}
