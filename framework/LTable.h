// A table on the theme's field colour: cells in rows and columns of one size, each holding a block
// of data of one size, with at most one cell selected. The table is a view whose image is its
// cells; inside a scroller it scrolls. Rows and columns are numbered from 1; a cell of row 0 is no
// cell.
//
// Layout data after the pane and view groups: row height, column width and column count (16
// bits each).
#pragma once
#include <vector>

#include "framework/View.h"

using TableIndexT = UInt32;

struct STableCell {
  TableIndexT row = 0;
  TableIndexT col = 0;
  friend bool operator==(const STableCell&, const STableCell&) = default;
};

class LTable : public View {
 public:
  explicit LTable(LayoutStream& stream);

  // Every cell holds this many bytes; existing cells keep their data up to it.
  void SetCellDataSize(UInt32 size);
  // `count` rows after row `afterRow` (0: at the top, past the last: at the end), each cell a
  // copy of `data` (zeros when null).
  void InsertRows(UInt32 count, TableIndexT afterRow, const void* data);
  // `count` rows from row `fromRow` on; the selection goes when its row does.
  void RemoveRows(UInt32 count, TableIndexT fromRow);
  void GetTableSize(TableIndexT& rows, TableIndexT& cols) const;
  // A cell's data (nothing for a cell that does not exist).
  void GetCellData(const STableCell& cell, void* data) const;
  void SetCellData(const STableCell& cell, const void* data);
  // Selects a cell, or none with a cell that does not exist.
  void SelectCell(const STableCell& cell);
  // The selected cell; row 0 when none.
  STableCell GetSelectedCell() const { return selected_; }
  bool IsValidCell(const STableCell& cell) const;
  // The cell's frame in local coordinates (held to 16 bits: a cell far from the frame lies
  // beyond it).
  Rect GetCellFrame(const STableCell& cell) const;
  // The cell under a local point; row 0 when none.
  STableCell CellAt(Point local) const;
  // The rows a local rectangle meets, first to last (none when last is below first).
  void GetShownRows(const Rect& local, TableIndexT& first, TableIndexT& last) const;
  SInt16 GetRowHeight() const { return rowHeight_; }

 protected:
  // Draws one cell in its frame, local coordinates; the table marks the selected cell after.
  virtual void DrawCell(const STableCell& cell, const Rect& frame) {}
  // After a click selected the cell under it.
  virtual void ClickCell(const STableCell& cell, const MouseDownEvent& event) {}
  // Marks the selected cell after it was drawn; the table inverts it.
  virtual void HiliteCell(const STableCell& cell, const Rect& frame);
  // Redraws the cell at the next update.
  virtual void InvalidateCell(const STableCell& cell);
  void DrawSelf() override;
  void ClickSelf(const MouseDownEvent& event) override;

 private:
  size_t IndexOf(const STableCell& cell) const;
  // The image follows the rows and columns; a scroller around the table adjusts its bars.
  void ResizeImageToCells();

  SInt16 rowHeight_ = 16;
  SInt16 colWidth_ = 0;
  TableIndexT rows_ = 0;
  TableIndexT cols_ = 1;
  UInt32 cellSize_ = 0;
  std::vector<std::vector<uint8_t>> cells_;  // row by row
  STableCell selected_;
};
