/*
 * Shows a list of label formats as table rows and lets the user reorder them by dragging. The
 * cells keep no names: DrawCell asks the list for the format at the row's number, so SyncRows must
 * run after the list grows or shrinks elsewhere. ClickCell turns a drag into MoveRow calls, which
 * change the list at once.
 */
#include "foundation/CLabelListBox.h"

#include "foundation/CDBLabel.h"
#include "platform/Events.h"
#include "platform/Fonts.h"
#include "platform/QuickDraw.h"

CLabelListBox::CLabelListBox(LayoutStream& stream) : CTable(stream) { SetCellDataSize(1); }

void CLabelListBox::SetList(CDBLabel* list) {
  itsList = list;
  SyncRows();
}

void CLabelListBox::SyncRows() {
  TableIndexT rows = 0, cols = 0;
  GetTableSize(rows, cols);
  const TableIndexT count = itsList ? TableIndexT(itsList->GetCount()) : 0;
  // With five rows and three formats, two rows go, starting at row 4.
  if (rows > count) RemoveRows(rows - count, count + 1);
  if (rows < count) InsertRows(count - rows, rows, nullptr);
  Refresh();
}

void CLabelListBox::MoveRow(TableIndexT from, TableIndexT to) {
  TLabel label;
  if (!itsList || from == to || !itsList->GetLabel(SInt32(from), &label) ||
      to < 1 || to > TableIndexT(itsList->GetCount()))
    return;
  // Deleting first makes `to` the final index in both directions: moving 1 to 3 in A, B, C leaves
  // B, C and then gives B, C, A. The count ends as it was, so the rows need no sync.
  itsList->DeleteLabel(SInt32(from));
  itsList->AddLabel(SInt32(to), label);
  SelectCell(STableCell{to, 1});
  Refresh();
}

void CLabelListBox::DrawCell(const STableCell& cell, const Rect& frame) {
  TLabel label;
  if (!itsList || !itsList->GetLabel(SInt32(cell.row), &label)) return;
  GrafPtr port;
  GetPort(&port);
  // The port's text settings are shared with other drawing, so they are saved here and put back at
  // the end.
  const short font = GetPortTextFont(port), size = GetPortTextSize(port);
  const Style face = GetPortTextFace(port);
  TextFont(kFontDejaVuSans);
  TextSize(10);
  TextFace(normal);
  MoveTo(SInt16(frame.left + 4), SInt16(frame.bottom - 4));
  DrawString(label.name);
  TextFont(font);
  TextSize(size);
  TextFace(face);
}

void CLabelListBox::ClickCell(const STableCell& cell, const MouseDownEvent& event) {
  TableIndexT row = cell.row;
  while (itsMovable && GetClickCount() < 2 && StillDown() && FocusDraw()) {
    Point mouse;
    GetMouse(&mouse);
    const STableCell over = CellAt(mouse);
    if (IsValidCell(over) && over.row != row) {
      MoveRow(row, over.row);
      // The dragged format now sits in this row, so the next step must move it from here.
      row = over.row;
    }
  }
  CTable::ClickCell(STableCell{row, 1}, event);
}
