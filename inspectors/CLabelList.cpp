/*
 * Lets the user edit a list of label formats and choose one. The constructor loads the list and
 * sets itsReadOnly, whose emptiness then decides which commands work; FinishCreateSelf gives the
 * list to the table, and DialogLabelList runs the dialog until a format is chosen or it is
 * cancelled. Rows count from 1, and 0 stands for no selection. After adding or deleting, the table
 * is synced before a row is selected, because the row numbers have changed.
 */
#include "inspectors/CLabelList.h"

#include "document/CPPane.h"
#include "document/DocumentDialogs.h"
#include "foundation/Alerts.h"
#include "foundation/CDBLabel.h"
#include "foundation/CLabelListBox.h"
#include "framework/DialogHandler.h"
#include "framework/EventLoop.h"
#include "framework/Layout.h"
#include "inspectors/CLabelType.h"
#include "platform/MacRoman.h"
#include "platform/Sound.h"

namespace {

constexpr ResIDT kLabelListControls = 164;
constexpr short kDeleteItem = 1;

void SayListNote(const std::string& text) {
  Str255 p;
  StdToP(text, p);
  Alrt(p);
}

void EnableListPane(Pane* pane, bool on) {
  if (pane) on ? pane->Enable() : pane->Disable();
}

}  // namespace

CLabelList::CLabelList(LayoutStream& stream) : CDialogBox(stream) { OpenList(); }

CLabelList::~CLabelList() = default;

void CLabelList::OpenList() {
  OSErr err = noErr;
  // A list has to come back even with an error, since itsList is used from here on without a null
  // test.
  itsList.reset(GetCDBLabel(&err));
  if (err) {
    itsReadOnly = itsList->Problem().empty()
                      ? "The custom formats file cannot be opened (" + std::to_string(err) + ")."
                      : itsList->Problem();
  } else if (!itsList->IsWritable()) {
    FSSpec spec;
    CustomFormatsFileSpec(&spec);
    itsReadOnly = "The custom formats file \"" + PToStd(spec.name) + "\" is read-only.";
  }
  if (!itsReadOnly.empty()) itsReadOnly += " The list is shown but cannot be changed.";
}

void CLabelList::FinishCreateSelf() {
  CDialogBox::FinishCreateSelf();
  LinkListenerToControls(this, this, kLabelListControls);
  itsTable = FindPane<CLabelListBox>(kTable);
  if (itsTable) {
    itsTable->AddListener(this);
    itsTable->SetMovable(itsReadOnly.empty());
    // The table gets a bare pointer; itsList stays the owner.
    itsTable->SetList(itsList.get());
  }
  itsPreview = FindPane<CPPane>(kPreview);
  FindControlsStatus();
}

TableIndexT CLabelList::GetSelectedRow() const {
  return itsTable ? itsTable->GetSelectedCell().row : 0;
}

bool CLabelList::GetData(TLabel* label) {
  return itsList->GetLabel(SInt32(GetSelectedRow()), label);
}

void CLabelList::FindControlsStatus() {
  const bool any = itsList->GetCount() > 0;
  const bool changeable = itsReadOnly.empty();
  EnableListPane(FindPaneByID(kNew), changeable);
  for (PaneIDT id : {kEdit, kDelete, kSort}) EnableListPane(FindPaneByID(id), any && changeable);
  EnableListPane(FindPaneByID(kChoose), any);
  // New is the default button just for an empty list that can be changed; otherwise it is Choose,
  // which also works on a read-only list.
  SetDefaultButton(any || !changeable ? kChoose : kNew);
}

void CLabelList::SetData() {
  SelectRow(itsList->GetCount() > 0 ? 1 : 0);
  FindControlsStatus();
}

void CLabelList::SelectRow(TableIndexT row) {
  if (itsTable) itsTable->SelectCell(STableCell{row, 1});
  ShowRow(row);
}

void CLabelList::ShowRow(TableIndexT row) {
  TLabel label;
  if (!itsPreview) return;
  // When no format is found, as for row 0, an empty label replaces the last one, so a deleted
  // format does not linger in the preview.
  itsPreview->SetLabel(itsList->GetLabel(SInt32(row), &label) ? label : TLabel{});
  itsPreview->Refresh();
  if (itsTable && row) {
    itsTable->ScrollToCell(STableCell{row, 1}, true);
    itsTable->RefreshCell(STableCell{row, 1});
  }
}

