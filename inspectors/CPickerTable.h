// The base of the frame-properties panels' picker tables: one column, row r standing for value
// r; a click selects the row and tells the panel. The selected row is inverted while the table
// is active and framed in exclusive-or while it is not.
#pragma once
#include "foundation/CTable.h"

class CDPanel;

class CPickerTable : public CTable {
 public:
  explicit CPickerTable(LayoutStream& stream) : CTable(stream) {}

  void SetPanel(CDPanel* panel) { panel_ = panel; }
  // Selects the row of a value without telling the panel; none for a value without a row.
  void SelectRow(SInt16 row);
  SInt16 GetSelectedRow() const { return SInt16(GetSelectedCell().row); }

 protected:
  // Gives the table one row per value, 1 to `count`.
  void FillRows(SInt16 count);
  void ClickCell(const STableCell& cell, const MouseDownEvent& event) override;
  void HiliteCell(const STableCell& cell, const Rect& frame) override;
  using CTable::HiliteCell;

 private:
  CDPanel* panel_ = nullptr;
};
