// The program's table pane: a table that tells its listeners of clicks, 'Tb1c' for a click on a
// cell and 'Tb2c' for a double click (parameter: the STableCell), and that can show and redraw
// one cell.
#pragma once
#include "framework/Broadcaster.h"
#include "framework/LTable.h"

constexpr MessageT msg_TableClick = FourCC("Tb1c");
constexpr MessageT msg_TableDoubleClick = FourCC("Tb2c");

class CTable : public LTable, public Broadcaster {
 public:
  explicit CTable(LayoutStream& stream) : LTable(stream) {}

  // The cell's frame in local coordinates; true when it meets the shown part of the table.
  bool FetchLocalCellFrame(const STableCell& cell, Rect& frame) const;
  void RefreshCell(const STableCell& cell);
  // Scrolls the table up or down so that the cell's row shows when it does not show whole;
  // 1 when it scrolled.
  UInt8 ScrollToCell(const STableCell& cell, UInt8 refresh);

 protected:
  void ClickCell(const STableCell& cell, const MouseDownEvent& event) override;
  void InvalidateCell(const STableCell& cell) override { RefreshCell(cell); }
};
