/*
 * Walks the user through the unknown words of a story. The buttons, the list and the edit field
 * send messages to ListenToMessage, which replaces or skips the word or changes the dictionary,
 * and FillList copies the suggestions from the global gWordList into the table. itsState decides
 * the end: NextStep sets it to kDone when the story yields no further word, and the loop in
 * DialogSpellCheck tests it after Replace or Skip. SetStory has to come before the first step,
 * because without a story NextStep ends the walk at once.
 */
#include "text/CDSpellCheck.h"

#include <cstring>
#include <string>

#include "foundation/TextCompare.h"
#include "framework/DialogHandler.h"
#include "framework/Layout.h"
#include "platform/Sound.h"
#include "text/CLTxtMng.h"
#include "text/CSTable.h"
#include "text/CSpellEdit.h"
#include "text/UserDictionary.h"

CDSpellCheck::CDSpellCheck(LayoutStream& stream) : CDialogBox(stream) {}

Pane* CDSpellCheck::CreateFromStream(LayoutStream& stream) {
  UseSystemFontText();
  return new CDSpellCheck(stream);
}

// A pane may be missing from the layout, so its pointer is tested here and again where it is used.
void CDSpellCheck::FinishCreateSelf() {
  CDialogBox::FinishCreateSelf();
  itsEdit = FindPane<CSpellEdit>(kEditField);
  itsCaption = FindPaneByID(kCaption);
  itsList = FindPane<CSTable>(kList);
  itsReplace = FindPaneByID(kReplaceButton);
  if (itsEdit) itsEdit->AddListener(this);
  if (itsList) itsList->AddListener(this);
  if (itsReplace) itsReplace->Disable();
  SetDefaultButton(kSkipButton);
  LinkListenerToControls(this, this, kSpellLayout);
}

void CDSpellCheck::FillList() {
  if (!itsList) return;
  for (SInt16 i = 0; i < gWordList.count; ++i) {
    TableIndexT rows, cols;
    // The row count is read again for each word, so that the insertion point stays behind the last
    // row.
    itsList->GetTableSize(rows, cols);
    itsList->InsertRows(1, rows, gWordList.words[i]);
  }
  SortTable();
}

void CDSpellCheck::SetData(ConstStr255Param word, SInt32 state) {
  itsState = state;
  FillList();
  if (itsCaption) itsCaption->SetDescriptor(word);
  if (itsEdit) {
    itsEdit->SetDescriptor(word);
    SwitchTarget(itsEdit);
  }
}

void CDSpellCheck::Update(ConstStr255Param word) {
  if (itsList) {
    TableIndexT rows, cols;
    itsList->GetTableSize(rows, cols);
    // The old rows have to go first, since FillList only adds to what is there.
    itsList->RemoveRows(rows, 1);
    FillList();
    itsList->Refresh();
    itsList->SelectCell(STableCell{});
  }
  if (itsCaption) itsCaption->SetDescriptor(word);
  if (itsEdit) {
    const unsigned char empty[1] = {0};
    itsEdit->SetDescriptor(empty);
    SwitchTarget(itsEdit);
  }
}

void CDSpellCheck::GetData(Str255 word) const {
  word[0] = 0;
  if (itsEdit) itsEdit->GetDescriptor(word);
}

// Exchange sort: after each inner pass row i holds the smallest of the remaining words. Both words
// are read anew at each step because a swap may have changed row i; c, a, b becomes a, c, b and
// then a, b, c.
void CDSpellCheck::SortTable() {
  if (!itsList) return;
  TableIndexT rows, cols;
  itsList->GetTableSize(rows, cols);
  for (TableIndexT i = 1; i <= rows; ++i)
    for (TableIndexT j = i; j <= rows; ++j) {
      Str255 a, b;
      itsList->GetWord(i, a);
      itsList->GetWord(j, b);
      if (CompareText(a + 1, a[0], b + 1, b[0], false, false) <= 0) continue;
      itsList->SetCellData(STableCell{i, 1}, b);
      itsList->SetCellData(STableCell{j, 1}, a);
    }
}

void CDSpellCheck::NextStep() {
  if (itsState == kDone) return;
  if (itsList) itsList->ScrollImageTo(0, 0, true);
  Str255 word;
  // A result of 0 means the story has put another unknown word into `word`; any other result, or
  // no story, ends the walk.
  if (itsStory && itsStory->SpellWord(word) == 0)
    Update(word);
  else
    itsState = kDone;
  if (itsReplace && itsReplace->IsEnabled()) {
    itsReplace->Disable();
    itsReplaceOn = 0;
    SetDefaultButton(kSkipButton);
  }
}