void CLabelList::NewLabel(TableIndexT row) {
  TLabel label;
  if (DocumentDialogs::DialogLabelType(this, &label, kLabelTypeInList) != msg_OK) return;
  // The new format goes below the selected row: with row 2 selected it becomes row 3. With no
  // selection, or in an empty list, it becomes row 1.
  const TableIndexT at = itsList->GetCount() > 0 ? row + 1 : 1;
  itsList->AddLabel(SInt32(at), label);
  if (itsTable) itsTable->SyncRows();
  SelectRow(at);
  FindControlsStatus();
}

void CLabelList::EditLabel(TableIndexT row) {
  TLabel label;
  if (!itsList->GetLabel(SInt32(row), &label)) return;
  if (DocumentDialogs::DialogLabelType(this, &label, kLabelTypeInList) != msg_OK) return;
  // No redraw is needed here: ListenToMessage ends with ShowRow, which refreshes the cell and the
  // preview.
  itsList->ChangeLabel(SInt32(row), label);
}

void CLabelList::DeleteLabel(TableIndexT row) {
  // Row 0 is tested first, so the alert does not appear when nothing is selected.
  if (row == 0 || DoAlrt(kDeleteAlert) != kDeleteItem) return;
  itsList->DeleteLabel(SInt32(row));
  if (itsTable) itsTable->SyncRows();
  // The row above, or the row now in the deleted one's place, or none.
  const TableIndexT count = TableIndexT(itsList->GetCount());
  SelectRow(row > 1 ? row - 1 : (count > 0 ? 1 : 0));
  FindControlsStatus();
}

void CLabelList::ListenToMessage(MessageT message, void* param) {
  const TableIndexT row = GetSelectedRow();
  const bool changeable = itsReadOnly.empty();
  switch (message) {
    case kNew:
      if (changeable) NewLabel(row);
      break;
    case kEdit:
      if (changeable) EditLabel(row);
      break;
    case kDelete:
      if (changeable) DeleteLabel(row);
      break;
    case kSort:
      if (!changeable) break;
      SetAutoWatchCursor();
      // The selected row number is not moved along with its format, so the preview then shows
      // whichever format sorting put in that row.
      itsList->SortLabel();
      SetArrowCursor();
      if (itsTable) itsTable->Refresh();
      break;
    // The changes must be dropped before the dialog goes, because that is when the list is written
    // back.
    case msg_Cancel: itsList->DiscardChanges(); break;
    default: CDialogBox::ListenToMessage(message, param);
  }
  // The selection is read again, since a command may have moved it from the row taken at the top.
  ShowRow(GetSelectedRow());
}

Boolean CLabelList::HandleKeyPress(const EventRecord& keyEvent) {
  const char key = char(keyEvent.message & charCodeMask);
  const TableIndexT count = TableIndexT(itsList->GetCount());
  // Key releases, other keys and lists of fewer than two rows go to the base class.
  if (keyEvent.what == keyUp || count < 2 || (key != kUpArrowChar && key != kDownArrowChar))
    return CDialogBox::HandleKeyPress(keyEvent);
  const TableIndexT row = GetSelectedRow();
  const bool up = key == kUpArrowChar;
  // At either end the key beeps and counts as handled. With nothing selected, Up beeps too, while
  // Down goes on to select row 1.
  if ((up && row <= 1) || (!up && row >= count)) {
    SysBeep(10);
    return true;
  }
  SelectRow(row == 0 ? 1 : (up ? row - 1 : row + 1));
  return true;
}

MessageT DialogLabelList(Commander* commander, TLabel* label) {
  DialogHandler handler(kLabelListLayout, commander);
  auto* dialog = dynamic_cast<CLabelList*>(handler.GetDialog());
  if (!dialog) return msg_Cancel;
  dialog->SetData();
  dialog->Show();
  dialog->Select();
  if (!dialog->ReadOnlyReason().empty()) SayListNote(dialog->ReadOnlyReason());
  for (;;) {
    const MessageT message = handler.DoDialog();
    if (message == msg_Cancel) return msg_Cancel;
    // OK with no row selected makes GetData fail, so the loop goes on and the dialog stays up.
    if ((message == msg_OK || message == msg_TableDoubleClick) && dialog->GetData(label))
      return msg_OK;
  }
}
