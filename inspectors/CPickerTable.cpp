/*
 * Adds the missing rows, passes clicks on to the panel and marks the selected row.
 */
#include "inspectors/CPickerTable.h"

#include "inspectors/CDPanel.h"
#include "platform/QuickDraw.h"

void CPickerTable::FillRows(SInt16 count) {
  TableIndexT rows = 0, cols = 0;
  GetTableSize(rows, cols);
  // Just the shortfall is inserted, so a second call with the same count adds nothing.
  if (rows < TableIndexT(count)) InsertRows(TableIndexT(count) - rows, rows, nullptr);
}

void CPickerTable::SelectRow(SInt16 row) {
  SelectCell(STableCell{TableIndexT(row > 0 ? row : 0), 1});
}

void CPickerTable::ClickCell(const STableCell& cell, const MouseDownEvent& event) {
  CTable::ClickCell(cell, event);
  if (panel_) panel_->ValuePicked(GetPaneID(), SInt16(cell.row));
}

void CPickerTable::HiliteCell(const STableCell&, const Rect& frame) {
  if (IsActive()) {
    InvertRect(&frame);
    return;
  }
  PenState pen;
  GetPenState(&pen);
  // In exclusive-or mode, drawing the frame a second time removes it.
  PenMode(patXor);
  FrameRect(&frame);
  SetPenState(&pen);
}