void CDSpellCheck::EnableReplace() {
  if (!itsReplace || itsReplace->IsEnabled()) return;
  itsReplace->Enable();
  itsReplaceOn = 1;
  SetDefaultButton(kReplaceButton);
}

// Takes the word from the caption, not from the edit field as DeleteWord does. If the dictionary
// refuses it, a beep sounds and the dialog stays as it was.
void CDSpellCheck::AddWord() {
  Str255 word = {0};
  if (itsCaption) itsCaption->GetDescriptor(word);
  if (AddDictWord(word) != 0) {
    SysBeep(10);
    return;
  }
  ChangeList(word, 1);
  Str255 typed;
  GetData(typed);
  Update(typed);
}

void CDSpellCheck::DeleteWord() {
  Str255 word;
  GetData(word);
  if (DelDictWord(word) != 0) {
    SysBeep(10);
    return;
  }
  ChangeList(word, 0);
  Update(word);
}

void CDSpellCheck::ShowRow(UInt32 row) {
  if (!itsList) return;
  const STableCell cell{row, 1};
  itsList->SelectCell(cell);
  itsList->ScrollToCell(cell, 1);
  Str255 word;
  itsList->GetWord(row, word);
  if (itsEdit) itsEdit->SetDescriptor(word);
  EnableReplace();
}

void CDSpellCheck::ListClicked() {
  if (!itsList) return;
  Str255 word;
  itsList->GetWord(itsList->GetSelectedCell().row, word);
  if (itsEdit) itsEdit->SetDescriptor(word);
  EnableReplace();
  if (itsEdit) SwitchTarget(itsEdit);
}

// Row 0 stands for no selection: either arrow then picks row 1, and Up beeps as well. At the first
// or last row a step outwards only beeps, and with fewer than two rows nothing happens.
void CDSpellCheck::MoveInList(bool up) {
  if (!itsList) return;
  TableIndexT rows, cols;
  itsList->GetTableSize(rows, cols);
  if (rows < 2) return;
  const TableIndexT row = itsList->GetSelectedCell().row;
  if (row == 0) {
    ShowRow(1);
    if (up) SysBeep(10);
  } else if ((up && row == 1) || (!up && row == rows)) {
    SysBeep(10);
  } else {
    ShowRow(up ? row - 1 : row + 1);
  }
}

void CDSpellCheck::ListenToMessage(MessageT message, void* param) {
  switch (message) {
    case msg_SpellReplace:
    case msg_TableDoubleClick: {
      Str255 text;
      GetData(text);
      // A text of the full 255 characters is not put into the story, but the walk still goes on.
      if (text[0] < 255 && itsStory) {
        itsStory->SpellUnselectWord();
        itsStory->ReplaceSpellWord(
            std::string(reinterpret_cast<const char*>(text + 1), text[0]).c_str());
      }
      NextStep();
      break;
    }
    case msg_SpellSkip: NextStep(); break;
    case msg_SpellAdd: AddWord(); break;
    case msg_SpellDelete: DeleteWord(); break;
    case msg_EditChanged: EnableReplace(); break;
    case msg_TableClick: ListClicked(); break;
    case msg_EditUpArrow:
    case msg_EditDownArrow: MoveInList(message == msg_EditUpArrow); break;
    default: CDialogBox::ListenToMessage(message, param);
  }
}

MessageT DialogSpellCheck(Commander* commander, CLTxtMng& story, ConstStr255Param word,
                          SInt32 mode) {
  DialogHandler handler(kSpellLayout, commander);
  auto* dialog = dynamic_cast<CDSpellCheck*>(handler.GetDialog());
  if (!dialog) return msg_Cancel;
  dialog->Show();
  dialog->Select();
  dialog->SetStory(&story);
  dialog->SetData(word, mode);
  for (;;) {
    const MessageT message = handler.DoDialog();
    const bool goesOn =
        message == CDSpellCheck::msg_SpellReplace || message == CDSpellCheck::msg_SpellSkip;
    // If the mode passed in is already kDone, NextStep does nothing and the first Replace or Skip
    // closes the dialog.
    if (message == msg_Cancel || (goesOn && dialog->GetState() == CDSpellCheck::kDone))
      return message;
  }
}
