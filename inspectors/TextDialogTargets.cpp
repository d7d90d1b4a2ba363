/*
 * Gives the text dialogs their way to the text tool and guards against a record that outlived its
 * editing state: TextToolEditing compares the frame number a record was taken from with the frame
 * being edited now. Frame number 0 stands for no frame throughout.
 */
#include "inspectors/TextDialogTargets.h"

#include "document/CTesseDoc.h"
#include "foundation/EditFields.h"
#include "frames/CFText.h"
#include "framework/Window.h"
#include "tools/CTextTool.h"

CTextTool* TextToolOf(CTesseDoc* document) {
  return document ? dynamic_cast<CTextTool*>(document->GetTool(kTextTool)) : nullptr;
}

UInt16 EditedFrameNumber(CTesseDoc* document) {
  CTextTool* tool = TextToolOf(document);
  CFText* frame = tool ? tool->GetTextFrame() : nullptr;
  return frame ? frame->GetFrameNumber() : 0;
}

CTextTool* TextToolEditing(CTesseDoc* document, UInt16 frameNumber) {
  if (!document || frameNumber == 0 || document->GetCurrentToolNumber() != kTextTool) return nullptr;
  if (EditedFrameNumber(document) != frameNumber) return nullptr;
  // Not null here: a matching number other than 0 can only have come from an existing text tool.
  CTextTool* tool = TextToolOf(document);
  tool->RestoreSTextFrame();
  return tool;
}

CLTxtMng& StoryOf(CTesseDoc* document) { return document->GetTextBlocks()->GetLTxtMng(); }

bool HasTextRange(CTesseDoc* document, UInt16 frameNumber) {
  return frameNumber != 0 && document->GetSelectTextFrame(frameNumber) != 0;
}

void ShowTextDialog(Window& dialog, SInt32 fieldID) {
  dialog.Show();
  dialog.Select();
  auto* field = fieldID ? dialog.FindPane<C3DEditField>(fieldID) : nullptr;
  if (!field) return;
  field->SelectAll();
  // Kept as the latent target so the field takes the keys once the window comes on duty; a window
  // already on duty is switched at once.
  dialog.SetLatentSub(field);
  if (dialog.IsOnDuty()) Commander::SwitchTarget(field);
}

bool SendTextDialogRecord(Window& dialog, CommandT command, void* record) {
  Commander* document = dialog.GetSuperCommander();
  if (!document || !document->ProcessCommand(command, record)) return false;
  dialog.DoClose();
  return true;
}
