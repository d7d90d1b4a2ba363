/*
 * Decides once, in the constructor, whether a settings dialog works on the selected frames or on
 * its tool's template; an empty frame list stands for the template and is what Apply tests. The
 * frames are kept as plain pointers and not looked up again, so they must still exist when Apply
 * runs.
 */
#include "inspectors/FrameSettingsTarget.h"

#include <algorithm>

#include "document/CCurrPage.h"
#include "document/CTesseDoc.h"
#include "document/DocumentTool.h"
#include "tools/CUndefTool.h"

FrameSettingsTarget::FrameSettingsTarget(CTesseDoc* document, SInt16 tool,
                                         std::initializer_list<SInt16> kinds)
    : itsDoc(document), itsTool(tool) {
  if (itsDoc->GetCurrentToolNumber() != kArrowTool) return;
  DocumentTool* arrow = itsDoc->GetTool(kArrowTool);
  if (!arrow || arrow->GetSelectedCount() == 0) return;
  if (std::find(kinds.begin(), kinds.end(), arrow->GetFrameType()) == kinds.end()) return;
  for (SInt16 i = 0; i < arrow->GetSelectedCount(); ++i)
    if (CFUndef* frame = arrow->GetSelectedFrame(i)) itsFrames.push_back(frame);
}

void FrameSettingsTarget::Cancel() {
  if (itsDoc->GetCurrentToolNumber() == itsTool) itsDoc->SetCurrTool(kArrowTool, 0);
}

void FrameSettingsTarget::Apply(const std::function<bool(CFUndef*)>& patch) {
  if (!FromSelection()) {
    itsDoc->SetCurrTool(itsTool, 0);
    return;
  }
  DocumentTool* arrow = itsDoc->GetTool(kArrowTool);
  arrow->DrawSelected(0);
  bool changed = false;
  // patch stands before the ||, so a first change can't stop the later frames from being visited.
  for (CFUndef* frame : itsFrames) changed = patch(frame) || changed;
  if (changed) {
    if (CCurrPage* page = itsDoc->GetCurrPage()) page->UpdateInvalidFrame(0, 0, 0);
    if (auto* tool = dynamic_cast<CUndefTool*>(arrow)) {
      tool->ChangeStatusTool1();
      tool->MakeUndo(kUndoChange);
    }
  }
  arrow->DrawSelected(0);
}
