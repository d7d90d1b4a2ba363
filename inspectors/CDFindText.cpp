/*
 * Finds and replaces text in the story being edited, from a window that stays open while the user
 * works. DialogFindTextBegin reuses the document's window or has DialogFindTextRun create one;
 * SetDData then loads it and enters it in a map keyed by document. Buttons, boxes and typing
 * arrive in ListenToMessage, which ends by taking the selected word again and setting the buttons
 * from it and the find text. DoClose and the destructor take the window out of the map.
 */
#include "inspectors/CDFindText.h"

#include <algorithm>
#include <cstring>
#include <map>

#include "document/CTesseDoc.h"
#include "foundation/EditFields.h"
#include "framework/Layout.h"
#include "framework/Window.h"
#include "inspectors/TextDialogTargets.h"
#include "text/CLTxtMng.h"
#include "tools/CTextTool.h"

namespace {

enum : MessageT { kReplaceOnce = -5062, kReplaceAll = -5063, kFindNext = -5064 };

// The one find window of each open document.
std::map<CTesseDoc*, CDFindText*>& FindWindows() {
  static std::map<CTesseDoc*, CDFindText*> windows;
  return windows;
}

// Pascal strings keep their length in byte 0. Comparing it first keeps memcmp inside both texts,
// and two empty strings count as equal.
bool SameText(const unsigned char* a, const unsigned char* b) {
  return a[0] == b[0] && std::memcmp(a + 1, b + 1, a[0]) == 0;
}

void EnableIf(Pane* pane, bool on) {
  if (pane) on ? pane->Enable() : pane->Disable();
}

}  // namespace

CDFindText::CDFindText(LayoutStream& stream) : CDialogBox(stream) {}

CDFindText::~CDFindText() {
  auto it = FindWindows().find(itsDoc);
  // The entry may be gone already after DoClose, or belong to a later window of the same document,
  // so it is erased only while it still points here.
  if (it != FindWindows().end() && it->second == this) FindWindows().erase(it);
}

Pane* CDFindText::CreateCDFindTextStream(LayoutStream& stream) {
  UseSystemFontText();
  return new CDFindText(stream);
}

void CDFindText::FinishCreateSelf() {
  CDialogBox::FinishCreateSelf();
  LinkListenerToControls(this, this, kFindTextLayout);
}

CDFindText* CDFindText::FindWindowOf(CTesseDoc* document) {
  auto it = FindWindows().find(document);
  return it == FindWindows().end() ? nullptr : it->second;
}

bool CDFindText::IsTextToolCurrent() const {
  return itsDoc && itsDoc->GetCurrentToolNumber() == kTextTool;
}

void CDFindText::TakeSelectedWord() {
  // Emptied first, so that leaving early means no selected word, not the one from an earlier call.
  itsWord[0] = 0;
  if (!IsTextToolCurrent() || EditedFrameNumber(itsDoc) == 0) return;
  TextToolOf(itsDoc)->RestoreSTextFrame();
  StoryOf(itsDoc).GetSelectWord(itsWord);
}

void CDFindText::SetDData(const TFindText& find, CTesseDoc* document) {
  // ListenToMessage returns at once while listening is off, so filling the controls cannot act on
  // a half-loaded window.
  StopListening();
  itsDoc = document;
  itsFind = find;
  TakeSelectedWord();
  if (Pane* field = FindPaneByID(kFindField)) field->SetDescriptor(find.find);
  if (Pane* field = FindPaneByID(kReplaceField)) field->SetDescriptor(find.replace);
  if (Pane* box = FindPaneByID(kWholeWordBox)) box->SetValue(find.wholeWord ? 1 : 0);
  if (Pane* box = FindPaneByID(kIgnoreCaseBox)) box->SetValue(find.ignoreCase ? 1 : 0);
  if (auto* field = FindPane<C3DEditField>(kFindField)) field->SelectAll();
  FindWindows()[document] = this;
  StartListening();
  FindControlsStatus();
}

void CDFindText::SetInternalStructure() {
  if (Pane* field = FindPaneByID(kFindField)) field->GetDescriptor(itsFind.find);
  if (Pane* field = FindPaneByID(kReplaceField)) field->GetDescriptor(itsFind.replace);
  if (Pane* box = FindPaneByID(kWholeWordBox)) itsFind.wholeWord = UInt8(box->GetValue());
  if (Pane* box = FindPaneByID(kIgnoreCaseBox)) itsFind.ignoreCase = UInt8(box->GetValue());
}

void CDFindText::FindControlsStatus() {
  SetInternalStructure();
  const bool found = itsWord[0] > 0 && SameText(itsFind.find, itsWord);
  if (IsTextToolCurrent() && EditedFrameNumber(itsDoc) != 0) StoryOf(itsDoc).SetFoundFlag(found);
  const bool empty = itsFind.find[0] == 0;
  EnableIf(FindPaneByID(kFindButton), !empty);
  EnableIf(FindPaneByID(kReplaceAllButton), !empty);
  // With nothing to look for, Replace needs just a selected word; otherwise the selection must
  // equal the find text. Looking for "cat" with "cat" selected enables it, with "dog" selected
  // disables it.
  EnableIf(FindPaneByID(kReplaceButton), empty ? itsWord[0] > 0 : found);
}

void CDFindText::ListenToMessage(MessageT message, void* param) {
  if (!IsListening()) return;
  switch (message) {
    case kFindNext:
    case kReplaceOnce:
    case kReplaceAll:
      SetInternalStructure();
      if (IsTextToolCurrent() && EditedFrameNumber(itsDoc) != 0) {
        TextToolOf(itsDoc)->RestoreSTextFrame();
        const UInt8 mode = message == kFindNext ? 0 : message == kReplaceOnce ? 1 : 2;
        StoryOf(itsDoc).FindReplaceText(mode, itsFind);
      }
      break;
    // Typing goes on to the shared end, so the buttons follow the text.
    case msg_EditChanged: break;
    default:
      if (message == cmd_Close) {
        DoClose();
        return;
      }
      // The two boxes.
      if (message != kWholeWordBox && message != kIgnoreCaseBox) {
        // The boxes send their pane numbers, 8 and 9, as messages and go on to the shared end;
        // other messages belong to the base class.
        CDialogBox::ListenToMessage(message, param);
        return;
      }
  }
  TakeSelectedWord();
  FindControlsStatus();
}

void CDFindText::Select() {
  CDialogBox::Select();
  if (!itsDoc) return;
  TakeSelectedWord();
  FindControlsStatus();
}

void CDFindText::DoClose() {
  FindWindows().erase(itsDoc);
  CDialogBox::DoClose();
}

MessageT DialogFindTextBegin(CTesseDoc* document) {
  if (!document) return msg_Cancel;
  if (CDFindText* open = CDFindText::FindWindowOf(document)) {
    open->Select();
    if (auto* field = open->FindPane<C3DEditField>(CDFindText::kFindField)) field->SelectAll();
    return msg_OK;
  }
  TFindText find;
  find.ignoreCase = 1;
  // A local request is enough, because SetDData copies it into the window.
  return DialogFindTextRun(&find, document, document);
}

MessageT DialogFindTextRun(TFindText* find, Commander* super, CTesseDoc* document) {
  if (CTextTool* tool = TextToolOf(document)) tool->ClearUndo();
  auto* dialog = dynamic_cast<CDFindText*>(Window::CreateWindow(kFindTextLayout, super));
  if (!dialog) return msg_Cancel;
  dialog->SetDData(*find, document);
  ShowTextDialog(*dialog, CDFindText::kFindField);
  return msg_OK;
}
